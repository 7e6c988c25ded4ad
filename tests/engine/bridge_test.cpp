/*
 * Exercises the bridge to native code with fakes in place of a platform, and the queue that
 * carries messages back from native threads. Outgoing calls start with a class looked up by name
 * in a static registry; a static call or field can yield an object, on which instance methods then
 * run. The public call functions lead to the virtual hooks that the fakes override, and turn
 * exceptions into an empty value plus a logged error. Incoming messages take a separate path, with
 * post on one thread and takeAll on another.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/bridge/native_bridge.h"
#include "engine/bridge/native_messages.h"
#include "engine/log/log.h"

namespace {

using engine::NativeArgs;
using engine::NativeBridge;
using engine::NativeValue;

using Call = std::pair<std::string, NativeArgs>;

// Stands in for the activity of an ad SDK: remembers every call it gets.
class FakeActivity : public engine::NativeObject {
public:
    std::vector<Call> calls;

protected:
    NativeValue invoke(const std::string& method, const NativeArgs& args) override {
        // Recorded before the method is acted on, so a call that throws is remembered too.
        calls.emplace_back(method, args);
        if (method == "Crash") throw std::runtime_error("activity is gone");
        if (method == "IsReady") return true;
        // An empty NativeValue holds std::monostate, which stands for no result.
        return {};
    }
};

// Stands in for a native class with a singleton getter and two static fields.
class FakeActivityClass : public engine::NativeClass {
public:
    // The same instance answers GetInstance and currentActivity, so tests can compare pointers to
    // see that the object came through the bridge unchanged.
    std::shared_ptr<FakeActivity> activity = std::make_shared<FakeActivity>();
    std::vector<Call> staticCalls;

protected:
    NativeValue invokeStatic(const std::string& method, const NativeArgs& args) override {
        staticCalls.emplace_back(method, args);
        if (method == "GetInstance") return activity;
        if (method == "Fail") throw std::runtime_error("no ad network");
        // An int does not derive from std::exception, so a handler for that type misses it and the
        // bridge needs a catch-all as well.
        if (method == "FailOddly") throw 42;
        return {};
    }
    NativeValue readStatic(const std::string& field) override {
        if (field == "currentActivity") return activity;
        if (field == "apiLevel") return 33;
        // The bridge logs this text after its own prefix: reading banner gives "native static
        // field banner failed: no static field banner".
        throw std::out_of_range("no static field " + field);
    }
};

const std::string kClassName = "com.example.ads.MainActivity";

class NativeBridgeTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
        NativeBridge::registerClass(kClassName, fake);
    }
    // The registry is static and would otherwise keep this fake alive and visible to the next
    // test.
    void TearDown() override { NativeBridge::unregisterAll(); }

    std::shared_ptr<FakeActivityClass> fake = std::make_shared<FakeActivityClass>();
};

TEST_F(NativeBridgeTest, StaticCallReachesTheClassWithItsArguments) {
    auto cls = NativeBridge::findClass(kClassName);
    ASSERT_EQ(cls, fake);
    // The std::string wrapper selects the string alternative of the variant. A bare literal is a
    // pointer, which older standard libraries would turn into bool.
    NativeValue result = cls->callStatic("GetInstance", {std::string("TtadManager"), 7});
    ASSERT_EQ(fake->staticCalls.size(), 1u);
    EXPECT_EQ(fake->staticCalls[0], Call("GetInstance", {std::string("TtadManager"), 7}));
    EXPECT_EQ(engine::asNativeObject(result), fake->activity);
}

TEST_F(NativeBridgeTest, InstanceMethodsRunOnTheReturnedObject) {
    auto activity = engine::asNativeObject(
        NativeBridge::findClass(kClassName)->callStatic("GetInstance", {std::string("Ads")}));
    ASSERT_NE(activity, nullptr);
    activity->call("Init", {std::string("5001121"), std::string("0"), 350});
    EXPECT_EQ(std::get<bool>(activity->call("IsReady")), true);
    const std::vector<Call> expected = {
        {"Init", {std::string("5001121"), std::string("0"), 350}},
        {"IsReady", {}},
    };
    EXPECT_EQ(fake->activity->calls, expected);
}

TEST_F(NativeBridgeTest, StaticFieldsAreRead) {
    auto cls = NativeBridge::findClass(kClassName);
    EXPECT_EQ(engine::asNativeObject(cls->getStatic("currentActivity")), fake->activity);
    EXPECT_EQ(std::get<int>(cls->getStatic("apiLevel")), 33);
    // A value that holds no object gives a null pointer, whereas std::get with the wrong type
    // throws.
    EXPECT_EQ(engine::asNativeObject(cls->getStatic("apiLevel")), nullptr);
}

TEST_F(NativeBridgeTest, MissingClassesAreNoneWithALoggedError) {
    EXPECT_EQ(NativeBridge::findClass("com.example.Missing"), nullptr);
    EXPECT_TRUE(engine::Log::contains("native class not found: com.example.Missing"));

    NativeBridge::unregisterAll();  // the desktop game without a native part
    EXPECT_EQ(NativeBridge::findClass(kClassName), nullptr);
    // One error from each of the two failed lookups.
    EXPECT_EQ(engine::Log::errorCount(), 2u);
}

TEST_F(NativeBridgeTest, FailuresInsideTheNativePartBecomeNoneAndALoggedError) {
    auto cls = NativeBridge::findClass(kClassName);
    auto activity = engine::asNativeObject(cls->getStatic("currentActivity"));
    struct Case {
        std::string name;
        std::function<NativeValue()> call;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"static call", [&] { return cls->callStatic("Fail"); },
         "native static call Fail failed: no ad network"},
        {"static call, odd exception", [&] { return cls->callStatic("FailOddly"); },
         "native static call FailOddly failed with an unknown exception"},
        {"missing static field", [&] { return cls->getStatic("banner"); },
         "native static field banner failed: no static field banner"},
        {"instance call",
         [&] {
             return activity->call("Crash", {1, 2});
         },
         "native call Crash failed: activity is gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count of 1 below belongs to this failure alone.
        engine::Log::clearCaptured();
        NativeValue result;
        EXPECT_NO_THROW(result = c.call());
        EXPECT_TRUE(std::holds_alternative<std::monostate>(result));
        EXPECT_TRUE(engine::Log::contains(c.logged));
        EXPECT_EQ(engine::Log::errorCount(), 1u);
    }
}

TEST(NativeMessagesTest, MessagesFromAnotherThreadArriveInOrder) {
    engine::NativeMessages::takeAll();  // nothing left over from elsewhere
    constexpr int kCount = 2000;
    std::thread nativeThread([] {
        for (int i = 0; i < kCount; ++i)
            engine::NativeMessages::post({"TtadManager", "TestBackCall", std::to_string(i)});
    });
    // The game loop drains between frames while the native thread is still posting.
    std::vector<engine::NativeMessage> received;
    // A drain may return several messages or none, so the loop counts messages, not drains.
    // Appending each batch in turn keeps the posting order across batches.
    while (received.size() < kCount) {
        for (engine::NativeMessage& message : engine::NativeMessages::takeAll())
            received.push_back(std::move(message));
        std::this_thread::yield();
    }
    // After the join no post can still be under way, so the empty check at the end also rules out
    // surplus messages.
    nativeThread.join();

    ASSERT_EQ(received.size(), size_t(kCount));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(received[i].objectName, "TtadManager");
        EXPECT_EQ(received[i].method, "TestBackCall");
        // ASSERT stops at the first mismatch; one message out of place could shift the rest and
        // report up to 2000 failures.
        ASSERT_EQ(received[i].argument, std::to_string(i));
    }
    EXPECT_TRUE(engine::NativeMessages::takeAll().empty());
}

}  // namespace
