// The colour markup of label texts, and the layout of its runs into lines. Input: a label's text.
// Beyond not crashing or reading past the text, the runs must be the text itself with the well-formed
// tags taken out, and nothing else:
//   - each run is a stretch of the text, in order, none of them empty; what lies between two runs is
//     one or more tags that apply, and before the first or after the last nothing else either;
//   - no run holds a tag that applies (an open tag naming a colour, a close tag while one is open);
//   - each run has the colour of the innermost open tag, or the base colour outside every tag.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMarkup.h"

using namespace engine;

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr Color kBase{0.25f, 0.5f, 0.75f, 1};

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s\n%.*s\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

// The tag that applies at the start of `rest` with these tags open: its length, or 0 for none.
std::size_t TagAt(std::string_view rest, std::vector<Color>& open, bool apply) {
    if (rest.starts_with(kClose) && !open.empty()) {
        if (apply) open.pop_back();
        return kClose.size();
    }
    if (!rest.starts_with(kOpen)) return 0;
    const std::size_t end = rest.find('>');
    if (end == std::string_view::npos) return 0;
    const std::optional<Color> c = TextMarkup::ParseColor(rest.substr(kOpen.size(), end - kOpen.size()));
    if (!c) return 0;
    for (float channel : {c->r, c->g, c->b, c->a})
        if (!(channel >= 0 && channel <= 1)) Fail("a colour channel outside 0..1", rest.substr(0, end + 1));
    if (apply) open.push_back(*c);
    return end + 1;
}

// Steps over the tags that apply at `at`.
std::size_t SkipTags(std::string_view text, std::size_t at, std::vector<Color>& open) {
    while (const std::size_t n = TagAt(text.substr(at), open, true))
        at += n;
    return at;
}

void CheckRuns(std::string_view text, const std::vector<TextMarkup::Run>& runs) {
    std::vector<Color> open;
    std::size_t at = 0;
    for (const auto& run : runs) {
        const std::size_t end = at;
        at = SkipTags(text, at, open);
        if (&run != &runs.front() && at == end) Fail("a run split where no tag stands", text);
        if (run.text.empty()) Fail("an empty run", text);
        if (text.substr(at, run.text.size()) != run.text)
            Fail("a run that is not the text where it stands", text);
        if (run.color != (open.empty() ? kBase : open.back())) Fail("a run in the wrong colour", text);
        for (std::size_t i = 0; i < run.text.size(); ++i)
            if (TagAt(text.substr(at + i), open, false)) Fail("a run holds a tag that applies", text);
        at += run.text.size();
    }
    if (SkipTags(text, at, open) != text.size()) Fail("text after the last run is lost", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<TextMarkup::Run> runs = TextMarkup::Parse(text, kBase);
    CheckRuns(text, runs);
    std::string joined;
    for (const auto& run : runs)
        joined += run.text;
    if (TextMarkup::Plain(text) != joined) Fail("the plain text is not the runs' text", text);

    // A narrow label, so that words wrap and break between letters; one unit a byte.
    const TextLayout::Measure measure = [](std::string_view s) { return static_cast<float>(s.size()); };
    for (const auto& line : TextLayout::Lay(runs, measure, 7, true))
        for (const auto& piece : line.pieces)
            static_cast<void>(TextLayout::Clip(piece, 2, 5, measure));
    return 0;
}
