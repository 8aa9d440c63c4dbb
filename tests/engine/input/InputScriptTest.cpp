/*
 * Parses scripts of timed touch and key events and checks the events produced or the errors
 * reported. Good and bad inputs are tables of text. A good one is judged by its last event, turned
 * into a line of text by Describe, and a bad one by its single error with line number and message.
 * The last test goes through Load, which reads a file and joins the faults into one message. A
 * script is checked as a whole: whether a line is valid can depend on earlier lines, through frame
 * order and the fingers held down.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/InputScript.h"

using namespace eng;
using Kind = ScriptEvent::Kind;

namespace {

// Turns an event into text so that one comparison covers its fields. A coordinate given in percent
// is shown as a fraction with "f", one in pixels with "px".
std::string Describe(const ScriptEvent& e) {
    std::ostringstream os;
    // Indexed by the numeric value of the kind, so the order must follow the enumerators of
    // ScriptEvent::Kind.
    const char* kinds[] = {"down", "move", "up", "key"};
    os << "line " << e.line << ": " << e.frame << " " << kinds[static_cast<int>(e.kind)];
    if (e.kind == Kind::Key) {
        os << " " << static_cast<int>(e.key);
        return os.str();
    }
    // An "up" may come without a position, and then none is printed.
    if (e.hasPoint)
        os << " " << e.x.value << (e.x.fraction ? "f" : "px") << " " << e.y.value << (e.y.fraction ? "f" : "px");
    os << " #" << e.finger;
    return os.str();
}

TEST(InputScriptTest, GoodLinesParse) {
    struct Case {
        const char* text;
        const char* last; // the last event
    };
    const Case cases[] = {
        {"0 down 10 20", "line 1: 0 down 10px 20px #0"},
        {"5 DOWN 50% 25% 3", "line 1: 5 down 0.5f 0.25f #3"},
        {"0 down 0% 100\n  7   move 1.5 2   # drag", "line 2: 7 move 1.5px 2px #0"},
        {"0 down 1 1\n0 up", "line 2: 0 up #0"},
        {"0 down 1 1 2\n1 up 2", "line 2: 1 up #2"},
        {"0 down 1 1\n1 up 10 20", "line 2: 1 up 10px 20px #0"},
        {"0 down 1 1 9\n1 up 100% 0 9", "line 2: 1 up 1f 0px #9"},
        {"9 key Escape", "line 1: 9 key 1"},
        {"# only a comment\n\n   \r\n3 key f11\r\n", "line 4: 3 key 2"},
        {"4 key space\n4 key space", "line 2: 4 key 0"}, // lines of one frame keep file order
    };
    for (const Case& c : cases) {
        std::vector<ScriptError> errors;
        InputScript s = InputScript::Parse(c.text, errors);
        // The message reads errors[0] only if the assertion has failed, when the list is not
        // empty.
        ASSERT_TRUE(errors.empty()) << c.text << " -> line " << errors[0].line << ": " << errors[0].message;
        ASSERT_FALSE(s.Events().empty()) << c.text;
        EXPECT_EQ(Describe(s.Events().back()), c.last) << c.text;
    }
}

TEST(InputScriptTest, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    // Some faults need the lines before: a finger that goes down twice, one lifted twice, or a
    // frame number that falls. "nan" is listed because common number parsers accept it.
    const Case cases[] = {
        {"0 down 10", 1, "down takes <x> <y> [finger]"},
        {"0 key space\nx down 1 1", 2, "'x' is not a frame number"},
        {"-1 key space", 1, "'-1' is not a frame number"},
        {"\n0", 2, "a command (down, move, up or key) must follow the frame"},
        {"0 tap 1 1", 1, "unknown command 'tap'"},
        {"0 down 1 1 10", 1, "finger '10' is not 0 to 9"},
        {"0 down 1 1 1.5", 1, "finger '1.5' is not 0 to 9"},
        {"0 down 101% 5", 1, "'101%' is outside 0% to 100%"},
        {"0 down -3 5", 1, "'-3' is off the screen"},
        {"0 down 1 abc", 1, "'abc' is not a coordinate"},
        {"0 down nan 1", 1, "'nan' is not a coordinate"},
        {"0 down 1 1\n1 down 2 2", 2, "finger 0 is already down"},
        {"0 move 1 1 4", 1, "finger 4 is not down"},
        {"0 down 1 1\n1 up\n2 up", 3, "finger 0 is not down"},
        {"0 down 1 1\n1 up 1 2 3 4", 2, "up takes [<x> <y>] [finger]"},
        {"5 key space\n3 key space", 2, "frame 3 comes after frame 5"},
        {"0 key enter", 1, "unknown key 'enter'"},
        {"0 key", 1, "key takes one key name"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptError> errors;
        InputScript::Parse(c.text, errors);
        // Must be exactly one, so a faulty line may not set off further errors. It is an assertion
        // because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0].line, c.line) << c.text;
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << c.text << " -> " << errors[0].message;
    }
}

TEST(InputScriptTest, LoadReportsEveryFaultWithFileAndLine) {
    const std::string path = ::testing::TempDir() + "input-script-test.txt";
    {
        // The inner block closes the stream, so the text is on disk before Load opens the file.
        std::ofstream out(path);
        out << "# aim and fire\n0 down 50% 50%\n1 mvoe 60% 60%\n2 up\n3 key back\n";
    }
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::Load(path, script, error));
    EXPECT_EQ(error, path + ":3: unknown command 'mvoe' (down, move, up or key)\n" + path +
                         ":5: unknown key 'back' (space, escape or f11)");

    {
        std::ofstream out(path);
        out << "0 down 50% 50%\n2 up\n";
    }
    // Uses the same script and error objects as the failed load, so what that left behind must not
    // disturb this one.
    ASSERT_TRUE(InputScript::Load(path, script, error)) << error;
    EXPECT_EQ(script.LastFrame(), 2);
    EXPECT_FALSE(InputScript::Load(path + ".missing", script, error));
    // There is no line to name when the file cannot be opened, so only the path is given.
    EXPECT_EQ(error, path + ".missing: cannot be read");
}

} // namespace
