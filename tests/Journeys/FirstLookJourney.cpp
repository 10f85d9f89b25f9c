#include "tests/Support/Holdings.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using FirstLookJourney = Journey;

// What a newcomer's first look at the agents or at crafting gives, carried out by the server after the client gave up
// waiting for it, must still reach the client.
TEST_F(FirstLookJourney, AFirstLookThatTheServerCarriesOutAfterTheClientGaveUpLeavesTheHoldingsAgreed) {
    const struct {
        const char* Route;
        const char* Button;
    } looks[] = {
        {"GET /agent", "agentButton"},
        {"GET /player/craft/bp/protection/config", "craftButton"},
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(look.Route);
        const auto user = EnterHub(1001 + (&look - looks));
        LocalServer.Stall(look.Route, 1);
        Tap("managementTab");
        Tap(look.Button);
        ASSERT_TRUE(WaitFor([&] { return LocalServer.Requests(look.Route).size() == 1; }));
        Skip(31_s);
        LocalServer.Heal();
        Advance(1_s);
        EXPECT_GE(TakeLogs("Request timeout"), 1);

        std::string differences;
        EXPECT_TRUE(RunUntil(
            [&] {
                differences = Holdings::Differences(Holdings::OnServer(LocalServer, user.Id), Holdings::OnClient());
                return differences.empty();
            },
            45_s))
            << differences;
        Quit();
    }
}

} // namespace
} // namespace VEXO::Tests
