// Checks what the build put into the asset folder: every picture the icon map, the scenes and the templates
// name, every sound and music the manifest names, and the font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/WavDecoder.h"
#include "tools/synth/Clip.h"
#include "tools/synth/RecipeBook.h"

namespace {

const std::filesystem::path kAssets = PUSTOSH_ASSETS;

// Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that cannot
// be opened comes back as an empty string, so the failure shows up in the caller: ReadJson throws
// on it and ReadWav answers format 0.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(ReadFile(file));
}

// Goes from the last byte down, so the first ends up lowest: 44 AC 00 00 gives 0xAC44, which is
// 44100. The cast to unsigned char matters, since a negative char such as AC would otherwise fill
// the upper bits. The caller makes sure that at + size lies within the string, and size may be at
// most 4.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Samples are interleaved, so Seconds divides by the channels as well as the rate: 88200 stereo
// samples at 44100 last one second. It needs both to be non-zero, which the manifest test asserts
// before it asks for the length.
struct Wav {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
    double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
};

// The format as the file states it, the samples as the game decodes them; a broken file comes back with
// format 0.
Wav ReadWav(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    Wav wav;
    // The length is tested first because compare throws when its start lies past the end of the
    // string.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wav;
    // Walks the chunks by their 8-byte headers, a four-letter id and a size, and stops when less
    // than a header is left.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = LittleEndian(bytes, at + 4, 4);
        // A chunk that claims more than the file holds: a fresh Wav goes back, not the one being
        // filled, because its format may already be set.
        if (at + 8 + size > bytes.size()) return Wav{};
        // The body starts at at + 8, and the bit depth is its bytes 14 and 15, hence at least 16
        // bytes.
        if (id == "fmt " && size >= 16) {
            wav.format = static_cast<int>(LittleEndian(bytes, at + 8, 2));
            wav.channels = static_cast<int>(LittleEndian(bytes, at + 10, 2));
            wav.rate = static_cast<int>(LittleEndian(bytes, at + 12, 4));
            wav.bits = static_cast<int>(LittleEndian(bytes, at + 22, 2));
        }
        // Chunks are padded to an even length and the size leaves the padding out: a body of 5
        // bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // The decoder gets the whole file, not the chunks found above. If it refuses, the fields read
    // so far are dropped too, so a format other than 0 means that the samples were decoded.
    std::string whyNot;
    const auto clip = engine::WavDecoder::Decode(
        file.string(), {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, whyNot);
    if (!clip) return Wav{};
    wav.samples.assign(clip->Samples().begin(), clip->Samples().end());
    return wav;
}

// Widened to int before abs, because 32768, the size of the lowest sample, does not fit in 16
// bits. No samples give 0.
int Peak(const Wav& wav) {
    int peak = 0;
    for (std::int16_t s : wav.samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(BuiltAssets, EveryIconMapEntryIsAnSvgInItsColour) {
    const nlohmann::json map = ReadJson(kAssets / "icons.json");
    // An empty map would let the loop pass without checking anything.
    ASSERT_FALSE(map.empty());
    for (const auto& [picture, entry] : map.items()) {
        // A missing picture reads as an empty string and fails the checks below under its own
        // name, and the loop goes on to the next.
        const std::string svg = ReadFile(kAssets / (picture + ".svg"));
        // Searching backwards from position 0 can match only at the very start, so nothing may
        // come before the tag.
        EXPECT_EQ(svg.rfind("<svg ", 0), 0u) << picture;
        EXPECT_NE(svg.find("viewBox=\"0 0 "), std::string::npos) << picture;
        EXPECT_NE(svg.find("</svg>"), std::string::npos) << picture;
        // The phone's rasterizer does not resolve currentColor: the colour must be written out.
        EXPECT_NE(svg.find("fill=\"" + entry["color"].get<std::string>() + "\""), std::string::npos)
            << picture;
        EXPECT_EQ(svg.find("currentColor"), std::string::npos) << picture;
    }
}

TEST(BuiltAssets, EveryCatalogueItemHasAPictureInItsKindsFolder) {
    int items = 0;
    for (const auto& file : std::filesystem::directory_iterator(kAssets / "templates")) {
        // Other templates share the folder; only the catalogue files have the category and item
        // layout read below.
        if (file.path().filename().string().rfind("catalogue-", 0) != 0) continue;
        const nlohmann::json templates = ReadJson(file.path());
        for (const auto& category : templates["templates"])
            for (const auto& item : category["children"]) {
                // The item's fields are read from its first component, so that component has to
                // stay first in the catalogue. Its kind names the folder and its Russian name the
                // file.
                const auto& fields = item["components"][0];
                const std::string picture = "Image/" + fields["types"].get<std::string>() + "/" +
                                            fields["nameRus"].get<std::string>();
                EXPECT_TRUE(std::filesystem::exists(kAssets / (picture + ".svg"))) << picture;
                ++items;
            }
    }
    // Fails when no catalogue file matched or all were empty, which the loops alone would pass
    // over.
    EXPECT_GT(items, 0);
}

// Every "picture" in the JSON value, wherever it is nested.
void CollectPictures(const nlohmann::json& value, std::vector<std::string>& out) {
    // A string under "picture" is taken as it is; any other member is searched in turn, and plain
    // values end the recursion. Repeated names are kept, so a picture used twice is checked twice.
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (key == "picture" && member.is_string())
                out.push_back(member.get<std::string>());
            else
                CollectPictures(member, out);
        }
    } else if (value.is_array()) {
        for (const auto& member : value)
            CollectPictures(member, out);
    }
}

TEST(BuiltAssets, EveryPictureAScenePieceOrTemplateNamesIsBuilt) {
    // A picture that is not there draws as a plain square of its colour, which no other check notices.
    std::vector<std::string> pictures;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& file : std::filesystem::recursive_directory_iterator(kAssets / folder))
            if (file.path().extension() == ".json") CollectPictures(ReadJson(file.path()), pictures);
    // A floor for the search itself: if the key or the folders changed, few or no pictures would
    // be found and the loop below would pass.
    EXPECT_GT(pictures.size(), 100u);
    for (const std::string& picture : pictures)
        EXPECT_TRUE(std::filesystem::exists(kAssets / (picture + ".svg")) ||
                    std::filesystem::exists(kAssets / (picture + ".png")))
            << picture;
}

TEST(BuiltAssets, SoundsThatTheGameNamesAreInTheManifest) {
    // Only the keys are looked up here; the files behind them are checked by the manifest test.
    // The names must match byte for byte, so this source has to stay in UTF-8 like the JSON.
    const nlohmann::json sounds = ReadJson(kAssets / "sounds.json")["Sounds"];
    for (const char* name : {"Кнопка0", "art_beep1", "Покупка", "hit_5", "inv_drop"})
        EXPECT_TRUE(sounds.contains(name)) << name;
}

// A manifest section with the bounds of its sounds' length in seconds, both inclusive.
struct Section {
    const char* name;
    double shortest;
    double longest;
};

TEST(BuiltAssets, EveryManifestEntryIsAnAdpcmWavOfPlausibleLengthAndLevel) {
    const nlohmann::json manifest = ReadJson(kAssets / "sounds.json");
    for (const Section& section : {Section{"Sounds", 0.03, 3.0}, Section{"Music", 20.0, 40.0}}) {
        ASSERT_FALSE(manifest[section.name].empty()) << section.name;
        for (const auto& [name, recipe] : manifest[section.name].items()) {
            const Wav wav = ReadWav(kAssets / "GameSounds" / section.name / (name + ".wav"));
            // Puts the section and name into every failure below, which matters because a failed
            // ASSERT leaves the whole test and the remaining entries go unchecked.
            SCOPED_TRACE(std::string(section.name) + "/" + name);
            // IMA ADPCM: a quarter of the download of 16-bit PCM.
            ASSERT_EQ(wav.format, 0x11);
            ASSERT_EQ(wav.bits, 4);
            ASSERT_TRUE(wav.channels == 1 || wav.channels == 2);
            ASSERT_EQ(wav.rate, 44100);
            EXPECT_GE(wav.Seconds(), section.shortest);
            EXPECT_LE(wav.Seconds(), section.longest);
            // Audible, and never clipping.
            EXPECT_GT(Peak(wav), 32767 / 10);
            // In whole numbers the two bounds are 3276 and 29490, so a peak from 3277 to 29489
            // passes.
            EXPECT_LT(Peak(wav), 32767 * 9 / 10);
        }
    }
}

// Takes the interleaved samples apart: in stereo, sample 5 is frame 2, channel 1. Dividing by
// 32768 maps the lowest sample to exactly -1 and the highest to just under 1.
synth::Clip ClipOf(const Wav& wav) {
    synth::Clip clip(wav.rate, wav.channels, wav.samples.size() / static_cast<std::size_t>(wav.channels));
    for (std::size_t i = 0; i < wav.samples.size(); ++i)
        clip.At(i / wav.channels, static_cast<int>(i % wav.channels)) = wav.samples[i] / 32768.0f;
    return clip;
}

// Loudness over the whole sound (dBFS RMS): a purchase or a reload, which only its sound confirms, must
// not be the quietest by far, and the music stays under the effects.
TEST(BuiltAssets, EffectsAreEquallyLoudTheMusicUnderThemAndEveryEffectStartsAtOnce) {
    using Kind = synth::RecipeBook::Kind;
    const nlohmann::json manifest = ReadJson(kAssets / "sounds.json");
    // Filled by the kind of the recipe, not by the manifest section the name stands in.
    std::vector<std::pair<std::string, double>> effects;
    std::vector<std::pair<std::string, double>> music;
    for (const char* section : {"Sounds", "Music"}) {
        for (const auto& [name, recipeName] : manifest[section].items()) {
            SCOPED_TRACE(std::string(section) + "/" + name);
            // The manifest's value is the recipe's name. An unknown one has to end the test here,
            // as the recipe is dereferenced below.
            const auto* recipe = synth::RecipeBook::Find(recipeName.get<std::string>());
            ASSERT_NE(recipe, nullptr);
            const synth::Clip clip = ClipOf(ReadWav(kAssets / "GameSounds" / section / (name + ".wav")));
            const double db = clip.LoudestRmsDb(clip.Seconds());
            (recipe->kind == Kind::Music ? music : effects).emplace_back(name, db);
            if (recipe->kind != Kind::Music) {
                EXPECT_LE(clip.LeadingSilence(synth::RecipeBook::kSilenceDb), 0.005);
            }
        }
    }
    // The median below indexes into the levels, so there must be at least one.
    ASSERT_FALSE(effects.empty());
    std::vector<double> levels;
    for (const auto& [name, db] : effects)
        levels.push_back(db);
    std::sort(levels.begin(), levels.end());
    // An even count takes the mean of the middle two: -20, -18, -17 and -10 give -17.5. Unlike a
    // mean of all, the median is hardly moved by one sound that is far off.
    const double median = levels.size() % 2 ? levels[levels.size() / 2]
                                            : (levels[levels.size() / 2 - 1] + levels[levels.size() / 2]) / 2;
    for (const auto& [name, db] : effects)
        EXPECT_NEAR(db, median, 3.0) << name << " against the effects' median";
    // With a median of -18, effects may lie from -21 to -15 and music from -22.5 to -19.5.
    for (const auto& [name, db] : music)
        EXPECT_NEAR(db, median - 3, 1.5) << name << " about 3 dB under the effects";
}

TEST(BuiltAssets, MusicLoopsJoinWithoutAClickOrAGap) {
    const nlohmann::json music = ReadJson(kAssets / "sounds.json")["Music"];
    for (const auto& [name, recipe] : music.items()) {
        const Wav wav = ReadWav(kAssets / "GameSounds" / "Music" / (name + ".wav"));
        // A file that could not be read has 0 channels, and the next line divides by them.
        ASSERT_GT(wav.channels, 0) << name;
        const std::size_t frames = wav.samples.size() / wav.channels;
        for (int c = 0; c < wav.channels; ++c) {
            const auto at = [&](std::size_t f) {
                return static_cast<int>(wav.samples[f * wav.channels + c]);
            };
            // The largest step between neighbouring frames of this channel is the measure for the
            // seam: if the music itself steps by up to 900, going from 400 at the end to -300 at
            // the start is 700 and passes.
            int steepest = 0;
            for (std::size_t f = 1; f < frames; ++f)
                steepest = std::max(steepest, std::abs(at(f) - at(f - 1)));
            EXPECT_LE(std::abs(at(0) - at(frames - 1)), steepest) << name << " jumps where it loops";
            // A loop that fades to silence at its ends would pulse at every turn.
            int opening = 0;
            // The first hundredth of a second, 441 frames at 44100. With a peak of 20000 some
            // sample in it must exceed 1000, in each channel.
            for (std::size_t f = 0; f < static_cast<std::size_t>(wav.rate) / 100; ++f)
                opening = std::max(opening, std::abs(at(f)));
            EXPECT_GT(opening, Peak(wav) / 20) << name << " starts in silence";
        }
    }
}

TEST(BuiltAssets, TheFontIsCopied) {
    // file_size throws for a missing file, which fails the test as well; the bound catches an
    // empty or cut-off copy.
    EXPECT_GT(std::filesystem::file_size(kAssets / "Fonts" / "DejaVuSans.ttf"), 100000u);
}

}  // namespace
