/*
 * Drives the engine's Java bridge against a class in a live Java VM and checks both directions:
 * C++ values become Java arguments, and results come back as the matching alternative of
 * NativeValue. Each test looks the class up by name, then calls its methods, reads its static
 * fields or keeps a returned object for further calls. Faults reach the caller as an empty value
 * plus a line in the captured log, so the fault test reads both. The VM must be running and the
 * bridge installed before the tests start, since the fixture resets only the log and the class
 * registry.
 */
#include <jni.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/bridge/jni/java_bridge.h"
#include "engine/bridge/jni/java_environment.h"
#include "engine/bridge/native_bridge.h"
#include "engine/bridge/native_messages.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// Holds no state of its own: the log and the class registry are global, so SetUp clears what an
// earlier test left in them.
class JavaBridgeTest : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        // logged() searches everything captured, so an old line could satisfy or spoil a later
        // check.
        Log::clearCaptured();
        // With nothing registered on the C++ side, a class name is looked up in Java.
        NativeBridge::unregisterAll();
    }

    // Null when the class cannot be found, so callers check the result before using it.
    static std::shared_ptr<NativeClass> probe() {
        return NativeBridge::findClass("org.lovedrops.test.Probe");
    }

    static bool logged(const std::string& part) {
        const std::vector<std::string>& lines = Log::captured();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != line.npos; });
    }
};

TEST_F(JavaBridgeTest, CallsStaticMethodsWithEveryArgumentKindAndConvertsTheResults) {
    auto cls = probe();
    ASSERT_TRUE(cls);
    // 1 << 40 does not fit in 32 bits, so a long narrowed on the way would show here. std::get
    // checks the type as well: it throws if the result holds another alternative.
    EXPECT_EQ(std::get<std::string>(cls->callStatic(
                  "echo", {std::string("雨中浪漫 🌧"), 7, 1LL << 40, 0.5f, true})),
              "雨中浪漫 🌧|7|1099511627776|0.5|true")
        << "text outside the basic plane survives both ways";
    EXPECT_EQ(std::get<long long>(cls->callStatic("twice", {1LL << 40})), 1LL << 41);
    EXPECT_EQ(std::get<float>(cls->callStatic("half", {3.0f})), 1.5f);
    EXPECT_EQ(std::get<bool>(cls->callStatic("not", {false})), true);

    // An object handed out comes back as an argument, and takes instance calls.
    std::shared_ptr<NativeObject> made =
        asNativeObject(cls->callStatic("make", {std::string("a")}));
    ASSERT_TRUE(made);
    EXPECT_EQ(std::get<std::string>(made->call("label")), "a");
    // The expected 2 counts code points: the first character takes two UTF-16 units, so counting
    // units would give 3.
    EXPECT_EQ(std::get<int>(made->call("length", {std::string("🌸花")})), 2);
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
    // one. The 3 characters are a, the replacement and b.
    EXPECT_EQ(std::get<int>(made->call("length", {std::string("a\x80"
                                                              "b")})),
              3)
        << "a byte that is not UTF-8 is one U+FFFD and leaves the next character alone";
    EXPECT_EQ(std::get<std::string>(cls->callStatic("labelOf", {made})), "a");
    // A null object pointer must arrive as Java's null and not make the call fail.
    EXPECT_EQ(std::get<std::string>(cls->callStatic("labelOf", {std::shared_ptr<NativeObject>()})),
              "null");
    EXPECT_FALSE(logged("failed"));
}

TEST_F(JavaBridgeTest, ReadsStaticFieldsOfEveryKind) {
    auto cls = probe();
    ASSERT_TRUE(cls);
    EXPECT_EQ(std::get<int>(cls->getStatic("answer")), 42);
    EXPECT_EQ(std::get<long long>(cls->getStatic("big")), 1LL << 40);
    EXPECT_EQ(std::get<bool>(cls->getStatic("ready")), true);
    EXPECT_EQ(std::get<std::string>(cls->getStatic("greeting")), "你好 🌸");
    std::shared_ptr<NativeObject> shared = asNativeObject(cls->getStatic("shared"));
    ASSERT_TRUE(shared);
    EXPECT_EQ(std::get<std::string>(shared->call("label")), "shared");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(cls->getStatic("nobody")));
}

// Each fault is a logged error and gives none; nothing is left pending in Java, so the next
// call works.
TEST_F(JavaBridgeTest, FaultsAreLoggedAndGiveNone) {
    // One fault: a name for failure messages, the call that provokes it and a part of the log line
    // it must leave.
    struct Case {
        const char* what;
        std::function<NativeValue(NativeClass&)> call;
        const char* logLine;
    };
    // An argument's C++ type is part of the lookup: 3 is an int, so twice(int) is sought and not
    // found, though twice works with a long long.
    const std::vector<Case> cases = {
        {"a missing method", [](NativeClass& c) { return c.callStatic("vanish"); },
         "has no public static method vanish()"},
        {"a wrong signature", [](NativeClass& c) { return c.callStatic("twice", {3}); },
         "has no public static method twice(int)"},
        {"an instance method called statically",
         [](NativeClass& c) { return c.callStatic("label"); },
         "has no public static method label()"},
        {"a throwing method", [](NativeClass& c) { return c.callStatic("boom"); },
         "threw java.lang.IllegalStateException: boom"},
        {"a checked exception", [](NativeClass& c) { return c.callStatic("throwsChecked"); },
         "threw java.lang.Exception: checked"},
        {"a missing field", [](NativeClass& c) { return c.getStatic("vanished"); },
         "has no public static field vanished"},
        {"an instance field", [](NativeClass& c) { return c.getStatic("notStatic"); },
         "has no public static field notStatic"},
    };
    auto cls = probe();
    ASSERT_TRUE(cls);
    for (const Case& c : cases) {
        // Each case must log its own line, not find one left by the case before.
        Log::clearCaptured();
        EXPECT_TRUE(std::holds_alternative<std::monostate>(c.call(*cls))) << c.what;
        EXPECT_TRUE(logged(c.logLine)) << c.what;
        // JNI permits very few calls while an exception is pending, so the bridge has to clear it
        // before it returns.
        EXPECT_FALSE(JavaEnvironment::current()->ExceptionCheck()) << c.what;
        EXPECT_EQ(std::get<int>(cls->getStatic("answer")), 42) << "after " << c.what;
    }

    Log::clearCaptured();
    // A class that is not found gives a null pointer, not an empty value.
    EXPECT_FALSE(NativeBridge::findClass("org.lovedrops.test.Vanished"));
    EXPECT_TRUE(logged("native class not found: org.lovedrops.test.Vanished"));
}

TEST_F(JavaBridgeTest, AnyThreadMayCall) {
    NativeValue fromThread;
    // A JNIEnv belongs to one thread and this new thread starts without one, so it must be
    // attached to the VM before the call can work.
    std::thread worker([&] {
        if (auto cls = probe()) fromThread = cls->callStatic("twice", {21LL});
    });
    // After join the worker's write to fromThread can be read without a lock.
    worker.join();
    EXPECT_EQ(std::get<long long>(fromThread), 42);
}

// Run again with -Xcheck:jni by its own CTest, which fails on any JNI warning: a local
// reference left behind by a call would pile up over these calls and be reported.
TEST_F(JavaBridgeTest, ManyCallsLeaveNoReferenceBehind) {
    auto cls = probe();
    ASSERT_TRUE(cls);
    // JNI frees local references by itself when native code returns to Java; this loop has no Java
    // caller, so they must be released call by call.
    for (int i = 0; i < 10000; ++i) {
        std::shared_ptr<NativeObject> made =
            asNativeObject(cls->callStatic("make", {std::string("p") + std::to_string(i)}));
        ASSERT_TRUE(made);
        // The label differs each round, from p0 to p9999, so a handle to an earlier object would
        // be noticed.
        ASSERT_EQ(std::get<std::string>(cls->callStatic("labelOf", {made})),
                  "p" + std::to_string(i));
        ASSERT_EQ(std::get<std::string>(cls->getStatic("greeting")), "你好 🌸");
        cls->callStatic("vanish");  // a failing lookup, too
    }
}

}  // namespace
}  // namespace engine
