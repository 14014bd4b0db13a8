// The object templates of the end titles: the flash and the titles window.
#include "engine/ui_builder.h"
#include "frame/ui/InterfaceTitles.h"
#include "frame/ui/UiStyle.h"

using namespace eng;

// Builds the flash as a square root with one picture of the same size filling it.
GameObject* TitlesFlash::MakeTemplate(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("BoomTitles", parent);
    root->AddComponent<RectTransform>(Vec2{1400, 1400});
    ui::Picture(root, "Flash", {0, 0}, {1400, 1400}, "UI/Titles/Flash");
    root->AddComponent<TitlesFlash>();
    return root;
}

// Builds the titles window: a root holding the view, localiser and fade, then the dimmed backdrop,
// and a scroll that carries the texts and the close button.
GameObject* TitlesView::MakeTemplate(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("Titles", parent);
    root->AddComponent<RectTransform>(Vec2{1280, 720});
    auto* view = root->AddComponent<TitlesView>();
    auto* localizator = root->AddComponent<LangManagerViewLocalizator>();
    localizator->parents.emplace_back(root);
    view->localizator = localizator;
    // Added before the children exist. Its Initialize collects only what is there when it runs, so
    // that call must come after the tree is complete.
    view->smoothlyShowControl = root->AddComponent<SmoothlyShowControl>();

    // Larger than the 1280 by 720 root, so the dimming reaches past the root's edges.
    style::Backdrop(root, "Dim", {0, 0}, {2400, 1400}, "UI/Box/Dim");
    GameObject* scroll = style::Backdrop(root, "Scroll", {0, 0}, {940, 680}, "UI/Titles/Scroll")->gameObject();
    struct Line {
        const char* name;
        const char* key;
        float y, height;
        int size;
        bool heading;
    };
    // Each row gives its position and size inside the scroll, since the scroll is the parent. A
    // new row needs its own y and height, as nothing here spaces the rows.
    for (const Line& l : {Line{"Heading1", "LABEL_Titles_h1", 232, 50, 32, true}, Line{"Text1", "LABEL_Titles_d1", 134, 150, 18, false},
                          Line{"Heading2", "LABEL_Titles_h2", 35, 40, 24, true}, Line{"Text2", "LABEL_Titles_d2", -22, 70, 18, false},
                          Line{"Heading3", "LABEL_Titles_h3", -88, 40, 24, true}, Line{"Text3", "LABEL_Titles_d3", -142, 66, 18, false},
                          Line{"Heading4", "LABEL_Titles_h4", -222, 50, 30, true}}) {
        Label* label = style::KeyText(scroll, l.name, {0, l.y}, {760, l.height}, l.key, l.size, l.heading ? style::kInk : style::kInkSoft);
        label->SetBold(l.heading);
    }
    style::IconButton(scroll, "ButtonClose", {420, 290}, {84, 84}, "UI/Icons/Close", [view] { view->Close(); });
    return root;
}
