#include "campaign/CampaignPlayer.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "frame/services/DifficultManager.h"
#include "units/ActionDictionary.h"
#include "units/screens/TrollWalkerView.h"
#include "units/screens/TrollWalkerViewAnimations.h"
#include "units/actions/ActionBomb.h"
#include "units/actions/ActionBow.h"
#include "units/actions/ActionFireball.h"
#include "units/actions/ActionRemWeb.h"
#include "frame/ui/InterfaceTitles.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "map/screens/MapEventView.h"
#include "map/SectorResource.h"
#include "map/MapEventsManager.h"
#include "map/screens/MapScreen.h"
#include "map/QuestManager.h"
#include "map/screens/QuestSectorDialog.h"
#include "save/SaveXml.h"
#include "support/MainSaveFile.h"
#include "village/screens/BuildingLiveHouseDialog.h"
#include "village/screens/BuildingView.h"
#include "village/screens/VillageScreen.h"

namespace test {

namespace {

constexpr std::array<TrollTypes, 4> kBand{TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT,
                                          TrollTypes::PRINCESS};

const char* DifficultyButton(DifKinds kind) {
    switch (kind) {
        case DifKinds::Easy: return "ButtonCasual";
        case DifKinds::Hard: return "ButtonHard";
        default: return "ButtonNormal";
    }
}

bool IsTaken(LevelTargetActions a) {
    using A = LevelTargetActions;
    return a == A::TakeRes || a == A::TakeBook || a == A::TakeSeed || a == A::TakeCrystal;
}

}  // namespace

void CampaignPlayer::StartCampaign() {
    reserved_.clear();
    upgrading_.clear();
    builtLevel_.clear();
    equippedOn_.clear();
    rebuildPausedUntil_.clear();
    Launch();
    StartToMainMenu();
    Click("Canvas/MainMenu/Buttons1/ButtonNewGame");
    ASSERT_TRUE(IsOpen(kDifficultyDialog)) << "no difficulty dialog";
    Click(std::string(kDifficultyDialog) + "/Panel/" + DifficultyButton(difficulty));
    Click(std::string(kDifficultyDialog) + "/Panel/ButtonConfirm");
    engine->Step();
    ASSERT_TRUE(GameManager::Instance->isActiveGame);
    ASSERT_EQ(DifficultManager::Instance->current, difficulty);
    AfterLaunch();
    Reseed();
    log.assign(1, LevelLog{1});
    ASSERT_TRUE(ReadDialog()) << "a new game opens with its dialog";
}

bool CampaignPlayer::IsOver() { return !GameManager::Instance->isActiveGame || (Hud().titles && Hud().titles->isTitles); }

void CampaignPlayer::PlayThrough(int last) {
    while (!IsOver() && Current() <= last) {
        const int n = Current();
        // No plan outlives its level: what a finished one held is free again.
        Release();
        ASSERT_LE(n, kLevels);
        Entry();
        if (!Levels().IsCurrentDialogShowed() || GameManager::Instance->gameState == GameStates::SceneDialog) ReadDialog();
        // From the winter's den fights on, the village stands at its best before each level.
        if (n >= kFirstEquippedLevel && !HasFatalFailure()) Rebuild(true);
        if (n <= 9)
            PlayLevels1To9(*this, n);
        else if (n <= 19)
            PlayLevels10To19(*this, n);
        else if (n <= 27)
            PlayLevels20To27(*this, n);
        else
            PlayLevels28To34(*this, n);
        ASSERT_FALSE(HasFatalFailure()) << "level " << n;
        if (!IsOver()) {
            ASSERT_GT(Current(), n) << "level " << n << " was not finished: " << Describe();
        }
    }
}

void CampaignPlayer::PlayToTheEnd() {
    PlayThrough(kLevels);
    if (HasFatalFailure()) return;
    // The titles, then their close button back to the menu of a run without a game.
    ASSERT_TRUE(engine->RunUntil([&] { return Hud().titles->isTitles; }, 10)) << "no titles at the end";
    engine->RunFor(5);
    Click("Canvas/Interface/TitlesPlace/Titles/Scroll/ButtonClose");
    engine->RunFor(1.2);
    EXPECT_TRUE(IsOpen("Canvas/MainMenu/Buttons1")) << "the main menu after the titles";
}

void CampaignPlayer::PrintLog(std::ostream& out) const {
    LevelLog all;
    out << "level\tturns\tdeaths\ttaken\tcrafted\tbought\tgrown\trewarded\thanded\n";
    auto row = [&out](const std::string& name, const LevelLog& l) {
        out << name << "\t" << l.turns << "\t" << l.deaths << "\t" << l.taken << "\t" << l.crafted << "\t" << l.bought
            << "\t" << l.grown << "\t" << l.rewarded << "\t" << l.handed << "\n";
    };
    for (const LevelLog& l : log) {
        row(std::to_string(l.level), l);
        all.turns += l.turns;
        all.deaths += l.deaths;
        all.taken += l.taken;
        all.crafted += l.crafted;
        all.bought += l.bought;
        all.grown += l.grown;
        all.rewarded += l.rewarded;
        all.handed += l.handed;
    }
    row("all", all);
}

void CampaignPlayer::EndTurnAndWait() {
    Settle();
    CountDeaths();
    if (GameManager::Instance->gameState == GameStates::SceneDialog) ReadDialog();
    ++Entry().turns;
    ASSERT_LE(Entry().turns, kTurnCap) << "level " << Current() << " takes too long: " << Describe();
    // A web the turn's start could not reach may be in reach now that the band has moved.
    if (Current() <= kEarnedThrough && GameManager::Instance->gameState == GameStates::PlayerTurn) FreeTheWebbed();
    EndTurn();
    ASSERT_TRUE(engine->RunUntil(
        [&] {
            const GameStates s = GameManager::Instance->gameState;
            return (s == GameStates::PlayerTurn && !Hud().GetClock().isMove) || s == GameStates::SceneDialog;
        },
        120))
        << "the enemies' turn did not hand back on day " << Day();
    const std::string file = GameStateToXml(ActiveSlotsOnly(ReadSaveTree(Main())), XmlLayout::Indented);
    if (reloadEveryTurn) {
        // The turn's rolls start before the game goes on from its file: a dialog the file opens
        // may run its first line's script at once, as the running game runs it a moment later.
        const int day = Day();
        Launch();
        StartToMainMenu();
        Reseed(day);
        ContinueFromMenu();
        engine->Step();
        AfterLaunch();
    } else {
        Reseed();
    }
    CountDeaths();
    if (onTurnSaved) onTurnSaved(Day(), file);
    PressOk();
    // A game started again from its file shows the clock's turn before the HUD takes taps.
    engine->RunUntil([&] { return GameManager::Instance->gameState != GameStates::PlayerTurn || Hud().IsActiveInterface(); }, 5);
    if (playsWholeTurns) {
        if (GameManager::Instance->gameState == GameStates::SceneDialog) ReadDialog();
        UseVillageButton();
        // The levels the player earns its finds on send the band about the map, into webs.
        if (Current() <= kEarnedThrough) FreeTheWebbed();
    }
    ReviveThroughHouses();
}

void CampaignPlayer::FreeTheWebbed() {
    // A Vorlin caught in a web is cut free by another at once: the web's countdown is not in the
    // saved game, so a web left to run out would end at another turn after a load.
    for (TrollTypes caught : {TrollTypes::WARRIOR, TrollTypes::FINDER, TrollTypes::SCOUT, TrollTypes::PRINCESS}) {
        if (!Of(caught).parameters.isWeb || Of(caught).parameters.IsDead() || !Of(caught).walker->GetSector()) continue;
        const SectorCoord at = Of(caught).walker->GetSector()->position;
        auto where = [this, at] { return At(at); };
        for (TrollTypes helper : {TrollTypes::SCOUT, TrollTypes::WARRIOR, TrollTypes::FINDER, TrollTypes::PRINCESS})
            if (helper != caught && !IsDown(helper) && WalkNextTo(Of(helper), where, 0) &&
                PressIfAllowed<ActionRemWeb>(*where(), Of(helper)))
                break;
    }
}

void CampaignPlayer::UseVillageButton() {
    // Each turn starts on the village screen in both runs, reached through the HUD's village
    // button from a building's dialog: a game started again opens on the village, where the
    // button does not show, and the button's badge, which a load keeps lit until the button is
    // used, is put out the same way in both.
    if (GameManager::Instance->gameState != GameStates::PlayerTurn || Current() > kEarnedThrough) return;
    OpenVillage();
    for (BuildingTypes type : {BuildingTypes::FINDERS, BuildingTypes::BARRACKS, BuildingTypes::SCOUTS, BuildingTypes::WORKSHOP,
                               BuildingTypes::MARKET})
        if (Bld(type).isOn && OpenBuilding(type)) {
            if (IsOpen("Canvas/Interface/ButtonVillage")) Click("Canvas/Interface/ButtonVillage");
            engine->RunFor(1.0);
            break;
        }
    OpenVillage();
}

void CampaignPlayer::ReviveThroughHouses() {
    const IDifLevel* dif = DifficultManager::Instance ? DifficultManager::Instance->difLevel : nullptr;
    if (!dif || !dif->isResurrectWithDelevelingOnly || GameManager::Instance->gameState != GameStates::PlayerTurn) return;
    struct House {
        TrollTypes kind;
        BuildingTypes type;
        const char* figure;
        BuildingLiveHouseDialog* ScreenManager::*dialog;
    };
    static constexpr House kHouses[] = {
        {TrollTypes::WARRIOR, BuildingTypes::BARRACKS, "BARRACKS", &ScreenManager::buildingWarriors},
        {TrollTypes::SCOUT, BuildingTypes::SCOUTS, "SCOUTS", &ScreenManager::buildingScouts},
        {TrollTypes::FINDER, BuildingTypes::FINDERS, "FINDERS", &ScreenManager::buildingFinders},
        {TrollTypes::PRINCESS, BuildingTypes::PRINCESS, "PRINCESS", &ScreenManager::buildingPrincess}};
    bool anyDead = false;
    for (const House& h : kHouses) anyDead |= Of(h.kind).parameters.IsDead();
    if (!anyDead) return;
    // The HUD's village button, each dead Vorlin's house, its resurrect button, the house's close
    // button; then the map again. The revival costs the house a level, which the house is given
    // back through its upgrade cells, since the levels' targets ask for houses of a level.
    ScreenManager& sm = *ScreenManager::Instance;
    Click("Canvas/Interface/ButtonVillage");
    engine->RunFor(1.5);
    ASSERT_EQ(sm.currentScreen, static_cast<DialogScreen*>(sm.villageScreen)) << "the village did not open";
    for (const House& h : kHouses) {
        if (!Of(h.kind).parameters.IsDead()) continue;
        eng::GameObject* figure = sm.villageScreen->gameObject()->Find(std::string("Buildings/") + h.figure);
        ASSERT_NE(figure, nullptr) << h.figure;
        figure->GetComponent<BuildingTouch>()->OnTouch();
        engine->RunFor(1.0);
        BuildingLiveHouseDialog* dialog = sm.*h.dialog;
        ASSERT_EQ(sm.currentScreen, static_cast<DialogScreen*>(dialog)) << "the house did not open: " << h.figure;
        eng::GameObject* revive = dialog->gameObject()->Find("Citizen/Out/ButtonResurrect");
        ASSERT_TRUE(revive && revive->activeInHierarchy()) << "no resurrect button in " << h.figure;
        const int level = Bld(h.type).GetLevel();
        revive->GetComponent<eng::Button>()->Click();
        engine->RunFor(1.5);
        EXPECT_FALSE(Of(h.kind).parameters.IsDead()) << h.figure;
        while (Bld(h.type).GetLevel() < level && !HasFatalFailure()) Upgrade(h.type);
        dialog->gameObject()->Find("ButtonClose")->GetComponent<eng::Button>()->Click();
        engine->RunFor(1.5);
    }
    Click("Canvas/Interface/ButtonMap");
    engine->RunFor(1.5);
    ASSERT_EQ(sm.currentScreen, static_cast<DialogScreen*>(sm.mapScreen)) << "the map did not open again";
    Settle();
}

void CampaignPlayer::TurnCards() {
    // A walk onto an event's marker deals two cards half a second later: the first turned, then
    // the background tapped once it faces up, which runs its event and closes the window.
    for (int i = 0; i < 4 && MapEventsManager::Instance && MapEventsManager::Instance->isDialog; ++i) {
        PlayMapEventCard();
        engine->Step();
    }
}

bool CampaignPlayer::PlayCard(const std::string& window, const std::string& card, const std::function<bool()>& faceUp,
                              const std::function<bool()>& closed) {
    const int before = Holdings();
    if (IsOpen(window + card)) Click(window + card);
    const bool up = engine->RunUntil([&] { return closed() || faceUp(); }, 5);
    if (IsOpen(window + "/Tap")) Click(window + "/Tap");
    engine->RunUntil(closed, 5);
    Entry().rewarded += std::max(0, Holdings() - before);
    return up;
}

bool CampaignPlayer::PlayMapEventCard() {
    const std::string window = "Canvas/Interface/MapEventPlace/MapEventDialog";
    return PlayCard(window, "/Card1", FaceUp<MapEventView>(window), [] { return !MapEventsManager::Instance->isDialog; });
}

bool CampaignPlayer::PlayQuestCard() {
    const std::string window = "Canvas/Interface/QuestPlace/QuestSectorDialog";
    return PlayCard(window, "/Cards/Card0", FaceUp<QuestSectorDialog>(window), [] { return !QuestManager::Instance->isDialog; });
}

void CampaignPlayer::PressOk() {
    TurnCards();
    const std::string ok = std::string(kModalBox) + "/Box/ButtonOk", close = std::string(kModalBox) + "/Box/ButtonClose";
    // The box fades out before its action runs, and the action may show the next message. A task
    // shows only the close button.
    // A second tap while it fades would start the fade-out again: a closing box is let fade out.
    for (int i = 0; i < 8 && TaskShown(); ++i) {
        const SmoothlyShowControl* fade = Hud().modalDialog->smoothlyShowControl.get();
        const bool closing = fade && fade->isClose;
        if (!closing && IsOpen(ok))
            Click(ok);
        else if (!closing && IsOpen(close))
            Click(close);
        engine->RunFor(0.6);
    }
}

bool CampaignPlayer::ReadDialog() {
    // The button opens nothing over a message.
    if (GameManager::Instance->gameState != GameStates::SceneDialog) PressOk();
    if (GameManager::Instance->gameState != GameStates::SceneDialog && IsOpen("Canvas/Interface/ButtonSceneDialog")) {
        Click("Canvas/Interface/ButtonSceneDialog");
        engine->Step();
    }
    if (GameManager::Instance->gameState != GameStates::SceneDialog) return false;
    ReadDialogLines([](int) {});
    return true;
}

void CampaignPlayer::ReadDialogLines(const std::function<void(int)>& onLine) {
    const int before = Holdings();
    for (int line = 1; line <= 64 && GameManager::Instance->gameState == GameStates::SceneDialog; ++line) {
        engine->RunFor(0.6);
        onLine(line);
        Tap();
    }
    EXPECT_NE(GameManager::Instance->gameState, GameStates::SceneDialog) << "the dialog did not close";
    EXPECT_TRUE(engine->RunUntil([] { return !DialogManager::Instance->isActiveDialog; }, 5));
    PressOk();
    engine->RunFor(1.1);  // the after-dialog step
    PressOk();
    Entry().rewarded += std::max(0, Holdings() - before);
}

std::string CampaignPlayer::Describe() {
    std::ostringstream out;
    out << "day " << Day();
    for (TrollTypes kind : kBand)
        if (const ITroll* t = TrollsManager::Instance->GetTroll(kind)) {
            const Sector* at = t->walker ? t->walker->GetSector() : nullptr;
            out << "; Vorlin " << static_cast<int>(kind) << " health " << t->parameters.health << "/" << t->parameters.healthMax
                << (t->parameters.IsDead() ? " dead" : "") << (t->parameters.isWeb ? " webbed" : "")
                << (t->parameters.isFrozen ? " frozen" : "");
            if (at) out << " at " << at->position.x << "," << at->position.y;
        }
    for (Den* d : Roster().GetDens()) {
        const Sector* at = d->walker.GetSector();
        out << "; den " << static_cast<int>(d->properties.enemyKind) << " health " << d->properties.health;
        if (at) out << " at " << at->position.x << "," << at->position.y;
    }
    out << "; " << Roster().GetEnemiesCount() << " enemies";
    return out.str();
}

bool CampaignPlayer::IsDown(TrollTypes kind) {
    const ITroll* t = TrollsManager::Instance->GetTroll(kind);
    return !t || t->parameters.IsDead() || t->parameters.isWeb || t->parameters.isFrozen;
}

bool CampaignPlayer::FirstFree(std::initializer_list<TrollTypes> kinds, TrollTypes& out) {
    for (TrollTypes k : kinds)
        if (!IsDown(k)) {
            out = k;
            return true;
        }
    return false;
}

Sector* CampaignPlayer::DenOf(EnemyKinds kind) {
    for (Den* d : Roster().GetDens())
        if (d->properties.enemyKind == kind) return d->walker.GetSector();
    return nullptr;
}

Sector* CampaignPlayer::EnemyOf(EnemyKinds kind) {
    for (Enemy* e : Roster().GetEnemies())
        if (e->properties.kind == kind && !e->properties.isSlave) return e->walker.GetSector();
    return nullptr;
}

bool CampaignPlayer::Strike(Sector& s, ITroll& t) {
    SectorActions& panel = Panel(s);
    // A carried bomb first: the bare-pawed blow beside it does the witch and a den little harm.
    for (IAction* a : {static_cast<IAction*>(panel.Get<ActionBomb>()), static_cast<IAction*>(panel.Get<ActionAttack>()),
                       static_cast<IAction*>(panel.Get<ActionBow>()), static_cast<IAction*>(panel.Get<ActionFireball>()),
                       static_cast<IAction*>(panel.Get<ActionGoToFog>())})
        if (a && ActionButtonCalls::Refresh(*a, &t) && a->state == ActionStates::Allowed) {
            ActionButtonCalls::Press(*a, &t);
            return true;
        }
    return false;
}

void CampaignPlayer::Settle() {
    // What a sector does to a Vorlin (frost, poison, a web) lands when its walk has played, so
    // the figures come to rest too.
    engine->RunUntil(
        [this] {
            for (const Den* d : Roster().GetDens())
                if (d->properties.IsDead()) return false;
            for (const Enemy* e : Roster().GetEnemies())
                if (e->properties.IsDead()) return false;
            for (TrollTypes kind : kBand)
                if (const ITroll* t = TrollsManager::Instance->GetTroll(kind); t && t->walker)
                    if (const auto* view = dynamic_cast<const TrollWalkerView*>(t->walker->figure.get());
                        view && view->animations && view->animations->IsMoving())
                        return false;
            return true;
        },
        5);
}

void CampaignPlayer::FightUntil(const std::function<Sector*()>& target, const std::function<bool()>& done, int turns) {
    for (int turn = 0; turn < turns && !done() && !HasFatalFailure(); ++turn) {
        // A Vorlin caught in a web is cut free before the blows.
        FreeTheWebbed();
        for (TrollTypes kind : {TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::FINDER, TrollTypes::PRINCESS}) {
            if (done() || !target()) return;
            if (IsDown(kind)) continue;
            Arm(kind);
            if (!IsArmed(kind) || !WalkNextTo(Of(kind), target, 0)) continue;
            // No blow reaches into fog: a den or a foe standing in it is searched out first.
            if (target()->walkPlace->IsFog() && PressIfAllowed<ActionResearch>(*target(), Of(kind))) Settle();
            // Only where a button would show: the target may have moved on or been replaced.
            while (!done() && target() && !IsDown(kind) && IsNextTo(Of(kind), *target()) && Strike(*target(), Of(kind))) {
                engine->RunFor(1.5);
                Settle();
                if (done()) return;
                PressOk();
            }
        }
        if (done()) return;
        EndTurnAndWait();
    }
}

void CampaignPlayer::ClearMap(const std::function<bool()>& done, int turns) {
    // The nearest den or free enemy to the village that fights back.
    auto nearest = [this]() -> Sector* {
        const auto d = Distances(Village());
        Sector* best = nullptr;
        int bestSteps = std::numeric_limits<int>::max();
        auto consider = [&](Sector* s) {
            if (!s) return;
            const int steps = d.count(s) ? d.at(s) : 1000;
            if (steps < bestSteps) {
                best = s;
                bestSteps = steps;
            }
        };
        for (Den* den : Roster().GetDens()) consider(den->walker.GetSector());
        for (Enemy* e : Roster().GetEnemies())
            if (!e->properties.isSlave && e->properties.kind != EnemyKinds::Trader) consider(e->walker.GetSector());
        return best;
    };
    FightUntil(nearest, [&] { return done() || !nearest(); }, turns);
}

bool CampaignPlayer::EndTurnsUntil(const std::function<bool()>& done, int turns) {
    for (int turn = 0; turn < turns && !HasFatalFailure(); ++turn) {
        if (done()) return true;
        EndTurnAndWait();
    }
    return done();
}

void CampaignPlayer::AfterLaunch() {
    Levels().listener = [this](LevelTargetActions a) {
        if (IsTaken(a)) ++Entry().taken;
    };
}

void CampaignPlayer::Reseed() { Reseed(Day()); }

void CampaignPlayer::Reseed(int today) {
    // A mix of the run's seed and the day, so neighbouring days draw unrelated rolls.
    const uint64_t day = static_cast<uint64_t>(today);
    engine->gameRandom().SetSource(std::make_unique<eng::MersenneSource>(seed ^ (day * 0x9E3779B97F4A7C15ull)));
}

void CampaignPlayer::CountDeaths() {
    for (size_t i = 0; i < kBand.size(); ++i) {
        const ITroll* t = TrollsManager::Instance->GetTroll(kBand[i]);
        const bool dead = t && t->parameters.IsDead();
        if (dead && !wasDead_[i]) ++Entry().deaths;
        wasDead_[i] = dead;
    }
}

LevelLog& CampaignPlayer::Entry() {
    const int n = Current();
    if (log.empty() || log.back().level != n) log.push_back(LevelLog{n});
    return log.back();
}

}  // namespace test
