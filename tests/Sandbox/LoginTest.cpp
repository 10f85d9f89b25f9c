#include "sandbox/Endpoints/Login.h"

#include "Engine/Base/Encoding.h"
#include "Engine/Base/Files.h"
#include "sandbox/Endpoints/Platform.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestSandbox.h"

#include <gmock/gmock.h>

namespace VEXO::Sandbox {
namespace {

using SandboxLoginTest = Tests::EngineTest;
using testing::Not;
using testing::StartsWith;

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
    user.Token = queued["access_token"].AsString();
    const Json ticket{{"refresh_token", queued["refresh_token"]}};
    EXPECT_TRUE(isRefused("POST /m/token/refresh", ticket));
    // The token of a login that waits serves the wait and nothing else: a client that ignores the queue plays nowhere.
    for (const char* route : {"GET /account", "GET /item", "GET /trade/myorders", "POST /logout"})
        EXPECT_TRUE(isRefused(route, {})) << route;
    EXPECT_FALSE(isRefused("GET /login/waiting", {}));
    // The hundred ahead go in ten a second: with the last of them still ahead it waits, and then only its own ticket's
    // refresh token lets it in.
    server.AdvanceClock(9'850_ms);
    EXPECT_TRUE(isRefused("POST /m/token/refresh", ticket)) << "admitted with one still ahead";
    server.AdvanceClock(1'150_ms);
    EXPECT_TRUE(isRefused("POST /m/token/refresh", {{"refresh_token", "forged"}}));
    const Json admitted = server.Ask("POST /m/token/refresh", user, ticket);
    ASSERT_NE(admitted["result"], Json(false)) << admitted.Dump();
    EXPECT_TRUE(isRefused("POST /m/token/refresh", ticket)) << "an admission is given once";
    EXPECT_TRUE(isRefused("GET /account", {})) << "the waiting token is spent";

    user.Token = admitted["access_token"].AsString();
    EXPECT_FALSE(isRefused("GET /account", {}));
    EXPECT_FALSE(isRefused("POST /logout", false));
    EXPECT_TRUE(isRefused("GET /account", {}));
}

TEST_F(SandboxLoginTest, ASecondPasswordIsASaltedSlowHashAndAnOldDigestIsHashedAnewOnItsFirstRightEntry) {
    TestSandbox server;
    const TestUser first = server.SeedAccount("1001");
    const TestUser second = server.SeedAccount("1002");
    std::string token;
    server.Run([&](Backend& host) {
        token = Platform::SignInMember(host, 1001);
        for (const TestUser& user : {first, second})
            SetSecondPassword(host.Accounts().At(user.Id), "2580");
    });
    const std::string file = server.DataDirectory() + "/accounts/" + first.Id + ".json";
    const auto saved = [&](const TestUser& user) {
        const std::string text = Files::Read(server.DataDirectory() + "/accounts/" + user.Id + ".json").value();
        return Json::Parse(text)["secondPassword"]["digest"].AsString();
    };
    const auto verify = [&](const char* pin) {
        return server.Ask("POST /m/secondpass/verify", {}, {{"pubToken", token}, {"secondpass", pin}})["result"] ==
               Json(true);
    };
    EXPECT_THAT(saved(first), StartsWith("$argon2id$"));
    EXPECT_NE(saved(first), saved(second)) << "the same PIN hashes alike without a salt";
    EXPECT_TRUE(verify("2580"));

    server.Stop();
    std::string text = Files::Read(file).value();
    const std::string hash = saved(first);
    text.replace(text.find(hash), hash.size(), Encoding::ToHex(Encoding::Sha256(first.Id + "2580")));
    Files::Write(file, text);
    server.Start();
    EXPECT_FALSE(verify("0000"));
    EXPECT_THAT(saved(first), Not(StartsWith("$")));
    EXPECT_TRUE(verify("2580"));
    EXPECT_THAT(saved(first), StartsWith("$argon2id$"));
    EXPECT_TRUE(verify("2580"));
}

} // namespace
} // namespace VEXO::Sandbox
