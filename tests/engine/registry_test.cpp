/*
 * Checks how component types enter the registry: a base comes in with its derived type, and a name
 * can belong to one type only. The registry is reached through static calls and the tests remove
 * nothing they add, so each test uses type names of its own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/registry.h"

namespace {

// A base bound only by its own bind, and a type derived from it that is the only one listed.
class RegistryBase : public engine::Component {
    ENGINE_COMPONENT(RegistryBase, engine::Component)
public:
    std::string label;
    void Ring() {}
    static void bind(engine::Binder<RegistryBase>& b) {
        b.field("label", &RegistryBase::label).method("Ring", &RegistryBase::Ring);
    }
};

class RegistryDerived : public RegistryBase {
    ENGINE_COMPONENT(RegistryDerived, RegistryBase)
public:
    int count = 0;
    // Binds only its own field; `label` and `Ring` must come from the base's bind.
    static void bind(engine::Binder<RegistryDerived>& b) {
        b.field("count", &RegistryDerived::count);
    }
};

namespace first {
// The macro is given the bare name, so this class and the one in `second` both claim "Twin".
class Twin : public engine::Component {
    ENGINE_COMPONENT(Twin, engine::Component)
};
}  // namespace first

namespace second {
class Twin : public engine::Component {
    ENGINE_COMPONENT(Twin, engine::Component)
};
}  // namespace second

TEST(Registry, AddingATypeAddsAndBindsItsBaseFirst) {
    engine::Registry::add<RegistryDerived>();
    engine::Registry::add<RegistryDerived>();  // again: nothing changes

    const engine::TypeInfo* base = engine::Registry::find("RegistryBase");
    // Compares addresses: the registry must hand out the type's own static info. RegistryBase was
    // never added by name here.
    ASSERT_EQ(base, &RegistryBase::staticType());
    const engine::TypeInfo* derived = engine::Registry::find("RegistryDerived");
    ASSERT_EQ(derived, &RegistryDerived::staticType());
    EXPECT_EQ(base->allFields().size(), 1u) << "the base is bound once, by itself";
    // One inherited field plus one of its own, the base's first. The assertion also guards the
    // indexing below.
    ASSERT_EQ(derived->allFields().size(), 2u);
    EXPECT_EQ(derived->allFields()[0]->name, "label");
    EXPECT_EQ(derived->allFields()[1]->name, "count");
    EXPECT_TRUE(derived->hasOperation("Ring"));
}

TEST(Registry, ASecondTypeUnderATakenNameIsAnErrorNamingBoth) {
    engine::Registry::add<first::Twin>();
    try {
        // Must throw; otherwise FAIL ends the test.
        engine::Registry::add<second::Twin>();
        FAIL() << "the second Twin was accepted";
    } catch (const std::logic_error& error) {
        std::string message = error.what();
        EXPECT_NE(message.find("\"Twin\""), std::string::npos) << message;
        // The qualified names are needed because the short name cannot tell the two types apart.
        EXPECT_NE(message.find("first::Twin"), std::string::npos) << message;
        EXPECT_NE(message.find("second::Twin"), std::string::npos) << message;
    }
    EXPECT_EQ(engine::Registry::find("Twin"), &first::Twin::staticType()) << "the first stays";
}

}  // namespace
