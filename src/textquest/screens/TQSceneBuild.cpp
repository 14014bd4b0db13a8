/*
 * Builds the text quest's object trees in code and wires their components together. The screen,
 * the page template and the book effect are made separately: the screen only stores the template's
 * path, and the page is attached to it when a quest needs one. Within the page, each pane gets its
 * own fade and a pointer back to its owner, which is the path a tap takes from a button to the
 * quest. Panes that must not show at first are switched off once they are complete.
 */
#include "textquest/screens/TQSceneBuild.h"

#include <string>

#include "engine/canvas.h"
#include "engine/scene.h"
#include "engine/ui_builder.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "frame/ui/UiStyle.h"
#include "localisation/LangManagerViewLocalizator.h"
#include "textquest/screens/TQBookSwirl.h"
#include "textquest/TQManager.h"
#include "textquest/screens/TQOpeningBookAnimation.h"
#include "textquest/screens/TQScreen.h"
#include "textquest/screens/TQSceneView.h"

using namespace eng;

namespace {

// The two pages of the open book: their centres and the width a text may take.
constexpr float kLeftX = -232;
constexpr float kRightX = 232;
// Around centres at -232 and 232 this gives columns reaching from 46 to 418 on either side of the
// fold, inside the page's half width of 470.
constexpr float kTextW = 372;
constexpr float kTitleY = 262;
constexpr float kNameY = 222;
constexpr float kTextTopY = 194;
// The Next control is 58 tall, so its top edge lies at -262 + 29 = -233. A description starting at
// 194 and growing to its limit of 420 ends at -226, 7 units above it.
constexpr float kNextY = -262;
// The story offers at most four actions at once.
constexpr int kActionButtons = 4;

const Color kDanger = Color::Hex(0x8f2a1a);
const Color kSneak = Color::Hex(0x24561f);

// A text whose rectangle hangs from `top` and grows downwards as the text needs.
Label* TopText(GameObject* parent, const char* name, Vec2 top, int fontSize) {
    Label* label = ui::Text(parent, name, top, {kTextW, 10}, "", fontSize, style::kInk, TextAlign::Left);
    // With the pivot on the top edge, `top` marks where the text begins and a change of height
    // moves only the bottom edge. The initial height of 10 is a placeholder that TQSetTopText
    // replaces.
    label->gameObject()->GetComponent<RectTransform>()->pivot = {0.5f, 1.0f};
    return label;
}

// Hands both labels back through the reference parameters. They stay empty until a scene is drawn,
// because their texts come from the quest.
void Heading(GameObject* parent, float x, Label*& title, Label*& name) {
    title = ui::Text(parent, "Title", {x, kTitleY}, {kTextW, 40}, "", 28, style::kInk);
    title->SetBold(true);
    name = ui::Text(parent, "Name", {x, kNameY}, {kTextW, 34}, "", 21, style::kInkSoft);
}

// Makes one button and appends it to the row's list, so the order of calls is the display order
// that TQActionsView::UpdateView fills.
TQActionView* ActionButton(GameObject* row, TQActionsView* actions, const std::string& name, Vec2 at, Vec2 size,
                           const char* picture) {
    // No handler is given here because it needs the view, which can only be added once the
    // button's object exists; AddOnClick supplies it below.
    Button* button = ui::MakeButton(row, name, at, size, picture, "", 0, nullptr);
    auto* view = button->gameObject()->AddComponent<TQActionView>();
    view->image = button->image();
    // Clear of the two studs at the ends; a long label takes a second line.
    view->text = ui::Text(button->gameObject(), "Text", {0, 2}, {size.x - 84, size.y - 8}, "", 16, style::kInk);
    // These are only the choices: the colour and picture in use are picked by TQActionView::Draw
    // from the action's danger level.
    view->colorNorm = style::kInk;
    view->colorDanger = kDanger;
    view->colorSneak = kSneak;
    view->spriteNorm = "TextQuest/ActionNorm";
    view->spriteDanger = "TextQuest/ActionDanger";
    view->spriteSneak = "TextQuest/ActionSneak";
    view->actionsView = actions;
    button->AddOnClick([view] { view->OnClick(); });
    actions->actionsViews.push_back(view);
    return view;
}

TQPlayerParsView* Pips(GameObject* parent, const char* name, float y, const char* caption, const char* active,
                       const char* passive) {
    GameObject* row = ui::Node(parent, name, {kRightX, y}, {kTextW, 34});
    // The caption spans -186 to 14 within the row, so it starts at the left edge of the 372-wide
    // column and ends before the first pip, whose left edge is at 44.
    style::KeyText(row, "Caption", {-86, 0}, {200, 32}, caption, 19, style::kInk, TextAlign::Left);
    auto* pips = row->AddComponent<TQPlayerParsView>();
    pips->active = active;
    pips->passive = passive;
    // Pip centres fall at 60, 100 and 140, leaving 8 units between the 32-wide pictures. All start
    // passive until UpdateView gets a value.
    for (int i = 0; i < 3; ++i)
        pips->values.push_back(ui::Picture(row, "Pip" + std::to_string(i), {60.0f + 40.0f * i, 0}, {32, 32}, passive));
    return pips;
}

TQInterludeView* BuildInterlude(GameObject* page) {
    GameObject* o = ui::Node(page, "Interlude", {0, 0}, {940, 640});
    auto* view = o->AddComponent<TQInterludeView>();
    view->smoothlyShowControl = o->AddComponent<SmoothlyShowControl>();
    view->image = ui::Picture(o, "Image", {kLeftX, -6}, {372, 520}, "TextQuest/Interlude");
    Heading(o, kRightX, view->title, view->name);
    view->description = TopText(o, "Description", {kRightX, kTextTopY}, 17);
    GameObject* row = ui::Node(o, "Actions", {kRightX, kNextY}, {260, 58});
    view->actions = row->AddComponent<TQActionsView>();
    // Makes the interlude the receiver of its own row, so the button's tap arrives in
    // OnActionChosen and from there in OnNextClick.
    view->actions->sceneView = view;
    TQActionView* next = ActionButton(row, view->actions, "Next", {0, 0}, {260, 58}, "TextQuest/Next");
    // The interlude's one action is a page turn: it keeps the gold Next of the result pane, whatever
    // its danger level would pick for an action button.
    next->spriteNorm = next->spriteDanger = next->spriteSneak = "TextQuest/Next";
    o->SetActive(false);
    return view;
}

// Builds the act pane with Details on the left page and Pars and Res sharing the right one. Pars
// and Res occupy the same space, so only one of them is meant to take taps at a time; their
// isActive flags see to that.
TQSceneViewAct* BuildAct(GameObject* page, TQSceneView* sceneView) {
    GameObject* o = ui::Node(page, "Act", {0, 0}, {940, 640});
    auto* act = o->AddComponent<TQSceneViewAct>();
    act->scene = sceneView;

    GameObject* d = ui::Node(o, "Details", {0, 0}, {940, 640});
    act->details = d->AddComponent<TQSceneViewActDetails>();
    act->details->smoothlyShowControl = d->AddComponent<SmoothlyShowControl>();
    // The back pointer is also what lets TQSceneViewActDetails::Hide() switch off the whole act
    // pane.
    act->details->main = act;
    Heading(d, kLeftX, act->details->title, act->details->name);
    act->details->description = TopText(d, "Description", {kLeftX, kTextTopY}, 17);

    GameObject* p = ui::Node(o, "Pars", {0, 0}, {940, 640});
    auto* pars = p->AddComponent<TQSceneViewActPars>();
    act->pars = pars;
    pars->main = act;
    pars->smoothlyShowControl = p->AddComponent<SmoothlyShowControl>();
    Label* ask = style::KeyText(p, "Caption", {kRightX, kTitleY}, {kTextW, 40}, "TQchoseAction", 26, style::kInk);
    ask->SetBold(true);
    GameObject* row = ui::Node(p, "Actions", {kRightX, 110}, {kTextW + 20, 260});
    pars->actions = row->AddComponent<TQActionsView>();
    // The parameters pane receives the row's choices and passes them to the act pane, which shows
    // the result before anything is applied.
    pars->actions->sceneView = pars;
    // Centres run 96, 32, -32, -96 within the row, so 58-tall buttons stand 6 apart. On the page
    // the lowest one ends at 110 - 96 - 29 = -15, above the rule at -30.
    for (int i = 0; i < kActionButtons; ++i)
        ActionButton(row, pars->actions, "Action" + std::to_string(i), {0, 96.0f - 64.0f * i}, {kTextW + 20, 58},
                     "TextQuest/ActionNorm");
    ui::Picture(p, "Rule", {kRightX, -30}, {300, 10}, "TextQuest/Rule");
    pars->vorlinName = ui::Text(p, "VorlinName", {kRightX, -58}, {kTextW, 32}, "", 21, style::kInk);
    pars->vorlinName->SetBold(true);
    pars->health = Pips(p, "Health", -96, "TQhealth", "TextQuest/HealthOn", "TextQuest/HealthOff");
    pars->attack = Pips(p, "Attack", -134, "TQattack", "TextQuest/AttackOn", "TextQuest/AttackOff");
    // Shifted by the same -86 as the captions inside the pip rows, so all three captions share one
    // left edge.
    style::KeyText(p, "BagCaption", {kRightX - 86, -172}, {200, 32}, "TQbag", 19, style::kInk, TextAlign::Left);
    pars->bag = p->AddComponent<TQPlayerBagView>();
    pars->bag->text = TopText(p, "Bag", {kRightX, -190}, 17);

    GameObject* r = ui::Node(o, "Res", {0, 0}, {940, 640});
    auto* res = r->AddComponent<TQSceneViewActRes>();
    act->res = res;
    res->main = act;
    res->smoothlyShowControl = r->AddComponent<SmoothlyShowControl>();
    Label* caption = style::KeyText(r, "Caption", {kRightX, kTitleY}, {kTextW, 40}, "TQresult", 26, style::kInk);
    caption->SetBold(true);
    // There is no name line in this pane, so the text starts at 226 instead of 194. The 32 units
    // gained are why its height limit is 452 where the interlude's is 420.
    res->res = TopText(r, "Text", {kRightX, 226}, 17);
    // This button calls the result pane directly and is not part of any action row, so UpdateView
    // never redraws or hides it.
    Button* next = style::KeyButton(r, "Next", {kRightX, kNextY}, {260, 58}, "TextQuest/Next", "TQnext", 20,
                                    [res] { res->OnNextClick(); });
    (void)next;
    // Details stays on in itself and is hidden with the act object; Pars and Res start off because
    // ShowActScene turns on what it needs.
    p->SetActive(false);
    r->SetActive(false);
    o->SetActive(false);
    return act;
}

}  // namespace

// Without a parent the page is created directly in the scene. The view component has to exist
// before BuildAct, which stores a pointer to it.
GameObject* MakeQuestPageTemplate(Scene& scene, GameObject* parent) {
    GameObject* page = parent ? parent->CreateChild("QuestPage") : scene.CreateObject("QuestPage");
    page->AddComponent<RectTransform>(Vec2{940, 640});
    auto* view = page->AddComponent<TQSceneView>();
    view->interlude = BuildInterlude(page);
    view->actScene = BuildAct(page, view);
    view->localizator = page->AddComponent<LangManagerViewLocalizator>();
    // Registering the page as the root lets TQSceneView::Initialize() localise the captions built
    // from text keys.
    view->localizator->parents.emplace_back(page);
    return page;
}

TQScreen* BuildTextQuestScreen(GameObject* canvas) {
    GameObject* o = ui::Node(canvas, "TextQuest", {0, 0}, {1280, 720});
    auto* screen = o->AddComponent<TQScreen>();
    // Larger than the 1280 by 720 screen node, it overhangs by 216 at each side and by 121.5 above
    // and below.
    ui::Picture(o, "Background", {0, 0}, {1712, 963}, "TextQuest/Desk");
    ui::Picture(o, "Book", {0, -10}, {1000, 680}, "TextQuest/Book");
    screen->smoothly = o->AddComponent<SmoothlyShowControl>();
    screen->smoothly->speed = 2;
    screen->sceneViewPath = kTQPageTemplate;
    o->SetActive(false);
    return screen;
}

// With a null manager the effect is still built, but nothing refers to it and no controller
// component is added.
void BuildTextQuestLinks(GameObject* canvas, TQManager* manager) {
    // The holder stays on so the effect's routines run; only the effect itself is switched.
    GameObject* holder = ui::Node(canvas, "BookEffect", {0, 0}, {1280, 720});
    auto* book = holder->AddComponent<TQOpeningBookAnimation>();
    GameObject* boom = ui::Node(holder, "Boom", {0, 0}, {1280, 720});
    // Built before the glow and the pages so that it lies behind them.
    style::Backdrop(boom, "Dim", {0, 0}, {2400, 1400}, "UI/Box/Dim");
    // The swirl sits on the switched object itself, so turning the effect off takes the swirl with
    // it.
    auto* swirl = boom->AddComponent<TQBookSwirl>();
    swirl->glow = ui::Picture(boom, "Glow", {0, 0}, {620, 620}, "TextQuest/Effect/Glow")->gameObject();
    for (int i = 0; i < 7; ++i)
        swirl->pages.push_back(ui::Picture(boom, "Page" + std::to_string(i), {0, 0}, {132, 96}, "TextQuest/Effect/Page")->gameObject());
    boom->SetActive(false);
    book->boomAnim = boom;

    GameObject* controller = holder->CreateChild("TQController");
    if (manager) {
        manager->bookOpening = book;
        manager->controller = controller->AddComponent<TQController>();
    }
}
