/*
 * Calls Java methods and reads static fields through JNI, converting values both ways. JavaObject
 * and JavaClass hold global references to what they wrap and share callMethod, which finds the
 * method for the given arguments, converts them, makes the call that fits the return type and
 * converts the result. Failures, Java exceptions included, leave as C++ exceptions. Each call runs
 * inside a CallFrame, so what it returns must not rest on local references.
 */
#include "engine/bridge/jni/java_class.h"

#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/bridge/jni/java_environment.h"

namespace engine {
namespace {

// Every local reference made for one call (arguments, results, exceptions) is dropped when
// the call ends, so that any number of calls leaves no reference behind.
class CallFrame {
public:
    // Room for the object arguments plus 16 more references for lookups, results and exceptions.
    CallFrame(JNIEnv* env, size_t arguments) : env_(env) {
        env_->PushLocalFrame(jint(16 + arguments));
    }
    // Null means that no reference is carried out of the frame. Being in the destructor, this also
    // runs when the call throws.
    ~CallFrame() { env_->PopLocalFrame(nullptr); }
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;

private:
    JNIEnv* env_;
};

JNIEnv* environment() {
    JNIEnv* env = JavaEnvironment::current();
    // Throwing here spares the callers a null check before their first JNI call.
    if (!env) throw std::runtime_error("no Java VM to call");
    return env;
}

// Fills one jvalue per argument. A jvalue is a union, so the member written must be the one the
// chosen method's parameter type reads; the C++ type of the argument alone decides it.
std::vector<jvalue> toJava(JNIEnv* env, const NativeArgs& args) {
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i)
        std::visit(
            [&](const auto& value) {
                using Kind = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Kind, std::string>) {
                    // A local reference, which the caller's CallFrame must keep alive until the
                    // call is made.
                    values[i].l = toJavaString(env, value);
                } else if constexpr (std::is_same_v<Kind, int>) {
                    values[i].i = value;
                } else if constexpr (std::is_same_v<Kind, long long>) {
                    values[i].j = value;
                } else if constexpr (std::is_same_v<Kind, float>) {
                    values[i].f = value;
                } else if constexpr (std::is_same_v<Kind, bool>) {
                    values[i].z = value ? JNI_TRUE : JNI_FALSE;
                } else {
                    // A null pointer is passed on as Java null. An object that is not a JavaObject
                    // has no Java reference to pass and is refused; the message counts arguments
                    // from 1.
                    auto* java = dynamic_cast<JavaObject*>(value.get());
                    if (value && !java)
                        throw std::runtime_error("argument " + std::to_string(i + 1) +
                                                 " is not a Java object");
                    values[i].l = java ? java->object() : nullptr;
                }
            },
            args[i]);
    return values;
}

NativeValue fromJavaObject(JNIEnv* env, jobject object, JavaKind kind) {
    // Java null becomes a default NativeValue, even where the method is declared to return a
    // String.
    if (!object) return {};
    if (kind == JavaKind::String) return fromJavaString(env, static_cast<jstring>(object));
    // JavaObject takes global references, so it outlives the frame in which the local one was
    // returned.
    return std::shared_ptr<NativeObject>(std::make_shared<JavaObject>(env, object));
}

// Calls `method` on `target` (an object, or the class for a static method) and converts what
// it returns; a Java exception becomes a C++ one that NativeObject::call logs as a failure.
NativeValue callMethod(JNIEnv* env, jclass cls, jobject target, bool isStatic, JavaMembers& members,
                       const std::string& owner, const std::string& name, const NativeArgs& args) {
    // Opened before the lookup, so references made while searching for the method are dropped as
    // well.
    CallFrame frame(env, args.size());
    std::optional<JavaMethod> method = members.method(env, cls, isStatic, name, args);
    if (!method)
        throw std::runtime_error(owner + " has no public " + (isStatic ? "static " : "") +
                                 "method " + name + JavaMembers::describeKinds(args));
    const std::vector<jvalue> values = toJava(env, args);
    // Points into the vector above, which therefore has to live until the call is over.
    const jvalue* in = values.data();
    NativeValue result;
    // JNI has a separate call function for each return type, and using one that does not fit the
    // method is undefined. Static calls go through the class and leave the target unused.
    switch (method->result) {
        case JavaKind::Void:
            isStatic ? env->CallStaticVoidMethodA(cls, method->id, in)
                     : env->CallVoidMethodA(target, method->id, in);
            break;
        case JavaKind::Int:
            result = int(isStatic ? env->CallStaticIntMethodA(cls, method->id, in)
                                  : env->CallIntMethodA(target, method->id, in));
            break;
        case JavaKind::Long:
            result =
                static_cast<long long>(isStatic ? env->CallStaticLongMethodA(cls, method->id, in)
                                                : env->CallLongMethodA(target, method->id, in));
            break;
        case JavaKind::Float:
            result = float(isStatic ? env->CallStaticFloatMethodA(cls, method->id, in)
                                    : env->CallFloatMethodA(target, method->id, in));
            break;
        case JavaKind::Boolean:
            result = (isStatic ? env->CallStaticBooleanMethodA(cls, method->id, in)
                               : env->CallBooleanMethodA(target, method->id, in)) == JNI_TRUE;
            break;
        case JavaKind::String:
        case JavaKind::Object: {
            jobject returned = isStatic ? env->CallStaticObjectMethodA(cls, method->id, in)
                                        : env->CallObjectMethodA(target, method->id, in);
            // Converting makes further JNI calls, which are not allowed while an exception is
            // pending; the exception is picked up after the switch.
            if (!env->ExceptionCheck()) result = fromJavaObject(env, returned, method->result);
            break;
        }
    }
    // Comes before the result is used, as the value of a call that threw means nothing. Taking the
    // exception also lets this thread go on to other JNI calls.
    if (std::string thrown = JavaEnvironment::takeException(env); !thrown.empty())
        throw std::runtime_error(owner + "." + name + " threw " + thrown);
    return result;
}

std::string nameOfClass(JNIEnv* env, jclass cls) {
    CallFrame frame(env, 0);
    // A class is itself an object of java.lang.Class, so getName is looked up there and called on
    // the class; it returns the dotted form, such as "java.lang.String".
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getName = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
    return fromJavaString(env, static_cast<jstring>(callObjectChecked(env, cls, getName)));
}

}  // namespace

// The object must not be null, as its class is asked for at once. That class is the object's
// actual one, not the declared return type it came from, so methods of a subclass can be found
// too.
JavaObject::JavaObject(JNIEnv* env, jobject object) : object_(env->NewGlobalRef(object)) {
    jclass local = env->GetObjectClass(object);
    class_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    className_ = nameOfClass(env, class_);
}

JavaObject::~JavaObject() {
    // Without an environment the references cannot be released and are left alone. Global
    // references may be deleted on a different thread from the one that made them.
    if (JNIEnv* env = JavaEnvironment::current()) {
        env->DeleteGlobalRef(object_);
        env->DeleteGlobalRef(class_);
    }
}

NativeValue JavaObject::invoke(const std::string& method, const NativeArgs& args) {
    return callMethod(environment(), class_, object_, false, members_, className_, method, args);
}

// Makes its own global reference and leaves the one passed in to the caller. The global reference
// also keeps the class loaded, on which the validity of its method and field IDs depends.
JavaClass::JavaClass(JNIEnv* env, jclass cls, std::string dottedName)
    : class_(static_cast<jclass>(env->NewGlobalRef(cls))), name_(std::move(dottedName)) {}

JavaClass::~JavaClass() {
    if (JNIEnv* env = JavaEnvironment::current()) env->DeleteGlobalRef(class_);
}

NativeValue JavaClass::invokeStatic(const std::string& method, const NativeArgs& args) {
    return callMethod(environment(), class_, nullptr, true, members_, name_, method, args);
}

NativeValue JavaClass::readStatic(const std::string& fieldName) {
    JNIEnv* env = environment();
    CallFrame frame(env, 0);
    std::optional<JavaField> field = members_.staticField(env, class_, fieldName);
    if (!field) throw std::runtime_error(name_ + " has no public static field " + fieldName);
    NativeValue value;
    switch (field->kind) {
        case JavaKind::Int:
            value = int(env->GetStaticIntField(class_, field->id));
            break;
        case JavaKind::Long:
            value = static_cast<long long>(env->GetStaticLongField(class_, field->id));
            break;
        case JavaKind::Float:
            value = float(env->GetStaticFloatField(class_, field->id));
            break;
        case JavaKind::Boolean:
            value = env->GetStaticBooleanField(class_, field->id) == JNI_TRUE;
            break;
        // No field has this type; the case completes the switch and leaves the default value.
        case JavaKind::Void:
            break;
        case JavaKind::String:
        case JavaKind::Object:
            value = fromJavaObject(env, env->GetStaticObjectField(class_, field->id), field->kind);
            break;
    }
    if (std::string thrown = JavaEnvironment::takeException(env); !thrown.empty())
        throw std::runtime_error(name_ + "." + fieldName + " threw " + thrown);
    return value;
}

}  // namespace engine
