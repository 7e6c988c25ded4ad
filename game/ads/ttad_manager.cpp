/*
 * Turns each request for the "CSJ" network into one named call on the object that the native class
 * hands out. On start it obtains that object by giving its own name, loads the unit ids from the
 * settings, sends them with "Init" and schedules four delayed preparing calls. The show and hide
 * methods then refer to those prepared units by method name alone, without passing an id. A
 * finished video comes back as the TestBackCall message, which releases the reward handed to
 * ShowRewardADClick.
 */
#include "game/ads/ttad_manager.h"

#include <utility>

#include "engine/bridge/native_bridge.h"
#include "engine/core/game_object.h"
#include "game/base/settings.h"

namespace game {

// The texts are the names other code uses to reach these methods. "TestBackCall" must also match
// the message the native part sends.
void TtadManager::bind(engine::Binder<TtadManager>& b) {
    b.method("LoadBanner", &TtadManager::LoadBanner)
        .method("Init_Banner600_500FK", &TtadManager::Init_Banner600_500FK)
        .method("LoadInteraction", &TtadManager::LoadInteraction)
        .method("LoadReward", &TtadManager::LoadReward)
        .method("BannerBtnClick", &TtadManager::BannerBtnClick)
        .method("BannerHidden", &TtadManager::BannerHidden)
        .method("Show_Banner600_500FK", &TtadManager::Show_Banner600_500FK)
        .method("Hid_Banner600_500FK", &TtadManager::Hid_Banner600_500FK)
        .method("InteractionBtnClick", &TtadManager::InteractionBtnClick)
        .method("LoadInformation", &TtadManager::LoadInformation)
        .method("inInformation", &TtadManager::inInformation)
        .method("InfoHidden", &TtadManager::InfoHidden)
        .message("TestBackCall", &TtadManager::TestBackCall);
}

void TtadManager::start() {
    std::shared_ptr<engine::NativeClass> nativeClass =
        engine::NativeBridge::findClass(kNativeClass);
    // With no native part registered, start stops here: the unit ids stay empty and nothing is
    // scheduled.
    if (!nativeClass) return;
    // The object name goes along at once, so the native part knows where to report before any unit
    // is prepared.
    jo = engine::asNativeObject(nativeClass->callStatic("GetInstance", {gameObject().name()}));
    if (!jo) return;

    // Each unit is the setting "csj." + its name; the list is also the order "Init" takes them.
    static const std::pair<std::string TtadManager::*, const char*> kUnits[] = {
        {&TtadManager::appid, "appid"},
        {&TtadManager::splash, "splash"},
        {&TtadManager::bannerId_600_500, "bannerId_600_500"},
        {&TtadManager::bannerId_600_90, "bannerId_600_90"},
        {&TtadManager::interaction_Id, "interaction_Id"},
        {&TtadManager::information_Id, "information_Id"},
        {&TtadManager::reward_video_Id_H, "reward_video_Id_H"},
        {&TtadManager::reward_video_Id_V, "reward_video_Id_V"},
        {&TtadManager::fullScreen_video_Id_H, "fullScreen_video_Id_H"},
        {&TtadManager::fullScreen_video_Id_V, "fullScreen_video_Id_V"},
    };
    engine::NativeArgs units;
    // Position carries the meaning: "csj.bannerId_600_500" is the third entry and so arrives as
    // argument 2. Units set to "0" are sent too, which keeps the later ones in their places.
    for (const auto& [member, name] : kUnits) {
        this->*member = Settings::text(std::string("csj.") + name);
        units.emplace_back(this->*member);
    }
    callNative("Init", units);

    // The native part prepares one unit at a time; these delays (seconds) give it room.
    invoke([this] { LoadBanner(); }, "LoadBanner", 0.2f);
    // Until this runs, at 0.5 seconds, the desktop part would show the rectangle with its default
    // layout of 210 and 200.
    invoke([this] { Init_Banner600_500FK(); }, "Init_Banner600_500FK", 0.5f);
    invoke([this] { LoadInteraction(); }, "LoadInteraction", 0.8f);
    invoke([this] { LoadReward(); }, "LoadReward", 1.0f);
}

void TtadManager::LoadBanner() {
    callNative("Init_Banner600_90", {0, 0, 0, 350}, "ad banner");
}
void TtadManager::Init_Banner600_500FK() {
    // Sends the rectangle's placement, which the native part keeps; Show_Banner600_500FK therefore
    // passes no arguments.
    callNative("Init_Banner600_500", rectAdUnitArgs(), "ad banner");
}
void TtadManager::LoadInteraction() {
    callNative("Init_Interaction", {}, "ad video");
}
void TtadManager::LoadReward() {
    // Repeats the name already given to "GetInstance"; the desktop part writes both to the same
    // field, so the two must agree.
    callNative("Init_VRewardVideo", {gameObject().name()}, "ad video");
}
void TtadManager::BannerBtnClick() {
    callNative("BannerloadExpressAd_600_90", {}, "ad banner");
}
void TtadManager::BannerHidden() {
    callNative("CloseBanner600_90", {}, "ad banner");
}
void TtadManager::Show_Banner600_500FK() {
    callNative("BannerloadExpressAd_600_500_custom", {}, "ad banner");
}
void TtadManager::Hid_Banner600_500FK() {
    callNative("CloseBanner600_500_custom", {}, "ad banner");
}
void TtadManager::InteractionBtnClick() {
    callNative("InteractionloadAd", {}, "ad inter");
}
void TtadManager::LoadInformation() {
    // Not among the calls start schedules, so the information unit is prepared only when something
    // else calls this. The desktop part accepts this call and the two below without showing
    // anything.
    callNative("Init_FkInformation", {}, "ad inter");
}
void TtadManager::inInformation() {
    callNative("OkFKInformation", {}, "ad inter");
}
void TtadManager::InfoHidden() {
    callNative("CloseFkInformation", {}, "ad inter");
}

void TtadManager::ShowRewardADClick(std::function<void()> back) {
    // `back` is moved into the request and is not run here; the reward waits for TestBackCall.
    requestRewardVideo(std::move(back), "VRewardVideo", "ad video");
}

void TtadManager::TestBackCall(const std::string&) {
    // The argument is ignored, since the message is sent only for a video watched to its end.
    grantReward();
}

}  // namespace game
