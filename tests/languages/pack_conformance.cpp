/*
 * Compares a language pack with the English one and returns the departures as lines of text, an
 * empty vector meaning none. languageFaults resolves an id through the registry and hands both
 * packs to packFaults, which walks the tables from keyedLists and randomLists and gathers its
 * findings in one FaultList. Texts are decoded to code points first, so the checks for hidden
 * characters and blanks work on characters rather than bytes. The room part of the keyed table is
 * taken from the English record, which makes English the measure for the lists a pack must have.
 */
#include "tests/languages/pack_conformance.h"

#include <cstdint>
#include <optional>

#include "languages/language_record.h"

namespace game::testing {
namespace {

const std::vector<std::string> kButtonKeys = {"Start", "Continue", "Help", "Options"};

// The code points of a UTF-8 text, or nothing when its bytes are not well-formed UTF-8.
std::optional<std::vector<char32_t>> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The lead byte's high bits give the sequence length, for example 0xC3 >> 5 is 6, so two
        // bytes; a continuation byte such as 0x80 fits no pattern and gets 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // Refusing a sequence that runs past the end here keeps the reads of text[i + k] below in
        // range.
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // The mask keeps the payload bits of the lead byte: for length 2, 0x7F >> 2 is 0x1F, so
        // 0xC3 0xA9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next >> 6) != 0x2) return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by length, the least value that needs that many bytes: 0xC0 0xAF decodes to
        // 0x2F, below 0x80, and is refused as overlong. Surrogates and values above 0x10FFFF are
        // refused too.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return std::nullopt;
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

// Controls, and the invisible marks that lay text out or join letters without showing.
bool isHidden(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x61C || c == 0x180E ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

// Ordinary, no-break and ideographic space. Tabs and line breaks are left out because
// checkReadable has already reported them through isHidden.
bool isBlank(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x3000;
}

// Gathers faults instead of stopping at the first, so one run shows what is wrong across the whole
// pack; a single text still reports at most one readability fault.
class FaultList {
public:
    void add(std::string fault) { faults_.push_back(std::move(fault)); }

    // A text a player reads: well-formed, nothing hidden in it, and, unless it is one half of
    // the progress text, no blank at either end.
    void checkReadable(const std::string& where, const std::string& text, bool edgesMatter = true) {
        const std::optional<std::vector<char32_t>> points = codePoints(text);
        if (!points) return add(where + ": not well-formed UTF-8");
        for (char32_t c : *points) {
            if (isHidden(c)) return add(where + ": holds a control or zero-width character");
        }
        if (edgesMatter && !points->empty() && (isBlank(points->front()) || isBlank(points->back()))) {
            add(where + ": begins or ends with a blank");
        }
    }

    void checkText(const std::string& where, const std::string& text, bool mayBeEmpty) {
        if (text.empty() && !mayBeEmpty) add(where + ": empty text");
        checkReadable(where, text);
    }

    std::vector<std::string> take() { return std::move(faults_); }

private:
    std::vector<std::string> faults_;
};

std::string joined(const std::vector<std::string>& keys) {
    std::string all;
    for (const std::string& key : keys) all += (all.empty() ? "\"" : " or \"") + key + "\"";
    return all;
}

// Pairs the entries of both packs by position. A differing size is reported once and the common
// part is still compared, so a missing last entry does not hide faults before it.
void checkKeyedList(FaultList& faults, const KeyedList& list, const LanguagePack& pack,
                    const LanguagePack& english, bool mayBeEmpty) {
    static const PackEntries none;
    // A null list is treated as an empty one and shows up as a difference in size; the English
    // list is dereferenced unchecked, so it must exist.
    const PackEntries* held = list.entries(pack.data());
    const PackEntries& mine = held ? *held : none;
    const PackEntries& reference = *list.entries(english.data());
    const std::string name(list.operation);
    if (mine.size() != reference.size()) {
        faults.add(name + ": " + std::to_string(mine.size()) + " entries, English has " +
                   std::to_string(reference.size()));
    }
    for (std::size_t i = 0; i < mine.size() && i < reference.size(); ++i) {
        const std::string where = name + " entry " + std::to_string(i + 1);
        if (mine[i].keys != reference[i].keys) {
            faults.add(where + ": keys " + joined(mine[i].keys) + ", English has " +
                       joined(reference[i].keys));
            continue;
        }
        faults.checkText(where + " " + joined(mine[i].keys), mine[i].text, mayBeEmpty);
        for (const std::string& key : mine[i].keys) {
            // Asks the pack through its public operation, so a key that also stands in another
            // entry is noticed when the lookup returns that other text.
            if (list.answer(pack, key) != mine[i].text)
                faults.add(where + ": \"" + key + "\" answers another text");
        }
    }
}

void checkButtons(FaultList& faults, const LanguagePack& pack) {
    const PackEntries& buttons = pack.data().buttons;
    if (pack.id() == "english") {
        if (!buttons.empty()) faults.add("getButtons: the English menu has no captions");
        return;
    }
    std::vector<std::string> keys;
    for (const PackEntry& entry : buttons) {
        keys.insert(keys.end(), entry.keys.begin(), entry.keys.end());
        faults.checkText("getButtons " + joined(entry.keys), entry.text, false);
    }
    // The size test adds what the flattened keys cannot show: an entry holding both "Start" and
    // "Continue" would give the same four keys with only three entries.
    if (keys != kButtonKeys || buttons.size() != kButtonKeys.size()) {
        faults.add("getButtons: keys must be " + joined(kButtonKeys) + ", one each");
    }
}

}  // namespace

KeyedAnswer roomList(std::string list) {
    return [list = std::move(list)](const LanguagePack& pack, const std::string& key) {
        return pack.roomLine(list, key);
    };
}

const std::vector<KeyedList>& keyedLists() {
    static const std::vector<KeyedList> lists = [] {
        // Wraps a member pointer in a function that returns the address of that list inside the
        // given data, so the pointer is good only as long as the data lives.
        auto field = [](PackEntries PackData::*entries) {
            return [entries](const PackData& data) { return &(data.*entries); };
        };
        std::vector<KeyedList> all = {
            {"getObjectNames", field(&PackData::objectNames), &LanguagePack::getObjectNames},
            {"helpMessages", field(&PackData::helpMessages), &LanguagePack::helpMessages},
            {"successMessages", field(&PackData::successMessages), &LanguagePack::successMessages},
        };
        for (const RoomLines& room : languageRecord(kDefaultLanguage).texts().roomLines)
            all.push_back({room.list, [list = room.list](const PackData& data) { return data.room(list); },
                           roomList(room.list)});
        all.push_back({"saveFailures", field(&PackData::saveFailures), &LanguagePack::saveFailures});
        all.push_back({"folderInUse", field(&PackData::folderInUse), &LanguagePack::folderInUse});
        return all;
    }();
    return lists;
}

// The sizes are written out here rather than read from English, so the English pack is measured
// against them as well.
const std::array<RandomList, 4>& randomLists() {
    static const std::array<RandomList, 4> lists = {{
        {"getObjectsErrorMessage", &PackData::objectsErrorMessages, &LanguagePack::getObjectsErrorMessage, 5},
        {"errorMessagesForScene2", &PackData::errorMessagesForScene2, &LanguagePack::errorMessagesForScene2,
         4},
        {"errorMessagesForOneWord", &PackData::errorMessagesForOneWord,
         &LanguagePack::errorMessagesForOneWord, 4},
        {"errorMessagesForBoat", &PackData::errorMessagesForBoat, &LanguagePack::errorMessagesForBoat, 3},
    }};
    return lists;
}

std::vector<std::string> packFaults(const LanguagePack& pack, const LanguagePack& english) {
    FaultList faults;
    const PackData& data = pack.data();
    const bool isEnglish = pack.id() == "english";
    if (pack.id().empty()) faults.add("the pack has no id");

    faults.checkText("getOneWord", data.oneWord, isEnglish);
    faults.checkText("getStory", data.story, false);
    for (const KeyedList& list : keyedLists()) {
        checkKeyedList(faults, list, pack, english, isEnglish && list.operation == "getObjectNames");
    }
    for (const RandomList& list : randomLists()) {
        const std::vector<std::string>& texts = data.*list.texts;
        const std::string name(list.operation);
        if (texts.size() != list.size) {
            faults.add(name + ": " + std::to_string(texts.size()) + " texts, must be " +
                       std::to_string(list.size));
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            faults.checkText(name + " place " + std::to_string(i + 1), texts[i], false);
        }
    }
    if (data.progress.prefix.empty()) faults.add("progress: empty prefix");
    if (data.progress.suffix.find('5') == std::string::npos)
        faults.add("progress: the suffix must hold the 5");
    // Both halves may carry a blank next to the number that stands between them, so their edges
    // are not checked.
    faults.checkReadable("progress prefix", data.progress.prefix, false);
    faults.checkReadable("progress suffix", data.progress.suffix, false);
    checkButtons(faults, pack);
    auto listNames = [](const PackData& of) {
        std::vector<std::string> names;
        for (const RoomLines& room : of.roomLines) names.push_back(room.list);
        return names;
    };
    // The keyed loop visits only the room lists English has, so a surplus or reordered one is
    // noticed here alone.
    if (listNames(data) != listNames(english.data()))
        faults.add("room lines: the lists must be English's, in its order: " +
                   joined(listNames(english.data())));
    return faults.take();
}

std::vector<std::string> languageFaults(LanguageRegistry& registry, std::string_view id) {
    const std::string name(id);
    // Has to precede the pack lookup: for such an id the registry gives the English pack, and the
    // fault would then be reported as a wrong id.
    if (!hasOwnPack(id)) return {name + ": no pack of its own"};
    const LanguagePack& pack = registry.pack(id);
    if (pack.id() != id) return {name + ": its pack says it is \"" + pack.id() + "\""};
    std::vector<std::string> faults = packFaults(pack, registry.pack(kDefaultLanguage));
    for (std::string& fault : faults) fault = name + ": " + fault;
    return faults;
}

}  // namespace game::testing
