#pragma once
// Text with inline tags: <color=#rrggbb> or <color=red>, <size=N> (font size units), <b>, each closed by its
// </tag>. A tag that is not one of these stays as written.
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct StyledChar {
    char32_t character = 0;
    bool hasColor = false;  // a colour tag applies (else the text's own colour)
    Color color = Color::White();
    float size = 0;  // from a size tag; 0: the text's own size
    bool bold = false;
};

// Decodes UTF-8 (a malformed byte becomes U+FFFD) and, when `rich`, applies the tags.
std::vector<StyledChar> ParseRichText(std::string_view utf8, bool rich);
// Decodes UTF-8 without tags.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace eng
