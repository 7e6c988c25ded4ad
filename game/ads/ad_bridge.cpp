/*
 * Passes calls to the native object, holds a pending reward between a video request and its
 * report, and counts back-key presses. There is a single reward slot, so a second request replaces
 * a reward still waiting.
 */
#include "game/ads/ad_bridge.h"

#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/system/system_services.h"
#include "game/ads/rect_ad_layout.h"
#include "game/language/localization_manager.h"

namespace game {

void AdBridge::update() {
    if (engine::Input::backPressedThisFrame()) OnBackKey();
}

void AdBridge::OnBackKey() {
    // Tested before the increment, so the notice belongs to the first press of a window: the count
    // goes from 0 to 1, and a second press takes it to 2, which quits.
    if (escapeTimes == 0) callNative("makeToast", {backKeyNotice()});
    ++escapeTimes;
    startRoutine("Wait");
    if (escapeTimes > 1) {
        stopRoutine("Wait");
        engine::System::requestQuit();
    }
}

std::string AdBridge::backKeyNotice() {
    const LocalizationManager* texts = LocalizationManager::Instance.get();
    return texts ? texts->GetValue("BackKey.PressAgain").value_or(kBackKeyNotice) : kBackKeyNotice;
}

engine::Routine AdBridge::Wait() {
    co_await engine::WaitSeconds{kBackKeyWindowSeconds};
    escapeTimes = 0;
}

void AdBridge::callNative(const std::string& method, const engine::NativeArgs& args,
                          std::string_view logLine) {
    if (!connected()) return;
    jo->call(method, args);
    if (!logLine.empty()) engine::Log::info(logLine);
}

void AdBridge::requestRewardVideo(std::function<void()> back, const std::string& method,
                                  std::string_view logLine) {
    if (!connected()) return;
    // Stored before the native call, so a report arriving during that call already finds the
    // reward.
    backCall = std::move(back);
    callNative(method, {}, logLine);
}

void AdBridge::grantReward() {
    // A report with nothing pending is ignored.
    if (!backCall) return;
    // Forgotten before it runs: a repeated report of the same video must not pay out again.
    const std::function<void()> reward = std::move(backCall);
    backCall = nullptr;
    engine::runStep("rewarded video reward", reward);
}

engine::NativeArgs AdBridge::rectAdUnitArgs() {
    const RectAdLayout layout = RectAdLayout::forScreen(engine::System::screenSize());
    return {layout.L1, layout.L2, 0, 0, 0, 0};
}

void AdBridge::bind(engine::Binder<AdBridge>& b) {
    // OnBackKey starts and stops the routine by this name, so the strings must stay the same.
    b.routine("Wait", &AdBridge::Wait);
}

}  // namespace game
