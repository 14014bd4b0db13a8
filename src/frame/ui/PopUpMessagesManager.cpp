/*
 * Passes each request on to the builder, and gives nullptr without one. Get looks the manager up
 * on the map manager's object at every call, so it finds only a manager that Install put on that
 * object.
 */
#include "frame/ui/PopUpMessagesManager.h"

#include "frame/ui/PopUpMessageBuilder.h"
#include "frame/ui/PopUpMessageDictionary.h"
#include "map/MapManager.h"

void PopUpMessagesManager::Initialize() {
    if (builder) builder->Initialize();
}

PopUpMessage* PopUpMessagesManager::CreatePopUpMessage(eng::GameObject* parent, PopUpMessageType type, int value,
                                                       float delay) {
    return builder ? builder->CreatePopUpMessage(parent, type, value, delay) : nullptr;
}

PopUpMessagesManager* PopUpMessagesManager::Get() {
    return MapManager::Instance ? MapManager::Instance->gameObject()->GetComponent<PopUpMessagesManager>() : nullptr;
}

PopUpMessagesManager* PopUpMessagesManager::Install(eng::GameObject* o) {
    auto* dictionary = o->AddComponent<PopUpMessageDictionary>();
    dictionary->assets = o->AddComponent<PoUpAssets>();
    auto* builder = o->AddComponent<PopUpMessageBuilder>();
    builder->dictionary = dictionary;
    auto* manager = o->AddComponent<PopUpMessagesManager>();
    manager->builder = builder;
    // Comes after the links are made: filling the kind table reads the picture's path from assets,
    // and an unlinked table would get an empty path.
    manager->Initialize();
    return manager;
}
