#pragma once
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
    std::string text;  // name, screen, text part or file
    float x = 0, y = 0;
    int number = 0;  // wait ms, alert button
};

struct ScriptError : std::runtime_error {
    ScriptError(int line, const std::string& what) : std::runtime_error(what), line(line) {}
    int line;
};

// Parses a whole script; throws ScriptError naming the first malformed line.
std::vector<Command> parseScript(const std::string& source);

}  // namespace driver
