/*
 * Strips tags only while rich text is on.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace engine {

std::string Text::plainText() const { return _richText ? RichText::Strip(_text) : _text; }

}  // namespace engine
