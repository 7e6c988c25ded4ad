#pragma once

#include <string>

#include "engine/bridge/native_value.h"

namespace engine {

// An object of the app's native part: on Android a Java object, on the desktop a C++ stand-in.
// Implementations override invoke(); callers use call(), which keeps a failure inside the
// native part from reaching the game.
class NativeObject {
public:
    virtual ~NativeObject() = default;

    // Calls an instance method by name. An exception from the native side is logged and
    // gives none.
    NativeValue call(const std::string& method, const NativeArgs& args = {});

protected:
    virtual NativeValue invoke(const std::string& method, const NativeArgs& args) = 0;
};

// The static side of a native class, found by name through NativeBridge. Same contract as
// NativeObject: implementations override the protected hooks, callers get failures as none.
class NativeClass {
public:
    virtual ~NativeClass() = default;

    NativeValue callStatic(const std::string& method, const NativeArgs& args = {});
    NativeValue getStatic(const std::string& field);

protected:
    virtual NativeValue invokeStatic(const std::string& method, const NativeArgs& args) = 0;
    virtual NativeValue readStatic(const std::string& field) = 0;
};

}  // namespace engine
