// The sandbox judges by its own code and data. Here the same case goes to the client's rule and to the server's, so
// that a fault in either shows up as a disagreement.

#include "Game/Handlers/CrestsJerseys/Ownership.h"
#include "Game/Handlers/Input/UserInputHandler.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Rank/RankHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Handlers/Trade/TradeHandler.h"
#include "Server/CosmeticRecords.h"
#include "Server/RecycleRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Ladder.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Endpoints/Wardrobe.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/TestSandbox.h"

namespace VEXO::Sandbox {
namespace {

// GoogleTest builds a new fixture, and with it a new TestSandbox, for each test, so a test starts
// without the accounts that another one seeded.
struct ClientAgreementTest : Tests::EngineTest {
    TestSandbox server;
};

// The first half holds both weighing functions to written numbers, the second holds the server's
// answer to what the client's function says of the same name.
TEST_F(ClientAgreementTest, BothWeighANameAlikeAndTheServerTakesWhatTheClientSends) {
    struct Case {
        std::string Name;
        int Weight;
    };
    // The weight is neither the byte count nor the number of characters. 한국축구 is four syllables at
    // two each, so 8, while サッカー is three kana at two each and the mark at one, so 7. The two
    // symbols of the basic plane differ as well: ∑ adds two and ⚽ adds one.
    const Case cases[] = {
        {"abc", 3},
        {"abcd", 4},
        {"Owner 1001", 10},
        {"Zoë-Ærøskøbing", 14},
        {"한국축구", 8},
        {"한국축구한국축구", 16},
        {"abcdefghijklmno한", 17},
        {"サッカー", 7},     // kana have no case, but the long-vowel mark is a modifier and weighs one
        {"ＡＢＣＤ", 4},     // full-width Latin has a case, and weighs one
        {"𠀀𠀁", 4},         // beyond the basic plane: two units each
        {"∑x", 3},           // a mathematical symbol
        {"goal⚽", 5},       // a symbol of the basic plane
        {"goal🥅", 6},       // and one beyond it
        {"e\u0301quipe", 7}, // a combining accent counts on its own
    };
    for (const Case& test : cases) {
        // Each side is compared with the written weight and not with the other side, so a mistake
        // that both share fails too.
        EXPECT_EQ(Game::UserInputHandler::GetWeightedLengthOf(test.Name), test.Weight) << test.Name;
        EXPECT_EQ(NameWeight(test.Name), test.Weight) << test.Name;
    }

    // What the client's own check lets through, the server takes, and what it stops, the server refuses too.
    for (const std::string name : {"abc", "abcd", "한국축구한국축구", "abcdefghijklmno한", "Zoë-Ærøskøbing"}) {
        const int weight = Game::UserInputHandler::GetWeightedLengthOf(name);
        // Both ends are inclusive. "abc" at 3 falls just below and "abcd" at 4 just inside; eight
        // Korean syllables at 16 are the most that pass, and fifteen letters with one syllable
        // make 17 and are stopped.
        const bool clientSends = weight >= 4 && weight <= 16;
        // Every name is tried on an account of its own, so no answer can depend on a rename that
        // came before it.
        const Json answer = server.Ask("PUT /account/name", server.SeedAccount(), {{"name", name}});
        EXPECT_EQ(FromJson<bool>(answer["result"]), clientSends) << name;
    }
}

// The loop alone would pass if both sides counted from the wrong end, so the last row of the table
// is pinned to step 0 as well.
TEST_F(ClientAgreementTest, BothCountTheDivisionsFromTheSameBottom) {
    const auto& divisions = Tables::Divisions();
    for (const std::int64_t division : divisions)
        EXPECT_EQ(Game::RankHandler::GetDivisionIndex(division), Ladder::StepOf(division)) << division;
    EXPECT_EQ(Ladder::StepOf(divisions.back()), 0);
    // The two report an unknown division in different ways, the client by a result that tests
    // false and the server by throwing. The number 1234 must therefore stay out of the division
    // table.
    EXPECT_FALSE(Game::RankHandler::GetDivisionIndex(std::int64_t{1234}));
    EXPECT_THROW(Ladder::StepOf(1234), std::out_of_range);
}

/// The club's tactic as the client's database holds it.
Ref<SQLite::TeamTactic> RowOf(const World::Tactic& tactic) {
    // Fields of the row that are not named here keep their defaults. If the client's rule comes to
    // read another one, it has to be filled in here, or the comparison will run on a default
    // instead of the club's value.
    return RefOf(SQLite::TeamTactic{.OffensiveStyle = tactic.OffensiveStyle,
                                    .OffensiveWidth = tactic.OffensiveWidth,
                                    .DefensiveDepth = tactic.DefensiveDepth,
                                    .DefensiveStyle = tactic.DefensiveStyle,
                                    .DefensiveWidth = tactic.DefensiveWidth,
                                    .PlayersInBoxCorner = tactic.PlayersInBoxCorner,
                                    .PlayersInBoxCross = tactic.PlayersInBoxCross,
                                    .PlayersInBoxFk = tactic.PlayersInBoxFreeKick});
}

// The server's stored squad is one side of the comparison. The other is the same squad with its
// tactics removed, which the client's rule then fills in from the club's row.
TEST_F(ClientAgreementTest, ANewSquadHasTheTacticsThatTheClientFillsInForAnUnsavedOne) {
    // Clubs whose widths and depths fall on a half step test the rounding, and a few others the rest.
    std::vector<const World::Team*> clubs;
    int others = 0;
    for (const World::Team& team : World::Teams()) {
        const auto& tactic = team.Tactic;
        // A value that ends in 5 lies midway between two tens, as 45 does between 40 and 50. That
        // is where two ways of rounding part, while 43 comes out alike in both.
        const bool onAHalf =
            tactic.OffensiveWidth % 10 == 5 || tactic.DefensiveWidth % 10 == 5 || tactic.DefensiveDepth % 10 == 5;
        // The counter moves only for clubs without a half step, because the test for a club comes
        // first and the conditional picks one branch. The limit of 8 counts all clubs taken so
        // far, the plain ones included, so the list holds at most eleven: eight on a half step and
        // then three others.
        if (team.IsClub() && (onAHalf ? clubs.size() < 8 : others++ < 3))
            clubs.push_back(&team);
    }
    // At most three clubs without a half step get in, so a list of four is sure to contain one
    // that tests the rounding.
    ASSERT_GE(clubs.size(), 4u);

    for (const World::Team* club : clubs) {
        server.Run([&](Backend& host) {
            const Account& owner = Teams::Opponent(host, club->TeamId);
            const Server::TeamSquadList& squad = Teams::GetSquad(owner, Teams::TeamType::Group, 0);
            // The tactics are cleared on a copy, because the served squad must keep its own for
            // the comparison below.
            Server::TeamSquadList unsaved = DeepCopy(squad);
            unsaved.Tactics.clear();

            const auto expected = Game::TeamsHandler::GetTacticDBs(unsaved, nullptr, RowOf(club->Tactic));
            // The loop below walks only the client's slots, so a slot that the server alone has
            // would go unseen without this check. A failed ASSERT returns from the lambda only,
            // and the next club is still tried.
            ASSERT_EQ(squad.Tactics.size(), expected.size());
            for (const auto& tactic : expected) {
                const Ref<Server::Tactic> served = squad.Tactics.at(std::to_string(tactic->Key.value()));
                // Comparing the JSON covers the whole serialised tactic in one step, and a failure
                // prints both sides in full.
                EXPECT_EQ(ToJson(*served), ToJson(*tactic)) << club->Name << ", slot " << *tactic->Key;
            }
        });
    }
}

// Each crest is taken through the same life: not held, on loan, at the moment the loan runs out,
// and held for good. Only agreement is asked at each stage, so the test does not itself say which
// answer is right.
TEST_F(ClientAgreementTest, BothLetTheSameCrestsBeWorn) {
    const TestUser user = server.SeedAccount();
    // The first free crest, and the last that must be owned: a new account is lent the first nation's.
    std::optional<std::int64_t> free;
    std::optional<std::int64_t> owned;
    for (const auto& [code, group] : Tables::All()["FOOTBALL_GROUP_CREST"].Members()) {
        if (FromJson<std::int64_t>(group) != Game::CatalogueGroup::Free)
            owned = std::stoll(code);
        else if (!free)
            free = std::stoll(code);
    }
    // Both values are dereferenced further down, so the test stops here if the table lacks either
    // kind.
    ASSERT_TRUE(free && owned);

    // The client goes by the copy that the server sent it, and by the server's clock.
    Ref<Server::Crest> copy;
    // The client's verdict is worked out from the crest's group, the copy and the time; the
    // server's comes from really asking to wear the crest. A request that succeeds changes the
    // account, and nothing puts the old crest back between stages.
    const auto agree = [&](std::int64_t crest, const char* when) {
        const std::int64_t group = FromJson<std::int64_t>(Tables::All()["FOOTBALL_GROUP_CREST"][std::to_string(crest)]);
        const bool clientOffers = Game::Ownership::IsAvailable(group, copy, server.Now());
        const Json answer = server.Ask("POST /team/crestcode", user, {{"crestcode", crest}});
        EXPECT_EQ(FromJson<bool>(answer["result"]), clientOffers) << crest << " " << when;
    };
    // The crest is granted on the server and the client's copy is built by hand beside it. The two
    // must be given the same lifetime, and without one the copy's ExpireAt stays unset, which
    // stands for a crest kept for good.
    const auto grant = [&](std::int64_t crest, std::optional<TimeSpan> lifetime) {
        server.Run([&](Backend& host) { Wardrobe::GrantCrest(host, host.Accounts().At(user.Id), crest, lifetime); });
        copy = RefOf(Server::Crest{.Code = crest});
        if (lifetime)
            copy->ExpireAt = server.Now() + *lifetime;
    };

    for (const std::int64_t crest : {*free, *owned}) {
        // The copy outlives each pass of the loop, so it is dropped here, or the second crest
        // would start with the first one's.
        copy = nullptr;
        agree(crest, "without a copy");
        grant(crest, 2_min);
        agree(crest, "on loan");
        server.AdvanceClock(1_min);
        agree(crest, "a minute before the loan ends");
        // The loan was for two minutes and one has gone by, so this step brings the clock to the
        // expiry time itself, where "before" and "not after" would give different answers.
        server.AdvanceClock(1_min);
        agree(crest, "as the loan ends");
        grant(crest, std::nullopt);
        agree(crest, "for good");
    }
}

TEST_F(ClientAgreementTest, BothLetTheSameScoutersBeUsed) {
    const TestUser user = Tests::SeedClub(server);
    const auto& spare = *std::ranges::find_if(
        World::Cards(), [](const World::Card& card) { return World::PriceOf(card, 1) >= 100'000; });
    // The lambda below captures this by reference, so raising it later changes what the client's
    // rule is told in the following rounds.
    std::int64_t vipLevel = 0;
    // The list is fetched again for every round, since using a scouter changes the state that the
    // client's rule reads.
    const auto scouters = [&] {
        const Json answer = server.Ask("GET /recycle/scouter", user);
        for (const Json& record : answer["resources"].Items())
            if (record["resource"] == Json("Scouters"))
                return FromJson<std::vector<Ref<Server::Scouter>>>(record["body"]);
        return std::vector<Ref<Server::Scouter>>{};
    };
    const auto& config = *Tables::Rows().StaticrecycleConfig;
    // The client offers a scouter exactly when the server takes three fresh reserve cards for it, and the material
    // screen counts the offers that the server then makes.
    const auto agree = [&](const char* when) {
        for (const Ref<Server::Scouter>& scouter : scouters()) {
            // The client's verdict is taken before the request, because a successful use would
            // alter what it is judged on.
            const bool clientOffers = Game::TradeHandler::IsUsable(scouter, server.Now(), vipLevel);
            // The materials are new for each scouter and all of one card, so that a refusal comes
            // from the scouter's state and not from cards already spent.
            Json::Array materials;
            server.Run([&](Backend& host) {
                for (int card = 0; card < 3; ++card) {
                    const auto granted =
                        Cards::Grant(host, host.Accounts().At(user.Id), {.Spid = spare.Spid, .State = Cards::Reserve});
                    materials.push_back(Json{{"pid", granted->Id}, {"baseprice", *granted->BasePrice}});
                }
            });
            const Json answer = server.Ask("POST /recycle/scouter/use/" + scouter->ScouterId, user,
                                           {{"material_players", Json(std::move(materials))}});
            EXPECT_EQ(FromJson<bool>(answer["result"]), clientOffers) << scouter->ScouterId << " " << when;
            // A refused use carries no rewards to count.
            if (!clientOffers)
                continue;
            const auto offered =
                FromJson<Server::RecycleRewards>(ResourceIn(answer, Server::ResourceEnums::RecycleRewards));
            const bool vipBonus = vipLevel > 0 && config.VipResultBonusReward;
            EXPECT_EQ(std::ssize(offered.Rewards), Game::TradeHandler::OfferCount(config, 3, vipBonus))
                << scouter->ScouterId << " " << when;
        }
    };

    agree("as a newcomer");
    // Nothing is reset between rounds: the uses that succeeded in the first one are what this one
    // finds. The next two steps, 29.5 and 0.5 minutes, add up to the half hour.
    agree("straight after");
    server.AdvanceClock(TimeSpan::FromMinutes(29.5));
    agree("half a minute before the shortest rest ends");
    server.AdvanceClock(TimeSpan::FromMinutes(0.5));
    agree("as it ends");

    server.Run([&](Backend& host) {
        // The membership is written straight into the profile under level 2 and lasts 30 days,
        // well past the day and the 61 minutes that the clock still moves. The local level is
        // raised to match, as the client's rule gets it as an argument.
        host.Accounts().At(user.Id).Edit<Profile>().Record.Vip.insert_or_assign("2", host.Now().AddDays(30));
    });
    vipLevel = 2;
    agree("as a member");
    server.AdvanceClock(TimeSpan::FromMinutes(61));
    agree("as a member, an hour on");
    server.AdvanceClock(TimeSpan::FromDays(1));
    agree("as a member, the next day");
}

// The amount really credited is measured as the difference between two balances and then set
// against the figure that the client would show.
TEST_F(ClientAgreementTest, BothPayTheSameForAReleasedCard) {
    const TestUser user = server.SeedAccount();
    const std::int64_t perSalary = Tables::Rows().Staticconstants.at("PLAYERLIST_RELEASE_REWARD");
    // With a salary of 1, a reckoning that left the salary out could give the same figure, so
    // cards with a higher one are chosen.
    const auto& paid = *std::ranges::find_if(
        World::Cards(), [](const World::Card& card) { return card.Salary > 1 && !Cards::IsLoan(card.Spid); });
    const auto& lent = *std::ranges::find_if(
        World::Cards(), [](const World::Card& card) { return card.Salary > 1 && Cards::IsLoan(card.Spid); });
    const struct {
        const char* Name;
        const World::Card& Card;
        int Grade;
        bool IsLoan;
    } cases[] = {
        {"a first grade", paid, 1, false},
        {"a higher grade", paid, 5, false},
        {"grade nought", paid, 0, false},
        {"a loan", lent, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string id;
        BigInteger before;
        server.Run([&](Backend& host) {
            Account& account = host.Accounts().At(user.Id);
            const auto card =
                Cards::Grant(host, account, {.Spid = c.Card.Spid, .Grade = c.Grade, .State = Cards::Reserve});
            // Each side has to be told of the loan separately: the server by this call, the client
            // by the flag passed to its price rule.
            if (c.IsLoan)
                Cards::MakeLoan(host, *card);
            id = card->Id;
            // The balance is read after the grant, so that the difference covers the release
            // alone.
            before = BpOf(account);
        });
        const Json answer = server.Ask("POST /players/delete", user, {{"pids", Json::Array{id}}});
        // The release itself must succeed in all the cases, including those that pay nothing.
        ASSERT_TRUE(FromJson<bool>(answer["result"]));
        BigInteger after;
        server.Run([&](Backend& host) { after = BpOf(host.Accounts().At(user.Id)); });
        // The release list shows the reward that the client reckons from the card's grade, loan and salary.
        const std::int64_t shown =
            Game::PlayerSellHandler::CalculatePlayerQuickSellPrice(c.IsLoan, c.Grade, c.Card.Salary, perSalary);
        EXPECT_EQ(after - before, BigInteger(shown));
        // Equal amounts would also come from two rules that both pay nothing, so this fixes which
        // cases pay: grades 1 and 5 do, grade 0 and the loan of grade 3 do not.
        EXPECT_EQ(shown > 0, !c.IsLoan && c.Grade > 0);
    }
}

} // namespace
} // namespace VEXO::Sandbox
