#include "toolkit/audio/audio_manager.h"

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
        audio = Spawn<AudioManager>(R"(
            AssetManager: {}
            AudioManager:
              AudioDataList:
                - {identifier: Shot, AudioClipReference: long, AudioSources: 2, Volume: 0.8, RandomizePitch: true}
                - {identifier: Shot, AudioClipReference: other, AudioSources: 5}
                - {identifier: Tune, AudioClipReference: other, Group: MUSIC, Volume: 0.6, Loop: true, ForcePlay: true}
                - {identifier: ZombieAmbience, AudioClipReference: long, Volume: 0.4, Loop: true}
        )");
    }

    std::vector<Ref<SoundSource>> Sounding() {
        auto sources = audio->GetAllInChildren<SoundSource>();
        std::erase_if(sources, [](auto source) { return !source->IsPlaying(); });
        return sources;
    }

    Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, QuickPlaysTakeASourceEachUntilTheFirstEntrysPoolIsSpent) {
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
    EXPECT_TRUE(audio->IsPlaying("Tune"));
    audio->Stop("Tune");
    audio->PlayZombieAmbience();
    audio->StopAll();
    Frames(3);
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(AudioManagerTest, ALoopPlayedForAnObjectEndsWithIt) {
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
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.006f);
    audio->SetVolume(AudioGroup::MUSIC, 0);
    EXPECT_EQ(sources[1]->Volume(), 0);
    audio->SetVolume(AudioGroup::SFX, 0.5f);
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.4f);
}

TEST_F(AudioManagerTest, TheZombieAmbienceFadesInAndObeysAMuteMeanwhile) {
    audio->PlayZombieAmbience();
    RunFor(0.5f);
    ASSERT_EQ(Sounding().size(), 1u);
    EXPECT_NEAR(Sounding()[0]->Volume(), 0.08f, 0.05f);
    audio->SetVolume(AudioGroup::SFX, 0);
    RunFor(2);
    EXPECT_EQ(Sounding()[0]->Volume(), 0);
}

TEST_F(AudioManagerTest, TheEffectsVolumeAlsoScalesTheSoundsThatObjectsCarry) {
    std::unique_ptr<Speaker> recorder = Speaker::OpenRecorder();
    ASSERT_TRUE(recorder);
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
    engine->Play();
    while (!engine->GetSound()->ReadySamples()) std::this_thread::yield();
    audio->SetVolume(AudioGroup::SFX, 0.5f);
    const float balanced = loudness();
    EXPECT_GT(balanced, 0.1f);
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

}  // namespace
}  // namespace duskline
