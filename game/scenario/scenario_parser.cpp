#include "game/scenario/scenario_parser.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/app/engine.h"
#include "game/scenario/scenario_numbers.h"

namespace game {
namespace {

struct Token {
    std::string text;
    bool quoted = false;
};

// The command forms, as the scenario format documents them. Upper-case words are
// arguments, the others must be written as they stand (and not in quotes).
struct Form {
    const char* pattern;
    ScenarioVerb verb;
};

constexpr Form kForms[] = {
    {"store KEY VALUE", ScenarioVerb::Store},
    {"language CODE", ScenarioVerb::Language},
    {"boot", ScenarioVerb::Boot},
    {"play N", ScenarioVerb::Play},
    {"wait S", ScenarioVerb::Wait},
    {"tap NAME", ScenarioVerb::Tap},
    {"press CLASS.OPERATION", ScenarioVerb::Press},
    {"pick ID", ScenarioVerb::Pick},
    {"drop ID on NAME", ScenarioVerb::Drop},
    {"merge ID", ScenarioVerb::Merge},
    {"back", ScenarioVerb::Back},
    {"choose N", ScenarioVerb::Choose},
    {"expect shown NAME", ScenarioVerb::ExpectShown},
    {"expect hidden NAME", ScenarioVerb::ExpectHidden},
    {"expect panel success", ScenarioVerb::ExpectPanel},
    {"expect panel failure", ScenarioVerb::ExpectPanel},
    {"expect panel none", ScenarioVerb::ExpectPanel},
    {"expect ending NAME", ScenarioVerb::ExpectEnding},
    {"expect no ending NAME", ScenarioVerb::ExpectNoEnding},
    {"expect key KEY VALUE", ScenarioVerb::ExpectKey},
    {"expect nokey KEY", ScenarioVerb::ExpectNoKey},
    {"expect item ID", ScenarioVerb::ExpectItem},
    {"expect noitem ID", ScenarioVerb::ExpectNoItem},
    {"expect locked", ScenarioVerb::ExpectLocked},
    {"expect unlocked", ScenarioVerb::ExpectUnlocked},
    {"expect scene NAME", ScenarioVerb::ExpectScene},
    {"expect log TEXT", ScenarioVerb::ExpectLog},
    {"expect picture NAME PICTURE", ScenarioVerb::ExpectPicture},
};

std::vector<std::string> wordsOf(std::string_view pattern) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < pattern.size()) {
        size_t end = pattern.find(' ', start);
        if (end == std::string_view::npos) end = pattern.size();
        words.emplace_back(pattern.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

bool isArgument(const std::string& word) {
    return !word.empty() && std::isupper(static_cast<unsigned char>(word[0]));
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Splits a line into words; none for a blank line or a comment. An unclosed quote is an error.
std::optional<std::vector<Token>> tokenize(std::string_view line, std::string& error) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token token{"", true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    token.text += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    token.text += line[i++];
                }
            }
            if (!closed) {
                error = "a quoted text is not closed";
                return std::nullopt;
            }
            tokens.push_back(std::move(token));
        } else {
            Token token;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#' && line[i] != '"')
                token.text += line[i++];
            tokens.push_back(std::move(token));
        }
    }
    return tokens;
}

// The game holds levels, chapters, item ids and the store's integers as 32-bit integers; the
// first three are never negative.
constexpr int32_t kSmallestInt = std::numeric_limits<int32_t>::min();
constexpr int32_t kLargestInt = std::numeric_limits<int32_t>::max();

// A VALUE written as a whole number (digits, a minus sign first or not) is an integer; any other
// word is a text.
bool looksWhole(const std::string& text) {
    const size_t digits = text.starts_with('-') ? 1 : 0;
    return text.size() > digits && std::all_of(text.begin() + long(digits), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

// Whether the line's words have the form's shape: as many words, the fixed ones as written.
bool hasShape(const std::vector<std::string>& pattern, const std::vector<Token>& tokens) {
    if (pattern.size() != tokens.size()) return false;
    for (size_t i = 0; i < pattern.size(); ++i)
        if (!isArgument(pattern[i]) && (tokens[i].quoted || tokens[i].text != pattern[i]))
            return false;
    return true;
}

// Fills the command's arguments from a line of the form's shape; the problem with a value
// when one does not fit.
std::optional<std::string> readArguments(const std::vector<std::string>& pattern,
                                         const std::vector<Token>& tokens,
                                         ScenarioCommand& command) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        const std::string& word = pattern[i];
        const std::string& value = tokens[i].text;
        if (!isArgument(word)) {
            // Which panel is the one fixed word a command needs to know.
            if (command.verb == ScenarioVerb::ExpectPanel && i == 2) command.words.push_back(word);
            continue;
        }
        if (word == "ID" || word == "N") {
            std::optional<int32_t> number = readWholeNumber(value, 0, kLargestInt);
            if (!number)
                return word + " must be a whole number from 0 to " + std::to_string(kLargestInt) +
                       ", not " + quoted(value);
            command.number = *number;
            continue;
        } else if (word == "S") {
            constexpr double kLongest = engine::Engine::kLongestRunSeconds;
            std::optional<double> time = readSeconds(value, kLongest);
            if (!time)
                return "S must be a number of seconds from 0 to " + std::to_string(int(kLongest)) +
                       ", not " + quoted(value);
            command.seconds = *time;
            continue;
        } else if (word == "CLASS.OPERATION") {
            const size_t dot = value.find('.');
            if (dot == std::string::npos || dot == 0 || dot + 1 == value.size() ||
                value.find('.', dot + 1) != std::string::npos)
                return "expected CLASS.OPERATION (such as UIGameManager.Next), not " +
                       quoted(value);
            command.words.push_back(value.substr(0, dot));
            command.words.push_back(value.substr(dot + 1));
            continue;
        } else if (word == "VALUE") {
            // An integer when written as one and not in quotes; "" is an empty text.
            command.integerValue = !tokens[i].quoted && looksWhole(value);
            if (command.integerValue) {
                std::optional<int32_t> number = readWholeNumber(value, kSmallestInt, kLargestInt);
                if (!number)
                    return "VALUE must be a text in quotes or a whole number from " +
                           std::to_string(kSmallestInt) + " to " + std::to_string(kLargestInt) +
                           ", not " + quoted(value);
                command.number = *number;
            }
        } else if (value.empty()) {
            return word + " must not be empty";
        }
        command.words.push_back(value);
    }
    return std::nullopt;
}

// Why a line fits no form: an unknown command, or the forms it should have had.
std::string misfit(const std::vector<Token>& tokens) {
    auto sharesWords = [&](const std::vector<std::string>& pattern, size_t count) {
        for (size_t i = 0; i < count; ++i)
            if (i >= pattern.size() || i >= tokens.size() || isArgument(pattern[i]) ||
                tokens[i].quoted || tokens[i].text != pattern[i])
                return false;
        return true;
    };
    // "expect" is followed by what is expected: match on both words when the second is known.
    size_t depth = 1;
    if (tokens.size() >= 2 && !tokens[0].quoted && tokens[0].text == "expect") {
        for (const Form& form : kForms)
            if (sharesWords(wordsOf(form.pattern), 2)) depth = 2;
        if (depth == 1) {
            // What may follow "expect": its fixed words up to the first argument ("no ending"),
            // or only the first of them where the form has no argument ("panel").
            std::vector<std::string> known;
            for (const Form& form : kForms) {
                const std::vector<std::string> pattern = wordsOf(form.pattern);
                if (pattern[0] != "expect") continue;
                std::string what = pattern[1];
                for (size_t i = 2; i < pattern.size() && !isArgument(pattern[i]); ++i)
                    if (isArgument(pattern.back())) what += " " + pattern[i];
                if (std::find(known.begin(), known.end(), what) == known.end())
                    known.push_back(what);
            }
            std::string list;
            for (const std::string& what : known) list += (list.empty() ? "" : ", ") + what;
            return "unknown expectation " + quoted("expect " + tokens[1].text) +
                   " (known: " + list + ")";
        }
    }
    std::string forms;
    for (const Form& form : kForms)
        if (sharesWords(wordsOf(form.pattern), depth))
            forms += (forms.empty() ? "" : " | ") + std::string(form.pattern);
    if (forms.empty()) return "unknown command " + quoted(tokens[0].text);
    return "expected " + forms;
}

std::string trimmed(std::string_view line) {
    // Drop the comment (outside quotes) and the surrounding blanks.
    bool inQuotes = false;
    size_t end = line.size();
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && inQuotes) {
            ++i;
        } else if (line[i] == '"') {
            inQuotes = !inQuotes;
        } else if (line[i] == '#' && !inQuotes) {
            end = i;
            break;
        }
    }
    std::string_view text = line.substr(0, end);
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

ParsedScenario parseScenario(std::string_view text) {
    ParsedScenario parsed;
    int bootLine = 0;  // the first line that starts the game
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        auto fail = [&](const std::string& why) { parsed.errors.push_back({lineNumber, why}); };

        std::string error;
        std::optional<std::vector<Token>> tokens = tokenize(line, error);
        if (!tokens) {
            fail(error);
            continue;
        }
        if (tokens->empty()) continue;

        const Form* form = nullptr;
        std::vector<std::string> pattern;
        for (const Form& candidate : kForms) {
            pattern = wordsOf(candidate.pattern);
            if (hasShape(pattern, *tokens)) {
                form = &candidate;
                break;
            }
        }
        if (!form) {
            fail(misfit(*tokens));
            continue;
        }
        ScenarioCommand command;
        command.line = lineNumber;
        command.text = trimmed(line);
        command.verb = form->verb;
        if (std::optional<std::string> problem = readArguments(pattern, *tokens, command)) {
            fail(pattern[0] + ": " + *problem);
            continue;
        }
        if ((command.verb == ScenarioVerb::Store || command.verb == ScenarioVerb::Language) &&
            bootLine != 0) {
            fail(pattern[0] + " must come before the game starts (line " +
                 std::to_string(bootLine) + ")");
            continue;
        }
        if ((command.verb == ScenarioVerb::Boot || command.verb == ScenarioVerb::Play) &&
            bootLine == 0)
            bootLine = lineNumber;
        parsed.commands.push_back(std::move(command));
    }
    return parsed;
}

}  // namespace game
