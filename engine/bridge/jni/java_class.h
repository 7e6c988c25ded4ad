#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "engine/bridge/jni/java_members.h"
#include "engine/bridge/native_class.h"

namespace engine {

// A Java object handed to the game (a static field's value, a method's result): a global
// reference, released when the last holder lets go.
class JavaObject : public NativeObject {
public:
    JavaObject(JNIEnv* env, jobject object);
    ~JavaObject() override;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    jobject object() const { return object_; }

protected:
    NativeValue invoke(const std::string& method, const NativeArgs& args) override;

private:
    jobject object_;
    jclass class_;
    std::string className_;
    JavaMembers members_;
};

// A Java class found by its dotted name: static methods and static fields.
class JavaClass : public NativeClass {
public:
    JavaClass(JNIEnv* env, jclass cls, std::string dottedName);
    ~JavaClass() override;
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

protected:
    NativeValue invokeStatic(const std::string& method, const NativeArgs& args) override;
    NativeValue readStatic(const std::string& field) override;

private:
    jclass class_;
    std::string name_;
    JavaMembers members_;
};

}  // namespace engine
