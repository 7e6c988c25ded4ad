#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/binder.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "game/ads/rect_ad_layout.h"

namespace game {

// What a player sees of the desktop native part's advertisements: a banner strip at the
// bottom, the 600 x 500 rectangle ad, a full-screen interstitial that closes on a tap, a
// rewarded video with a countdown and a close button, and short notices. It is a canvas of its
// own, kept across scene loads and drawn over the scenes. Every panel is built once, hidden,
// and shown on request; times are game time.
//
// Objects, by name under "AdOverlay": "Banner", "RectAd", "Interstitial", "RewardVideo" (with
// "RewardVideo/Card/Countdown" and the button "RewardVideo/Card/Close"), "Toast".
class AdOverlay : public engine::Component {
    ENGINE_COMPONENT(AdOverlay, engine::Component)
public:
    static constexpr int kVideoSeconds = 5;       // how long a rewarded video plays
    static constexpr double kToastSeconds = 2.0;  // how long a notice stays
    // The native part's 600 x 90 banner, scaled to the canvas width: 1080 x 162 canvas units
    // along the bottom edge. A phone's banner takes the touches there, so no screen puts
    // anything the player touches under it.
    static constexpr float kBannerWidth = 1080;
    static constexpr float kBannerHeight = 162;

    // The overlay of the running world, made on first use; none when no world runs.
    static AdOverlay* current();

    // `network` ("GDT" / "CSJ") is shown in the corner tag, so a desktop run tells which
    // network served what.
    void showBanner(const std::string& network);
    void hideBanner();
    void showRect(const std::string& network, RectAdLayout layout);
    void hideRect();
    void showInterstitial(const std::string& network);
    void closeInterstitial();
    // Plays a video; `onWatched` runs when it has played to the end, never when it is closed
    // early. A new video replaces one still playing (whose reward is then lost).
    void playRewardVideo(const std::string& network, std::function<void()> onWatched);
    void closeRewardVideo();
    void showToast(const std::string& text);

protected:
    void awake() override;
    // An advertisement that stays up across a language switch (the banner does) shows the new
    // language's texts at once.
    void update() override;

private:
    engine::Routine PlayVideo(std::function<void()> onWatched);
    engine::Routine HideToastLater();

    void buildBanner();
    void buildRect();
    void buildInterstitial();
    void buildRewardVideo();
    void buildToast();
    void setNetworkTag(engine::GameObject& panel, const std::string& network);

    std::optional<int> textsLanguage_;  // the language the shown texts are in
    std::map<const engine::GameObject*, std::string> networks_;  // each panel's last network
    engine::Ref<engine::GameObject> banner_;
    engine::Ref<engine::GameObject> rect_;
    engine::Ref<engine::GameObject> interstitial_;
    engine::Ref<engine::GameObject> video_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::GameObject> toast_;
    engine::Ref<engine::Text> toastText_;
    engine::RoutineId videoRoutine_ = 0;
    engine::RoutineId toastRoutine_ = 0;
};

}  // namespace game
