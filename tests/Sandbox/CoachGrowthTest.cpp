/*
 * Checks how coaches are trained, hired, fired and offered, with attention to what is paid and to
 * refusals that must take nothing. Requests go through the sandbox's routes, while the fixture's
 * helpers reach into the account to set luck and levels and to read back what changed. Growth
 * depends on chance, so a test that needs a certain outcome sets the luck before it asks. The
 * later tests read slates of candidates and compare them with the static tables or with an earlier
 * slate.
 */
#include "Server/ResourceEnums.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "tests/Support/TestSandbox.h"

#include <gtest/gtest.h>
#include <set>

namespace VEXO::Sandbox {
namespace {

// A new account's first coach is of grade 3, with finishing at 3 and crossing at 2, and trains a card.
class CoachGrowthTest : public testing::Test {
protected:
    // The coach's id is looked up once and used in the request paths. Three books are given, a
    // number that the test of prices counts down to nothing.
    void SetUp() override {
        Sandbox.Run([&](Backend& host) {
            auto& account = host.Accounts().At(User.Id);
            CoachId = Coaches::TrainersOf(account).front()->Id;
            Items::Give(host, account, BookA, 3);
        });
    }

    // The route takes a list of traits with the level wanted for each; this sends a list of one.
    Json Grow(std::int64_t traitId, std::int64_t level) {
        return Sandbox.Ask("PUT /trainer/growth/" + CoachId, User,
                           Json::Array{Json{{"traitid", traitId}, {"level", level}}});
    }
    void SetLuck(Coaches::GrowthLuck luck) {
        Sandbox.Edit(User.Id, [&](Account& account) { Coaches::SetGrowthLuck(account, luck); });
    }
    // The level is written straight into the first coach, past the price and the checks of the
    // growth route.
    void SetLevel(const std::string& traitId, std::int64_t level) {
        Sandbox.Edit(User.Id,
                     [&](Account& account) { Coaches::EditTrainers(account).front()->Train->Traits[traitId] = level; });
    }
    // The trait must already be on the coach, since at() throws for one that is not there.
    std::int64_t Level(const std::string& traitId) {
        std::int64_t level = 0;
        Sandbox.Run([&](Backend& host) {
            level = Coaches::TrainersOf(host.Accounts().At(User.Id)).front()->Train->Traits.at(traitId);
        });
        return level;
    }
    std::int64_t CoachingPoints() {
        std::int64_t points = 0;
        Sandbox.Run([&](Backend& host) {
            points = host.Accounts().At(User.Id).Read<Profile>().Record.Currency->CoachingPoint;
        });
        return points;
    }

    static constexpr std::int64_t BookA = 101800004;
    TestSandbox Sandbox;
    // This is seeded from the sandbox, so it has to be declared after it.
    TestUser User = Sandbox.SeedAccount("1001");
    std::string CoachId;
};

TEST_F(CoachGrowthTest, ALevelOutOfReachOrATraitNamedTwiceIsRefusedAndCostsNothing) {
    const auto points = CoachingPoints();
    // Below level 5 several levels at once, but not past it; never past the grade's ceiling of 6; never down.
    for (const auto& [trait, level] : std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 6}, {1, 2}, {7, 3}})
        EXPECT_EQ(Grow(trait, level)["result"], Json(false)) << trait << " to " << level;
    // Each level is paid once, so a trait named twice would pay for the same climb twice.
    const Json twice = Json::Array{Json{{"traitid", 1}, {"level", 4}}, Json{{"traitid", 1}, {"level", 4}}};
    // Level 4 alone would be within reach from 3, so it is the repeated trait that gets the
    // request refused.
    EXPECT_EQ(Sandbox.Ask("PUT /trainer/growth/" + CoachId, User, twice)["result"], Json(false));
    EXPECT_EQ(Level("1"), 3);
    SetLevel("1", 5);
    // From level 5 only the grade's ceiling is left to stop the climb, and 7 is one above it.
    EXPECT_EQ(Grow(1, 7)["result"], Json(false));
    EXPECT_EQ(Level("1"), 5);
    // The points are compared once at the end, so a charge by any of the refused requests would
    // show.
    EXPECT_EQ(CoachingPoints(), points);
}

TEST_F(CoachGrowthTest, ThePriceIsPaidWhateverTheLuckAndOnlyAGrowthRaisesTheLevel) {
    SetLuck(Coaches::GrowthLuck::NeverGrows);
    const auto points = CoachingPoints();
    // The result says that the attempt was made and paid for, not that the coach grew: the level
    // stays at 3 though 90 points are gone.
    EXPECT_EQ(Grow(1, 5)["result"], Json(true));
    EXPECT_EQ(Level("1"), 3);
    EXPECT_EQ(CoachingPoints(), points - 90);
    SetLuck(Coaches::GrowthLuck::AlwaysGrows);
    // The same request is paid for again, and this time the level moves from 3 to 5 in one step.
    const Json reply = Grow(1, 5);
    EXPECT_EQ(Level("1"), 5);
    EXPECT_FALSE(ResourceIn(reply, Server::ResourceEnums::Trainers).IsNull());
    // The two books for levels 5 are gone, and a third growth to 5 needs one that is not there.
    SetLevel("1", 4);
    SetLevel("4", 4);
    // Of the three books, the failed attempt and the successful one took one each, and this takes
    // the last. The next request is refused for want of a book, even though the luck is still set
    // to grow.
    EXPECT_EQ(Grow(4, 5)["result"], Json(true));
    EXPECT_EQ(Grow(1, 5)["result"], Json(false));
    EXPECT_EQ(Level("1"), 4);
}

// Levels 4 and 5 cost 90 coaching points, 205,000 BP and a book: short of any of them, nothing is taken.
TEST_F(CoachGrowthTest, AGrowthThatCannotBePaidInFullIsRefusedAndTakesNothing) {
    // With growth certain, an unchanged level can only mean that the request was refused.
    SetLuck(Coaches::GrowthLuck::AlwaysGrows);
    const auto books = [&] {
        std::int64_t held = 0;
        Sandbox.Run([&](Backend& host) {
            // Books may lie in more than one entry of the inventory, so the counts are added up.
            for (const auto& item : host.Accounts().At(User.Id).Read<Items::Inventory>().Items)
                held += item->Itemcode == BookA ? item->Count : 0;
        });
        return held;
    };
    const auto heldBooks = books();
    const auto hold = [&](std::int64_t points, std::int64_t bp) {
        Sandbox.Edit(User.Id, [&](Account& account) {
            account.Edit<Profile>().Record.Currency->CoachingPoint = points;
            // Only the difference is added, which brings the balance to exactly the wanted amount
            // whatever it was; the difference is negative when the account holds more.
            AddBp(account, BigInteger(bp) - BpOf(account));
        });
    };
    const auto bp = [&] {
        BigInteger held;
        Sandbox.Run([&](Backend& host) { held = BpOf(host.Accounts().At(User.Id)); });
        return held;
    };
    // Each pair is short by one in a single currency and has plenty of the other: 89 points where
    // 90 are needed, then 204,999 BP where 205,000 are. All three holdings are checked after each,
    // as a partial payment would show in one of them.
    for (const auto& [points, money] : {std::pair<std::int64_t, std::int64_t>{89, 1'000'000}, {1000, 204'999}}) {
        hold(points, money);
        EXPECT_EQ(Grow(1, 5)["result"], Json(false)) << points << " points, " << money << " BP";
        EXPECT_EQ(Level("1"), 3);
        EXPECT_EQ(CoachingPoints(), points);
        EXPECT_EQ(bp(), BigInteger(money));
        EXPECT_EQ(books(), heldBooks);
    }
    // Holding exactly the price is enough and leaves zero of both. One book goes for the two
    // levels together.
    hold(90, 205'000);
    EXPECT_EQ(Grow(1, 5)["result"], Json(true));
    EXPECT_EQ(Level("1"), 5);
    EXPECT_EQ(CoachingPoints(), 0);
    EXPECT_EQ(bp(), BigInteger(0));
    EXPECT_EQ(books(), heldBooks - 1);
}

// The same request is sent twice, and only the withdrawal in between changes its answer.
TEST_F(CoachGrowthTest, OnlyACoachWhoTrainsNobodyCanBeFired) {
    const Json body{{"trainerids", Json::Array{CoachId}}};
    EXPECT_EQ(Sandbox.Ask("POST /trainer/delete", User, body)["result"], Json(false));
    EXPECT_EQ(Sandbox.Ask("PUT /trainer/withdrawalall/" + CoachId, User)["result"], Json(true));
    EXPECT_EQ(Sandbox.Ask("POST /trainer/delete", User, body)["result"], Json(true));
    std::size_t count = 0;
    Sandbox.Run([&](Backend& host) { count = Coaches::TrainersOf(host.Accounts().At(User.Id)).size(); });
    // Two coaches remain after one is fired, so the account started with three.
    EXPECT_EQ(count, 2U);
}

TEST_F(CoachGrowthTest, NoCoachIsHiredBeyondTheMostThatAnAccountMayHave) {
    const std::int64_t most = Tables::Rows().StaticplayerGrowth->Setting->TrainingCoachMax;
    Sandbox.Run([&](Backend& host) {
        Account& account = host.Accounts().At(User.Id);
        // The first coach is copied by value, as the list that it stands in grows with each hiring
        // below.
        const Server::Trainer first = *Coaches::TrainersOf(account).front();
        // The account is filled up to the limit first, so the next hiring is the one that must
        // throw, and the count after it shows that nobody was added.
        while (std::ssize(Coaches::TrainersOf(account)) < most)
            Coaches::Hire(host, account, first.Code, "train", first.Grade, first.Train->Traits);
        EXPECT_THROW(Coaches::Hire(host, account, first.Code, "train", first.Grade, first.Train->Traits), Refusal);
        EXPECT_EQ(std::ssize(Coaches::TrainersOf(account)), most);
    });
}

TEST_F(CoachGrowthTest, EveryCandidateStartsWithinTheCeilingsOfHisGrade) {
    const auto& rows = Tables::Rows();
    int traits = 0;
    // Candidates are drawn anew for each request, so one slate would prove little; twenty give 180
    // candidates to check.
    for (int slate = 0; slate < 20; ++slate) {
        const Json answer = Sandbox.Ask("POST /trainer/candidates", User, {{"coaching_point", 50}});
        const auto slates = FromJson<Server::TrainerCandidateWithExtraData>(
                                ResourceIn(answer, Server::ResourceEnums::TrainerCandidateWithExtraData))
                                .Current;
        ASSERT_TRUE(slates) << answer.Dump();
        // A slate of nine from the ten normal coaches shows none of them twice.
        std::set<std::int64_t> codes;
        for (const auto* team : {&slates->A, &slates->B, &slates->C}) {
            for (const auto& candidate : *team) {
                const std::int64_t code = candidate->Code.value_or(0);
                // insert() reports false in its second value when the code was already in the set,
                // so a coach shown in two teams of one slate is caught too.
                EXPECT_TRUE(codes.insert(code).second) << "coach " << code << " in slate " << slate;
                const auto& hiring = *rows.StaticplayerGrowth->HiringCondition.at(std::to_string(*candidate->Grade));
                for (const auto& [id, level] : candidate->Traits) {
                    // The trait's type decides which of the grade's two ceilings applies: type 1
                    // has the normal one, the others the versus one.
                    const bool normal = rows.StatictrainingcoachTraits.at(id)->Type == 1;
                    EXPECT_LE(level, normal ? hiring.TraitMaxLevel : hiring.VersusTraitMaxLevel)
                        << "trait " << id << " of a grade " << *candidate->Grade << " candidate";
                    ++traits;
                }
            }
        }
    }
    // The checks above sit in loops that would pass on empty teams or traits, so this makes sure
    // that enough was really looked at.
    EXPECT_GT(traits, 100);
}

// A guarantee costs its points for each team named, and a team named twice would pay twice for one guarantee.
TEST_F(CoachGrowthTest, AnInstantSlatePaysOnceForEachTeamThatItGuarantees) {
    const auto& setting = *Tables::Rows().StaticplayerGrowth->Setting;
    // The level is raised one step at a time, from 2 up to the one that the guarantee asks for,
    // and only for team 0. Team 1 is left behind on purpose of the refusal tested below.
    for (std::int64_t level = 2; level <= setting.TrainingCoachRecruitSetLv5Grade; ++level)
        ASSERT_EQ(Sandbox.Ask("PUT /trainer/recruit/growth/0", User, {{"level", level}})["result"], Json(true));
    const auto before = CoachingPoints();
    const auto buy = [&](Json::Array teams) {
        return Sandbox.Ask("POST /trainer/candidates", User,
                           {{"coaching_point", setting.TrainingCoachRecruitJustCp}, {"ensure_level_team", teams}});
    };
    EXPECT_EQ(buy(Json::Array{0, 0})["result"], Json(false));
    EXPECT_EQ(buy(Json::Array{1})["result"], Json(false)) << "team B is below the guarantee's level";
    // Both refusals come before any payment: neither the slate's own price nor the guarantee's has
    // been taken.
    EXPECT_EQ(CoachingPoints(), before);
    EXPECT_EQ(buy(Json::Array{0})["result"], Json(true));
    // The price is that of the instant slate plus a single guarantee, for the one team named.
    EXPECT_EQ(CoachingPoints(), before - setting.TrainingCoachRecruitJustCp - setting.TrainingCoachRecruitSetLv5Cp);
}

// The client moves the next slate in at the reset time and counts a day to the one after; the candidates it then shows
// must still be for hire when that day is half gone.
TEST_F(CoachGrowthTest, TheNextSlateStaysOnOfferForTheDayThatFollowsItsResetTime) {
    const auto slatesOf = [](const Json& answer) {
        return FromJson<Server::TrainerCandidateWithExtraData>(
            ResourceIn(answer, Server::ResourceEnums::TrainerCandidateWithExtraData));
    };
    const auto first = slatesOf(Sandbox.Ask("POST /trainer/candidates", User, {{"coaching_point", 0}}));
    ASSERT_TRUE(first.Next);
    // The candidate is taken from the slate that is not yet current, and kept to be hired once
    // that slate has moved in.
    const Ref<Server::TrainerCandidateInfo> coming = first.Next->B.front();

    // The time left until the reset brings the clock to the reset itself, and the twelve hours go
    // on from there to the middle of the day.
    Sandbox.AdvanceClock(first.ResetAt - Sandbox.Now() + TimeSpan::FromHours(12));
    const Json hired = Sandbox.Ask("POST /trainer", User, {{"code", *coming->Code}, {"is_replaced", false}});
    const auto after = slatesOf(hired);
    // The new reset time is reckoned from the old one, not from the moment of the hiring;
    // otherwise it would be twelve hours later.
    EXPECT_EQ(after.ResetAt, first.ResetAt + TimeSpan::FromDays(1)) << hired.Dump();
    ASSERT_TRUE(after.Current);
    const auto codes = [](const std::vector<Ref<Server::TrainerCandidateInfo>>& team) {
        std::vector<std::int64_t> found;
        for (const auto& candidate : team)
            found.push_back(candidate->Code.value_or(0));
        return found;
    };
    // Team A must be the very one announced before, in the same order, which shows that the slate
    // moved in and was not drawn again.
    EXPECT_EQ(codes(after.Current->A), codes(first.Next->A));
    // Team B is short of just the candidate who was hired.
    EXPECT_EQ(std::ssize(after.Current->B), std::ssize(first.Next->B) - 1);
}

} // namespace
} // namespace VEXO::Sandbox
