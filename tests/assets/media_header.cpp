/*
 * Tells a file's format from its signature bytes and, for PNG, JPEG and WAV, takes the size or
 * length from the header. readMediaHeader loads the start of the file into one buffer and passes
 * it to the matching parser, which reads fixed offsets or walks from one segment to the next. The
 * integer helpers index without a bounds check, so checking the length is the caller's job.
 */
#include "tests/assets/media_header.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace asset_tests {

namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t bigEndian(const Bytes& b, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | b[at + i];
    return value;
}

std::uint32_t littleEndian(const Bytes& b, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | b[at + i];
    return value;
}

bool startsWith(const Bytes& b, std::size_t at, const char* text) {
    for (std::size_t i = 0; text[i]; ++i)
        if (at + i >= b.size() || b[at + i] != static_cast<unsigned char>(text[i])) return false;
    return true;
}

std::optional<MediaHeader> png(const Bytes& b) {
    // The signature (8 bytes) and the chunk's length field (4) put the type at 12, the width at 16
    // and the height at 20, so 24 bytes cover all of them.
    if (b.size() < 24 || !startsWith(b, 12, "IHDR")) return std::nullopt;
    return MediaHeader{"png", int(bigEndian(b, 16, 4)), int(bigEndian(b, 20, 4)), 0};
}

bool isStartOfFrame(unsigned char marker) {
    // C4, C8 and CC lie inside the range but carry tables or are reserved, not a frame size.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG segments up to the frame header, which holds the size.
std::optional<MediaHeader> jpeg(const Bytes& b) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        unsigned char marker = b[at + 1];
        // A marker may be preceded by extra FF fill bytes, so step one byte and look again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone; the two bytes after them are not a length.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        std::size_t length = bigEndian(b, at + 2, 2);
        if (isStartOfFrame(marker)) {
            if (at + 9 > b.size()) return std::nullopt;
            // The frame header stores height before width, after a precision byte at offset 4.
            return MediaHeader{"jpg", int(bigEndian(b, at + 7, 2)), int(bigEndian(b, at + 5, 2)), 0};
        }
        // The length counts its own two bytes but not the marker: 16 moves on by 18.
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<MediaHeader> wav(const Bytes& b) {
    std::uint32_t bytesPerSecond = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = littleEndian(b, at + 4, 4);
        if (startsWith(b, at, "fmt ") && at + 16 <= b.size()) bytesPerSecond = littleEndian(b, at + 16, 4);
        // The chunk's stated size is enough, so the samples need not be in the buffer: 88200 bytes
        // at 88200 a second give 1 s.
        if (startsWith(b, at, "data"))
            return MediaHeader{"wav", 0, 0, bytesPerSecond ? double(size) / bytesPerSecond : 0};
        // Chunks are padded to an even size: 5 bytes of data advance by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<MediaHeader> readMediaHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The headers we read lie near the start; a large first chunk covers any JPEG metadata.
    Bytes b(1 << 18);
    in.read(reinterpret_cast<char*>(b.data()), std::streamsize(b.size()));
    // Drop the unread tail, or a short file's zero filling would pass the size checks.
    b.resize(std::size_t(in.gcount()));
    if (b.size() >= 8 && bigEndian(b, 0, 4) == 0x89504E47 && bigEndian(b, 4, 4) == 0x0D0A1A0A) return png(b);
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return jpeg(b);
    if (startsWith(b, 0, "RIFF") && startsWith(b, 8, "WAVE")) return wav(b);
    bool frameSync = b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0;
    if (startsWith(b, 0, "ID3") || frameSync) return MediaHeader{"mp3", 0, 0, 0};
    return std::nullopt;
}

}  // namespace asset_tests
