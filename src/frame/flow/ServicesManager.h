#pragma once
// The store services' manager. The service in use is always the inactive one.
#include <memory>

#include "frame/base/IManager.h"
#include "frame/flow/StoreServices.h"

class ServicesManager : public ManagerInstance<ServicesManager> {
public:
    void Initialize() override;
    IStoreServices* GetManager() { return androidServices.get(); }

    std::unique_ptr<IStoreServices> baseServices;
    std::unique_ptr<AndroidStoreServices> androidServices;
};
