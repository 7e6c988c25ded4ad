#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/bridge/native_class.h"

namespace engine {

// Reaches the classes of the app's native part by their full names, such as
// "com.example.ads.MainActivity". On the desktop those classes are C++ objects that the game
// registers here; an Android build reaches the Java classes of the same names through the
// class finder. With no native
// part at all every lookup finds nothing, and the caller stays unconnected.
class NativeBridge {
public:
    // Registers cls under name, replacing any class registered there before.
    static void registerClass(const std::string& name, std::shared_ptr<NativeClass> cls);
    static void unregisterAll();

    // Where classes that nobody registered are looked for: the Java side, when the JNI bridge
    // is installed (engine/bridge/jni/). A class it finds is kept, as if registered.
    using ClassFinder = std::function<std::shared_ptr<NativeClass>(const std::string& name)>;
    static void setClassFinder(ClassFinder finder);

    // The class registered under name, else the one the class finder finds, or nullptr with a
    // logged error.
    static std::shared_ptr<NativeClass> findClass(const std::string& name);
};

}  // namespace engine
