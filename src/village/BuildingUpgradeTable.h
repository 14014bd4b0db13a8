#pragma once
// The finds every upgrade step asks for, one row per step from level 0; a building's highest
// level is the number of its rows.
#include "village/IBuildingUpgrade.h"

namespace upgrade_table {

using enum FindKinds;

inline constexpr UpgradeStep kFinders[] = {
    {Wood, Board, Board}, {Stone, Board, IronBar}, {Glass, Glass, Sapphire}, {GoldBar, Board, Quartz}};
inline constexpr UpgradeStep kBarracks[] = {
    {Stone, Board, Board}, {Board, IronBar, IronBar}, {GoldBar, Sapphire, Quartz}, {IronBar, Sapphire, GoldBar}};
inline constexpr UpgradeStep kScouts[] = {
    {Stone, Stone, Wood}, {Board, Glass, Rope}, {Glass, GoldBar, IronBar}, {Quartz, GoldBar, Quartz}};
inline constexpr UpgradeStep kPrincess[] = {
    {Glass, Sapphire, Quartz}, {GoldBar, Sapphire, GoldenNecklace}, {Quartz, IronBar, GoldenNecklaceWithSapphire}};
// The farm's third cell always takes an acorn.
inline constexpr UpgradeStep kFarm[] = {{Board, Grass, Acorn}, {Rope, Board, Acorn}, {Board, IronBar, Acorn}};
inline constexpr UpgradeStep kWorkshop[] = {{Wood, Stone, Board}, {Board, Rope, Board}, {Glass, Quartz, Sapphire}};
inline constexpr UpgradeStep kMarket[] = {{Board, Rope, Wood}, {Stone, Rope, Board}};
inline constexpr UpgradeStep kWall[] = {
    {Wood, Wood, Wood}, {Stone, Stone, Stone}, {IronBar, IronBar, GoldBar}, {Sapphire, IronBar, Sapphire}};
// No cell reads the Tree's rows: it rises by single pearls. They give it its three levels.
inline constexpr UpgradeStep kTree[] = {{Rope, Rope, Pearl}, {Rope, Rope, Pearl}, {Rope, Rope, Pearl}};

}  // namespace upgrade_table
