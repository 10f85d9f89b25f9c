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
    const auto vellcash = [&] {
        std::int64_t held = 0;
        server.Run(
            [&](Backend& host) { held = host.Accounts().At(user.Id).Read<Profile>().Record.Currency->Vellcash; });
        return held;
    };
    const auto signIn = [&] {
        EXPECT_TRUE(server.Ask("POST /m/login", {}, {{"qzToken", token}}).Contains("access_token"));
    };
    const auto signInsCounted = [&] {
        const Json missions = ResourceIn(server.Ask("GET /mission", user), Server::ResourceEnums::Missions);
        return missions[0]["code"] == Json(1) ? missions[0]["count"].AsInt64() : -1;
    };

    EXPECT_EQ(signInsCounted(), 0);
    EXPECT_EQ(vellcash(), 0);
    signIn();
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

} // namespace
} // namespace VEXO::Sandbox
