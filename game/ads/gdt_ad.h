#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/ads/ad_bridge.h"

namespace game {

// Bridge to the ad network the configuration calls "GDT". It talks to the app's current
// activity, read from the platform's player class (GameActivity::kClass); the ids are settings
// ("gdt.App_ID", ...). Its object's name is where the native part sends `TestBackCall`.
class GdtAd : public AdBridge {
    ENGINE_COMPONENT(GdtAd, AdBridge)
public:
    static constexpr const char* kActivityField = "currentActivity";

    std::shared_ptr<engine::NativeClass> jc;  // the player class
    std::string App_ID;                       // 10 digits
    std::string Banner_ID;                    // placements: 16 digits each
    std::string Inters_ID;
    std::string Video_ID;
    std::string Native_ID;

    void InitBanner();
    void InitRward();
    void InitNativeFK();
    void InitInters();
    void ShowBanner();
    void HidBanner();
    void ShowInters();
    void ShowNativeFK();
    void HidNativeFK();
    void ShowReward(std::function<void()> back);
    void InitNative();
    void ShowNative();
    void HidNative();
    // The native part's report of a finished rewarded video.
    void TestBackCall(const std::string& argument);

    static void bind(engine::Binder<GdtAd>& b);

protected:
    void start() override;
};

}  // namespace game
