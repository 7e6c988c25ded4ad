// A delayed call by name made in code (`invoke("likai", 1)`) relies on a binding that the
// compiler cannot check: a name the class does not bind fails only when a player reaches
// that step. Code uses the typed forms (`after(1, &NanEr::likai)` in the level scripts,
// `invoke([this] { ... }, "label", T)` elsewhere); a by-name call left in code must name an
// operation its class binds. The check reads the sources of game/, since the calls that
// matter are on paths a test may never walk; the class of a call is the one whose member is
// defined around it (or whose class body holds it, in a header).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/binder.h"
#include "engine/core/registry.h"
#include "engine/engine_components.h"
#include "game/game_components.h"

namespace {

namespace fs = std::filesystem;

struct ByNameCall {
    std::string className;
    std::string operation;
    int line;
    bool operator==(const ByNameCall&) const = default;
};

std::vector<ByNameCall> byNameCallsIn(const std::string& source) {
    // A member defined out of the class ("void NanEr::she2() {") or a class body, at the
    // start of a line as clang-format leaves them.
    static const std::regex memberDefinition(R"(^\w[\w:<>*& ]*?\b(\w+)::~?\w+\s*\()");
    static const std::regex classBody(R"(^(?:class|struct)\s+(\w+))");
    // invoke("name", ...) of the component itself: not std::invoke, not a native object's.
    static const std::regex byNameInvoke(R"re((?:^|[^\w.>:])invoke\s*\(\s*"([^"]+)")re");
    std::vector<ByNameCall> calls;
    std::istringstream lines(source);
    std::string line, className;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch match;
        if (std::regex_search(line, match, classBody) ||
            std::regex_search(line, match, memberDefinition))
            className = match[1];
        const std::string code = line.substr(0, line.find("//"));
        if (std::regex_search(code, match, byNameInvoke))
            calls.push_back({className, match[1], number});
    }
    return calls;
}

TEST(ByNameCalls, TheScanFindsByNameCallsAndTheirClass) {
    const std::string source = R"(
#include "game/levels/group02/nan_er.h"
void NanEr::she2() {
    invoke("likai", 1);
    invoke([this] { likai(); }, "likai", 1);  // typed: not a by-name call
    std::invoke(onDone);
    jo->invoke("Init", args);
    // invoke("commented", 1);
}
class TtadManager : public AdBridge {
    void start() { invoke("LoadBanner", 0.2f); }
};)";
    const std::vector<ByNameCall> expected = {{"NanEr", "likai", 4},
                                              {"TtadManager", "LoadBanner", 11}};
    EXPECT_EQ(byNameCallsIn(source), expected);
}

TEST(ByNameCalls, EveryByNameCallInTheGameNamesABoundOperation) {
    engine::registerEngineComponents();
    game::registerGameComponents();
    const fs::path gameSources = fs::path(LOVEDROPS_SOURCE_DIR) / "game";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(gameSources)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        ++files;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        for (const ByNameCall& call : byNameCallsIn(text.str())) {
            const std::string where = file.lexically_relative(LOVEDROPS_SOURCE_DIR).string() + ":" +
                                      std::to_string(call.line) + ": ";
            const engine::TypeInfo* type = engine::Registry::find(call.className);
            if (!type) {
                ADD_FAILURE() << where << "invoke(\"" << call.operation << "\") in "
                              << call.className << ", which is not a registered component";
                continue;
            }
            EXPECT_TRUE(type->hasOperation(call.operation))
                << where << call.className << " binds no operation \"" << call.operation
                << "\" (use the typed form: after(T, &" << call.className << "::" << call.operation
                << "))";
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
