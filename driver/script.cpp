/*
 * Turns the text of a driver script into a list of commands. parseScript goes line by line: split
 * cuts a line into words, and parseLine checks them and fills in one Command. A play line is
 * handled in parseScript itself, because its callback gives back a whole list, which is put in at
 * that place. A malformed line throws ScriptError with its number, so the caller gets either the
 * whole script or no commands.
 */
#include "driver/script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace driver {
namespace {

// Splits a line into words; a double-quoted part is one word (marked quoted), with \" and \\ escapes.
struct Word {
    std::string text;
    bool quoted;
};

// A blank ends a plain word and a closing quote ends a quoted one, so "a"b gives two words: a
// marked quoted, then b unquoted.
std::vector<Word> split(const std::string& line, int number) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // The character after a backslash is taken as it stands, so \n gives the letter n.
                // A backslash at the very end of the line is kept as text, and the quote then
                // counts as unterminated.
                if (c == '\\' && i < line.size()) {
                    text += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    text += c;
                }
            }
            if (!closed) throw ScriptError(number, "unterminated quoted name");
            words.push_back({text, true});
            continue;
        }
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
            if (line[i] == '"') throw ScriptError(number, "a quote inside a word");
            ++i;
        }
        words.push_back({line.substr(start, i - start), false});
    }
    return words;
}

bool toNumber(const std::string& text, float& out) {
    if (text.empty()) return false;
    try {
        size_t used = 0;
        // stof stops at the first character it cannot use, and throws when it finds no number or
        // one out of range. Comparing used with the length refuses 12px, where used is 2.
        out = std::stof(text, &used);
        // "nan" and "inf" read as numbers, but no tap lands there.
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

bool toInt(const std::string& text, int& out) {
    // Unlike stof, from_chars takes no leading blank or plus sign. Overflow comes back in ec, and
    // the test of end refuses 10ms.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Needs at least one word, since w[0] is read at once; parseScript skips lines that have none.
Command parseLine(const std::vector<Word>& w, int number) {
    // Throws on every call; the Command return type just lets the branches write return fail(...).
    auto fail = [&](const std::string& what) -> Command { throw ScriptError(number, what); };
    // True only when word i is quoted and also the last one, so a surplus word is refused by the
    // same test.
    auto quoted = [&](size_t i) { return w.size() == i + 1 && w[i].quoted; };
    const std::string& verb = w[0].text;
    if (w[0].quoted) return fail("a line must begin with a command");
    Command c{Command::Dump, number};
    if (verb == "wait") {
        if (w.size() != 2 || !toInt(w[1].text, c.number) || c.number < 0)
            return fail("wait takes a number of ms");
        c.kind = Command::Wait;
    } else if (verb == "tap") {
        if (quoted(1)) {
            c.kind = Command::TapName;
            c.text = w[1].text;
        } else if (w.size() == 3 && !w[1].quoted && !w[2].quoted && toNumber(w[1].text, c.x) &&
                   toNumber(w[2].text, c.y)) {
            c.kind = Command::TapAt;
        } else {
            return fail("tap takes X Y or a quoted name");
        }
    } else if (verb == "slot") {
        if (!quoted(1)) return fail("slot takes a quoted item name");
        c.kind = Command::Slot;
        c.text = w[1].text;
    } else if (verb == "alert") {
        if (w.size() != 2 || !toInt(w[1].text, c.number) || c.number < 1)
            return fail("alert takes a button number from 1");
        c.kind = Command::Alert;
    } else if (verb == "expect") {
        if (w.size() < 2) return fail("expect what?");
        const std::string& what = w[1].text;
        if (what == "screen" && w.size() == 3) {
            c.kind = Command::ExpectScreen;
            c.text = w[2].text;
        } else if (what == "visible" && quoted(2)) {
            c.kind = Command::ExpectVisible;
            c.text = w[2].text;
        } else if (what == "hidden" && quoted(2)) {
            c.kind = Command::ExpectHidden;
            c.text = w[2].text;
        } else if (what == "text" && quoted(2)) {
            c.kind = Command::ExpectText;
            c.text = w[2].text;
        } else {
            return fail("expect takes: screen NAME, visible \"NAME\", hidden \"NAME\" or text \"PART\"");
        }
    } else if (verb == "screenshot") {
        if (w.size() != 2) return fail("screenshot takes a file name");
        c.kind = Command::Screenshot;
        c.text = w[1].text;
        // The length is tested first because size() - 4 would wrap round for a shorter name. It
        // also demands a character before the suffix: a.png passes, .png does not.
        if (c.text.size() < 5 || c.text.substr(c.text.size() - 4) != ".png")
            return fail("screenshots are .png files");
    } else if (verb == "dump") {
        if (w.size() != 1) return fail("dump takes nothing");
        c.kind = Command::Dump;
    } else if (verb == "restart") {
        if (w.size() != 1) return fail("restart takes nothing");
        c.kind = Command::Restart;
    } else {
        return fail("unknown command \"" + verb + "\"");
    }
    return c;
}

}  // namespace

std::string ScriptError::where(const std::string& script) const {
    std::string name = file.empty() ? script : file;
    return line > 0 ? name + ":" + std::to_string(line) + ": " + what() : name + ": " + what();
}

std::vector<Command> parseScript(const std::string& source, const PlayFile& play) {
    std::vector<Command> commands;
    std::istringstream in(source);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        // A # opens a comment only as the first character after blanks; further along it belongs
        // to a word and goes through the checks.
        if (first == std::string::npos || line[first] == '#') continue;
        auto words = split(line, number);
        // Only blanks of another kind (a vertical tab, a form feed): as empty as an empty line.
        if (words.empty()) continue;
        if (words[0].text == "play" && !words[0].quoted) {
            if (words.size() != 2 || !words[1].quoted)
                throw ScriptError(number, "play takes a quoted file name");
            if (!play) throw ScriptError(number, "play needs a script read from a file");
            auto played = play(words[1].text, number);
            commands.insert(commands.end(), std::make_move_iterator(played.begin()),
                            std::make_move_iterator(played.end()));
            continue;
        }
        commands.push_back(parseLine(words, number));
    }
    return commands;
}

}  // namespace driver
