#pragma once
// The look of the cloud over a fight: dust and swords, arrows, or magic.
enum class FightCloudTypes : int { Swords = 0, Bow = 1, Wand = 2 };
