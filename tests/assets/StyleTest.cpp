// The game's look holds together: the palette reads on its panels, the frame pictures are built at the
// size the style gives, scenes and templates use the palette, the type scale and the frames' borders, and
// every window casts a shadow; the colour words of texts read on a panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/TextMarkup.h"

namespace {

const std::filesystem::path kAssets = PUSTOSH_ASSETS;

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Read once, at the first call, and shared by all tests. A missing or broken style file therefore
// throws inside the test that asks for it and not while the program starts.
const nlohmann::json& Style() {
    static const nlohmann::json style = ReadJson(kAssets / "style.json");
    return style;
}

// Expects "#rrggbb"; channel i starts at character 1 + 2 * i, so "#804020" gives 128, 64 and 32
// over 255. Anything after the sixth digit is ignored and the colour is always opaque.
engine::Color Hex(const std::string& hex) {
    const auto channel = [&](int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0f; };
    return {channel(0), channel(1), channel(2), 1};
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by how
// bright it looks. Black gives 0 and white 1.
double Luminance(const engine::Color& color) {
    double sum = 0;
    const double channels[] = {color.r, color.g, color.b};
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = channels[i];
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

// The order of the two colours does not matter, because the lighter one always goes on top. White
// against black gives 1.05 / 0.05 = 21, equal colours give 1. Opacity plays no part.
double Contrast(const engine::Color& a, const engine::Color& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double Contrast(const std::string& a, const std::string& b) {
    return Contrast(Hex(a), Hex(b));
}

TEST(StyleTest, TextAndSwitchesStandOutFromWhatTheyAreDrawnOn) {
    // front and back are keys of the style's palette, least is the lowest contrast allowed.
    struct Case {
        const char* front;
        const char* back;
        double least;
    };
    // Body text 4.5:1; a switch in either state 3:1 against its panel.
    const Case cases[] = {
        {"text", "panel", 4.5},     {"textDim", "panel", 4.5}, {"sand", "panel", 4.5},
        {"danger", "panel", 4.5},   {"good", "panel", 4.5},    {"text", "button", 4.5},
        {"textDim", "button", 4.5}, {"text", "slot", 4.5},     {"textDim", "slot", 4.5},
        {"switchOn", "panel", 3},   {"switchOff", "panel", 3}, {"sand", "ink", 4.5},
    };
    const auto& palette = Style()["palette"];
    for (const Case& c : cases)
        EXPECT_GE(Contrast(palette[c.front], palette[c.back]), c.least) << c.front << " on " << c.back;
}

TEST(StyleTest, TheColourWordsOfTheGamesTextsReadOnAPanel) {
    // The item windows colour their figures with these words; 3:1 is the least for a figure to read.
    const engine::Color panel = Hex(Style()["palette"]["panel"]);
    // These colours come from the engine's markup and not from the palette, so a new panel colour
    // can make them unreadable without any text being changed. A word newly used in texts has to
    // be added here.
    for (const char* word : {"green", "lime", "red", "white", "yellow"}) {
        const auto color = engine::TextMarkup::ParseColor(word);
        // An unknown word gives no colour, and the next line dereferences it.
        ASSERT_TRUE(color) << word;
        EXPECT_GE(Contrast(*color, panel), 3) << word;
    }
}

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The header up to the height: 8 bytes of signature, 4 of chunk length, 4 of chunk type, then
    // width at 16 and height at 20.
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    // PNG stores its numbers with the highest byte first: 00 00 01 00 is 256.
    const auto big = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    // A missing or short file leaves the stream failed. The size 0 by 0 then fails the caller's
    // comparison and names the picture.
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    return {big(16), big(20)};
}

TEST(StyleTest, FramesAndSceneryAreBuiltAtTheirSize) {
    // Frames are square, so one number serves for both sides; scenery below has its own width and
    // height.
    for (const auto& [picture, frame] : Style()["frames"].items()) {
        const auto [w, h] = PngSize(kAssets / (picture + ".png"));
        EXPECT_EQ(w, frame["pixels"].get<int>()) << picture;
        EXPECT_EQ(h, frame["pixels"].get<int>()) << picture;
    }
    for (const auto& [picture, entry] : Style()["scenery"].items()) {
        const auto [w, h] = PngSize(kAssets / (picture + ".png"));
        EXPECT_EQ(w, entry["width"].get<int>()) << picture;
        EXPECT_EQ(h, entry["height"].get<int>()) << picture;
    }
}

// Walks a scene or template file and reports every colour, font size and frame border off the style.
void CheckValues(const nlohmann::json& j, const std::string& where, std::vector<std::string>& problems) {
    const auto& style = Style();
    if (j.is_array()) {
        // Elements keep the path of their array; only a named object adds to it.
        for (std::size_t i = 0; i < j.size(); ++i)
            CheckValues(j[i], where, problems);
        return;
    }
    if (!j.is_object()) return;
    const std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
    // Builds the path shown in a problem, such as the file, then "/Panel", then "/Title", so the
    // object can be found by its names.
    const std::string here = name.empty() ? where : where + "/" + name;
    // Colours are compared as text, so a scene must write a colour in the same letter case as the
    // palette.
    std::set<std::string> colours;
    for (const auto& [key, value] : style["palette"].items())
        colours.insert(value.get<std::string>());
    for (const auto& [key, value] : j.items()) {
        if ((key == "color" || key == "fillColor" || key == "backColor") && value.is_string()) {
            // A palette colour, with or without an opacity of its own.
            const std::string v = value.get<std::string>();
            // The first seven characters must be a palette colour, and the length allows for two
            // more digits of opacity: with "#202428" in the palette, "#20242880" passes and
            // "#2024288" does not.
            if (!colours.contains(v.substr(0, 7)) || (v.size() != 7 && v.size() != 9))
                problems.push_back(here + ": " + key + " " + v + " is not a palette colour");
        } else if (key == "fontSize" && value.is_number()) {
            // The size must equal one of the scale's values exactly; a size between two steps is a
            // problem.
            bool known = false;
            for (const auto& [size, points] : style["type"].items())
                known = known || points.get<double>() == value.get<double>();
            if (!known) problems.push_back(here + ": fontSize " + value.dump() + " is not on the type scale");
        } else if (key == "picture" && value.is_string() &&
                   style["frames"].contains(value.get<std::string>())) {
            const auto& frame = style["frames"][value.get<std::string>()];
            // A missing border or borderPixels counts as 0, so leaving it out is reported unless
            // the style asks for 0 too.
            if (j.value("border", 0.0) != frame["border"].get<double>() ||
                j.value("borderPixels", 0) != frame["borderPixels"].get<int>())
                problems.push_back(here + ": the frame " + value.get<std::string>() + " needs border " +
                                   frame["border"].dump() + " and borderPixels " +
                                   frame["borderPixels"].dump());
        } else {
            // All other members are searched deeper, including a picture that is not one of the
            // frames; plain values return at once.
            CheckValues(value, here, problems);
        }
    }
}

TEST(StyleTest, ScenesAndTemplatesUseThePaletteTheTypeScaleAndTheFramesBorders) {
    // Collected over all files and reported together, so one run lists everything that has to be
    // corrected.
    std::vector<std::string> problems;
    int files = 0;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssets / folder)) {
            const std::string relative = std::filesystem::relative(entry.path(), kAssets).string();
            if (entry.path().extension() != ".json") continue;
            ++files;
            CheckValues(ReadJson(entry.path()), relative, problems);
        }
    }
    EXPECT_GT(files, 0);
    std::ostringstream all;
    for (const auto& p : problems)
        all << p << '\n';
    EXPECT_TRUE(problems.empty()) << "see assets/style.json and README, Visual style:\n" << all.str();
}

// Whether the object carries a component of that class with that picture (empty: any or none).
bool Has(const nlohmann::json& object, const std::string& cls, const std::string& picture = "") {
    // A component without a class or picture counts as having an empty one, so it never matches a
    // name that is asked for.
    for (const auto& c : object.value("components", nlohmann::json::array()))
        if (c.value("class", "") == cls && (picture.empty() || c.value("picture", "") == picture))
            return true;
    return false;
}

TEST(StyleTest, EveryWindowFloatsOnItsShadow) {
    int windows = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "templates")) {
        if (entry.path().extension() != ".json") continue;
        // value returns a copy, so the loop's array outlives the parsed document, which is gone
        // once this line is evaluated.
        for (const auto& t : ReadJson(entry.path()).value("templates", nlohmann::json::array())) {
            const auto& children = t.value("children", nlohmann::json::array());
            for (std::size_t i = 0; i < children.size(); ++i) {
                // A window is recognised by its frame picture, and only among a template's direct
                // children.
                if (!Has(children[i], "Image", "Image/UI/Frames/window")) continue;
                ++windows;
                const std::string where = entry.path().filename().string() + ": " + t.value("name", "");
                // Siblings are drawn in order, so the shadow has to come just before the window to
                // lie under it. This must end the test for a first child, because i - 1 would wrap
                // round.
                ASSERT_GT(i, 0U) << where << ": no shadow drawn before the window";
                EXPECT_EQ(children[i - 1].value("name", ""), "Shadow") << where;
                EXPECT_TRUE(Has(children[i - 1], "Image", "Image/UI/Frames/shadow")) << where;
                // A component that does not mention pointerTarget counts as a target, so the
                // shadow has to switch it off explicitly.
                for (const auto& c : children[i - 1].value("components", nlohmann::json::array()))
                    EXPECT_FALSE(c.value("pointerTarget", true)) << where << ": the shadow catches taps";
                EXPECT_TRUE(Has(children[i], "DropShadow"))
                    << where << ": the shadow does not follow the window";
            }
        }
    }
    // Keeps the test from passing when windows are no longer recognised; 1 + 8 + 1 makes the 10.
    EXPECT_GE(windows, 10) << "the notice, eight item windows and the trade window";
}

}  // namespace
