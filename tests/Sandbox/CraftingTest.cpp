#include "sandbox/Endpoints/Crafting.h"

#include "Server/CraftRecords.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Ledger.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/TestSandbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace VEXO::Sandbox::Crafting {
namespace {

/// Whether `count` of `trials` lies within four standard deviations of the share: a fault in the rule moves a share by
/// far more at these counts, and a seed of its own keeps each run's draws the same.
testing::AssertionResult AsOftenAs(int count, int trials, double share) {
    const double expected = trials * share;
    const double bound = 4 * std::sqrt(trials * share * (1 - share));
    if (std::abs(count - expected) <= bound)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << count << " of " << trials << ", where " << expected << " ± " << bound
                                       << " were due";
}

TEST(CraftingTest, ACraftSucceedsAsOftenAsItsChanceAndATenthOfTheSuccessesJumpWhereTheGradeMay) {
    constexpr int Crafts = 20000;
    Random dice(2027);
    for (const double chance : {0.0, 0.04, 0.27, 0.5, 0.83, 1.0}) {
        for (const bool mayJump : {false, true}) {
            SCOPED_TRACE(testing::Message() << "chance " << chance << (mayJump ? ", may jump" : ""));
            int successes = 0;
            int jumps = 0;
            for (int craft = 0; craft < Crafts; ++craft) {
                const Outcome outcome = Draw(dice, chance, mayJump);
                ASSERT_NE(outcome, Outcome::Random);
                successes += outcome != Outcome::Failure;
                jumps += outcome == Outcome::Critical;
            }
            EXPECT_TRUE(AsOftenAs(successes, Crafts, chance));
            EXPECT_TRUE(AsOftenAs(jumps, successes, mayJump ? 0.1 : 0.0));
        }
    }
}

class BpProtectionTest : public Tests::EngineTest {
protected:
    BpProtectionTest() {
        server.Edit(user.Id, [](Account& account) {
            AddBp(account, 50'000'000);
            Force(account, Outcome::Failure);
        });
    }

    std::string Give(const World::Card& card, int grade) {
        std::string id;
        server.Run([&](Backend& host) {
            id = Cards::Grant(host, host.Accounts().At(user.Id),
                              {.Spid = card.Spid, .Grade = grade, .State = Cards::Reserve})
                     ->Id;
        });
        return id;
    }

    BigInteger Bp() {
        BigInteger bp;
        server.Run([&](Backend& host) { bp = BpOf(host.Accounts().At(user.Id)); });
        return bp;
    }

    /// The id of a stack of the item, and how many the account holds in all.
    std::pair<std::string, std::int64_t> Held(std::int64_t code) {
        std::pair<std::string, std::int64_t> item;
        server.Run([&](Backend& host) {
            for (const auto& each : host.Accounts().At(user.Id).Read<Items::Inventory>().Items)
                if (each->Itemcode == code)
                    item = {each->Id, item.second + each->Count};
        });
        return item;
    }

    std::int64_t GradeOf(const std::string& id) {
        std::int64_t grade = 0;
        server.Run([&](Backend& host) { grade = Cards::Find(host.Accounts().At(user.Id), id)->Grade; });
        return grade;
    }

    TestSandbox server;
    const TestUser user = Tests::SeedClub(server);
};

// BP protection is sold as "{0}% of the value protected": of what a failed craft takes from the card's value, that
// share is paid back, and only the whole keeps the grade. Its price is the same share of the card's whole value, so
// that it always costs more than it saves.
TEST_F(BpProtectionTest, BpProtectionPaysBackItsShareOfTheValueThatAFailureTakes) {
    const World::Card& player = *World::CardsRated(80, 85).front();
    const World::Card& material = *World::CardsRated(70, 75).front();
    constexpr int Grade = 5;
    const BigInteger worth(World::PriceOf(player, Grade));
    const BigInteger fall = worth - BigInteger(World::PriceOf(player, Grade - 1));
    struct Case {
        int Percentage;
        std::int64_t Grade;
        BigInteger PaidBack;
    };
    for (const auto& [percentage, grade, paidBack] :
         {Case{0, Grade - 1, BigInteger(0)}, Case{1, Grade - 1, fall / BigInteger(100)},
          Case{50, Grade - 1, fall * BigInteger(50) / BigInteger(100)}, Case{100, Grade, BigInteger(0)}}) {
        SCOPED_TRACE(percentage);
        const std::string target = Give(player, Grade);
        const BigInteger price = worth * BigInteger(percentage) / BigInteger(100);
        Server::CraftingRequest request{
            .Target = {.Id = target, .Grade = Grade, .BasePrice = worth.ToString()},
            .MList = {{.Id = Give(material, 1), .Grade = 1}},
            .BpProtection = {.Price = price.ToString(), .Rate = percentage},
        };
        const BigInteger before = Bp();
        const Json answer = server.Ask("POST /player/craft/", user, ToJson(request));
        ASSERT_TRUE(answer["result"].AsBool()) << answer.Dump();
        EXPECT_EQ(GradeOf(target), grade);
        EXPECT_EQ(Bp(), before - price + paidBack);
        EXPECT_LE(paidBack, price) << "protection that saves more than it costs";
    }
    std::vector<std::string> faults;
    server.Run([&](Backend& host) { faults = Ledger::Audit(host.Accounts().At(user.Id)); });
    EXPECT_TRUE(faults.empty()) << faults.front();
}

using CraftChecksTest = BpProtectionTest;

// A failure lowers a card by one grade but never below +1, so protection at +1 would be paid for with nothing to
// save: the items' rows ask for +2 or more, and a craft that protects a card at +1 is refused at no cost.
TEST_F(CraftChecksTest, ProtectionIsRefusedAtTheLowestGradeAndKeepsTheGradeAboveIt) {
    const World::Card& player = *World::CardsRated(80, 85).front();
    const World::Card& material = *World::CardsRated(70, 75).front();
    for (const std::int64_t code : {ProtectionItem, PlainProtectionItem}) {
        const auto shield = [&] {
            std::string id;
            server.Edit(user.Id, [&](const Account& account) {
                for (const auto& item : account.Read<Items::Inventory>().Items)
                    if (item->Itemcode == code && item->Count > 0)
                        id = item->Id;
            });
            return id;
        };
        const auto held = [&] {
            std::int64_t count = 0;
            server.Edit(user.Id, [&](const Account& account) {
                for (const auto& item : account.Read<Items::Inventory>().Items)
                    count += item->Itemcode == code ? item->Count : 0;
            });
            return count;
        };
        for (const int grade : {1, 2}) {
            SCOPED_TRACE(testing::Message() << code << " at +" << grade);
            const std::string target = Give(player, grade);
            const std::int64_t before = held();
            ASSERT_GT(before, 0);
            const Server::CraftingRequest request{
                .Target = {.Id = target, .Grade = grade, .BasePrice = std::to_string(World::PriceOf(player, grade))},
                .MList = {{.Id = Give(material, 1), .Grade = 1}},
                .ItemId = shield(),
                .BpProtection = {.Price = "0"}};
            const Json answer = server.Ask("POST /player/craft/", user, ToJson(request));
            EXPECT_EQ(answer["result"].AsBool(), grade > 1) << answer.Dump();
            EXPECT_EQ(held(), grade > 1 ? before - 1 : before);
            EXPECT_EQ(GradeOf(target), grade) << "a forced failure, under the item or refused";
        }
    }
    for (const int grade : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "BP at +" << grade);
        const std::string target = Give(player, grade);
        const BigInteger worth(World::PriceOf(player, grade));
        const Server::CraftingRequest request{.Target = {.Id = target, .Grade = grade, .BasePrice = worth.ToString()},
                                              .MList = {{.Id = Give(material, 1), .Grade = 1}},
                                              .BpProtection = {.Price = worth.ToString(), .Rate = 100}};
        const BigInteger before = Bp();
        const Json answer = server.Ask("POST /player/craft/", user, ToJson(request));
        EXPECT_EQ(answer["result"].AsBool(), grade > 1) << answer.Dump();
        EXPECT_EQ(Bp(), grade > 1 ? before - worth : before);
        EXPECT_EQ(GradeOf(target), grade);
    }
}

// A craft takes one to five of the account's other spendable cards; whatever it refuses costs neither a card nor BP.
TEST_F(CraftChecksTest, ACraftRefusesMaterialsItCannotTakeAndKeepsEverything) {
    const World::Card& player = *World::CardsRated(80, 85).front();
    const World::Card& material = *World::CardsRated(70, 75).front();
    constexpr int Grade = 3;
    const std::string target = Give(player, Grade);
    const auto some = [&](int count) {
        std::vector<Server::CraftingPlayerInfo> materials;
        for (int made = 0; made < count; ++made)
            materials.push_back({.Id = Give(material, 1), .Grade = 1});
        return materials;
    };
    const std::string once = Give(material, 1);
    struct Case {
        const char* Name;
        std::vector<Server::CraftingPlayerInfo> Materials;
        const char* Reason;
    };
    const Case cases[] = {
        {"none", {}, "A craft takes one to five materials."},
        {"six", some(6), "A craft takes one to five materials."},
        {"the target itself", {{.Id = target, .Grade = Grade}}, "A material cannot be used."},
        {"one card twice", {{.Id = once, .Grade = 1}, {.Id = once, .Grade = 1}}, "A material cannot be used."},
        {"a grade it does not have", {{.Id = once, .Grade = 2}}, "A material cannot be used."},
        {"a better copy of the target",
         {{.Id = Give(player, Grade + 1), .Grade = Grade + 1}},
         "A material cannot be used."},
    };
    const BigInteger before = Bp();
    for (const auto& [name, materials, reason] : cases) {
        const Server::CraftingRequest request{
            .Target = {.Id = target, .Grade = Grade, .BasePrice = std::to_string(World::PriceOf(player, Grade))},
            .MList = materials,
            .BpProtection = {.Price = "0"}};
        const Json answer = server.Ask("POST /player/craft/", user, ToJson(request));
        EXPECT_EQ(answer["reason"], Json(reason)) << name << ": " << answer.Dump();
        EXPECT_EQ(GradeOf(target), Grade) << name;
        for (const auto& spent : materials)
            EXPECT_GE(GradeOf(spent.Id), 1) << name;
    }
    EXPECT_EQ(Bp(), before);

    const Server::CraftingRequest five{
        .Target = {.Id = target, .Grade = Grade, .BasePrice = std::to_string(World::PriceOf(player, Grade))},
        .MList = some(5),
        .BpProtection = {.Price = "0"}};
    EXPECT_TRUE(server.Ask("POST /player/craft/", user, ToJson(five))["result"].AsBool());
}

/// A protection item is spent on the craft that it keeps from falling, and leaves its reward only when that craft
/// succeeds; a retry item is spent on its retry, and a failure is retried once, and only until the next craft.
TEST_F(CraftChecksTest, AnItemIsSpentOnTheCraftItServesAndAFailureIsRetriedOnce) {
    const World::Card& player = *World::CardsRated(80, 85).front();
    const World::Card& material = *World::CardsRated(70, 75).front();
    const std::string target = Give(player, 3);
    const auto craft = [&](std::optional<std::int64_t> protection) {
        const std::int64_t grade = GradeOf(target);
        const Server::CraftingRequest request{
            .Target = {.Id = target, .Grade = grade, .BasePrice = std::to_string(World::PriceOf(player, grade))},
            .MList = {{.Id = Give(material, 1), .Grade = 1}},
            .ItemId = protection ? std::optional(Held(*protection).first) : std::nullopt,
            .BpProtection = {.Price = "0"}};
        const Json answer = server.Ask("POST /player/craft/", user, ToJson(request));
        EXPECT_TRUE(answer["result"].AsBool()) << answer.Dump();
        return ResourceIn(answer, Server::ResourceEnums::PlayerCraftResult)["contextid"];
    };
    const auto retry = [&](const Json& context, std::int64_t item) {
        return server
            .Ask("POST /player/craft/retry/", user, {{"itemid", Held(item).first}, {"contextid", context}})["result"]
            .AsBool();
    };
    const std::int64_t protections = Held(ProtectionItem).second;
    const std::int64_t retries = Held(RetryItem).second;
    ASSERT_GE(protections, 2);
    ASSERT_GE(retries, 1);

    const Json protectedFailure = craft(ProtectionItem);
    EXPECT_EQ(GradeOf(target), 3);
    EXPECT_EQ(Held(ProtectionItem).second, protections - 1);
    EXPECT_EQ(Held(RetryItem).second, retries) << "a failure left the protection's reward";
    // A retry item retries nothing from its expiry on.
    const auto expireRetries = [&](bool expired) {
        server.Run([&](Backend& host) {
            for (const auto& item : host.Accounts().At(user.Id).Edit<Items::Inventory>().Items)
                if (item->Itemcode == RetryItem)
                    item->ExpireAt = expired ? std::optional(host.Now()) : std::nullopt;
        });
    };
    expireRetries(true);
    EXPECT_FALSE(retry(protectedFailure, RetryItem)) << "retried with an expired item";
    expireRetries(false);
    EXPECT_TRUE(retry(protectedFailure, RetryItem));
    EXPECT_EQ(Held(RetryItem).second, retries - 1);
    EXPECT_FALSE(retry(protectedFailure, TripleRetryItem)) << "retried twice";

    const Json failure = craft(std::nullopt);
    EXPECT_EQ(GradeOf(target), 2);
    server.Edit(user.Id, [](Account& account) { Force(account, Outcome::Success); });
    craft(ProtectionItem);
    EXPECT_EQ(GradeOf(target), 3);
    EXPECT_EQ(Held(ProtectionItem).second, protections - 2);
    EXPECT_EQ(Held(RetryItem).second, retries) << "the protection's reward";
    EXPECT_FALSE(retry(failure, TripleRetryItem)) << "retried after the next craft";

    // Three tries that all fail are what the triple item allows, and the books see them as such.
    server.Edit(user.Id, [](Account& account) { Force(account, Outcome::Failure); });
    const std::int64_t triples = Held(TripleRetryItem).second;
    EXPECT_TRUE(retry(craft(std::nullopt), TripleRetryItem));
    EXPECT_EQ(Held(TripleRetryItem).second, triples - 1);
    std::vector<std::string> faults;
    server.Run([&](Backend& host) { faults = Ledger::Audit(host.Accounts().At(user.Id)); });
    EXPECT_TRUE(faults.empty()) << faults.front();
}

/// A copy of the player among the materials keeps the grade when the craft fails, so protection beside it has nothing
/// to protect: the client warns of a protection item chosen with a copy and sends both, and offers no BP protection
/// with one. The item stays in the inventory whatever the outcome, leaving no reward, and BP protection is refused at
/// no cost.
TEST_F(CraftChecksTest, ProtectionBesideACopyOfThePlayerIsNeitherSpentNorSold) {
    const World::Card& player = *World::CardsRated(80, 85).front();
    constexpr int Grade = 3;
    const std::string target = Give(player, Grade);
    const std::string worth = std::to_string(World::PriceOf(player, Grade));
    for (const Outcome outcome : {Outcome::Failure, Outcome::Success}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        server.Edit(user.Id, [&](Account& account) { Force(account, outcome); });
        const std::int64_t grade = GradeOf(target);
        const auto [shield, shields] = Held(ProtectionItem);
        const std::int64_t retries = Held(RetryItem).second;
        const Server::CraftingRequest request{
            .Target = {.Id = target, .Grade = grade, .BasePrice = std::to_string(World::PriceOf(player, grade))},
            .MList = {{.Id = Give(player, 1), .Grade = 1}},
            .ItemId = shield,
            .BpProtection = {.Price = "0"}};
        const Json answer = server.Ask("POST /player/craft/", user, ToJson(request));
        ASSERT_TRUE(answer["result"].AsBool()) << answer.Dump();
        const Json result = ResourceIn(answer, Server::ResourceEnums::PlayerCraftResult);
        EXPECT_EQ(GradeOf(target), outcome == Outcome::Success ? grade + 1 : grade);
        EXPECT_EQ(result["protect_success"], Json(false));
        EXPECT_EQ(Held(ProtectionItem).second, shields);
        EXPECT_EQ(Held(RetryItem).second, retries) << "a reward of a protection not spent";
    }
    const std::int64_t grade = GradeOf(target);
    const std::string price = std::to_string(World::PriceOf(player, static_cast<int>(grade)));
    const Server::CraftingRequest bought{.Target = {.Id = target, .Grade = grade, .BasePrice = price},
                                         .MList = {{.Id = Give(player, 1), .Grade = 1}},
                                         .BpProtection = {.Price = price, .Rate = 100}};
    const BigInteger before = Bp();
    EXPECT_EQ(server.Ask("POST /player/craft/", user, ToJson(bought))["code"], Json(30001471));
    EXPECT_EQ(Bp(), before);
    EXPECT_EQ(GradeOf(target), grade);
    std::vector<std::string> faults;
    server.Run([&](Backend& host) { faults = Ledger::Audit(host.Accounts().At(user.Id)); });
    EXPECT_TRUE(faults.empty()) << faults.front();
}

/// The upgrade festival raises the chance of three crafts a day, of cards up to grade 5 whose craft rating (their own
/// raised by their grade) is 60 or more, as its event says.
TEST_F(CraftChecksTest, TheBoostEventServesThreeCraftsADayUpToItsGradeFromItsRating) {
    constexpr std::int64_t Festival = 5;
    const World::Card& player = *World::CardsRated(80, 85).front();
    const World::Card& material = *World::CardsRated(70, 75).front();
    const auto craftOf = [&](const World::Card& card, const std::string& target) {
        const std::int64_t grade = GradeOf(target);
        const Server::CraftingRequest request{
            .Target = {.Id = target, .Grade = grade, .BasePrice = std::to_string(World::PriceOf(card, grade))},
            .MList = {{.Id = Give(material, 1), .Grade = 1}},
            .BoostEventCodes = {Festival},
            .BpProtection = {.Price = "0"}};
        const Json answer = server.Ask("POST /player/craft/", user, ToJson(request));
        return answer["result"].AsBool() ? 0 : answer["code"].AsInt64();
    };
    const auto craft = [&](const std::string& target) { return craftOf(player, target); };
    constexpr auto Refused = static_cast<std::int64_t>(Server::ErrorCodeGameServer::INVALID_CRAFT_BOOST_REQUEST);
    // Well inside a day.
    while (server.Now().Hour() != 1)
        server.AdvanceClock(1_h);
    EXPECT_EQ(craft(Give(player, 6)), Refused) << "above the event's grades";
    // The festival's lowest craft rating, at grade 2, and a point below it; what was refused is not counted.
    const int raise = static_cast<int>(Tables::Rows().Staticplayercraftreward.at("2")->Ovr);
    for (const auto& [rating, code] : {std::pair(59, Refused), std::pair(60, std::int64_t{0})}) {
        SCOPED_TRACE(rating);
        const auto rated = World::CardsRated(rating - raise, rating - raise);
        ASSERT_FALSE(rated.empty());
        EXPECT_EQ(craftOf(*rated.front(), Give(*rated.front(), 2)), code);
    }
    // Each failure takes the target a grade down, within the event's grades.
    const std::string target = Give(player, 5);
    for (int use = 0; use < 2; ++use)
        EXPECT_EQ(craft(target), 0) << use;
    EXPECT_EQ(craft(target), Refused) << "a fourth use on one day";
    server.AdvanceClock(server.Now().Date() + 24_h - server.Now() + 1_s);
    EXPECT_EQ(craft(target), 0) << "the next day";
}

} // namespace
} // namespace VEXO::Sandbox::Crafting
