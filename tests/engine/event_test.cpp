/*
 * Checks that an onClick entry written in scene JSON is bound to a component method and reaches it
 * with its object argument. A scene string goes through SceneFile, which relies on the types added
 * to Registry and reports unusable bindings while loading. Valid roots then move into a World,
 * where invoking onClick runs the method.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/event.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/button.h"

namespace {

// Shows the panel it is given, as a screen's "open this panel" button does.
class PanelOpener : public engine::Component {
    ENGINE_COMPONENT(PanelOpener, engine::Component)
public:
    int closes = 0;
    void OpenPanel(engine::GameObject& panel) { panel.setActive(true); }
    void CloseAll() { ++closes; }
    static void bind(engine::Binder<PanelOpener>& b) {
        // The parameter list decides what a binding may say: OpenPanel requires an argument,
        // CloseAll refuses one.
        b.method("OpenPanel", &PanelOpener::OpenPanel).method("CloseAll", &PanelOpener::CloseAll);
    }
};

// Menu becomes root 0 and Settings root 1, so an argument naming Settings refers to an object that
// comes later in the text.
std::string sceneWithBinding(const std::string& binding) {
    return R"({"objects": [
        {"name": "Menu", "components": [{"type": "PanelOpener"},
            {"type": "Button", "onClick": [)" +
           binding + R"(]}]},
        {"name": "Settings", "active": false}
    ]})";
}

class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before each test, so adding a type again must be harmless.
        engine::Registry::add<engine::Button>();
        engine::Registry::add<PanelOpener>();
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
    }
};

TEST_F(EventTest, BindingPassesItsObjectArgument) {
    auto result = engine::SceneFile::loadString(
        sceneWithBinding(R"({"target": "Menu", "method": "OpenPanel", "argument": "Settings"})"),
        "menu.json");
    // The streamed part is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(result.ok()) << result.errors.front();
    engine::World world;
    // The root is moved into the world, so the returned pointer is for use only while the world
    // keeps the object.
    engine::GameObject* menu = world.addRoot(std::move(result.roots[0]));
    engine::GameObject* settings = world.addRoot(std::move(result.roots[1]));
    menu->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_TRUE(settings->activeSelf());
}

TEST_F(EventTest, ArgumentMustFitTheOperation) {
    struct Case {
        const char* binding;
        const char* problem;
    } cases[] = {
        {R"({"target": "Menu", "method": "OpenPanel"})",
         "unknown operation \"OpenPanel\" without an argument"},
        {R"({"target": "Menu", "method": "CloseAll", "argument": "Settings"})",
         "unknown operation \"CloseAll\" taking a scene object"},
        {R"({"target": "Menu", "method": "OpenPanel", "argument": "Nowhere"})", "Nowhere"},
    };
    for (const Case& c : cases) {
        auto result = engine::SceneFile::loadString(sceneWithBinding(c.binding), "menu.json");
        ASSERT_FALSE(result.ok()) << c.binding;
        EXPECT_NE(result.errors.front().find(c.problem), std::string::npos)
            << result.errors.front();
    }
}

}  // namespace
