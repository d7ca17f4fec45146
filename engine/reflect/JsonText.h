#pragma once
// JSON text in and out for everything the game reads or writes: saved documents, scene files. Nothing
// here throws, whatever the input.
//
// Reading refuses, with one short message: malformed text, numbers beyond a double ("1e400"), values
// nested deeper than kMaxDepth, and an object that names the same key twice (the last would silently
// win). Writing replaces a broken UTF-8 sequence in a text with U+FFFD, so a damaged name is saved
// readable instead of failing the whole save, and writes each real in its shorter form (-7.135473e+13
// rather than -71354730000000.0).
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class JsonText {
public:
    static constexpr int kMaxDepth = 256;
    // Refused values are shown cut to about this many characters.
    static constexpr std::size_t kExcerptLength = 40;

    // False, with the reason in `error`, when the text is refused; `out` is then null.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error);
    static std::string Dump(const nlohmann::ordered_json& value);
    // A short, flat excerpt of a value for messages ("[[[[[[[[[…"); never walks more than it shows.
    static std::string Excerpt(const nlohmann::json& value);
    // The start of a text, cut on a character boundary, with "…" when it was longer.
    static std::string Cut(std::string_view text, std::size_t length = kExcerptLength);
};

}  // namespace engine
