// Clips loaded from a scratch asset folder, polled once per frame as the game does.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/services/Log.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/engine/services/ScratchFolder.h"

using namespace engine;

namespace {

class ClipLoadingTest : public ::testing::Test {
protected:
    // The files are written before the loader is installed, and anew for each test. The two good
    // clips differ in length and rate, so a mix-up between requests would show. The broken one has
    // a WAV file's opening but no usable chunks, so it is found and then fails in decoding, unlike
    // a missing file.
    void SetUp() override {
        WavBytes::Write(folder / "GameSounds/Sounds/beep.wav", WavBytes::Tone(0.25));
        WavBytes::Write(folder / "GameSounds/Music/theme.wav", WavBytes::Tone(1.5, 22050));
        WavBytes::Write(folder / "GameSounds/Sounds/broken.wav", "RIFF....WAVEnonsense");
        AssetLoader::Install(engine, folder.Path());
    }

    // Loading in the background: headless frames take no time, so give the workers a moment between
    // them; the bound only keeps a broken loader from hanging the run.
    void StepUntilDone(const std::vector<ClipRequest>& requests) {
        // One unfinished request is enough to keep waiting; an empty list counts as finished.
        auto pending = [&] {
            for (const auto& r : requests)
                if (!r.IsDone()) return true;
            return false;
        };
        // With at least 1 ms slept per frame, the bound allows 10 seconds or more before giving
        // up. If everything is done already, no frame is run.
        for (int frame = 0; frame < 10000 && pending(); ++frame) {
            backend.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT only leaves this helper; the calling test is marked as failed but
        // carries on with its next line.
        ASSERT_FALSE(pending());
    }

    // Declared first so that it is destroyed last: the folder is still there while the engine is
    // being torn down.
    ScratchFolder folder;
    Engine engine;
    HeadlessBackend backend{engine};
};

TEST_F(ClipLoadingTest, LoadsInTheBackgroundAndReportsEachDamagedFileOnceLeavingMissingOnesToTheRequester) {
    // Background loading has to be chosen; the loader otherwise works in step with the frames, as
    // the next test relies on.
    AssetLoader::Of(engine).SetClipLoading(AssetLoader::ClipLoading::Background);
    Log::Capture log;
    const char* paths[] = {"GameSounds/Sounds/beep", "GameSounds/Music/theme", "GameSounds/Sounds/none",
                           "GameSounds/Sounds/broken"};
    std::vector<ClipRequest> requests;
    // Five rounds of four paths make 20 requests, and request i asked for paths[i % 4]. The checks
    // below depend on that order, whichever load finishes first.
    for (int round = 0; round < 5; ++round)
        for (const char* p : paths)
            requests.push_back(AssetLoader::Of(engine).LoadClipAsync(p));
    StepUntilDone(requests);

    for (std::size_t i = 0; i < requests.size(); ++i) {
        const ClipRequest& r = requests[i];
        const AudioClipRef clip = r.Clip();
        EXPECT_EQ(r.AssetPath(), paths[i % 4]);
        switch (i % 4) {
            case 0:
                ASSERT_TRUE(clip);
                EXPECT_EQ(clip->Name(), "GameSounds/Sounds/beep");
                EXPECT_DOUBLE_EQ(clip->Length(), 0.25);
                break;
            case 1:
                ASSERT_TRUE(clip);
                EXPECT_EQ(clip->SampleRate(), 22050);
                EXPECT_DOUBLE_EQ(clip->Length(), 1.5);
                break;
            // Missing and damaged files look the same from the request: done, with no clip. Only
            // the log tells them apart.
            default:
                EXPECT_FALSE(clip) << r.AssetPath();
        }
    }
    // Nothing is cached: each request read its file again, and each damaged file said so. A missing
    // file is the requester's to report (the sound manager names the sound), so it logs nothing here.
    EXPECT_EQ(log.Count("AssetLoader: cannot decode clip GameSounds/Sounds/broken: "), 5);
    EXPECT_EQ(log.Lines().size(), 5u);
}

TEST_F(ClipLoadingTest, InStepWithTheFramesAClipAskedForInOneFrameIsReadyWhenTheNextBegins) {
    Log::Capture log;
    const ClipRequest theme = AssetLoader::Of(engine).LoadClipAsync("GameSounds/Music/theme");
    const ClipRequest none = AssetLoader::Of(engine).LoadClipAsync("GameSounds/Sounds/none");
    // However long the frame takes, the clip waits for the next one.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(theme.IsDone());
    EXPECT_FALSE(none.IsDone());

    // A single step finishes both requests, the missing file as well as the one that was found.
    backend.Step();
    ASSERT_TRUE(theme.IsDone());
    ASSERT_TRUE(theme.Clip());
    EXPECT_DOUBLE_EQ(theme.Clip()->Length(), 1.5);
    EXPECT_TRUE(none.IsDone());
    EXPECT_FALSE(none.Clip());
    EXPECT_TRUE(log.Lines().empty()) << "the requester reports the missing file";
}

TEST_F(ClipLoadingTest, InTheBackgroundAClipLeftOutOfTheFolderIsFetchedAndDecodedWhenItComes) {
    AssetLoader::Of(engine).SetClipLoading(AssetLoader::ClipLoading::Background);
    // The fetcher only notes the file and keeps the callback, so the test decides when and how
    // each fetch is answered.
    std::vector<std::pair<std::string, std::function<void(std::optional<AssetLoader::Bytes>)>>> asked;
    AssetLoader::Of(engine).SetFetcher(
        [&](const std::string& file, auto done) { asked.emplace_back(file, done); });
    Log::Capture log;
    const ClipRequest late = AssetLoader::Of(engine).LoadClipAsync("GameSounds/Music/./late");
    const ClipRequest gone = AssetLoader::Of(engine).LoadClipAsync("GameSounds/Music/gone");
    const ClipRequest damaged = AssetLoader::Of(engine).LoadClipAsync("GameSounds/Music/damaged");
    const ClipRequest here = AssetLoader::Of(engine).LoadClipAsync("GameSounds/Sounds/beep");
    ASSERT_EQ(asked.size(), 3u) << "a clip in the folder is read from there";
    // The requested path is tidied and given its extension before the fetcher sees it:
    // "GameSounds/Music/./late" becomes "GameSounds/Music/late.wav".
    EXPECT_EQ(asked[0].first, "GameSounds/Music/late.wav");
    EXPECT_FALSE(late.IsDone());

    const std::string tone = WavBytes::Tone(0.5);
    // Answering decodes the clip and completes the request inside this call; `late` is done below
    // without a frame having been run.
    asked[0].second(AssetLoader::Bytes(tone.begin(), tone.end()));
    // No bytes means the fetch found nothing. The request must still finish, or whoever waits for
    // it would wait for ever.
    asked[1].second(std::nullopt);
    // Four bytes arrive but are too few for a WAV header, so this answer goes through the decoder
    // and leaves its reason in the log.
    asked[2].second(AssetLoader::Bytes{'R', 'I', 'F', 'F'});
    ASSERT_TRUE(late.IsDone());
    ASSERT_TRUE(late.Clip());
    EXPECT_DOUBLE_EQ(late.Clip()->Length(), 0.5);
    EXPECT_TRUE(gone.IsDone());
    EXPECT_FALSE(gone.Clip());
    EXPECT_TRUE(damaged.IsDone());
    EXPECT_FALSE(damaged.Clip());
    EXPECT_TRUE(log.Contains("cannot decode clip GameSounds/Music/damaged: not a WAV file"));
    // The clip in the folder is read by a worker and not by the fetcher, so it needs frames to
    // pass like any background load.
    StepUntilDone({here});
    EXPECT_TRUE(here.Clip());
}

TEST_F(ClipLoadingTest, PathsOutsideTheAssetFolderAreRefusedAtOnce) {
    Log::Capture log;
    // Three ways out: climbing at once, climbing further than the path went in (one folder down,
    // two up), and an absolute path.
    for (const char* p : {"../outside", "GameSounds/../../outside", "/tmp/outside"}) {
        // Cleared for each path, so that the count of one line below belongs to this path alone.
        log.Clear();
        const ClipRequest r = AssetLoader::Of(engine).LoadClipAsync(p);
        // A refusal finishes the request on the spot, before any frame, so the caller needs no
        // special case for it.
        EXPECT_TRUE(r.IsDone()) << p;
        EXPECT_FALSE(r.Clip()) << p;
        ASSERT_EQ(log.Lines().size(), 1u) << p;
        EXPECT_TRUE(log.Contains("refused a path outside the asset folder")) << p;
    }
}

TEST_F(ClipLoadingTest, ALoaderThatGoesAwayLeavesItsRequestsSafeToRead) {
    // The requests live outside the block, so they are read after their loader has been destroyed.
    std::vector<ClipRequest> requests;
    {
        AssetLoader loader(folder.Path());
        loader.SetClipLoading(AssetLoader::ClipLoading::Background);
        // Fifty loads are queued and the loader goes away straight after, so how many finish
        // varies from run to run. Both outcomes are accepted; what must hold is that a finished
        // request has its clip and an unfinished one reads as having none.
        for (int i = 0; i < 50; ++i)
            requests.push_back(loader.LoadClipAsync("GameSounds/Music/theme"));
    }
    // Its workers are joined; loads that had not started never finish.
    for (const auto& r : requests)
        if (r.IsDone())
            EXPECT_TRUE(r.Clip());
        else
            EXPECT_FALSE(r.Clip());
}

TEST_F(ClipLoadingTest, SceneFilesNameClipsByPath) {
    Log::Capture log;
    std::vector<std::string> errors;
    // The third argument is the prefix put before each error, as the last check shows. The loader
    // comes last and is what turns a path into a clip.
    ReadContext scene{ReadContext::Mode::Scene, &errors, "Main: Radio: AudioPlayer.clip", nullptr, nullptr,
                      &AssetLoader::Of(engine)};
    AudioClipRef clip;
    // Reading a scene field loads the clip before returning, with no request to poll and no frame
    // to run.
    ASSERT_TRUE(FieldCodec<AudioClipRef>::Read(Json("GameSounds/Sounds/beep"), clip, scene));
    ASSERT_TRUE(clip);
    EXPECT_EQ(FieldCodec<AudioClipRef>::Write(clip), "GameSounds/Sounds/beep");

    // A saved document never replaces a clip.
    ASSERT_TRUE(FieldCodec<AudioClipRef>::Read(Json(nullptr), clip, ReadContext{}));
    EXPECT_TRUE(clip);

    // A missing file is not a malformed field: Read still succeeds, but the earlier clip is
    // replaced by none and the log says so.
    ASSERT_TRUE(FieldCodec<AudioClipRef>::Read(Json("GameSounds/Sounds/none"), clip, scene));
    EXPECT_FALSE(clip);
    EXPECT_TRUE(log.Contains("no clip for GameSounds/Sounds/none"));
    // A value of the wrong type does fail, and adds the only entry in `errors`; the missing clip
    // above added nothing there.
    EXPECT_FALSE(FieldCodec<AudioClipRef>::Read(Json(3), clip, scene));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Main: Radio: AudioPlayer.clip: expected a clip path, got 3");
}

}  // namespace
