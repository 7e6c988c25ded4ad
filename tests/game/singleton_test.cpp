/*
 * Checks a singleton base class inside a headless world. Each test puts scenes as JSON into the
 * fixture's map, loads them by name, and reads the static Instance, the objects left in the world
 * and the captured log. One probe component counts its awake runs; another also answers for an
 * interface, so callers can reach it without knowing the manager's type. Instance outlives a
 * single scene, so the order of loads within a test matters.
 */
#include "game/base/singleton1.h"

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "game/base/registered.h"
#include "tests/game/spine_fixture.h"

namespace {

// A singleton whose own initialisation counts how often it ran, on any component.
class SingletonProbe : public game::Singleton1<SingletonProbe> {
    ENGINE_COMPONENT(SingletonProbe, game::Singleton1<SingletonProbe>)
public:
    static inline int initialisations = 0;

protected:
    // The count goes up whether or not the base kept this object, so a duplicate is counted too.
    void awake() override {
        Singleton1::awake();
        ++initialisations;
    }
};

class SingletonTest : public SpineTest {
protected:
    // The base set-up clears the log that countLines reads. The counter is static and would
    // otherwise carry over from an earlier test in the same process.
    void SetUp() override {
        SpineTest::SetUp();
        engine::Registry::add<SingletonProbe>();
        SingletonProbe::initialisations = 0;
    }

    // The extra braces around the component make "components" an array holding one object; without
    // them its pairs would form a plain object.
    static Json probe(const std::string& name, bool persistent, bool active = true) {
        return {{"name", name},
                {"active", active},
                {"components", {{{"type", "SingletonProbe"}, {"_IsPersistent", persistent}}}}};
    }

    static constexpr const char* kLine = "SingletonProbe Awake Completed!";
};

TEST_F(SingletonTest, DuplicateDestroysItselfSilentlyAfterItsOwnInitialisation) {
    scenes["A"] = {{"objects", {probe("first", true), probe("second", true)}}};
    load("A");
    ASSERT_TRUE(SingletonProbe::Instance);
    EXPECT_EQ(SingletonProbe::Instance->gameObject().name(), "first");
    EXPECT_EQ(world().find("second"), nullptr);
    EXPECT_EQ(countLines(kLine), 1);
    EXPECT_EQ(SingletonProbe::initialisations, 2) << "the duplicate still initialises once";
}

TEST_F(SingletonTest, PersistentOneSurvivesLoadsAndStaysTheRegisteredOne) {
    scenes["Boot"] = {{"objects", {probe("kept", true)}}};
    scenes["Other"] = {{"objects", Json::array()}};
    load("Boot");
    // Taken before the later loads, so the comparison below is by address: a rebuilt object that
    // is merely also named "kept" does not count.
    engine::GameObject* kept = &SingletonProbe::Instance->gameObject();
    load("Other");
    load("Boot");  // brings a duplicate, which goes
    ASSERT_TRUE(SingletonProbe::Instance);
    EXPECT_EQ(&SingletonProbe::Instance->gameObject(), kept);
    EXPECT_EQ(world().findObjectsOfType<SingletonProbe>().size(), 1u);
    EXPECT_EQ(countLines(kLine), 1);
}

TEST_F(SingletonTest, PerSceneOneIsReleasedWithItsSceneAndTheNextRegistersAnew) {
    scenes["Play"] = {{"objects", {probe("controller", false)}}};
    scenes["Other"] = {{"objects", Json::array()}};
    load("Play");
    load("Other");
    EXPECT_FALSE(SingletonProbe::Instance);
    load("Play");
    ASSERT_TRUE(SingletonProbe::Instance);
    // One line for each load of "Play", where the persistent probe above logs once over all its
    // loads.
    EXPECT_EQ(countLines(kLine), 2);
}

TEST_F(SingletonTest, InstanceAwakeFindsAShownComponentOnly) {
    scenes["A"] = {{"objects", {probe("hidden", false, false)}}};
    load("A");
    EXPECT_EQ(SingletonProbe::InstanceAwake(), nullptr) << "a hidden one has not awoken";
    scenes["B"] = {{"objects", {probe("shown", false)}}};
    load("B");
    // Cleared by hand while the component lives, so InstanceAwake has to find it and put it back
    // into Instance.
    SingletonProbe::Instance = nullptr;
    SingletonProbe* found = SingletonProbe::InstanceAwake();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().name(), "shown");
    EXPECT_EQ(SingletonProbe::Instance.get(), found);
}

// What a subsystem below a manager sees of it.
class ProbeState : public game::Registered<ProbeState> {
public:
    virtual std::string owner() const = 0;

protected:
    // Protected, so code that holds only a ProbeState pointer cannot delete the manager through
    // it.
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

// The interface is what the manager's Instance is, through scene loads: the subsystems below
// read what they read before they had the interface.
TEST_F(SingletonTest, AnInterfaceAnswersWithItsManagersInstanceAndNoneIsADataError) {
    engine::Registry::add<ProbeManager>();
    scenes["Play"] = {
        {"objects", {{{"name", "controller"}, {"components", {{{"type", "ProbeManager"}}}}}}}};
    scenes["Other"] = {{"objects", Json::array()}};
    load("Play");
    ASSERT_NE(ProbeState::current(), nullptr);
    EXPECT_EQ(ProbeState::get().owner(), "controller");
    load("Other");
    EXPECT_EQ(ProbeState::current(), nullptr);
    EXPECT_THROW(ProbeState::get(), engine::DataError);
    load("Play");
    ASSERT_TRUE(ProbeManager::Instance) << "the next scene's manager registers anew";
    // The interface is a second base and may lie at another address inside the manager, so the
    // pointer is converted before comparing.
    EXPECT_EQ(ProbeState::current(), static_cast<ProbeState*>(ProbeManager::Instance.get()));
}

}  // namespace
