// Headless playback: players keep time on the frame clock and the mixer hears what they play.
#include "engine/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"

using namespace engine;

namespace {

// Mono, every sample `level`.
AudioClipRef Constant(double seconds, std::int16_t level = 10000, int rate = 8000) {
    // The cast drops a fractional sample: 0.5 s at 8000 Hz gives 4000 samples, and 0.05 s at 22050
    // Hz gives 1102 rather than 1102.5.
    return std::make_shared<const AudioClip>(
        "Sounds/constant", rate, 1,
        std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate), level));
}

class AudioPlayerTest : public ::testing::Test {
protected:
    // The clip and loop flag are set after the component has been added, so the tests start
    // playback themselves with Play(). The returned reference is to a component living in the
    // scene; it must not be used once its owner has been destroyed and a frame has run.
    AudioPlayer& MakePlayer(AudioClipRef clip, bool loop = false) {
        auto& player = engine.GetScene().CreateObject("Player").AddComponent<AudioPlayer>();
        player.clip = std::move(clip);
        player.loop = loop;
        return player;
    }
    // The first sample the device would get now.
    std::int16_t Heard() {
        // Each call takes the next stretch of output from the mixer, so two calls in a row hear
        // different moments. That matters while a gain is ramping.
        std::array<std::int16_t, 8> out{};
        audio.Mixer().Mix(out, 8000);
        return out[0];
    }

    // Members are built in this order and destroyed in reverse, so the engine outlives the backend
    // and the audio system that refer to it.
    Engine engine;
    HeadlessBackend backend{engine};
    AudioSystem audio{engine};
};

TEST_F(AudioPlayerTest, AClipPlaysForItsLengthAndALoopingOneWraps) {
    AudioPlayer& once = MakePlayer(Constant(0.5));
    AudioPlayer& looping = MakePlayer(Constant(0.5), true);
    once.Play();
    looping.Play();

    // A step is 1/60 s, so 29 steps reach 0.483 s, just short of the clip's 0.5 s. The 30th step
    // reaches the end, where the player stops and its position goes back to 0.
    backend.StepFrames(29);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_NEAR(once.Position(), 29.0 / 60, 1e-6);
    backend.Step();
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.Position(), 0);

    // The 30 steps so far make 0.5 s. With 0.6 s more the loop has wrapped twice, leaving 1.1 - 2
    // * 0.5 = 0.1 s.
    backend.RunFor(0.6);  // 1.1 s in all
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_NEAR(looping.Position(), 0.1, 1e-6);
}

TEST_F(AudioPlayerTest, PlaybackStartsWithTheFrameAfterPlayAndStopsWhenSwitchedOff) {
    AudioPlayer& player = MakePlayer(Constant(1));
    backend.Step();
    player.Play();
    EXPECT_EQ(player.Position(), 0);
    backend.Step();
    EXPECT_NEAR(player.Position(), 1.0 / 60, 1e-6);

    player.Play();  // again from the start
    EXPECT_EQ(player.Position(), 0);
    // Switching the owner off takes effect at once, with no frame in between.
    player.Owner().SetActive(false);
    EXPECT_FALSE(player.IsPlaying());

    // Play() without a clip must be harmless and leave the player stopped.
    AudioPlayer& silent = MakePlayer(nullptr);
    silent.Play();
    EXPECT_FALSE(silent.IsPlaying());
}

TEST_F(AudioPlayerTest, GainIsVolumeTimesGroupVolumeAndMuteSilences) {
    auto& group = engine.GetScene().CreateObject("Sounds").AddComponent<AudioGroup>();
    AudioPlayer& player = MakePlayer(Constant(1));
    // Each volume is held to 0..1 before the two are multiplied. The row with 2 and 0.8 shows the
    // order: clamping only the product 1.6 would give 1, not 0.8. A negative volume on either side
    // counts as 0, and a mute on either side gives 0 whatever the volumes are.
    const struct {
        float volume;
        bool mute;
        bool grouped;
        float groupVolume;
        bool groupMute;
        float gain;
    } cases[] = {
        {1, false, false, 1, false, 1},
        {0.5f, false, false, 1, false, 0.5f},
        {0.5f, false, true, 0.5f, false, 0.25f},
        {1, true, true, 1, false, 0},
        {1, false, true, 1, true, 0},
        {2, false, true, -1, false, 0},
        {2, false, true, 0.8f, false, 0.8f},
        {-1, false, false, 1, false, 0},
    };
    for (const auto& c : cases) {
        player.volume = c.volume;
        player.mute = c.mute;
        // Rows without a group must clear the one set by an earlier row, since the same player
        // serves all of them.
        player.group = c.grouped ? Ref<AudioGroup>(group) : nullptr;
        group.volume = c.groupVolume;
        group.mute = c.groupMute;
        EXPECT_FLOAT_EQ(player.Gain(), c.gain)
            << c.volume << " " << c.mute << " " << c.grouped << " " << c.groupVolume << " " << c.groupMute;
    }

    // A destroyed group no longer scales its players.
    player.volume = 0.5f;
    player.group = group;
    group.volume = 0.5f;
    // With the group the gain would be 0.5 * 0.5 = 0.25. After the destroying frame only the
    // player's own 0.5 counts, although player.group was never reset.
    engine.Destroy(group.Owner());
    backend.Step();
    EXPECT_FLOAT_EQ(player.Gain(), 0.5f);
}

TEST_F(AudioPlayerTest, TheMixerHearsPlayingPlayersAtTheirGain) {
    auto& group = engine.GetScene().CreateObject("Music").AddComponent<AudioGroup>();
    group.volume = 0.5f;
    AudioPlayer& player = MakePlayer(Constant(1, 10000));
    player.group = group;
    player.Play();
    EXPECT_EQ(Heard(), 0);  // nothing reaches the device before the frame ends
    backend.Step();
    // 10000 * 0.5. A new sound starts at its full gain instead of ramping up from silence, so the
    // very first sample has this value.
    EXPECT_EQ(Heard(), 5000);

    // Gain changes ramp over one stretch of output, then hold.
    group.mute = true;
    backend.Step();
    // 3750 is three quarters of 5000: the first of four equal steps down to 0 within this stretch.
    // The next stretch is silent from its first sample.
    EXPECT_EQ(Heard(), 3750);
    EXPECT_EQ(Heard(), 0);

    group.mute = false;
    backend.Step();
    // This stretch holds the ramp back up, so its first sample is not yet 5000; it is thrown away
    // and the next one is checked.
    Heard();
    EXPECT_EQ(Heard(), 5000);

    // A destroyed player is gone from the first sample after the frame, without the ramp that
    // muting gets.
    engine.Destroy(player.Owner());
    backend.Step();
    EXPECT_EQ(Heard(), 0);
}

TEST_F(AudioPlayerTest, TheDeviceThreadMixesWhileSoundsComeAndGo) {
    // These three are shared between the test thread and the device thread, hence atomic.
    std::atomic<bool> done = false;
    std::atomic<int> mixes = 0;
    std::atomic<int> loud = 0;
    std::thread device([&] {
        std::array<std::int16_t, 256> out{};
        while (!done) {
            audio.Mixer().Mix(out, 44100);
            // Counted before `mixes` goes up, so once the test thread sees the new mix count, the
            // loud count already includes that mix.
            if (out[0] != 0) ++loud;
            ++mixes;
        }
    });
    for (int frame = 0; frame < 200; ++frame) {
        // Every third sound loops and would play for ever; the delayed Destroy below is what ends
        // it.
        AudioPlayer& sound = MakePlayer(Constant(0.05, 1000, 22050), frame % 3 == 0);
        sound.Play();
        engine.Destroy(sound.Owner(), 0.1f);
        backend.Step();
        // The device mixes at least once wholly after each frame, with the sound just started in it.
        const int seen = mixes;
        // Waiting for one mix would not do, as it may have begun before the frame ended. The
        // second can only begin after the first is over, so it sees the whole frame.
        while (mixes < seen + 2)
            std::this_thread::yield();
    }
    // The flag has to be set before the join, or the device loop would never end.
    done = true;
    device.join();
    EXPECT_GE(loud, 200) << "the device thread heard every frame's sound";
    // Every sound, the looping ones too, has gone with its object: nothing is mixed any more.
    backend.RunFor(0.2);
    EXPECT_EQ(Heard(), 0);
}

TEST_F(AudioPlayerTest, ACopiedTemplateThatPlaysOnCreateStartsAtOnce) {
    SceneObject& source = engine.GetScene().CreateTemplate("Sound");
    auto& templatePlayer = source.AddComponent<AudioPlayer>();
    templatePlayer.clip = Constant(0.5);
    templatePlayer.volume = 0.3f;
    templatePlayer.playOnCreate = true;

    // Copying alone starts the sound, with no frame run in between. The template itself stays
    // silent, though it carries the same playOnCreate flag.
    SceneObject& copy = engine.Copy(source);
    auto* player = copy.GetComponent<AudioPlayer>();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->clip, templatePlayer.clip);
    EXPECT_FLOAT_EQ(player->volume, 0.3f);
    EXPECT_FALSE(templatePlayer.IsPlaying());
}

}  // namespace
