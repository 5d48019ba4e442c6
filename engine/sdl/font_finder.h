#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/sdl/font_table.h"

struct _FcConfig;
typedef struct _FcConfig FcConfig;

namespace eng::sdl {

// A face the game draws with, as the platform's font configuration names it.
struct FaceName {
    std::string family;  // "DejaVu Sans"
    std::string style;   // "Book", "Bold", "Condensed Italic"
};

// A face that no installed font file holds. The message is the one line the game stops with.
class MissingFontFace : public std::runtime_error {
public:
    explicit MissingFontFace(const FaceName& face);
};

// Finds installed faces through fontconfig, with the platform's font configuration loaded once for
// all the faces asked for and let go with the finder.
class FaceFinder {
public:
    FaceFinder();
    ~FaceFinder();
    FaceFinder(const FaceFinder&) = delete;
    FaceFinder& operator=(const FaceFinder&) = delete;

    // The installed file (and face within it) that holds exactly this family and style; nothing
    // when none does. A near match (another family standing in) does not count.
    std::optional<FontFile> find(const FaceName& face) const;
    // As find, but a missing face throws MissingFontFace.
    FontFile require(const FaceName& face) const;

private:
    FcConfig* config_;
};

}  // namespace eng::sdl
