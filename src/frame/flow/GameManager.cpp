/*
 * Keeps the turn cycle going and routes saving and loading. Initialize wires the save processor in
 * both directions: GatherGameState fills the record tree for a write, and LoadFromSavedData
 * applies a tree that was read. A turn passes from FinishPlayerTurn, which makes a backup and
 * gives the move to the enemies, to FinishEnemyTurn, which runs the end-of-turn steps, gives the
 * move back and saves. Save and SaveBackup do nothing while isActiveGame is false, so that flag
 * decides whether progress reaches the save processor.
 */
#include "frame/flow/GameManager.h"

#include "campaign/LevelManager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "frame/services/AchivManager.h"
#include "frame/services/DialogManager.h"
#include "frame/services/DifficultManager.h"
#include "frame/services/DonateManager.h"
#include "frame/flow/GameStateGathering.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/base/PrefabLoader.h"
#include "frame/ui/ScreenManager.h"
#include "frame/flow/SetupManager.h"
#include "frame/services/SoundManager.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "map/QuestManager.h"
#include "map/WeatherManager.h"
#include "map/WorldManager.h"
#include "save/SaveProcessor.h"
#include "textquest/TQManager.h"
#include "units/TrollsManager.h"

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Initialize() {
    BecomeInstance();
    TurnFlow::Register(eng::Handle<ITurnFlow>(this, *this));
    isActiveGame = false;
    saveProcessor = std::make_unique<SaveProcessor>();
    lGameState::fillFromManagers = GatherGameState;
    saveProcessor->SetApply([this](const lGameState* data) { LoadFromSavedData(data); });
    saveProcessor->SetErrorReport([](const std::string& text) {
        eng::Log::Error("saving failed: " + text);
        if (ScreenManager::Instance && ScreenManager::Instance->mainMenuScreen)
            ScreenManager::Instance->mainMenuScreen->ShowError(text);
    });
    // The handler captures this object, so OnDestroy has to clear it again.
    eng::Engine::Current().platform().SetPauseHandler([this](bool paused) { OnApplicationPause(paused); });
    isloaded = true;
}

void GameManager::OnDestroy() {
    lGameState::fillFromManagers = nullptr;
    // At shutdown the engine may already be gone, so its presence is checked before the platform
    // is touched.
    if (eng::Engine::HasCurrent()) eng::Engine::Current().platform().SetPauseHandler(nullptr);
}

// A load that finds a saved game comes through here twice, from ResetPerGameManagers and again
// from LoadSaved, so these set-ups must bear being repeated.
void GameManager::InitializeManagers() {
    TrollsManager::Instance->Initialize();
    ScreenManager::Instance->Initialize();
    MapManager::Instance->Initialize();
    WorldManager::Instance->Initialize();
    TQManager::Instance->Initialize();
}

void GameManager::StartNewGame() {
    InitializeManagers();
    MapManager::Instance->StartNewGame();
    SetupManager::Instance->StartNewGame();
    AchivManager::Instance->OnStartNewGame();
    gameState = GameStates::PlayerTurn;
    isActiveGame = true;
    // Has to follow the line that sets isActiveGame, because Save returns at once without it.
    Save();
}

void GameManager::LoadFromSavedData(const lGameState* data) {
    // Each attempt starts from the state start-up gave, so a file that failed half-way through
    // its set-up leaves nothing behind for the next file or the fresh state.
    ResetPerGameManagers();
    if (data)
        LoadSaved(*data);
    else
        LoadAsDefault();
}

void GameManager::ResetPerGameManagers() {
    InitializeManagers();
    LevelManager::Instance->Initialize();
    WeatherManager::Instance->Initialize();
    DonateManager::Instance->Initialize();
    DifficultManager::Instance->Initialize();
    QuestManager::Instance->Initialize();
    if (auto* sm = ScreenManager::Instance; sm && sm->interfaceBlock) sm->interfaceBlock->Reset();
}

void GameManager::LoadSaved(const lGameState& data) {
    InitializeManagers();
    MapManager::Instance->StartNewGame();
    // If this throws, the two lines below are not reached and the turn state and the active flag
    // keep their earlier values.
    SetupManager::Instance->StartLoadedGame(data);
    gameState = GameStates::PlayerTurn;
    isActiveGame = data.isActiveGame;
}

void GameManager::LoadAsDefault() {
    isActiveGame = false;
    SoundManager::Instance->PlayOnDefault();
}

void GameManager::FinishPlayerTurn() {
    // The backup is made while the move is still the player's, before any enemy acts.
    SaveBackup();
    gameState = GameStates::EnemyTurn;
    isEnemyTurned = false;
    PrefabLoader::ClearMemory();
}

// The flag set here opens the gate in CheckFinishAIStep and stays true until the next
// FinishPlayerTurn clears it.
void GameManager::FinishEnemyTurn() {
    isEnemyTurned = true;
    CheckFinishAIStep();
    if (auto* sm = ScreenManager::Instance; sm && sm->interfaceBlock) sm->interfaceBlock->clock.MoveMoon();
}

void GameManager::CheckFinishAIStep() {
    if (!isEnemyTurned) return;
    gameState = GameStates::PlayerTurn;
    WeatherManager::Instance->ProcessTurn();
    TrollsManager::Instance->UpdateView();
    LevelManager::Instance->ProcessAction(LevelTargetActions::EndTurn);
    TrollsManager::Instance->ProcessTurn();
    if (auto* sm = ScreenManager::Instance; sm && sm->mapScreen) sm->mapScreen->ProcessTurn();
    AchivManager::Instance->ProcessTurn();
    // Comes last, so that the save follows all the end-of-turn steps above.
    Save();
}

void GameManager::Save() {
    if (!isActiveGame) return;
    // Within the second after a dialog's close the level's step runs first, and saves.
    if (LevelManager::Instance && LevelManager::Instance->RunWaitingAfterDialogStep()) return;
    saveProcessor->Save();
}

void GameManager::SaveBackup() {
    if (!isActiveGame) return;
    if (LevelManager::Instance) LevelManager::Instance->RunWaitingAfterDialogStep();
    // The flag is read a second time because the after-dialog step may have ended the game.
    if (isActiveGame) saveProcessor->SaveBackup();
}

// Unlike Save, this checks neither isActiveGame nor a waiting after-dialog step.
void GameManager::SaveWithoutEncr() { saveProcessor->SaveWithoutEncr(); }

void GameManager::Load(const std::function<void()>& callback) { saveProcessor->Load(callback); }

void GameManager::OnApplicationPause(bool) {
    bool dialogOpen = DialogManager::Instance && DialogManager::Instance->isActiveDialog;
    // A dialog still fading out has closed: its level's after-dialog step runs now, and saves.
    bool closing = LevelManager::Instance && LevelManager::Instance->IsAfterDialogStepWaiting();
    // Applies to pausing and resuming alike, as the argument is ignored. With a dialog open and no
    // step waiting, nothing is saved; with the dialog open but its step waiting, Save runs that
    // step. During the enemies' turn nothing is saved, so a half-finished turn is not written from
    // here.
    if ((!dialogOpen || closing) && gameState == GameStates::PlayerTurn) Save();
}
