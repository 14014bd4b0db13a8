#pragma once
// A text quest: a small graph of scenes, one of them current. A scene offers actions that depend
// on its own flags, the hero and the quest's named flags; once the player confirms an action the
// scene applies it (flags, hero, another scene, or an ending). The quest reaches its page only
// through the controller, so it runs the same with no page at all.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "items/OrderedMap.h"
#include "localisation/kinds/LocalStrings.h"
#include "textquest/kinds/TQKinds.h"
#include "textquest/TQPlayer.h"

class TQQuest;

class TQQuestAttributes {
public:
    std::unordered_map<std::string, bool> attributesBool;

    void AddAttr(const std::string& attr, bool value) { attributesBool[attr] = value; }
    // False for a flag never set.
    bool IsAttr(const std::string& attr) const {
        auto it = attributesBool.find(attr);
        return it != attributesBool.end() && it->second;
    }
};

class TQScene {
public:
    virtual ~TQScene() = default;

    TQQuest* quest = nullptr;
    TQSceneTypes sceneType = TQSceneTypes::action;
    // The chapter's Roman numeral.
    std::string chapterNum;

    // Keeps the quest, then resets the scene's own flags.
    virtual void Initialize(TQQuest* owner) {
        quest = owner;
        Reset();
    }
    virtual void Reset() {}
    // Each time the scene becomes current.
    virtual void Open() {}
    // A new list at every call, in button order.
    virtual std::vector<TQActionKinds> GetActions() { return {}; }
    virtual TQLocalStrings GetDescrition() { return TQLocalStrings::Q1S0_A1_Run; }
    virtual TQLocalStrings GetName() { return TQLocalStrings::Q1S0_A1_Run; }
    virtual void ProcessAction(TQActionKinds) {}
    // The "Chapter " text directly followed by the numeral.
    virtual std::string GetTitle();
};

// What the controller asks of the quest page.
class ITQQuestView {
public:
    virtual ~ITQQuestView() = default;
    // The full redraw of the page from the quest's current scene.
    virtual void UpdateView(TQQuest& quest) = 0;
    // Only the offered actions, the hero's values and the bag; the result pane hides.
    virtual void UpdateActPars(TQQuest& quest) = 0;
};

// Links the running quest with its page; the page may be absent or destroyed.
class TQController : public eng::Component {
public:
    TQQuest* quest = nullptr;
    eng::Handle<ITQQuestView> sceneView;

    void NotifyAboutActionSelect(TQActionKinds action);
    void UpdateView();
    void UpdatePars();
};

class TQQuest {
public:
    virtual ~TQQuest() = default;

    // Made by the concrete quest's SetupPlayer; none before the first start.
    std::unique_ptr<TQPlayerLogic> player;
    TQQuestAttributes attributes;
    OrderedMap<TQSceneKinds, std::unique_ptr<TQScene>> scenes;
    eng::Handle<TQController> controller;
    // The page redraws only while the quest runs.
    bool isActive = false;
    TQScene* curScene = nullptr;

    virtual void Initialize() { Reset(); }
    // New, empty quest flags; every scene initialised again in table order.
    virtual void Reset();
    virtual void StartQuest() { isActive = true; }
    virtual void SetupPlayer() {}

    void OpenScreen(TQSceneKinds screenKind);
    void UpdateCurScene();
    void UpdateCurScenePars();
    // Stops the quest, reports its end to the campaign and closes the book.
    void FinishQuest();

    TQScene* GetScene(TQSceneKinds kind) const;
};
