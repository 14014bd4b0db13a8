#include "save/lGameState.h"

#include "frame/Settings.h"

void lGameState::SetupFromCurrentGameState() {
    if (fillFromManagers) fillFromManagers(*this);
    lastVersion = Settings::curEdition;
}

namespace {

template <class R>
std::shared_ptr<R> CopyOf(const std::shared_ptr<R>& record) {
    return record ? std::make_shared<R>(*record) : nullptr;
}

template <class R>
bool SameRecord(const std::shared_ptr<R>& a, const std::shared_ptr<R>& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
}

}  // namespace

lGameState lGameState::DeepCopy() const {
    lGameState copy = *this;
    copy.level = CopyOf(level);
    copy.mapStructure = CopyOf(mapStructure);
    copy.workshopInventory = CopyOf(workshopInventory);
    copy.donate = CopyOf(donate);
    copy.difSettings = CopyOf(difSettings);
    copy.marketOffer = CopyOf(marketOffer);
    copy.villageCells = CopyOf(villageCells);
    copy.enemies = CopyOf(enemies);
    copy.gardens = CopyOf(gardens);
    copy.lInterface = CopyOf(lInterface);
    copy.trolls = CopyOf(trolls);
    copy.weather = CopyOf(weather);
    copy.quests = CopyOf(quests);
    return copy;
}

bool lGameState::operator==(const lGameState& o) const {
    return isActiveGame == o.isActiveGame && isSound == o.isSound && dayOfWeek == o.dayOfWeek &&
           lastVersion == o.lastVersion && daySinceBegin == o.daySinceBegin &&
           SameRecord(level, o.level) && SameRecord(mapStructure, o.mapStructure) &&
           SameRecord(workshopInventory, o.workshopInventory) && SameRecord(donate, o.donate) &&
           SameRecord(difSettings, o.difSettings) && SameRecord(marketOffer, o.marketOffer) &&
           SameRecord(villageCells, o.villageCells) && SameRecord(enemies, o.enemies) &&
           SameRecord(gardens, o.gardens) && SameRecord(lInterface, o.lInterface) &&
           SameRecord(trolls, o.trolls) && buildings == o.buildings &&
           SameRecord(weather, o.weather) && SameRecord(quests, o.quests);
}
