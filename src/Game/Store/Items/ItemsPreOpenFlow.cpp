/*
 * Readies a pack's pre-open screen along two paths. Handlers of a selected pack ask the server
 * whether it can be opened and then go to its screen, while the players it may give come in
 * through connected resources and are turned into display cards for ItemsPreOpenState. Those that
 * navigate note the top screen before they wait, since the user may have moved on by the time the
 * answer comes. Coach packs, packages and random boxes only have data fetched here.
 */
#include "Game/Store/Items/ItemsPreOpenFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Items/ItemsApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "Game/Store/Players/PlayerExpansion.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"

#include <map>
#include <set>

namespace VEXO::Game {

using Core::ServiceLocator;
using Core::Store::AnyAction;
using Core::UI::PreviousPopupHandlingStrategy;

namespace {

// Both reasons are compared as text with the one in a refused result, so they must match the
// server's spelling exactly.
constexpr auto NotEnoughDraftPool = "NOT_ENOUGH_DRAFT_SPID_POOL";
constexpr auto NotEnoughOvrPool = "NOT_ENOUGH_OVR_SPID_POOL";

ItemsApi& Api() {
    return ServiceLocator::Get<ItemsApi>();
}

/// A card that only shows what a pack may give. A pack names each player once.
Ref<Server::Player> DummyCard(std::int64_t spid, std::int64_t grade, std::int64_t level, std::int64_t exp,
                              std::string price) {
    // The id is built from the spid, so spid 123 gives "dummy_123"; cards stay distinct only while
    // no spid repeats.
    return RefOf(Server::Player{.Id = "dummy_" + std::to_string(spid),
                                .State = "dummy",
                                .Spid = spid,
                                .Grade = grade,
                                .Level = level,
                                .Exp = exp,
                                .BasePrice = std::move(price)});
}

} // namespace

void ItemsPreOpenFlow::OnActivated() {
    Register(&ItemsPreOpenFlow::OnCoachPackSelected);
    Register(&ItemsPreOpenFlow::OnPackageOrRandomBoxSelected);
    Register(&ItemsPreOpenFlow::OnPlayerPackPreUseInfoUpdated);
    Register(&ItemsPreOpenFlow::OnTeamPackagePreUseInfoUpdated);
    Register(&ItemsPreOpenFlow::OnDraftPackSelected);
    Register(&ItemsPreOpenFlow::OnTeamPackagePreOpenInfoGetRequested);
    Register(&ItemsPreOpenFlow::OnMinOvrPlayerPackPreOpenInfoGetRequested);
    Register(&ItemsPreOpenFlow::OnPlayerPackOvrPreOpenInfoGetRequested);
    // Ties each server resource to its action and to the state field that holds it. The selection
    // handlers read only the success of their requests and leave the lists themselves to this
    // path.
    ConnectToResource<PlayerPackPreUseInfoUpdatedAction>(Server::ResourceEnums::PackPlayers,
                                                         &ItemsPreOpenState::PackPlayers);
    ConnectToResource<TeamPackagePreUseInfoUpdatedAction>(Server::ResourceEnums::TeamPackagePlayers,
                                                          &ItemsPreOpenState::TeamPackagePlayers);
}

// The action is taken by value because a coroutine keeps its own copy of such a parameter, whereas
// a reference could dangle once it suspends.
Task<CoachPackPreUseInfoUpdatedAction> ItemsPreOpenFlow::OnCoachPackSelected(CoachPackSelectedAction action) {
    co_return CoachPackPreUseInfoUpdatedAction{co_await Core::UI::WithLoadingOverlay(
        Api().GetPreUseInfo<std::vector<Ref<Server::SpecialCoach>>>("specialcoach", action.Item->ItemCode()))};
}

// Fetches the static rows of everything the item may contain. Nothing waits for the fetch, so the
// flow's cancellation token is what bounds it.
void ItemsPreOpenFlow::OnPackageOrRandomBoxSelected(const PackageOrRandomBoxSelectedAction& action) {
    const auto& row = *action.Item->StaticItem;
    std::vector<std::int64_t> ids;
    // A random box without rates yields no ids; it does not fall back to the reward list.
    if (ItemsHandler::IsRandomBoxItem(*action.Item)) {
        if (row.Opts && row.Opts->RandomboxRate)
            for (const auto& rate : *row.Opts->RandomboxRate)
                ids.push_back(rate->ItemId);
    } else if (row.RewardList) {
        for (const auto& reward : *row.RewardList)
            ids.push_back(reward->ItemId);
    }
    std::vector<std::string> codes;
    std::set<std::int64_t> seen;
    // Keeps the first of each id in its order: 7, 9, 7 becomes "7", "9".
    for (const auto id : ids)
        if (seen.insert(id).second)
            codes.push_back(std::to_string(id));
    ServiceLocator::Get<StaticDataApiWrapper>()
        .FetchStaticItems(GetState<StaticDataState>().Items, codes, false, FlowCancellationToken())
        .Forget();
}

Task<UpdateExpandedPlayersForPreOpenSelectionAction>
ItemsPreOpenFlow::OnPlayerPackPreUseInfoUpdated(PlayerPackPreUseInfoUpdatedAction action) {
    // No list gives an empty map, which replaces the cards held for an earlier pack.
    if (!action.PackPlayers)
        co_return UpdateExpandedPlayersForPreOpenSelectionAction{};
    std::vector<std::int64_t> spids;
    std::map<std::int64_t, std::string> prices;
    for (const auto& candidate : action.PackPlayers->Players) {
        spids.push_back(candidate->Spid);
        prices.emplace(candidate->Spid, candidate->Price.ToString());
    }
    // The card maker owns a copy of the prices, so it does not depend on this frame's locals. Its
    // `at` finds each spid because the list and the map were filled in the same loop.
    co_return UpdateExpandedPlayersForPreOpenSelectionAction{co_await PlayerDummiesCreator::CreateExpandedDummyPlayers(
        spids, [prices](std::int64_t spid) { return DummyCard(spid, 1, 1, 0, prices.at(spid)); })};
}

Task<UpdateExpandedPlayersForPreOpenSelectionAction>
ItemsPreOpenFlow::OnTeamPackagePreUseInfoUpdated(TeamPackagePreUseInfoUpdatedAction action) {
    if (!action.TeamPackagePlayers)
        co_return UpdateExpandedPlayersForPreOpenSelectionAction{};
    std::vector<std::int64_t> spids;
    std::map<std::int64_t, Ref<Server::TeamPackagePlayer>> entries;
    for (const auto& entry : *action.TeamPackagePlayers) {
        spids.push_back(entry->Spid);
        entries.emplace(entry->Spid, entry);
    }
    co_return UpdateExpandedPlayersForPreOpenSelectionAction{co_await Core::UI::WithLoadingOverlay(
        PlayerDummiesCreator::CreateExpandedDummyPlayers(spids, [entries](std::int64_t spid) {
            // Unlike a pack's candidates, which are shown at grade 1 and level 1, these carry the
            // grade, level and experience the package states.
            const auto& entry = *entries.at(spid);
            return DummyCard(spid, entry.Grade, entry.Level, entry.Exp, std::to_string(entry.Price));
        }))};
}

AnyAction ItemsPreOpenFlow::ChoiceOutcome(const ApiResult<>& result, const std::string& from, const char* screen,
                                          const char* emptyPoolReason) const {
    // A refusal returns before any navigation. Only the reason given by the caller is told as an
    // empty pool; others get the general message.
    if (!result.IsSuccess)
        return ItemSelectedFailAction{.Description = result.GetErrorReason() == emptyPoolReason
                                                         ? "$ITEM_ERROR_NO_PLAYERS"
                                                         : "$M_ITEM_NONUSE_ITEM_DES"};
    // Success is reported even when OpenFrom stays put because the user has left `from`.
    OpenFrom(from, screen);
    return ItemSelectedSuccessAction{};
}

// The answer may come once the user has gone on, when another request's failure has taken the loading overlay down:
// the pack's screen opens only over the screen or popup that asked for it, which it replaces.
void ItemsPreOpenFlow::OpenFrom(const std::string& from, const char* screen) {
    if (IsOnTop({from}))
        Screens().Navigate(screen, false, PreviousPopupHandlingStrategy::HideAndRemoveFromHistory);
}

Task<AnyAction> ItemsPreOpenFlow::OnDraftPackSelected(DraftPlayerPackSelectedAction action) {
    // Must be read before the first co_await; afterwards the top screen may no longer be the one
    // that asked.
    const std::string from = Screens().GetTopScreenName();
    const auto result = co_await Core::UI::WithLoadingOverlay(Api().GetPackPlayers(action.Item->Id()));
    co_return ChoiceOutcome(result, from, ScreenNames::DraftPlayersPackPreOpenScreen, NotEnoughDraftPool);
}

// Shares the draft pack's request and empty-pool reason, but leads to the player pack's screen.
Task<AnyAction> ItemsPreOpenFlow::OnMinOvrPlayerPackPreOpenInfoGetRequested(MinOvrPlayerPackSelectedAction action) {
    const std::string from = Screens().GetTopScreenName();
    const auto result = co_await Core::UI::WithLoadingOverlay(Api().GetPackPlayers(action.Item->Id()));
    co_return ChoiceOutcome(result, from, ScreenNames::PlayerPackPreOpenScreen, NotEnoughDraftPool);
}

Task<AnyAction> ItemsPreOpenFlow::OnPlayerPackOvrPreOpenInfoGetRequested(PlayerPackOvrSelectedAction action) {
    const std::string from = Screens().GetTopScreenName();
    const auto result = co_await Core::UI::WithLoadingOverlay(Api().CheckOvrPackAvailable(action.Item->Id()));
    co_return ChoiceOutcome(result, from, ScreenNames::PlayerPackPreOpenScreen, NotEnoughOvrPool);
}

Task<AnyAction> ItemsPreOpenFlow::OnTeamPackagePreOpenInfoGetRequested(TeamPackageSelectedAction action) {
    const std::string from = Screens().GetTopScreenName();
    const auto result = co_await Core::UI::WithLoadingOverlay(Api().GetTeamPackagePlayers(action.Item->ItemCode()));
    if (!result.IsSuccess)
        co_return ItemSelectedFailAction{};
    // Counted after the answer, so the check uses the reserve as it stands then. A full reserve
    // refuses the package: with a maximum of 40, 39 players pass and 40 do not.
    const auto reserve = PlayersHandler::GetReservePlayers(GetState<PlayersState>().ServerPlayers);
    if (static_cast<std::int64_t>(reserve.size()) >= GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers())
        co_return ItemSelectedFailAction{.Description = "$ITEMUSE_ERROR_PLAYERMAX"};
    OpenFrom(from, ScreenNames::TeamPackagePreOpenScreen);
    co_return ItemSelectedSuccessAction{};
}

} // namespace VEXO::Game
