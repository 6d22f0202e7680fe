#include "engine/audio/sound_source.h"

#include <thread>

#include "engine/audio/mixer.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

class SoundSourceTest : public EngineTest {
protected:
    SoundSourceTest() {
        AddFile("sounds/hum.yaml", "{seconds: 1, layers: [{wave: Sine, hold: 0.9}]}");
        source = Spawn<SoundSource>("SoundSource: {sound: hum}");
    }

    Ref<SoundSource> source;
};

TEST_F(SoundSourceTest, WithNoDeviceItPlaysForTheSoundsLengthAtItsPitchOnRealTime) {
    Time::SetScale(0);
    source->SetPitch(2);
    source->Play();
    RunFor(0.4f);
    runtime->Suspend();
    RunFor(1);
    runtime->Resume();
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.15f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLooping(true);
    source->Play();
    RunFor(3);
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundSourceTest, TheDeviceFollowsVolumePauseSuspensionAndStop) {
    std::unique_ptr<Speaker> recorder = Speaker::OpenRecorder();
    ASSERT_TRUE(recorder);
    Speaker* const speaker = recorder.get();
    const auto loudness = [&] {
        Frames();
        Samples heard(2048);
        speaker->Record(heard);  // A change of level is eased in over this much.
        speaker->Record(heard);
        return std::ranges::max(heard);
    };
    Use<Mixer>().Connect(std::move(recorder));
    source->Play();
    while (!source->GetSound()->ReadySamples()) std::this_thread::yield();

    const float full = loudness();
    EXPECT_GT(full, 0.3f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(loudness(), full / 2, 0.02f);
    source->Pause();
    EXPECT_LT(loudness(), 0.001f);
    source->Resume();
    EXPECT_GT(loudness(), 0.1f);
    runtime->Suspend();
    EXPECT_LT(loudness(), 0.001f);
    runtime->Resume();
    EXPECT_GT(loudness(), 0.1f);
    source->Stop();
    Frames();
    Samples tail(256);
    speaker->Record(tail);
    EXPECT_GT(std::ranges::max(tail), 0.1f) << "it fades, rather than clicks";
    EXPECT_LT(loudness(), 0.001f);
}

}  // namespace
}  // namespace duskline
