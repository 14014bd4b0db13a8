// The HUD: menu, village and map buttons, the window places, the message box.
#include "engine/ui_builder.h"
#include "frame/ui/Interface.h"
#include "frame/ui/InterfaceTitles.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ShellScene.h"
#include "frame/ui/UiStyle.h"
#include "items/FindMenu.h"
#include "items/ItemScene.h"

using namespace eng;

namespace {

constexpr Vec2 kScreen{1280, 720};
constexpr Vec2 kBox{760, 440};

ModalDialog* BuildModalDialog(GameObject* hud) {
    GameObject* root = ui::Node(hud, "ModalDialog", {0, 0}, kScreen);
    auto* box = root->AddComponent<ModalDialog>();
    box->smoothlyShowControl = root->AddComponent<SmoothlyShowControl>();
    box->spriteBG1Button = "UI/Box/Bg1Button";
    box->spriteBG2Buttons = "UI/Box/Bg2Buttons";

    style::Backdrop(root, "Dim", {0, 0}, {2400, 1400}, "UI/Box/Dim");
    Image* bg = style::Backdrop(root, "Box", {0, 0}, kBox, box->spriteBG1Button);
    box->bg = bg;
    GameObject* panel = bg->gameObject();
    Label* header = ui::Text(panel, "Header", {0, 148}, {620, 56}, "", 32, box->colorBad);
    header->SetBold(true);
    box->header = header;
    box->description = ui::Text(panel, "Description", {0, 18}, {640, 196}, "", 22, style::kInk);
    box->buttonOk = style::IconButton(panel, "ButtonOk", {0, -kBox.y / 2 + 22}, {112, 112}, "UI/Icons/Confirm", [box] { box->OK(); })
                        ->gameObject();
    Button* close = style::IconButton(panel, "ButtonClose", {kBox.x / 2 - 34, kBox.y / 2 - 34}, {84, 84}, "UI/Icons/Close",
                                      [box] { box->Close(); });
    close->gameObject()->AddComponent<ModalDialogButtonClose>();
    root->SetActive(false);
    return box;
}

Handle<GameObject> Place(GameObject* hud, const char* name) { return ui::Node(hud, name, {0, 0}, kScreen); }

}  // namespace

Interface* BuildInterface(GameObject* canvas) {
    GameObject* o = ui::Node(canvas, "Interface", {0, 0}, kScreen);
    auto* hud = o->AddComponent<Interface>();
    hud->menuButton = style::IconButton(o, "ButtonMenu", {-572, 296}, {96, 96}, "UI/Icons/HudMenu", [hud] { hud->OpenMainMenu(); })
                          ->gameObject();
    hud->villageButton = style::IconButton(o, "ButtonVillage", {452, -282}, {112, 112}, "UI/Icons/HudVillage",
                                           [hud] { hud->OpenVillage(); })
                             ->gameObject();
    hud->mapButton =
        style::IconButton(o, "ButtonMap", {568, -282}, {112, 112}, "UI/Icons/HudMap", [hud] { hud->OpenMap(); })->gameObject();
    // Nothing of the HUD shows until the first screen asks for it.
    for (auto* button : {hud->menuButton.get(), hud->villageButton.get(), hud->mapButton.get()}) button->SetActive(false);
    // Windows lie over the buttons, the titles over the windows, the message box over everything.
    hud->sceneDialogViewPlace = Place(o, "SceneDialogPlace");
    hud->donateDialogViewPlace = Place(o, "DonateDialogPlace");
    hud->difSettingsDialogViewPlace = Place(o, "DifSettingsPlace");
    // A tapped find's menu and a carried find lie over the HUD's cells and the windows.
    hud->findMenu = BuildFindMenu(o);
    hud->dragLayer = Place(o, "DragLayer");
    hud->titleDialogViewPlace = Place(o, "TitlesPlace");
    hud->modalDialog = BuildModalDialog(o);
    hud->titles = o->AddComponent<InterfaceTitles>();
    return hud;
}
