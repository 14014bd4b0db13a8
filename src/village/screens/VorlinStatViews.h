#pragma once
// A Vorlin's health, attack and defence as its house and its card on the map show them.
class BuildingParameterView;
class ITroll;

void SetupVorlinHealth(BuildingParameterView* view, const ITroll& troll);
// The Finder with a quartz bomb shows the bomb's blast as its attack, without marks; otherwise
// the attack, marked as raised above its base and as a potion's effect with its turns left.
void SetupVorlinAttack(BuildingParameterView* view, const ITroll& troll);
void SetupVorlinDefend(BuildingParameterView* view, const ITroll& troll);
