/*
 * Lets a desktop run answer the native calls of both ad bridges by registering two classes whose
 * method tables draw on the AdOverlay. Each network owns one DesktopNetwork, shared by the lambdas
 * in its table, so what a preparing call stores (receiver name, rectangle layout) is what a later
 * show call reads. A finished video travels back the other way, as a "TestBackCall" message posted
 * to the stored receiver. The classes must be registered before the bridges' start methods run,
 * because those look them up only once.
 */
#include "game/ads/desktop_native_app.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/bridge/native_bridge.h"
#include "engine/bridge/native_messages.h"
#include "engine/log/log.h"
#include "game/ads/ad_overlay.h"
#include "game/ads/desktop_native_class.h"
#include "game/ads/desktop_native_object.h"
#include "game/ads/game_activity.h"
#include "game/ads/gdt_ad.h"
#include "game/ads/ttad_manager.h"
#include "game/base/settings.h"

namespace game {
namespace {

using engine::NativeArgs;
using engine::NativeValue;
using Methods = std::map<std::string, DesktopNativeObject::Method>;

// What one ad network of the desktop part remembers between calls.
struct DesktopNetwork {
    std::string name;            // "GDT" or "CSJ", shown on its advertisements
    // Empty until a preparing call stores a name; playRewardVideo takes empty to mean that no
    // video is loaded.
    std::string rewardReceiver;  // scene object that hears of finished videos
    // Starts at 210 and 200, the defaults of RectAdLayout, so a rectangle shown before its unit is
    // initialised still has a place.
    RectAdLayout rectLayout;
};

// The reference points into `args`, so a caller that keeps the text must copy it. A missing
// argument or one of another type throws instead of reading as empty text.
const std::string& textArgument(const NativeArgs& args, size_t index) {
    return std::get<std::string>(args.at(index));
}

// Nothing is converted: a number sent as text or as a float throws, just like a missing argument.
int intArgument(const NativeArgs& args, size_t index) {
    return std::get<int>(args.at(index));
}

// A method that only prepares something the desktop needs no preparing for.
NativeValue accept(const NativeArgs&) {
    return {};
}

// A method that acts on the overlay (when a world runs) and gives no result.
DesktopNativeObject::Method onOverlay(std::function<void(AdOverlay&)> action) {
    // The overlay is looked up at each call, not when the table is built, because the tables are
    // made before the boot scene loads. Without an overlay the call does nothing.
    return [action = std::move(action)](const NativeArgs&) -> NativeValue {
        if (AdOverlay* overlay = AdOverlay::current()) action(*overlay);
        return {};
    };
}

DesktopNativeObject::Method rememberReceiver(std::shared_ptr<DesktopNetwork> network) {
    // The lambda holds the shared_ptr by value, which keeps the network's state alive for as long
    // as the method table exists.
    return [network](const NativeArgs& args) -> NativeValue {
        network->rewardReceiver = textArgument(args, 0);
        return {};
    };
}

DesktopNativeObject::Method rememberRectLayout(std::shared_ptr<DesktopNetwork> network) {
    return [network](const NativeArgs& args) -> NativeValue {
        // Argument 0 becomes L1 and argument 1 becomes L2. Both are read before the assignment, so
        // a bad second argument leaves the old layout whole.
        network->rectLayout = {intArgument(args, 0), intArgument(args, 1)};
        return {};
    };
}

// Plays a rewarded video; watched to the end, it reports to the receiver between frames, as
// the real networks do from their own thread.
DesktopNativeObject::Method playRewardVideo(std::shared_ptr<DesktopNetwork> network) {
    return [network](const NativeArgs&) -> NativeValue {
        if (network->rewardReceiver.empty()) {
            engine::Log::warning("native " + network->name +
                                 ": no rewarded video loaded yet, nothing to show");
            return {};
        }
        // The receiver is copied as the video starts, so a later preparing call cannot redirect
        // this video's report. With no overlay nothing plays and no report is posted, so no reward
        // follows.
        if (AdOverlay* overlay = AdOverlay::current())
            overlay->playRewardVideo(network->name, [receiver = network->rewardReceiver] {
                // The message name must equal the one both bridges bind with `message`; the empty
                // last text is the argument their handlers ignore.
                engine::NativeMessages::post({receiver, "TestBackCall", ""});
            });
        return {};
    };
}

Methods showAndHide(std::shared_ptr<DesktopNetwork> network, const char* showBanner,
                    const char* hideBanner, const char* showRect, const char* hideRect,
                    const char* showInterstitial) {
    // The name never changes, so a copy is enough for the banner and the interstitial. The
    // rectangle entry captures `network` itself, because its layout arrives only after this table
    // is built.
    const std::string name = network->name;
    return {
        {showBanner, onOverlay([name](AdOverlay& o) { o.showBanner(name); })},
        {hideBanner, onOverlay([](AdOverlay& o) { o.hideBanner(); })},
        {showRect,
         onOverlay([network](AdOverlay& o) { o.showRect(network->name, network->rectLayout); })},
        {hideRect, onOverlay([](AdOverlay& o) { o.hideRect(); })},
        {showInterstitial, onOverlay([name](AdOverlay& o) { o.showInterstitial(name); })},
        {"makeToast",
         [](const NativeArgs& args) -> NativeValue {
             // The text is read before the overlay is looked up, so a wrong argument fails even
             // when no world runs.
             const std::string text = textArgument(args, 0);
             if (AdOverlay* overlay = AdOverlay::current()) overlay->showToast(text);
             return {};
         }},
    };
}

// The app's current activity, which embeds the "GDT" network.
std::shared_ptr<engine::NativeClass> playerClass() {
    auto network = std::make_shared<DesktopNetwork>(DesktopNetwork{"GDT", "", {}});
    Methods methods = showAndHide(network, "ShowBanner", "HidBanner", "ShowNativeFK", "HidNativeFK",
                                  "ShowInters");
    // The two `at` calls copy entries already made by showAndHide, so "ShowNative" and "HidNative"
    // act on the same rectangle as the FK pair. `insert` keeps an existing entry when a key
    // repeats, so a name used above cannot be overridden here.
    methods.insert({
        {"Init", accept},
        {"InitBanner", accept},
        {"InitInters", accept},
        {"InitNative", accept},
        {"InitRward", rememberReceiver(network)},
        {"InitNativeFK", rememberRectLayout(network)},
        {"ShowNative", methods.at("ShowNativeFK")},
        {"HidNative", methods.at("HidNativeFK")},
        {"ShowReward", playRewardVideo(network)},
    });
    auto activity =
        std::make_shared<DesktopNativeObject>(GameActivity::shortName(), std::move(methods));
    return std::make_shared<DesktopNativeClass>(
        GameActivity::shortName(), Methods{},
        std::map<std::string, NativeValue>{
            {GdtAd::kActivityField, std::shared_ptr<engine::NativeObject>(activity)}});
}

// The "CSJ" network's bridge class; GetInstance hands out its one object.
std::shared_ptr<engine::NativeClass> csjClass() {
    auto network = std::make_shared<DesktopNetwork>(DesktopNetwork{"CSJ", "", {}});
    Methods methods = showAndHide(network, "BannerloadExpressAd_600_90", "CloseBanner600_90",
                                  "BannerloadExpressAd_600_500_custom", "CloseBanner600_500_custom",
                                  "InteractionloadAd");
    methods.insert({
        {"Init", accept},
        {"Init_Banner600_90", accept},
        {"Init_Interaction", accept},
        {"Init_FkInformation", accept},
        {"OkFKInformation", accept},
        {"CloseFkInformation", accept},
        {"Init_Banner600_500", rememberRectLayout(network)},
        {"Init_VRewardVideo", rememberReceiver(network)},
        {"VRewardVideo", playRewardVideo(network)},
    });
    // Held as the base type so that the lambda below can return it directly as a NativeValue.
    std::shared_ptr<engine::NativeObject> instance =
        std::make_shared<DesktopNativeObject>("MainActivity", std::move(methods));
    return std::make_shared<DesktopNativeClass>(
        "MainActivity",
        Methods{{"GetInstance",
                 [network, instance](const NativeArgs& args) -> NativeValue {
                     // The receiver is known from this call on, before "Init_VRewardVideo" repeats
                     // it. Since each caller gets the same object, a second caller's name replaces
                     // the first.
                     network->rewardReceiver = textArgument(args, 0);
                     return instance;
                 }}},
        std::map<std::string, NativeValue>{});
}

}  // namespace

bool installNativePart(bool enabled) {
    // Clearing comes before the checks, so a refused install also leaves no class behind from an
    // earlier one.
    engine::NativeBridge::unregisterAll();
    const std::string choice = Settings::text("nativePart");
    // A false `enabled` wins over the setting, and any text other than "desktop" counts as none.
    if (!enabled || choice != "desktop") {
        engine::Log::info(enabled
                              ? "ads: no native part (setting \"nativePart\" is \"" + choice + "\")"
                              : std::string("ads: no native part (switched off)"));
        return false;
    }
    engine::NativeBridge::registerClass(GameActivity::kClass, playerClass());
    engine::NativeBridge::registerClass(TtadManager::kNativeClass, csjClass());
    return true;
}

}  // namespace game
