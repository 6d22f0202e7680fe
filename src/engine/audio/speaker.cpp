/*
 * Plays sounds through OpenAL. An Output owns the device, its context and one buffer for each
 * sound in use, while a Channel owns a source that plays such a buffer. Opening an Output makes
 * its context current, and the source and buffer calls all act on that context, so channels have
 * to go before their speaker. A recorder differs only in its loopback device, which renders when
 * Record asks.
 */
#include "engine/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/audio/sound.h"

namespace duskline {
namespace {

/// On a machine with no sound card the system's libraries complain at length, though the game is fine without one.
ALCdevice* OpenDeviceQuietly() {
    // Keeps a second handle on the error stream to put it back afterwards. The stream belongs to
    // the whole process, so other threads' messages are lost too until then.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

}  // namespace

struct Speaker::Output {
    /// A sound's samples on the device, kept as long as the sound is.
    struct Buffer {
        // Weak, so that the buffer does not keep the sound alive. A channel holds the sound
        // strongly, so a buffer that is playing cannot expire.
        std::weak_ptr<Sound> sound;
        ALuint name = 0;
    };

    static std::unique_ptr<Output> On(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto output = std::make_unique<Output>();
        output->device = device;
        output->context = alcCreateContext(device, attributes);
        // On failure the destructor cleans up what was made so far, and closes the device.
        return output->context && alcMakeContextCurrent(output->context) ? std::move(output) : nullptr;
    }

    ~Output() {
        // Buffers are deleted while the context is still current, and the context is released
        // before it is destroyed.
        for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALuint BufferOf(const std::shared_ptr<Sound>& sound, const Samples& samples) {
        for (const Buffer& buffer : buffers) {
            if (buffer.sound.lock() == sound) return buffer.name;
        }
        // Buffers of dropped sounds are cleared here, just before another is added, and not as
        // soon as the sound goes.
        DropUnusedBuffers();
        Buffer& added = buffers.emplace_back(Buffer{sound});
        alGenBuffers(1, &added.name);
        alBufferData(added.name, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), sampleRate);
        return added.name;
    }

    void DropUnusedBuffers() {
        std::erase_if(buffers, [](const Buffer& buffer) {
            if (buffer.sound.expired()) alDeleteBuffers(1, &buffer.name);
            return buffer.sound.expired();
        });
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Buffer> buffers;
};

Speaker::Channel::~Channel() {
    // Runs before the sound member is released, so the buffer is detached by the time its sound
    // can expire.
    alDeleteSources(1, &source);
}

void Speaker::Channel::Adjust(float gain, float pitch, bool loop) {
    alSourcef(source, AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop);
}

void Speaker::Channel::Mute() {
    alSourcef(source, AL_GAIN, 0);
}

void Speaker::Channel::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that has played to its end stays stopped: playing it again would start it from the
    // beginning.
    if (state == AL_STOPPED) return;
    paused ? alSourcePause(source) : alSourcePlay(source);
}

void Speaker::Channel::PauseAfresh() {
    SetPaused(true);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // Only a paused source has a place to keep; one that has not begun or has ended is left as it
    // is.
    if (state != AL_PAUSED) return;
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    // A rewound source keeps no level of its own; the offset takes effect when it plays.
    alSourceRewind(source);
    // Rewinding returns to the start, so the offset is read before and set again after: paused at
    // sample 22050, it resumes half a second in.
    alSourcei(source, AL_SAMPLE_OFFSET, offset);
}

Speaker::Speaker(std::unique_ptr<Output> output) : output(std::move(output)) {}

Speaker::~Speaker() = default;

std::unique_ptr<Speaker> Speaker::OpenDevice() {
    auto output = Output::On(OpenDeviceQuietly(), nullptr);
    return std::unique_ptr<Speaker>(output ? new Speaker(std::move(output)) : nullptr);
}

std::unique_ptr<Speaker> Speaker::OpenRecorder() {
    // Pairs of name and value, ended by 0. Mono floats make one frame one float, so Record can
    // pass the span's size as the frame count.
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    auto output = Output::On(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return std::unique_ptr<Speaker>(output ? new Speaker(std::move(output)) : nullptr);
}

std::unique_ptr<Speaker::Channel> Speaker::Open(const std::shared_ptr<Sound>& sound) {
    const Samples* samples = sound->ReadySamples();
    if (!samples) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    // With no source left the name stays 0, which is not a source.
    if (!alIsSource(source)) return nullptr;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(output->BufferOf(sound, *samples)));
    return std::make_unique<Channel>(source, sound);
}

void Speaker::Record(std::span<float> samples) {
    alcRenderSamplesSOFT(output->device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

}  // namespace duskline
