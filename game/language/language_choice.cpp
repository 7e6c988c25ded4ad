/*
 * Turns a stored code or the system's language into a position in `kCodes`. A stored choice wins
 * over the system setting, and both paths only read, so asking again is harmless.
 */
#include "game/language/language_choice.h"

#include <algorithm>
#include <string>

#include "engine/store/store.h"
#include "engine/system/system_services.h"

namespace game {

std::optional<int> LanguageChoice::index() {
    engine::Store& store = engine::Store::instance();
    // Once the key exists its code alone decides: an unknown one gives none here, without falling
    // back to the system language.
    if (store.hasKey(Constant::Language)) return indexOfCode(store.getString(Constant::Language));
    return systemIndex();
}

int LanguageChoice::systemIndex() {
    // The numbers are positions in `kCodes`, so a change in the order of that array has to be made
    // here too.
    switch (engine::System::language()) {
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::ChineseSimplified:
            return 0;
        case engine::SystemLanguage::ChineseTraditional:
            return 1;
        case engine::SystemLanguage::Japanese:
            return 3;
        case engine::SystemLanguage::Korean:
            return 4;
        default:
            return 2;
    }
}

std::optional<int> LanguageChoice::indexOfCode(std::string_view code) {
    auto found = std::find(kCodes.begin(), kCodes.end(), code);
    if (found == kCodes.end()) return std::nullopt;
    return int(found - kCodes.begin());
}

}  // namespace game
