#include "engine/services/ControlCharacters.h"

#include <cstdio>

namespace engine {

namespace {

// Length in bytes of the control character starting at text[i], or 0 when there is none.
std::size_t ControlLength(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7f) return 1;
    if (byte == 0xc2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9f) return 2;
    }
    return 0;
}

}  // namespace

bool HasControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (ControlLength(text, i) > 0) return true;
    return false;
}

std::string EscapeControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = ControlLength(text, i);
        if (length == 0) {
            out += text[i++];
            continue;
        }
        for (std::size_t end = i + length; i < end; ++i) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[i]));
            out += hex;
        }
    }
    return out;
}

}  // namespace engine
