/*
 * Checks a sound source twice over: with no output device, where only its own clock decides
 * whether it is playing, and with a recorder connected to the mixer, where the samples themselves
 * are examined. The recording helpers alternate one game frame with one frame's worth of samples,
 * so changes made by the test reach the output as they would in play. Level changes are judged by
 * peak, and clicks by the largest step between neighbouring samples.
 */
#include "engine/audio/sound_source.h"

#include <ranges>
#include <span>
#include <thread>

#include "engine/audio/mixer.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

class SoundSourceTest : public EngineTest {
protected:
    SoundSourceTest() {
        AddFile("sounds/hum.yaml", "{seconds: 1, loop: true, layers: [{wave: Sine, pitch: [200], drone: true}]}");
        source = Spawn<SoundSource>("SoundSource: {sound: hum}");
    }

    Ref<SoundSource> source;
};

TEST_F(SoundSourceTest, WithNoDeviceItPlaysForTheSoundsLengthAtItsPitchOnRealTime) {
    Time::SetScale(0.25f);  // A slow motion does not draw it out.
    source->SetPitch(2);
    source->Play();
    // At pitch 2 the one-second hum lasts 0.5 s. It has run for 0.4 s here, the suspended second
    // does not count, and 0.15 s more takes it past the end.
    RunFor(0.4f);
    runtime->Suspend();
    RunFor(1);
    runtime->Resume();
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.15f);
    EXPECT_FALSE(source->IsPlaying());

    // The recipe's own loop flag did not keep the source going above; the source's setting does.
    source->SetLooping(true);
    source->Play();
    RunFor(3);
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundSourceTest, TheDeviceFollowsVolumePauseTheGamesPauseSuspensionAndStop) {
    std::unique_ptr<Speaker> recorder = Speaker::OpenRecorder();
    ASSERT_TRUE(recorder);
    // Taken before the mixer receives ownership, because the test goes on drawing samples from the
    // speaker afterwards.
    Speaker* const speaker = recorder.get();
    constexpr int frameSamples = sampleRate / 60;
    // As on a phone, the device plays a frame's worth between two frames.
    const auto play = [&](int frames) {
        Samples heard;
        for (int i = 0; i < frames; ++i) {
            Frames();
            Samples frame(frameSamples);
            speaker->Record(frame);
            heard.insert(heard.end(), frame.begin(), frame.end());
        }
        return heard;
    };
    const auto peak = [](std::span<const float> samples) {
        return std::ranges::max(samples | std::views::transform([](float sample) { return std::abs(sample); }));
    };
    const auto loudness = [&] {
        const Samples heard = play(12);  // A change of level settles in less.
        // One frame holds more than three periods of the 200 Hz hum, so its peak is the level and
        // does not depend on phase.
        return peak(std::span(heard).last(frameSamples));
    };
    // The largest step from one sample to the next: a click is a sudden one.
    const auto steepest = [](const Samples& samples) {
        float step = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        return step;
    };
    Use<Mixer>().Connect(std::move(recorder));
    source->SetLooping(true);
    source->Play();
    while (!source->GetSound()->ReadySamples()) std::this_thread::yield();

    // Read only once the samples are ready; before that, silence could be taken for the full level
    // that the next check halves.
    const float full = loudness();
    EXPECT_GT(full, 0.3f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(loudness(), full / 2, 0.02f);
    source->Pause();
    EXPECT_LT(loudness(), 0.001f);
    source->Resume();
    EXPECT_GT(loudness(), 0.1f);

    Time::SetScale(0);
    const Samples easing = play(12);
    // The first 256 samples must still sound. A cut at a crest above 0.1 would be a step of more
    // than twice the 0.05 allowed.
    EXPECT_GT(peak(std::span(easing).first(256)), 0.1f) << "a pause eases down";
    EXPECT_LT(steepest(easing), 0.05f) << "rather than clicks";
    EXPECT_LT(peak(std::span(easing).last(frameSamples)), 0.001f);
    // The time scale is still 0, so the source is heard or silenced by this setting alone, and a
    // change takes effect while the game is paused.
    source->SetWhenPaused(SoundSource::WhilePaused::PlaysOn);
    EXPECT_GT(loudness(), 0.1f);
    source->SetWhenPaused(SoundSource::WhilePaused::Holds);
    EXPECT_LT(loudness(), 0.001f);
    Time::SetScale(1);
    Samples resuming = play(12);
    EXPECT_LT(peak(std::span(resuming).first(frameSamples)), 0.001f) << "it resumes in silence";
    // The leading zero stands for the silence before, so that a jump at the very first sample
    // counts as a step too.
    resuming.insert(resuming.begin(), 0);
    EXPECT_LT(steepest(resuming), 0.05f) << "and eases up";
    EXPECT_GT(peak(std::span(resuming).last(frameSamples)), 0.1f);

    runtime->Suspend();
    EXPECT_LT(loudness(), 0.001f);
    runtime->Resume();
    Samples back = play(12);
    EXPECT_LT(peak(std::span(back).first(frameSamples)), 0.001f) << "back from away, it resumes in silence";
    back.insert(back.begin(), 0);
    EXPECT_LT(steepest(back), 0.05f) << "and eases up";
    EXPECT_GT(peak(std::span(back).last(frameSamples)), 0.1f);
    source->Stop();
    // Records a single frame, to catch the start of the fade before loudness runs on past it.
    const Samples fading = play(1);
    EXPECT_GT(peak(std::span(fading).first(256)), 0.1f) << "it fades, rather than clicks";
    EXPECT_LT(loudness(), 0.001f);
}

}  // namespace
}  // namespace duskline
