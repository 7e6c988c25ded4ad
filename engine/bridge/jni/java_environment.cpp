/*
 * Holds one process-wide record of the Java VM and the app's class loader, and builds the bridge's
 * basic services on it: thread environments, class lookup, exception text and string conversion.
 * Until install has stored a VM, current returns null. No lock guards the record, so install
 * belongs before other threads call in.
 */
#include "engine/bridge/jni/java_environment.h"

#include <algorithm>
#include <vector>

#include "engine/unicode/utf8.h"

namespace engine {
namespace {

struct VmState {
    JavaVM* vm = nullptr;
    jobject classLoader = nullptr;  // global reference, or null
    jmethodID loadClass = nullptr;
};

VmState& state() {
    static VmState instance;
    return instance;
}

// Detaches a thread that current() attached, when the thread ends.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};

}  // namespace

void JavaEnvironment::install(JavaVM* vm, jobject classLoader) {
    VmState& s = state();
    // Stored before current() is called, which reads this field and would otherwise return null on
    // a first install.
    s.vm = vm;
    JNIEnv* env = current();
    if (s.classLoader) env->DeleteGlobalRef(s.classLoader);
    s.classLoader = nullptr;
    s.loadClass = nullptr;
    if (classLoader) {
        // The caller's reference may be a local one, valid only on its thread and until its native
        // call returns; findClass needs the loader later and from other threads.
        s.classLoader = env->NewGlobalRef(classLoader);
        jclass loaderClass = env->FindClass("java/lang/ClassLoader");
        s.loadClass =
            env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        env->DeleteLocalRef(loaderClass);
    }
}

bool JavaEnvironment::installed() {
    return state().vm != nullptr;
}

JNIEnv* JavaEnvironment::current() {
    JavaVM* vm = state().vm;
    if (!vm) return nullptr;
    void* env = nullptr;
    // A thread that is already attached leaves here, so Java's own threads never get a detach at
    // their end.
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
    thread_local AttachedThread attached;
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    // Set only after a successful attach; after a failed one the destructor finds null and
    // detaches nothing.
    attached.vm = vm;
    return static_cast<JNIEnv*>(env);
}

jclass JavaEnvironment::findClass(JNIEnv* env, const std::string& dotted) {
    const VmState& s = state();
    jclass found = nullptr;
    if (s.classLoader) {
        // loadClass takes the dotted name as it is, while FindClass wants slashes:
        // "com.example.Foo" becomes "com/example/Foo".
        jstring name = toJavaString(env, dotted);
        found = static_cast<jclass>(callObjectChecked(env, s.classLoader, s.loadClass, name));
        env->DeleteLocalRef(name);
    } else {
        std::string slashed = dotted;
        std::replace(slashed.begin(), slashed.end(), '.', '/');
        found = env->FindClass(slashed.c_str());
    }
    if (env->ExceptionCheck()) {
        env->ExceptionClear();  // ClassNotFoundException / NoClassDefFoundError: none
        return nullptr;
    }
    return found;
}

std::string JavaEnvironment::takeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return {};
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the lookups below, since JNI forbids most calls while an exception is
    // pending; `thrown` still holds the object.
    env->ExceptionClear();
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    std::string described = "a Java exception";
    if (env->ExceptionCheck())
        env->ExceptionClear();  // toString itself threw: keep the plain description
    else if (text)
        described = fromJavaString(env, text);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(throwable);
    env->DeleteLocalRef(thrown);
    return described;
}

jstring toJavaString(JNIEnv* env, const std::string& utf8) {
    std::vector<jchar> units;
    units.reserve(utf8.size());
    // Strict: a byte that is not UTF-8 reaches Java as U+FFFD, never as a stray surrogate.
    for (char32_t c : decodeUtf8(utf8, Utf8Form::Strict)) {
        if (c >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D give
            // 0xD83D and lower ten bits 0x200 give 0xDE00.
            c -= 0x10000;
            units.push_back(jchar(0xD800 + (c >> 10)));
            units.push_back(jchar(0xDC00 + (c & 0x3FF)));
        } else {
            units.push_back(jchar(c));
        }
    }
    return env->NewString(units.data(), jsize(units.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // Joins a high unit only with a low one right after it, and ++i then skips that one:
        // 0xD83D 0xDE00 gives U+1F600. An unpaired surrogate goes to appendUtf8 unchanged.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace engine
