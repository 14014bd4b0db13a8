/*
 * Ends the player's turn on request: it checks that the turn may end, brings the map to the front,
 * hands over the move and advances the day.
 */
#include "frame/flow/TurnHandOff.h"

#include "engine/log.h"
#include "frame/flow/GameManager.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/ScreenManager.h"
#include "map/screens/MapScreen.h"
#include "map/WorldManager.h"
#include "units/screens/TrollPanel.h"

namespace TurnHandOff {

void EndPlayerTurn() {
    GameManager* game = GameManager::Instance;
    if (!game || !game->isActiveGame || !game->IsPlayerTurn()) {
        eng::Log::Warning("a turn can only be ended in the player's turn of a running game");
        return;
    }
    // The unit panel's bag closes first.
    MapScreen* map = ScreenManager::Instance ? ScreenManager::Instance->mapScreen : nullptr;
    if (map && map->GetTrollPanel()) map->GetTrollPanel()->CloseInventory();
    if (map && ScreenManager::Instance->currentScreen != map) ScreenManager::Instance->OpenScreen(map);
    PlaySound(Sounds::ButtonNextTurn);
    // Goes before NextDay, so the backup made inside is requested while the day being ended is
    // still current.
    game->FinishPlayerTurn();
    if (map) map->CloseActions();
    WorldManager::Instance->NextDay();
}

}  // namespace TurnHandOff
