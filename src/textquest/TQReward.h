#pragma once
// Where a find the quest hands back goes: the first free cell of the Scout's bag, else the first
// free HUD find cell, else the nearest sector without a find around the Scout (the Scout's own
// first, then ring by ring in neighbour order), never the village. A reward is never lost, and no
// find object is left in play without a place.
#include "items/kinds/FindKinds.h"

// Where the reward went, for the log and the tests.
enum class TQRewardPlace { Bag, HudCell, Map, Nowhere };

TQRewardPlace TQGiveReward(FindKinds kind);
