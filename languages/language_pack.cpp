/*
 * Answers requests for the texts of one language from the PackData that the pack holds. Keyed
 * requests scan a list from the front and give the first match, or nothing; requests for an error
 * message draw one text of a list through the caller's random source. Success messages take a
 * longer path: the first part of the list, then a progress text put together from the key itself,
 * then the rest of the list. The lookups are const and leave the data as it was built, so only the
 * random source can make two equal requests differ.
 */
#include "languages/language_pack.h"

#include <string_view>
#include <vector>

#include "engine/random.h"

namespace game {
namespace {

using Answer = LanguagePack::Answer;

// Searches the entries at places from up to but not including to. An entry can hold several keys
// that share one text, as AnyOf{"Left Clock", "Right Clock"} does, so each of its keys is
// compared. When a key occurs twice in the range, the earlier entry wins.
Answer findIn(const PackEntries& entries, std::size_t from, std::size_t to, const std::string& key) {
    // The second test lets a caller pass a fixed end such as kProgressPlace even when the list is
    // shorter. A from beyond the end simply gives an empty range.
    for (std::size_t i = from; i < to && i < entries.size(); ++i) {
        for (const std::string& held : entries[i].keys) {
            // Gives a copy of the text, so the answer does not depend on the pack staying alive.
            if (held == key) return entries[i].text;
        }
    }
    // An absent key is an ordinary outcome and is kept apart from an entry whose text is empty.
    return std::nullopt;
}

// Searches the whole list; successMessages calls findIn directly because it needs the list in two
// parts.
Answer find(const PackEntries& entries, const std::string& key) {
    return findIn(entries, 0, entries.size(), key);
}

// Picks one text by its place in the list, so the lists may differ in length from language to
// language without a change here.
std::string draw(const std::vector<std::string>& texts, eng::Random& random) {
    // An empty list gives an empty string. This must come before the draw, as there would be no
    // place from 1 to 0 to ask for, and it leaves the random source unused.
    if (texts.empty()) return {};
    // Places are counted from 1 to the size of the list, and the next line turns them into
    // indexes: with five texts, place 1 reads index 0 and place 5 reads index 4.
    const int place = random.between(1, static_cast<int>(texts.size()));
    return texts[static_cast<std::size_t>(place - 1)];
}

// Removes every occurrence in one left-to-right pass, so removals never join into a new one.
std::string withoutEvery(const std::string& text, std::string_view removed) {
    // For example, removing "ab" from "aabb" keeps "a" from before the match and "b" from after
    // it. The result is "ab", which is not searched again.
    std::string kept;
    std::size_t from = 0;
    // The removed text must not be empty: find would match at from each time, from would never
    // move on, and the loop would not end. The one caller passes a fixed, non-empty text.
    for (std::size_t at = text.find(removed); at != std::string::npos; at = text.find(removed, from)) {
        // Here from is the end of the previous match, so this keeps just the stretch between two
        // matches. It is empty when they touch or when the text starts with a match.
        kept.append(text, from, at - from);
        from = at + removed.size();
    }
    // Keeps what follows the last match. With no match at all, from is still 0 and the whole text
    // is copied.
    kept.append(text, from, std::string::npos);
    return kept;
}

}  // namespace

// The key is the English object name, such as "Rusty Key", whatever the language of the pack.
Answer LanguagePack::getObjectNames(const std::string& objectName) const {
    return find(data_.objectNames, objectName);
}
// The four random messages below differ only in the list they draw from. The caller owns the
// random source, and each draw from a non-empty list asks it for one number, so the same text can
// come up twice in a row.
std::string LanguagePack::getObjectsErrorMessage(eng::Random& random) const {
    return draw(data_.objectsErrorMessages, random);
}
std::string LanguagePack::errorMessagesForScene2(eng::Random& random) const {
    return draw(data_.errorMessagesForScene2, random);
}
std::string LanguagePack::errorMessagesForOneWord(eng::Random& random) const {
    return draw(data_.errorMessagesForOneWord, random);
}
std::string LanguagePack::errorMessagesForBoat(eng::Random& random) const {
    return draw(data_.errorMessagesForBoat, random);
}
Answer LanguagePack::helpMessages(const std::string& key) const {
    return find(data_.helpMessages, key);
}

// Looks in three steps, and their order decides which text wins. An entry among the first
// kProgressPlace hides the progress text, and the progress text hides any later entry whose key
// contains "Word Solved". With the constant at 23, places 0 to 22 are searched first and the list
// is taken up again at place 23.
Answer LanguagePack::successMessages(const std::string& key) const {
    const PackEntries& entries = data_.successMessages;
    // Answer converts to true when a text was found, even an empty one, so an empty text still
    // ends the search here.
    if (Answer before = findIn(entries, 0, kProgressPlace, key)) return before;
    // Needs no list entry, since the text is made from the key. Keys without the phrase fall
    // through to the rest of the list.
    if (Answer progress = progressText(key)) return progress;
    // Starts where the first search stopped, so no entry is skipped or compared twice. A list of
    // 23 entries or fewer leaves nothing to search here.
    return findIn(entries, kProgressPlace, entries.size(), key);
}

// Builds the text from the key, so one prefix and one suffix serve every number. With the
// Norwegian pack, "Word Solved 3" is cut down to "3" and becomes "Puslespillet løst 3 Av 5".
Answer LanguagePack::progressText(const std::string& key) const {
    // The phrase may stand anywhere in the key, not just at its start. Answering nothing for other
    // keys is what lets successMessages go on to its later entries.
    if (key.find("Word Solved") == std::string::npos) return std::nullopt;
    // The space after the phrase is removed with it, so the spacing around the number is left to
    // the prefix and suffix of each language.
    return data_.progress.prefix + withoutEvery(key, "Word Solved ") + data_.progress.suffix;
}

// The first argument names the list and the second the object. The same object key can stand in
// several rooms with different texts, as "Door Close" does, so the list has to be chosen first.
Answer LanguagePack::roomLine(std::string_view list, const std::string& objectName) const {
    const PackEntries* lines = data_.room(list);
    // A null pointer means that the pack has no list of that name. The caller gets the same empty
    // answer as for an unknown object and cannot tell the two apart.
    return lines ? find(*lines, objectName) : std::nullopt;
}
Answer LanguagePack::getButtons(const std::string& key) const {
    return find(data_.buttons, key);
}

// The key is "Title" for the heading of the alert or a cause such as "Disk Full" for its sentence,
// so showing the alert takes two lookups.
Answer LanguagePack::saveFailures(const std::string& key) const {
    return find(data_.saveFailures, key);
}

// Finds nothing when the pack's folderInUse list is empty, so the caller must be ready for an
// empty answer.
Answer LanguagePack::folderInUse(const std::string& key) const {
    return find(data_.folderInUse, key);
}

}  // namespace game
