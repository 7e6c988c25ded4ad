#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/bridge/native_class.h"
#include "engine/core/binder.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

// What the two ad-network bridges share: the native object every call goes to (`jo`, empty
// while unconnected, and then every call does nothing), the pending reward, and the back key
// (first press: a notice; a second press within 1.5 s: quit).
class AdBridge : public engine::Component {
    ENGINE_COMPONENT(AdBridge, engine::Component)
public:
    static constexpr double kBackKeyWindowSeconds = 1.5;
    // The back-key notice in the player's language (key "BackKey.PressAgain"); this Chinese
    // text where there is no language table.
    static constexpr const char* kBackKeyNotice = "再次按下返回退出!";
    static std::string backKeyNotice();

    std::shared_ptr<engine::NativeObject> jo;
    std::function<void()> backCall;  // the reward of the video being shown
    int escapeTimes = 0;             // back-key presses in the current window

    bool connected() const { return jo != nullptr; }

    static void bind(engine::Binder<AdBridge>& b);

protected:
    void update() override;

    // Calls `method` on the native object, then logs `logLine` (when not empty); while
    // unconnected: no call and no log.
    void callNative(const std::string& method, const engine::NativeArgs& args = {},
                    std::string_view logLine = {});
    // Keeps `back` as the pending reward and asks for a video; nothing while unconnected.
    void requestRewardVideo(std::function<void()> back, const std::string& method,
                            std::string_view logLine);
    // Runs the pending reward and forgets it, so one finished video grants one reward.
    void grantReward();
    // The six integers that initialise the rectangle ad unit: L1, L2, then four zeros.
    static engine::NativeArgs rectAdUnitArgs();

    engine::Routine Wait();

private:
    void OnBackKey();
};

}  // namespace game
