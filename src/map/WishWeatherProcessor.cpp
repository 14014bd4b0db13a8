/*
 * Draws the evil wizard's wish from the current level's rules and redraws him; a finished wish
 * runs the lookup, the draw and the redraw in that order, so the redraw reaches the wizard and
 * comes after the new wish is set.
 */
#include "map/WishWeatherProcessor.h"

#include "frame/base/ICurrentLevel.h"
#include "enemies/Enemy.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "map/WeatherManager.h"

void WishWeatherProcessor::GenerateWish() {
    const ILevelRules* level = CurrentLevel::Get();
    // With no current level the wish is Candy rather than None, so IsWish then hangs on the
    // weather alone.
    wish = level ? level->GetWeatherWish() : FindKinds::Candy;
}

bool WishWeatherProcessor::IsWish() const { return WeatherManager::IsAvWeather() && wish != FindKinds::None; }

void WishWeatherProcessor::InitWizard() {
    if (wizard) return;
    const MapManager* map = MapManager::Instance;
    if (!map || !map->sectorsStructure) return;
    for (Sector* s : map->sectorsStructure->GetAllSectors()) {
        IMapWalker* w = s->walkPlace->walker.get();
        if (!w || w->walkerType != WalkerTypes::EvilWizard) continue;
        wizard = s->walkPlace->GetEnemy();
        return;
    }
}

void WishWeatherProcessor::UpdateView() {
    if (Enemy* e = wizard.get()) e->UpdateView();
}

void WishWeatherProcessor::OnWishFinished() {
    InitWizard();
    GenerateWish();
    UpdateView();
}
