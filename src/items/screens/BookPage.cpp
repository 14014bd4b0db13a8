/*
 * Fills the detail page of one kind. BookPage::Setup finds the record, keeps it with the kind,
 * moves the bookmark and calls UpdateView, which hands them to separate parts for the texts, the
 * uses, the recipe, the tool and the bonuses. UpdateView can also run alone, and then works from
 * the kind kept last. The recipe part shows itself when the kind has a recipe, the tool part when
 * it has none.
 */
#include "items/screens/BookPage.h"

#include <string>

#include "frame/base/Settings.h"
#include "items/screens/BookContents.h"
#include "items/screens/BookOfRecipesBookmarks.h"
#include "items/screens/BookOfRecipesDialog.h"
#include "items/screens/BuildingLevelView.h"
#include "items/FindRecipes.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "localisation/LSM.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"

namespace {

void SetEntry(BookContentsFind* entry, FindKinds kind) {
    if (entry) entry->Setup(kind);
}

void SetText(eng::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Counts sectors whose walk place has the crystal or the plain torch flag set. Sectors without a
// walk place add nothing, and without a map the count is 0.
int CountTorchesOnMap(bool crystal) {
    auto* map = MapManager::Instance;
    if (!map || !map->sectorsStructure) return 0;
    int n = 0;
    for (const Sector* s : map->sectorsStructure->GetAllSectors())
        if (s && s->walkPlace) n += crystal ? s->walkPlace->isTorchCrystal : s->walkPlace->isTorch;
    return n;
}

// Fits the label to its text and moves it so that the top edge stays put as the height changes.
// With a start height of 60 and text 20 high, the top is 30 and the label's position becomes 20.
void BookPageRecipeName::Setup(const std::string& name) {
    if (!text) return;
    text->SetText(name);
    // Measured after the text is set, because the height depends on it.
    float height = text->PreferredHeight();
    if (auto* rect = text->gameObject()->GetComponent<eng::RectTransform>()) rect->SetSize({rect->size.x, height});
    // Halved in whole numbers: a start height of 61 gives 30, not 30.5.
    float top = static_cast<float>(static_cast<int>(startHeight) / 2);
    text->gameObject()->SetLocalPosition({0, top - height * 0.5f, 0});
}

void BookPageFind::Setup(FindKinds kind, const sFind& record) {
    findKind = kind;
    // Keeps the record's address, not a copy, so the record must outlive its use here.
    findStruct = &record;
    auto* m = FindsManager::Instance;
    isReachedLevel = !m || m->recipes->IsReachedLevel(kind);
    level = m ? m->recipes->GetLevelForRecipe(kind) : 0;
    const sFindType* type = m ? m->dictionary->GetSType(record.type) : nullptr;
    SetText(categoryName, type ? type->Name() : std::string());
    if (levelView) levelView->Setup(level);
    if (image) {
        image->SetPicture(record.mainSprite);
        image->SetColor(isReachedLevel ? eng::Color::White() : colorPassive);
    }
    // The name and description of an unreached kind give way to the unknown-find texts and the
    // level needed, though its short description still shows. Returning here also leaves out the
    // torch count.
    if (!isReachedLevel) {
        if (name) name->Setup(LSM::S(LocalStrings::MESSAGE_UnknownFind_h));
        SetText(shortDescription, record.shortDescription());
        SetText(description, LSM::S(LocalStrings::MESSAGE_UnknownFind_d1) + std::to_string(level) +
                                 LSM::S(LocalStrings::MESSAGE_UnknownFind_d2));
        return;
    }
    std::string text = record.fDescription();
    if (name) name->Setup(record.fName());
    SetText(shortDescription, record.shortDescription());
    // Torches get an extra line, counted from the map at each Setup: 2 installed with a limit of 5
    // ends in "2/5".
    if (kind == FindKinds::TorchCrystal || kind == FindKinds::Torch) {
        bool crystal = kind == FindKinds::TorchCrystal;
        int most = crystal ? Settings::maxTorchesCrystalCount : Settings::maxTorchesCount;
        text += "\n" + LSM::S(LocalStrings::MESSAGE_TorchInstalledBookInfo) + std::to_string(CountTorchesOnMap(crystal)) +
                "/" + std::to_string(most);
    }
    SetText(description, text);
}

void BookPageFindBase::Setup(FindKinds kind) {
    findKind = kind;
    auto* m = FindsManager::Instance;
    // The uses are the recipes that take this kind as a component, asked for the current level.
    // Without a manager the list stays empty and the slots hide.
    std::vector<const FindRecipe*> uses;
    if (m) uses = m->recipes->GetRecipesForComponent(kind, BookLevelNum());
    // More uses than slots show the first ones only.
    for (size_t i = 0; i < components.size(); ++i) SetEntry(components[i], i < uses.size() ? uses[i]->newKind : FindKinds::None);
}

void BookPageFindRecipe::Setup(FindKinds kind) {
    findKind = kind;
    auto* m = FindsManager::Instance;
    const FindRecipe* recipe = m ? m->recipes->GetRecipe(kind) : nullptr;
    if (!recipe) {
        gameObject()->SetActive(false);
        return;
    }
    const auto& parts = recipe->findKinds;
    // A single part has its own layout; any other number uses the row, where slots without a part
    // get None and hide.
    bool one = parts.size() == 1;
    if (components1) components1->SetActive(one);
    if (components2) components2->SetActive(!one);
    if (one) {
        SetEntry(component, parts[0]);
    } else {
        for (size_t i = 0; i < components.size(); ++i) SetEntry(components[i], i < parts.size() ? parts[i] : FindKinds::None);
    }
    gameObject()->SetActive(true);
}

void BookPageFindInstrument::Setup(FindKinds kind, const sFind& record) {
    findKind = kind;
    auto* m = FindsManager::Instance;
    // A kind with a recipe is made, not gathered, so this part hides and leaves the space to the
    // recipe.
    if (m && m->recipes->HasRecipe(kind)) {
        gameObject()->SetActive(false);
        return;
    }
    bool hand = record.action == ActionTypes::Hand;
    if (noInstrument) noInstrument->SetActive(hand);
    // Work by hand has no tool to show: the notice goes on and the entry is emptied with None.
    SetEntry(find, hand || !m ? FindKinds::None : m->dictionary->GetInstrumentForAction(record.action));
    gameObject()->SetActive(true);
}

void BookPageFindBonus::Setup(int bonus) {
    if (!text) return;
    text->SetText(std::to_string(bonus));
    // Any value but zero counts as active, a negative one too.
    text->SetColor(bonus != 0 ? colorActive : colorPassive);
}

void BookPageFindBonuses::Setup(FindKinds kind, const sFind&) {
    findKind = kind;
    // The zeros stand for tables that have no row for the kind, and its views then take their
    // passive colour.
    int health = 0, defence = 0, attack = 0, power = 0;
    if (auto* m = FindsManager::Instance) {
        const FindsDictionary& d = *m->dictionary;
        const sFindEat* eat = d.GetSFindEat(kind);
        health = eat ? eat->health : 0;
        if (eat) power = eat->power;
        if (const sFindPotion* potion = d.GetSFindPotion(kind)) {
            defence = potion->defend;
            attack = potion->attack;
        }
        // Later tables overwrite earlier ones: a weapon row replaces the potion's defence and
        // attack, and a mod's step replaces the power from food. A weapon with attack 5 and
        // explosion 10 shows 15.
        if (const sFindWeapon* weapon = d.GetSFindWeapon(kind)) {
            defence = weapon->defend;
            attack = weapon->attack + weapon->explosion;
        }
        if (const sFindMod* mod = d.GetSFindMod(kind)) power = mod->step;
    }
    if (bonusHealthView) bonusHealthView->Setup(health);
    if (bonusDefenceView) bonusDefenceView->Setup(defence);
    if (bonusAttackView) bonusAttackView->Setup(attack);
    if (bonusPowerView) bonusPowerView->Setup(power);
}

void BookPage::Setup(FindKinds kind) {
    auto* m = FindsManager::Instance;
    const sFind* record = m ? m->dictionary->GetSFind(kind) : nullptr;
    // Leaves the kind and record kept before untouched, so the two always match.
    if (!record) return;
    findKind = kind;
    find = record;
    // An entry on this page can lead to a kind of another category, so the tab must follow.
    // OpenContents would not do here: through the dialog it would close this page.
    if (bookmarks) bookmarks->SetupBookmarks(record->type);
    UpdateView();
}

void BookPage::UpdateView() {
    // The dialog can ask for a redraw before a kind has been chosen.
    if (findKind == FindKinds::None || !find) return;
    if (findView) findView->Setup(findKind, *find);
    if (baseView) baseView->Setup(findKind);
    if (recipeView) recipeView->Setup(findKind);
    if (instrument) instrument->Setup(findKind, *find);
    if (bonuses) bonuses->Setup(findKind, *find);
}

void BookPage::BackToContents() {
    // Returns to the category of the kind now shown, which may differ from the one first opened.
    if (dialog && find) dialog->OpenContents(find->type);
}
