#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace driver {

// One line of a driver script.
struct Command {
    enum Kind {
        Wait,           // wait MS
        TapAt,          // tap X Y
        TapName,        // tap "NAME"
        Slot,           // slot "NAME"
        Alert,          // alert N
        ExpectScreen,   // expect screen NAME
        ExpectVisible,  // expect visible "NAME"
        ExpectHidden,   // expect hidden "NAME"
        ExpectText,     // expect text "PART"
        Screenshot,     // screenshot FILE.png
        Dump,           // dump
        Restart,        // restart: the program stops and starts again on the same data folder
    };
    Kind kind;
    int line = 0;
    std::string file;  // for messages: the played script the line is in, or empty for the script itself
    std::string text;  // name, screen, text part or file
    float x = 0, y = 0;
    int number = 0;  // wait ms, alert button
};

struct ScriptError : std::runtime_error {
    ScriptError(int line, const std::string& what, std::string file = {})
        : std::runtime_error(what), line(line), file(std::move(file)) {}
    // "FILE:LINE: what", or "FILE: what" for a file that cannot be a script at all; `script` names
    // the file when the error does not.
    std::string where(const std::string& script) const;

    int line;          // 0: the file as a whole
    std::string file;  // the file the line is in, when it is a played one
};

// The commands of the script that a `play "FILE"` line names, read for the line `line`.
using PlayFile = std::function<std::vector<Command>(const std::string& file, int line)>;

// Parses a whole script; throws ScriptError naming the first malformed line. A `play "FILE"` line
// stands for the commands `play` gives for its file; without `play` such a line is malformed.
std::vector<Command> parseScript(const std::string& source, const PlayFile& play = {});

}  // namespace driver
