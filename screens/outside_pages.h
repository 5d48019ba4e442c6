#pragma once
#include <string_view>

namespace game {

// The three pages the main menu opens in the browser. They are fixed here and nowhere else, and no
// address is ever taken from saved data.
inline constexpr std::string_view kCommunityPage = "https://wendrel.example/community";
inline constexpr std::string_view kNewsPage = "https://wendrel.example/news";
inline constexpr std::string_view kVideoPage = "https://wendrel.example/videos";

}  // namespace game
