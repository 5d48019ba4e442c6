/*
 * Turns sound files into samples and checks how MP3 files are built. readWav walks the chunks of a
 * WAV file; decodeMp3 has lame write a WAV through runProgram and then hands that to readWav, so
 * both formats end in the same Pcm. scanMp3Frames decodes nothing: it hops from one frame header
 * to the next by computed length. Input files are loaded whole.
 */
#include "tests/assets/sound_decoder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>

extern char** environ;

namespace asset_tests {

namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty buffer, the same as an empty file.
Bytes readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t little(const Bytes& b, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | b[at + i];
    return value;
}

bool tagAt(const Bytes& b, std::size_t at, const char* text) {
    for (std::size_t i = 0; text[i]; ++i)
        if (at + i >= b.size() || b[at + i] != static_cast<unsigned char>(text[i])) return false;
    return true;
}

// Layer III bit rates (kbit/s) by index, for MPEG-1 and for MPEG-2/2.5.
constexpr std::array<int, 16> kRatesV1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
// The zeros at index 0 and 15 mark rates with no usable frame length; frameAt turns them away.
constexpr std::array<int, 16> kRatesV2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::array<int, 3> kSampleRatesV1{44100, 48000, 32000};

struct FrameHeader {
    int rate = 0;
    int channels = 0;
    std::size_t length = 0;
};

// Decodes the four header bytes at this position, or gives nothing if they are not a Layer III
// header with a known bit rate and sample rate.
std::optional<FrameHeader> frameAt(const Bytes& b, std::size_t at) {
    if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return std::nullopt;
    int version = (b[at + 1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    int layer = (b[at + 1] >> 1) & 3;    // 1: Layer III
    int bitrateIndex = b[at + 2] >> 4;
    int rateIndex = (b[at + 2] >> 2) & 3;
    int padding = (b[at + 2] >> 1) & 1;
    if (version == 1 || layer != 1 || rateIndex == 3) return std::nullopt;
    int kbps = (version == 3 ? kRatesV1 : kRatesV2)[bitrateIndex];
    if (kbps == 0) return std::nullopt;
    // MPEG-2 halves the MPEG-1 rate and MPEG-2.5 quarters it: 44100 becomes 22050 or 11025.
    int rate = kSampleRatesV1[rateIndex] / (version == 3 ? 1 : version == 2 ? 2 : 4);
    std::size_t perFrame = version == 3 ? 144000 : 72000;
    // Channel mode 3 is mono. The division must round down before padding is added: MPEG-1 at 128
    // kbit/s and 44100 Hz gives 18432000 / 44100 = 417, or 418 with padding.
    return FrameHeader{rate, (b[at + 3] >> 6) == 3 ? 1 : 2, perFrame * kbps / rate + padding};
}

// The tag size keeps seven bits in each byte, so size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257. It
// leaves out the 10-byte header and the optional 10-byte footer, which are added here.
std::size_t afterId3(const Bytes& b) {
    if (b.size() < 10 || !tagAt(b, 0, "ID3")) return 0;
    std::size_t size = (std::size_t(b[6] & 0x7F) << 21) | (std::size_t(b[7] & 0x7F) << 14) |
                       (std::size_t(b[8] & 0x7F) << 7) | std::size_t(b[9] & 0x7F);
    return 10 + size + ((b[5] & 0x10) ? 10 : 0);
}

}  // namespace

std::optional<Pcm> readWav(const std::filesystem::path& file) {
    Bytes b = readAll(file);
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return std::nullopt;
    Pcm pcm;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::size_t size = little(b, at + 4, 4);
        if (tagAt(b, at, "fmt ") && at + 24 <= b.size()) {
            if (little(b, at + 8, 2) != 1) return std::nullopt;  // not plain PCM
            pcm.channels = int(little(b, at + 10, 2));
            pcm.rate = int(little(b, at + 12, 4));
            pcm.bits = int(little(b, at + 22, 2));
        } else if (tagAt(b, at, "data")) {
            // bits is still 0 if no "fmt " chunk came first, so such a file is rejected here too.
            if (pcm.bits != 16 || pcm.channels < 1) return std::nullopt;
            // The stated size may run past the end of the file; take the samples that are there.
            std::size_t end = std::min(b.size(), at + 8 + size);
            std::size_t step = 2 * std::size_t(pcm.channels);
            // Stepping by a whole sample frame keeps the first channel: stereo moves 4 bytes and
            // reads 2. A value of -16384 becomes -0.5.
            for (std::size_t i = at + 8; i + step <= end; i += step)
                pcm.samples.push_back(float(std::int16_t(little(b, i, 2))) / 32768.0f);
            return pcm;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// An empty or unreadable file yields zero frames and an empty fault, so callers need to look at
// the frame count as well.
Mp3Frames scanMp3Frames(const std::filesystem::path& file) {
    Bytes b = readAll(file);
    Mp3Frames found;
    std::size_t at = afterId3(b);
    while (at < b.size()) {
        if (b.size() - at == 128 && tagAt(b, at, "TAG")) break;  // ID3v1 at the very end
        auto frame = frameAt(b, at);
        if (!frame) {
            found.fault = "no frame header at byte " + std::to_string(at) + " of " + std::to_string(b.size());
            break;
        }
        ++found.frames;
        found.rates.insert(frame->rate);
        found.channels.insert(frame->channels);
        at += frame->length;
    }
    // A complete last frame leaves the position exactly at the end; passing it means a stated
    // length reached beyond the file.
    if (found.fault.empty() && at > b.size()) found.fault = "the last frame is cut short";
    return found;
}

// argv must hold at least the program's name. The pointers in args borrow its strings, which
// outlive the spawn call.
int runProgram(const std::vector<std::string>& argv, const std::filesystem::path& output) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // This must follow the open: descriptor 2 then shares the log file. The other way round,
    // errors would go to the parent's own output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A program ended by a signal has no exit status and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<Pcm> decodeMp3(const std::filesystem::path& file, const std::filesystem::path& scratch) {
    // The folder has to exist before the spawn, which opens the log inside it.
    std::filesystem::create_directories(scratch);
    // Named by stem alone, so two inputs with the same stem need different scratch folders.
    auto wav = scratch / (file.stem().string() + ".wav");
    if (runProgram({"lame", "--quiet", "--decode", file.string(), wav.string()}, scratch / "lame.log") != 0)
        return std::nullopt;
    return readWav(wav);
}

}  // namespace asset_tests
