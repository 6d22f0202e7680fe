#pragma once

#include <memory>
#include <span>
#include <vector>

namespace duskline {

class Sound;

/// The audio device. There is one at a time.
class Speaker {
public:
    /// One sound on the device. It starts paused, and ends with this object, which the speaker must outlive.
    class Channel {
    public:
        Channel(unsigned source, std::shared_ptr<Sound> sound) : source(source), sound(std::move(sound)) {}
        Channel(const Channel&) = delete;
        Channel& operator=(const Channel&) = delete;
        ~Channel();

        void Adjust(float gain, float pitch, bool loop);
        /// The device eases it down over a few milliseconds.
        void Mute();
        void SetPaused(bool value);
        /// Pauses it where it is, and forgets how loud it last played: it comes back from silence, as a new one
        /// starts, rather than at its old level in mid-wave.
        void PauseAfresh();
        bool IsPaused() const { return paused; }

    private:
        unsigned source;
        std::shared_ptr<Sound> sound;
        bool paused = true;
    };

    /// Null when the machine has none.
    static std::unique_ptr<Speaker> OpenDevice();
    /// A speaker that plays into memory, for Record.
    static std::unique_ptr<Speaker> OpenRecorder();
    ~Speaker();

    /// Null while the sound is still being synthesised, or when the device has no channel left.
    std::unique_ptr<Channel> Open(const std::shared_ptr<Sound>& sound);
    /// Fills the samples with what a recorder plays next.
    void Record(std::span<float> samples);

private:
    struct Output;

    explicit Speaker(std::unique_ptr<Output> output);

    std::unique_ptr<Output> output;
};

}  // namespace duskline
