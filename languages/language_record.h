#pragma once
#include <span>
#include <string_view>

#include "languages/pack_data.h"

namespace game {

enum class TextDirection { LeftToRight, RightToLeft };
// Where the main menu sets a translated caption: in the space left or right of its button.
enum class CaptionSide { LeftOfButton, RightOfButton };

// What the screens need to know about one language besides its texts. The records and the texts
// are built from languages/languages.tsv and languages/texts/<id>.tsv, so adding a language
// touches no code.
struct LanguageRecord {
    std::string_view id;
    std::string_view nativeName;  // the language chooser's caption
    TextDirection direction;
    CaptionSide menuCaptions;
    float captionScale;          // of the main-menu captions
    float hintScale;             // of the help screen's hints
    float infoScale;             // of the info panel's texts
    float storySize;             // the story's type size before it is fitted to its page
    std::string_view textFace;   // the font of captions, hints and info texts
    std::string_view storyFace;  // the font of the story
    PackData (*texts)();

    bool rightToLeft() const { return direction == TextDirection::RightToLeft; }
};

// Every language, in the order of the language chooser; the first is the reference language.
std::span<const LanguageRecord> languageRecords();

// The record of the id; an unknown id gets the reference language's.
const LanguageRecord& languageRecord(std::string_view id);

}  // namespace game
