/*
 * Signs a seeded account in through the login endpoint while moving the sandbox's clock, and
 * checks what the missions then hold and pay. One platform token is taken at the start and serves
 * every login, so only the clock tells one day's sign-in from the next. Payment is measured by the
 * profile's balance in one test and by the inbox's packs in the other.
 */
#include "Server/ItemRecords.h"
#include "Server/ResourceEnums.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Platform.h"
#include "sandbox/Endpoints/Profile.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestSandbox.h"

namespace VEXO::Sandbox {
namespace {

using SandboxMissionsTest = Tests::EngineTest;

TEST_F(SandboxMissionsTest, TheDaysFirstSignInPaysItsMissionAndALookAtTheMissionsPaysNothing) {
    TestSandbox server;
    const TestUser user = server.SeedAccount("1001");
    std::string token;
    server.Run([&](Backend& host) { token = Platform::SignInMember(host, 1001); });
    // Read from the host's profile and not through an endpoint, so that measuring sends no request
    // that could itself pay.
    const auto vellcash = [&] {
        std::int64_t held = 0;
        server.Run(
            [&](Backend& host) { held = host.Accounts().At(user.Id).Read<Profile>().Record.Currency->Vellcash; });
        return held;
    };
    const auto signIn = [&] {
        EXPECT_TRUE(server.Ask("POST /m/login", {}, {{"qzToken", token}}).Contains("access_token"));
    };
    // Asks the mission route, which is the look that must not pay. A first mission with another
    // code gives -1, which fails the comparisons below instead of passing off another mission's
    // count.
    const auto signInsCounted = [&] {
        const Json missions = ResourceIn(server.Ask("GET /mission", user), Server::ResourceEnums::Missions);
        return missions[0]["code"] == Json(1) ? missions[0]["count"].AsInt64() : -1;
    };

    EXPECT_EQ(signInsCounted(), 0);
    EXPECT_EQ(vellcash(), 0);
    signIn();
    // The second login of the same day adds nothing: the balance is 15, not 30, and the count
    // stays at 1.
    signIn();
    EXPECT_EQ(vellcash(), 15);
    EXPECT_EQ(signInsCounted(), 1);
    EXPECT_EQ(vellcash(), 15);

    server.AdvanceClock(24_h);
    EXPECT_EQ(signInsCounted(), 0);
    EXPECT_EQ(vellcash(), 15);
    signIn();
    EXPECT_EQ(vellcash(), 30);
}

// The week's gauge pays a step as the points reach it: four days' sign-ins of 15 points reach the step at 60.
TEST_F(SandboxMissionsTest, TheWeeksGaugePaysAStepWhenThePointsReachIt) {
    TestSandbox server;
    const TestUser user = server.SeedAccount("1001");
    std::string token;
    server.Run([&](Backend& host) { token = Platform::SignInMember(host, 1001); });
    // Monday morning, after the week's reset.
    while (server.Now().DayOfWeek() != DayOfWeek::Monday || server.Now().Hour() != 6)
        server.AdvanceClock(1_h);
    // What the missions have put into the inbox: the day's sign-in event gives packs of its own.
    const auto packs = [&] {
        const auto page = FromJson<Server::InboxItems>(
            ResourceIn(server.Ask("POST /inbox", user), Server::ResourceEnums::InboxItems));
        std::int64_t held = 0;
        for (const auto& entry : page.InboxItemsList)
            if (entry->Category == static_cast<int>(Game::AcquisitionPathFilter::Mission))
                held += entry->Items.ValueOr(std::to_string(Items::Codes::BronzePlayerPack), 0);
        return held;
    };
    // Starting on Monday at 6 puts the four logins on Monday to Thursday, within one week. Nothing
    // opens the inbox, so the sum is cumulative: 0, 0, 0, then 3.
    for (int day = 1; day <= 4; ++day) {
        EXPECT_TRUE(server.Ask("POST /m/login", {}, {{"qzToken", token}}).Contains("access_token"));
        EXPECT_EQ(packs(), day == 4 ? 3 : 0) << "day " << day;
        server.AdvanceClock(24_h);
    }
}

} // namespace
} // namespace VEXO::Sandbox
