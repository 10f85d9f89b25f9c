/*
 * Takes a swap of two cards from request to saved outcome as a chain of actions. A request ends in
 * a refusal or in one of two confirmations, one for two registered cards and one that moves a card
 * out of the registry. The confirmation's handler saves the swap and answers with success or
 * cancellation. The store clears the pick on both of these and keeps it on a refusal. While a lost
 * answer is looked into, `_isFindingOut` turns new requests away.
 */
#include "Game/Store/PlayerSwap/PlayerSwapFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerSwapHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Store/PlayerSwap/Unregistering.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Team/TeamState.h"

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

// Serves both confirmed actions, which share no base but both name their cards `FirstPlayer` and
// `SecondPlayer`.
template <class Swap>
AnyAction OutcomeOf(bool isSaved, const Swap& swap, const Ref<TeamSquadData>& squad) {
    if (!isSaved)
        return PlayerSwapCanceledAction{};
    return PlayerSwapSucceededAction{IsStarter(*swap.FirstPlayer, squad) || IsStarter(*swap.SecondPlayer, squad)};
}

} // namespace

void PlayerSwapState::Store::OnActivated() {
    // A new pick also drops the success of the swap before, which would otherwise seem to belong
    // to this card.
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

// The action is taken by value: the names bound below refer into the coroutine's own copy, which
// lives through every wait.
Task<AnyAction> PlayerSwapFlow::OnPlayerSwapRequested(PlayerSwapRequestedAction action) {
    const auto& [first, second, team, squad, registeredPlayers] = action;
    // The last swap's outcome is not known yet: a swap now would start from squads that may be the server's no longer.
    if (_isFindingOut)
        co_return PlayerSwapRefusedAction{};
    if (PlayerSwapHandler::IsSamePlayerInSquad(*first, *second, registeredPlayers, squad)) {
        co_await OpenPopup(Unregistering::FailureNotice("$PLAYERLIST_CHANGEPLAYER_FAIL_POPUP_INFO_DUPLICATIONPLAYER"));
        co_return PlayerSwapRefusedAction{};
    }
    // With both cards registered none leaves the registry, so the questions about training and the
    // other team do not arise.
    if (!first->IsReserve() && !second->IsReserve())
        co_return PlayerSimpleSwapConfirmedAction{first, second, team, squad};

    if (PlayersHandler::IsIntensiveTrainingInProgress(*first->ServerPlayer) ||
        PlayersHandler::IsIntensiveTrainingInProgress(*second->ServerPlayer)) {
        co_await OpenPopup(Unregistering::Notice(Unregistering::MoveTitle, Unregistering::InTrainingMessage));
        co_return PlayerSwapRefusedAction{};
    }

    // Sorts the pair by where the cards are, not by which was picked first: if the first is in the
    // reserve and the second registered, the second leaves and the first joins. The confirmed
    // action then always carries the leaving card as its first.
    const auto& leaving = first->IsReserve() ? second : first;
    const auto& joining = first->IsReserve() ? first : second;
    const auto warning = Unregistering::OtherTeamWarning(Registry(), *leaving);
    if (warning && !(co_await OpenPopup(*warning)).IsConfirmed())
        co_return PlayerSwapRefusedAction{};
    co_return PlayerSwapConfirmedAction{leaving, joining, team->GetCurrentSquadId(), registeredPlayers};
}

Task<AnyAction> PlayerSwapFlow::OnPlayerSimpleSwapConfirmed(PlayerSimpleSwapConfirmedAction action) {
    const auto& squad = action.SquadData;
    // Taken before the request goes out, so that the squad expected after a lost answer is worked
    // out from what was sent, not from what the stores hold by then.
    const SquadSnapshot before = TeamsHandler::SnapshotOf(*squad);
    const SwappedPlayer first = Placed(*action.FirstPlayer, squad);
    const SwappedPlayer second = Placed(*action.SecondPlayer, squad);
    const auto result = co_await WithLoadingOverlay(_teamApi->SwapPlayers(before, first, second));
    // Of a save whose answer was lost: made once the stores hold the squad as the swap leaves it.
    const auto isSaved = [this, sent = AfterSwap(before, first, second)] {
        return GetState<TeamState>().HoldsSquad(sent);
    };
    co_return OutcomeOf(co_await IsCarriedOut(result, isSaved), action, squad);
}

// A success or an error that rules the save out is answered at once; only an error that leaves it
// open leads to the wait.
Task<bool> PlayerSwapFlow::IsCarriedOut(ApiResult<> result, std::function<bool()> isCarriedOut) {
    if (result.IsSuccess)
        co_return true;
    if (!result.Error->MayHaveBeenCarriedOut())
        co_return false;
    _isFindingOut = true;
    // Lowers the flag on every way out, an exception included; left up, it would refuse every
    // later swap.
    const ScopeExit done([this] { _isFindingOut = false; });
    co_return co_await FindOutWhetherCarriedOut(std::move(isCarriedOut), FlowCancellationToken());
}

Task<AnyAction> PlayerSwapFlow::OnPlayerSwapConfirmed(PlayerSwapConfirmedAction action) {
    const auto& [leaving, joining, currentSquadId, registeredPlayers] = action;
    const auto squads = Unregistering::AllSquads(Registry());
    const auto replacements = squads ? PlayerSwapHandler::GetSquadToSwapPlayer(*leaving, joining, currentSquadId,
                                                                               *squads, registeredPlayers, *_calculator)
                                     : std::nullopt;
    // Squads not yet known and no replacement found both end here, before anything is sent. Unlike
    // a refusal, the cancellation also clears the pick.
    if (!replacements) {
        co_await OpenPopup(Unregistering::FailureNotice(squads ? Unregistering::NoReplacementMessage : ""));
        co_return PlayerSwapCanceledAction{};
    }

    // Looked up before the save, so that an unknown id throws while nothing has been sent. The
    // iterator stays good across the wait, as `squads` is held by this coroutine.
    const auto currentSquad = std::ranges::find(*squads, currentSquadId, &TeamSquadData::Id);
    if (currentSquad == squads->end())
        throw KeyNotFoundError("There is no squad " + currentSquadId);
    const auto result = co_await WithLoadingOverlay(
        _teamApi->SwapOutRegisteredPlayer(currentSquadId, leaving->ServerPlayerId(), *replacements));
    // Of a swap whose answer was lost: made once the stores hold the leaving card in the reserve and the joining one
    // registered.
    const auto isSwapped = [this, leavingId = leaving->ServerPlayerId(), joiningId = joining->ServerPlayerId()] {
        // Read anew at each call and searched by id, since a reload may bring other card objects.
        // A card that is not found counts as not swapped.
        const auto& cards = GetState<PlayersState>().Cards();
        const auto left = FindPlayer(cards, leavingId);
        const auto joined = FindPlayer(cards, joiningId);
        return left && joined && left->IsReserve() && !joined->IsReserve();
    };
    co_return OutcomeOf(co_await IsCarriedOut(result, isSwapped), action, *currentSquad);
}

} // namespace VEXO::Game
