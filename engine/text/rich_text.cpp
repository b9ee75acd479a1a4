/*
 * Turns UTF-8 text into code points, either bare or each carrying the colour, size and boldness
 * that inline tags give it. Both public functions walk the bytes through one decoder, which moves
 * the index on by at least one byte per call, so their loops end on malformed input too. The tag
 * parser keeps stacks of open colours and sizes and a count of open bolds, and stamps their
 * current state on each character it emits.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <string>

namespace eng {

namespace {
bool NamedColor(std::string_view name, Color& out) {
    static const std::pair<std::string_view, Color> kNames[] = {
        {"white", {1, 1, 1}},           {"black", {0, 0, 0}},         {"red", {1, 0, 0}},
        {"green", {0, 0.5f, 0}},        {"lime", {0, 1, 0}},          {"blue", {0, 0, 1}},
        {"yellow", {1, 0.92f, 0.016f}}, {"orange", {1, 0.65f, 0}},    {"purple", {0.5f, 0, 0.5f}},
        {"grey", {0.5f, 0.5f, 0.5f}},   {"gray", {0.5f, 0.5f, 0.5f}}, {"cyan", {0, 1, 1}},
        {"magenta", {1, 0, 1}},
    };
    // The match is exact and case-sensitive, and `out` is left untouched when no name fits.
    for (auto& [n, c] : kNames)
        if (n == name) {
            out = c;
            return true;
        }
    return false;
}

// "#rrggbb" (or another length TryParseHtmlColor takes) or a colour name; "bad" is a name, not hex.
bool IsColor(std::string_view value, Color& out) {
    return value.starts_with('#') ? TryParseHtmlColor(value, out) : NamedColor(value, out);
}

// Reads one code point at `i`, advancing it.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    // The lead byte's high bits give the number of continuation bytes; -1 marks a stray
    // continuation byte or an invalid lead.
    int extra = (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits: C3 A9 gives 3, then (3 << 6) | 0x29 = U+00E9.
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = static_cast<unsigned char>(s[i + k]);
        if ((n >> 6) != 2) {
            // Stops at the offending byte without consuming it, so C3 41 yields U+FFFD and then
            // 'A'.
            i += k;
            return 0xFFFD;
        }
        c = (c << 6) | (n & 0x3F);
    }
    i += extra + 1;
    return c;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) out.push_back(NextCodePoint(s, i));
    return out;
}

std::vector<StyledChar> ParseRichText(std::string_view s, bool rich) {
    std::vector<StyledChar> out;
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    for (size_t i = 0; i < s.size();) {
        if (rich && s[i] == '<') {
            size_t close = s.find('>', i);
            // Without a closing '>' the '<' is ordinary text, as in "a < b".
            if (close != std::string_view::npos) {
                std::string_view tag = s.substr(i + 1, close - i - 1);
                bool known = true;
                Color c;
                float size = 0;
                if (tag == "b")
                    ++bold;
                else if (tag == "/b")
                    bold = std::max(0, bold - 1);
                else if (tag == "/color") {
                    // A closing tag with nothing open is swallowed without effect.
                    if (!colors.empty()) colors.pop_back();
                } else if (tag == "/size") {
                    if (!sizes.empty()) sizes.pop_back();
                } else if (tag.starts_with("color=") && IsColor(tag.substr(6), c))
                    colors.push_back(c);
                else if (tag.starts_with("size=") &&
                         std::from_chars(tag.data() + 5, tag.data() + tag.size(), size).ec == std::errc() && size > 0)
                    sizes.push_back(size);
                else
                    known = false;
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        StyledChar ch;
        ch.character = NextCodePoint(s, i);
        if (!colors.empty()) {
            ch.hasColor = true;
            ch.color = colors.back();
        }
        // The innermost open size wins; 0 means no tag applies, which is why a size tag must be
        // above 0.
        ch.size = sizes.empty() ? 0 : sizes.back();
        ch.bold = bold > 0;
        out.push_back(ch);
    }
    return out;
}

}  // namespace eng
