#include "Engine/Base/Encoding.h"
#include "Engine/Base/Files.h"
#include "Server/ResourceEnums.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/World/World.h"
#include "tests/Support/TestSandbox.h"

#include <gmock/gmock.h>

namespace VEXO::Sandbox {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class CardLocksTest : public testing::Test {
protected:
    std::string SavedPin(const TestUser& user) {
        const std::string saved = Files::Read(AccountFile(user)).value();
        return Json::Parse(saved)["lock_pin"]["digest"].AsString();
    }

    std::string AccountFile(const TestUser& user) { return Sandbox.DataDirectory() + "/accounts/" + user.Id + ".json"; }

    bool Verify(const TestUser& user, const char* pin) {
        const Json reply = Sandbox.Ask("PUT /player/verify/lock/password", user, {{"password", pin}});
        return ResourceIn(reply, Server::ResourceEnums::PlayerLockPasswordStatus)["verified"] == Json(true);
    }

    TestSandbox Sandbox;
    TestUser first = Sandbox.SeedAccount("1001");
    TestUser second = Sandbox.SeedAccount("1002");
};

TEST_F(CardLocksTest, APinIsKeptAsASaltedSlowHash) {
    for (const TestUser& user : {first, second})
        Sandbox.Ask("POST /player/lock/password", user, {{"oldpassword", ""}, {"newpassword", "1234"}});
    EXPECT_THAT(SavedPin(first), StartsWith("$argon2id$"));
    EXPECT_NE(SavedPin(first), SavedPin(second)) << "the same PIN hashes alike without a salt";
    EXPECT_TRUE(Verify(first, "1234"));
    EXPECT_FALSE(Verify(first, "4321"));
    EXPECT_FALSE(Verify(first, ""));
}

TEST_F(CardLocksTest, APinSavedTheOldWayIsAcceptedAndHashedAnew) {
    Sandbox.Ask("POST /player/lock/password", first, {{"oldpassword", ""}, {"newpassword", "1234"}});
    Sandbox.Stop();
    std::string saved = Files::Read(AccountFile(first)).value();
    const std::string hash = SavedPin(first);
    saved.replace(saved.find(hash), hash.size(), Encoding::ToBase64(Encoding::Sha256(first.Id + "1234")));
    Files::Write(AccountFile(first), saved);
    Sandbox.Start();

    EXPECT_FALSE(Verify(first, "4321"));
    EXPECT_THAT(SavedPin(first), Not(StartsWith("$")));
    EXPECT_TRUE(Verify(first, "1234"));
    EXPECT_THAT(SavedPin(first), StartsWith("$argon2id$"));
    EXPECT_TRUE(Verify(first, "1234"));
}

/// Four wrong PINs in a row leave the right one its turn; the fifth blocks the PIN, the right one too.
TEST_F(CardLocksTest, TheFifthWrongPinInARowBlocksIt) {
    Sandbox.Ask("POST /player/lock/password", first, {{"oldpassword", ""}, {"newpassword", "1234"}});
    for (int wrong = 0; wrong < 4; ++wrong)
        EXPECT_FALSE(Verify(first, "4321"));
    EXPECT_TRUE(Verify(first, "1234"));
    for (int wrong = 0; wrong < 5; ++wrong)
        EXPECT_FALSE(Verify(first, "4321"));
    EXPECT_FALSE(Verify(first, "1234"));
}

/// A lock keeps a card of the club's own in it: a loan or a card on the transfer list is not locked.
TEST_F(CardLocksTest, NeitherALoanNorAListedCardIsLocked) {
    Sandbox.Ask("POST /player/lock/password", first, {{"oldpassword", ""}, {"newpassword", "1234"}});
    const World::Card& player = *World::CardsRated(70, 80).front();
    std::string loan;
    std::string listed;
    Sandbox.Run([&](Backend& host) {
        Account& account = host.Accounts().At(first.Id);
        const auto grant = [&] { return Cards::Grant(host, account, {.Spid = player.Spid, .State = Cards::Reserve}); };
        const auto lent = grant();
        Cards::MakeLoan(host, *lent);
        loan = lent->Id;
        listed = grant()->Id;
    });
    const std::string price = std::to_string(Market::Limits(player.Spid, 1).second);
    Sandbox.Ask("POST /trade/sell", first, {{"players", Json::Array{Json{{"playerid", listed}, {"price", price}}}}});
    for (const std::string& card : {loan, listed}) {
        EXPECT_FALSE(Sandbox.Ask("PUT /player/lock", first, {{"pid", card}, {"password", "1234"}})["result"].AsBool());
        Sandbox.Run([&](Backend& host) { EXPECT_FALSE(Cards::Find(host.Accounts().At(first.Id), card)->Lockinfo); });
    }
}

} // namespace
} // namespace VEXO::Sandbox
