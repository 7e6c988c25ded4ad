#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/bridge/native_class.h"
#include "game/ads/desktop_native_object.h"

namespace game {

// A class of the desktop native part: its static methods answered from a table like an
// object's, and its static fields as fixed values. Every call and field read is logged.
class DesktopNativeClass : public engine::NativeClass {
public:
    DesktopNativeClass(std::string name,
                       std::map<std::string, DesktopNativeObject::Method> staticMethods,
                       std::map<std::string, engine::NativeValue> staticFields);

protected:
    engine::NativeValue invokeStatic(const std::string& method,
                                     const engine::NativeArgs& args) override;
    engine::NativeValue readStatic(const std::string& field) override;

private:
    std::string name_;
    DesktopNativeObject statics_;
    std::map<std::string, engine::NativeValue> staticFields_;
};

}  // namespace game
