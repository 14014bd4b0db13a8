#pragma once
// Where every find object of the running game is, for tests that must prove no move loses or
// doubles one. A find object is held either by a cell's place (a HUD cell, a market shelf or pan,
// a craft table, a garden, an upgrade or tree cell, a room's cell) or by a slot of a Vorlin's bag.
// A bag view's cell holding a find is the bag slot shown, not a second holder: it must show what
// the bag records for that slot, and an open view shows every slot the bag fills.
// Finds that live on as kinds only (a sector's resource, a closed room's record) are no objects
// and are not counted here.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/scene.h"
#include "units/CellControllerTrollInventory.h"
#include "items/CellPlace.h"
#include "items/Find.h"
#include "items/kinds/FindKinds.h"
#include "units/ITroll.h"
#include "units/TrollsManager.h"
#include "village/screens/BuildingCitizenInventory.h"

namespace test {

namespace ledger {

// Queued for destruction itself or below an object that is: out of play at the end of the frame.
inline bool Leaving(const eng::GameObject& o) {
    for (const eng::GameObject* p = &o; p; p = p->parent())
        if (p->IsDestroyQueued()) return true;
    return false;
}

inline std::string Describe(const Find& f) {
    return std::string(FindKindName(f.kind)) + " at " + f.gameObject()->Path();
}

inline std::string TrollName(const ITroll& t) { return "Vorlin " + std::to_string(static_cast<int>(t.trollType)); }

inline std::vector<ITroll*> Trolls() {
    std::vector<ITroll*> out;
    if (TrollsManager* m = TrollsManager::Instance) {
        for (ITroll* t : std::initializer_list<ITroll*>{m->finder.get(), m->warrior.get(), m->scout.get(), m->princess.get()})
            if (t) out.push_back(t);
    }
    return out;
}

}  // namespace ledger

struct FindLedger {
    // The live find objects walked.
    int finds = 0;
    // One line per fault; empty when every live find sits in exactly one holder, under that
    // holder's object, each cell's find names that cell as its own, and every bag view agrees
    // with its bag slot by slot.
    std::vector<std::string> faults;
};

inline FindLedger CheckFindLedger(const eng::Scene& scene) {
    using ledger::Describe;
    FindLedger result;
    std::vector<std::string>& faults = result.faults;
    std::map<const Find*, std::vector<std::string>> holders;
    // The objects a held find may hang under.
    std::map<const Find*, std::set<const eng::GameObject*>> homes;
    // The bag view cells showing each bag find.
    std::map<const Find*, std::vector<const CellPlace*>> shown;

    for (const CellPlace* place : scene.root().GetComponentsInChildren<CellPlace>(true)) {
        const Find* f = place->find.get();
        if (!f || ledger::Leaving(*place->gameObject()) || ledger::Leaving(*f->gameObject())) continue;
        const std::string where = "the cell at " + place->gameObject()->Path();
        if (f->cell.get() != place->cellController)
            faults.push_back(Describe(*f) + " is held by " + where + " but names another cell as its own");
        const auto* slot = dynamic_cast<const CellControllerTrollInventory*>(place->cellController);
        const ITroll* troll = slot && slot->inventory ? slot->inventory->GetTroll() : nullptr;
        if (troll) {
            const Find* recorded = troll->inventory.GetFind(slot->index);
            if (recorded != f)
                faults.push_back(where + " shows " + Describe(*f) + " as slot " + std::to_string(slot->index) + " of " +
                                 ledger::TrollName(*troll) + "'s bag, which records " +
                                 (recorded ? Describe(*recorded) : std::string("nothing")) + " there");
            else
                shown[f].push_back(place);
            continue;
        }
        holders[f].push_back(where);
        homes[f].insert(place->gameObject());
    }

    for (const ITroll* troll : ledger::Trolls()) {
        const auto& slots = troll->inventory.finds;
        if (static_cast<int>(slots.size()) != troll->GetInvSize())
            faults.push_back(ledger::TrollName(*troll) + "'s bag records " + std::to_string(slots.size()) + " slots, not " +
                             std::to_string(troll->GetInvSize()));
        for (size_t i = 0; i < slots.size(); ++i) {
            const Find* f = slots[i].get();
            if (!f || ledger::Leaving(*f->gameObject())) continue;
            holders[f].push_back("slot " + std::to_string(i) + " of " + ledger::TrollName(*troll) + "'s bag");
            const auto views = shown.find(f);
            if (views == shown.end()) {
                homes[f].insert(troll->bagHolder.get());
                continue;
            }
            if (views->second.size() > 1)
                faults.push_back(Describe(*f) + " is shown by " + std::to_string(views->second.size()) + " bag view cells");
            for (const CellPlace* p : views->second) homes[f].insert(p->gameObject());
        }
    }

    // An open bag view shows its Vorlin's whole bag: a slot it leaves empty would take a second
    // find over the one the bag holds there.
    for (const BuildingCitizenInventory* view : scene.root().GetComponentsInChildren<BuildingCitizenInventory>(true)) {
        if (!view->troll || !view->gameObject()->activeInHierarchy() || ledger::Leaving(*view->gameObject())) continue;
        const ITroll& troll = *view->troll;
        const int n = std::min(static_cast<int>(view->cells.size()), troll.GetInvSize());
        for (int i = 0; i < n; ++i) {
            const Find* recorded = troll.inventory.GetFind(i);
            if (recorded && !view->cells[static_cast<size_t>(i)]->GetFind())
                faults.push_back("the open bag view at " + view->gameObject()->Path() + " leaves slot " + std::to_string(i) +
                                 " empty while " + ledger::TrollName(troll) + "'s bag holds " + Describe(*recorded));
        }
    }

    for (const Find* f : scene.root().GetComponentsInChildren<Find>(true)) {
        if (ledger::Leaving(*f->gameObject())) continue;
        ++result.finds;
        const auto it = holders.find(f);
        if (it == holders.end()) {
            faults.push_back(Describe(*f) + " is held by nothing");
            continue;
        }
        if (it->second.size() > 1) {
            std::string list;
            for (const std::string& h : it->second) list += (list.empty() ? "" : ", ") + h;
            faults.push_back(Describe(*f) + " is held " + std::to_string(it->second.size()) + " times: " + list);
            continue;
        }
        const std::set<const eng::GameObject*>& home = homes[f];
        if (!home.count(f->gameObject()->parent()))
            faults.push_back(Describe(*f) + " is held by " + it->second.front() + " but hangs elsewhere");
    }
    return result;
}

}  // namespace test
