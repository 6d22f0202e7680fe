/*
 * Synthesises one named sound from its recipe, then prints its measurements, writes it as a WAV
 * file, or does both. The samples go through WaveFile, which nests chunks built from little-endian
 * numbers, and a failure ends in a message and a failing exit status.
 */
#include <cstdio>
#include <fstream>

#include "engine/audio/sound.h"
#include "engine/audio/synth/meter.h"
#include "engine/audio/synth/sound_recipe.h"
#include "engine/audio/synth/synthesiser.h"
#include "engine/engine.h"
#include "engine/platform/command_line.h"

namespace duskline {
namespace {

/// `bytes` of the number, the lowest first.
std::string LittleEndian(std::int64_t number, int bytes) {
    // 258 in two bytes gives 2, then 1. Higher bytes are dropped, and negative numbers come out in
    // two's complement, as WAV samples need.
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(number >> (8 * i));
    return text;
}

// The length covers the body alone, without the eight bytes of name and length. Bodies here are
// always even, so the padding byte that RIFF wants after an odd one never arises.
std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(std::ssize(body), 4) + body;
}

/// 16-bit mono.
std::string WaveFile(const Samples& samples) {
    constexpr int plainSamples = 1, channels = 1, sampleBytes = 2, fullScale = 32767;
    // The byte rate and the block size leave out the channel count because it is 1; more channels
    // would have to be multiplied into both.
    const std::string format = LittleEndian(plainSamples, 2) + LittleEndian(channels, 2) + LittleEndian(sampleRate, 4) +
                               LittleEndian(sampleRate * sampleBytes, 4) + LittleEndian(sampleBytes, 2) +
                               LittleEndian(8 * sampleBytes, 2);
    std::string data;
    // Expects samples from -1 to 1, which map to -32767 to 32767.
    for (const float sample : samples) data += LittleEndian(RoundToInt(sample * fullScale), sampleBytes);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

void PrintMeasurement(const std::string& name, const Samples& samples, bool loop) {
    const Measurement measured = Measure(samples, loop);
    std::printf("%s: %.2f s, peak %.1f dBFS, RMS %.1f dBFS, loudest 100 ms %.1f LUFS, offset %.5f\n", name.c_str(),
                measured.seconds, measured.peak, measured.rms, measured.loudest, measured.offset);
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "render-sound: %s\n", why.c_str());
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace duskline

int main(int argc, char** argv) {
    using namespace duskline;
    std::string name, file;
    bool measure = false;
    CommandLine commandLine("Writes one of the game's sounds to a WAV file, or measures it.");
    commandLine.AddText("sound", "NAME", name, "Its name below content/sounds, such as weapons/reload");
    commandLine.AddText("output", "FILE", file, "The file to write");
    commandLine.AddFlag("--measure", measure, "Prints its length, peak, loudness and offset");
    if (const auto status = commandLine.Parse(argc, argv)) return *status;
    if (name.empty() || (file.empty() && !measure)) return Fail("name a sound, and a file or --measure");

    // Declared before the sound, so it is destroyed after it.
    const Runtime runtime;
    const Asset<Sound> sound = Asset<Sound>::Find(name);
    // A sound that was found is still refused if anything has logged an error by now.
    if (!sound || Log::ErrorCount() > 0) return Fail("there is no usable sound " + name);
    const Samples samples = Synthesise(sound->Recipe());
    if (measure) PrintMeasurement(name, samples, sound->Recipe().loop);
    // The flush pushes the bytes out before the stream is tested, so a full disk is reported here
    // and not lost when the file closes.
    if (!file.empty() && !(std::ofstream(file, std::ios::binary) << WaveFile(samples) << std::flush)) {
        return Fail("cannot write " + file);
    }
    return EXIT_SUCCESS;
}
