/*
 * Connects the engine's Java bridge to a running VM and registers the native callback for ad
 * messages; on Android a second function collects the VM and class loader from SDL and passes them
 * to the first.
 */
#include "game/android/java_natives.h"

#include "engine/bridge/jni/java_bridge.h"
#include "engine/bridge/native_bridge.h"
#include "game/ads/game_activity.h"

#ifdef __ANDROID__
#include <SDL_system.h>
#endif

namespace game {

bool installJavaNatives(JavaVM* vm, jobject classLoader) {
    // Earlier registrations go first, so a repeated install starts from an empty bridge.
    engine::NativeBridge::unregisterAll();
    engine::JavaBridge::install(vm, classLoader);
    return engine::JavaBridge::registerMessageMethod(GameActivity::kClass, "TestBackCall");
}

#ifdef __ANDROID__
bool installAndroidNatives() {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    JavaVM* vm = nullptr;
    if (!env || !activity || env->GetJavaVM(&vm) != JNI_OK) return false;
    jclass activityClass = env->GetObjectClass(activity);
    jmethodID getClassLoader =
        env->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallObjectMethod(activity, getClassLoader);
    const bool installed = installJavaNatives(vm, loader);
    // Released only after the install call, which still uses the loader; SDL returns the activity
    // as a local reference that its caller must delete.
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(activityClass);
    env->DeleteLocalRef(activity);
    return installed;
}
#endif

}  // namespace game
