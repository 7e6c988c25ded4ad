#include "game/base/registered.h"

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "game/base/singleton1.h"
#include "tests/game/spine_fixture.h"

namespace {

// What a subsystem below the manager sees of it.
class ProbeState : public game::Registered<ProbeState> {
public:
    virtual std::string owner() const = 0;

protected:
    ~ProbeState() = default;
};

// A manager that answers for its state the way the play controller and the game-wide manager
// do.
class ProbeManager : public game::Singleton1<ProbeManager>, public ProbeState {
    ENGINE_COMPONENT(ProbeManager, game::Singleton1<ProbeManager>)
public:
    std::string owner() const override { return gameObject().name(); }

protected:
    void awake() override {
        Singleton1::awake();
        answerWith<ProbeManager>();
    }
};

class RegisteredTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        engine::Registry::add<ProbeManager>();
    }

    static Json manager(const std::string& name) {
        return {{"name", name}, {"components", {{{"type", "ProbeManager"}}}}};
    }
};

// The interface is what the manager's Instance is, through scene loads: what the subsystems
// below read is what they read before they had the interface.
TEST_F(RegisteredTest, TheInterfaceIsTheManagersInstanceAndNoneIsADataError) {
    scenes["Play"] = {{"objects", {manager("controller")}}};
    scenes["Other"] = {{"objects", Json::array()}};
    load("Play");
    ASSERT_NE(ProbeState::current(), nullptr);
    EXPECT_EQ(ProbeState::get().owner(), "controller");
    load("Other");
    EXPECT_EQ(ProbeState::current(), nullptr);
    EXPECT_THROW(ProbeState::get(), engine::DataError);
    load("Play");
    ASSERT_TRUE(ProbeManager::Instance) << "the next scene's instance registers anew";
    EXPECT_EQ(ProbeState::current(), static_cast<ProbeState*>(ProbeManager::Instance.get()));
}

}  // namespace
