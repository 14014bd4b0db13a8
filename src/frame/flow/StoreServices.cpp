/*
 * Runs the upload callback first, so the save that follows includes its changes.
 */
#include "frame/flow/StoreServices.h"

#include "frame/flow/GameManager.h"

void IStoreServices::UploadAchive(const std::string&, std::function<void()> OnLoad) {
    if (OnLoad) OnLoad();
    if (GameManager::Instance) GameManager::Instance->Save();
}
