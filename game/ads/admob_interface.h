#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/binder.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class HttpGet;
}

namespace game {

class GdtAd;
class TtadManager;

// Where a banner would sit on screen. Kept for the scene data; the bridges place the banner
// themselves, so the value is not passed on.
enum class BannerPosition {
    ABSOLUTE = 0,
    TOP_LEFT = 1,
    TOP_CENTER = 2,
    TOP_RIGHT = 3,
    MIDDLE_LEFT = 4,
    MIDDLE_CENTER = 5,
    MIDDLE_RIGHT = 6,
    BOTTOM_LEFT = 7,
    BOTTOM_CENTER = 8,
    BOTTOM_RIGHT = 9,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::BannerPosition, "ABSOLUTE", "TOP_LEFT", "TOP_CENTER", "TOP_RIGHT",
                  "MIDDLE_LEFT", "MIDDLE_CENTER", "MIDDLE_RIGHT", "BOTTOM_LEFT", "BOTTOM_CENTER",
                  "BOTTOM_RIGHT")

namespace game {

// The one place the game asks for advertisements. Each kind (banner, interstitial, rectangle,
// rewarded video) goes to the network its selector names: "GDT" → GdtAd, "CSJ" → TtadManager,
// "" (naming none) switches the kind off. The selectors come from a remote JSON document
// fetched once per run; until it arrives every kind uses "CSJ".
class AdmobInterface : public engine::Component {
    ENGINE_COMPONENT(AdmobInterface, engine::Component)
public:
    static inline engine::Ref<AdmobInterface> instance;

    std::string Banner = "CSJ";  // small banner
    std::string CP = "CSJ";      // interstitial
    std::string INFO = "CSJ";    // rectangle ad beside the result panels
    std::string VIDEO = "CSJ";   // rewarded video
    engine::Ref<GdtAd> gdt;
    engine::Ref<TtadManager> ttad;
    int AdOnFial = 0;  // interstitial requests since the last one shown
    std::function<void()> OnCompletedRewardVideo;
    std::function<void()> OnFailedRewardVideo;
    std::function<void()> OnCompletedFullScreen;
    BannerPosition bannerPosition = BannerPosition::BOTTOM_CENTER;
    std::string JsonString;  // body of the last configuration received

    void ShowBanner();
    void RemoveBanner();
    // The rectangle ad replaces the banner while it shows; HideRect brings the banner back.
    void ShowRect();
    void HideRect();
    // Paced: five requests pass silently, the sixth shows an interstitial.
    void ShowInterstitialIE();
    // `backCall` is the reward: it runs only when the network reports a finished video.
    void ShowRewardVideo(std::function<void()> backCall);
    void RegisterEvent(std::function<void()> OnCompleted, std::function<void()> OnFailed);
    void RegisterEventFullScreen(std::function<void()> OnCompleted, std::function<void()> OnFailed);

    // The fetch's answer: sets the selectors from the document in their order. Stops at the
    // first member that is missing, not a string or a text other than "GDT", "CSJ" and "", or
    // at a body that is not JSON, keeping those already set (the others stay on "CSJ"), and
    // then logs one error naming the configuration address and answers false.
    // Public for the fuzz target, which feeds it bodies without a server.
    bool ApplyConfiguration(const std::string& body);

    static void bind(engine::Binder<AdmobInterface>& b);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine FetchConfiguration();
    // Sends one request to the bridge the selector names; a kind switched off sends nothing.
    template <class OnGdt, class OnCsj>
    void Route(const std::string& selector, OnGdt onGdt, OnCsj onCsj);

    std::shared_ptr<engine::HttpGet> request_;  // the configuration request while it runs
};

}  // namespace game
