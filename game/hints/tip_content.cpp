/*
 * Replaces the referenced label's text with the string passed in.
 */
#include "game/hints/tip_content.h"

namespace game {

void TipCOntent::ChangeText(const std::string& content) {
    text->text = content;
}

void TipCOntent::bind(engine::Binder<TipCOntent>& b) {
    b.field("text", &TipCOntent::text);
}

}  // namespace game
