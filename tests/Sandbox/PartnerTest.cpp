/*
 * Drives the agreement's and the partner edition's routes as a client would, with and without a
 * session. The agreement's test confirms through one route and reads the time back from the
 * account resource, so it covers the stored value as well as the answer. The login test trades a
 * platform token for an access token and sends its later token requests under that session.
 */
#include "sandbox/Endpoints/Platform.h"
#include "sandbox/Endpoints/PrivacyAgreement.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestSandbox.h"

#include <gmock/gmock.h>

namespace VEXO::Sandbox {
namespace {

using PartnerTest = Tests::EngineTest;
using Server::ResourceEnums;

// Asks for the account anew at each call, so it shows what the server holds now. The value is
// missing, not an error, for an account that has not confirmed.
Json ConfirmedAt(TestSandbox& server, const TestUser& user) {
    return ResourceIn(server.Ask("GET /account", user),
                      ResourceEnums::Account)["simple_counter"]["pia"]["agreement_confirmed_at"];
}

// Out of order, twice or without a session: a confirmation is the moment of the last one, and only its owner's.
TEST_F(PartnerTest, TheAgreementsTimesAreTheServersAndEachConfirmationOnlyMovesTheAccountsOn) {
    TestSandbox server;
    const TestUser user = server.SeedAccount("1001");
    const TestUser other = server.SeedAccount("1002");
    for (const auto& [method, path] :
         {std::pair{"GET", "/pia/agreement/updated_at"}, {"PUT", "/pia/agreement/confirm"}}) {
        // The request is given by its fields here because the answer is then the raw reply, whose
        // status can be checked beside the code in its body.
        const HttpReply reply = server.Ask({.Method = method, .Target = path});
        EXPECT_EQ(reply.Status, 401) << path;
        EXPECT_EQ(Json::Parse(reply.Body)["code"], Json(10500007)) << path;
    }
    EXPECT_TRUE(ConfirmedAt(server, user).IsMissing()) << "a new account has confirmed nothing";

    // Confirmed before the time was ever asked for: the answer carries the account, as the next read does.
    const Json first = server.Ask("PUT /pia/agreement/confirm", user);
    ASSERT_NE(first["result"], Json(false)) << first.Dump();
    const Json carried = ResourceIn(first, ResourceEnums::Account)["simple_counter"]["pia"]["agreement_confirmed_at"];
    // The stamp must come from the server's clock: not later than now, and less than a second old.
    const TimeSpan age = server.Now() - DateTime::Parse(carried.AsString());
    EXPECT_TRUE(age >= TimeSpan() && age < 1_s) << carried.Dump();
    EXPECT_EQ(ConfirmedAt(server, user), carried);
    EXPECT_TRUE(ConfirmedAt(server, other).IsMissing()) << "another account's confirmation";

    server.AdvanceClock(5_s);
    ASSERT_NE(server.Ask("PUT /pia/agreement/confirm", user)["result"], Json(false));
    const Json again = ConfirmedAt(server, user);
    // The second confirmation replaces the first time: with the clock moved by 5 s, the two stamps
    // differ by exactly that.
    EXPECT_EQ(DateTime::Parse(again.AsString()) - DateTime::Parse(carried.AsString()), 5_s);

    const auto updatedAt = [&] {
        return ResourceIn(server.Ask("GET /pia/agreement/updated_at", user), ResourceEnums::PiaAgreement);
    };
    EXPECT_EQ(updatedAt(), Json("2026-12-01T09:00:00.000Z"));
    server.Run([](Backend& host) { PrivacyAgreement::SetUpdatedAt(host, DateTime::Utc(2030, 2, 3, 4, 5, 6, 7)); });
    // The time set on the host shows in the next answer, in UTC with padded parts: 4:5:6 and 7 ms
    // become 04:05:06.007.
    EXPECT_EQ(updatedAt(), Json("2030-02-03T04:05:06.007Z"));
    EXPECT_EQ(ConfirmedAt(server, user), again) << "a read changes no confirmation";
}

// The partner edition signs in with the platform's token as its open key, to the account of the platform's user.
TEST_F(PartnerTest, ThePartnersLoginAndPaymentTokenAreThePlatformUsersAndItsServicePageIsServed) {
    TestSandbox server;
    const TestUser seeded = server.SeedAccount("1001");
    std::string token;
    std::string otherToken;
    server.Run([&](Backend& host) {
        token = Platform::SignInMember(host, 1001);
        otherToken = Platform::SignInMember(host, 1002);
    });
    const Json check = server.Ask("POST /m/login/check", {}, {{"openkey", token}, {"auth_type", "zy"}});
    EXPECT_EQ(check["owner"], Json("1001")) << check.Dump();
    const Json login = server.Ask("POST /m/login", {}, {{"openkey", token}, {"openid", "guid"}, {"auth_type", "zy"}});
    // Joins the seeded account's id to the access token that the partner's login gave, so the
    // requests below use that session and not the seeded one.
    const TestUser user{seeded.Id, login["access_token"].AsString()};
    ASSERT_FALSE(user.Token.empty()) << login.Dump();

    // Only the open key varies between the calls, so a refusal is due to the key: the session's
    // own user passes, while a valid token of user 1002 and an unknown string do not.
    const auto refresh = [&](const std::string& openkey) {
        return server.Ask("PUT /v2/m/dw/tokens", user, {{"openid", "guid"}, {"openkey", openkey}, {"pf", "desktop"}});
    };
    EXPECT_EQ(refresh(token)["zoneId"], Json(1));
    EXPECT_EQ(refresh(otherToken)["result"], Json(false)) << "another user's token";
    EXPECT_EQ(refresh("forged")["result"], Json(false));

    const std::string page = server.Ask("GET /info/common")["publisher"]["h5_redirect"].AsString();
    // Must hold before the next step, which cuts the server's address off by its length to get the
    // path to ask for.
    ASSERT_THAT(page, testing::StartsWith(server.Url()));
    const HttpReply reply = server.Ask({.Method = "GET", .Target = page.substr(server.Url().size()) + "?account=a"});
    EXPECT_EQ(reply.Status, 200);
    EXPECT_THAT(reply.Body, testing::HasSubstr("Partner services"));
}

} // namespace
} // namespace VEXO::Sandbox
