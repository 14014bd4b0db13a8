/*
 * Creates both store services, connects the Android one and registers itself as the instance
 * before reporting that it is loaded.
 */
#include "frame/flow/ServicesManager.h"

#include "frame/ui/LoadingMessenger.h"

void ServicesManager::Initialize() {
    LoadingMessenger::Notify("StartLoad ServicesManager");
    baseServices = std::make_unique<IStoreServices>();
    androidServices = std::make_unique<AndroidStoreServices>();
    androidServices->Connect();
    BecomeInstance();
    isloaded = true;
}
