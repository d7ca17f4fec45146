// The executable driven by an automation script, headless, on the demo scene.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/e2e/PustoshProcess.h"
#include "tests/engine/services/ScratchFolder.h"
#if PUSTOSH_HAS_SDL
#include <SDL_image.h>
#endif

namespace {

// Each test gets its own scratch folder for the script, the data and the screenshots, so no saved
// state passes from one test to another.
class ScriptedRunTest : public ::testing::Test {
protected:
    PustoshOutcome Play(const std::string& script) {
        const auto file = scratch / "script.txt";
        std::ofstream(file) << script;
        return RunPustosh("--headless --data-dir '" + (scratch / "data").string() + "' --assets '" +
                          std::string(PUSTOSH_ASSETS) + "' --scene Demo --script '" + file.string() + "'");
    }
    std::string In(const std::string& name) const { return (scratch / name).string(); }

    engine::ScratchFolder scratch;
};

#if PUSTOSH_HAS_SDL
struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed colour comparison prints the
// three numbers.
void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The colour of one pixel of a PNG file; black when it cannot be read.
Rgb PixelAt(const std::string& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return {};
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on either endianness, so p[0] to
    // p[2] are the colour whatever format the PNG had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Rows are pitch bytes apart, which may be more than width times 4. With a pitch of 5120,
    // pixel (20, 360) starts at 360 * 5120 + 80 = 1843280.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const Rgb c{p[0], p[1], p[2]};
    SDL_FreeSurface(rgba);
    return c;
}
#endif

}  // namespace

#if PUSTOSH_HAS_SDL
TEST_F(ScriptedRunTest, HeadlessScreenshotsShowTheDemoAndATapThroughTheCamera) {
    const auto run = Play(
        "frames 2\n"
        "screenshot " +
        In("before.png") +
        "\n"
        "tap Canvas/SoundToggle\n"
        "screenshot " +
        In("after.png") +
        "\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(PixelAt(In("before.png"), 20, 360), (Rgb{0x14, 0x12, 0x0e})) << "the background";
    EXPECT_EQ(PixelAt(In("before.png"), 900, 275), (Rgb{0xe8, 0x71, 0x4f}))
        << "the filled part of the health bar";
    EXPECT_EQ(PixelAt(In("before.png"), 1200, 275), (Rgb{0x1b, 0x19, 0x15})) << "the empty part";
    EXPECT_EQ(PixelAt(In("before.png"), 700, 460), (Rgb{0xe8, 0xa9, 0x3c})) << "the toggle's checkmark, on";
    // The same pixel as in the check above, from the same run: the tap is the one step between the
    // two shots.
    EXPECT_EQ(PixelAt(In("after.png"), 700, 460), (Rgb{0x1b, 0x19, 0x15}))
        << "tapped off, the checkmark is gone";
    EXPECT_TRUE(std::filesystem::exists(scratch / "data" / "prefs.sqlite"))
        << "the store lives in the data folder";
}
#endif

#if PUSTOSH_HAS_SDL
TEST_F(ScriptedRunTest, AScreenshotThatCannotBeWrittenFailsTheRunAndNamesItsLine) {
    // /dev/full opens normally but refuses writes with a no-space error, so the failure comes
    // while writing, not while opening. The screenshot is the script's second line, hence
    // script.txt:2.
    const auto run = Play("frames 1\nscreenshot /dev/full\nquit\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("script.txt:2: screenshot failed: cannot write /dev/full"), std::string::npos)
        << run.output;
}
#endif

TEST_F(ScriptedRunTest, AStepThatLeadsNowhereStopsTheRunAndNamesItsLine) {
    // There is no quit step: the failed tap has to end the run by itself. The screenshot after it
    // would leave a file only if the script went on.
    const auto run = Play(
        "frames 1\n"
        "tap Canvas/Nowhere\n"
        "screenshot " +
        In("never.png") + "\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("script.txt:2: no object at 'Canvas/Nowhere'"), std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(scratch / "never.png"));
}

TEST_F(ScriptedRunTest, AnUnknownStepIsRefusedBeforeTheGameStarts) {
    const auto run = Play("frames 1\n# fine so far\nfly away\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("script.txt:3: unknown step 'fly'"), std::string::npos) << run.output;
}
