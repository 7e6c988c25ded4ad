#include "engine/bridge/native_bridge.h"

#include <map>

#include "engine/log/log.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<NativeClass>>& registeredClasses() {
    static std::map<std::string, std::shared_ptr<NativeClass>> classes;
    return classes;
}

}  // namespace

void NativeBridge::registerClass(const std::string& name, std::shared_ptr<NativeClass> cls) {
    registeredClasses()[name] = std::move(cls);
}

void NativeBridge::unregisterAll() {
    registeredClasses().clear();
}

std::shared_ptr<NativeClass> NativeBridge::findClass(const std::string& name) {
    auto found = registeredClasses().find(name);
    if (found == registeredClasses().end() || !found->second) {
        Log::error("native class not found: " + name);
        return nullptr;
    }
    return found->second;
}

}  // namespace engine
