/*
 * Sets a torch or a crystal torch on the Vorlin's own sector, each kind with its own limit for the
 * whole map. With one kind carried, Do places it straight away; with both, it only stores the
 * walker and the sector and opens a choice, which ChooseTorch finishes later. Because things may
 * change in between, ChooseTorch tests the stored pair, the limit and the bag again before it
 * calls SetTorch.
 */
#include "units/actions/ActionTorch.h"

#include "engine/log.h"
#include "frame/base/Settings.h"
#include "map/MapManager.h"
#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

namespace {
int CountOnMap(bool crystal) {
    if (!MapManager::Instance || !MapManager::Instance->sectorsStructure) return 0;
    int n = 0;
    for (const Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors())
        n += crystal ? s->walkPlace->isTorchCrystal : s->walkPlace->isTorch;
    return n;
}

bool IsQuestSurface(SurfaceTypes s) {
    return s == SurfaceTypes::QuestAcademy || s == SurfaceTypes::QuestCave || s == SurfaceTypes::QuestHole;
}

void TooManyTorches() {
    ActionWorld::Message(LocalStrings::MESSAGE_TooMuchTorches_h, LocalStrings::MESSAGE_TooMuchTorches_d, false);
}
}  // namespace

// Strictly below the limit: with a limit of 3, a third torch may be set but not a fourth.
bool ActionTorch::MayTorch() { return CountOnMap(false) < Settings::maxTorchesCount; }

bool ActionTorch::MayTorchCrystal() { return CountOnMap(true) < Settings::maxTorchesCrystalCount; }

bool ActionTorch::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    if (!s || !IsAvForTroll(t) || !actiontargets::IsMine(*s, t)) return false;
    return !s->walkPlace->isTorch && !s->walkPlace->isTorchCrystal && !IsQuestSurface(s->surface.surfaceType);
}

// NoInstrument comes from the limits here: one kind with room left is enough for Allowed,
// whichever kind is carried.
void ActionTorch::SetupState() {
    if (!troll || !GetSector() || !IsAvailable(*troll))
        state = ActionStates::Hide;
    else if (!IsActionSafeForPower())
        state = ActionStates::NoPower;
    else
        state = MayTorch() || MayTorchCrystal() ? ActionStates::Allowed : ActionStates::NoInstrument;
}

void ActionTorch::SetTorch(ITroll& t, Sector& s, bool crystal) {
    t.inventory.DeleteFind(crystal ? FindKinds::TorchCrystal : FindKinds::Torch);
    if (crystal)
        s.walkPlace->TorchCrystal();
    else
        s.walkPlace->Torch();
    s.UpdateView();
}

void ActionTorch::Do() {
    Sector& s = *GetSector();
    const bool hasTorch = troll->inventory.HasFind(FindKinds::Torch);
    const bool hasCrystal = troll->inventory.HasFind(FindKinds::TorchCrystal);
    const bool torch = MayTorch() && hasTorch;
    const bool crystal = MayTorchCrystal() && hasCrystal;
    if (!torch && !crystal) {
        TooManyTorches();
        return;
    }
    // One kind under its limit is enough to open the choice; ChooseTorch refuses the other.
    if (hasTorch && hasCrystal) {
        choiceOpen_ = true;
        choiceWalker_ = troll->walker.get();
        choiceSector_ = &s;
        ActionWorld::ShowActionsForCurrentTroll();
        return;
    }
    // Exactly one kind is carried here and its limit is not reached, so crystal being false means
    // a plain torch.
    SetTorch(*troll, s, crystal);
    ProcessAfterAction();
    ActionWorld::ShowActionsForCurrentTroll();
}

void ActionTorch::ChooseTorch(bool crystal) {
    if (!choiceOpen_) {
        eng::Log::Warning("A torch was chosen with no torch choice open; nothing done");
        return;
    }
    // Closed before the tests, so after a refusal Do has to open the choice anew.
    choiceOpen_ = false;
    TrollWalker* w = choiceWalker_.get();
    Sector* s = choiceSector_.get();
    if (!w || !s || w->GetSector() != s || w->troll->parameters.IsDead() || s->walkPlace->isTorch ||
        s->walkPlace->isTorchCrystal) {
        eng::Log::Warning("The torch choice's Vorlin or sector changed before the choice; nothing done");
        return;
    }
    // Taken from the stored walker, so the torch comes from the bag of the Vorlin that opened the
    // choice.
    ITroll& t = *w->troll;
    const bool allowed = crystal ? MayTorchCrystal() : MayTorch();
    if (!allowed) {
        TooManyTorches();
        return;
    }
    if (!t.inventory.HasFind(crystal ? FindKinds::TorchCrystal : FindKinds::Torch)) {
        eng::Log::Warning("The chosen torch is no longer carried; nothing done");
        return;
    }
    SetTorch(t, *s, crystal);
    ActionWorld::CloseActions();
    // The price is paid here because Do returned before ProcessAfterAction when it opened the
    // choice.
    t.parameters.DecreasePower(1);
    t.UpdateView();
    ActionWorld::ShowActionsForCurrentTroll();
}
