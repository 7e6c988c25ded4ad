/*
 * Finds a Java method or static field by asking java.lang.reflect for the class's public members,
 * inherited ones included, and turns the match into a JNI id plus the kind of value it yields.
 * method() walks the candidates and filters them by name, static flag, parameter count and
 * parameter types; staticField() asks for the one name. Both look in their map first and store the
 * outcome, a miss as well as a hit. The map keys hold no class, so one JavaMembers must be used
 * with the same class throughout.
 */
#include "engine/bridge/jni/java_members.h"

#include <type_traits>
#include <variant>

#include "engine/bridge/jni/java_environment.h"

namespace engine {
namespace {

// A public static final member has the modifiers 1 + 8 + 16 = 25, and 25 & 8 is non-zero.
constexpr jint kStaticModifier = 0x0008;  // java.lang.reflect.Modifier.STATIC

// The local references one lookup makes are dropped together when it ends.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(32); }
    // Null means that no reference is carried to the outer frame, so just ids and plain C++ values
    // may leave the scope.
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
};

// Class.getName() gives "int" for a primitive and a dotted name such as "java.lang.String" for a
// class, the spellings that kindOf() and accepts() compare with. A failed call yields an empty
// string.
std::string className(JNIEnv* env, jclass cls) {
    jclass classClass = env->GetObjectClass(cls);
    jmethodID getName = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
    return fromJavaString(env, static_cast<jstring>(callObjectChecked(env, cls, getName)));
}

bool isPrimitive(const std::string& javaType) {
    return javaType == "int" || javaType == "long" || javaType == "float" ||
           javaType == "boolean" || javaType == "double" || javaType == "short" ||
           javaType == "byte" || javaType == "char" || javaType == "void";
}

JavaKind kindOf(const std::string& javaType) {
    if (javaType == "void") return JavaKind::Void;
    if (javaType == "int") return JavaKind::Int;
    if (javaType == "long") return JavaKind::Long;
    if (javaType == "float") return JavaKind::Float;
    if (javaType == "boolean") return JavaKind::Boolean;
    if (javaType == "java.lang.String") return JavaKind::String;
    return JavaKind::Object;
}

// Whether a parameter of `javaType` takes `argument`.
bool accepts(const std::string& javaType, const NativeArg& argument) {
    return std::visit(
        [&](const auto& value) {
            using Kind = std::decay_t<decltype(value)>;
            // Numbers and booleans must match exactly, with no widening: an int argument fits an
            // int parameter but not a long one. Text also fits two types that a String can be
            // passed as, and an object fits any parameter that is not primitive.
            if constexpr (std::is_same_v<Kind, std::string>)
                return javaType == "java.lang.String" || javaType == "java.lang.CharSequence" ||
                       javaType == "java.lang.Object";
            else if constexpr (std::is_same_v<Kind, int>)
                return javaType == "int";
            else if constexpr (std::is_same_v<Kind, long long>)
                return javaType == "long";
            else if constexpr (std::is_same_v<Kind, float>)
                return javaType == "float";
            else if constexpr (std::is_same_v<Kind, bool>)
                return javaType == "boolean";
            else
                return !isPrimitive(javaType);
        },
        argument);
}

}  // namespace

std::string JavaMembers::describeKinds(const NativeArgs& args) {
    std::string text = "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ", ";
        // Indexed by the variant's position, so the order must follow the alternatives of
        // NativeArg: text is 0, int is 1, an object is 5.
        static constexpr const char* kNames[] = {"String", "int",     "long",
                                                 "float",  "boolean", "Object"};
        text += kNames[args[i].index()];
    }
    return text + ")";
}

std::optional<JavaMethod> JavaMembers::method(JNIEnv* env, jclass cls, bool isStatic,
                                              const std::string& name, const NativeArgs& args) {
    // For a static "show" with a text and an int the key is "static show(String, int)". Other
    // argument kinds, and an instance method of the same name, get entries of their own.
    const std::string key = (isStatic ? "static " : "") + name + describeKinds(args);
    // An empty optional found here is a remembered miss, returned without asking Java again.
    if (auto known = methods_.find(key); known != methods_.end()) return known->second;

    std::optional<JavaMethod> found;
    {
        LocalFrame frame(env);
        jclass classClass = env->FindClass("java/lang/Class");
        jclass methodClass = env->FindClass("java/lang/reflect/Method");
        jmethodID getMethods =
            env->GetMethodID(classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
        jmethodID getName = env->GetMethodID(methodClass, "getName", "()Ljava/lang/String;");
        jmethodID getModifiers = env->GetMethodID(methodClass, "getModifiers", "()I");
        jmethodID getParameterTypes =
            env->GetMethodID(methodClass, "getParameterTypes", "()[Ljava/lang/Class;");
        jmethodID getReturnType =
            env->GetMethodID(methodClass, "getReturnType", "()Ljava/lang/Class;");

        auto methods = static_cast<jobjectArray>(callObjectChecked(env, cls, getMethods));
        const jsize count = methods ? env->GetArrayLength(methods) : 0;
        // Stops at the first match, so when several overloads accept the arguments, the order of
        // getMethods() decides.
        for (jsize i = 0; i < count && !found; ++i) {
            // Drops one candidate's references at the end of each turn, on `continue` too;
            // otherwise a class with many methods would pile them up in the outer frame.
            LocalFrame perMethod(env);
            jobject candidate = env->GetObjectArrayElement(methods, i);
            if (fromJavaString(
                    env, static_cast<jstring>(callObjectChecked(env, candidate, getName))) != name)
                continue;
            const bool candidateStatic =
                (callIntChecked(env, candidate, getModifiers) & kStaticModifier) != 0;
            if (candidateStatic != isStatic) continue;
            auto parameters =
                static_cast<jobjectArray>(callObjectChecked(env, candidate, getParameterTypes));
            if (!parameters || env->GetArrayLength(parameters) != jsize(args.size())) continue;
            bool matches = true;
            for (size_t k = 0; k < args.size() && matches; ++k)
                matches = accepts(className(env, static_cast<jclass>(env->GetObjectArrayElement(
                                                     parameters, jsize(k)))),
                                  args[k]);
            if (!matches) continue;
            const std::string returned = className(
                env, static_cast<jclass>(callObjectChecked(env, candidate, getReturnType)));
            // The method id is not a reference, so it outlives both frames and stays valid while
            // the class is loaded.
            found = JavaMethod{env->FromReflectedMethod(candidate), kindOf(returned)};
        }
    }
    methods_[key] = found;
    return found;
}

std::optional<JavaField> JavaMembers::staticField(JNIEnv* env, jclass cls,
                                                  const std::string& name) {
    if (auto known = fields_.find(name); known != fields_.end()) return known->second;
    std::optional<JavaField> found;
    {
        LocalFrame frame(env);
        jclass classClass = env->FindClass("java/lang/Class");
        jclass fieldClass = env->FindClass("java/lang/reflect/Field");
        jmethodID getField = env->GetMethodID(classClass, "getField",
                                              "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
        jmethodID getModifiers = env->GetMethodID(fieldClass, "getModifiers", "()I");
        jmethodID getType = env->GetMethodID(fieldClass, "getType", "()Ljava/lang/Class;");
        // NoSuchFieldException gives null: none.
        jobject field = callObjectChecked(env, cls, getField, toJavaString(env, name));
        // getField() finds instance fields too; those count as not found here.
        if (field && (callIntChecked(env, field, getModifiers) & kStaticModifier) != 0) {
            const std::string type =
                className(env, static_cast<jclass>(callObjectChecked(env, field, getType)));
            found = JavaField{env->FromReflectedField(field), kindOf(type)};
        }
    }
    fields_[name] = found;
    return found;
}

}  // namespace engine
