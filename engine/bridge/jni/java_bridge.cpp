/*
 * Connects the engine with Java in both directions. For calls into Java, install gives
 * NativeBridge a finder that wraps Java classes as JavaClass objects. For messages from Java,
 * registerMessageMethod binds a Java native method to one of a fixed set of entry points, and each
 * entry point queues its message under the name stored in its slot.
 */
#include "engine/bridge/jni/java_bridge.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/bridge/jni/java_class.h"
#include "engine/bridge/jni/java_environment.h"
#include "engine/bridge/native_bridge.h"
#include "engine/bridge/native_messages.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// The method names registered so far; a native method cannot tell which name it was
// registered under, so each slot has its own entry point that knows its index.
std::array<std::string, JavaBridge::kMessageMethods>& messageNames() {
    static std::array<std::string, JavaBridge::kMessageMethods> names;
    return names;
}

template <int Slot>
void JNICALL postMessage(JNIEnv* env, jclass, jstring receiver, jstring argument) {
    // Both strings are copied out of Java here, so the queued message does not depend on
    // references that end with this call.
    NativeMessages::post(NativeMessage{fromJavaString(env, receiver), messageNames()[Slot],
                                       fromJavaString(env, argument)});
}

using MessageEntry = void(JNICALL*)(JNIEnv*, jclass, jstring, jstring);
// Entry i must be postMessage<i>, since registration uses the same index for the name and the
// function. Raising kMessageMethods means adding entries here, or the new slots hold null
// pointers.
constexpr std::array<MessageEntry, JavaBridge::kMessageMethods> kEntries = {
    &postMessage<0>, &postMessage<1>, &postMessage<2>, &postMessage<3>};

std::shared_ptr<NativeClass> findJavaClass(const std::string& dotted) {
    JNIEnv* env = JavaEnvironment::current();
    if (!env) return nullptr;
    jclass local = JavaEnvironment::findClass(env, dotted);
    if (!local) return nullptr;
    auto cls = std::make_shared<JavaClass>(env, local, dotted);
    // JavaClass made its own global reference, so the local one can go. A native thread that stays
    // attached would otherwise gather one for each lookup.
    env->DeleteLocalRef(local);
    return cls;
}

}  // namespace

void JavaBridge::install(JavaVM* vm, jobject classLoader) {
    // Comes first, because the finder set next relies on JavaEnvironment.
    JavaEnvironment::install(vm, classLoader);
    NativeBridge::setClassFinder(findJavaClass);
    Log::info("native part: Java");
}

void JavaBridge::uninstall() {
    NativeBridge::setClassFinder({});
}

bool JavaBridge::registerMessageMethod(const std::string& className, const std::string& method) {
    JNIEnv* env = JavaEnvironment::current();
    if (!env) {
        Log::error("native message " + method + " not registered: no Java VM");
        return false;
    }
    auto& names = messageNames();
    size_t slot = 0;
    while (slot < names.size() && !names[slot].empty() && names[slot] != method) ++slot;
    // The search stops at the first free slot or at one that already has this name. With "a" and
    // "b" registered, "b" again gets slot 1 and "c" gets slot 2, so one method name on several
    // classes uses a single slot.
    if (slot == names.size()) {
        Log::error("native message " + method + " not registered: all " +
                   std::to_string(kMessageMethods) + " message methods are taken");
        return false;
    }
    jclass cls = JavaEnvironment::findClass(env, className);
    if (!cls) {
        Log::error("native message " + method + " not registered: no Java class " + className);
        return false;
    }
    // The signature is two Strings in, void out, matching postMessage after its first two
    // parameters. The casts are for JNI headers that declare these fields as plain char*.
    const JNINativeMethod entry{const_cast<char*>(method.c_str()),
                                const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
                                reinterpret_cast<void*>(kEntries[slot])};
    const bool registered = env->RegisterNatives(cls, &entry, 1) == JNI_OK;
    // When the class declares no such native method, RegisterNatives leaves a NoSuchMethodError
    // pending; its text goes into the log line below.
    const std::string thrown = JavaEnvironment::takeException(env);
    env->DeleteLocalRef(cls);
    if (!registered) {
        Log::error("native message " + method + " not registered on " + className + ": " +
                   (thrown.empty() ? "RegisterNatives failed" : thrown));
        return false;
    }
    // Stored only after success, so a failed registration does not use up a free slot.
    names[slot] = method;
    return true;
}

}  // namespace engine
