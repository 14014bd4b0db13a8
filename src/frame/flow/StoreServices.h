#pragma once
// The door to a platform game service. The service in use connects to nothing and uploads
// nothing, so no data leaves the device.
#include <functional>
#include <string>

class IStoreServices {
public:
    virtual ~IStoreServices() = default;
    bool isConnected = false;
    virtual bool IsActive() { return false; }
    virtual void Connect() {}
    // No store is connected: runs OnLoad at once, then saves the game.
    virtual void UploadAchive(const std::string& code, std::function<void()> OnLoad);
    virtual void OpenAchivesWindow() {}
};

class AndroidStoreServices : public IStoreServices {
public:
    bool IsActive() override { return true; }
    void Connect() override {}
    void UploadAchive(const std::string&, std::function<void()>) override {}
    void OpenAchivesWindow() override {}
};
