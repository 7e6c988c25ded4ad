#pragma once

#include <jni.h>

#include <string>

namespace engine {

// Puts the Java side of an Android app behind the engine's NativeBridge: classes nobody
// registered are looked up in Java by their dotted names (JavaClass), and Java may send the
// game messages through static native methods. Those may be called on any Java thread: they
// are queued (NativeMessages) and delivered on the game loop between frames.
class JavaBridge {
public:
    // `classLoader` (may be null) is the app's class loader; see JavaEnvironment::install.
    static void install(JavaVM* vm, jobject classLoader = nullptr);
    // Stops looking up Java classes (the VM itself stays).
    static void uninstall();

    // Registers `public static native void <method>(String receiver, String argument)` of the
    // Java class `className` (with RegisterNatives): a call sends `method` with `argument` to
    // the shown scene object named `receiver`. False, with a logged error, when the class or
    // the method is missing. At most kMessageMethods different methods can be registered.
    static bool registerMessageMethod(const std::string& className, const std::string& method);
    static constexpr int kMessageMethods = 4;
};

}  // namespace engine
