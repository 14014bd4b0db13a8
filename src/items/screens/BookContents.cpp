/*
 * Lists the kinds of one category and turns taps into pages. Setup runs downwards: the contents
 * store the category, the list fetches its kinds for the current level, the selector works out the
 * pages, and ShowPage deals one slice to the slots. A tap on a reached kind runs back up through
 * the list and the contents to the dialog. The selector must be set up before its current page is
 * shown, because Setup puts it back to 1.
 */
#include "items/screens/BookContents.h"

#include <cmath>
#include <string>

#include "campaign/LevelManager.h"
#include "frame/services/SoundManager.h"
#include "items/screens/BookOfRecipesDialog.h"
#include "items/screens/BuildingLevelView.h"
#include "frame/base/IHud.h"
#include "items/FindRecipes.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "localisation/LSM.h"

int BookLevelNum() {
    auto* levels = LevelManager::Instance;
    return levels && levels->curLevel ? levels->curLevel->num : 0;
}

bool BookContentsFind::IsReached() const {
    auto* m = FindsManager::Instance;
    // With no manager there are no recipes to ask, so the kind counts as reached.
    return !m || m->recipes->IsReachedLevel(find);
}

void BookContentsFind::Setup(FindKinds kind) {
    find = kind;
    auto* m = FindsManager::Instance;
    const sFind* record = m ? m->dictionary->GetSFind(kind) : nullptr;
    // None, or a kind without a record, empties the slot: Select then ignores it, and the object
    // stays hidden until a Setup with a known kind.
    if (kind == FindKinds::None || !record) {
        find = FindKinds::None;
        gameObject()->SetActive(false);
        return;
    }
    // The manager needs no further test, since the record could only come from it.
    if (image) image->SetPicture(m->GetFindSprite(kind));
    level = m->recipes->GetLevelForRecipe(kind);
    if (levelView) levelView->Setup(level);
    bool reached = IsReached();
    if (image) image->SetColor(reached ? eng::Color::White() : colorPassive);
    if (text) text->SetText(reached ? record->fName() : LSM::S(LocalStrings::MESSAGE_UnknownFind_h));
    gameObject()->SetActive(true);
}

void BookContentsFind::Select() {
    if (find == FindKinds::None) return;
    // Asked again instead of kept from Setup, so the tap follows the answer of now even if the
    // slot was drawn earlier.
    if (IsReached()) {
        if (finds) finds->SelectFind(find);
        return;
    }
    PlaySound(Sounds::BookLookPage);
    HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_UnknownFind_h),
                             LSM::S(LocalStrings::MESSAGE_UnknownFind_d1) + std::to_string(level) +
                                 LSM::S(LocalStrings::MESSAGE_UnknownFind_d2),
                             nullptr, false);
}

// The page count is rounded up: 13 kinds in 6 slots make 3 pages, the last with one entry. No
// kinds divide to 0 pages, which is raised to 1 so that currentPage is a real page.
void BookContentsPageSelector::Setup(int newCount, int newCountOnPage) {
    count = newCount;
    countOnPage = newCountOnPage;
    // No slots at all still make one (empty) page.
    pagesCount = newCountOnPage > 0 ? static_cast<int>(std::ceil(static_cast<double>(newCount) / newCountOnPage)) : 1;
    if (pagesCount < 1) pagesCount = 1;
    if (buttonLeft) buttonLeft->SetActive(pagesCount != 1);
    if (buttonRight) buttonRight->SetActive(pagesCount != 1);
    currentPage = 1;
}

void BookContentsPageSelector::Right() {
    PlaySound(Sounds::BookNextPage);
    // Wraps past the end: with 3 pages, Right on page 3 goes to 1, and Left on page 1 goes to 3.
    currentPage = currentPage + 1 > pagesCount ? 1 : currentPage + 1;
    if (finds) finds->ShowPage(currentPage);
}

void BookContentsPageSelector::Left() {
    PlaySound(Sounds::BookNextPage);
    currentPage = currentPage - 1 < 1 ? pagesCount : currentPage - 1;
    if (finds) finds->ShowPage(currentPage);
}

void BookContentsFinds::Setup(FindTypes findType) {
    auto* m = FindsManager::Instance;
    findKinds = m ? m->dictionary->GetFindKinds(findType, BookLevelNum()) : std::vector<FindKinds>{};
    if (pageSelector) {
        pageSelector->Setup(static_cast<int>(findKinds.size()), static_cast<int>(finds.size()));
        ShowPage(pageSelector->currentPage);
    } else {
        ShowPage(1);
    }
}

void BookContentsFinds::ShowPage(int page) {
    // Pages count from 1, so with 6 slots page 3 starts at index 12. Slots past the end of the
    // list get None and hide, leaving nothing of the page shown before.
    size_t first = static_cast<size_t>(page - 1) * finds.size();
    for (size_t i = 0; i < finds.size(); ++i) {
        size_t at = first + i;
        finds[i]->Setup(at < findKinds.size() ? findKinds[at] : FindKinds::None);
    }
}

void BookContentsFinds::SelectFind(FindKinds kind) {
    if (content) content->SelectFind(kind);
}

void BookContents::UpdateView() {
    auto* m = FindsManager::Instance;
    const sFindType* type = m ? m->dictionary->GetSType(findType) : nullptr;
    if (title) title->SetText(type ? type->Name() : std::string());
    if (finds) finds->Setup(findType);
}

void BookContents::Setup(FindTypes newType) {
    findType = newType;
    UpdateView();
}

void BookContents::SelectFind(FindKinds kind) {
    if (dialog) dialog->OpenPage(kind);
}
