#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The game's one source of chance. Seeded in tests and by the driver's --seed.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : gen_(seed) {}
    void seed(std::uint64_t seed) { gen_.seed(seed); }
    // A whole number drawn uniformly from lo to hi, both included.
    int between(int lo, int hi) {
        if (hi < lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(gen_);
    }

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
