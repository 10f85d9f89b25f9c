#include "Sdk/Local/LocalLog.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Strings.h"
#include "tests/Support/EngineTest.h"

#include <map>

namespace VEXO::Sdk {
namespace {

using LocalLogTest = Tests::EngineTest;

/// Two kinds of line, written in runs between frames and far beyond what the log keeps: the file holds whole lines
/// only, each kind in the order of its calls and with none missing since the oldest kept, up to the last one written.
TEST_F(LocalLogTest, LinesReachTheFileWholeInOrderAndUpToTheLast) {
    constexpr int Runs = 40;
    constexpr int LinesPerRun = 15;
    const std::string padding(150, 'x');
    int written = 0;
    for (int run = 0; run < Runs; ++run) {
        for (int line = 0; line < LinesPerRun; ++line, ++written)
            LocalLog::Write(written % 3 == 0 ? "purchase" : "screen", {{"n", written}, {"pad", padding}});
        Step();
    }
    ASSERT_TRUE(Await(LocalLog::Written()));

    const std::string log = Files::Read(LocalLog::Path()).value();
    EXPECT_LT(log.size(), 70 * 1024u) << "the oldest lines make room";
    ASSERT_TRUE(log.ends_with('\n'));
    std::map<std::string, int> last;
    int kept = 0;
    for (const std::string& text : Strings::Split(log, "\n", Strings::EmptyParts::Skip)) {
        const Json line = Json::Parse(text);
        const std::string& event = line["event"].AsString();
        const int number = line["details"]["n"].AsInt();
        EXPECT_EQ(line["details"]["pad"].AsString(), padding);
        if (const auto previous = last.find(event); previous != last.end())
            EXPECT_EQ(number, previous->second + (event == "purchase" ? 3 : number % 3 == 1 ? 2 : 1)) << text;
        last[event] = number;
        ++kept;
    }
    EXPECT_GT(kept, 100);
    EXPECT_LT(kept, written);
    EXPECT_EQ(last["purchase"], written - 3);
    EXPECT_EQ(last["screen"], written - 1);
}

/// A log that cannot be written says so once its lines have been tried, and a later one that can says so too.
TEST_F(LocalLogTest, WrittenTellsWhetherTheLinesGotThere) {
    const std::string folder = Paths::PersistentData();
    Files::Write(folder + "/blocked", "a file where a folder should be");
    Paths::SetDataDirectory(folder + "/blocked");
    LocalLog::Write("start");
    EXPECT_FALSE(Await(LocalLog::Written()));

    Paths::SetDataDirectory(folder);
    LocalLog::Write("start");
    EXPECT_TRUE(Await(LocalLog::Written()));
    EXPECT_NE(Files::Read(LocalLog::Path()).value().find(R"("event":"start")"), std::string::npos);
}

} // namespace
} // namespace VEXO::Sdk
