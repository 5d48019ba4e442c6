/*
 * Keeps the slider lock's three levels moving: tap passes them through raise, whose wrap result
 * decides whether green drops to 1 or climbs along.
 */
#include "scenes/slider_lock_rules.h"

namespace game {

bool SliderLockRules::raise(int& level) {
    if (level >= 3) {
        level = 1;
        return true;
    }
    ++level;
    return false;
}

void SliderLockRules::tap(Slider slider) {
    int& blue = levels_[index(Slider::Blue)];
    int& red = levels_[index(Slider::Red)];
    int& green = levels_[index(Slider::Green)];
    switch (slider) {
        case Slider::Blue:
            if (raise(blue))
                green = 1;
            else
                raise(green);
            break;
        case Slider::Red:
            // Red pulls blue one level down, 1 wrapping round to 3.
            blue = blue <= 1 ? 3 : blue - 1;
            // Blue's own wrap leaves green alone. From 1, 1, 1 two red taps give blue 2, red 3,
            // green 3, and one green tap then meets the code.
            if (raise(red))
                green = 1;
            else
                raise(green);
            break;
        case Slider::Green:
            raise(green);
            break;
    }
}

bool SliderLockRules::atCode() const {
    return level(Slider::Blue) == 2 && level(Slider::Red) == 3 && level(Slider::Green) == 1;
}

}  // namespace game
