#include "sandbox/Endpoints/Platform.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestSandbox.h"

namespace VEXO::Sandbox {
namespace {

using SandboxEventsTest = Tests::EngineTest;

/// A look at the events whose answer is lost is not asked for again, so what it gave would stay unknown to the
/// client: the login events count the sign-in, and a look only shows them.
TEST_F(SandboxEventsTest, TheDaysFirstSignInMovesTheLoginEventsOnAndALookAtThemGivesNothing) {
    TestSandbox server;
    const TestUser user = server.SeedAccount("1001");
    std::string token;
    server.Run([&](Backend& host) { token = Platform::SignInMember(host, 1001); });
    const auto signIn = [&] {
        EXPECT_TRUE(server.Ask("POST /m/login", {}, {{"qzToken", token}}).Contains("access_token"));
    };
    // The counts of the one-day and the seven-day login events, and the events' rewards that wait in the inbox.
    const auto look = [&] {
        const Json events = ResourceIn(server.Ask("GET /events", user), Server::ResourceEnums::EventInstances);
        const auto countOf = [&](const char* code) {
            for (const Json& event : events.Items()) {
                if (event["_id"] == Json(code))
                    return event["count"].AsInt64();
            }
            return std::int64_t{-1};
        };
        const Json inbox = ResourceIn(server.Ask("POST /inbox", user, {{"category", Json::Array{2}}}),
                                      Server::ResourceEnums::InboxItems);
        return std::tuple{countOf("1"), countOf("2"), std::ssize(inbox["inbox_items"].Items())};
    };

    const auto [normal, stack, waiting] = look();
    EXPECT_EQ(std::tuple(normal, stack), std::tuple(0, 0));
    EXPECT_EQ(look(), std::tuple(0, 0, waiting));

    // The first sign-in of the day reaches the one-day reward and the seven-day one's first day; a second adds nothing.
    signIn();
    signIn();
    EXPECT_EQ(look(), std::tuple(1, 1, waiting + 2));

    // A look on the next day leaves the day's sign-in still to come, which counts for both and reaches the second day.
    server.AdvanceClock(24_h);
    EXPECT_EQ(look(), std::tuple(1, 1, waiting + 2));
    signIn();
    EXPECT_EQ(look(), std::tuple(2, 2, waiting + 3));
}

} // namespace
} // namespace VEXO::Sandbox
