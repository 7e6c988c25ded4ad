#pragma once

#include <functional>
#include <string>

#include "game/ads/ad_bridge.h"

namespace game {

// Bridge to the ad network the configuration calls "CSJ". It talks to the object that the
// native class's static "GetInstance" returns for this bridge's object name (where the native
// part sends `TestBackCall`). The unit ids are settings ("csj.appid", ...); "0" marks a unit
// the network does not have.
class TtadManager : public AdBridge {
    ENGINE_COMPONENT(TtadManager, AdBridge)
public:
    static constexpr const char* kNativeClass = "com.tinrow.csjad.MainActivity";

    std::string appid;                  // 7 digits
    std::string splash;                 // "0"
    std::string bannerId_600_500;       // 9 digits
    std::string bannerId_600_90;        // 9 digits
    std::string interaction_Id;         // 9 digits
    std::string information_Id;         // "0"
    std::string reward_video_Id_H;      // "0"
    std::string reward_video_Id_V;      // 9 digits
    std::string fullScreen_video_Id_H;  // "0"
    std::string fullScreen_video_Id_V;  // "0"

    void LoadBanner();
    void Init_Banner600_500FK();
    void LoadInteraction();
    void LoadReward();
    void BannerBtnClick();
    void BannerHidden();
    void Show_Banner600_500FK();
    void Hid_Banner600_500FK();
    void InteractionBtnClick();
    void ShowRewardADClick(std::function<void()> back);
    void LoadInformation();
    void inInformation();
    void InfoHidden();
    // The native part's report of a finished rewarded video.
    void TestBackCall(const std::string& argument);

    static void bind(engine::Binder<TtadManager>& b);

protected:
    void start() override;
};

}  // namespace game
