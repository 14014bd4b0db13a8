// The cells the campaign player drags finds between, and the screens that show them: the HUD's
// row of find cells (the village's store), a Vorlin's bag on the map's unit panel, and the rooms
// of the village's buildings.
#include <algorithm>

#include "campaign/CampaignPlayer.h"
#include "frame/ui/InterfaceCells.h"
#include "frame/ui/ScreenManager.h"
#include "items/CellController.h"
#include "units/CellControllerTrollInventory.h"
#include "items/CellsManager.h"
#include "items/Find.h"
#include "map/screens/MapScreen.h"
#include "textquest/TQManager.h"
#include "units/screens/TrollPanel.h"
#include "units/ActionDictionary.h"
#include "units/screens/TrollPanelTroll.h"
#include "village/screens/BuildingCitizenInventory.h"
#include "village/IBuildingView.h"
#include "village/screens/VillageScreen.h"

namespace test {

namespace {

TrollPanelTroll* CardOf(TrollTypes kind) {
    MapScreen* map = ScreenManager::Instance->mapScreen;
    if (!map || !map->trollPanel || !map->trollPanel->trolls) return nullptr;
    for (TrollPanelTroll* c : map->trollPanel->trolls->trolls)
        if (c->troll && c->troll->trollType == kind) return c;
    return nullptr;
}

// What a Vorlin keeps in its bag: what it fights or works with, and what a quest needs carried.
bool Keeps(const ITroll& t, const Find& f) {
    if (f.GetStructure().isQuest) return true;
    if (f.instrument && t.inventory.IsAvInstrument(f)) return true;
    return f.weapon && f.weapon->structure->GetAttack(t.trollType) + f.weapon->structure->GetDefence(t.trollType) > 0;
}

}  // namespace

std::vector<ICellController*> CampaignPlayer::StoreCells() {
    std::vector<ICellController*> cells;
    for (auto& c : Hud().cells.cells)
        if (c && c->state != CellStates::BLOCKED) cells.push_back(c.get());
    return cells;
}

int CampaignPlayer::InStore(FindKinds kind) {
    int n = 0;
    for (ICellController* c : StoreCells())
        if (const ::Find* f = c->GetFind(); f && f->kind == kind) ++n;
    return n;
}

int CampaignPlayer::FreeInStore(FindKinds kind) {
    const auto r = reserved_.find(kind);
    return std::max(0, InStore(kind) - (r == reserved_.end() ? 0 : r->second));
}

ICellController* CampaignPlayer::EmptyStoreCell() {
    for (ICellController* c : StoreCells())
        if (c->IsFree()) return c;
    return nullptr;
}

ICellController* CampaignPlayer::StoreCellWith(FindKinds kind) {
    for (ICellController* c : StoreCells())
        if (const ::Find* f = c->GetFind(); f && f->kind == kind) return c;
    return nullptr;
}

bool CampaignPlayer::Drag(ICellController& from, ICellController& to) {
    ::Find* f = from.GetFind();
    if (!f) return false;
    CellsManager::Instance->FindIsDragging(*f);
    CellsManager::Instance->FindIsDroppedOnCell(f, &to);
    engine->Step();
    return to.GetFind() == f;
}

void CampaignPlayer::OpenVillage() {
    ScreenManager& sm = *ScreenManager::Instance;
    if (sm.currentScreen == static_cast<DialogScreen*>(sm.villageScreen)) return;
    if (sm.currentScreen && sm.currentScreen != static_cast<DialogScreen*>(sm.mapScreen)) {
        // A building's dialog goes back to the village through its close button.
        if (eng::GameObject* close = sm.currentScreen->gameObject()->Find("ButtonClose");
            close && close->activeInHierarchy()) {
            close->GetComponent<eng::Button>()->Click();
            engine->RunFor(1.0);
        }
    }
    if (sm.currentScreen != static_cast<DialogScreen*>(sm.villageScreen) && IsOpen("Canvas/Interface/ButtonVillage")) {
        Click("Canvas/Interface/ButtonVillage");
        engine->RunFor(1.0);
    }
    // The book adventure's screen has no way to the village until its story ends.
    if (!TQManager::Instance || !TQManager::Instance->isActiveQuest) {
        EXPECT_EQ(sm.currentScreen, static_cast<DialogScreen*>(sm.villageScreen)) << "the village did not open on level " << Current();
    }
}

DialogScreen* CampaignPlayer::OpenBuilding(BuildingTypes type) {
    OpenVillage();
    ScreenManager& sm = *ScreenManager::Instance;
    // The building's figure on the village screen, tapped on its picture.
    const IBuildingView* view = Bld(type).buildingView.get();
    eng::GameObject* picture = view ? view->gameObject()->Find("Main") : nullptr;
    eng::Button* tap = picture ? picture->GetComponent<eng::Button>() : nullptr;
    if (!tap || !picture->activeInHierarchy() || !Bld(type).isOn) return nullptr;
    tap->Click();
    engine->RunFor(1.0);
    PressOk();  // the first opening describes the building
    return sm.currentScreen == static_cast<DialogScreen*>(sm.villageScreen) ? nullptr : sm.currentScreen;
}

bool CampaignPlayer::OpenBag(TrollTypes kind) {
    ScreenManager& sm = *ScreenManager::Instance;
    if (sm.currentScreen != static_cast<DialogScreen*>(sm.mapScreen)) {
        OpenVillage();
        Click("Canvas/Interface/ButtonMap");
        engine->RunFor(1.0);
    }
    TrollPanelTroll* card = CardOf(kind);
    if (!card || !card->gameObject()->activeInHierarchy()) return false;
    // The card's tap selects it and shows its bag button; a game loaded with the Vorlin selected
    // may need the tap as well.
    auto bagButton = [card] { return card->buttonBag && card->buttonBag->activeInHierarchy(); };
    for (int tap = 0; tap < 2 && !sm.mapScreen->trollPanel->isInventoryOpen && !bagButton(); ++tap)
        if (eng::GameObject* t = card->gameObject()->Find("Tap")) {
            t->GetComponent<eng::Button>()->Click();
            engine->Step();
        }
    if (sm.mapScreen->GetCurTroll() != card->troll) return false;
    if (!sm.mapScreen->trollPanel->isInventoryOpen && bagButton()) {
        card->buttonBag->GetComponent<eng::Button>()->Click();
        engine->RunFor(0.5);
    }
    return sm.mapScreen->trollPanel->isInventoryOpen && card->inventory && card->inventory->gameObject()->activeInHierarchy();
}

void CampaignPlayer::Unload(TrollTypes kind) {
    Unload(kind, [this, kind](const ::Find& f) { return !Keeps(Of(kind), f); });
}

void CampaignPlayer::Unload(TrollTypes kind, const std::function<bool(const ::Find&)>& which) {
    auto next = [this, kind, &which]() -> int {
        const ITroll& t = Of(kind);
        for (size_t i = 0; i < t.inventory.finds.size(); ++i)
            if (t.inventory.finds[i] && which(*t.inventory.finds[i])) return static_cast<int>(i);
        return -1;
    };
    for (int moved = 0; moved < 16 && next() >= 0 && !Of(kind).parameters.IsDead(); ++moved) {
        // Room in the store first: making it may take the player to the workshop.
        if (!EmptyStoreCell() && !FreeStoreCell()) break;
        if (!OpenBag(kind)) break;
        ICellController* to = EmptyStoreCell();
        if (!to || !Drag(*CardOf(kind)->inventory->cells[static_cast<size_t>(next())], *to)) break;
    }
    OpenVillage();
}

void CampaignPlayer::MakeRoom(TrollTypes kind) {
    // A bag full of what its Vorlin uses keeps its one weapon and what a quest needs, and gives
    // up the rest.
    if (Of(kind).inventory.IsFull()) Unload(kind);
    if (!Of(kind).inventory.IsFull()) return;
    const std::vector<FindKinds>& weapons = ActionDictionary::Row(FightAction(kind)).instruments;
    auto kept = std::find_if(weapons.begin(), weapons.end(), [&](FindKinds w) { return Of(kind).inventory.HasFind(w); });
    const FindKinds weapon = kept == weapons.end() ? FindKinds::None : *kept;
    Unload(kind, [weapon](const ::Find& f) { return !f.GetStructure().isQuest && f.kind != weapon; });
}

bool CampaignPlayer::EarnInto(TrollTypes kind, FindKinds find, int count) {
    auto held = [&] {
        int n = 0;
        for (const auto& f : Of(kind).inventory.finds) n += f && f->kind == find;
        return n;
    };
    if (Current() > kEarnedThrough) {
        // Past the levels the player earns yet, the find goes straight into the bag, counted.
        MakeRoom(kind);
        while (held() < count && !Of(kind).inventory.IsFull() && GiveFind(Of(kind), find)) {
        }
        return held() >= count;
    }
    const int level = Current();
    while (held() < count && !HasFatalFailure()) {
        // A full bag is emptied of what its Vorlin does not use; still full, it takes nothing,
        // and the find is not earned for it. A Vorlin down takes nothing either.
        if (Of(kind).parameters.IsDead()) return false;
        MakeRoom(kind);
        if (Of(kind).inventory.IsFull() || !Earn(find)) return false;
        // Making the find may itself finish the level, whose next dialog then holds the screen.
        if (Current() != level) return true;
        // The Vorlin may have fallen while it was made: the find waits in the store.
        if (IsDown(kind)) return false;
        // A long earning may have filled the bag again on the way.
        MakeRoom(kind);
        bool placed = false;
        if (OpenBag(kind)) {
            ICellController* from = StoreCellWith(find);
            for (CellControllerTrollInventory* cell : CardOf(kind)->inventory->cells)
                if (from && cell->IsFree() && cell->IsAvailable(*from->GetFind()) && Drag(*from, *cell)) {
                    placed = true;
                    break;
                }
        }
        if (placed) Unreserve(find);
        OpenVillage();
        EXPECT_TRUE(placed) << "no room in the bag of Vorlin " << static_cast<int>(kind) << " for find " << FindKindName(find);
        if (!placed) return false;
    }
    return held() >= count;
}

}  // namespace test
