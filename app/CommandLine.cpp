/*
 * Turns the argument vector into a filled CommandLine in one pass, left to right. Parse compares
 * each argument with the known options and takes the next argument where an option needs a value.
 * Numbers and sizes go through strict readers that accept the whole text or nothing. A problem
 * doesn't stop the pass: it is added to the errors list, so one run can report several, and the
 * caller must look at that list before using the other fields.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace {
// from_chars stops at the first character that doesn't fit, so the end check is what refuses
// "60fps": it reads 60 and stops at the f. By then out already holds 60, so callers must not use
// it after a false return. Empty text, a leading space or plus sign, and a number too large for
// the type fail too.
template <class Number>
bool ReadWhole(std::string_view text, Number& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "WIDTHxHEIGHT", each side from 64 to 16384 pixels.
bool ReadSize(std::string_view text, int& width, int& height) {
    // Splits at the first x: in "800x600x2" the height text is "600x2", which ReadWhole refuses.
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    // Read into locals so that a refused size leaves the caller's width and height as they were.
    int w = 0;
    int h = 0;
    if (!ReadWhole(text.substr(0, x), w) || !ReadWhole(text.substr(x + 1), h)) return false;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}
}  // namespace

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Captures i by reference: taking a value moves the loop past it, so it isn't read as an
        // option next. The value is taken as it stands, even if it starts with dashes. When the
        // arguments run out, out stays unset and the error is already recorded, which is why the
        // callers below test it before parsing.
        auto value = [&](std::optional<std::string>& out) {
            if (i + 1 >= argc) {
                cl.errors.push_back(std::string(arg) + " needs a value");
                return;
            }
            out = argv[++i];
        };
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--debug") {
            cl.debug = true;
        } else if (arg == "--validate") {
            cl.validate = true;
        } else if (arg == "--data-dir") {
            value(cl.dataDir);
        } else if (arg == "--assets") {
            value(cl.assetsDir);
        } else if (arg == "--script") {
            value(cl.script);
        } else if (arg == "--scene") {
            std::optional<std::string> s;
            value(s);
            if (s) cl.scene = *s;
        } else if (arg == "--frames") {
            std::optional<std::string> s;
            value(s);
            if (s) {
                // A negative count is refused, so running without a limit is asked for by leaving
                // the option out.
                if (!ReadWhole(*s, cl.frames) || cl.frames < 0)
                    cl.errors.push_back("--frames needs a whole number of frames, got " + *s);
            }
        } else if (arg == "--seed") {
            std::optional<std::string> s;
            value(s);
            // Unsigned, so from_chars refuses a minus sign and "-1" is reported instead of
            // wrapping round.
            std::uint64_t seed = 0;
            if (s && ReadWhole(*s, seed))
                cl.seed = seed;
            else if (s)
                cl.errors.push_back("--seed needs a whole number, got " + *s);
        } else if (arg == "--window") {
            std::optional<std::string> s;
            value(s);
            if (s && !ReadSize(*s, cl.windowWidth, cl.windowHeight))
                cl.errors.push_back("--window needs WIDTHxHEIGHT in pixels (64 to 16384 each), got " + *s);
        } else {
            cl.errors.push_back("unknown option " + std::string(arg));
        }
    }
    return cl;
}

const char* CommandLine::Usage() {
    return "usage: pustosh [--headless] [--data-dir DIR] [--assets DIR] [--scene NAME] [--frames N]\n"
           "               [--script FILE] [--window WxH] [--seed N] [--debug] [--validate]\n";
}
