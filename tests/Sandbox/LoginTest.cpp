#include "sandbox/Endpoints/Login.h"

#include "sandbox/Endpoints/Platform.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestSandbox.h"

namespace VEXO::Sandbox {
namespace {

using SandboxLoginTest = Tests::EngineTest;

TEST_F(SandboxLoginTest, NeitherThePlatformNorThePinNorTheQueueCanBeSkipped) {
    TestSandbox server;
    TestUser user = server.SeedAccount("1001");
    std::string token;
    server.Run([&](Backend& host) {
        token = Platform::SignInMember(host, 1001);
        SetSecondPassword(host.Accounts().At(user.Id), "2580");
        host.Service<LoginGate>().QueueLength = 100;
    });
    const auto isRefused = [&](const char* route, const Json& body) {
        return server.Ask(route, user, body)["result"] == Json(false);
    };
    EXPECT_TRUE(isRefused("POST /m/login", {{"qzToken", "forged"}, {"owner", "1001"}, {"secondpass", "2580"}}));
    EXPECT_TRUE(isRefused("POST /m/login", {{"qzToken", token}, {"secondpass", ""}}));
    EXPECT_TRUE(isRefused("POST /m/secondpass", {{"pubToken", token}, {"secondpass", "1111"}}));

    const Json queued = server.Ask("POST /m/login", {}, {{"qzToken", token}, {"secondpass", "2580"}});
    user.Token = queued["access_token"].ToString();
    const Json ticket{{"refresh_token", queued["refresh_token"]}};
    EXPECT_TRUE(isRefused("POST /m/token/refresh", ticket));
    server.AdvanceClock(11_s);
    EXPECT_FALSE(isRefused("POST /m/token/refresh", ticket));

    EXPECT_FALSE(isRefused("POST /logout", false));
    EXPECT_TRUE(isRefused("GET /account", {}));
}

} // namespace
} // namespace VEXO::Sandbox
