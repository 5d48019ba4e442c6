#pragma once
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace asset_tests {

// A decoded sound: its rate and the samples of its first channel, in -1..1.
struct Pcm {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<float> samples;

    double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

// A 16-bit PCM WAV file's samples; nothing if it is not one.
std::optional<Pcm> readWav(const std::filesystem::path& file);

// What walking an MP3 file frame by frame finds: every frame header must follow the one before
// exactly where its length says (after an ID3 tag, up to an optional ID3v1 tag at the end).
struct Mp3Frames {
    int frames = 0;
    std::set<int> rates;
    std::set<int> channels;
    std::string fault;  // where the chain of frames broke, empty if it did not
};

Mp3Frames scanMp3Frames(const std::filesystem::path& file);

// Decodes an MP3 with the lame encoder's decoder (which removes the padding the encoder recorded
// in the file, as the game's decoder does) into a WAV under `scratch`, and reads it.
std::optional<Pcm> decodeMp3(const std::filesystem::path& file, const std::filesystem::path& scratch);

// Runs a program found on PATH with these arguments (no shell), its output and errors into
// `output`; gives its exit status, or -1 if it could not be started.
int runProgram(const std::vector<std::string>& argv, const std::filesystem::path& output);

}  // namespace asset_tests
