#include "Server/ItemRecords.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Wardrobe.h"
#include "tests/Support/TestSandbox.h"

#include <gmock/gmock.h>

#include <cmath>

namespace VEXO::Sandbox {
namespace {

using Server::ResourceEnums;

class LockerRoomTest : public testing::Test {
protected:
    /// Opens one crest card, which the account is given first.
    Server::ItemUseResult_LockerRoom OpenCrestCard() {
        std::string id;
        Sandbox.Run([&](Backend& host) {
            Account& account = host.Accounts().At(user.Id);
            account.Edit<Items::Inventory>().Items.clear();
            Items::Give(host, account, Items::Codes::CrestCard, 1);
            id = account.Read<Items::Inventory>().Items.back()->Id;
        });
        const Json reply = Sandbox.Ask("POST /item/" + id + "/use/1", user, Json::Object{{"id", id}});
        const Json change = ResourceIn(reply, ResourceEnums::ItemUseResult);
        EXPECT_TRUE(change.IsObject()) << "one record, not a list: " << reply.Dump();
        return FromJson<Server::ItemUseResult_LockerRoom>(change);
    }

    /// Gives the account the card's crest, for good without a lifetime.
    void Own(std::int64_t crest, std::optional<TimeSpan> lifetime) {
        Sandbox.Run([&](Backend& host) { Wardrobe::GrantCrest(host, host.Accounts().At(user.Id), crest, lifetime); });
    }

    /// Days from now, to the hour: the sandbox's clock runs on while the test does.
    double DaysLeft(const std::optional<DateTime>& expiry) const {
        return std::round((expiry.value() - Sandbox.Now()).TotalHours()) / 24;
    }

    TestSandbox Sandbox;
    TestUser user = Sandbox.SeedAccount("1001");
};

TEST_F(LockerRoomTest, ACardLendsItsCrestLengthensALoanAndPaysOutACrestOwnedForGood) {
    const auto lent = OpenCrestCard();
    ASSERT_EQ(lent.Diff.size(), 2u);
    EXPECT_FALSE(lent.Diff[0]) << "the account had no copy";
    EXPECT_EQ(DaysLeft(lent.Diff[1]->ExpireAt), 30);
    EXPECT_EQ(lent.Bpchange, 0);
    const std::int64_t crest = lent.Diff[1]->Code;

    Own(crest, TimeSpan::FromDays(10));
    const auto lengthened = OpenCrestCard();
    EXPECT_EQ(DaysLeft(lengthened.Diff[0]->ExpireAt), 10);
    EXPECT_EQ(DaysLeft(lengthened.Diff[1]->ExpireAt), 40);
    EXPECT_EQ(lengthened.Bpchange, 0);

    Own(crest, std::nullopt);
    const auto paid = OpenCrestCard();
    EXPECT_FALSE(paid.Diff[0]->ExpireAt);
    EXPECT_FALSE(paid.Diff[1]->ExpireAt);
    EXPECT_EQ(paid.Bpchange, 30'000);
}

} // namespace
} // namespace VEXO::Sandbox
