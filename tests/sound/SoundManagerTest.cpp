/*
 * Runs the sound manager on real clip files written to a scratch folder, with time advanced by
 * hand. Requests go through static functions, the loader's threads bring the clip in, and a player
 * then appears as a child of the manager's object. Because loading takes real time, tests step
 * frames until the expected state is reached and do not count frames up to a start. Once a music
 * has started, its fade depends only on the frame lengths, so volumes can be compared with exact
 * numbers. The current and fading music, the volumes and the mute switches are static and shared
 * by all tests in the process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/services/Log.h"
#include "sound/SoundManager.h"
#include "sound/SoundManagerComponent.h"
#include "tests/engine/services/ScratchFolder.h"
#include "tools/synth/Clip.h"
#include "tools/synth/WavWriter.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;
const char* const kNoName = "Sound (SoundManager) :: Имя файла не указанно.";

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The mute switches outlive a manager, so they are reset by hand; the volumes return to 1
        // when MakeManager creates a new one.
        SoundManager::muteMusic = false;
        SoundManager::muteSound = false;
        WriteClip("GameSounds/Sounds/beep", 0.25);
        // Three seconds outlast the longest fade check, about 1.5 s, so music that does not loop
        // is still there at its end.
        WriteClip("GameSounds/Music/Пустошь", 3);
        WriteClip("GameSounds/Music/Убежище", 3);
        AssetLoader::Install(engine, scratch.Path());
        MakeManager();
    }

    void WriteClip(const std::string& path, double seconds) {
        const auto file = scratch.Path() / (path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(synth::WavWriter::Save(synth::Clip::OfSeconds(8000, 1, seconds), file));
    }

    void MakeManager() {
        SceneObject& object = engine.GetScene().CreateObject("Sound");
        musicGroup = &object.AddComponent<AudioGroup>();
        soundGroup = &object.AddComponent<AudioGroup>();
        manager = &object.AddComponent<SoundManager>();
        manager->musicGroup = Ref<AudioGroup>(musicGroup);
        manager->soundGroup = Ref<AudioGroup>(soundGroup);
    }

    // Frames of `dt` until `done`; false when the loader's threads take more than a few seconds.
    bool RunUntil(const std::function<bool()>& done, double dt = kFrame) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.Step(dt);
            // Real time for the loader's threads. Engine time moves by dt on each round however
            // long the load takes, so sounds and fades already running go on meanwhile.
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Returns after the frame in which the music started, so that frame's fade step has been taken.
    AudioPlayer& StartMusic(const std::string& name, bool loop = true, double dt = kFrame) {
        // The new music is recognised by a different player, not by its name; with no music
        // before, this is null and any player counts.
        AudioPlayer* before = SoundManager::current.Get();
        const auto frame = engine.FrameCount();
        SoundManager::PlayMusic(name, loop);
        EXPECT_TRUE(
            RunUntil([&] { return SoundManager::current && SoundManager::current.Get() != before; }, dt));
        // A load that finished before its first test started the music at once, between frames.
        if (engine.FrameCount() == frame) engine.Step(dt);
        return *SoundManager::current;
    }

    // The live players in the order they were created, leaving out those already cut from the
    // scene.
    std::vector<SceneObject*> Players() const {
        std::vector<SceneObject*> out;
        for (const auto& child : manager->Owner().Children())
            if (!child->IsCut()) out.push_back(child.get());
        return out;
    }

    ScratchFolder scratch;
    Log::Capture log;
    Engine engine;
    SoundManager* manager = nullptr;
    AudioGroup* musicGroup = nullptr;
    AudioGroup* soundGroup = nullptr;
};

}  // namespace

TEST_F(SoundManagerTest, EmptyNameLogsOneLineAndPlaysNothing) {
    SoundManager::PlaySound("");
    SoundManager::PlayMusic("", true);
    engine.Step(kFrame);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{kNoName, kNoName}));
    EXPECT_TRUE(Players().empty());
}

TEST_F(SoundManagerTest, MissingFileLogsItsNameAndLeavesTheMusicPlaying) {
    AudioPlayer& music = StartMusic("Пустошь");
    SoundManager::PlaySound("nothing");
    SoundManager::PlayMusic("Тишина", true);
    // Both loads finish in their own time, so the test waits for two lines and does not rely on
    // their order.
    ASSERT_TRUE(RunUntil([&] { return log.Count(":: Файл не найден: ") >= 2; }));
    EXPECT_EQ(log.Count("Sound (SoundManager) :: Файл не найден: nothing"), 1);
    EXPECT_EQ(log.Count("Sound (SoundManager) :: Файл не найден: Тишина"), 1);
    EXPECT_EQ(log.Lines().size(), 2u) << "one line for each missing file, the sound manager's";
    EXPECT_EQ(Players(), std::vector<SceneObject*>{&music.Owner()});
    EXPECT_EQ(SoundManager::current.Get(), &music);
    // No fading music: a failed load must not begin a cross-fade, or the current music would drop
    // in volume with nothing to replace it.
    EXPECT_FALSE(SoundManager::last);
    EXPECT_EQ(music.volume, 1.0f);
}

TEST_F(SoundManagerTest, EachSoundGetsItsOwnPlayerUntilItsClipEnds) {
    SoundManager::PlaySound("beep");
    ASSERT_TRUE(RunUntil([&] { return Players().size() == 1; }));
    // Volume and mute reach only the sounds that start afterwards.
    SoundManager::SoundVolume(0.4f);
    SoundManager::MuteSound(true);
    SoundManager::PlaySound("beep");
    ASSERT_TRUE(RunUntil([&] { return Players().size() == 2; }));
    // Taken in the frame in which the second player was first seen, so the length measured below
    // may be off by a frame at either end.
    const double secondStarted = engine.Time();

    const auto players = Players();
    const auto& first = *players[0]->GetComponent<AudioPlayer>();
    const auto& second = *players[1]->GetComponent<AudioPlayer>();
    for (SceneObject* o : players)
        EXPECT_EQ(o->Name(), "Sound: beep");
    EXPECT_EQ(first.volume, 1.0f);
    EXPECT_FALSE(first.mute);
    EXPECT_EQ(second.volume, 0.4f);
    EXPECT_TRUE(second.mute);
    for (const AudioPlayer* p : {&first, &second}) {
        EXPECT_TRUE(p->IsPlaying());
        EXPECT_FALSE(p->loop);
        EXPECT_EQ(p->group.Get(), soundGroup);
    }

    // Both players are destroyed in this loop; first and second must not be read after it.
    ASSERT_TRUE(RunUntil([&] { return Players().empty(); }));
    EXPECT_NEAR(engine.Time() - secondStarted, 0.25, 2 * kFrame);
}

TEST_F(SoundManagerTest, FirstMusicPlaysAtOnceAndTheNextCrossFadesInAboutOneSecond) {
    AudioPlayer& first = StartMusic("Пустошь");
    EXPECT_EQ(first.Owner().Name(), "Music: Пустошь");
    EXPECT_EQ(first.volume, 1.0f);
    EXPECT_TRUE(first.loop);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_EQ(first.group.Get(), musicGroup);
    EXPECT_FALSE(SoundManager::last);

    // The first fade step is taken (t = 3 × 1/60).
    AudioPlayer& second = StartMusic("Убежище", false);
    EXPECT_FALSE(second.loop);
    EXPECT_EQ(SoundManager::last.Get(), &first);
    // A step moves each volume by t = 0.05 of its remaining distance: the new one from 0 toward 1,
    // the old one from 1 toward 0.
    EXPECT_NEAR(second.volume, 0.05f, 1e-6f);
    EXPECT_NEAR(first.volume, 0.95f, 1e-6f);

    // With the step already taken this makes 58, and 0.95^58 is about 0.051, still above the 0.05
    // at which the old music is dropped. One more gives about 0.049.
    for (int i = 0; i < 57; ++i)
        engine.Step(kFrame);
    ASSERT_TRUE(SoundManager::last);
    EXPECT_GE(first.volume, 0.05f);
    engine.Step(kFrame);  // the 59th step takes it below 0.05
    EXPECT_FALSE(SoundManager::last);
    EXPECT_EQ(Players(), std::vector<SceneObject*>{&second.Owner()});

    // Without a fading music the new one stays a little under the target.
    const float reached = second.volume;
    // The new volume moves only while an old music is fading, so it stops near 1 - 0.95^59, about
    // 0.95.
    EXPECT_GT(reached, 0.94f);
    EXPECT_LT(reached, 0.96f);
    for (int i = 0; i < 30; ++i)
        engine.Step(kFrame);
    EXPECT_EQ(second.volume, reached);
}

TEST_F(SoundManagerTest, LongFrameFinishesTheWholeFadeInOneStep) {
    SoundManager::MusicVolume(0.7f);
    AudioPlayer& first = StartMusic("Пустошь");
    EXPECT_EQ(first.volume, 0.7f);
    // The fade destroys the first player, so its end is seen through a Ref, which turns empty; the
    // plain reference would dangle.
    const Ref<SceneObject> firstObject(first.Owner());

    AudioPlayer& second = StartMusic("Убежище", true, 0.5);  // 3 × 0.5 is past 1
    EXPECT_FALSE(SoundManager::last);
    EXPECT_FALSE(firstObject);
    // t is held at 1, so the new music lands exactly on its target of 0.7 and does not overshoot.
    EXPECT_EQ(second.volume, 0.7f);
}

TEST_F(SoundManagerTest, MusicVolumeAndMuteDuringAFadeReachOnlyTheNewMusic) {
    AudioPlayer& first = StartMusic("Пустошь");
    AudioPlayer& second = StartMusic("Убежище");
    ASSERT_EQ(SoundManager::last.Get(), &first);

    SoundManager::MusicVolume(0.5f);
    SoundManager::MuteMusic(true);
    // The volume is set on the new music directly, cutting its fade-in short. It then equals the
    // target, so the next step leaves it at 0.5 while the old music goes on falling.
    EXPECT_EQ(second.volume, 0.5f);
    EXPECT_TRUE(second.mute);
    EXPECT_FALSE(first.mute);

    const float fading = first.volume;
    engine.Step(kFrame);
    EXPECT_LT(first.volume, fading);
    EXPECT_EQ(second.volume, 0.5f);
}

TEST_F(SoundManagerTest, ThirdMusicDuringAFadeStopsTheOldestAndFadesFromTheSecond) {
    AudioPlayer& first = StartMusic("Пустошь");
    const Ref<SceneObject> firstObject(first.Owner());
    AudioPlayer& second = StartMusic("Убежище");
    // Hold the fade, however long the third load takes, with the second music well audible.
    manager->fadeSpeed = 0.001f;
    // After its single step the second music stands at about 0.05, the level at which a fading
    // music is dropped. Full volume keeps it alive as the one that fades out under the third.
    SoundManager::MusicVolume(1);
    // The same clip as the first music, yet it gets a player of its own.
    AudioPlayer& third = StartMusic("Пустошь");
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(SoundManager::last.Get(), &second);
    EXPECT_EQ(SoundManager::current.Get(), &third);
    // At most two musics sound together: the current one and the one it replaces.
    EXPECT_EQ(Players().size(), 2u);
}

TEST_F(SoundManagerTest, ControlsPassTheirOnStateAndTheirMusicLoops) {
    auto& controls = engine.GetScene().CreateObject("Settings").AddComponent<SoundManagerComponent>();
    // The argument is the control's on state, the reverse of the mute switch: on means not muted.
    controls.ToggleSoundMuted(true);
    EXPECT_FALSE(SoundManager::muteSound);
    controls.ToggleSoundMuted(false);
    EXPECT_TRUE(SoundManager::muteSound);
    controls.ToggleMusicMuted(false);
    EXPECT_TRUE(SoundManager::muteMusic);
    controls.SoundVolume(0.3f);
    EXPECT_EQ(SoundManager::soundVolume, 0.3f);

    controls.PlayMusic("Убежище");
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(SoundManager::current); }));
    EXPECT_TRUE(SoundManager::current->loop);
    // The music was muted before any was playing, so the switch is applied to a player when it
    // starts.
    EXPECT_TRUE(SoundManager::current->mute);
    controls.MusicVolume(0.6f);
    EXPECT_EQ(SoundManager::current->volume, 0.6f);
}

TEST_F(SoundManagerTest, NextSceneManagerResetsVolumesKeepsMuteAndStartsWithoutFade) {
    StartMusic("Пустошь");
    SoundManager::SoundVolume(0.2f);
    SoundManager::MusicVolume(0.3f);
    SoundManager::MuteSound(true);

    // The manager and its players go with the old scene, and the static Refs turn empty. The
    // fixture's own pointers are stale until MakeManager sets them again.
    engine.NewScene("Next");
    EXPECT_FALSE(SoundManager::current);
    EXPECT_FALSE(SoundManager::_instance);
    MakeManager();
    EXPECT_EQ(SoundManager::soundVolume, 1.0f);
    EXPECT_EQ(SoundManager::musicVolume, 1.0f);
    EXPECT_TRUE(SoundManager::muteSound);

    AudioPlayer& music = StartMusic("Убежище");
    // The earlier music went with its scene, so there is nothing to fade from and the new one
    // starts at full volume.
    EXPECT_FALSE(SoundManager::last);
    EXPECT_EQ(music.volume, 1.0f);
}

TEST_F(SoundManagerTest, WithoutAManagerARequestLogsOneLineAndDoesNothing) {
    engine.Destroy(manager->Owner());
    // The frame completes the removal; the log is cleared after it so that only the lines of the
    // two requests are counted.
    engine.Step(kFrame);
    log.Clear();
    SoundManager::PlaySound("beep");
    SoundManager::PlayMusic("Пустошь", true);
    engine.Step(kFrame);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Count("no sound manager"), 2);
    EXPECT_FALSE(SoundManager::current);
}
