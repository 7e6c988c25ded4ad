#pragma once

#include <memory>
#include <string>

#include "engine/bridge/native_class.h"

namespace engine {

// Reaches the classes of the app's native part by their full names, such as
// "com.example.ads.MainActivity". On the desktop those classes are C++ objects that the game
// registers here; an Android build reaches the Java classes of the same names. With no native
// part at all every lookup finds nothing, and the caller stays unconnected.
class NativeBridge {
public:
    // Registers cls under name, replacing any class registered there before.
    static void registerClass(const std::string& name, std::shared_ptr<NativeClass> cls);
    static void unregisterAll();

    // The class registered under name, or nullptr with a logged error.
    static std::shared_ptr<NativeClass> findClass(const std::string& name);
};

}  // namespace engine
