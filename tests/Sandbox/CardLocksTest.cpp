#include "Engine/Base/Encoding.h"
#include "Engine/Base/Files.h"
#include "Server/ResourceEnums.h"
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

} // namespace
} // namespace VEXO::Sandbox
