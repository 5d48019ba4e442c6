#pragma once
#include <array>
#include <cstddef>

namespace game {

// The middle corridor's slider lock: three coloured buttons, each at level 1, 2 or 3. A tap raises
// the tapped button one level (3 wraps to 1); blue and red drag other buttons along by fixed
// couplings. The code is blue 2, red 3, green 1.
class SliderLockRules {
public:
    enum class Slider { Blue, Red, Green };

    // Every visit starts with all three at level 1.
    SliderLockRules() = default;
    SliderLockRules(int blue, int red, int green) : levels_{blue, red, green} {}

    void tap(Slider slider);
    int level(Slider slider) const { return levels_[index(slider)]; }
    bool atCode() const;
    // The centre height of a button standing at `level`.
    static float heightOf(int level) { return 332.0f - 92.0f * float(level - 1); }

private:
    static std::size_t index(Slider slider) { return static_cast<std::size_t>(slider); }
    // Up one level, 3 wrapping to 1; true when it wrapped.
    static bool raise(int& level);

    std::array<int, 3> levels_{1, 1, 1};
};

}  // namespace game
