/*
 * Writes an already formatted caption and value into two text fields.
 */
#include "lobby/cards/SpellInfoStatUI.h"

namespace lobby {

void SpellInfoStatUI::Init(const std::string& caption, const std::string& value) {
    _caption->SetText(caption);
    _value->SetText(value);
}

}  // namespace lobby
