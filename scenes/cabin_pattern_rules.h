#pragma once
#include <array>
#include <string>

namespace game {

// The hall cabin's button pattern lock: six toggle buttons, numbered 1 to 6 in three rows of two.
// It opens with 1, 3, 4 and 5 pressed and 2 and 6 released, in whatever order they were pressed.
class CabinPatternRules {
public:
    static constexpr int kButtons = 6;
    // The box keys of buttons 1 to 6.
    static constexpr std::array<const char*, kButtons> kKeys = {"a", "b", "c", "d", "e", "f"};

    CabinPatternRules() = default;
    // From the stored words, "Yes" for pressed; anything else (or nothing) reads as released.
    static CabinPatternRules fromWords(const std::array<std::string, kButtons>& words);

    // Flips button n (1 to 6); numbers outside that range change nothing.
    void press(int n);
    bool pressed(int n) const;
    bool open() const;
    // "Yes" or "No" for buttons 1 to 6, as the box keeps them.
    std::array<std::string, kButtons> words() const;

private:
    std::array<bool, kButtons> pressed_{};
};

}  // namespace game
