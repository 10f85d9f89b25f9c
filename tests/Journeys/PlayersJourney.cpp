/*
 * Drives the real game client against a local sandbox server to check the player list and the
 * squad role screen as a user would meet them. A test usually seeds an account inside
 * `LocalServer.Run`, signs in, walks there with `Tap` and `WaitForScreen`, and then compares three
 * views: the nodes on screen, the client's stores and the server's own account or request log.
 * Seeding comes before the sign-in because the client takes its cards from the server then; tests
 * that change the account later ask for a refresh themselves. Rows of the reserve are prepared on
 * a worker, so tests wait on a condition with `RunUntil` or let time pass with `Advance` before
 * they read them. The second fixture builds on the first and adds the helpers for roles.
 */
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/TutorialPopups.h"
#include "Game/Rest/Tutorial/TutorialApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/PlayerRelease/PlayerReleaseActions.h"
#include "Game/Store/PlayerSwap/PlayerSwapFlow.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Trade/TradeActions.h"
#include "Game/Store/Tutorial/TutorialActions.h"
#include "Game/Store/Tutorial/TutorialState.h"
#include "Game/Tutorial/TutorialGuideInfo.h"
#include "Game/UI/CommonComponents/Sorters.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/FieldManagement/Field.h"
#include "Game/UI/PlayerManagement/PlayerManagementSorters.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"
#include "Server/ErrorCodes.h"
#include "Server/PlayerRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Guides.h"
#include "sandbox/Endpoints/LivePerformance.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <ctime>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;
using TeamType = Sandbox::Teams::TeamType;

// Fixture for the player list. Its helpers fall into three kinds: some change the sandbox account
// and belong before the sign-in, some walk the client to the list, and some measure what is on
// screen or how long the main thread works.
class PlayersJourney : public Journey {
protected:
    /// Grants that many cards of the world, in the reserve.
    void SeedReserve(const Sandbox::TestUser& user, std::size_t count) {
        // The lambda captures by reference and its results are read right after `Run`, here and in
        // the tests below, so the code counts on the work being finished when `Run` returns.
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Account& account = host.Accounts().At(user.Id);
            const auto& cards = Sandbox::World::Cards();
            for (std::size_t index = 0; index < count; ++index) {
                // Both remainders keep the values in range for a large count: the cards of the
                // world repeat once the table is used up, and grades cycle through 0 to 7, so the
                // card at index 9 gets grade 1.
                Sandbox::Cards::Grant(host, account,
                                      {.Spid = cards.at(index % cards.size()).Spid,
                                       .Grade = static_cast<int>(index % 8),
                                       .State = Sandbox::Cards::Reserve});
            }
        });
    }

    // Position 0 in the world's table is the goalkeeper. The id has to belong to the account, as
    // the card found is dereferenced at once.
    static bool IsKeeper(const Sandbox::Account& account, const std::string& cardId) {
        return Sandbox::World::GetCard(Sandbox::Cards::Find(account, cardId)->Spid).Position == 0;
    }

    /// An outfield card of the world whose player the account holds on no card.
    static const Sandbox::World::Card& NewOutfieldPlayer(const Sandbox::Account& account) {
        // Cards of one person in different classes differ in Spid but share the remainder by
        // `SpidsPerClass`: a Spid of k * SpidsPerClass + p gives p. Comparing remainders with
        // `PersonId()` therefore rules out another class of a player already held, and not just
        // the same card.
        std::set<Sandbox::World::Id> people;
        for (const auto& card : Sandbox::Cards::All(account))
            people.insert(card->Spid % Sandbox::World::SpidsPerClass);
        // The world has to hold at least one such card, as the result is dereferenced as found.
        // The reference points into the world's table, so a later grant to the account leaves it
        // as it is.
        return *std::ranges::find_if(Sandbox::World::Cards(), [&](const Sandbox::World::Card& card) {
            return card.Position != 0 && !people.contains(card.PersonId());
        });
    }

    /// Starts an hour of intensive training on the card now.
    static void StartTraining(Server::Player& card, DateTime now) {
        // Has to come first: the two lines after it reach through `IntensiveTraining` to its
        // "curve" entry, and `at` throws if that entry is missing.
        TrainIntensively(card);
        card.IntensiveTraining->Stat.at("curve")->Count = 1;
        // One start date to match the count of one. Starting at the server's present time is what
        // lets a test end the training by skipping an hour.
        card.IntensiveTraining->Stat.at("curve")->StartDateList = {now};
    }

    /// An outfield starter of the club who also starts for the fantasy team, and an outfield card in the reserve.
    std::pair<std::string, std::string> SeedSharedStarterAndReserveCard(const Sandbox::TestUser& user) {
        // Filled inside the lambda and returned after it: first the id of the shared starter, then
        // that of the reserve card.
        std::pair<std::string, std::string> ids;
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Account& account = host.Accounts().At(user.Id);
            const auto isOutfield = [&](const std::string& cardId) { return !IsKeeper(account, cardId); };
            // The first preset of each team, copied, so the places searched below stay as they
            // were before the replacement.
            const auto club = Sandbox::Teams::GetSquad(account, TeamType::Club, 0);
            const auto fantasy = Sandbox::Teams::GetSquad(account, TeamType::Group, 0);
            // Starts after the first place and takes the first outfield card, which lands among
            // the starters as the eleven come before the bench.
            const std::string shared = *std::ranges::find_if(club.Pids.begin() + 1, club.Pids.end(), isOutfield);
            // Places 1 to 10 are the starters after the first; the bench begins at place 11. The
            // bounds matter, since a card put on the fantasy bench would not be a starter there.
            const std::string replaced =
                *std::ranges::find_if(fantasy.Pids.begin() + 1, fantasy.Pids.begin() + 11, isOutfield);
            Sandbox::ResourceList changes;
            // From here `shared` stands in both squads, which is what makes a later swap or
            // comparison concern the fantasy team as well as the club.
            Sandbox::Teams::ReplacePlayer(changes, account, fantasy.Id, replaced, shared);
            // Picked from people whom the account does not hold, so that putting this card into a
            // squad cannot bring in a second card of someone already there.
            const std::int64_t fresh = NewOutfieldPlayer(account).Spid;
            ids = {shared, Sandbox::Cards::Grant(host, account, {.Spid = fresh, .State = Sandbox::Cards::Reserve})->Id};
        });
        return ids;
    }

    // The ids in the team's first preset as the server has them: starters at 0 to 10, the bench at
    // 11 to 17. Returned by value, so the list can be used after the account has changed.
    static std::vector<std::string> SquadCards(const Sandbox::Account& account, TeamType type) {
        return Sandbox::Teams::GetSquad(account, type, 0).Pids;
    }

    // Starts from the screen with the club team's button and returns as soon as the list's screen
    // has come. Rows may still be on their way then, so callers that tap a row or measure it wait
    // further.
    void OpenPlayers() {
        Tap("clubTeamButton");
        WaitForScreen(ScreenNames::ClubTeamMainScreen);
        Tap("playersButton");
        WaitForScreen(ScreenNames::PlayerManagementScreen);
    }

    /// From the fantasy team's main screen through its management to the list, settled.
    void OpenFantasyPlayers() {
        Tap("managementTab");
        WaitForScreen(ScreenNames::FantasyManagementScreen);
        Tap("playersButton");
        WaitForScreen(ScreenNames::PlayerManagementScreen);
        // Gives the list a second to come to rest, as the callers measure positions or take a
        // picture straight after.
        Advance(1_s);
    }

    /// Each tab's name and the marks after it (a crest, an icon, a count) stand together in the tab's middle, whichever
    /// of the marks the team shows: `lastOfRegistered` names the registered tab's last mark in view.
    void ExpectEachTabsNameBesideItsMarks(const std::string& lastOfRegistered) {
        // For each of the two tabs, the first and the last mark in view after its name. The
        // reserve's marks are fixed, while the registered tab ends with its crest or its counter,
        // depending on the team.
        const struct {
            std::string Tab, FirstMark, LastMark;
        } tabs[] = {{"registeredTabButton", "registeredTabClubIcon", lastOfRegistered},
                    {"reserveTabButton", "reserveTabIcon", "reserveTabCounter"}};
        for (const auto& [tab, firstMark, lastMark] : tabs) {
            const Bounds bounds = Find(tab).Rect().WorldBounds();
            const Node name = Find(tab + "/label");
            const float nameWidth = name.Get("contentWidth").ToNumber();
            // The label's node can be wider than its text, so the text's start is worked out from
            // its centre: a centre at 200 and a content width of 80 put the name between 160 and
            // 240, wherever the node's own edges are.
            const float nameStart = name.Rect().WorldBounds().Center().X - nameWidth / 2;
            const float marksStart = Find(firstMark).Rect().WorldBounds().Min.X;
            const float marksEnd = Find(lastMark).Rect().WorldBounds().Max.X;
            EXPECT_FALSE(name.Get("truncated").ToBool()) << tab << " cuts its name";
            // With the next line this bounds the gap between name and marks to 0 to 24 units: for
            // a name ending at 240, the first mark has to start between 240 and 264.
            EXPECT_GE(marksStart, nameStart + nameWidth) << tab;
            EXPECT_LE(marksStart, nameStart + nameWidth + 24) << tab << " leaves a hole between its name and marks";
            // Name and marks count as one group whose left and right margins match within 4 units.
            // In a tab from 0 to 400, a group from 130 to 268 passes, with margins of 130 and 132;
            // one from 130 to 250 does not.
            EXPECT_NEAR(nameStart - bounds.Min.X, bounds.Max.X - marksEnd, 4) << tab;
        }
    }

    // Signs in to a club whose reserve is large enough for the work on it to be noticeable, and
    // returns once the client's store holds the cards.
    void SignInWithAThousandReserveCards() {
        SeedReserve(SeedClub(LocalServer), 1000);
        SignIn();
        // More than 1000, because the club's own cards stand beside the thousand granted.
        ASSERT_TRUE(RunUntil([] { return Stores().GetState<PlayersState>().Cards().size() > 1000; }));
    }

    // Gives the tab's component, through which a test reads its rows, selection and scroll
    // position directly, including rows that are too far down to have a node on screen.
    Handle<PlayerManagementTab> TabNamed(const std::string& name) {
        return Find(name).GetComponent<PlayerManagementTab>();
    }

    /// The time that the main thread spends on the longest of `work` and of the frames that follow it for a second. It
    /// counts the thread's own work, which is what stalls a frame, and not the time that a busy machine gives to other
    /// programs or that the test spends waiting for the sandbox.
    template <class Work>
    std::chrono::milliseconds LongestStretch(Work work) {
        // Reads the processor time of the calling thread, so the helper has to be called on the
        // main thread to mean anything, and work handed to a worker is not counted. Seconds and
        // nanoseconds are added up: 1 s and 250,000,000 ns give 1.25 s.
        const auto threadTime = [] {
            timespec now{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
        };
        // Runs the given work once and gives its cost in whole milliseconds, rounded down: 2.9 ms
        // counts as 2.
        const auto measure = [&](auto&& run) {
            const auto start = threadTime();
            run();
            return std::chrono::duration_cast<std::chrono::milliseconds>(threadTime() - start);
        };
        // The frames after the work are measured one by one, since a tap may leave its heavy part
        // to a later frame. The result is the worst single stretch and no sum: 30, 12 and 45 ms
        // give 45.
        std::chrono::milliseconds longest = measure(work);
        for (int frame = 0; frame < 60; ++frame)
            longest = std::max(longest, measure([this] { Step(); }));
        return longest;
    }
};

// Covers the four actions that touch the whole reserve: opening the screen, switching to the tab,
// sorting and scrolling. Their times are collected on the way and judged together at the end,
// after the checks that the list really did the work.
TEST_F(PlayersJourney, AThousandCardsOpenSortAndScrollWithoutAStall) {
    SignInWithAThousandReserveCards();
    Tap("clubTeamButton");
    WaitForScreen(ScreenNames::ClubTeamMainScreen);
    // Times the tap itself and the sixty frames after it, in which the screen opens. The wait that
    // follows is outside the measurement.
    const auto opening = LongestStretch([&] { Tap("playersButton"); });
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    const auto switching = LongestStretch([&] { Tap("reserveTabButton"); });
    const auto reserve = TabNamed("reserveTab");
    // At least 1000 and not exactly, as the seeded club may have reserve cards of its own.
    ASSERT_GE(reserve->FilteredPlayersData().size(), 1000u);
    // The rows shown are those built with the screen: besides them there are only the two tabs' focused cards.
    const std::size_t shown = Find("reserveTab/scroll").GetComponent<AdaptiveScroll>()->GetCreatedItems().size();
    EXPECT_GE(shown, 6u);
    // Row nodes must stay few however many cards there are. With 9 rows shown the screen holds
    // max(9, 12) + 2 = 14 items, with 15 shown it holds 17; a list that built a node per card
    // would show up here as more than a thousand.
    EXPECT_EQ(Find(ScreenNames::PlayerManagementScreen).GetComponentsInChildren<PlayerManagementScrollItem>().size(),
              std::max<std::size_t>(shown, 12) + 2);
    Screenshot("PlayerManagementScreen_Reserve");

    const auto sorting = LongestStretch([&] { Tap("reserveTab/ovrSorter"); });
    const auto& rows = reserve->FilteredPlayersData();
    // `std::greater` on the rating asks for descending order; neighbours with equal ratings pass.
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater{}, &PlayerManagementScrollItemContent::Ovr));

    // Keeps the worst of four swipes, since rows are taken up again at different places as the
    // list moves.
    std::chrono::milliseconds scrolling{};
    for (int swipe = 0; swipe < 4; ++swipe)
        scrolling = std::max(scrolling, LongestStretch([&] { Drag("reserveTab/scroll", {0, 1200}); }));
    EXPECT_GT(reserve->ScrollPosition(), 3000);
    Screenshot("PlayerManagementScreen_Scrolled");

    // Each stretch is one tap or one frame; sanitized and unoptimised, a whole tap takes a few hundred milliseconds.
    for (const auto stretch : {opening, switching, sorting, scrolling})
        EXPECT_LT(stretch.count(), 2500) << "ms of the main thread's work";
}

/// The reserve is rated off the main thread: until it is, its tab says that it is loading, and an order chosen
/// meanwhile is the one that its rows come in.
TEST_F(PlayersJourney, TheUnregisteredTabShowsItsLoadingStateUntilItsRowsAreInInTheOrderChosenMeanwhile) {
    SignInWithAThousandReserveCards();
    Tap("clubTeamButton");
    WaitForScreen(ScreenNames::ClubTeamMainScreen);
    Tap("playersButton");
    WaitForScreen(ScreenNames::PlayerManagementScreen);

    // Tapped between two frames, as the worker's answer comes in a later one.
    Find("reserveTabButton").GetComponent<TabButton>()->InvokeOnClick();
    // Everything from here to the sorter's toggle runs without a frame in between. A `Tap` or an
    // `Advance` among these lines would give the worker's answer a chance to arrive, and the
    // loading state would be gone before it is checked.
    const auto reserve = TabNamed("reserveTab");
    const Node list = Find("reserveTab/scroll");
    const auto shown = [&] { return list.GetComponent<AdaptiveScroll>()->GetCreatedItems().size(); };
    EXPECT_TRUE(reserve->IsOpened());
    EXPECT_TRUE(list.Get("loading").ToBool());
    // No row yet, neither as a node nor in the data behind it, so the loading state does not cover
    // up stale rows.
    EXPECT_EQ(shown(), 0u);
    EXPECT_TRUE(reserve->FilteredPlayersData().empty());
    Screenshot("PlayerManagementScreen_ReserveLoading");
    Find("reserveTab/ovrSorter").GetComponent<Sorter>()->GetToggle().SetIsOn(true);

    // Waits for row nodes and not just for data, so that the checks below concern a list that is
    // really on screen.
    ASSERT_TRUE(RunUntil([&] { return shown() > 0; }));
    EXPECT_FALSE(list.Get("loading").ToBool());
    const auto& rows = reserve->FilteredPlayersData();
    // The rows match the reserve in number: none was lost or doubled on the way through the
    // worker.
    EXPECT_EQ(rows.size(), Stores().GetState<PlayersState>().ReserveCards->size());
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater{}, &PlayerManagementScrollItemContent::Ovr));
    // Rows arriving late, and being sorted, must not leave one of them selected on the user's
    // behalf.
    EXPECT_TRUE(reserve->SelectedPlayerId().empty());
}

/// The reserve's rows are marked and sorted on a worker too, by the order in use as they are asked for, the value
/// order by the prices read before: they come in that order, or, once an order is tapped meanwhile, in that one; with
/// the other tab tapped meanwhile, they wait for their own.
TEST_F(PlayersJourney, TheUnregisteredTabsRowsComeInTheOrderInUseWhetherTheWorkerOrTheTabSortedThem) {
    SignInWithAThousandReserveCards();
    Tap("clubTeamButton");
    WaitForScreen(ScreenNames::ClubTeamMainScreen);
    // Opens the list, asks for the reserve and, if a name is given, switches that sorter on while
    // the rows are still being prepared; a null pointer leaves the order alone. It returns a copy
    // of the rows, so they can be compared after the screen has been left.
    const auto openReserve = [&](const char* sorterTappedMeanwhile) {
        Tap("playersButton");
        WaitForScreen(ScreenNames::PlayerManagementScreen);
        Find("reserveTabButton").GetComponent<TabButton>()->InvokeOnClick();
        // Makes sure that the sorter below really is used before the rows are in; otherwise the
        // test would check an ordinary sort.
        EXPECT_TRUE(Find("reserveTab/scroll").Get("loading").ToBool());
        if (sorterTappedMeanwhile)
            Find(std::string("reserveTab/") + sorterTappedMeanwhile).GetComponent<Sorter>()->GetToggle().SetIsOn(true);
        const Node list = Find("reserveTab/scroll");
        EXPECT_TRUE(RunUntil([&] { return !list.GetComponent<AdaptiveScroll>()->GetCreatedItems().empty(); }));
        return TabNamed("reserveTab")->FilteredPlayersData();
    };
    // Uses the comparer of the list itself. `is_sorted` fails as soon as a later row compares as
    // less than the one before it, while ties pass, so cards with equal keys may stand in either
    // order.
    const auto inOrderOf = [](const auto& comparer, const PlayerRows& rows) {
        return std::ranges::is_sorted(rows, [&](const auto& x, const auto& y) {
            return comparer.Compare(comparer.KeyOf(x), comparer.KeyOf(y)) < 0;
        });
    };

    // The first visit leaves the sorters alone. Its rows also serve as the reference for the last
    // part of the test.
    const PlayerRows byDefault = openReserve(nullptr);
    EXPECT_EQ(byDefault.size(), Stores().GetState<PlayersState>().ReserveCards->size());
    EXPECT_TRUE(inOrderOf(PlayerManagementOrder::PlayerDefaultComparer(), byDefault));
    PressBack();
    WaitForScreen(ScreenNames::ClubTeamMainScreen);

    // The second visit chooses the value order while the rows are loading, so they have to arrive
    // by price.
    const PlayerRows byValue = openReserve("valueSorter");
    EXPECT_EQ(byValue.size(), byDefault.size());
    EXPECT_TRUE(inOrderOf(PlayerManagementOrder::PlayerValueComparer(), byValue));
    // Collects the distinct prices. If the cards shared one price, any order would count as sorted
    // and the check above would say nothing.
    std::set<std::string> prices;
    for (const auto& row : byValue) {
        // Has to hold before the next line dereferences the price.
        ASSERT_TRUE(row.BasePrice);
        EXPECT_EQ(*row.BasePrice, row.Player->BasePriceValue());
        prices.insert(row.BasePrice->ToString());
    }
    EXPECT_GT(prices.size(), 10u) << "prices to order by";
    PressBack();
    WaitForScreen(ScreenNames::ClubTeamMainScreen);

    // The other tab tapped meanwhile: the rows wait for the reserve's tab, which shows them in its order at once.
    Tap("playersButton");
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    // Both tabs are clicked with no frame between them, so the request for the reserve's rows is
    // out when its tab is closed again.
    Find("reserveTabButton").GetComponent<TabButton>()->InvokeOnClick();
    Find("registeredTabButton").GetComponent<TabButton>()->InvokeOnClick();
    const auto reserve = TabNamed("reserveTab");
    // The reserve is not the open tab here, so the wait looks at the tab's data instead of its
    // nodes.
    ASSERT_TRUE(RunUntil([&] { return !reserve->FilteredPlayersData().empty(); }));
    EXPECT_TRUE(TabNamed("registeredTab")->IsOpened());
    EXPECT_FALSE(reserve->IsOpened());
    Find("reserveTabButton").GetComponent<TabButton>()->InvokeOnClick();
    // Checked directly after the click, with no frame run: the rows kept are there at once and the
    // list does not go back to loading.
    EXPECT_FALSE(Find("reserveTab/scroll").Get("loading").ToBool());
    // Reduces the rows to their card ids, so that the comparison is about order and content and
    // leaves out marks that may differ between two visits.
    const auto idsOf = [](const PlayerRows& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows)
            ids.push_back(row.Player->ServerPlayerId());
        return ids;
    };
    // The expected order is the default one although the visit before sorted by value: a newly
    // opened screen starts from its default order again.
    EXPECT_EQ(idsOf(reserve->FilteredPlayersData()), idsOf(byDefault));
}

/// The reserve's rows kept while the other tab is shown are shown again as they are only while their marks still hold:
/// a lock that has run out meanwhile shows as run out, and the rows stay in view while they are marked anew.
TEST_F(PlayersJourney, TheUnregisteredTabShownAgainMarksACardWhoseUnlockCameMeanwhile) {
    const Sandbox::TestUser& user = SeedClub(LocalServer);
    // The id of the card, handed out of the lambda so that its row can be found later.
    std::string unlocking;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto card = Sandbox::Cards::Grant(
            host, account, {.Spid = Sandbox::World::Cards().front().Spid, .State = Sandbox::Cards::Reserve});
        // Locked since yesterday, with the unlock due in one minute. The delay has to outlast the
        // sign-in and the way to the list, and end within the time skipped below.
        card->Lockinfo = RefOf(Server::Lock{.LockedAt = host.Now() - TimeSpan::FromDays(1),
                                            .UnlockAt = host.Now() + TimeSpan::FromMinutes(1)});
        unlocking = card->Id;
    });
    SignIn();
    OpenPlayers();
    const auto reserve = TabNamed("reserveTab");
    // The lock state marked on the card's row, or nothing while the card has no row. The index is
    // checked first because `IndexOf` gives a negative number for a missing card, with which `at`
    // would throw.
    const auto lockOf = [&] {
        const int index = reserve->IndexOf(unlocking);
        return index < 0 ? std::optional<PlayerLockState>() : reserve->FilteredPlayersData().at(index).LockState;
    };
    Tap("reserveTabButton");
    ASSERT_TRUE(RunUntil([&] { return lockOf().has_value(); }));
    EXPECT_EQ(lockOf(), PlayerLockState::UnlockWaiting);

    Tap("registeredTabButton");
    // Two minutes pass while the other tab is shown, so the unlock due after one minute falls into
    // the time in which the reserve's rows are merely kept.
    Skip(2_min);
    // Tapped between two frames, as the worker's answer comes in a later one.
    Find("reserveTabButton").GetComponent<TabButton>()->InvokeOnClick();
    const Node list = Find("reserveTab/scroll");
    EXPECT_FALSE(list.Get("loading").ToBool());
    EXPECT_FALSE(list.GetComponent<AdaptiveScroll>()->GetCreatedItems().empty());
    // The new mark comes from a worker, hence the wait; the rows seen just before may still carry
    // the old one.
    EXPECT_TRUE(RunUntil([&] { return lockOf() == PlayerLockState::Unlocked; }));
    EXPECT_FALSE(list.Get("loading").ToBool());
}

// The caption depends on the card's lock alone: the three cards are of the same player and differ
// just in their lock record.
TEST_F(PlayersJourney, ACardsLockButtonOffersWhatALockWouldChange) {
    const Sandbox::TestUser& user = SeedClub(LocalServer);
    struct Case {
        std::optional<Server::Lock> Lock;
        const char* Offered;
        std::string CardId{};
    };
    // The order counts, as the lambda fills in entries 1 and 2 by index: no lock offers "Lock", a
    // lock without an unlock time offers "Unlock", and one whose unlock is an hour away reads
    // "Unlocking".
    std::vector<Case> cases = {{std::nullopt, "Lock"}, {Server::Lock{}, "Unlock"}, {Server::Lock{}, "Unlocking"}};
    LocalServer.Run([&](Sandbox::Backend& host) {
        // The times are set here because they are measured from the sandbox's clock, which is
        // reached through the host.
        cases[1].Lock->LockedAt = host.Now() - TimeSpan::FromDays(1);
        cases[2].Lock = Server::Lock{.LockedAt = host.Now() - TimeSpan::FromDays(1),
                                     .UnlockAt = host.Now() + TimeSpan::FromHours(1)};
        // Taken by reference so that the id of the card granted is kept in the case for the loop
        // over the rows.
        for (Case& each : cases) {
            const auto card =
                Sandbox::Cards::Grant(host, host.Accounts().At(user.Id),
                                      {.Spid = Sandbox::World::Cards().front().Spid, .State = Sandbox::Cards::Reserve});
            if (each.Lock)
                card->Lockinfo = RefOf(*each.Lock);
            each.CardId = card->Id;
        }
    });
    SignIn();
    OpenPlayers();
    Tap("reserveTabButton");
    Advance(1_s);
    // Half a second after each tap lets the selected row unfold; its buttons are read after that.
    for (const Case& each : cases) {
        Tap(CardRowOf("reserveTab", each.CardId));
        Advance(500_ms);
        EXPECT_EQ(TextOf("reserveTab/lockButton/caption"), each.Offered);
    }
    Screenshot("PlayerManagementScreen_Locked");
}

/// A locked card that could be sold unlocked offers the locked sale, which only tells why not; unlocked, a registered
/// card shows its sale greyed and a reserve card offers it.
TEST_F(PlayersJourney, ARowOffersTheSaleOnlyWhereItCouldGoAndTellsALockedCardWhyNot) {
    const Sandbox::TestUser& user = SeedClub(LocalServer);
    struct Case {
        const char* Tab;
        bool IsLocked;
        bool IsSaleShown;
        bool IsSalePressable;
        std::string CardId{};
    };
    // Grouped by tab, so that the loop below has to change tabs once. The rows pair a lock with
    // the sale expected: a locked card shows the locked button in place of the ordinary one on
    // both tabs.
    std::vector<Case> cases = {
        {"registeredTab", true, false, false},
        {"registeredTab", false, true, false},
        {"reserveTab", true, false, false},
        {"reserveTab", false, true, true},
    };
    LocalServer.Run([&](Sandbox::Backend& host) {
        // The cases take different entries of this list, so no two of the cards granted here are
        // of the same Spid.
        const auto spids = Sandbox::World::CardsRated(60, 70);
        for (std::size_t index = 0; index < cases.size(); ++index) {
            Case& each = cases[index];
            // `Tab` is a `const char*`; the `std::string` on the right makes this compare the text
            // and not two addresses.
            const bool isRegistered = each.Tab == std::string("registeredTab");
            const auto card =
                Sandbox::Cards::Grant(host, host.Accounts().At(user.Id),
                                      {.Spid = spids.at(index)->Spid,
                                       .Grade = 2,
                                       .State = isRegistered ? Sandbox::Cards::Registered : Sandbox::Cards::Reserve});
            if (each.IsLocked)
                card->Lockinfo = RefOf(Server::Lock{.LockedAt = host.Now() - TimeSpan::FromDays(1)});
            each.CardId = card->Id;
        }
    });
    SignIn();
    OpenPlayers();
    // Follows which tab is open. The registered one is open when the screen comes up, so its
    // button is not tapped for the first cases.
    std::string open = "registeredTab";
    for (const Case& each : cases) {
        if (open != each.Tab) {
            open = each.Tab;
            Tap(open + "Button");
            Advance(1_s);
        }
        Tap(CardRowOf(each.Tab, each.CardId));
        Advance(500_ms);
        const std::string tab = each.Tab;
        SCOPED_TRACE(tab + (each.IsLocked ? ", locked" : ", unlocked"));
        Screenshot(std::string("PlayerManagementRowSale-") + tab + (each.IsLocked ? "Locked" : "Unlocked"));
        EXPECT_EQ(IsShown(tab + "/lockedSellButton"), each.IsLocked);
        EXPECT_EQ(IsShown(tab + "/sellButton"), each.IsSaleShown);
        // Whether the button can be pressed is asked just for a button that is shown; for a locked
        // card it is hidden.
        if (each.IsSaleShown)
            EXPECT_EQ(Button(Find(tab + "/sellButton")).IsInteractable(), each.IsSalePressable);
        if (!each.IsLocked)
            continue;
        EXPECT_EQ(TextOf(tab + "/lockedSellButton/caption"), "Sell");
        // Pressing the locked sale leads to an explanation, and the card stays where it is.
        Tap(tab + "/lockedSellButton");
        WaitForScreen(GenericInfoPopupConfig::PopupName);
        EXPECT_EQ(TextOf("text"), "Unlock this card before you put it on the transfer market.");
        PressBack();
        // The popup has to be gone before the loop goes on, as the next tap is meant for a row
        // beneath it.
        ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::PlayerManagementScreen; }));
    }
}

// A price that changes in the store has to reach a row that is already built, without the list
// being opened again.
TEST_F(PlayersJourney, TheUnregisteredTabShowsANewBasePriceOfACardItHolds) {
    const Sandbox::TestUser& user = SeedClub(LocalServer);
    std::string cardId;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        cardId = Sandbox::Cards::Grant(host, account,
                                       {.Spid = Sandbox::World::Cards().front().Spid, .State = Sandbox::Cards::Reserve})
                     ->Id;
    });
    SignIn();
    OpenPlayers();
    const auto reserve = TabNamed("reserveTab");
    Tap("reserveTabButton");
    ASSERT_TRUE(RunUntil([&] { return reserve->IndexOf(cardId) >= 0; }));
    Advance(500_ms);
    const std::string before = TextOf(CardRowOf("reserveTab", cardId));
    // The new price must not be on the row yet, or the wait at the end would succeed without an
    // update.
    ASSERT_EQ(before.find("777,000,000"), std::string::npos) << before;

    // The store writes a new price into the card's record, as a summary from the market does.
    const auto card = FindPlayer(Stores().GetState<PlayersState>().Cards(), cardId);
    ASSERT_TRUE(card);
    // The summary names no card id: the price applies to a Spid at a grade, so both are taken from
    // the card held. The price travels as plain digits, "777000000", and the row shows it grouped
    // as "777,000,000".
    Stores().Dispatch(UpdatedPlayerBasePriceAction{{MakeRef<Server::BasePriceSummary>(
        Server::BasePriceSummary{.Spid = card->SpId(), .Grade = card->Grade(), .Price = "777000000"})}});
    EXPECT_TRUE(RunUntil([&] {
        return TextOf(CardRowOf("reserveTab", cardId)).find("777,000,000") != std::string::npos;
    })) << TextOf(CardRowOf("reserveTab", cardId));
}

/// The week's form counts in every rating shown. A session that outlasts its week is told of the next one and shows it
/// without a new sign-in.
TEST_F(PlayersJourney, ASessionThatOutlastsItsWeekRatesTheCardsByTheNextWeeksForm) {
    const Sandbox::TestUser& user = SeedClub(LocalServer);
    std::vector<std::string> ids;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        // Cards of the current season's class rated 74 or more. Taking every seventh of them
        // spreads the twelve over the list; the last index is 11 * 7 = 77, so at least 78 such
        // cards are needed, or `at` throws.
        const auto followed = Sandbox::World::CardsRated(74, 200, Sandbox::World::CurrentSeasonClassId);
        for (std::size_t index = 0; index < 12; ++index)
            ids.push_back(Sandbox::Cards::Grant(
                              host, account, {.Spid = followed.at(index * 7)->Spid, .State = Sandbox::Cards::Reserve})
                              ->Id);
    });
    SignIn();
    // A reference into the store, so later reads through it see the next week's data once it has
    // come in.
    const auto& form = Stores().GetState<LivePerformanceState>();
    ASSERT_TRUE(RunUntil([&] { return form.IsLpTableReady; }));
    OpenPlayers();
    Tap("reserveTabButton");
    const auto reserve = TabNamed("reserveTab");
    // Gives the form and the rating shown for the twelve cards, in the order of `ids`. If one of
    // them has no row yet the result is empty, so a result with content is complete.
    const auto rowsOf = [&] {
        std::vector<std::pair<std::int64_t, int>> rows; // the week's form and the rating shown, by card
        for (const std::string& id : ids) {
            const int index = reserve->IndexOf(id);
            if (index < 0)
                return decltype(rows)();
            const auto& row = reserve->FilteredPlayersData().at(index);
            rows.emplace_back(form.LpStaticData->at(std::to_string(row.Player->SpId())).at(0), row.Ovr);
        }
        return rows;
    };
    ASSERT_TRUE(RunUntil([&] { return !rowsOf().empty(); }));
    const auto before = rowsOf();
    // Kept from the week at sign-in. Without these two values there would be nothing to tell the
    // next week's version and table from.
    const std::string week = form.LpData->CurrVer;
    const auto weeksTable = form.LpStaticData;

    // Moves the server's clock to one second past the end of the week: with three hours left, it
    // advances by three hours and a second.
    LocalServer.AdvanceClock(form.LpData->EndAt - LocalServer.Now() + 1_s);
    // Waits for the version and for the table, as the ratings expected below are worked out from
    // the table and would be wrong with the old one.
    ASSERT_TRUE(RunUntil([&] { return form.LpData->CurrVer != week && form.LpStaticData != weeksTable; }));
    // A pack opens only for the week that the server runs.
    LocalServer.Run([&](Sandbox::Backend& host) {
        EXPECT_EQ(form.LpData->CurrVer, Sandbox::LivePerformance::CurrentVersion(host));
    });
    // Each point of form is a point on every attribute, and so a point of rating.
    std::vector<std::pair<std::int64_t, int>> expected;
    // Guards against a test that proves nothing: if no card's form changed, the old ratings would
    // pass for the new ones.
    bool anyFormChanged = false;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const std::int64_t next =
            form.LpStaticData
                ->at(std::to_string(FindPlayer(Stores().GetState<PlayersState>().Cards(), ids[index])->SpId()))
                .at(0);
        // The rating moves by the difference in form. A card shown at 80 with form 2 that drops to
        // form -1 is expected at 80 + (-1 - 2) = 77.
        expected.emplace_back(next, before[index].second + static_cast<int>(next - before[index].first));
        anyFormChanged |= next != before[index].first;
    }
    EXPECT_TRUE(anyFormChanged);
    EXPECT_TRUE(RunUntil([&] { return rowsOf() == expected; }));
    // Two downloads in the whole session: the table of the first week and that of the next. A
    // third would mean that the client fetches it repeatedly.
    EXPECT_EQ(LocalServer.Requests("GET /static/LIVE_PERFORMANCE/{table}").size(), 2u);
    Advance(1_s);
    Screenshot("PlayerManagementScreen_NextWeeksForm");
}

// Follows one swap through its branches: the warning is first declined, the pick is cancelled, the
// preset is changed there and back, and then the same swap is confirmed and checked on the server
// and in both lists.
TEST_F(PlayersJourney, AReserveCardTakesTheSharedStartersPlaceInBothSquadsOnceTheWarningIsConfirmed) {
    const auto user = SeedClub(LocalServer);
    const auto [shared, reserveCard] = SeedSharedStarterAndReserveCard(user);
    SignIn();
    OpenPlayers();
    Advance(1_s);
    // Over the registered list, the account's registered cards against the maximum the server allows.
    std::ptrdiff_t registered = 0;
    LocalServer.Run([&](Sandbox::Backend& host) {
        // Counted on the server and not in the client, so the text in the bar is compared with an
        // independent number. The projection to `State` works through the card handles, as
        // `std::invoke` dereferences them.
        registered = std::ranges::count(Sandbox::Cards::All(host.Accounts().At(user.Id)),
                                        std::string(Sandbox::Cards::Registered), &Server::Player::State);
    });
    const auto maximum = Sandbox::Tables::Rows().Staticteammanagement.at("registered_max_players")->Value;
    EXPECT_EQ(TextOf("registeredPlayersBar/playersCount"), std::to_string(registered) + "/" + std::to_string(maximum));
    // The screen's own picture too, once its rows have come in.
    Screenshot("PlayerManagementScreen");
    Screenshot("PlayerManagementScreen_Registered");

    Tap("reserveTabButton");
    Advance(1_s);
    Tap(CardRowOf("reserveTab", reserveCard));
    Advance(500_ms);
    Screenshot("PlayerManagementScreen_Selected");
    Tap("reserveTab/swapButton");
    Advance(1_s);
    // The partner is picked among the registered cards, and the reserve stays shut meanwhile.
    EXPECT_TRUE(TabNamed("registeredTab")->IsOpened());
    EXPECT_FALSE(Button(Find("reserveTabButton")).IsInteractable());
    Screenshot("PlayerManagementScreen_SwapFocus");

    // Declined: the first card stays picked, and the lists still follow the squad once the pick is cancelled.
    Tap(CardRowOf("registeredTab", shared));
    WaitForScreen("GenericInfoPopup");
    Tap("cancelButton");
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    // Declining the warning ends the attempt but not the pick: the reserve card is still the one
    // to be swapped.
    EXPECT_EQ(Stores().GetState<PlayerSwapState>().PlayerToSwap->ServerPlayerId(), reserveCard);
    Tap("registeredTab/focusedPlayerCancelButton");
    Advance(1_s);
    // Cancelling leads back to the tab from which the pick was started.
    EXPECT_TRUE(TabNamed("reserveTab")->IsOpened());
    Tap("presetB");
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<CurrentTeamDerivativeState>().Squad->Index == 1; }));
    Advance(1_s);
    const auto squadB = Stores().GetState<CurrentTeamDerivativeState>().Squad;
    // An empty list would let the loop below pass without checking a row.
    ASSERT_FALSE(TabNamed("reserveTab")->FilteredPlayersData().empty());
    // Positions depend on the preset in use, so the rows of the reserve must be marked by squad B
    // now, although the reserve's cards themselves are the same.
    for (const auto& row : TabNamed("reserveTab")->FilteredPlayersData())
        EXPECT_EQ(row.Position, PlayerPositionHandler::GetPlayerPositionInSquad(*row.Player, squadB));
    // Back to the first preset, since the shared starter was seeded into that one and the server
    // is checked there.
    Tap("presetA");
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<CurrentTeamDerivativeState>().Squad->Index == 0; }));

    Tap(CardRowOf("reserveTab", reserveCard));
    Advance(500_ms);
    Tap("reserveTab/swapButton");
    Advance(1_s);
    Tap(CardRowOf("registeredTab", shared));
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<PlayerSwapState>().IsSwapSuccessful; }));
    Advance(1_s);
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    Screenshot("PlayerManagementScreen_Swapped");

    LocalServer.Run([&](Sandbox::Backend& host) {
        const Sandbox::Account& account = host.Accounts().At(user.Id);
        for (const TeamType type : {TeamType::Club, TeamType::Group}) {
            const auto cards = SquadCards(account, type);
            // Eighteen distinct ids show two things at once: no place was left empty of a card of
            // its own, and no card stands in two places.
            EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), 18u);
            EXPECT_EQ(std::ranges::count(cards, shared), 0);
        }
        EXPECT_EQ(std::ranges::count(SquadCards(account, TeamType::Club), reserveCard), 1);
        EXPECT_EQ(Sandbox::Cards::Find(account, shared)->State, Sandbox::Cards::Reserve);
    });
    // An index of 0 or more means that the card has a row, a negative one that it has none. The
    // two cards must have changed lists in the client too, and not just on the server.
    EXPECT_GE(TabNamed("reserveTab")->IndexOf(shared), 0);
    EXPECT_LT(TabNamed("reserveTab")->IndexOf(reserveCard), 0);
    Tap("registeredTabButton");
    Advance(1_s);
    EXPECT_GE(TabNamed("registeredTab")->IndexOf(reserveCard), 0);
}

/// A registered card outside the squad shown is unregistered from its row. One that plays for the fantasy team is
/// warned of, and goes only once that is confirmed, someone else taking its place there; one in training may not go
/// until its training is over, and the player is told why.
TEST_F(PlayersJourney, ACardUnregisteredFromTheOtherTeamsSquadIsWarnedOfAndReplacedThere) {
    const auto user = SeedClub(LocalServer);
    std::string moving, training;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto isOutfield = [&](const std::string& cardId) { return !IsKeeper(account, cardId); };
        // Registered outfield cards that stand in no squad. Two are needed: one is then put into
        // the fantasy team, the other is set to training.
        std::vector<std::string> free;
        for (const auto& card : Sandbox::Cards::All(account))
            if (card->State == Sandbox::Cards::Registered && card->Squads.empty() && isOutfield(card->Id))
                free.push_back(card->Id);
        ASSERT_GE(free.size(), 2u);
        moving = free.at(0);
        training = free.at(1);
        const auto fantasy = Sandbox::Teams::GetSquad(account, TeamType::Group, 0);
        const std::string replaced =
            *std::ranges::find_if(fantasy.Pids.begin() + 1, fantasy.Pids.begin() + 11, isOutfield);
        Sandbox::ResourceList changes;
        // `moving` now plays for the fantasy team but not for the club, whose list is opened
        // below. That makes it a card whose row offers to unregister it while another squad still
        // needs it.
        Sandbox::Teams::ReplacePlayer(changes, account, fantasy.Id, replaced, moving);
        // The training starts at the server's present time, so it is still running in the first
        // part of the test and over after the hour skipped later.
        StartTraining(Sandbox::Cards::Edit(account, training), host.Now());
    });
    // The card's state as the server has it, which can differ from the client's until an answer
    // has arrived.
    const auto stateOf = [&](const std::string& cardId) {
        std::string state;
        LocalServer.Run(
            [&](Sandbox::Backend& host) { state = Sandbox::Cards::Find(host.Accounts().At(user.Id), cardId)->State; });
        return state;
    };
    const auto nameOf = [](const std::string& cardId) {
        return FindPlayer(Stores().GetState<PlayersState>().Cards(), cardId)->Name;
    };
    SignIn();
    OpenPlayers();
    Advance(1_s);
    // Selects the card's row, asks to unregister it and returns with the popup on top. The caller
    // answers it.
    const auto askToUnregister = [&](const std::string& cardId) {
        Tap(CardRowOf("registeredTab", cardId));
        Advance(500_ms);
        Tap("registeredTab/unregisterButton");
        WaitForScreen("GenericInfoPopup");
    };

    // Read beforehand, as the texts before and after the move are both compared with it.
    const std::string name = nameOf(moving);
    askToUnregister(moving);
    EXPECT_EQ(TextOf("title"), "Move player");
    EXPECT_TRUE(TextOf("text").starts_with(name + " is in your fantasy team's squad.")) << TextOf("text");
    Screenshot("GenericInfoPopup_UnregisterFromTheOtherTeam");
    Tap("cancelButton");
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    Advance(1_s);
    // Declined, so the warning must have come before anything was sent.
    EXPECT_TRUE(LocalServer.Requests("PUT /players/registry/replace").empty());
    EXPECT_EQ(stateOf(moving), Sandbox::Cards::Registered);

    // The card is still picked.
    Tap("registeredTab/unregisterButton");
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForText(name + " has been unregistered.");
    Advance(300_ms);
    Screenshot("PlayerManagementScreen_Unregistered");
    EXPECT_EQ(stateOf(moving), Sandbox::Cards::Reserve);
    // The squad is full again with eighteen different cards and `moving` is not among them, so
    // someone else has taken his place.
    LocalServer.Run([&](Sandbox::Backend& host) {
        const auto cards = SquadCards(host.Accounts().At(user.Id), TeamType::Group);
        EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), 18u);
        EXPECT_EQ(std::ranges::count(cards, moving), 0);
    });
    // The client's list follows a moment after the message, hence the wait.
    EXPECT_TRUE(RunUntil([&] { return TabNamed("registeredTab")->IndexOf(moving) < 0; }));

    askToUnregister(training);
    EXPECT_EQ(TextOf("title"), "Training in progress");
    EXPECT_EQ(TextOf("text"), "A player in intensive training can't be moved until the training is over.");
    // This popup is a refusal and not a question, so its one way out is the confirm button.
    EXPECT_FALSE(IsShown("cancelButton"));
    Screenshot("GenericInfoPopup_UnregisterInTraining");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    Advance(1_s);
    // Still empty, although `moving` has been unregistered by now: a card that a squad needs goes
    // by the replace request, and the card in training has sent nothing.
    EXPECT_TRUE(LocalServer.Requests("DELETE /players/registry/{card}").empty());
    EXPECT_EQ(stateOf(training), Sandbox::Cards::Registered);

    // Once its hour is up the game reports the training over, and the card goes like any other.
    Skip(1_h);
    ASSERT_TRUE(RunUntil([&] {
        const auto card = FindPlayer(Stores().GetState<PlayersState>().Cards(), training);
        return !PlayersHandler::IsIntensiveTrainingInProgress(*card->ServerPlayer);
    }));
    // Exactly one report that the training is over, so the client does not repeat it while it
    // waits for the answer.
    EXPECT_EQ(LocalServer.Requests("POST /clubhouse/intensivetraining/complete").size(), 1u);
    // The helper above is not used here because it waits for a popup: this card is in no squad and
    // no longer in training, so it goes without a question.
    Tap(CardRowOf("registeredTab", training));
    Advance(500_ms);
    Tap("registeredTab/unregisterButton");
    WaitForText(nameOf(training) + " has been unregistered.");
    EXPECT_EQ(stateOf(training), Sandbox::Cards::Reserve);

    Tap("reserveTabButton");
    Advance(1_s);
    EXPECT_GE(TabNamed("reserveTab")->IndexOf(moving), 0);
}

/// A keeper who stands in the fantasy team's squad beside every other registered keeper has nobody to take his place
/// there: his unregistering is refused with that reason, after the warning, and nothing changes.
TEST_F(PlayersJourney, AKeeperWhomNoRegisteredKeeperCouldReplaceStaysWithItsReason) {
    const auto user = SeedClub(LocalServer);
    std::string leaving;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        // Copies from before the changes. The club's squad is compared with the bench later, and
        // the fantasy squad's places are the start of the local bench list.
        const auto club = Sandbox::Teams::GetSquad(account, TeamType::Club, 0);
        const auto fantasy = Sandbox::Teams::GetSquad(account, TeamType::Group, 0);
        // Registered keepers who are not in the fantasy squad yet; those who are need no seat.
        std::vector<std::string> keepers;
        for (const auto& card : Sandbox::Cards::All(account)) {
            if (card->State == Sandbox::Cards::Registered && IsKeeper(account, card->Id) &&
                std::ranges::count(fantasy.Pids, card->Id) == 0)
                keepers.push_back(card->Id);
        }
        // Every registered keeper onto the fantasy bench; those without a squad that find no room leave the registry.
        std::vector<std::string> bench(fantasy.Pids.begin() + 11, fantasy.Pids.end());
        Sandbox::ResourceList changes;
        for (const std::string& keeper : keepers) {
            // Looks for a bench seat held by an outfield player, so a keeper who already sits
            // there is not pushed out by another.
            const auto seat =
                std::ranges::find_if(bench, [&](const std::string& id) { return !IsKeeper(account, id); });
            if (seat != bench.end()) {
                // The squad on the server and the local `bench` have to change together. If
                // `*seat` kept its old id, the next keeper would be sent to the same seat. With
                // seven bench seats, one held by a keeper, six more keepers find room.
                Sandbox::Teams::ReplacePlayer(changes, account, fantasy.Id, *seat, keeper);
                *seat = keeper;
            } else {
                // A keeper who still stands in a squad must not simply be sent to the reserve, so
                // this is checked before his state is changed.
                ASSERT_TRUE(Sandbox::Cards::Find(account, keeper)->Squads.empty());
                Sandbox::Cards::SetState(account, keeper, Sandbox::Cards::Reserve);
            }
        }
        // He has to be outside the club's squad, because the club's list is the one opened and its
        // rows offer to unregister a card outside the squad shown.
        const auto outsideTheClubSquad = std::ranges::find_if(bench, [&](const std::string& id) {
            return IsKeeper(account, id) && std::ranges::count(club.Pids, id) == 0;
        });
        ASSERT_NE(outsideTheClubSquad, bench.end());
        leaving = *outsideTheClubSquad;
    });
    SignIn();
    OpenPlayers();
    Advance(1_s);
    Tap(CardRowOf("registeredTab", leaving));
    Advance(500_ms);
    Tap("registeredTab/unregisterButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_EQ(TextOf("title"), "Move player");
    Tap("confirmButton");
    // The second popup has the same screen name as the first, so it is recognised by its text.
    WaitForText("This player is in a squad, and no registered player can take his place.");
    EXPECT_EQ(TextOf("title"), "Can't swap players");
    Advance(300_ms);
    Screenshot("GenericInfoPopup_NoReplacement");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    // Neither way of unregistering was tried: the client found out by itself that nobody could
    // take the place.
    EXPECT_TRUE(LocalServer.Requests("PUT /players/registry/replace").empty());
    EXPECT_TRUE(LocalServer.Requests("DELETE /players/registry/{card}").empty());
    EXPECT_GE(TabNamed("registeredTab")->IndexOf(leaving), 0);
}

/// A swap that would bring a player into the squad a second time, or move a card in training, is refused with its
/// reason; the first card stays picked for another partner, and nothing is saved.
TEST_F(PlayersJourney, ASwapThatWouldDoubleAPlayerOrMoveOneInTrainingIsRefusedWithItsReason) {
    const auto user = SeedClub(LocalServer);
    std::string benched, twin, training, partner;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto isOutfield = [&](const std::string& cardId) { return !IsKeeper(account, cardId); };
        const auto club = Sandbox::Teams::GetSquad(account, TeamType::Club, 0);
        // An outfield card on the club's bench, in the places from 11 on. It is in the squad and
        // so can be the one that gives up its place.
        benched = *std::ranges::find_if(club.Pids.begin() + 11, club.Pids.end(), isOutfield);
        const std::string starter = *std::ranges::find_if(club.Pids.begin() + 1, club.Pids.begin() + 11, isOutfield);
        // A second card of a player who already starts for the club, registered but in no squad.
        // Swapping the benched card for it would put that player into the squad twice.
        twin = Sandbox::Cards::Grant(
                   host, account,
                   {.Spid = Sandbox::Cards::Find(account, starter)->Spid, .State = Sandbox::Cards::Registered})
                   ->Id;
        // A registered outfield card outside the squads, as partner for the card in training. The
        // twin is left out, so that the second refusal is about the training and not about a
        // doubled player. Of several matches the last one is kept.
        for (const auto& card : Sandbox::Cards::All(account))
            if (card->State == Sandbox::Cards::Registered && card->Squads.empty() && card->Id != twin &&
                isOutfield(card->Id))
                partner = card->Id;
        ASSERT_FALSE(partner.empty());
        const std::int64_t fresh = NewOutfieldPlayer(account).Spid;
        training = Sandbox::Cards::Grant(host, account, {.Spid = fresh, .State = Sandbox::Cards::Reserve})->Id;
        StartTraining(Sandbox::Cards::Edit(account, training), host.Now());
    });
    SignIn();
    OpenPlayers();
    Advance(1_s);
    // The id of the card picked for a swap, or an empty string when there is none, so it can be
    // compared without a check for null.
    const auto picked = [] {
        const auto& card = Stores().GetState<PlayerSwapState>().PlayerToSwap;
        return card ? card->ServerPlayerId() : std::string();
    };

    // The first card picked on its tab, the second among the registered cards; the refusal read and confirmed.
    const auto expectRefused = [&](const std::string& tab, const std::string& first, const std::string& second,
                                   const std::string& title, const std::string& text, const std::string& picture) {
        // The first card may come from either tab, while the second is tapped among the registered
        // cards, which is the list that opens for the pick.
        Tap(CardRowOf(tab, first));
        Advance(500_ms);
        Tap(tab + "/swapButton");
        Advance(1_s);
        Tap(CardRowOf("registeredTab", second));
        WaitForScreen("GenericInfoPopup");
        EXPECT_EQ(TextOf("title"), title);
        EXPECT_EQ(TextOf("text"), text);
        Screenshot(picture);
        Tap("confirmButton");
        WaitForScreen(ScreenNames::PlayerManagementScreen);
        // The refusal keeps the first card picked, so the user can go on to another partner.
        EXPECT_EQ(picked(), first);
        // Both routes by which a swap could be saved are checked, as the two cases differ in
        // whether the card picked first is registered.
        EXPECT_TRUE(LocalServer.Requests("PUT /players/registry/replace").empty());
        EXPECT_TRUE(LocalServer.Requests("POST /teamsquadlist/{tid}/{squad}").empty());
    };

    expectRefused("registeredTab", benched, twin, "Can't swap players",
                  "This player is already in the squad with another card.", "GenericInfoPopup_SwapDuplicate");
    // The refused card is still picked. The pick has to be cancelled before another card can start
    // a swap of its own.
    Tap("registeredTab/focusedPlayerCancelButton");
    Advance(1_s);
    Tap("reserveTabButton");
    Advance(1_s);
    expectRefused("reserveTab", training, partner, "Move player",
                  "A player in intensive training can't be moved until the training is over.",
                  "GenericInfoPopup_SwapInTraining");
}

// The tap and the sort follow each other directly, so the rows change places while the swap is
// under way. It has to hold on to the card that was tapped and not to the row's number.
TEST_F(PlayersJourney, TheCardTappedForASwapIsSwappedEvenWhenTheListIsSortedMeanwhile) {
    SeedClub(LocalServer);
    SignIn();
    OpenPlayers();
    const auto squad = Stores().GetState<CurrentTeamDerivativeState>().Squad;
    const auto& cards = Stores().GetState<PlayersState>().Cards();
    // The first outfield card of the squad's places from `from` up to, but not including, `to`: 1
    // to 11 covers the starters after the first place, 11 to 18 the bench.
    const auto outfield = [&](int from, int to) {
        for (int index = from; index < to; ++index) {
            const auto card = FindPlayer(cards, squad->PlayerIds().at(index));
            if (!card->IsGoalKeeper())
                return card;
        }
        Fail("No outfield player there.");
    };
    const auto starter = outfield(1, 11), substitute = outfield(11, 18);
    // Noted before the swap, as the starter's place is what the substitute has to get.
    const PlayerPosition slot = PlayerPositionHandler::GetPlayerPositionInSquad(*starter, squad);

    Tap(CardRowOf("registeredTab", substitute->ServerPlayerId()));
    Advance(500_ms);
    Tap("registeredTab/swapButton");
    Advance(1_s);
    // The row is looked up before the two taps, so that nothing but the tap itself lies between
    // choosing the card and sorting.
    const Node starterRow = CardRowOf("registeredTab", starter->ServerPlayerId());
    Tap(starterRow);
    Tap("registeredTab/ovrSorter");
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<PlayerSwapState>().IsSwapSuccessful; }));
    const auto swapped = Stores().GetState<CurrentTeamDerivativeState>().Squad;
    EXPECT_EQ(PlayerPositionHandler::GetPlayerPositionInSquad(*substitute, swapped), slot);
    // The starter has taken the substitute's place on the bench, so the two have really changed
    // places.
    EXPECT_EQ(PlayerPositionHandler::GetPlayerPositionInSquad(*starter, swapped), PlayerPosition::SUB);
}

// The first card is picked among the registered cards and the second in the reserve, and the store
// has to hold them in that order.
TEST_F(PlayersJourney, AComparisonPicksItsSecondCardInEitherList) {
    const auto user = SeedClub(LocalServer);
    const auto [shared, reserveCard] = SeedSharedStarterAndReserveCard(user);
    SignIn();
    OpenPlayers();
    Tap(CardRowOf("registeredTab", shared));
    Advance(500_ms);
    Tap("registeredTab/compareButton");
    Advance(1_s);
    // The first card cannot be picked against itself, and the presets wait.
    const auto& rows = TabNamed("registeredTab")->FilteredPlayersData();
    // The card picked stays in its list but is inactive there.
    EXPECT_FALSE(rows.at(TabNamed("registeredTab")->IndexOf(shared)).IsActive);
    EXPECT_FALSE(Toggle(Find("presetB")).IsInteractable());
    Screenshot("PlayerManagementScreen_CompareFocus");

    Tap("reserveTabButton");
    Advance(1_s);
    Tap(CardRowOf("reserveTab", reserveCard));
    // A reference into the store, so the wait below sees the second card as soon as it is set.
    const auto& compared = Stores().GetState<PlayerCompareState>();
    ASSERT_TRUE(RunUntil([&] { return compared.SecondPlayerDisplayData.Get().has_value(); }));
    EXPECT_EQ(compared.FirstPlayerDisplayData.Get()->ServerPlayerId(), shared);
    EXPECT_EQ(compared.SecondPlayerDisplayData.Get()->ServerPlayerId(), reserveCard);
}

// Goes through the buttons of a selected row one after another: info, compare, lock and release.
// Each popup is left with the back key, which has to lead back to the list with the next row
// usable.
TEST_F(PlayersJourney, TheButtonsOfARowOpenTheCardsPopups) {
    const auto user = SeedClub(LocalServer);
    std::string plain, trained;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto spids = Sandbox::World::CardsRated(60, 70);
        // The cards are given grades 0 and 4. The ungraded one is the card whose release is opened
        // at the end.
        plain = Sandbox::Cards::Grant(host, account,
                                      {.Spid = spids.at(0)->Spid, .Grade = 0, .State = Sandbox::Cards::Reserve})
                    ->Id;
        trained = Sandbox::Cards::Grant(host, account,
                                        {.Spid = spids.at(1)->Spid, .Grade = 4, .State = Sandbox::Cards::Reserve})
                      ->Id;
    });
    SignIn();
    OpenPlayers();
    // The card at place 1 of the squad, so the row tapped is that of a starter in the preset
    // shown.
    const std::string starter = Stores().GetState<CurrentTeamDerivativeState>().Squad->PlayerIds().at(1);

    Tap(CardRowOf("registeredTab", starter));
    Advance(500_ms);
    // The selected row stands taller, with its buttons, and the rows beside it make room.
    const auto& rows = Find("registeredTab/scroll").GetComponent<AdaptiveScroll>()->GetCreatedItems();
    const int selected = TabNamed("registeredTab")->IndexOf(starter);
    const Bounds tall = rows.at(selected)->GetNode().Rect().WorldBounds();
    // A neighbour may not exist: beside the first row, `selected - 1` is -1, and beside the last
    // one built the next index is absent. Such a side is skipped.
    for (const int beside : {selected - 1, selected + 1}) {
        if (!rows.contains(beside))
            continue;
        const Bounds row = rows.at(beside)->GetNode().Rect().WorldBounds();
        EXPECT_GT(tall.Size().Y, row.Size().Y + 50) << beside;
        // The rows must not overlap, with one unit allowed for rounding. For a selected row from
        // 300 to 480, a neighbour may end at 301 or start at 479, but not reach further in.
        EXPECT_TRUE(row.Max.Y <= tall.Min.Y + 1 || row.Min.Y >= tall.Max.Y - 1) << "row " << beside << " lies under it";
    }
    Tap("registeredTab/infoButton");
    WaitForScreen("PlayerInfoPopup");
    EXPECT_TRUE(ShowsText(FindPlayer(Stores().GetState<PlayersState>().Cards(), starter)->Name));
    PressBack();
    WaitForScreen(ScreenNames::PlayerManagementScreen);

    // The second card of a comparison comes from the other list.
    Tap("registeredTab/compareButton");
    Advance(1_s);
    Tap("reserveTabButton");
    Advance(1_s);
    Tap(CardRowOf("reserveTab", trained));
    WaitForScreen("PlayerComparePopup");
    EXPECT_TRUE(ShowsText(FindPlayer(Stores().GetState<PlayersState>().Cards(), trained)->Name));
    PressBack();
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    Advance(1_s);
    // The first card stays picked for another comparison, until the pick is cancelled.
    EXPECT_TRUE(TabNamed("reserveTab")->IsFocused());
    Screenshot("PlayerManagementScreen_AfterComparison");
    Tap("reserveTab/focusedPlayerCancelButton");
    Advance(1_s);

    Tap("reserveTabButton");
    Advance(1_s);
    Tap(CardRowOf("reserveTab", trained));
    Advance(500_ms);
    Tap("reserveTab/lockButton");
    WaitForScreen("PlayerLockInfoPopup");
    Tap("confirmButton");
    WaitForScreen("PlayerLockCertificationPopup");
    EXPECT_TRUE(ShowsText("Choose a lock PIN"));
    PressBack();
    WaitForScreen(ScreenNames::PlayerManagementScreen);

    Tap(CardRowOf("reserveTab", plain));
    Advance(500_ms);
    Tap("reserveTab/releaseButton");
    WaitForScreen("PlayerReleasePopup");
    // The popup opens with the card of the row already counted.
    EXPECT_EQ(TextOf("counter"), "1/10");
    PressBack();
    WaitForScreen(ScreenNames::PlayerManagementScreen);
}

// The guide shows sample cards that the user does not own. They have to look like rows of the list
// while leaving the cards in the store, and the real list behind the guide, as they were.
TEST_F(PlayersJourney, TheRegistrationGuideShowsItsSampleCardsWithoutTouchingTheUsers) {
    const auto user = SeedClub(LocalServer);
    SignIn();
    // Done after the sign-in, so the client still holds the state that it read then. The refresh
    // on the next line tells it that guide 1 is open again; without it the guide would not be
    // forced.
    LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::Guides::Forget(host.Accounts().At(user.Id), 1); });
    Await(Core::ServiceLocator::Get<TutorialApi>().RequestTutorialStateRefresh());
    const std::size_t owned = Stores().GetState<PlayersState>().Cards().size();
    std::vector<std::string> names;
    // The names expected are built from the same sample Spids that the guide uses: the Spid is
    // reduced to the player's id, and the short name is asked for with that.
    for (const std::int64_t spid : TutorialConstants::PlayersSpidsUsedInManagementTutorial) {
        const auto id = static_cast<int>(PlayersHandler::SpidToPlayerId(spid));
        names.push_back(Await(Core::ServiceLocator::Get<Localization>().GetPlayerShortName(id)).value());
    }

    // Forced on the first visit of the list, and again from its help button.
    for (int visit = 0; visit < 2; ++visit) {
        if (visit == 0) {
            Tap("clubTeamButton");
            WaitForScreen(ScreenNames::ClubTeamMainScreen);
            Tap("playersButton");
        } else {
            Tap("helpButton");
        }
        WaitForScreen("TutorialImagePopupScreen");
        // The guide cannot be closed right after it opens; the end of this test shows that. A
        // second is enough for its button to work.
        Advance(1_s);
        for (const auto& name : names)
            EXPECT_TRUE(ShowsText(name)) << name;
        EXPECT_EQ(TextOf("warningTipText"), names.back() + " is in the reserve: register him before you pick him.");
        Screenshot(visit == 0 ? "TutorialImagePopupScreen_Registration" : "TutorialImagePopupScreen");
        Tap("gotItButton");
        WaitForScreen(ScreenNames::PlayerManagementScreen);
    }
    // One report for each of the two rounds.
    EXPECT_EQ(LocalServer.Requests("POST /m/playguide/end/1").size(), 2u);

    // A sample that could not be fetched is left out, and the others still show.
    const std::int64_t missing = TutorialConstants::PlayersSpidsUsedInManagementTutorial.front();
    // Takes one sample out of the data fetched in advance, as if its request had failed, and then
    // opens the guide a third time.
    Stores().GetState<TutorialState>().PlayerManagementPreFetchedDataMap->erase(missing);
    Tap("helpButton");
    // Waited for without a picture: the guide's own picture is the whole one above.
    ASSERT_TRUE(
        RunUntil([&] { return Screens().GetTopScreenName() == "TutorialImagePopupScreen" && IsReadyForInput(); }));
    Advance(400_ms);
    // The gap is logged exactly once. Taking the log also accounts for a message that the test
    // expects.
    EXPECT_EQ(TakeLogs("No prefetched data for spid " + std::to_string(missing)), 1);
    const auto rows = Find("guideAnimations").GetComponentsInChildren<PlayerManagementScrollItem>();
    // Counts active rows, because the row of the missing sample may still exist as a hidden node.
    EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row->GetNode().IsActive(); }), 2);
    EXPECT_TRUE(ShowsText(names.at(1)));
    // The back key closes the guide too, once it could be closed at all.
    PressBack();
    // About half a second after opening, the back key has no effect. After another second the same
    // key closes the guide.
    Advance(100_ms);
    EXPECT_EQ(Screens().GetTopScreenName(), "TutorialImagePopupScreen");
    Advance(1_s);
    PressBack();
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    // No sample has found its way into the user's cards, and the loop after it checks the same for
    // the rows by the prefix of the samples' ids.
    EXPECT_EQ(Stores().GetState<PlayersState>().Cards().size(), owned);
    for (const auto& row : TabNamed("registeredTab")->FilteredPlayersData())
        EXPECT_FALSE(row.Player->ServerPlayerId().starts_with("dummy_"));
}

// The registration guide's start report refused at once, and its resend too: once the notice is confirmed, the list
// lets the player go.
TEST_F(PlayersJourney, ARegistrationGuideReportResetAtOnceLeavesTheListUsable) {
    const auto user = SeedClub(LocalServer);
    EnterHub();
    LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::Guides::Forget(host.Accounts().At(user.Id), 1); });
    Await(Core::ServiceLocator::Get<TutorialApi>().RequestTutorialStateRefresh());
    // Set before the list is opened, since the report is sent as the guide starts there. It
    // applies to the resending too, so the client cannot get through on a second try.
    LocalServer.ResetEverySending("POST /m/playguide/start/1");
    Tap("managementTab");
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    // The same way as in `OpenFantasyPlayers`, but without waiting for the list: the failed report
    // interrupts the arrival, and the shared check takes over from this tap.
    Tap("playersButton");
    ExpectAWayHomeAfterTheResetOf("POST /m/playguide/start/1", ScreenNames::PlayerManagementScreen);
}

// Two things want the top of the screen at once, in both orders. Neither may leave the other out
// of reach, and the list has to work again afterwards.
TEST_F(PlayersJourney, ANoticeRaisedBeforeOrDuringTheRegistrationGuideCanBeConfirmedOnceTheGuideIsDone) {
    const auto user = SeedClub(LocalServer);
    SignIn();
    LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::Guides::Forget(host.Accounts().At(user.Id), 1); });
    Await(Core::ServiceLocator::Get<TutorialApi>().RequestTutorialStateRefresh());
    // The scouters' late refusal puts up the trade's notice wherever the user has gone meanwhile.
    const auto raiseNotice = [&] {
        // Refuses one request, the one that the action on the next line sends, so nothing later in
        // the test is affected. The lambda returns whether the notice came to the top.
        LocalServer.Refuse("GET /recycle/scouter", Sandbox::Refusal(Server::ErrorCodeGameServer::SCOUTER_NOT_FOUND), 1);
        Stores().Dispatch(TradeScouterInfoRequestedAction{});
        return RunUntil([] { return Screens().GetTopScreenName() == "GenericInfoPopup"; });
    };

    // First the guide opens over the list and the notice comes while it is shown (a popup opened then lies under the
    // guide's backdrop); then the notice is up when the guide is asked for from the help button.
    for (const bool isNoticeFirst : {false, true}) {
        SCOPED_TRACE(isNoticeFirst ? "the notice first" : "the guide first");
        if (isNoticeFirst) {
            ASSERT_TRUE(raiseNotice());
            // Sent to the store instead of tapped, as the notice lies over the screen's help
            // button at this moment.
            Stores().Dispatch(PlayerManagementHelpButtonPressedAction{});
        } else {
            Tap("clubTeamButton");
            WaitForScreen(ScreenNames::ClubTeamMainScreen);
            Tap("playersButton");
        }
        // Asks whether the guide is open at all and not whether it is on top, because in one of
        // the two orders the notice is up as well.
        ASSERT_TRUE(RunUntil([] { return Screens().OpenConfig<TutorialImagePopupScreenConfig>() != nullptr; }));
        if (!isNoticeFirst)
            ASSERT_TRUE(raiseNotice());
        Advance(1_s);
        // The same order in both rounds: the guide is dealt with first, and then the notice has to
        // be within reach.
        Tap("gotItButton");
        Tap("confirmButton");
        ASSERT_TRUE(RunUntil([] { return !Screens().IsAnyPopupOpened(); }));
        EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::PlayerManagementScreen);
    }
    EXPECT_EQ(LocalServer.Requests("POST /m/playguide/end/1").size(), 2u);
    // Once the guide is gone, the back key leads from the list again.
    PressBack();
    WaitForScreen(ScreenNames::ClubTeamMainScreen);
}

// Changes two players on the field and leaves for the player list without a save button. The new
// line-up has to be in the store by the time the list is shown.
TEST_F(PlayersJourney, TheSquadScreenSavesItsEditsOnTheWayToThePlayers) {
    SignIn();
    Tap("clubTeamButton");
    WaitForScreen(ScreenNames::ClubTeamMainScreen);
    Tap("squadButton");
    WaitForScreen(ScreenNames::SquadManagementScreen);
    Advance(500_ms);
    // A visit to the roles and back before the edit, so the field that is edited below is one that
    // has been returned to.
    Tap("squadRolesButton");
    WaitForScreen(ScreenNames::PlayerRoleScreen);
    PressBack();
    WaitForScreen(ScreenNames::SquadManagementScreen);

    // A copy of the field's tokens, so removing the goalkeeper from it does not touch the field.
    // The two players taken from it are then sure to be outfield players.
    auto tokens = Find("field").GetComponent<FieldBase>()->FieldPlayers();
    std::erase_if(tokens, [](const auto& token) { return token->GetPlayerData()->IsGoalKeeper(); });
    // The players are noted before the taps, since a token may stand for someone else once the
    // places are changed.
    const auto first = tokens.at(0)->GetPlayerData(), second = tokens.at(1)->GetPlayerData();
    const auto stored = Stores().GetState<CurrentTeamDerivativeState>().Squad;
    const PlayerPosition firstSlot = PlayerPositionHandler::GetPlayerPositionInSquad(*first, stored);
    // Tapping one token and then another exchanges the two players. The few frames in between keep
    // the taps apart, so they count as two.
    TapAt(tokens.at(0)->GetDragCenter());
    Step(3);
    TapAt(tokens.at(1)->GetDragCenter());
    Advance(500_ms);

    Tap("squadPlayersButton");
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    // Read anew: `stored` still is the squad from before the edit, and its position for the first
    // player is what the second must have now.
    const auto saved = Stores().GetState<CurrentTeamDerivativeState>().Squad;
    EXPECT_EQ(PlayerPositionHandler::GetPlayerPositionInSquad(*second, saved), firstSlot);
}

// The trade takes reserve cards: its button floats over the reserve list alone, and that list alone keeps room for it
// under its last row.
TEST_F(PlayersJourney, TheTradeButtonFloatsOverTheReserveAloneAndLeavesItsLastRowInViewAtTheEnd) {
    const auto user = SeedClub(LocalServer);
    // Enough rows for the reserve to be longer than the screen, as otherwise there would be no end
    // to scroll to.
    SeedReserve(user, 20);
    SignIn();
    OpenPlayers();
    Advance(1_s);
    // Swiped on to a standstill, the list's last row and the gap between it and the list's bottom.
    const auto lastRowAtTheEnd = [&](const std::string& tab) {
        // Swipes until a swipe changes nothing. Starting at -1 makes sure of a first round:
        // positions of 0, 900, 1500 and 1500 again end it after three swipes. The pause lets the
        // list stop gliding, or a position in motion would be compared.
        for (float position = -1; position != TabNamed(tab)->ScrollPosition();) {
            position = TabNamed(tab)->ScrollPosition();
            Drag(tab + "/scroll", {0, 1200});
            Advance(2_s);
        }
        const auto& rows = Find(tab + "/scroll").GetComponent<AdaptiveScroll>()->GetCreatedItems();
        EXPECT_FALSE(rows.empty()) << tab;
        // The created rows are ordered by index, so the last entry is the lowest row. The next
        // check makes sure that it is the end of the list, with an index one less than the number
        // of cards.
        const auto last = rows.rbegin();
        EXPECT_EQ(last->first + 1, static_cast<int>(TabNamed(tab)->FilteredPlayersData().size())) << tab;
        const Bounds row = last->second->GetNode().Rect().WorldBounds();
        // World coordinates grow upwards, so `Min.Y` is the bottom edge: a row ending at 130 in a
        // list ending at 100 leaves a gap of 30.
        return std::pair{row, row.Min.Y - Find(tab + "/scroll").Rect().WorldBounds().Min.Y};
    };

    EXPECT_FALSE(IsShown("reserveTradeButton")) << "over the registered list";
    const auto [registeredRow, registeredGap] = lastRowAtTheEnd("registeredTab");
    EXPECT_LT(registeredGap, 24) << "the registered list keeps room for a button that it does not have";
    Screenshot("PlayerManagementScreen_RegisteredEnd");

    Tap("reserveTabButton");
    Advance(1_s);
    ASSERT_TRUE(IsShown("reserveTradeButton"));
    const Bounds button = Find("reserveTradeButton").Rect().WorldBounds();
    const auto [reserveRow, reserveGap] = lastRowAtTheEnd("reserveTab");
    EXPECT_FALSE(reserveRow.Overlaps(button));
    // The room under the last row has to be at least as high as the button, so the row can be
    // scrolled clear of it.
    EXPECT_GE(reserveGap, button.Size().Y);
    Screenshot("PlayerManagementScreen_ReserveEnd");

    Tap("registeredTabButton");
    Advance(1_s);
    EXPECT_FALSE(IsShown("reserveTradeButton")) << "back on the registered list";
}

/// Each sorter in use shows its name or icon whole beside its arrow, and only it carries one.
TEST_F(PlayersJourney, EachSorterInUseShowsItsNameWholeBesideItsArrow) {
    SeedClub(LocalServer);
    SignIn();
    OpenPlayers();
    Advance(1_s);
    // The default sorter is in this list but not among those tapped below: it is there to show
    // that it loses its arrow when another is in use.
    const std::vector<std::string> sorters = {"defaultSorter", "ovrSorter",  "positionSorter",
                                              "craftSorter",   "lockSorter", "valueSorter"};
    for (const std::string& used : {"ovrSorter", "positionSorter", "craftSorter", "lockSorter", "valueSorter"}) {
        Tap("registeredTab/" + used);
        Advance(500_ms);
        for (const std::string& sorter : sorters) {
            const Node face = Find("registeredTab/" + sorter);
            // Comparing with `sorter == used` checks both directions at once: the sorter in use
            // has its arrow, and the other five have none.
            EXPECT_EQ(face.Find("arrow").IsActive(), sorter == used) << used << ": " << sorter;
            // A sorter may show an icon instead of a name, so the label is judged only if it is
            // active.
            const Node label = face.Find("label");
            if (label.IsActive())
                EXPECT_FALSE(label.Get("truncated").ToBool()) << used << ": " << sorter;
            // What it shows stays within the button.
            const Bounds button = face.Rect().WorldBounds();
            // Checks the parts one by one, with one unit allowed for rounding. An inactive part is
            // left out, as its bounds say nothing about what is seen.
            for (const char* part : {"glyph", "label", "arrow"}) {
                const Node shown = face.Find(part);
                if (shown.IsActive()) {
                    const Bounds bounds = shown.Rect().WorldBounds();
                    EXPECT_TRUE(bounds.Min.X >= button.Min.X - 1 && bounds.Max.X <= button.Max.X + 1)
                        << used << ": " << sorter << "'s " << part;
                }
            }
        }
        Screenshot("PlayerManagementScreen_SortedBy-" + used);
    }
}

/// More registered cards than the maximum fill the whole bar over the list, and no segment runs past its end.
TEST_F(PlayersJourney, MoreRegisteredCardsThanTheMaximumFillTheWholeBar) {
    const auto user = SeedClub(LocalServer);
    const auto maximum = Sandbox::Tables::Rows().Staticteammanagement.at("registered_max_players")->Value;
    std::ptrdiff_t registered = 0;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto& cards = Sandbox::World::Cards();
        registered = std::ranges::count(Sandbox::Cards::All(account), std::string(Sandbox::Cards::Registered),
                                        &Server::Player::State);
        // Grants cards until the count is one above the maximum. With 48 registered and a maximum
        // of 50, the loop runs for 48, 49 and 50 and ends at 51. The counter goes along with the
        // grants, so it is also the number expected on screen.
        for (std::size_t index = 0; registered <= maximum; ++index, ++registered)
            Sandbox::Cards::Grant(host, account, {.Spid = cards.at(index).Spid, .State = Sandbox::Cards::Registered});
    });
    SignIn();
    OpenPlayers();
    Advance(1_s);
    // The text gives the true count even above the maximum, such as "51/50"; it is the bar that is
    // limited.
    EXPECT_EQ(TextOf("registeredPlayersBar/playersCount"), std::to_string(registered) + "/" + std::to_string(maximum));
    const Bounds track = Find("registeredPlayersBar/track").Rect().WorldBounds();
    // Start and end begin at the opposite edges of the track, so the first segment inside it
    // replaces both. After the loop they hold the outermost edges of the four segments.
    float start = track.Max.X;
    float end = track.Min.X;
    for (const char* segment : {"fwCounter", "mfCounter", "dfCounter", "gkCounter"}) {
        const Bounds bounds = Find(std::string("registeredPlayersBar/") + segment).Rect().WorldBounds();
        start = std::min(start, bounds.Min.X);
        end = std::max(end, bounds.Max.X);
    }
    EXPECT_NEAR(start, track.Min.X, 1);
    EXPECT_NEAR(end, track.Max.X, 1) << "the segments end with the bar";
    Screenshot("PlayerManagementScreen_RegisteredOverTheMaximum");
}

/// With no card in the reserve its tab says so, in place of rows.
TEST_F(PlayersJourney, AnEmptyReserveSaysSoInPlaceOfItsRows) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        // The ids are collected first and the cards removed afterwards, so the walk over the
        // account's cards is not disturbed by the removal.
        std::vector<std::string> reserve;
        for (const auto& card : Sandbox::Cards::All(account))
            if (card->State == Sandbox::Cards::Reserve)
                reserve.push_back(card->Id);
        for (const std::string& id : reserve)
            Sandbox::Cards::Remove(account, id);
    });
    SignIn();
    OpenPlayers();
    Tap("reserveTabButton");
    // There will be no row to wait for, so the end of loading is the sign that the reserve has
    // been dealt with. Checked too early, the empty list could be mistaken for one still on its
    // way.
    ASSERT_TRUE(RunUntil([&] { return !Find("reserveTab/scroll").Get("loading").ToBool(); }));
    Advance(500_ms);
    EXPECT_TRUE(Stores().GetState<PlayersState>().ReserveCards->empty());
    EXPECT_EQ(TextOf("reserveTab/scroll"), "Your reserve is empty");
    Screenshot("PlayerManagementScreen_ReserveEmpty");
}

// The fantasy team's tab has a title of its own and carries a counter of the form "(used/limit"
// after its marks, which is also its last mark in view. The layout check is told so.
TEST_F(PlayersJourney, TheFantasyTeamsListCountsItsSalaryAgainstTheCap) {
    EnterHub();
    OpenFantasyPlayers();
    Screenshot("PlayerManagementScreen_Fantasy");
    EXPECT_EQ(TextOf("registeredTabButton/label"), "Fantasy squad");
    const std::string counter = TextOf("registeredTabCounter");
    EXPECT_TRUE(counter.starts_with("(") && counter.find('/') != std::string::npos) << counter;
    ExpectEachTabsNameBesideItsMarks("registeredTabCounter");
}

// A bench card that every swap would push over the cap is told of for a while as it is tapped.
TEST_F(PlayersJourney, ABenchCardThatNoSwapCouldAffordIsToldOfOnTheList) {
    const auto user = SeedClub(LocalServer);
    auto outfield = Sandbox::World::CardsRated(0, 200);
    // Goalkeepers are left out, so the card chosen is the dearest outfield player in the world's
    // table.
    std::erase_if(outfield, [](const auto* card) { return card->Position == 0; });
    // The projection compares the cards by salary through their pointers. The list must not be
    // empty, which `max` requires.
    const auto* costly = std::ranges::max(outfield, {}, &Sandbox::World::Card::Salary);
    std::string costlyId;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto squad = Sandbox::Teams::GetSquad(account, TeamType::Group, 0);
        costlyId = Sandbox::Cards::Grant(host, account, {costly->Spid})->Id;
        Sandbox::ResourceList changes;
        // Place 17 is the last of the eighteen and so on the bench: the card belongs to the squad
        // without being a starter.
        Sandbox::Teams::ReplacePlayer(changes, account, squad.Id, squad.Pids.at(17), costlyId);
    });
    EnterHub();
    // Sets the cap in the client's store to just what the team costs now, so there is no room left
    // for a dearer player. It has to wait until the static data and the cards are loaded, and come
    // before the list is opened.
    Stores().GetState<StaticDataState>().TeamManagement->at("salary_cap")->Value = PlayersHandler::GetTeamSalary(
        Stores().GetState<PlayersState>().Cards(), Stores().GetState<CurrentTeamDerivativeState>().Squad);
    OpenFantasyPlayers();

    const auto tipShown = [&] { return IsShown("warningTip"); };
    // No tip before the tap, so the one seen later belongs to the card tapped.
    EXPECT_FALSE(tipShown());
    Tap(CardRowOf("registeredTab", costlyId));
    WaitForText("Any swap with this player breaks the salary cap.");
    Advance(300_ms);
    Screenshot("PlayerManagementScreen_SubstituteTip");
    // Bounds how long the tip stays: about 1.3 s after it was first seen it is still there, and
    // after a further 1.5 s, at about 2.8 s, it is gone.
    Advance(1_s);
    EXPECT_TRUE(tipShown());
    Advance(1500_ms);
    EXPECT_FALSE(tipShown());
}

// A long-standing player's reserve counts in thousands: the longer count still leaves both tabs' names whole.
TEST_F(PlayersJourney, AReserveOfThousandsLeavesBothTabsNamesWhole) {
    SeedReserve(SeedClub(LocalServer), 1000);
    EnterHub();
    OpenFantasyPlayers();
    Screenshot("PlayerManagementScreen_Thousands");
    // The thousand seeded cards make a count that starts with a 1; the check leaves its other
    // digits open, as the club's own reserve cards are counted too.
    EXPECT_TRUE(TextOf("reserveTabCounter").starts_with("(1")) << TextOf("reserveTabCounter");
    ExpectEachTabsNameBesideItsMarks("registeredTabCounter");
}

// The club has no salary to count, so its crest is the registered tab's one mark, and both the
// first and the last in the layout check.
TEST_F(PlayersJourney, TheClubsListShowsItsCrestBesideTheRegisteredTabsName) {
    SeedClub(LocalServer);
    SignIn();
    OpenPlayers();
    Advance(1_s);
    EXPECT_TRUE(IsShown("registeredTabClubIcon"));
    EXPECT_FALSE(IsShown("registeredTabCounter"));
    ExpectEachTabsNameBesideItsMarks("registeredTabClubIcon");
    Screenshot("PlayerManagementScreen_Club");
}

// Walks through the refund popup twice: first it is left with the back key, which must change
// nothing, and then it is confirmed up to the release list.
TEST_F(PlayersJourney, ReleasingATrainedCardFirstShowsTheRefundOfItsTraining) {
    const auto user = SeedClub(LocalServer);
    std::string trained;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto card = Sandbox::Cards::Grant(
            host, account,
            {.Spid = Sandbox::World::Cards().front().Spid, .Grade = 0, .State = Sandbox::Cards::Reserve});
        // Done on the server's card before the sign-in, so the client loads it as trained and the
        // release takes the way round by the refund.
        TrainIntensively(*card);
        trained = card->Id;
    });
    // Asks the server, since the point is whether the training was really reset and not what the
    // popup says.
    const auto isTrained = [&] { return IsTrainedIntensively(user.Id, trained); };
    SignIn();
    OpenPlayers();
    Tap("reserveTabButton");
    Advance(1_s);
    Tap(CardRowOf("reserveTab", trained));
    Advance(500_ms);

    Tap("reserveTab/releaseButton");
    WaitForScreen("ClubHouseSaleTrainedPlayerPopup");
    // Five points at 100 training coins, half of it back.
    EXPECT_EQ(TextOf("refundValueDisplay"), "250");
    EXPECT_EQ(TextOf("infoHeader"), "Training coins refunded");
    PressBack();
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    EXPECT_TRUE(isTrained());

    const auto coins = [] { return Stores().GetState<AccountState>().Currency().TrainingCoin; };
    // Read after the first visit was cancelled, so it also serves as the balance from which the
    // refund is counted.
    const std::int64_t before = coins();
    Tap("reserveTab/releaseButton");
    WaitForScreen("ClubHouseSaleTrainedPlayerPopup");
    Screenshot("ClubHouseSaleTrainedPlayerPopup");
    Tap("confirmButton");
    // The release goes on with its own question, and then the training is reset: the balance has what the popup
    // said would come back.
    WaitForScreen("PlayerReleaseConfirmationPopup");
    // The first confirmation just leads on to the next question; the training is reset by the
    // second.
    EXPECT_TRUE(isTrained());
    Tap("confirmButton");
    WaitForScreen("PlayerReleasePopup");
    EXPECT_FALSE(isTrained());
    // The coins arrive in the client's store a moment later, hence the wait. If it runs out, the
    // message shows by how much the balance did change.
    EXPECT_TRUE(RunUntil([&] { return coins() == before + 250; })) << coins() - before;
}

// The release list's totals are what letting the ticked cards go gives: the balance gains the reward shown, and a
// loan neither pays nor adds to the value.
TEST_F(PlayersJourney, TheReleaseListsTotalsAreWhatTheTickedCardsBring) {
    const auto user = SeedClub(LocalServer);
    // Leaves out cards with a salary of 1 and those worth a million or more at grade 3, which is
    // the highest grade granted below. The prices involved therefore stay under that bound.
    const auto modest = [](const Sandbox::World::Card& card) {
        return card.Salary > 1 && Sandbox::World::PriceOf(card, 3) < 1'000'000;
    };
    // One card that is no loan and one that is. Both have to exist in the world's table, as the
    // results are dereferenced.
    const auto& owned = *std::ranges::find_if(Sandbox::World::Cards(), [&](const Sandbox::World::Card& card) {
        return modest(card) && !Sandbox::Cards::IsLoan(card.Spid);
    });
    const auto& lent = *std::ranges::find_if(Sandbox::World::Cards(), [&](const Sandbox::World::Card& card) {
        return modest(card) && Sandbox::Cards::IsLoan(card.Spid);
    });
    std::vector<std::string> ids;
    BigInteger value;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        // Three cards of two kinds: the owned one at grades 1 and 3, and the loan at grade 2. The
        // loan is told apart by its address, gets its loan terms and adds nothing to `value`,
        // which sums up the base prices of the other two.
        for (const auto& [card, grade] : {std::pair{&owned, 1}, std::pair{&owned, 3}, std::pair{&lent, 2}}) {
            const auto granted = Sandbox::Cards::Grant(
                host, account, {.Spid = card->Spid, .Grade = grade, .State = Sandbox::Cards::Reserve});
            if (card == &lent)
                Sandbox::Cards::MakeLoan(host, *granted);
            else
                value += BigInteger::Parse(*granted->BasePrice);
            ids.push_back(granted->Id);
        }
    });
    // The balance on the server, which is the side that pays out the reward.
    const auto bp = [&] {
        BigInteger held;
        LocalServer.Run([&](Sandbox::Backend& host) { held = Sandbox::BpOf(host.Accounts().At(user.Id)); });
        return held;
    };
    SignIn();
    OpenPlayers();
    Tap("reserveTabButton");
    Advance(1_s);
    // The loan offers the release; the list then takes the others too.
    Tap(CardRowOf("reserveTab", ids.back()));
    Advance(500_ms);
    Tap("reserveTab/releaseButton");
    WaitForScreen("PlayerReleasePopup");
    // The cards are put on the list through the store, the loan among them, instead of by ticking
    // their rows.
    for (const std::string& id : ids)
        Stores().Dispatch(PlayerReleasePopupAddPlayerToReleaseListAction{id});
    Advance(500_ms);
    EXPECT_EQ(TextOf("totalPrice"), CurrencyFormatHandler::FormatCurrency(value));
    // Read before the release, while the popup still shows the totals for these cards.
    const std::string reward = TextOf("totalReward");

    const BigInteger before = bp();
    // The agreement has to be ticked before the confirm button is pressed.
    Tap("agreement");
    Tap("confirmButton");
    // The server is asked until the balance moves, and the difference is then formatted like the
    // popup's text, so that the two strings can be compared.
    ASSERT_TRUE(RunUntil([&] { return bp() != before; }));
    EXPECT_EQ(CurrencyFormatHandler::FormatCurrency(bp() - before), reward);
}

// Fixture for the role screen and its popup. It takes over the seeding helpers of the player list
// and adds the way to the roles, access to the rows of the list on top, and the choice of another
// captain.
class RolesJourney : public PlayersJourney {
protected:
    void OpenRoles() {
        Tap("clubTeamButton");
        WaitForScreen(ScreenNames::ClubTeamMainScreen);
        Tap("rolesButton");
        WaitForScreen(ScreenNames::PlayerRoleScreen);
    }

    // Asks the store at each call, so the result is the squad at that moment. To compare before
    // and after, a test keeps a value from the first call, as `PickAnotherCaptain` does.
    static Ref<TeamSquadData> Squad() { return Stores().GetState<CurrentTeamDerivativeState>().Squad; }

    /// The rows of the list on top: the role popup's over the screen's.
    Node ListRow(int index) {
        // Two frames give a list that has just opened or changed the chance to build its rows. A
        // row that is not built cannot be tapped, so a missing index ends the test with its
        // number.
        Step(2);
        const auto& created = Find("list").GetComponent<AdaptiveScroll>()->GetCreatedItems();
        const auto row = created.find(index);
        if (row == created.end())
            Fail("The list has no row " + std::to_string(index) + ".");
        return row->second->GetNode();
    }

    /// Taps the first candidates in turn until the captain has changed, and gives the new one.
    std::string PickAnotherCaptain() {
        const std::string old = Squad()->Captain();
        // Two candidates are enough: if one of them is the present captain, tapping him changes
        // nothing, and after two seconds the other one is tried.
        for (int index = 0; index < 2; ++index) {
            Tap(ListRow(index));
            if (RunUntil([&] { return Squad()->Captain() != old; }, 2_s))
                return Squad()->Captain();
        }
        Fail("The captain did not change.");
    }

    // The full name from the client's store. The card has to be there, as it is dereferenced
    // without a check.
    static std::string NameOf(const std::string& cardId) {
        return FindPlayer(Stores().GetState<PlayersState>().Cards(), cardId)->Name;
    }
};

// Picks a captain in the popup, checks him on the screen behind it, and then starts a new session
// to see that the choice came back from the server. The popup is opened for a kicker as well, to
// compare what the two show.
TEST_F(RolesJourney, ANewCaptainIsSavedAtOnceAndStaysAfterARestart) {
    SeedClub(LocalServer);
    SignIn();
    OpenRoles();
    EXPECT_TRUE(ShowsText(NameOf(Squad()->Captain())));
    // A kicker's row holds his three attributes.
    const Node kicker = ListRow(1).Find("content");
    // The row is at least as high as its content asks for, with one unit allowed for rounding, so
    // nothing in it is cut off.
    EXPECT_GE(kicker.Rect().Height() + 1, kicker.Get("implicitHeight").ToNumber());

    Tap(ListRow(0));
    WaitForScreen("PlayerRolePopup");
    const std::string captain = PickAnotherCaptain();
    Advance(500_ms);
    // A set piece's grade has no meaning for the captain, whose leadership is told beside his rating.
    EXPECT_FALSE(IsShown("competencyText"));
    Screenshot("PlayerRolePopup_Captain");
    Tap("closeButton");
    WaitForScreen(ScreenNames::PlayerRoleScreen);
    Advance(500_ms);
    EXPECT_TRUE(ShowsText(NameOf(captain)));

    Tap(ListRow(1));
    WaitForScreen("PlayerRolePopup");
    EXPECT_TRUE(IsShown("competencyText"));
    Screenshot("PlayerRolePopup_Kicker");
    Tap("closeButton");
    WaitForScreen(ScreenNames::PlayerRoleScreen);

    // A new client session loads the squad again, so a captain who had been changed just in the
    // client's store would be lost here.
    Quit();
    SignIn();
    OpenRoles();
    EXPECT_EQ(Squad()->Captain(), captain);
    EXPECT_TRUE(ShowsText(NameOf(captain)));
}

// One of the kickers' places names a card that the account does not hold. The list goes without
// that role until a new captain is picked, and the place then goes to him.
TEST_F(RolesJourney, ARoleWhoseHolderIsGoneIsGivenToTheNewPick) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        // An id that belongs to no card, written directly into the squad before the sign-in.
        Sandbox::Teams::EditSquad(host.Accounts().At(user.Id), TeamType::Club, 0).Kickers.at(2) = "released";
    });
    SignIn();
    OpenRoles();
    // Six rows instead of the full seven: the role without a holder has none. The count at the end
    // of the test shows that it has come back.
    EXPECT_EQ(Find("list").GetComponent<AdaptiveScroll>()->GetCreatedItems().size(), 6u);

    Tap(ListRow(0));
    WaitForScreen("PlayerRolePopup");
    const std::string captain = PickAnotherCaptain();
    // Picking the captain has also filled the place of the missing kicker, without a tap on that
    // role.
    EXPECT_EQ(Squad()->Kickers().at(2), captain);
    Tap("closeButton");
    WaitForScreen(ScreenNames::PlayerRoleScreen);
    Advance(500_ms);
    EXPECT_EQ(Find("list").GetComponent<AdaptiveScroll>()->GetCreatedItems().size(), 7u);
}

// A role's holder may be outside the eleven. His values have to be found in the whole squad, or
// the popup would show them as zero.
TEST_F(RolesJourney, AHolderOnTheBenchIsShownWithHisValues) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& squad = Sandbox::Teams::EditSquad(host.Accounts().At(user.Id), TeamType::Club, 0);
        // Place 12 is on the bench, which begins at 11.
        squad.Kickers.at(4) = squad.Pids.at(12);
    });
    SignIn();
    OpenRoles();
    Tap(ListRow(1));
    WaitForScreen("PlayerRolePopup");
    // `stoi` throws if a text does not start with a number, so a blank value fails the test as
    // well as a zero.
    for (const char* value : {"first/value", "second/value", "third/value"})
        EXPECT_GT(std::stoi(TextOf(value)), 0) << value;
    Screenshot("PlayerRolePopup_Bench");
}

/// A loan that has run out still stands in the squad, but the role popup offers it for no role.
TEST_F(RolesJourney, AnEndedLoanInTheElevenIsOfferedForNoRole) {
    const auto user = SeedClub(LocalServer);
    std::string lent;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto squad = Sandbox::Teams::GetSquad(account, TeamType::Club, 0);
        const auto isOutfield = [&](const std::string& cardId) { return !IsKeeper(account, cardId); };
        const auto& roles = squad.Kickers;
        // A starter who is neither goalkeeper nor captain and is named for no kick. He holds no
        // role, so his name has no other reason to turn up in the popup.
        lent = *std::ranges::find_if(squad.Pids.begin() + 1, squad.Pids.begin() + 11, [&](const std::string& id) {
            return isOutfield(id) && id != squad.Captain && std::ranges::count(roles, id) == 0;
        });
        Server::Player& card = Sandbox::Cards::Edit(account, lent);
        // Comes before the next line, which reaches through `TimeLimitedInfo` to set the matches
        // left to zero and so end the loan.
        Sandbox::Cards::MakeLoan(host, card);
        card.TimeLimitedInfo->MatchCount = 0;
        // Makes sure that the loan counts as ended by the server's own rule; otherwise the player
        // would rightly be offered.
        ASSERT_TRUE(Sandbox::Cards::HasLoanEnded(card, host.Now()));
    });
    SignIn();
    OpenRoles();
    const std::string name = NameOf(lent);
    Tap(ListRow(0));
    WaitForScreen("PlayerRolePopup");
    std::vector<std::string> offered;
    for (const auto& [index, row] : Find("list").GetComponent<AdaptiveScroll>()->GetCreatedItems())
        offered.push_back(TextOf(row->GetNode()));
    // Ten of the eleven starters are offered, the one with the ended loan being left out. If the
    // number differs, the message lists the rows.
    ASSERT_EQ(offered.size(), 10u) << fmt::format("{}", fmt::join(offered, " / "));
    for (const std::string& row : offered)
        EXPECT_EQ(row.find(name), std::string::npos) << row;
}

// The server refuses to change the preset. The screen has to go back to the old one, with its
// toggles, and afterwards both the role popup and a new attempt have to work.
TEST_F(RolesJourney, ARefusedPresetChangeLeavesTheRolesUsable) {
    SeedClub(LocalServer);
    SignIn();
    OpenRoles();
    // Given without a number of times, unlike the single refusal used for the notice above, so it
    // is taken back by `Heal` before the preset is tried again.
    LocalServer.Refuse("PUT /teamsquadlist/{tid}/{squad}", Sandbox::Refusal(1, "refused"));
    Tap("presetB");
    Advance(1_s);
    Tap("confirmButton");
    WaitForScreen(ScreenNames::PlayerRoleScreen);
    // The squad and the two toggles are checked separately, as a tapped toggle could stay on
    // although the squad has not changed.
    EXPECT_EQ(Squad()->Index, 0);
    EXPECT_TRUE(Toggle(Find("presetA")).IsOn());
    EXPECT_FALSE(Toggle(Find("presetB")).IsOn());

    LocalServer.Heal();
    // Opening and closing the popup shows that the refusal has left nothing lying over the screen
    // or blocking its input.
    Tap(ListRow(0));
    WaitForScreen("PlayerRolePopup");
    Tap("closeButton");
    WaitForScreen(ScreenNames::PlayerRoleScreen);
    Tap("presetB");
    EXPECT_TRUE(RunUntil([] { return Squad()->Index == 1; }));
}

} // namespace
} // namespace VEXO::Tests
