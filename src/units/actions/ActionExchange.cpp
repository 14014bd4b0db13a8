/*
 * Handing over takes two stages. Do remembers the two walkers and opens the exchange; HandOver
 * later moves one find between them and closes it. Since the game may change in between,
 * HandOverFind tests the pair again by itself, and it makes every test before its first change, so
 * a refusal costs no step and moves nothing.
 */
#include "units/actions/ActionExchange.h"

#include "engine/log.h"
#include "map/MapManager.h"
#include "items/Find.h"
#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

using namespace actiontargets;

bool ActionExchange::IsVorlinOnSector(const Sector& s) {
    const ITroll* other = s.walkPlace->GetTroll();
    return other && !IsBound(*other) && !s.changeSurfaceProcessor.isChanging;
}

bool ActionExchange::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    // The Vorlin test must stay ahead of the next line, which uses the sector's Vorlin without a
    // null check. IsMine rules out an exchange with oneself.
    if (!s || !IsVorlinOnSector(*s) || IsMine(*s, t)) return false;
    return !s->walkPlace->GetTroll()->inventory.IsFull() && !s->walkPlace->IsFog() && !IsBound(t) &&
           t.parameters.power >= 1;
}

void ActionExchange::SetupState() {
    state = troll && GetSector() && IsAvailable(*troll) ? ActionStates::Allowed : ActionStates::Hide;
}

void ActionExchange::Do() {
    ITroll* other = GetSector()->walkPlace->GetTroll();
    if (!other) return;
    // These are handles, so if either walker is destroyed while the exchange is open, HandOver
    // finds it gone and refuses.
    from_ = troll->walker.get();
    to_ = other->walker.get();
    if (ActionWorld::hooks.openExchangeInventory)
        ActionWorld::OpenExchangeInventory(*troll, *other);
    else
        ActionWorld::Play(Sounds::BagOpen);
}

void ActionExchange::CloseExchange() {
    from_ = nullptr;
    to_ = nullptr;
}

bool ActionExchange::HandOver(int slot) {
    TrollWalker* from = from_.get();
    TrollWalker* to = to_.get();
    if (!from || !to) {
        eng::Log::Warning("A find was handed over with no exchange open; nothing done");
        return false;
    }
    // A refusal leaves the exchange open, so another slot can be tried; a success ends it, and the
    // next find needs a new press.
    if (!HandOverFind(*from->troll, *to->troll, slot)) return false;
    CloseExchange();
    return true;
}

bool ActionExchange::AreNeighbours(const ITroll& a, const ITroll& b) {
    const Sector* sa = a.walker->GetSector();
    const Sector* sb = b.walker->GetSector();
    // With no map or no sector for either one, they do not count as neighbours, which refuses the
    // hand-over.
    if (!sa || !sb || !MapManager::Instance || !MapManager::Instance->sectorsStructure) return false;
    for (const Sector* n : MapManager::Instance->sectorsStructure->GetNeighbours(*sa))
        if (n == sb) return true;
    return false;
}

bool ActionExchange::HandOverFind(ITroll& giver, ITroll& receiver, int slot) {
    // A slot outside the bag is treated like an empty one: with 4 cells, slots -1 and 4 both give
    // no find.
    Find* find = slot >= 0 && slot < static_cast<int>(giver.inventory.finds.size()) ? giver.inventory.GetFind(slot)
                                                                                    : nullptr;
    if (!find) return false;
    if (&giver == &receiver || receiver.parameters.IsDead() || !AreNeighbours(giver, receiver)) {
        eng::Log::Warning("The other Vorlin is no longer next to the giver; the find stays where it was");
        return false;
    }
    if (receiver.inventory.IsFull()) {
        ActionWorld::Message(LocalStrings::MESSAGE_FullBag_h, LocalStrings::MESSAGE_FullBag_d, false);
        return false;
    }
    giver.parameters.DecreasePower(1);
    // `find` was fetched before this removal because the slot no longer leads to it afterwards.
    giver.inventory.RemoveFind(slot);
    receiver.inventory.AddFindAtFreeCell(find);
    giver.UpdateView();
    receiver.UpdateView();
    ActionWorld::Message(LocalStrings::MESSAGE_FindExchanged_h, LocalStrings::MESSAGE_FindExchanged_d, true);
    ActionWorld::ShowActionsForCurrentTroll();
    return true;
}
