/*
 * Plays a small set of sounds through AudioManager and checks which of them sound, and how loudly.
 * Clips load over some frames, so the tests step three between Play and a look at the sources.
 * Some tests read the sources' settings; others connect a recorder to the mixer and measure the
 * samples that come out.
 */
#include "toolkit/audio/audio_manager.h"

#include <ranges>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        AddFile("sounds/long.yaml", "{seconds: 9, layers: [{wave: Sine, hold: 8.8}]}");
        AddFile("sounds/other.yaml", "{seconds: 9, layers: [{wave: Saw}]}");
        AddFile("sounds/hum.yaml", "{seconds: 1, loop: true, layers: [{wave: Sine, pitch: [200], drone: true}]}");
        AddFile("sounds/blip.yaml", "{seconds: 1, layers: [{wave: Sine, pitch: [300], hold: 0.9}]}");
        // Shot is listed twice on purpose: the first entry, with two sources and the clip "long",
        // must be the one that answers.
        audio = Spawn<AudioManager>(R"(
            AssetManager: {}
            AudioManager:
              AudioDataList:
                - {identifier: Shot, AudioClipReference: long, AudioSources: 2, Volume: 0.8, RandomizePitch: true}
                - {identifier: Shot, AudioClipReference: other, AudioSources: 5}
                - {identifier: Tune, AudioClipReference: other, Group: MUSIC, Volume: 0.6, Loop: true, ForcePlay: true}
                - {identifier: ZombieAmbience, AudioClipReference: long, Volume: 0.4, Loop: true}
                - {identifier: Spin, AudioClipReference: hum, Volume: 1, Loop: true}
                - {identifier: Blip, AudioClipReference: blip, Volume: 1}
                - {identifier: Theme, AudioClipReference: hum, Group: MUSIC, Volume: 1, Loop: true}
                - {identifier: Tap, AudioClipReference: hum, Volume: 1, Loop: true, PlaysOverPause: true}
        )");
    }

    // The list is a snapshot: a source that stops later stays in a list taken earlier.
    std::vector<Ref<SoundSource>> Sounding() {
        auto sources = audio->GetAllInChildren<SoundSource>();
        std::erase_if(sources, [](auto source) { return !source->IsPlaying(); });
        return sources;
    }

    Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, QuickPlaysTakeASourceEachUntilTheFirstEntrysPoolIsSpent) {
    // Two plays use up both sources of Shot and the third is dropped. An unknown or empty
    // identifier plays nothing.
    for (const char* identifier : {"Shot", "Shot", "Shot", "Unknown", ""}) audio->Play(identifier);
    EXPECT_FALSE(audio->GetAudioSource("Shot"));
    Frames(3);
    ASSERT_EQ(Sounding().size(), 2u);
    EXPECT_EQ(Sounding()[0]->GetSound().Name(), "long");
    EXPECT_NE(Sounding()[0]->Pitch(), Sounding()[1]->Pitch());
    EXPECT_NEAR(Sounding()[0]->Pitch(), 1, 0.2f);
}

TEST_F(AudioManagerTest, ALoopStoppedWhileItsClipLoadsNeverStarts) {
    audio->Play("Tune");
    // A loop counts as playing from the request on, before any source sounds. Stop and StopAll
    // must therefore also cancel what is still loading.
    EXPECT_TRUE(audio->IsPlaying("Tune"));
    audio->Stop("Tune");
    audio->PlayZombieAmbience();
    audio->StopAll();
    Frames(3);
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(AudioManagerTest, ALoopPlayedForAnObjectEndsWithIt) {
    // With 0 frames the object dies before the clip is loaded, so the loop must not start at all;
    // with 3 it is already sounding and must be stopped.
    for (const int framesOfLife : {0, 3}) {
        const Ref<SceneObject> screen = Spawn("{}");
        audio->PlayFor(screen, "Tune");
        Frames(framesOfLife);
        EXPECT_EQ(Sounding().size(), framesOfLife > 0 ? 1u : 0u);
        screen->DestroyObject();
        Frames(3);
        EXPECT_TRUE(Sounding().empty()) << "destroyed " << framesOfLife << " frames in";
        EXPECT_FALSE(audio->IsPlaying("Tune"));
    }
}

TEST_F(AudioManagerTest, ForcePlayRestartsAndGroupsAreSilencedApart) {
    audio->Play("Tune");
    audio->Play("Shot");
    Frames(3);
    // Tune has ForcePlay, so this restarts it at pitch 2 instead of adding a source: one Shot and
    // one Tune sound.
    audio->Play("Tune", -1, 2);
    ASSERT_EQ(Sounding().size(), 2u);
    audio->PauseAll(AudioGroup::SFX);
    ASSERT_EQ(Sounding().size(), 1u);
    EXPECT_EQ(Sounding()[0]->Pitch(), 2);
    EXPECT_TRUE(Sounding()[0]->IsLooping());
}

TEST_F(AudioManagerTest, VolumeIsTheGroupsTimesThePlaysAndASettingAppliesAtOnce) {
    audio->SetVolume(AudioGroup::SFX, 0.3f);
    audio->Play("Shot", 0.02f);
    audio->Play("Tune");
    Frames(3);
    const auto sources = Sounding();
    ASSERT_EQ(sources.size(), 2u);
    // The group's 0.3 times the 0.02 given to Play.
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.006f);
    audio->SetVolume(AudioGroup::MUSIC, 0);
    EXPECT_EQ(sources[1]->Volume(), 0);
    audio->SetVolume(AudioGroup::SFX, 0.5f);
    // A new setting starts again from the entry's own volume: 0.5 times 0.8 is 0.4, and the 0.02
    // given to Play no longer counts.
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.4f);
}

TEST_F(AudioManagerTest, TheZombieAmbienceFadesInAndObeysAMuteMeanwhile) {
    audio->PlayZombieAmbience();
    RunFor(0.5f);
    ASSERT_EQ(Sounding().size(), 1u);
    // The entry's volume is 0.4, so the fade is still at an early point here.
    EXPECT_NEAR(Sounding()[0]->Volume(), 0.08f, 0.05f);
    audio->SetVolume(AudioGroup::SFX, 0);
    RunFor(2);
    // The source goes on playing at volume 0. A fade step that ignored the mute would have raised
    // it again within these two seconds.
    EXPECT_EQ(Sounding()[0]->Volume(), 0);
}

TEST_F(AudioManagerTest, TheEffectsVolumeAlsoScalesTheSoundsThatObjectsCarry) {
    std::unique_ptr<Speaker> recorder = Speaker::OpenRecorder();
    ASSERT_TRUE(recorder);
    // The pointer is taken before the move, since the mixer owns the recorder from then on.
    Speaker* const speaker = recorder.get();
    Use<Mixer>().Connect(std::move(recorder));
    const auto loudness = [&] {
        Frames();
        Samples heard(2048);
        speaker->Record(heard);  // A change of level is eased in over this much.
        speaker->Record(heard);
        return std::ranges::max(heard);
    };
    const Ref<SoundSource> engine = Spawn<SoundSource>("SoundSource: {sound: long, volume: 0.2}");
    // The samples are made ready in real time, not by stepping frames, so the test yields until
    // they are there.
    engine->Play();
    while (!engine->GetSound()->ReadySamples()) std::this_thread::yield();
    audio->SetVolume(AudioGroup::SFX, 0.5f);
    const float balanced = loudness();
    EXPECT_GT(balanced, 0.1f);
    // Half the setting must give half the peak, although the source was not started by the
    // manager.
    audio->SetVolume(AudioGroup::SFX, 0.25f);
    EXPECT_NEAR(loudness(), balanced / 2, 0.02f);
    audio->SetVolume(AudioGroup::SFX, 0);
    EXPECT_LT(loudness(), 0.001f);

    // The manager's own sources hold the effects volume already: 0.8 times 0.25 is as loud as the engine was.
    engine->Stop();
    audio->SetVolume(AudioGroup::SFX, 0.25f);
    audio->Play("Shot", -1, 1);
    Frames(3);
    EXPECT_NEAR(loudness(), balanced, 0.02f);
}

/// Plays into memory, a frame's worth between two frames, as a phone's device does.
class AudioManagerHeardTest : public AudioManagerTest {
protected:
    // Both groups are set to full volume, so that the peaks stand well clear of the tolerances
    // used below.
    AudioManagerHeardTest() {
        std::unique_ptr<Speaker> recorder = Speaker::OpenRecorder();
        speaker = recorder.get();
        Use<Mixer>().Connect(std::move(recorder));
        audio->SetVolume(AudioGroup::SFX, 1);
        audio->SetVolume(AudioGroup::MUSIC, 1);
    }

    /// The peak of the last frame, after that long.
    float LoudnessAfter(float seconds) {
        // The buffer is overwritten in each round, so only the last frame is measured. The earlier
        // recordings still matter, because they move the sounds forward: 0.3 seconds are 18
        // frames.
        Samples frame(sampleRate / 60);
        for (int i = 0; i < RoundToInt(seconds / frameSeconds); ++i) {
            Frames();
            speaker->Record(frame);
        }
        return std::ranges::max(frame | std::views::transform([](float sample) { return std::abs(sample); }));
    }

    void PlayWhenReady(std::string_view identifier) {
        audio->Play(identifier);
        Frames(3);
        // Exactly one source may sound, as the wait below looks at the first one only.
        ASSERT_EQ(Sounding().size(), 1u);
        while (!Sounding()[0]->GetSound()->ReadySamples()) std::this_thread::yield();
    }

    Speaker* speaker = nullptr;
};

TEST_F(AudioManagerHeardTest, APauseHoldsTheEffectsWhereTheyAreSoftensTheMusicAndLetsTheScreensPlayOn) {
    // The share is what remains of the full loudness at time scale 0: nothing of an effect, 0.4 of
    // the music, and all of a sound marked PlaysOverPause.
    const struct {
        const char* identifier;
        float pausedShare;
    } cases[] = {{"Spin", 0}, {"Theme", 0.4f}, {"Tap", 1}};
    for (const auto& [identifier, pausedShare] : cases) {
        PlayWhenReady(identifier);
        const float full = LoudnessAfter(0.3f);
        ASSERT_GT(full, 0.3f) << identifier;
        Time::SetScale(0);
        EXPECT_NEAR(LoudnessAfter(1), full * pausedShare, 0.03f) << identifier;
        Time::SetScale(1);
        EXPECT_NEAR(LoudnessAfter(0.5f), full, 0.03f) << identifier;
        // Suspending the runtime silences all three, even Tap, which a pause leaves alone.
        runtime->Suspend();
        EXPECT_LT(LoudnessAfter(0.3f), 0.001f) << identifier << " while the game is away";
        runtime->Resume();
        EXPECT_NEAR(LoudnessAfter(0.5f), full, 0.03f) << identifier;
        // Clears the way for the next case, since PlayWhenReady accepts only one sounding source.
        audio->StopAll();
        Frames(3);
    }

    // One that would have ended during the pause goes on from where it was held.
    PlayWhenReady("Blip");
    // Blip lasts one second. It is heard for 0.4 seconds before the pause and 0.3 after it, 0.7 in
    // all, so it still sounds; 0.5 more take it past its end. If the two paused seconds counted,
    // it would be silent at the second check.
    EXPECT_GT(LoudnessAfter(0.4f), 0.3f);
    Time::SetScale(0);
    LoudnessAfter(2);
    Time::SetScale(1);
    EXPECT_GT(LoudnessAfter(0.3f), 0.3f);
    EXPECT_LT(LoudnessAfter(0.5f), 0.001f);
}

}  // namespace
}  // namespace duskline
