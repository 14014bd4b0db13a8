#pragma once
// The web addresses the game opens on request: its store page and its privacy policy. Nothing
// else ever leaves the device.
class AppAddresses {
public:
    AppAddresses() = delete;

    static constexpr const char* storePage = "https://vorlins.example.org/";
    static constexpr const char* privacyPolicy = "https://vorlins.example.org/privacy";
};
