/*
 * Checks the web mall's rules through static calls on hand-built server data: which banners and
 * tabs show, whether a draw can be paid, where the extra rewards stand, how the reveal moves, and
 * which prizes a draw gave when its answer was lost. Time is passed in as a fixed moment, so no
 * result depends on the real clock. Most tests are tables whose rows carry a name or input that is
 * printed on failure. A new rule usually needs just another row.
 */
#include "Game/Handlers/Shop/WebMallHandler.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

using State = GachaAdditiveRewardState;

/// A Wednesday at noon, UTC.
const DateTime Now = DateTime::Utc(2026, 6, 10, 12);

// A default DateTime stands for a time not given and is replaced, so a case names only the edge it
// is about. The window filled in runs from a day before Now to a day after it.
Ref<Server::WebmallEventTabBanner> Banner(Server::WebmallEventTabBanner banner = {}) {
    if (banner.StartTime == DateTime())
        banner.StartTime = Now.AddDays(-1);
    if (banner.EndTime == DateTime())
        banner.EndTime = Now.AddDays(1);
    return RefOf(std::move(banner));
}

// Flags start at Sunday, so Wednesday is index 3.
const std::vector<std::int64_t> EveryDay = {1, 1, 1, 1, 1, 1, 1};
// The fifth flag is the mobile one: 1 asks for a mobile VIP level, while 0 and 2 ask for nothing.
const std::vector<std::int64_t> Everyone = {1, 1, 1, 1, 0};

TEST(WebMallRulesTest, ABannerShowsWithinItsWindowOnItsDaysForItsViewers) {
    // The defaults describe a refusal at Now without mobile VIP, so rows that stop after the
    // banner expect false.
    struct Case {
        const char* Name;
        Server::WebmallEventTabBanner Banner;
        DateTime At = Now;
        std::int64_t MobileVip = 0;
        bool IsValid = false;
    };
    // The window includes its start and excludes its end. Lists that are too short refuse the
    // banner: three weekday flags do not reach Wednesday's index 3. The Sunday that passes is 7
    // June, before the filled-in start of 9 June, so that row has to set its own start.
    const Case cases[] = {
        {"for everyone", {.Vip = Everyone, .Weekdays = EveryDay}, Now, 0, true},
        {"no VIP flags", {.Weekdays = EveryDay}},
        {"too few VIP flags", {.Vip = {1, 1, 1}, .Weekdays = EveryDay}},
        {"mobile VIP only, without", {.Vip = {0, 0, 0, 0, 1}, .Weekdays = EveryDay}, Now, 0, false},
        {"mobile VIP only, with", {.Vip = {0, 0, 0, 0, 1}, .Weekdays = EveryDay}, Now, 1, true},
        {"mobile flag 2 asks nothing", {.Vip = {0, 0, 0, 0, 2}, .Weekdays = EveryDay}, Now, 0, true},
        {"in-game room", {.Igr = true, .Vip = Everyone, .Weekdays = EveryDay}},
        {"at its start", {.StartTime = Now, .Vip = Everyone, .Weekdays = EveryDay}, Now, 0, true},
        {"at its end", {.EndTime = Now, .Vip = Everyone, .Weekdays = EveryDay}},
        {"Sundays only, on a Wednesday", {.Vip = Everyone, .Weekdays = {1, 0, 0, 0, 0, 0, 0}}},
        {"Sundays only, on a Sunday",
         {.StartTime = DateTime::Utc(2026, 6, 1), .Vip = Everyone, .Weekdays = {1, 0, 0, 0, 0, 0, 0}},
         DateTime::Utc(2026, 6, 7, 0, 30),
         0,
         true},
        {"three days listed, on a Wednesday", {.Vip = Everyone, .Weekdays = {1, 1, 1}}},
        {"no days", {.Vip = Everyone}},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(WebMallHandler::IsBannerValid(Banner(entry.Banner), entry.At, entry.MobileVip), entry.IsValid)
            << entry.Name;
    EXPECT_FALSE(WebMallHandler::IsBannerValid(nullptr, Now, 1));
}

TEST(WebMallRulesTest, ATabIsValidWhenEnabledWithOneValidBannerAndTheServersOrderIsKept) {
    const auto valid = Banner({.Vip = Everyone, .Weekdays = EveryDay});
    const auto invalid = Banner({.Vip = Everyone});
    const auto tab = [](std::string id, bool enabled, std::vector<Ref<Server::WebmallEventTabBanner>> banners) {
        return RefOf(Server::WebmallEventTab{.TabId = std::move(id), .IsEnabled = enabled, .Banners = banners});
    };
    // "c" comes before "a" so that sorting by id would fail the test, and its invalid banner comes
    // first so that looking at only the first banner would fail too.
    const Server::WebmallEventTabs tabs{.Tabs = {tab("c", true, {invalid, valid}), tab("disabled", false, {valid}),
                                                 tab("empty", true, {}), tab("a", true, {valid}),
                                                 tab("none", true, {invalid})}};
    std::vector<std::string> ids;
    for (const auto& shown : WebMallHandler::GetValidTabs(tabs, Now, 0))
        ids.push_back(shown->TabId);
    EXPECT_EQ(ids, (std::vector<std::string>{"c", "a"}));
}

TEST(WebMallRulesTest, ADrawsCostIsCheckedAgainstTheBalanceOrTheInventory) {
    const Server::RawAccount_Currency currency{.Money = "1000", .Mobilecash = 899};
    const auto row = MakeRef<Server::StaticITEM>();
    row->SortingType = "fixed";
    row->Category = "All";
    const auto held = [&](std::int64_t code, std::int64_t count) {
        return MakeRef<ItemExpanded>(RefOf(Server::Item{.Itemcode = code, .Count = count}), row);
    };
    // Two entries of one code: a cost of 6 is refused, so neither the total of 14 nor the larger 9
    // is used, only the first entry's 5. The order of this list matters.
    const std::vector<Ref<ItemExpanded>> inventory = {held(101800020, 5), held(101800020, 9)};
    struct Case {
        const char* Name;
        Server::WebmallEventGachaRollCost Cost;
        const Server::RawAccount_Currency* Currency;
        bool IsEnough;
        bool IsCurrency;
    };
    // Type 1001 sends a cost to the balances even when its code is an item that is held, and code
    // 1 goes there under another type as well. A missing account counts as not enough. A cost of 0
    // is met even by an item not held.
    const Case cases[] = {
        {"MC short by one", {.Count = 900, .Itemcode = 6, .Type = 1001}, &currency, false, true},
        {"MC just enough", {.Count = 899, .Itemcode = 6, .Type = 1001}, &currency, true, true},
        {"BP of any other type", {.Count = 1000, .Itemcode = 1, .Type = 5}, &currency, true, true},
        {"no account yet", {.Count = 1, .Itemcode = 6, .Type = 1001}, nullptr, false, true},
        {"a currency cost in an item", {.Count = 1, .Itemcode = 101800020, .Type = 1001}, &currency, false, true},
        {"the first entry's count", {.Count = 6, .Itemcode = 101800020}, &currency, false, false},
        {"enough of the item", {.Count = 5, .Itemcode = 101800020}, &currency, true, false},
        {"an item not held", {.Count = 1, .Itemcode = 101800010}, &currency, false, false},
        {"nothing to pay", {.Count = 0, .Itemcode = 101800010}, &currency, true, false},
    };
    for (const Case& entry : cases) {
        const auto check = WebMallHandler::CheckEnoughCost(entry.Cost, entry.Currency, inventory);
        EXPECT_EQ(check.IsEnough, entry.IsEnough) << entry.Name;
        EXPECT_EQ(check.IsCurrency, entry.IsCurrency) << entry.Name;
    }
}

TEST(WebMallRulesTest, AdditionalRewardsStandByTheUsersDrawsAndReceipts) {
    Server::WebmallEventGacha_AccumulateReward accumulate;
    // The thresholds are out of order on purpose: states follow the list's positions, and receipts
    // are keyed by that position as text. With 30 draws, the threshold of 30 is already reached.
    for (const int required : {10, 30, 50, 5})
        accumulate.Rewards.push_back(RefOf(Server::WebmallEventGachaAccumulateRewardItem{.RequiredCount = required}));
    Server::WebmallEventUser user{.TotalRollCount = 30};
    user.ReceivedAccumulateRewards.insert_or_assign("0", true);
    // A receipt marked false counts as none.
    user.ReceivedAccumulateRewards.insert_or_assign("3", false);
    EXPECT_EQ(WebMallHandler::AccumulateRewardStates(accumulate, user),
              (std::vector{State::Completed, State::Available, State::NotEnough, State::Available}));

    // What is available is multi-rolls minus rewards received, as in 3 - 1 = 2. When nothing is
    // left, the state is Completed if some were received and NotEnough if none were.
    const std::tuple<std::int64_t, std::int64_t, std::int64_t, State> continuous[] = {
        {3, 1, 2, State::Available}, {0, 0, 0, State::NotEnough}, {2, 2, 0, State::Completed}};
    for (const auto& [multiRolls, received, available, state] : continuous) {
        const Server::WebmallEventUser progress{.ReceivedContinuousRewardCount = received,
                                                .MultiRollCount = multiRolls};
        EXPECT_EQ(WebMallHandler::AvailableContinuousRewards(progress), available) << multiRolls << "/" << received;
        EXPECT_EQ(WebMallHandler::ContinuousRewardState(progress), state) << multiRolls << "/" << received;
    }
}

/// The steps that the focus takes to stop on each slot in turn.
std::vector<int> StepsToEach(const std::vector<int>& slots) {
    // One walk serves the whole list, so later slots are counted from where the focus last
    // stopped.
    GachaBoardWalk walk;
    std::vector<int> steps;
    for (const int slot : slots) {
        int taken = 0;
        while (walk.MustMoveToward(slot)) {
            walk.Move();
            ++taken;
        }
        steps.push_back(taken);
    }
    return steps;
}

TEST(WebMallRulesTest, TheRevealSweepsTheRingThreeTimesAndThenGoesOnFromWinToWin) {
    // From the start, slot n takes 3 * 14 + n + 1 steps: 43 for slot 0 and 56 for slot 13. Later
    // wins take only the way forward round the ring: from 5 to 5 is 0 steps, and from 5 to 2 is 2
    // - 5 + 14 = 11.
    EXPECT_EQ(StepsToEach({0}), std::vector{43});
    EXPECT_EQ(StepsToEach({13}), std::vector{56});
    EXPECT_EQ(StepsToEach({5, 5, 2}), (std::vector{48, 0, 11}));

    Server::WebmallEventGachaBluemarble board;
    // Slot 3 exists on this board of thirteen, so the refusal below comes from the board's size
    // and not from the result.
    for (int slot = 0; slot < 13; ++slot)
        board.Rewards.push_back(RefOf(Server::WebmallEventGachaBluemarbleRewardItem{.Id = slot}));
    const auto results = [](std::int64_t id) { return std::vector{RefOf(Server::WebmallEventGachaReward{.Id = id})}; };
    EXPECT_FALSE(WebMallHandler::IsRevealPlayable(&board, results(3))) << "thirteen slots";
    board.Rewards.push_back(RefOf(Server::WebmallEventGachaBluemarbleRewardItem{.Id = 13}));
    EXPECT_TRUE(WebMallHandler::IsRevealPlayable(&board, results(13)));
    EXPECT_FALSE(WebMallHandler::IsRevealPlayable(&board, results(14)));
    EXPECT_FALSE(WebMallHandler::IsRevealPlayable(&board, results(-1)));
    EXPECT_FALSE(WebMallHandler::IsRevealPlayable(nullptr, results(0)));
}

TEST(WebMallRulesTest, ALostDrawsPrizesAreToldByTheInboxsNewestEntriesAndTheBalancesGains) {
    // Currencies are codes 1 (BP) and 6 (gems); the rest are items.
    constexpr std::int64_t Bp = 1;
    constexpr std::int64_t Gems = 6;
    constexpr std::int64_t Pack = 9001;
    constexpr std::int64_t Ticket = 9002;
    Server::WebmallEventGachaBluemarble board;
    // Positions matter: they become the ids that the cases expect, and the check below uses an id
    // as an index into the board.
    const std::pair<std::int64_t, std::int64_t> slots[] = {{Bp, 20000}, {Pack, 1},   {Gems, 30}, {Bp, 12000},
                                                           {Ticket, 1}, {Gems, 100}, {Bp, 50000}};
    for (const auto& [code, count] : slots)
        board.Rewards.push_back(RefOf(Server::WebmallEventGachaBluemarbleRewardItem{
            .Count = count, .Itemcode = code, .Id = std::ssize(board.Rewards)}));
    using Held = WebMallHandler::HeldPrize;
    struct Case {
        const char* Name;
        int Rolls;
        std::vector<Held> Newest;
        std::map<std::int64_t, std::int64_t> Gained;
        /// The slots, in the order told; empty when nothing can be told.
        std::vector<std::int64_t> Slots;
    };
    // The gains are split into slot amounts first, and items fill the draws left over, read from
    // the newest entry back and told oldest first. In the last row 40000 is 2 * 20000 and 390 is 3
    // * 30 + 3 * 100, eight draws in all, so the two items make up the ten. If the gains or the
    // items do not fit the board, nothing is told.
    const Case cases[] = {
        {"one item", 1, {{Pack, 1}, {Ticket, 1}}, {{Bp, 0}, {Gems, 0}}, {1}},
        {"one currency, older prizes in the inbox", 1, {{Pack, 1}}, {{Bp, 12000}, {Gems, 0}}, {3}},
        {"items oldest first, then currencies", 4, {{Ticket, 1}, {Pack, 1}}, {{Bp, 62000}, {Gems, 0}}, {1, 4, 3, 6}},
        {"an entry of another kind ends the draws'", 2, {{Pack, 1}, {7777, 1}, {Pack, 1}}, {{Bp, 20000}}, {1, 0}},
        {"older items, when the gains make up every draw", 2, {{Pack, 1}, {Pack, 1}, {Pack, 1}}, {{Gems, 130}}, {2, 5}},
        {"an item count of no slot", 1, {{Pack, 2}}, {}, {}},
        {"gains that no prizes make up", 2, {}, {{Bp, 25000}}, {}},
        {"a currency that the board does not give", 1, {}, {{Bp, 0}, {3, 10}}, {}},
        {"ten, the gems' cost already left out",
         10,
         {{Pack, 1}, {Ticket, 1}},
         {{Bp, 40000}, {Gems, 390}},
         {4, 1, 0, 0, 2, 2, 2, 5, 5, 5}},
    };
    for (const Case& entry : cases) {
        std::vector<std::int64_t> told;
        for (const auto& prize : WebMallHandler::PrizesDrawn(board, entry.Rolls, entry.Newest, entry.Gained)) {
            told.push_back(prize.Id);
            const auto& slot = *board.Rewards.at(prize.Id);
            // A prize told must carry the code and count of its own slot, not just the right id.
            EXPECT_EQ(std::pair(prize.Itemcode, prize.Count), std::pair(slot.Itemcode, slot.Count)) << entry.Name;
        }
        EXPECT_EQ(told, entry.Slots) << entry.Name;
    }
}

TEST(WebMallRulesTest, AThemeColourIsItsLowSixHexDigitsOpaque) {
    // Digits before the last six are dropped, so a leading 12 does not become transparency. Text
    // that holds no such colour gives black.
    const std::pair<const char*, Color> cases[] = {
        {"FF8000", {1, 128 / 255.0f, 0, 1}}, {"#00FF00", {0, 1, 0, 1}}, {"12FF8000", {1, 128 / 255.0f, 0, 1}},
        {"ABCDEF0000FF", {0, 0, 1, 1}},      {"", Color::Black()},      {"green", Color::Black()},
    };
    for (const auto& [hex, color] : cases)
        EXPECT_EQ(WebMallHandler::ThemeColor(hex), color) << hex;
}

} // namespace
} // namespace VEXO::Game
