/*
 * Looks up native classes by name in one process-wide map and, on a miss there, through the
 * installed finder, whose hits are added to the map.
 */
#include "engine/bridge/native_bridge.h"

#include <map>

#include "engine/log/log.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<NativeClass>>& registeredClasses() {
    static std::map<std::string, std::shared_ptr<NativeClass>> classes;
    return classes;
}

NativeBridge::ClassFinder& classFinder() {
    static NativeBridge::ClassFinder finder;
    return finder;
}

}  // namespace

void NativeBridge::registerClass(const std::string& name, std::shared_ptr<NativeClass> cls) {
    registeredClasses()[name] = std::move(cls);
}

void NativeBridge::unregisterAll() {
    // The class finder stays installed, so classes it can find come back on the next lookup.
    registeredClasses().clear();
}

void NativeBridge::setClassFinder(ClassFinder finder) {
    classFinder() = std::move(finder);
}

std::shared_ptr<NativeClass> NativeBridge::findClass(const std::string& name) {
    auto found = registeredClasses().find(name);
    // A name registered with a null pointer counts as missing and goes on to the finder.
    if (found != registeredClasses().end() && found->second) return found->second;
    if (classFinder())
        if (std::shared_ptr<NativeClass> cls = classFinder()(name)) {
            registeredClasses()[name] = cls;
            return cls;
        }
    // A miss is not kept: the next lookup of this name asks the finder again.
    Log::error("native class not found: " + name);
    return nullptr;
}

}  // namespace engine
