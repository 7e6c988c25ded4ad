#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/bridge/native_class.h"

namespace game {

// An object of the desktop native part. It answers its methods from a table and logs every
// call with its arguments ("native MainActivity.Init(5086342, 0, ...)"), so a desktop run
// shows exactly what an Android build would ask of the ad networks. A method it does not have
// fails as a missing Java method would: logged by the bridge, and no result.
class DesktopNativeObject : public engine::NativeObject {
public:
    using Method = std::function<engine::NativeValue(const engine::NativeArgs&)>;

    DesktopNativeObject(std::string name, std::map<std::string, Method> methods);

    // "Owner.method(a, b)" as the log shows a call.
    static std::string describeCall(const std::string& owner, const std::string& method,
                                    const engine::NativeArgs& args);

protected:
    engine::NativeValue invoke(const std::string& method, const engine::NativeArgs& args) override;

private:
    std::string name_;
    std::map<std::string, Method> methods_;
};

}  // namespace game
