// A scenario file's text (tests/scenarios/*.scenario) into the scenario parser.
#include <cstddef>
#include <cstdint>

#include "game/scenario/scenario_parser.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const game::ParsedScenario parsed = game::parseScenario(fuzz::text(data, size));
    // Every command and every error names a line of the input.
    const auto lineCount = [&] {
        int lines = 1;
        for (size_t i = 0; i < size; ++i) lines += data[i] == '\n';
        return lines;
    }();
    for (const game::ScenarioCommand& command : parsed.commands)
        if (command.line < 1 || command.line > lineCount) __builtin_trap();
    for (const game::ScenarioError& error : parsed.errors)
        if (error.line < 1 || error.line > lineCount) __builtin_trap();
    return 0;
}
