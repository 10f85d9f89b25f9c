/*
 * Checks the order and the upkeep of the player list. The first tests sort hand-made rows and
 * compare card ids, both through the comparers and through sorting by keys made once. The
 * fixture's tests then build rows from a whole squad and follow RememberedPlayerRows, which keeps
 * the last rows, makes them again when their sources change, and otherwise renews just the marks
 * that depend on time. There the reference is a fresh MakePlayerRows for the same moment. The last
 * test works out the refund for training.
 */
#include "Game/Handlers/Players/ClubHouseUtil.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/UI/PlayerManagement/PlayerManagementSorters.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/HandMadeSquad.h"

#include <gmock/gmock.h>

namespace VEXO::Game::UI {
namespace {

using enum PlayerPosition;
using testing::ElementsAreArray;
using namespace PlayerManagementOrder;

// The defaults make two cards alike in everything that a case does not name, so a case shows
// exactly the facts that decide it.
struct TestCard {
    std::int64_t Id = 0;
    int Ovr = 0;
    PlayerPosition Position = CANDIDATE;
    PlayerPosition Preferred = ST;
    std::int64_t Salary = 10;
    std::int64_t Grade = 1;
    std::optional<std::string> BasePrice;
    bool IsTimeLimited = false;
};

// Position, rating and the time limit go straight onto the row, so no squad or rating table is
// needed. The lock state is left at its default; a test that sorts by it must set it afterwards.
PlayerManagementScrollItemContent RowOf(const TestCard& facts) {
    SQLite::PlayerLp row;
    row.PreferredPosition1 = static_cast<int>(facts.Preferred);
    row.Salary = facts.Salary;
    const auto record = RefOf(Server::Player{
        .Id = std::to_string(facts.Id), .State = "registered", .Spid = 300'000'000 + facts.Id, .Grade = facts.Grade});
    record->BasePrice = facts.BasePrice;
    const auto card =
        PlayersHandler::ConvertDatabaseAndServerPlayerToExpanded(record, RefOf(row), "", {}, {}, 0, facts.Id);
    return {.Player = card, .Position = facts.Position, .Ovr = facts.Ovr, .IsTimeLimited = facts.IsTimeLimited};
}

// Ids are enough to compare two orders, since the cards within a test have different ids.
std::vector<std::int64_t> IdsOf(const PlayerRows& rows) {
    std::vector<std::int64_t> ids;
    for (const auto& row : rows)
        ids.push_back(row.Player->Id);
    return ids;
}

/// The card ids in the order that the comparer gives, one comparison at a time.
template <class Comparer>
std::vector<std::int64_t> Sorted(const std::vector<TestCard>& cards) {
    PlayerRows rows;
    for (const auto& card : cards)
        rows.push_back(RowOf(card));
    // Makes both keys anew for each comparison. This is the plain way against which the expected
    // orders are written; sorting by keys made once is checked against row-by-row comparing
    // further down.
    std::ranges::stable_sort(rows, [](const auto& x, const auto& y) {
        return Comparer().Compare(Comparer::KeyOf(x), Comparer::KeyOf(y)) < 0;
    });
    return IdsOf(rows);
}

TEST(PlayerManagementOrder, EveryKeyHasItsOwnTieBreaks) {
    // Equal rating and salary: the higher id first, and its reverse is the lower id first.
    const std::vector<TestCard> twins = {{.Id = 1, .Ovr = 80}, {.Id = 2, .Ovr = 80}, {.Id = 3, .Ovr = 90}};
    // Card 3 leads by its rating of 90. Cards 1 and 2 tie at 80 and were handed in as 1, 2, so the
    // higher id in front can come from the tie-break alone.
    EXPECT_THAT(Sorted<PlayerOvrComparer>(twins), ElementsAreArray({3, 2, 1}));
    EXPECT_THAT(Sorted<PlayerOvrReverseComparer>(twins), ElementsAreArray({1, 2, 3}));
    // Salary is compared before the id: card 1 goes first with 20 against 5, although the id rule
    // would put card 2 in front.
    EXPECT_THAT(Sorted<PlayerOvrComparer>({{.Id = 1, .Ovr = 80, .Salary = 20}, {.Id = 2, .Ovr = 80, .Salary = 5}}),
                ElementsAreArray({1, 2}));

    // Equal value and rating: the LOWER id first.
    const std::vector<TestCard> sameValue = {{.Id = 1, .Ovr = 80, .BasePrice = "500"},
                                             {.Id = 2, .Ovr = 80, .BasePrice = "500"}};
    // The id rule runs the other way here than under the rating, so the two comparers cannot share
    // one tie-break.
    EXPECT_THAT(Sorted<PlayerValueComparer>(sameValue), ElementsAreArray({1, 2}));

    // A time-limited card and one without a price count 0; a price beyond 64 bits is still the highest.
    EXPECT_THAT(Sorted<PlayerValueComparer>({{.Id = 1, .Ovr = 99, .BasePrice = "900", .IsTimeLimited = true},
                                             {.Id = 2, .Ovr = 50, .BasePrice = "100"},
                                             {.Id = 3, .Ovr = 98},
                                             {.Id = 4, .Ovr = 10, .BasePrice = "12345678901234567890"}}),
                ElementsAreArray({4, 2, 1, 3}));

    // Card 2 leads with grade 5 in spite of the lowest rating. The two cards of grade 2 then go by
    // rating, 95 before 90.
    EXPECT_THAT(
        Sorted<PlayerCraftComparer>(
            {{.Id = 1, .Ovr = 90, .Grade = 2}, {.Id = 2, .Ovr = 70, .Grade = 5}, {.Id = 3, .Ovr = 95, .Grade = 2}}),
        ElementsAreArray({2, 3, 1}));
}

TEST(PlayerManagementOrder, TheDefaultOrderRunsFromTheCandidatesDownToTheGoalkeeper) {
    // The cards are numbered so that the expected order is 6 down to 1. Card 6 precedes card 5
    // although it is rated 70 against 90, so among candidates the preferred position comes before
    // the rating; 5 precedes 4 by rating alone. Then follow the substitute, the striker and the
    // goalkeeper.
    const std::vector<TestCard> squad = {{.Id = 1, .Ovr = 70, .Position = GK, .Preferred = GK},
                                         {.Id = 2, .Ovr = 70, .Position = ST},
                                         {.Id = 3, .Ovr = 70, .Position = SUB, .Preferred = CB},
                                         {.Id = 4, .Ovr = 70, .Position = CANDIDATE, .Preferred = CB},
                                         {.Id = 5, .Ovr = 90, .Position = CANDIDATE, .Preferred = CB},
                                         {.Id = 6, .Ovr = 70, .Position = CANDIDATE, .Preferred = ST}};
    EXPECT_THAT(Sorted<PlayerDefaultComparer>(squad), ElementsAreArray({6, 5, 4, 3, 2, 1}));
    EXPECT_THAT(Sorted<PlayerDefaultReverseComparer>(squad), ElementsAreArray({1, 2, 3, 4, 5, 6}));
    EXPECT_THAT(Sorted<PlayerPositionComparer>(squad), Sorted<PlayerDefaultComparer>(squad));
}

TEST(PlayerManagementOrder, ASortByKeysMadeOnceGivesTheOrderOfComparingRowByRow) {
    // Few distinct values, so that every key ties often and the tie-breaks and the stable order decide.
    PlayerRows rows;
    for (std::int64_t id = 1; id <= 60; ++id) {
        // Since 7 shares no factor with 60, this takes each value from 0 to 59 once, in scattered
        // order. The card ids, id * 37 % 61, are likewise all different, so comparing ids
        // identifies each row. The first pass gives mixed 7: card 37, rating 71, GK, salary 6,
        // grade 2, price 300.
        const std::int64_t mixed = id * 7 % 60;
        auto row = RowOf(
            {.Id = id * 37 % 61,
             .Ovr = 70 + static_cast<int>(mixed % 3),
             .Position = std::array{CANDIDATE, SUB, ST, GK}[mixed % 4],
             .Preferred = mixed % 5 ? ST : CB,
             .Salary = 5 + mixed % 2,
             .Grade = 1 + mixed % 3,
             .BasePrice = mixed % 6 ? std::optional<std::string>(std::to_string(100 * (mixed % 4))) : std::nullopt,
             .IsTimeLimited = mixed % 11 == 0});
        // Set by hand because RowOf leaves it alone; without it the lock order would have nothing
        // but its tie-breaks to sort by.
        row.LockState = static_cast<PlayerLockState>(mixed % 3);
        rows.push_back(std::move(row));
    }
    const std::pair<const char*, ComparerPair<Row>> pairs[] = {
        {"default", PairOf<PlayerDefaultComparer, PlayerDefaultReverseComparer>()},
        {"ovr", PairOf<PlayerOvrComparer, PlayerOvrReverseComparer>()},
        {"position", PairOf<PlayerPositionComparer, PlayerPositionReverseComparer>()},
        {"craft", PairOf<PlayerCraftComparer, PlayerCraftReverseComparer>()},
        {"lock", PairOf<PlayerLockComparer, PlayerLockReverseComparer>()},
        {"value", PairOf<PlayerValueComparer, PlayerValueReverseComparer>()}};
    for (const auto& [name, pair] : pairs) {
        for (const bool reversed : {false, true}) {
            const auto& compare = reversed ? pair.ComparerDescending : pair.ComparerAscending;
            // Both ways start from a copy of the same rows. Rows that tie completely keep their
            // original order in a stable sort, so a different starting order could make the two
            // results differ for no good reason.
            PlayerRows oneByOne = rows;
            std::ranges::stable_sort(oneByOne, [&](const Row& x, const Row& y) { return compare(x, y) < 0; });
            PlayerRows keyed = rows;
            pair.Sort(keyed, reversed);
            EXPECT_EQ(IdsOf(keyed), IdsOf(oneByOne)) << name << (reversed ? ", reversed" : "");
        }
    }
}

struct RememberedPlayerRowsTest : Tests::EngineTest, Tests::HandMadeSquad {
    // Rows look the calculator up through the service locator, so it must be registered before any
    // row is made. The base classes are constructed first, so Calculator is ready by then.
    RememberedPlayerRowsTest() { Core::ServiceLocator::Emplace<PlayerOvrCalculator>(Calculator); }

    /// What a row shows of its card, in the list's order.
    std::vector<PlayerStatus> StatusesOf(const PlayerRows& rows) const {
        std::vector<PlayerStatus> statuses;
        for (const auto& row : rows)
            statuses.push_back(PlayerPositionHandler::GetPlayerStatus(*row.Player, row.Position, *Squad));
        return statuses;
    }

    /// The card outside the squad waits for an unlock that completes a minute after `start`.
    void UnlockAMinuteAfter(DateTime start) {
        // Players[18] is the card that the tests look up as p18. A minute after start its state
        // changes by the passing of time alone, with no change to the card or the squad.
        Players[18]->ServerPlayer->Lockinfo = RefOf(
            Server::Lock{.LockedAt = start - TimeSpan::FromDays(1), .UnlockAt = start + TimeSpan::FromMinutes(1)});
    }

    // Reduces rows to plain values that can be compared and printed: id, position, rating, lock
    // state and dimming. Two maps count as equal here when these agree, whichever card objects
    // stand behind them.
    static auto Shown(const PlayerRowMap& rows) {
        std::vector<std::tuple<std::string, PlayerPosition, int, PlayerLockState, bool>> shown;
        for (const auto& [id, row] : rows)
            shown.emplace_back(id, row.Position, row.Ovr, row.LockState, row.IsDimmed);
        return shown;
    }
};

TEST_F(RememberedPlayerRowsTest, MakesItsRowsAgainOnlyWhenWhatPlacesOrRatesThemChanges) {
    const DateTime start = DateTime::Utc(2026, 5, 1, 12);
    // The card outside the squad waits for an unlock that completes a minute later.
    Players[18]->ServerPlayer->Lockinfo =
        RefOf(Server::Lock{.LockedAt = start - TimeSpan::FromDays(1), .UnlockAt = start + TimeSpan::FromMinutes(1)});
    auto cards = MakeRef<const PlayerList>(Players);
    RememberedPlayerRows rows;
    // Asks for the rows as a list would and compares them with rows made from nothing, then checks
    // how often rows have been made so far. The count is read after the call to Of and so includes
    // it. Cards and squad are captured by reference, so a step sees whatever was changed before
    // it.
    const auto expect = [&](DateTime now, int made, const char* step) {
        EXPECT_EQ(Shown(rows.Of(cards, Squad, nullptr, now)), Shown(MakePlayerRows(*cards, Squad, nullptr, now)))
            << step;
        EXPECT_EQ(rows.Made(), made) << step;
    };

    expect(start, 1, "first");
    ASSERT_EQ(rows.Last().at("p18").LockState, PlayerLockState::UnlockWaiting);
    // Two minutes on, the unlock set for one minute after start is over. The count stays at 1: the
    // lock state is renewed on the rows already made.
    expect(start + TimeSpan::FromMinutes(2), 1, "the same cards later: only the unlock is renewed");
    ASSERT_EQ(rows.Last().at("p18").LockState, PlayerLockState::Unlocked);

    // A squad being edited changes in place: the card outside comes on in the first slot's stead.
    Squad->TeamSquadList->Pids[0] = "p18";
    expect(start, 2, "another card in a slot");
    ASSERT_EQ(rows.Last().at("p18").Position, PlayerPosition(Formation->Positions()[0]));

    auto& slots = *Squad->LatestTactic()->Positions;
    // The same cards stay in the squad and just trade slots, so a check of the card ids alone
    // would miss this.
    std::swap(slots[0]->Idx, slots[1]->Idx);
    expect(start, 3, "two slots swapped");

    // A table under which the first slot's card rates otherwise there than anywhere else.
    OvrFormulas stronger = Formulas();
    // One position now rates by a single attribute, while the cards and the squad are as before.
    // The rating tables must therefore count among the things that rows are made of.
    stronger[PlayerPosition(Formation->Positions()[0])] = {{PlayerAttributeId::Finishing, 50}};
    auto& rules = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    rules.UpdateOvrFormulas(stronger);
    expect(start, 4, "other rating tables");

    // The list holds the very same cards but is a new object, and that is enough for a new make.
    // The second request with this list finds it known and leaves the count at 5.
    cards = MakeRef<const PlayerList>(Players);
    expect(start, 5, "a new list of the same cards");
    expect(start, 5, "the new list again");
}

TEST_F(RememberedPlayerRowsTest, AWorkerMakesTheSameRowsInTheOrderInUseByThePricesReadBefore) {
    const DateTime now = DateTime::Utc(2026, 5, 1, 12);
    // The prices run 0, 2000, 4000, 1000, 3000 and then repeat every five cards, so the value
    // order has plenty of ties to settle.
    for (std::size_t index = 0; index < Players.size(); ++index)
        Players[index]->ServerPlayer->BasePrice = std::to_string(index * 7 % 5 * 1000);
    // Locked with no time of unlocking, so that the lock order has a card that differs from the
    // rest.
    Players[3]->ServerPlayer->Lockinfo = RefOf(Server::Lock{.LockedAt = now - TimeSpan::FromDays(1)});
    const auto cards = MakeRef<const PlayerList>(Players);
    const PlayerRowsMadeOf madeOf = PlayerRowsMadeOf::Of(cards, Squad, nullptr);
    const PlayerRowMap made = MakePlayerRows(*cards, Squad, nullptr, now);
    // The prices are copied out of the cards here, before any of them changes. Everything the sort
    // needs later comes from this list and from madeOf.
    const std::vector<BigInteger> prices = BasePricesOf(*cards);

    const std::pair<const char*, ComparerPair<Row>> pairs[] = {
        {"default", PairOf<PlayerDefaultComparer, PlayerDefaultReverseComparer>()},
        {"lock", PairOf<PlayerLockComparer, PlayerLockReverseComparer>()},
        {"value", PairOf<PlayerValueComparer, PlayerValueReverseComparer>()}};
    for (const auto& [name, pair] : pairs) {
        for (const bool reversed : {false, true}) {
            PlayerRows expected = RowsOf(made);
            // The expected order is sorted while the first card still costs 0, the price that was
            // also read into the list.
            pair.Sort(expected, reversed);
            // The store writes a price meanwhile: the worker orders by those read before.
            Players[0]->ServerPlayer->BasePrice = "99999999";
            // At this moment the first card costs 99999999. A sort that read the live price would
            // carry it to the other end of the value order.
            const SortedPlayerRows rows = madeOf.Sorted(now, prices, {.Comparers = pair, .Reversed = reversed});
            // Puts back the price that the card began with, 0 * 7 % 5 * 1000. The next pass sorts
            // its expected rows by the live prices and would otherwise start from the wrong one.
            Players[0]->ServerPlayer->BasePrice = "0";
            EXPECT_EQ(Shown(rows.ById), Shown(made)) << name;
            EXPECT_EQ(IdsOf(rows.Shown.InOrder), IdsOf(expected)) << name << (reversed ? ", reversed" : "");
            EXPECT_EQ(IdsOf(rows.Shown.ToMark), IdsOf(expected)) << name;
            // The statuses are a list of their own beside the rows, so they must follow the sorted
            // order and match it place by place.
            EXPECT_EQ(rows.Shown.Statuses, StatusesOf(expected)) << name;
        }
    }
}

TEST_F(RememberedPlayerRowsTest, KeptRowsShownAgainAreMarkedAnewAndSortedByTheirNewMarks) {
    const DateTime start = DateTime::Utc(2026, 5, 1, 12);
    const DateTime later = start + TimeSpan::FromMinutes(2);
    // The card outside the squad waits for an unlock that completes a minute later.
    Players[18]->ServerPlayer->Lockinfo =
        RefOf(Server::Lock{.LockedAt = start - TimeSpan::FromDays(1), .UnlockAt = start + TimeSpan::FromMinutes(1)});
    const auto cards = MakeRef<const PlayerList>(Players);
    const PlayerRowsMadeOf madeOf = PlayerRowsMadeOf::Of(cards, Squad, nullptr);
    // Sorting by lock makes the renewed mark matter: when the state of p18 changes, its place in
    // the order may change too.
    const PlayerRowOrder byLock{.Comparers = PairOf<PlayerLockComparer, PlayerLockReverseComparer>()};
    RememberedPlayerRows remembered;
    // Rows made elsewhere are handed over together with the description of what they were made of,
    // which later decides whether they still apply.
    remembered.Keep(madeOf, madeOf.Sorted(start, BasePricesOf(*cards), byLock).ById);

    const std::shared_ptr<const PlayerRowMap> kept = remembered.Lent(madeOf);
    ASSERT_TRUE(kept);
    // This form starts from rows already made and brings their marks up to the later time. It is
    // checked against rows made from nothing for that same time, in content and in order.
    SortedPlayerRows again = madeOf.Sorted(*kept, later, BasePricesOf(*cards), byLock);
    const PlayerRowMap made = MakePlayerRows(*cards, Squad, nullptr, later);
    PlayerRows expected = RowsOf(made);
    byLock.Sort(expected);
    EXPECT_EQ(Shown(again.ById), Shown(made));
    EXPECT_EQ(IdsOf(again.Shown.InOrder), IdsOf(expected));
    EXPECT_EQ(kept->at("p18").LockState, PlayerLockState::UnlockWaiting) << "the rows lent are left as they were";

    // Marked here meanwhile, the kept rows are renewed in a copy, and a new make is not lent.
    ASSERT_TRUE(remembered.Kept(madeOf, later));
    EXPECT_EQ(kept->at("p18").LockState, PlayerLockState::UnlockWaiting);
    EXPECT_EQ(remembered.Last().at("p18").LockState, PlayerLockState::Unlocked);
    remembered.Keep(madeOf, std::move(again.ById));
    EXPECT_EQ(remembered.Made(), 1) << "rows of the same make, marked anew, are not made afresh";
    // A new list object is another make, even with the same cards in it, so there is nothing to
    // lend and the result is null.
    EXPECT_FALSE(remembered.Lent(PlayerRowsMadeOf::Of(MakeRef<const PlayerList>(Players), Squad, nullptr)));
}

// A tab holds the kept rows themselves; were they marked anew in place, the tab would take its shown rows' old marks
// for new ones and not be given the new.
TEST_F(RememberedPlayerRowsTest, RowsSharedWithATabStayAsGivenWhenTheKeptRowsAreMarkedAnew) {
    const DateTime start = DateTime::Utc(2026, 5, 1, 12);
    UnlockAMinuteAfter(start);
    const auto cards = MakeRef<const PlayerList>(Players);
    RememberedPlayerRows remembered;
    // The address is kept so that the next lines can show that Shared returns this very map.
    const PlayerRowMap* made = &remembered.Of(cards, Squad, nullptr, start);
    const std::shared_ptr<const PlayerRowMap> shared = remembered.Shared();
    EXPECT_EQ(shared.get(), made) << "the rows kept are shared, not copied";

    const DateTime later = start + TimeSpan::FromMinutes(2);
    // The shared pointer is still held, so the renewal has to go into a new map. The old one stays
    // alive and unchanged through that pointer.
    const PlayerRowMap& renewed = remembered.Of(cards, Squad, nullptr, later);
    EXPECT_EQ(shared->at("p18").LockState, PlayerLockState::UnlockWaiting);
    // The old rows can tell that their marks have run out, which lets a holder see that it needs
    // newer ones.
    EXPECT_FALSE(shared->at("p18").MarksHoldAt(later));
    EXPECT_EQ(renewed.at("p18").LockState, PlayerLockState::Unlocked);
    EXPECT_EQ(Shown(renewed), Shown(MakePlayerRows(*cards, Squad, nullptr, later)));
    EXPECT_EQ(remembered.Made(), 1);
    // From now on the new map is the one shared, while the make count is still 1, as renewing
    // marks is not a make.
    EXPECT_EQ(remembered.Shared().get(), &renewed);
}

TEST(ClubHouseRefund, IsTheRoundedUpShareOfTheTrainingsPrice) {
    struct Case {
        std::vector<int> Points;
        double Share;
        std::int64_t Refund;
    };
    // The refund is the sum of the points times the price of 100 times the share, rounded up.
    // Points 3 and 2 at 0.5 give 250; 3 points at 0.333 give 99.9 and so 100; at 0.2501 they give
    // 75.03 and so 76. The cases with 0.07 should be exactly 7 and 21, but in floating point the
    // product can come out a hair above, and rounding that up directly would give 8 and 22.
    for (const auto& [points, share, refund] : std::vector<Case>{{{3, 2}, 0.5, 250},
                                                                 {{3}, 0.333, 100},
                                                                 {{}, 0.5, 0},
                                                                 {{1}, 0, 0},
                                                                 {{3}, 0.25, 75},
                                                                 {{3}, 0.2501, 76},
                                                                 {{1}, 0.07, 7},
                                                                 {{2, 1}, 0.07, 21}}) {
        auto card = RowOf({.Id = 1}).Player;
        TrainingBoosts boosts;
        // Each number goes to a different attribute, so the refund has to add them up. An empty
        // list leaves the card without any training, which refunds 0.
        for (std::size_t index = 0; index < points.size(); ++index)
            boosts[static_cast<PlayerAttributeId>(index)] = points[index];
        card->IntensiveTraining = boosts;
        Server::StaticCLUBHOUSE_INFO info;
        info.IntensiveTrainingPrice = RefOf(Server::StaticValue<std::int64_t>{100});
        info.IntensiveTrainingRefunds = RefOf(Server::StaticValue<double>{share});
        EXPECT_EQ(ClubHouseUtil::GetIntensiveTrainingRefund(*card, info), refund) << share;
    }
}

} // namespace
} // namespace VEXO::Game::UI
