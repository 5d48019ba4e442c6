#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tests/assets/asset_manifest.h"
#include "tests/assets/sound_decoder.h"

using namespace asset_tests;
namespace fs = std::filesystem;

namespace {

const fs::path kSourceDir = WENDREL_SOURCE_DIR;
const fs::path kBuildDir = WENDREL_BINARY_DIR;
// One scratch folder per test process: ctest runs the sound tests side by side.
const fs::path kScratch = kBuildDir / "sound-test-scratch" / std::to_string(::getpid());

// The game's mixer runs at this rate; sounds made at it are never resampled when loaded.
constexpr int kMixerRate = 44100;
// A music loop runs long enough not to be heard going round and round in an hour of play, and no
// longer: the mixer holds it decoded (16-bit stereo, about 17 MB for 100 s) while it plays.
constexpr double kShortestLoop = 90.0;
constexpr double kLongestLoop = 120.0;

std::vector<ManifestRow> soundRows() {
    std::vector<ManifestRow> rows;
    for (auto& row : loadManifest(kSourceDir / "assets/manifest.tsv"))
        if (row.isSound()) rows.push_back(row);
    return rows;
}

// Each file is decoded once for all the tests.
const std::optional<Pcm>& decoded(const ManifestRow& row) {
    static std::map<std::string, std::optional<Pcm>> cache;
    auto it = cache.find(row.path);
    if (it == cache.end()) {
        auto file = kBuildDir / row.path;
        it = cache.emplace(row.path, row.extension() == "wav" ? readWav(file) : decodeMp3(file, kScratch))
                 .first;
    }
    return it->second;
}

std::string text(double value) {
    std::ostringstream out;
    out.precision(3);
    out << value;
    return out.str();
}

class Problems {
public:
    void add(const std::string& problem) { list_.push_back(problem); }
    bool empty() const { return list_.empty(); }
    friend std::ostream& operator<<(std::ostream& out, const Problems& p) {
        out << p.list_.size() << " problem(s):";
        for (const auto& problem : p.list_) out << "\n  " << problem;
        return out;
    }

private:
    std::vector<std::string> list_;
};

// A one-shot lasts what the manifest says; a music loop at least that (and at least a minute and a
// half), and it may run longer.
std::string lengthProblem(const ManifestRow& row, double seconds) {
    if (row.kind == "music") {
        double shortest = std::max(row.seconds, kShortestLoop);
        if (seconds + 0.01 < shortest || seconds > kLongestLoop)
            return "a loop of " + text(seconds) + " s, expected " + text(shortest) + " to " +
                   text(kLongestLoop);
        return {};
    }
    if (std::abs(seconds - row.seconds) > std::max(0.05, 0.1 * row.seconds))
        return "lasts " + text(seconds) + " s, the manifest says " + text(row.seconds);
    return {};
}

double rms(const std::vector<float>& x, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(x[i]) * x[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

// How a loop's jump from its last sample back to its first compares with the steps between
// neighbouring samples inside it: near 1 for a seamless loop, many times more for a click.
double seamRatio(const std::vector<float>& x) {
    double sum = 0;
    for (std::size_t i = 1; i < x.size(); ++i) sum += double(x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    double typicalStep = std::sqrt(sum / double(x.size() - 1));
    return std::abs(double(x.front()) - x.back()) / std::max(typicalStep, 1e-6);
}

constexpr double kLargestSeamRatio = 4.0;

struct Levels {
    double peak = 0;
    double rms = 0;
};

// Peak and RMS as sox's stat effect measures them.
std::optional<Levels> soxLevels(const fs::path& file) {
    fs::create_directories(kScratch);
    auto report = kScratch / (file.filename().string() + ".stat");
    if (runProgram({"sox", file.string(), "-n", "stat"}, report) != 0) return std::nullopt;
    std::ifstream in(report);
    std::map<std::string, double> values;
    for (std::string line; std::getline(in, line);) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::istringstream number(line.substr(colon + 1));
        double value = 0;
        if (number >> value) values[line.substr(0, colon)] = value;
    }
    if (!values.count("Maximum amplitude") || !values.count("Minimum amplitude") ||
        !values.count("RMS     amplitude"))
        return std::nullopt;
    return Levels{std::max(values["Maximum amplitude"], -values["Minimum amplitude"]),
                  values["RMS     amplitude"]};
}

}  // namespace

TEST(SoundFiles, EverySoundDecodesAtTheMixerRateWithItsLength) {
    Problems problems;
    for (const auto& row : soundRows()) {
        auto file = kBuildDir / row.path;
        if (row.extension() == "mp3") {
            auto frames = scanMp3Frames(file);
            if (!frames.fault.empty()) problems.add(row.path + ": " + frames.fault);
            if (frames.frames < 2) problems.add(row.path + ": holds no MP3 frames");
            if (frames.rates != std::set<int>{kMixerRate})
                problems.add(row.path + ": frames not all at 44100 Hz");
            if (frames.channels != std::set<int>{1}) problems.add(row.path + ": not mono");
        }
        const auto& pcm = decoded(row);
        if (!pcm) {
            problems.add(row.path + ": does not decode");
            continue;
        }
        if (pcm->rate != kMixerRate || pcm->channels != 1)
            problems.add(row.path + ": decodes to another format");
        if (auto problem = lengthProblem(row, pcm->seconds()); !problem.empty())
            problems.add(row.path + ": " + problem);
    }
    EXPECT_TRUE(problems.empty()) << problems;
}

// A loop must run on into its own start: no click where it joins, and no fade at either end that
// would be heard as a dip each time round.
TEST(SoundFiles, LoopsJoinWithoutAClickOrADip) {
    Problems problems;
    int loops = 0;
    for (const auto& row : soundRows()) {
        if (row.kind != "music" && row.kind != "sound-loop") continue;
        ++loops;
        const auto& pcm = decoded(row);
        if (!pcm || pcm->samples.size() < std::size_t(kMixerRate)) {
            problems.add(row.path + ": does not decode");
            continue;
        }
        const auto& x = pcm->samples;
        if (double ratio = seamRatio(x); ratio > kLargestSeamRatio)
            problems.add(row.path + ": jumps " + text(ratio) + " times a usual step where it joins");
        std::size_t edge = std::size_t(pcm->rate / 10);
        double whole = rms(x, 0, x.size());
        if (rms(x, 0, edge) < 0.3 * whole || rms(x, x.size() - edge, x.size()) < 0.3 * whole)
            problems.add(row.path + ": fades at the join");
    }
    EXPECT_GE(loops, 4);  // the rain and the three music streams at least
    EXPECT_TRUE(problems.empty()) << problems;
}

// The measure itself: a tone that ends on a whole cycle joins cleanly, one cut mid-cycle clicks.
TEST(SoundFiles, TheSeamMeasureTellsAWholeCycleFromACut) {
    auto tone = [](double cycles) {
        std::vector<float> x(4410);
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = float(0.5 * std::sin(2 * std::numbers::pi * cycles * double(i) / double(x.size()) + 0.3));
        return x;
    };
    EXPECT_LT(seamRatio(tone(10.0)), 1.5);
    EXPECT_GT(seamRatio(tone(10.25)), 10 * kLargestSeamRatio);
}

// Every sound plays at a sensible level: loud enough to hear at the game's volumes, never clipped.
// One-shots also start and end in silence, so they neither click in nor get cut off.
TEST(SoundFiles, EverySoundIsAudibleUnclippedAndEndsCleanly) {
    Problems problems;
    for (const auto& row : soundRows()) {
        auto levels = soxLevels(kBuildDir / row.path);
        if (!levels) {
            problems.add(row.path + ": sox cannot measure it");
            continue;
        }
        if (levels->peak > 0.99) problems.add(row.path + ": clips (peak " + text(levels->peak) + ")");
        if (levels->peak < 0.3) problems.add(row.path + ": too quiet (peak " + text(levels->peak) + ")");
        if (levels->rms < 0.02) problems.add(row.path + ": nearly silent (RMS " + text(levels->rms) + ")");
        const auto& pcm = decoded(row);
        if (row.kind == "sound" && pcm && !pcm->samples.empty()) {
            std::size_t edge = std::size_t(pcm->rate / 200);
            const auto& x = pcm->samples;
            if (std::abs(x.front()) > 0.05) problems.add(row.path + ": starts with a click");
            if (rms(x, x.size() - edge, x.size()) > 0.01) problems.add(row.path + ": is cut off at the end");
        }
    }
    EXPECT_TRUE(problems.empty()) << problems;
}
