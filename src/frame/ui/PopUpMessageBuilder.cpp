/*
 * Creates a pop-up in three steps: finds the row of its kind, gets an object from the template,
 * and hands both to PopUpMessage::Setup. Initialize must run first, since it fills the table of
 * rows. MakeTemplate builds an object of the shape Setup works on: a PopUpMessage on the root with
 * a child for the digits and one for the picture.
 */
#include "frame/ui/PopUpMessageBuilder.h"

#include "engine/log.h"
#include "engine/sprite.h"
#include "frame/base/PrefabLoader.h"
#include "frame/ui/PopUpMessage.h"
#include "frame/ui/PopUpMessageDictionary.h"

void PopUpMessageBuilder::Initialize() {
    if (dictionary) dictionary->Initialize();
}

PopUpMessage* PopUpMessageBuilder::CreatePopUpMessage(eng::GameObject* parent, PopUpMessageType type, int value,
                                                      float delay) {
    sPopUpMessage* row = dictionary ? dictionary->GetStructure(type) : nullptr;
    if (!row) {
        eng::Log::Warning("no pop-up of kind " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    eng::GameObject* o = PrefabLoader::GetPrefab(messagePrefab);
    PopUpMessage* message = o ? o->GetComponent<PopUpMessage>() : nullptr;
    if (!message) return nullptr;
    row->value = value;
    // Setup takes what it needs from the row before it returns, so the next pop-up can overwrite
    // the shared row.
    message->Setup(*row, parent, delay);
    return message;
}

eng::GameObject* PopUpMessageBuilder::MakeTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* root = scene.CreateObject("PopUpMessage", parent);
    auto* message = root->AddComponent<PopUpMessage>();
    message->value = root->CreateChild("Value");
    message->value->SetLocalPosition({-0.12f, 0, 0});
    eng::GameObject* picture = root->CreateChild("Image");
    picture->SetLocalPosition({0.2f, 0, 0});
    message->image = picture->AddComponent<eng::SpriteRenderer>(std::string(), eng::Vec2{0.3f, 0.3f});
    // The same order as SetupText gives the digits.
    message->image->SetOrder(41);
    return root;
}
