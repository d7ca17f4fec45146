/*
 * Turns label text with colour tags into runs that each carry one colour. Parse walks the text
 * once, gathering characters into a pending run and keeping a stack of the colours still open; an
 * accepted tag first ends the pending run and then changes the stack. ParseColor decides whether a
 * tag names a colour. Plain joins the runs of Parse, so it drops exactly the tags that Parse
 * accepts.
 */
#include "engine/ui/TextMarkup.h"

#include <array>
#include <utility>

namespace engine {

namespace {
constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct NamedColor {
    std::string_view name;
    Color color;
};
// Texts name their colours on dark panels: "green" is a lighter green than the web's #008000, which
// reads at under 3:1 there; this one reads at over 5:1 and still differs plainly from "lime".
constexpr Color kGreen{76 / 255.0f, 175 / 255.0f, 80 / 255.0f, 1};
constexpr std::array kNamed{
    NamedColor{"white", {1, 1, 1, 1}},         NamedColor{"black", {0, 0, 0, 1}},
    NamedColor{"red", {1, 0, 0, 1}},           NamedColor{"green", kGreen},
    NamedColor{"lime", {0, 1, 0, 1}},          NamedColor{"blue", {0, 0, 1, 1}},
    NamedColor{"yellow", {1, 1, 0, 1}},        NamedColor{"orange", {1, 165 / 255.0f, 0, 1}},
    NamedColor{"grey", {0.5f, 0.5f, 0.5f, 1}}, NamedColor{"gray", {0.5f, 0.5f, 0.5f, 1}},
    NamedColor{"cyan", {0, 1, 1, 1}},          NamedColor{"magenta", {1, 0, 1, 1}},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> TextMarkup::ParseColor(std::string_view name) {
    for (const auto& n : kNamed)
        if (n.name == name) return n.color;
    // With only these two lengths left, name[0] exists and the digits form whole pairs: 7
    // characters give three, 9 give four, so neither name nor channels is overrun. "#4CAF50"
    // starts with 4 * 16 + 12 = 76, and its alpha stays 1.
    if (name.size() != 7 && name.size() != 9) return std::nullopt;
    if (name[0] != '#') return std::nullopt;
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; 1 + 2 * i < name.size(); ++i) {
        const int hi = HexDigit(name[1 + 2 * i]);
        const int lo = HexDigit(name[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextMarkup::Run> TextMarkup::Parse(std::string_view text, Color base) {
    std::vector<Run> runs;
    std::vector<Color> open;
    std::string current;
    // Must run before the stack changes, because the run takes the colour on top at this moment.
    auto flush = [&] {
        if (!current.empty())
            runs.push_back(Run{std::exchange(current, {}), open.empty() ? base : open.back()});
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kOpen)) {
            const std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                if (auto c = ParseColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
                    flush();
                    open.push_back(*c);
                    // end counts from the tag's start: in "<color=red>" it is 10, so i moves on by
                    // 11.
                    i += end + 1;
                    continue;
                }
            }
        } else if (rest.starts_with(kClose) && !open.empty()) {
            flush();
            open.pop_back();
            i += kClose.size();
            continue;
        }
        // A refused tag loses only its "<" here and is read on from the next character, so a good
        // tag inside a bad one still counts.
        current += text[i++];
    }
    flush();
    return runs;
}

std::string TextMarkup::Plain(std::string_view text) {
    std::string out;
    for (const auto& run : Parse(text, Color{}))
        out += run.text;
    return out;
}

}  // namespace engine
