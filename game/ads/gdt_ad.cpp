/*
 * Turns each request for the "GDT" network into one named call on the app's current activity. On
 * start it finds that activity, loads the ids from the settings, sends them with "Init" and
 * schedules four delayed preparing calls. One of these hands over this object's name, which is how
 * the native part's report of a finished video finds its way to TestBackCall and the pending
 * reward.
 */
#include "game/ads/gdt_ad.h"

#include <utility>

#include "engine/bridge/native_bridge.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/ads/game_activity.h"
#include "game/base/settings.h"

namespace game {

// "TestBackCall" is bound as a message because the native part reaches it by that text; renaming
// it here alone would lose the reward reports.
void GdtAd::bind(engine::Binder<GdtAd>& b) {
    b.method("InitBanner", &GdtAd::InitBanner)
        .method("InitRward", &GdtAd::InitRward)
        .method("InitNativeFK", &GdtAd::InitNativeFK)
        .method("InitInters", &GdtAd::InitInters)
        .method("ShowBanner", &GdtAd::ShowBanner)
        .method("HidBanner", &GdtAd::HidBanner)
        .method("ShowInters", &GdtAd::ShowInters)
        .method("ShowNativeFK", &GdtAd::ShowNativeFK)
        .method("HidNativeFK", &GdtAd::HidNativeFK)
        .method("InitNative", &GdtAd::InitNative)
        .method("ShowNative", &GdtAd::ShowNative)
        .method("HidNative", &GdtAd::HidNative)
        .message("TestBackCall", &GdtAd::TestBackCall);
}

void GdtAd::start() {
    jc = engine::NativeBridge::findClass(GameActivity::kClass);
    // Without the class or the activity, start ends before any id is read or any preparing call is
    // scheduled.
    if (!jc) return;
    jo = engine::asNativeObject(jc->getStatic(kActivityField));
    if (!jo) return;

    // Each id is the setting "gdt." + its name; the list is also the order "Init" takes them.
    static const std::pair<std::string GdtAd::*, const char*> kIds[] = {
        {&GdtAd::App_ID, "App_ID"},       {&GdtAd::Banner_ID, "Banner_ID"},
        {&GdtAd::Inters_ID, "Inters_ID"}, {&GdtAd::Video_ID, "Video_ID"},
        {&GdtAd::Native_ID, "Native_ID"},
    };
    engine::NativeArgs ids;
    // The first round reads "gdt.App_ID", stores it in App_ID and appends it as argument 0;
    // reordering the list would therefore hand "Init" the ids in the wrong places.
    for (const auto& [member, name] : kIds) {
        this->*member = Settings::text(std::string("gdt.") + name);
        ids.emplace_back(this->*member);
    }
    callNative("Init", ids);

    // The native part prepares one unit at a time; these delays (seconds) give it room.
    invoke([this] { InitBanner(); }, "InitBanner", 0.3f);
    // On the desktop part, a video requested before these 1.2 seconds pass finds no receiver and
    // is answered with a warning only.
    invoke([this] { InitRward(); }, "InitRward", 1.2f);
    invoke([this] { InitNativeFK(); }, "InitNativeFK", 1.5f);
    invoke([this] { InitInters(); }, "InitInters", 2.0f);
}

void GdtAd::InitBanner() {
    callNative("InitBanner", {}, "ad InitBanner");
}
void GdtAd::InitRward() {
    // The name is sent as it stands now, so renaming the object later would leave reports going to
    // the old name.
    callNative("InitRward", {gameObject().name()}, "ad InitRward");
}
void GdtAd::InitNativeFK() {
    // The desktop part reads the first two arguments as integers, L1 and then L2.
    callNative("InitNativeFK", rectAdUnitArgs(), "ad InitNative");
}
void GdtAd::InitInters() {
    callNative("InitInters", {}, "ad InitInters");
}
void GdtAd::ShowBanner() {
    callNative("ShowBanner", {}, "ad ShowBanner");
}
void GdtAd::HidBanner() {
    callNative("HidBanner", {}, "ad HidBanner");
}
void GdtAd::ShowInters() {
    callNative("ShowInters", {}, "ad ShowInters");
}
void GdtAd::ShowNativeFK() {
    callNative("ShowNativeFK", {}, "ad ShowNative");
}
void GdtAd::HidNativeFK() {
    callNative("HidNativeFK", {}, "ad HidNative");
}
void GdtAd::InitNative() {
    callNative("InitNative", {}, "ad InitNative");
}
void GdtAd::ShowNative() {
    callNative("ShowNative", {}, "ad ShowNative");
}
void GdtAd::HidNative() {
    callNative("HidNative", {}, "ad HidNative");
}

void GdtAd::ShowReward(std::function<void()> back) {
    requestRewardVideo(std::move(back), "ShowReward", "ad ShowReward");
}

void GdtAd::TestBackCall(const std::string&) {
    // The message's text is ignored: its arrival alone means the video was finished.
    grantReward();
    engine::Log::info("激励视频回调");
}

}  // namespace game
