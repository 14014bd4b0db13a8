#pragma once
// Shows the loading progress: listens to "OnLoadStep" while enabled and puts the text into its
// label.
#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/ui.h"

class LoadingMessenger : public eng::Component {
public:
    static constexpr const char* kEvent = "OnLoadStep";
    // Broadcasts a loading step; fine with nobody listening.
    static void Notify(const std::string& message);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    void ShowMessage(const std::string& message);

    eng::Label* text = nullptr;

private:
    uint64_t listener_ = 0;
};
