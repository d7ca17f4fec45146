/*
 * Finds control characters in byte strings, cuts text on a character boundary, and rewrites text
 * so that it fits on one log line. Two helpers look at a single position and answer with a length
 * in bytes, 0 meaning no match, and escaping advances by that length. It asks for a control
 * character first and a well-formed sequence second, because a byte such as 0x0A is also valid
 * UTF-8 and would otherwise be copied raw.
 */
#include "engine/services/ControlCharacters.h"

#include <cstdio>

namespace engine {

namespace {

// Length in bytes of the control character starting at text[i], or 0 when there is none.
std::size_t ControlLength(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7f) return 1;
    // C1 controls take two bytes in UTF-8: U+0085 is 0xC2 0x85. A lone 0xC2 at the end of the text
    // gives 0 here, and escaping then treats it as a byte that is not UTF-8.
    if (byte == 0xc2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9f) return 2;
    }
    return 0;
}

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when the byte there starts none.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;   // no overlong forms
        if (lead == 0xed) high = 0x9f;  // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // Checked before a following byte is read, so a sequence broken off by the end of the text
    // gives 0 without reading past it.
    if (i + length > text.size()) return 0;
    if (at(1) < low || at(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (at(k) < 0x80 || at(k) > 0xbf) return 0;
    return length;
}

void AppendEscaped(unsigned char byte, std::string& out) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += hex;
}

}  // namespace

std::string CutText(std::string_view text, std::size_t length) {
    if (text.size() <= length) return std::string(text);
    std::size_t end = length;
    // text[end] is the first byte left out; a continuation byte there means the cut falls inside a
    // character. "aé" is three bytes: cut at 2, it steps back to 1 and gives "a…". The ellipsis
    // comes on top of length.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)  // inside a letter
        --end;
    return std::string(text.substr(0, end)) + "…";
}

bool HasControlCharacter(std::string_view text) {
    // Going byte by byte gives no false match inside a longer character, since 0xC2 is never a
    // continuation byte.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (ControlLength(text, i) > 0) return true;
    return false;
}

std::string EscapeControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t control = ControlLength(text, i); control > 0) {
            // Each byte of a two-byte control is escaped separately, so U+0085 becomes \xC2\x85.
            for (std::size_t end = i + control; i < end; ++i)
                AppendEscaped(static_cast<unsigned char>(text[i]), out);
        } else if (const std::size_t character = Utf8Length(text, i); character > 0) {
            out.append(text.substr(i, character));
            i += character;
        } else {
            AppendEscaped(static_cast<unsigned char>(text[i++]), out);  // not UTF-8
        }
    }
    return out;
}

}  // namespace engine
