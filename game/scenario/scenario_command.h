#pragma once

#include <string>
#include <vector>

namespace game {

// What one line of a scenario file asks for (tests/scenarios/README.md; the forms are listed
// in scenario_parser.cpp). The expectations come last.
enum class ScenarioVerb {
    Store,
    Language,
    Boot,
    Play,
    Wait,
    Tap,
    Press,
    Pick,
    Drop,
    Merge,
    Back,
    Choose,  // choose N
    ExpectShown,
    ExpectHidden,
    ExpectPanel,
    ExpectEnding,
    ExpectNoEnding,
    ExpectKey,
    ExpectNoKey,
    ExpectItem,
    ExpectNoItem,
    ExpectLocked,
    ExpectUnlocked,
    ExpectScene,
    ExpectLog,
    ExpectPicture,  // expect picture NAME PICTURE
};

// One command with its arguments. Its word arguments come in the order its form names them:
// `store KEY VALUE` has words {KEY, VALUE}, `press CLASS.OPERATION` has {CLASS, OPERATION},
// `expect panel success` has {"success"}; ID or N is `number`, S is `seconds` (`drop ID on
// NAME` has the number ID and the words {NAME}). A VALUE that is an integer is also `number`.
struct ScenarioCommand {
    int line = 0;      // 1-based line of the file
    std::string text;  // the line as written, without its comment
    ScenarioVerb verb = ScenarioVerb::Boot;
    std::vector<std::string> words;
    int number = 0;             // ID or N
    double seconds = 0;         // S
    bool integerValue = false;  // VALUE is an integer (written without quotes), in `number`

    bool isExpectation() const { return verb >= ScenarioVerb::ExpectShown; }
};

}  // namespace game
