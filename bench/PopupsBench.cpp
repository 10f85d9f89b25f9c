#include "Engine/Tasks/FrameLoop.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/Crafting/HalfPopups/CraftingTargetPlayerListItem.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "bench/BigAccount.h"
#include "bench/Frames.h"
#include "bench/Quick.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace VEXO {
namespace {

using namespace Game;

/// Longer than any popup's entrance, as in a journey.
constexpr TimeSpan SettlingTime = 400_ms;

/// A popup that lists the account's cards: how to reach the screen that it opens over, how it is opened there, and how
/// to tell that its rows are in.
struct CardPopup {
    std::string Name;
    std::function<void()> ReachItsScreen;
    std::function<void()> Open;
    std::function<bool()> HasItsRows;
    /// What comes in after it is on top, for a popup that shows its loading state meanwhile; none for the others.
    std::function<bool()> HasEverything;
};

class PopupTour final : public Bench::BigAccountJourney {
public:
    explicit PopupTour(std::chrono::milliseconds delay = {}) : BigAccountJourney(Bench::OwnedCards(), delay) {
        EnterHub();
        Advance(SettlingTime);
    }

    /// The popups, in the order in which they are opened: crafting's choice of a target leaves a target for the
    /// choice of materials.
    std::vector<CardPopup> Popups() {
        const auto rowsIn = [this](const std::string& list) {
            return [this, list] { return FirstRow(list).has_value(); };
        };
        return {
            {"TargetPlayerCraftingSelectionHalfPopup", [this] { ReachCrafting(); },
             [this] { Tap("selectTargetPlayerButton"); }, rowsIn("list")},
            {"MaterialPlayersCraftingSelectionHalfPopup", [this] { ReachCraftingWithATarget(); },
             [this] { Tap("slot0"); }, rowsIn("list")},
            {"PlayerReleasePopup", [this] { Reach(ScreenNames::PlayerManagementScreen); },
             [this] { Screens().OpenPopup(PlayerReleasePopupConfig{.PlayerSelected = ACardOfTheReserve()}).Forget(); },
             rowsIn("list")},
            {"TransferMarketPopUpSale", [this] { ReachTheMarketsReserve(); },
             [this] { Tap("ownedPlayersTab/reserveTab/sellButton"); }, [] { return true; },
             [] { return !Stores().GetState<TransferMarketState>().BulkSaleSummariesAwaited; }},
            {"MaterialPlayersTradeSelectionHalfPopup", [this] { ReachTheYouthScout(); }, [this] { Tap("slot0"); },
             rowsIn("list")},
            {"AgentPlayerSelectHalfPopup", [this] { ReachTheStrikersRequest(); },
             [this] { Tap("materialCardsListView/card1"); }, rowsIn("ownedPlayersTab/scroll")},
        };
    }

    /// What one opening took, in ms of wall time.
    struct Opening {
        /// The longest frame until the popup's rows are in and it has settled, less the sleeps of the main thread's
        /// event loop (`Bench::Sleeps`), as `OpenScreens` counts.
        double LongestFrame = 0;
        /// From the tap until the popup is on top with its rows in, sleeps included: what the player waits for.
        double Wait = 0;
        /// From the tap until it `HasEverything`, sleeps included; `Wait` for a popup without.
        double WaitForEverything = 0;
    };

    /// Opens the popup from its screen, lets it settle and closes it.
    Opening Open(const CardPopup& popup) {
        Screens().Navigate(ScreenNames::FantasyTeamMainScreen, true);
        WaitUntilOnTop(ScreenNames::FantasyTeamMainScreen);
        popup.ReachItsScreen();
        Advance(SettlingTime);

        Opening opening;
        double start = Now();
        const Subscription timing = FrameLoop::OnPhase(FramePhase::LateUpdate, [&] {
            const double end = Now();
            opening.LongestFrame = std::max(opening.LongestFrame, end - std::exchange(start, end));
        });
        const double tapped = Bench::WallMilliseconds();
        popup.Open();
        if (!RunUntil([&] { return IsOnTop(popup.Name) && popup.HasItsRows(); }, 60_s))
            throw InvalidOperationError(popup.Name + " did not open; the top screen is " +
                                        Screens().GetTopScreenName());
        opening.Wait = Bench::WallMilliseconds() - tapped;
        if (popup.HasEverything && !RunUntil(popup.HasEverything, 60_s))
            throw InvalidOperationError(popup.Name + " did not get all that it shows");
        opening.WaitForEverything = Bench::WallMilliseconds() - tapped;
        Advance(SettlingTime);
        CloseThePopups();
        return opening;
    }

private:
    /// By the back key, as a player leaves them.
    void CloseThePopups() {
        for (int press = 0; press < 5 && Screens().IsAnyPopupOpened(); ++press) {
            PressBack();
            static_cast<void>(RunUntil([&] { return IsReadyForInput(); }));
        }
        if (Screens().IsAnyPopupOpened())
            throw InvalidOperationError(Screens().GetTopScreenName() + " stays open");
    }

    double Now() const { return Bench::WallMilliseconds() - _sleeps.Milliseconds(); }

    /// The first row that the list of that path has made, if any.
    std::optional<Node> FirstRow(const std::string& list) {
        const auto scroll = Find(list).GetComponent<UI::BaseAdaptiveScroll>();
        const auto& rows = scroll->GetCreatedItems();
        if (rows.empty())
            return std::nullopt;
        return rows.begin()->second->GetNode();
    }

    void Reach(const std::string& screen) {
        Screens().Navigate(screen);
        WaitUntilOnTop(screen);
    }

    void ReachCrafting() { Reach(ScreenNames::CraftingPreparationScreen); }

    /// The preparation with a target whose materials' points are worked out, chosen in the target's popup if none is.
    void ReachCraftingWithATarget() {
        ReachCrafting();
        const auto isReady = [] {
            const auto& state = Stores().GetState<CraftingPreparationState>();
            return state.TargetPlayerServerPlayerId && !state.MaterialPoints->IsEmpty();
        };
        if (isReady())
            return;
        Tap("selectTargetPlayerButton");
        WaitUntilOnTop(CraftingTargetPlayerHalfPopupConfig::PopupName);
        const std::int64_t maxGrade = Stores().GetState<StaticDataState>().MaxGrade();
        const auto scroll = Find("list").GetComponent<UI::BaseAdaptiveScroll>();
        // The rows come in once a worker has found the candidates.
        if (!RunUntil([&] { return !scroll->GetCreatedItems().empty(); }, 60_s))
            throw InvalidOperationError("The target's choice shows no cards");
        for (const auto& [index, item] : scroll->GetCreatedItems()) {
            const auto row = item.As<UI::CraftingTargetPlayerListItem>();
            const auto& card = row ? row->CurrentlyDisplayedPlayer : nullptr;
            if (card && card->Grade() < maxGrade && row->CurrentLockState == PlayerLockState::Unlocked) {
                Tap(row->GetNode());
                break;
            }
        }
        if (!RunUntil([&] { return IsOnTop(ScreenNames::CraftingPreparationScreen) && isReady(); }, 60_s))
            throw InvalidOperationError("No target was chosen for crafting");
    }

    Ref<PlayerExpanded> ACardOfTheReserve() const {
        const auto& reserve = Stores().GetState<PlayersState>().ReserveCards;
        if (reserve->empty())
            throw InvalidOperationError("The account has no reserve");
        return reserve->at(reserve->size() / 2);
    }

    /// The market's owned cards at their reserve, the first row chosen, as a sale begins.
    void ReachTheMarketsReserve() {
        Reach(ScreenNames::TransferMarketScreen);
        // The market keeps its tab when it is reached again, and a chosen tab's button takes no tap.
        if (!IsShown("ownedPlayersTab/reserveTabButton")) {
            Tap("ownedPlayersTabButton");
            Advance(500_ms);
        }
        Tap("ownedPlayersTab/reserveTabButton");
        Advance(500_ms);
        std::optional<Node> row;
        if (!RunUntil([&] { return (row = FirstRow("ownedPlayersTab/reserveTab/scroll")).has_value(); }))
            throw InvalidOperationError("The market's reserve made no row");
        Tap(*row);
        Advance(500_ms);
    }

    void ReachTheYouthScout() {
        Reach(ScreenNames::TradeScoutScreen);
        WaitForText("Youth scout");
        TapText("Youth scout");
        WaitUntilOnTop(ScreenNames::TradeMaterialScreen);
    }

    /// The step of the striker's request at which its player slot is filled.
    void ReachTheStrikersRequest() {
        Reach(ScreenNames::AgentSystemQuestListScreen);
        WaitForText("A striker over 85");
        Tap("AgentQuest: A striker over 85");
        WaitUntilOnTop(ScreenNames::AgentSystemQuestInfoScreen);
        Tap("proceedButton");
        WaitUntilOnTop(ScreenNames::AgentSystemQuestConditionProgressionScreen);
    }

    Bench::Sleeps _sleeps;
};

/// Each counter is a popup's longest frame while it opens, until its rows are in and it has settled, in ms of wall
/// time, with the account's `OwnedCards()`: every popup that lists the account's cards, each from the screen that opens
/// it, as its button does (the release list as the card's information asks for it). The first opening also compiles the
/// popup's layouts, which `_again` leaves out. Painting is not in it: the stage draws nothing here.
void OpenCardPopups(benchmark::State& state) {
    PopupTour tour;
    const std::vector<CardPopup> popups = tour.Popups();
    bool isFirst = true;
    for (auto _ : state) {
        for (const CardPopup& popup : popups) {
            auto& counter = state.counters[isFirst ? popup.Name : popup.Name + "_again"];
            counter = std::max(counter.value, tour.Open(popup).LongestFrame);
        }
        isFirst = false;
    }
}
BENCHMARK(OpenCardPopups)->Iterations(Bench::Rounds(3))->Unit(benchmark::kMillisecond);

/// `wait_ms` is the mean wait from the sale button of the market's reserve until the sale popup is on top, in ms of
/// wall time, `wait_max_ms` the longest of the openings; `bulk_ms` the mean wait until the order books and the price
/// summaries of the whole reserve, which the popup's bulk tab offers, are in as well. With `range(0)` ms added to each
/// byte's way to the server and back (`DelayingProxy`).
void SalePopupWait(benchmark::State& state) {
    PopupTour tour(std::chrono::milliseconds(state.range(0)));
    const auto popups = tour.Popups();
    const auto sale = std::ranges::find(popups, std::string("TransferMarketPopUpSale"), &CardPopup::Name);
    double total = 0;
    double longest = 0;
    double bulk = 0;
    for (auto _ : state) {
        const auto opening = tour.Open(*sale);
        total += opening.Wait;
        longest = std::max(longest, opening.Wait);
        bulk += opening.WaitForEverything;
    }
    state.counters["wait_ms"] = total / static_cast<double>(state.iterations());
    state.counters["bulk_ms"] = bulk / static_cast<double>(state.iterations());
    state.counters["wait_max_ms"] = longest;
}
BENCHMARK(SalePopupWait)->Apply(Bench::SizesOf<0, 20>)->Iterations(Bench::Rounds(3))->Unit(benchmark::kMillisecond);

/// `refresh_ms` is the mean time from asking for the base prices of every card that the account owns, as a crafting
/// refused for a changed price does, until they are in the store, in ms of wall time; with `range(0)` ms added to each
/// byte's way to the server and back (`DelayingProxy`). `batches` is how many requests of 50 cards it takes.
void BasePriceRefresh(benchmark::State& state) {
    class Hub final : public Bench::BigAccountJourney {
    public:
        explicit Hub(std::chrono::milliseconds delay) : BigAccountJourney(Bench::OwnedCards(), delay) { EnterHub(); }

        double Refresh() {
            const std::uint64_t before = Stores().GetState<PlayersState>().ServerPlayersChanges;
            const std::size_t asked = LocalServer.Requests("POST /trade/baseprice").size();
            const double start = Bench::WallMilliseconds();
            Stores().Dispatch(UpdatePlayerBasePriceRequestAction{});
            if (!RunUntil([&] { return Stores().GetState<PlayersState>().ServerPlayersChanges != before; }, 120_s))
                throw InvalidOperationError("The base prices did not come");
            Batches = LocalServer.Requests("POST /trade/baseprice").size() - asked;
            return Bench::WallMilliseconds() - start;
        }

        std::size_t Batches = 0;
    };
    Hub hub(std::chrono::milliseconds(state.range(0)));
    double total = 0;
    for (auto _ : state)
        total += hub.Refresh();
    state.counters["refresh_ms"] = total / static_cast<double>(state.iterations());
    state.counters["batches"] = static_cast<double>(hub.Batches);
}
BENCHMARK(BasePriceRefresh)
    ->Apply(Bench::SizesOf<0, 20>)
    ->Iterations(Bench::Rounds(3))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace VEXO
