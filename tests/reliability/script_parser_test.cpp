#include <gtest/gtest.h>

#include "driver/script.h"

namespace {

// Found by the fuzzer: a line of blanks that are not spaces or tabs read as a line without a command.
TEST(ScriptParserTest, LinesOfOtherBlanksAreEmptyLines) {
    for (const char* blank : {"\v", "\f", " \v\t\f ", "\r"}) {
        auto commands = driver::parseScript(std::string("wait 10\n") + blank + "\nwait 20\n");
        ASSERT_EQ(commands.size(), 2u) << int(blank[0]);
        EXPECT_EQ(commands[1].line, 3);
    }
}

// Found by the fuzzer: "nan" and "inf" parse as floating-point numbers, yet name no point to tap.
TEST(ScriptParserTest, TapsNeedFiniteCoordinates) {
    for (const char* line : {"tap nan 10\n", "tap 10 inf\n", "tap -INFINITY 0\n", "tap 1e39 0\n"}) {
        try {
            driver::parseScript(line);
            ADD_FAILURE() << "accepted " << line;
        } catch (const driver::ScriptError& e) {
            EXPECT_EQ(e.line, 1);
        }
    }
    EXPECT_EQ(driver::parseScript("tap 1e3 -0.5\n").at(0).x, 1000.0f);
}

}  // namespace
