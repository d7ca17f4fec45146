#pragma once
// Control characters in texts that come from outside (addresses, hero names): refused by some services,
// and never written raw into the one-line-per-entry log.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// True for any C0 control byte, DEL, or a UTF-8 encoded C1 control (U+0080 to U+009F).
bool HasControlCharacter(std::string_view text);

// The start of a text, cut on a character boundary, with "…" when it was longer.
std::string CutText(std::string_view text, std::size_t length);

// The text with every such character, and every byte that is not part of well-formed UTF-8, written
// as \xNN, so it stays one readable log line.
std::string EscapeControlCharacters(std::string_view text);

}  // namespace engine
