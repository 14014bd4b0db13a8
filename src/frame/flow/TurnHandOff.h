#pragma once
// The player ends the turn. This is the one way a turn ends: the end-of-turn clock calls it once
// its tap is accepted (and the confirmation, if asked, is answered), and headless tests play
// turns through it exactly as the player does.
namespace TurnHandOff {

// Opens the map screen if another one is open, plays the end-of-turn sound, writes the backup
// and hands the turn to the enemies, closes the map's action panels and starts the new day. When
// the enemies have nothing to do, the turn is back with the player (and the main file written)
// before this returns; otherwise the enemies' routine hands it back later. Does nothing, with a
// warning, outside the player's turn of a running game.
void EndPlayerTurn();

}  // namespace TurnHandOff
