#include "game/hints/tip_content.h"

namespace game {

void TipCOntent::ChangeText(const std::string& content) {
    text->text = content;
}

}  // namespace game
