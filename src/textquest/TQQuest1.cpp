#include "textquest/TQQuest1.h"

#include "frame/services/AchivManager.h"
#include "textquest/TQQuest1Scenes.h"
#include "textquest/TQReward.h"
#include "units/TrollsManager.h"

void TQQuest1::Initialize() {
    scenes.clear();
    scenes.Add(TQSceneKinds::q1s0_intro, std::make_unique<TQ_Q1S0_intro>());
    scenes.Add(TQSceneKinds::q1s1_torture, std::make_unique<TQ_Q1S1_torture>());
    scenes.Add(TQSceneKinds::q1s2_guard, std::make_unique<TQ_Q1S2_guard>());
    scenes.Add(TQSceneKinds::q1s3_prison_inside, std::make_unique<TQ_Q1S3_prison_inside>());
    scenes.Add(TQSceneKinds::q1s4_prison_inside_leader, std::make_unique<TQ_Q1S4_prison_inside_leader>());
    scenes.Add(TQSceneKinds::q1s5_prison_outside, std::make_unique<TQ_Q1S5_prison_outside>());
    scenes.Add(TQSceneKinds::q1s6_tonnel, std::make_unique<TQ_Q1S6_tonnel>());
    scenes.Add(TQSceneKinds::q1s7_bookworm, std::make_unique<TQ_Q1S7_bookworm>());
    scenes.Add(TQSceneKinds::q1s8_final, std::make_unique<TQ_Q1S8_final>());
    scenes.Add(TQSceneKinds::q1s_death, std::make_unique<TQ_Q1S_Death>(3));
    TQQuest::Initialize();
}

void TQQuest1::StartQuest() {
    isActive = true;
    Reset();
    SetupPlayer();
    OpenScreen(TQSceneKinds::q1s0_intro);
}

void TQQuest1::SetupPlayer() {
    player = std::make_unique<TQPlayerLogic>(TQPlayerProps(TQPlayerKinds::Scout, 1, 0), TQPlayerInv{});
}

namespace {

// The ink and the book the Scout carried in go; the rewards take their cells.
void TakeBackTheBook() {
    ITroll* scout = TrollsManager::Instance ? TrollsManager::Instance->scout.get() : nullptr;
    if (!scout) return;
    scout->inventory.DeleteFind(FindKinds::InkOfEternity);
    scout->inventory.DeleteFind(FindKinds::Book);
}

}  // namespace

// An ending runs once: the page no longer takes choices after it, and a second call (a stray tap
// that still reached the scene) finds the quest stopped and does nothing.
void TQCompleteQuest(TQQuest& quest) {
    if (!quest.isActive) return;
    if (AchivManager::Instance) AchivManager::Instance->ProcessAction(AchivActions::TextQuestIsEnded);
    TakeBackTheBook();
    TQGiveReward(FindKinds::Pearl);
    TQGiveReward(FindKinds::WinterSpiderCoat);
    quest.FinishQuest();
}

void TQSkipQuest(TQQuest& quest) {
    if (!quest.isActive) return;
    TakeBackTheBook();
    TQGiveReward(FindKinds::Pearl);
    quest.FinishQuest();
}
