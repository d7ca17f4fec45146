#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::optional<std::string>& out) {
            if (i + 1 >= argc) {
                cl.errors.push_back(std::string(arg) + " needs a value");
                return;
            }
            out = argv[++i];
        };
        if (arg == "--headless") {
            cl.headless = true;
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
                auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), cl.frames);
                if (ec != std::errc() || end != s->data() + s->size() || cl.frames < 0)
                    cl.errors.push_back("--frames needs a whole number of frames, got " + *s);
            }
        } else {
            cl.errors.push_back("unknown option " + std::string(arg));
        }
    }
    return cl;
}

const char* CommandLine::Usage() {
    return "usage: pustosh [--headless] [--data-dir DIR] [--assets DIR] [--scene NAME] [--frames N]\n"
           "               [--script FILE] [--validate]\n";
}
