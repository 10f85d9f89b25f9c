#include "Game/Store/PlayerRelease/PlayerReleaseFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Club/ClubApi.h"
#include "Game/Rest/Player/PlayerApi.h"
#include "Game/Store/Players/IntensiveTrainingReset.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"

#include <algorithm>

namespace VEXO::Game {

using Core::Store::AnyAction;

namespace {

void Choose(PlayerReleasePopupState& state, const std::string& playerId) {
    state.PlayerIdsSelectedForRelease.insert(playerId);
    state.ConfirmPlayerReleaseEnabled = false;
}

} // namespace

void PlayerReleasePopupState::Store::OnActivated() {
    using State = PlayerReleasePopupState;
    Register([](const PlayerReleasePopupAddPlayerToReleaseListAction& action, State& state) {
        Choose(state, action.ServerPlayerId);
    });
    Register([](const PlayerReleasePopupRemovePlayerFromReleaseListAction& action, State& state) {
        state.PlayerIdsSelectedForRelease.erase(action.ServerPlayerId);
        state.ConfirmPlayerReleaseEnabled = false;
    });
    Register([](const PlayerReleasePopupOpenedAction& action, State& state) {
        Choose(state, action.SelectedPlayerServerId);
    });
    // Nothing changes, but the popup hears of the store's run: the tap it waits on has been answered.
    Register<PlayerReleasePopupPlayerLeftOutAction>([](State&) {});
    Register([](const PlayerReleaseConfirmationToggleValueChangedAction& action, State& state) {
        state.ConfirmPlayerReleaseEnabled = action.ToggleValue;
    });
    Register<PlayersReleasePopupClosedAction>([](State& state) { state = {}; });
}

void PlayerReleaseFlow::OnActivated() {
    Register<PlayersReleaseConfirmedAction>(&PlayerReleaseFlow::OnPlayersReleaseConfirmed);
    Register(&PlayerReleaseFlow::OnPlayerReleasePopupPlayerItemClicked);
    Register(&PlayerReleaseFlow::OnPlayerScrollItemReleaseButtonClicked);
}

Task<> PlayerReleaseFlow::OnPlayersReleaseConfirmed() {
    // The popup closes right after confirming, and that empties the selection.
    const auto& selection = GetState<PlayerReleasePopupState>().PlayerIdsSelectedForRelease;
    const std::vector playerIds(selection.begin(), selection.end());
    // Another release must not go while a lost answer is looked into: its cards may be gone already.
    if (playerIds.empty() || _isReleasing)
        co_return;
    _isReleasing = true;
    const ScopeExit done([this] { _isReleasing = false; });
    const auto result = co_await _playerApi->ReleasePlayers(playerIds);
    // A release whose answer was lost was made once the reloads no longer bring its cards.
    const auto isReleased = [&] {
        const auto& held = *GetState<PlayersState>().ExpandedPlayers.Get();
        return std::ranges::none_of(playerIds, [&](const std::string& id) { return FindPlayer(held, id) != nullptr; });
    };
    if (result.IsSuccess || (result.Error->MayHaveBeenCarriedOut() &&
                             co_await FindOutWhetherCarriedOut(isReleased, FlowCancellationToken())))
        _notifications->ShowNotification(Localize("$M_PLAYERLIST_RELEASE_TIPS", {playerIds.size()}), true);
}

Task<AnyAction>
PlayerReleaseFlow::OnPlayerReleasePopupPlayerItemClicked(PlayerReleasePopupPlayerItemClickedAction action) {
    const std::string playerId = action.Player->ServerPlayerId();
    if (GetState<PlayerReleasePopupState>().PlayerIdsSelectedForRelease.contains(playerId))
        co_return PlayerReleasePopupRemovePlayerFromReleaseListAction{playerId};
    if (co_await PrepareForRelease(action.Player, PopupStrategy::HideAndKeepInHistory))
        co_return PlayerReleasePopupAddPlayerToReleaseListAction{playerId};
    co_return PlayerReleasePopupPlayerLeftOutAction{playerId};
}

Task<> PlayerReleaseFlow::OnPlayerScrollItemReleaseButtonClicked(PlayerScrollItemReleaseButtonClickedAction action) {
    if (!co_await PrepareForRelease(action.Player, PopupStrategy::Keep))
        co_return;
    co_await WaitForNavigationAvailable();
    OpenPopup(PlayerReleasePopupConfig{action.Player}).Forget();
}

Task<bool> PlayerReleaseFlow::PrepareForRelease(Ref<PlayerExpanded> player, PopupStrategy trainingWarningStrategy) {
    constexpr auto Reason = IntensiveMarketResetReason::TeamManagement;
    const bool isTrained = PlayersHandler::IsPlayerHasIntensiveTrainingBoost(*player);
    if (isTrained) {
        const ClubHouseSaleTrainedPlayerPopupConfig warning{player, Reason};
        const bool isForced = co_await IsAskedOverHeldList();
        if (!(co_await Screens().OpenPopup(warning, trainingWarningStrategy, false, isForced)).Confirm)
            co_return false;
        co_await WaitForNavigationAvailable();
    }

    const auto alertPrice = GetStore<StaticDataState::Store>().GetPlayerListReleaseAlertCount();
    if (PlayerReleaseHandler::IsReleaseConfirmationNeeded(*player, alertPrice)) {
        const PlayerReleaseConfirmationPopupConfig question{player};
        const bool isForced = co_await IsAskedOverHeldList();
        if (!(co_await Screens().OpenPopup(question, PopupStrategy::HideAndKeepInHistory, false, isForced)).Confirmed)
            co_return false;
    }

    // The training is reset only once both questions have been answered yes: resetting it after the first, and then
    // hearing no to the second, would take the boosts away from a card that stays in the club.
    if (!isTrained)
        co_return true;
    co_return co_await ResetIntensiveTraining(player, Reason, FlowCancellationToken());
}

Task<bool> PlayerReleaseFlow::IsAskedOverHeldList() const {
    if (!Screens().IsNavigationBlocked())
        co_return false;
    // A forced question would cancel a change under way, so it waits for the change; and a popup that the change
    // brings over the list holds the screen in its own right.
    co_await WaitForNavigationAvailable();
    co_return Screens().IsNavigationBlocked() && IsOnTop({PlayerReleasePopupConfig::PopupName});
}

} // namespace VEXO::Game
