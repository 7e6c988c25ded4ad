#pragma once

#include <jni.h>

#include <map>
#include <optional>
#include <string>

#include "engine/bridge/native_value.h"

namespace engine {

// What a Java method returns or a static field holds, as far as the bridge converts it.
enum class JavaKind { Void, Int, Long, Float, Boolean, String, Object };

struct JavaMethod {
    jmethodID id;
    JavaKind result;
};

struct JavaField {
    jfieldID id;
    JavaKind kind;
};

// The public members of one Java class, found through reflection by name and by the kinds of
// the arguments at hand (a NativeArg's text is a String, its int an int, and so on), so that
// callers name a method as the native part's tables do, without a JNI signature. Lookups are
// kept: each method is reflected once per argument kind list. Used from the game loop only.
class JavaMembers {
public:
    std::optional<JavaMethod> method(JNIEnv* env, jclass cls, bool isStatic,
                                     const std::string& name, const NativeArgs& args);
    std::optional<JavaField> staticField(JNIEnv* env, jclass cls, const std::string& name);

    // "(String, int)": the argument kinds, for messages.
    static std::string describeKinds(const NativeArgs& args);

private:
    std::map<std::string, std::optional<JavaMethod>> methods_;
    std::map<std::string, std::optional<JavaField>> fields_;
};

}  // namespace engine
