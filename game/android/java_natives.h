#pragma once

#include <jni.h>

namespace game {

// The app's native part on Android: the Java classes of the game's activity
// (GameActivity::kClass) and of the ad networks' wrappers, reached through the engine's Java
// bridge, with the activity's static native `TestBackCall(receiver, argument)` registered so
// that the wrappers can report a finished rewarded video from any thread.
// `classLoader` is the app's (the activity's) class loader; null in a plain JVM. Returns
// whether the message method could be registered.
bool installJavaNatives(JavaVM* vm, jobject classLoader);

#ifdef __ANDROID__
// The same, with the VM and the activity's class loader taken from SDL's Android glue.
bool installAndroidNatives();
#endif

}  // namespace game
