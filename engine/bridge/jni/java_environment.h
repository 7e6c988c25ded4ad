#pragma once

#include <jni.h>

#include <string>

namespace engine {

// The Java VM the game runs in (on Android, the app's; in the tests, one they create) and the
// JNI environment of the calling thread. A thread that is not yet attached is attached on its
// first call and detached when it ends, so any thread may call into Java.
class JavaEnvironment {
public:
    // `classLoader` (may be null) finds the app's classes from threads that the VM did not
    // start, where JNI's FindClass sees only the system classes (Android's native threads).
    static void install(JavaVM* vm, jobject classLoader);
    static bool installed();
    // The calling thread's environment, attaching it when needed; null when no VM is installed.
    static JNIEnv* current();

    // The class of `dotted` name ("com.tinrow.csjad.MainActivity") as a local reference, or
    // null with the Java exception cleared.
    static jclass findClass(JNIEnv* env, const std::string& dotted);

    // When a Java exception is pending: clears it and returns its text ("java.lang.X: why").
    // Empty when none is pending.
    static std::string takeException(JNIEnv* env);
};

// A call of a Java method that may throw, checked at once as JNI requires before any further
// call: a thrown exception is cleared and gives null (or 0). For the bridge's own bookkeeping
// calls (reflection, names), whose failures mean "not found".
template <class... Args>
jobject callObjectChecked(JNIEnv* env, jobject target, jmethodID method, Args... args) {
    jobject result = env->CallObjectMethod(target, method, args...);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return result;
}

template <class... Args>
jint callIntChecked(JNIEnv* env, jobject target, jmethodID method, Args... args) {
    jint result = env->CallIntMethod(target, method, args...);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return 0;
    }
    return result;
}

// UTF-8 text to a Java string and back, through UTF-16 (JNI's own "UTF" is modified UTF-8,
// which differs for characters outside the basic plane and for NUL).
jstring toJavaString(JNIEnv* env, const std::string& utf8);
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace engine
