// Saving and restoring the roster: slot i of the record stands for roster entry i.
#include "engine/log.h"
#include "enemies/EnemiesWalkersManager.h"
#include "map/MapManager.h"
#include "map/Sector.h"

namespace {
// Null without a map; Setup treats that like a position with no sector and logs the slot.
Sector* SectorAt(int x, int y) {
    if (!MapManager::Instance || !MapManager::Instance->sectorsStructure) return nullptr;
    return MapManager::Instance->sectorsStructure->GetSector(x, y);
}

void LogNotRestored(const char* what, size_t slot) {
    eng::Log::Error(std::string("the saved ") + what + " in slot " + std::to_string(slot) + " could not be restored");
}
}  // namespace

void EnemiesWalkersManager::Setup(const lEnemies& saved) {
    // The present roster goes first, so that the saved one replaces it instead of joining it.
    ClearEnemiesAndDens();
    for (size_t i = 0; i < saved.enemies.size(); ++i) {
        const lEnemy& slot = saved.enemies[i];
        if (!slot.isActive) continue;
        Sector* at = SectorAt(slot.x, slot.y);
        // A slot that fails here costs only its own enemy: it is logged and the loop goes on.
        Enemy* e = at ? CreateEnemy(at, static_cast<EnemyKinds>(slot.kind)) : nullptr;
        if (!e) {
            LogNotRestored("enemy", i);
            continue;
        }
        // The enemy is created from its kind, then the saved values are laid over it, so this has
        // to follow CreateEnemy and come before the redraw.
        e->properties.Setup(slot);
        e->UpdateView();
    }
    for (size_t i = 0; i < saved.dens.size(); ++i) {
        const lDen& slot = saved.dens[i];
        if (!slot.isActive) continue;
        Sector* at = SectorAt(slot.x, slot.y);
        Den* d = at ? CreateDen(at, static_cast<EnemyKinds>(slot.kind)) : nullptr;
        if (!d) {
            LogNotRestored("den", i);
            continue;
        }
        // Kind and sector already went into CreateDen; health is the one value left to take from
        // the slot.
        d->properties.health = slot.health;
        d->walker.UpdateView();
    }
}

std::shared_ptr<lEnemies> EnemiesWalkersManager::GetSaveStructure() {
    // The first function tells the living from those at 0 health still on the roster; the second
    // copies one enemy into its slot.
    record_->FillEnemies(
        enemies_, [](const Enemy* e) { return e->properties.health > 0; },
        [](const Enemy* e, lEnemy& slot) {
            // An enemy without a sector is written at 0, 0.
            const Sector* s = e->walker.GetSector();
            const EnemyProperties& p = e->properties;
            slot.Setup(p.kind, p.power, p.health, s ? s->position.x : 0, s ? s->position.y : 0, p.isSlave, p.isStopped,
                       p.master, p.delayChangeSector);
        });
    record_->FillDens(
        dens_, [](const Den* d) { return d->properties.health > 0; },
        [](const Den* d, lDen& slot) {
            const Sector* s = d->walker.GetSector();
            slot.Setup(d->properties.enemyKind, d->properties.health, s ? s->position.x : 0, s ? s->position.y : 0);
        });
    // The shared record is refilled, not made anew, so an earlier result that points to it changes
    // as well.
    return record_;
}
