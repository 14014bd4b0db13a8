/*
 * Opens a small menu of actions on one find, places it on screen and carries out the chosen
 * action. Show hands the find to both items, lays the menu out above and falls back to below when
 * that spot is blocked; Update then keeps it beside the find and closes it when the find goes. A
 * tap reaches an item's ProcessClick only after a press on that item. Throwing away runs later,
 * from a dialog, so ThrowAwayFind checks the find and its cell again.
 */
#include "items/screens/FindMenu.h"

#include <vector>

#include "engine/canvas.h"
#include "engine/ui.h"
#include "frame/base/IHud.h"
#include "items/Find.h"
#include "items/screens/FindDrag.h"
#include "items/ICellController.h"
#include "items/IRecipeBook.h"
#include "localisation/LSM.h"

namespace {

bool IsLive(const Find* f) { return f && !f->gameObject()->IsDestroyQueued(); }

}  // namespace

void FindMenuItem::Setup(Find* forFind, bool active) {
    // A press left over from an earlier opening must not count as one on the new find.
    isClick = false;
    find = forFind;
    isActive = active;
    gameObject()->SetActive(active);
}

void FindMenuItem::Close() {
    if (menu) menu->Close();
}

void FindMenuItem::OnTap(const eng::PointerEvent&) {
    if (!isClick) return;
    isClick = false;
    ProcessClick();
}

void FindMenuItemOpenBook::ProcessClick() {
    Find* f = find.get();
    if (!IsLive(f)) return Close();
    // Opening the book's screen closes the message box and this menu.
    RecipeBookLink::ShowKind(f->kind);
    Close();
}

void ThrowAwayFind(const eng::Handle<Find>& find, const eng::Handle<ICellController>& cell) {
    Find* f = find.get();
    ICellController* c = cell.get();
    // The dialog may be answered much later, so both links must still agree: the find names this
    // cell and the cell holds this find. Otherwise nothing happens.
    if (!IsLive(f) || !c || f->cell.get() != c || c->GetFind() != f) return;
    // A drag of this very find ends first, so no cell stays lit.
    if (f->drag) f->drag->Cancel(false);
    c->RemoveFind();
    f->TakeOutOfPlay();
}

void FindMenuItemDrop::ProcessClick() {
    Find* f = find.get();
    Close();
    if (!IsLive(f)) return;
    // The dialog's answer comes after this call, so it carries handles, not the raw pointer, and
    // the cell as it was when asked.
    eng::Handle<Find> target = f;
    eng::Handle<ICellController> cell = f->cell;
    HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_RemoveFind_h), LSM::S(LocalStrings::MESSAGE_RemoveFind_d),
                             [target, cell] { ThrowAwayFind(target, cell); }, false);
}

FindMenu::FindMenu() { current_ = this; }

void FindMenu::Show(Find* forFind) {
    Find* previous = find.get();
    find = forFind;
    // The handle already names the new find, so IsOpenOn answers false for the previous one while
    // its cell is checked.
    if (previous && previous != forFind && IsLive(previous)) previous->CheckCellState();
    if (openBook) openBook->Setup(forFind, true);
    if (drop) drop->Setup(forFind, forFind && forFind->IsAvDrop());
    gameObject()->SetActive(true);
    below_ = false;
    Layout();
    FollowFind();
    if (CoversKeptClear()) {
        below_ = true;
        Layout();
        FollowFind();
    }
    if (forFind) forFind->CheckCellState();
}

void FindMenu::Layout() {
    std::vector<FindMenuItem*> shown;
    for (FindMenuItem* item : {static_cast<FindMenuItem*>(openBook), static_cast<FindMenuItem*>(drop)})
        if (item && item->isActive) shown.push_back(item);
    const bool two = shown.size() > 1;
    const Look& look = below_ ? (two ? twoUp : oneUp) : (two ? twoDown : oneDown);
    if (bg && !look.picture.empty()) {
        bg->SetPicture(look.picture);
        if (auto* rect = bg->gameObject()->GetComponent<eng::RectTransform>()) rect->SetSize({look.width, rect->size.y});
    }
    const float y = below_ ? itemYUp : itemYDown;
    for (size_t i = 0; i < shown.size(); ++i) {
        // Centres the row: with a gap of 96, two items land at -48 and 48, a single one at 0.
        const float x = (static_cast<float>(i) - (static_cast<float>(shown.size()) - 1) / 2) * itemGap;
        shown[i]->gameObject()->SetLocalPosition({x, y, 0});
    }
}

bool FindMenu::CoversKeptClear() const {
    const eng::Canvas* canvas = eng::CanvasOf(*gameObject());
    const auto menu = bg ? eng::UiScreenRect(*bg->gameObject()) : std::nullopt;
    if (!canvas || !menu) return false;
    auto meet = [](const eng::Rect& a, const eng::Rect& b) {
        // Strict comparisons, so rectangles sharing just an edge do not meet: spans 0 to 200 and
        // 200 to 300 are apart.
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    if (menu->y < 0) return true;
    for (const FindMenuKeepClear* part : canvas->gameObject()->GetComponentsInChildren<FindMenuKeepClear>(false))
        if (auto rect = eng::UiScreenRect(*part->gameObject()); rect && meet(*menu, *rect)) return true;
    return false;
}

void FindMenu::Close() {
    gameObject()->SetActive(false);
    Find* f = find.get();
    // Hidden and emptied before the cell check, so IsOpenOn already answers false.
    find.reset();
    if (IsLive(f)) f->CheckCellState();
}

bool FindMenu::IsOpenOn(const Find& candidate) const { return IsOpen() && find.get() == &candidate; }

void FindMenu::FollowFind() {
    Find* f = find.get();
    if (!f) return;
    eng::Vec3 p = f->gameObject()->position();
    eng::GameObject* o = gameObject();
    eng::GameObject* parent = o->parent();
    eng::Vec3 local = parent ? parent->InverseTransformPoint(p) : p;
    o->SetLocalPosition({local.x + offset.x, local.y + (below_ ? -offset.y : offset.y), 0});
}

void FindMenu::Update(float) {
    Find* f = find.get();
    if (!IsLive(f) || !f->gameObject()->activeInHierarchy()) return Close();
    FollowFind();
}
