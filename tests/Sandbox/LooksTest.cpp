#include "Engine/Base/Files.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestSandbox.h"

namespace VEXO::Sandbox {
namespace {

using SandboxLooksTest = Tests::EngineTest;

/// A look whose answer is lost is not asked for again, so it may change nothing that the client would have to learn;
/// and what only follows from the clock, such as a new day, is reckoned without writing it.
TEST_F(SandboxLooksTest, LooksOnANewDayAndWeekWriteNothing) {
    TestSandbox server;
    const TestUser user = server.SeedAccount("1001");
    const auto saved = [&] {
        return Files::Read(server.DataDirectory() + "/accounts/" + user.Id + ".json").value_or("") +
               Files::Read(server.DataDirectory() + "/accounts/" + user.Id + ".changes").value_or("");
    };
    const char* const looks[] = {
        "GET /events",
        "GET /mission",
        "GET /webmall/user/spring_cup",
        "GET /match/state",
        "GET /agent?types[]=1&types[]=2",
        "GET /inbox/count",
        "GET /item",
        "GET /trade/myorders",
        "GET /recycle/scouter",
        "GET /m/playguide",
        "GET /survey",
    };

    server.AdvanceClock(TimeSpan::FromDays(8));
    const std::string before = saved();
    ASSERT_FALSE(before.empty());
    for (const char* look : looks) {
        server.Ask(look, user);
        EXPECT_TRUE(saved() == before) << look << " wrote to the account";
    }
}

} // namespace
} // namespace VEXO::Sandbox
