/*
 * Plays the web mall's cup gacha through its routes and checks draws, prices, limits and the
 * additional rewards. A test may fix the slots of the coming draws in the server; it then posts a
 * roll and reads the reply's resources, while balances, tickets and inbox entries are read
 * straight from the account. Comparing two such readings shows what a draw cost and gave, or that
 * a refused one touched nothing. Rolls also build up the counters from which later rewards become
 * due, so the steps of a test depend on their order.
 */
#include "sandbox/Endpoints/WebMall.h"
#include "Server/ErrorCodes.h"
#include "Server/ResourceEnums.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Ledger.h"
#include "sandbox/Endpoints/Profile.h"
#include "tests/Support/TestSandbox.h"

#include <gtest/gtest.h>

namespace VEXO::Sandbox {
namespace {

using Server::ErrorCodeGameServer;
using Server::ResourceEnums;

// Slots that the tests force: this one pays 12'000 BP into the balance, while the prize of the
// other goes to the inbox.
constexpr int BpSlot = 5;
constexpr int TicketSlot = 4;
constexpr std::int64_t MultiRollCost = 900;

/// The cup gacha as the account plays it: draws, their price and prizes, and its additional rewards.
class WebMallTest : public testing::Test {
protected:
    // Takes the body by value, so the event id is added to a copy and callers pass just what is
    // particular to their request.
    Json Post(const std::string& route, Json body = {}) {
        body["event_id"] = WebMall::CupGachaId;
        return Sandbox.Ask("POST " + route, User, body);
    }

    // Queues one slot for each draw to come, so it must run before the roll; a multi draw uses up
    // ten.
    void Force(int slot, int times = 1) {
        Sandbox.Run([&](Backend& host) {
            for (int draw = 0; draw < times; ++draw)
                WebMall::ForceDraws(host, {slot});
        });
    }

    // The holdings that a draw may touch. The defaulted comparison covers all four fields, so
    // equal holdings mean that neither price nor prize was booked.
    struct Holdings {
        std::string Bp;
        std::int64_t MobileCash = 0;
        std::int64_t Tickets = 0;
        std::size_t InboxEntries = 0;
        friend bool operator==(const Holdings&, const Holdings&) = default;
    };

    Holdings Held() {
        Holdings held;
        Sandbox.Edit(User.Id, [&](Account& account) {
            held.Bp = account.Read<Profile>().Record.Currency->Money;
            held.MobileCash = account.Read<Profile>().Record.Currency->Mobilecash;
            for (const auto& item : account.Read<Items::Inventory>().Items)
                held.Tickets += item->Itemcode == Items::Codes::CupDrawTicket ? item->Count : 0;
            held.InboxEntries = Items::WaitingInInbox(account);
        });
        return held;
    }

    static void ExpectRefused(const Json& reply, ErrorCodeGameServer code) {
        EXPECT_EQ(reply["result"], Json(false));
        EXPECT_EQ(reply["code"], Json(static_cast<int>(code)));
    }

    TestSandbox Sandbox;
    TestUser User = Sandbox.SeedAccount("1001");
};

TEST_F(WebMallTest, ADrawPaysItsPriceGrantsItsPrizesAndCountsItsRolls) {
    const Holdings before = Held();
    ASSERT_EQ(before.Tickets, 2);

    // A single draw takes a ticket; BP go to the balance.
    Force(BpSlot);
    const Json single = Post("/webmall/roll/single");
    ASSERT_EQ(single["result"], Json(true));
    const Json rewards = ResourceIn(single, ResourceEnums::WebmallRewards);
    ASSERT_EQ(rewards.Size(), 1u);
    EXPECT_EQ(rewards[0]["id"], Json(BpSlot));
    EXPECT_EQ(Held().Tickets, 1);
    EXPECT_EQ(Held().Bp, (BigInteger::Parse(before.Bp) + BigInteger(12000)).ToString());
    EXPECT_EQ(ResourceIn(single, ResourceEnums::WebmallUser)["roll_count"], Json(1));

    // A multi draw costs MC and makes ten draws; items wait in the inbox.
    Force(TicketSlot, 10);
    const Json multi = Post("/webmall/roll/multi");
    ASSERT_EQ(multi["result"], Json(true));
    EXPECT_EQ(ResourceIn(multi, ResourceEnums::WebmallRewards).Size(), 10u);
    EXPECT_EQ(Held().MobileCash, before.MobileCash - MultiRollCost);
    EXPECT_EQ(Held().InboxEntries, before.InboxEntries + 10);
    const Json user = ResourceIn(multi, ResourceEnums::WebmallUser);
    // One single draw and the ten of the multi draw; the multi draw itself counts once below.
    EXPECT_EQ(user["total_roll_count"], Json(11));
    EXPECT_EQ(user["multi_roll_count"], Json(1));
}

TEST_F(WebMallTest, ADrawThatCannotBePaidOrPassesTheDailyLimitChangesNothing) {
    Sandbox.Edit(User.Id, [](Account& account) { account.Edit<Profile>().Record.Currency->Mobilecash = 899; });
    const Holdings before = Held();
    ExpectRefused(Post("/webmall/roll/multi"), ErrorCodeGameServer::NOT_ENOUGH_MC);
    EXPECT_EQ(Held(), before);

    Sandbox.Edit(User.Id, [](Account& account) {
        auto& items = account.Edit<Items::Inventory>().Items;
        std::erase_if(items, [](const auto& item) { return item->Itemcode == Items::Codes::CupDrawTicket; });
    });
    ExpectRefused(Post("/webmall/roll/single"), ErrorCodeGameServer::NOT_ENOUGH_ITEM);

    // Thirty draws a day: the thirty-first waits for midnight.
    Force(BpSlot, 30);
    // Pays for ten multi draws, 9'000 MC, so that the fourth is refused for the limit of thirty
    // and not for want of money.
    Sandbox.Edit(User.Id,
                 [](Account& account) { account.Edit<Profile>().Record.Currency->Mobilecash = 10 * MultiRollCost; });
    for (int draw = 0; draw < 3; ++draw)
        ASSERT_EQ(Post("/webmall/roll/multi")["result"], Json(true)) << draw;
    ExpectRefused(Post("/webmall/roll/multi"), ErrorCodeGameServer::WEBMALL_ROLL_COUNT_LIMIT_REACHED);
    // The tickets are gone too, yet the limit is the reason given, so it takes precedence over the
    // missing ticket.
    ExpectRefused(Post("/webmall/roll/single"), ErrorCodeGameServer::WEBMALL_ROLL_COUNT_LIMIT_REACHED);
    // Three paid draws leave 9'000 - 2'700 = 6'300; the refused ones took nothing.
    EXPECT_EQ(Held().MobileCash, 7 * MultiRollCost);
    Sandbox.AdvanceClock(TimeSpan::FromDays(1));
    EXPECT_EQ(Post("/webmall/roll/multi")["result"], Json(true));
}

// The pictures that the gacha's screen shows on their own, above and below its board, say what in words, as the
// event tab's banners do.
TEST_F(WebMallTest, EveryPictureOfTheGachasScreenSaysWhatInWords) {
    const Json gachas = ResourceIn(Sandbox.Ask("GET /webmall/info", User), ResourceEnums::WebmallEventGachas);
    ASSERT_EQ(gachas.Size(), 1U);
    const Json& pictures = gachas[std::size_t{0}]["add_images"];
    ASSERT_GE(pictures.Size(), 2U);
    for (const Json& picture : pictures.Items()) {
        std::string name = picture["mobile"]["name"].AsString();
        // Drops the extension. A name without a dot makes erase throw, which fails the test.
        name.erase(name.rfind('.'));
        EXPECT_GE(WebMall::BannerWords(name).size(), 2U) << name << ": a heading and a line under it";
    }
}

TEST_F(WebMallTest, AdditionalRewardsAreReceivedOnceEachIntoTheInbox) {
    ExpectRefused(Post("/webmall/accumulate/reward/all"), ErrorCodeGameServer::ACCUMULATE_REWARD_NOT_AVAILABLE);
    ExpectRefused(Post("/webmall/accumulate/reward/receive", {{"idx", 0}}),
                  ErrorCodeGameServer::ACCUMULATE_REWARD_NOT_AVAILABLE);
    ExpectRefused(Post("/webmall/continuous/reward/receive"), ErrorCodeGameServer::CONTINUOUS_REWARD_NOT_AVAILABLE);
    ASSERT_EQ(Post("/webmall/roll/multi")["result"], Json(true));
    // Taken after the draws, whose own prizes may be in the inbox, so the later differences count
    // the additional rewards alone.
    const std::size_t inbox = Held().InboxEntries;

    // Ten draws reach the milestones of 1, 5 and 10 draws, not that of 30.
    const Json first = Post("/webmall/accumulate/reward/receive", {{"idx", 0}});
    ASSERT_EQ(first["result"], Json(true));
    ExpectRefused(Post("/webmall/accumulate/reward/receive", {{"idx", 0}}),
                  ErrorCodeGameServer::ALREADY_RECEIVED_ACCUMULATE_REWARD);
    // Index 3 is the milestone of 30 draws, not yet reached; index 4 is past the last one and gets
    // a different code.
    ExpectRefused(Post("/webmall/accumulate/reward/receive", {{"idx", 3}}),
                  ErrorCodeGameServer::ACCUMULATE_REWARD_NOT_AVAILABLE);
    ExpectRefused(Post("/webmall/accumulate/reward/receive", {{"idx", 4}}),
                  ErrorCodeGameServer::NONE_EXISTING_ACCUMULATE_REWARD);
    const Json all = Post("/webmall/accumulate/reward/all");
    ASSERT_EQ(all["result"], Json(true));
    const Json received = ResourceIn(all, ResourceEnums::WebmallUser)["received_accumulate_rewards"];
    // Index 0 was received on its own, so this call adds 1 and 2; all three entries are in the
    // inbox by now.
    EXPECT_EQ(received.Size(), 3u);
    EXPECT_EQ(Held().InboxEntries, inbox + 3);

    // One bonus for the one multi draw.
    ASSERT_EQ(Post("/webmall/continuous/reward/all")["result"], Json(true));
    ExpectRefused(Post("/webmall/continuous/reward/receive"), ErrorCodeGameServer::CONTINUOUS_REWARD_NOT_AVAILABLE);
    EXPECT_EQ(Held().InboxEntries, inbox + 4);

    // The draws paid for them: the books take these rewards as given by a rule.
    std::vector<std::string> faults;
    Sandbox.Run([&](Backend& host) { faults = Ledger::Audit(host.Accounts().At(User.Id)); });
    // front() is evaluated just when the expectation fails, and then there is at least one fault
    // to show.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

} // namespace
} // namespace VEXO::Sandbox
