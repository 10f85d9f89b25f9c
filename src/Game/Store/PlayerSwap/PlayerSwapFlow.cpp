#include "Game/Store/PlayerSwap/PlayerSwapFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerSwapHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Store/PlayerSwap/Unregistering.h"

#include <algorithm>

namespace VEXO::Game {

using Core::Store::AnyAction;
using Core::UI::WithLoadingOverlay;

namespace {

SwappedPlayer Placed(const PlayerExpanded& player, const Ref<TeamSquadData>& squad) {
    return {player.ServerPlayerId(), PlayerPositionHandler::GetPlayerPositionInSquad(player, squad)};
}

bool IsStarter(const PlayerExpanded& player, const Ref<TeamSquadData>& squad) {
    return PlayerPositionHandler::IsFieldPlayerPosition(Placed(player, squad).Position);
}

template <class Swap>
AnyAction OutcomeOf(const ApiResult<>& result, const Swap& swap, const Ref<TeamSquadData>& squad) {
    if (!result.IsSuccess)
        return PlayerSwapCanceledAction{};
    return PlayerSwapSucceededAction{IsStarter(*swap.FirstPlayer, squad) || IsStarter(*swap.SecondPlayer, squad)};
}

} // namespace

void PlayerSwapState::Store::OnActivated() {
    Register([](const FirstPlayerToSwapSelectedAction& action, PlayerSwapState& state) {
        state.PlayerToSwap = action.Player;
        state.IsSwapSuccessful = false;
    });
    Register<PlayerSwapCanceledAction>([](PlayerSwapState& state) { state = {}; });
    // Changes nothing, and still tells the store's subscribers that the request has been answered.
    Register<PlayerSwapRefusedAction>([](PlayerSwapState&) {});
    Register<PlayerSwapSucceededAction>([](PlayerSwapState& state) {
        state.PlayerToSwap = nullptr;
        state.IsSwapSuccessful = true;
    });
}

void PlayerSwapFlow::OnActivated() {
    Register(&PlayerSwapFlow::OnPlayerSwapRequested);
    Register(&PlayerSwapFlow::OnPlayerSwapConfirmed);
    Register(&PlayerSwapFlow::OnPlayerSimpleSwapConfirmed);
}

Task<AnyAction> PlayerSwapFlow::OnPlayerSwapRequested(PlayerSwapRequestedAction action) {
    const auto& [first, second, team, squad, registeredPlayers] = action;
    if (PlayerSwapHandler::IsSamePlayerInSquad(*first, *second, registeredPlayers, squad)) {
        co_await OpenPopup(Unregistering::FailureNotice("$PLAYERLIST_CHANGEPLAYER_FAIL_POPUP_INFO_DUPLICATIONPLAYER"));
        co_return PlayerSwapRefusedAction{};
    }
    if (!first->IsReserve() && !second->IsReserve())
        co_return PlayerSimpleSwapConfirmedAction{first, second, team, squad};

    if (PlayersHandler::IsIntensiveTrainingInProgress(*first->ServerPlayer) ||
        PlayersHandler::IsIntensiveTrainingInProgress(*second->ServerPlayer)) {
        co_await OpenPopup(Unregistering::Notice(Unregistering::MoveTitle, Unregistering::InTrainingMessage));
        co_return PlayerSwapRefusedAction{};
    }

    const auto& leaving = first->IsReserve() ? second : first;
    const auto& joining = first->IsReserve() ? first : second;
    const auto warning = Unregistering::OtherTeamWarning(Registry(), *leaving);
    if (warning && !(co_await OpenPopup(*warning)).IsConfirmed())
        co_return PlayerSwapRefusedAction{};
    co_return PlayerSwapConfirmedAction{leaving, joining, team->GetCurrentSquadId(), registeredPlayers};
}

Task<AnyAction> PlayerSwapFlow::OnPlayerSimpleSwapConfirmed(PlayerSimpleSwapConfirmedAction action) {
    const auto& squad = action.SquadData;
    const auto result = co_await WithLoadingOverlay(_teamApi->SwapPlayers(
        TeamsHandler::SnapshotOf(*squad), Placed(*action.FirstPlayer, squad), Placed(*action.SecondPlayer, squad)));
    co_return OutcomeOf(result, action, squad);
}

Task<AnyAction> PlayerSwapFlow::OnPlayerSwapConfirmed(PlayerSwapConfirmedAction action) {
    const auto& [leaving, joining, currentSquadId, registeredPlayers] = action;
    const auto squads = Unregistering::AllSquads(Registry());
    const auto replacements = squads ? PlayerSwapHandler::GetSquadToSwapPlayer(*leaving, joining, currentSquadId,
                                                                               *squads, registeredPlayers, *_calculator)
                                     : std::nullopt;
    if (!replacements) {
        co_await OpenPopup(Unregistering::FailureNotice(squads ? Unregistering::NoReplacementMessage : ""));
        co_return PlayerSwapCanceledAction{};
    }

    const auto currentSquad = std::ranges::find(*squads, currentSquadId, &TeamSquadData::Id);
    if (currentSquad == squads->end())
        throw KeyNotFoundError("There is no squad " + currentSquadId);
    const auto result = co_await WithLoadingOverlay(
        _teamApi->SwapOutRegisteredPlayer(currentSquadId, leaving->ServerPlayerId(), *replacements));
    co_return OutcomeOf(result, action, *currentSquad);
}

} // namespace VEXO::Game
