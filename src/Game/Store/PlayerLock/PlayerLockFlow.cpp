/*
 * Turns the steps of the lock dialogue into server calls and popups. The handlers read the card,
 * the cached PINs and the PIN status from the dialogue's store, so the store must have taken an
 * action in before they run. A new PIN is saved and then used at once on the card, while
 * `_isChanging` keeps a second change from starting during the first. A separate flow keeps one
 * timer per card that waits to be unlocked and shows a toast when it runs out.
 */
#include "Game/Store/PlayerLock/PlayerLockFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Player/PlayerApi.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Server/ResourceEnums.h"

#include <fmt/format.h>

namespace VEXO::Game {

using Core::Store::AnyAction;
using Core::UI::WithLoadingOverlay;

namespace {

using Info = PlayerLockInfoPopupType;

constexpr auto FallbackErrorKey = "$M_SEVER_ERROR_MESSAGE_2";

// `ForgetPreviousScreen` makes the handler of `PlayerLockInfoAction` remove the pad from the popup
// history, so going back does not return to it.
PlayerLockInfoAction InPlaceOfPad(Info info) {
    return {.Config = {info}, .ForgetPreviousScreen = true};
}

// Falls back to the generic key both when the failure carries no data and when its data has no
// message.
PlayerLockFlowErrorAction ErrorOf(const ApiResult<>& result) {
    return {result.Data ? result.Data->Message.value_or(FallbackErrorKey) : FallbackErrorKey};
}

/// Ends once the message has been read.
Task<> Tell(PlayerLockFlowErrorAction action) {
    const GenericInfoPopupConfig error{
        .PopupDescription = action.ErrorDescriptionKey, .IsErrorPopup = true, .EnabledButtons = InfoButtons::Confirm};
    co_await Core::ServiceLocator::Get<Core::UI::IScreenManager>().OpenPopup(
        error, Core::UI::PreviousPopupHandlingStrategy::HideAndRemoveFromHistory);
}

// `UnlockWaiting` is the one state that carries a time; for the others `TimeToUnlock` stays 0.
PlayerLockInfoConfig OfferFor(const Ref<Server::Lock>& lock, DateTime now) {
    switch (const auto state = PlayerLockHandler::GetLockState(lock, now)) {
    case PlayerLockState::Unlocked:
        return {Info::Lock};
    case PlayerLockState::Locked:
        return {Info::Unlock};
    case PlayerLockState::UnlockWaiting:
        return {Info::UnlockWaiting, PlayerLockHandler::GetRemainingPlayerLockTotalMinutes(lock, now)};
    default:
        throw InvalidOperationError(fmt::format("Unexpected PlayerLockState {}", static_cast<int>(state)));
    }
}

} // namespace

void PlayerLockFlow::OnActivated() {
    // Keeps the dialogue's PIN status in step with the server's resource; `OutcomeOf` depends on
    // it to tell a right PIN from a wrong one.
    ConnectToResource<LockPasswordStatusUpdatedAction>(Server::ResourceEnums::PlayerLockPasswordStatus,
                                                       &PlayerLock::PlayerLockState::PlayerLockPasswordStatus);
    Register(&PlayerLockFlow::ConfirmContextualCommand);
    Register(&PlayerLockFlow::CreateLockPassword);
    Register(&PlayerLockFlow::ResetLockPassword);
    Register(&PlayerLockFlow::VerifyResetLockPasswordAccess);
    Register<PlayerLockStatusChangeSuccessAction>([] { ClosePopup<PlayerLockCertificationPopupConfig>(); });
    Register(&PlayerLockFlow::OnNewLockPasswordRecheckRequested);
    // The action is named here because the handler takes no parameter to deduce it from.
    Register<InitiatePlayerLockFlowAction>(&PlayerLockFlow::OnInitiatePlayerLockFlow);
    // `Tell` takes its action by value, so the detached task keeps its own copy after this handler
    // has returned.
    Register([](const PlayerLockFlowErrorAction& action) { Tell(action).Forget(); });
    Register([](const PlayerLockInfoAction& action) {
        const auto strategy =
            action.ForgetPreviousScreen ? PopupStrategy::HideAndRemoveFromHistory : PopupStrategy::Keep;
        OpenPopup(PlayerLockInfoPopupConfig{}, strategy).Forget();
    });
}

// The reference points into the card held by the store, which a new dialogue replaces, so copy
// what is needed after a `co_await`.
const PlayerExpanded& PlayerLockFlow::Card() const {
    if (!Dialogue().PlayerContext)
        throw InvalidOperationError("Player context is not set.");
    return *Dialogue().PlayerContext;
}

// A status that has not arrived yet equals none of the three values and ends in the throw,
// although the store treats it as `None` when it picks the pad's mode.
PlayerLockInfoAction PlayerLockFlow::OnInitiatePlayerLockFlow() const {
    const PlayerExpanded& card = Card();
    const auto status = Dialogue().PasswordStatus();
    if (status == LockPasswordStatus::Block)
        return {{Info::BlockedInfo}};
    if (status == LockPasswordStatus::None)
        return {{Info::NoPass}};
    if (status == LockPasswordStatus::Normal)
        return {OfferFor(card.LockInfo(), GetStore<SyncTimeState::Store>().SynchronizedDate())};
    throw InvalidOperationError("Unexpected PlayerLockPasswordStatus");
}

// A cached old PIN means that the user came through the reset, so the new one replaces it; an
// empty one means that a first PIN is created. The PINs travel in the returned action because the
// store may empty its copies at a later step.
AnyAction PlayerLockFlow::OnNewLockPasswordRecheckRequested(const RecheckNewLockPasswordAction& action) const {
    if (Dialogue().CachedNewPassword != action.Password)
        return InPlaceOfPad(Info::LockPasswordRecheckFailureInfo);
    if (Dialogue().CachedOldPassword.empty())
        return CreateLockPasswordAction{action.Password};
    return ResetLockPasswordAction{Dialogue().CachedOldPassword, action.Password};
}

Task<AnyAction> PlayerLockFlow::ConfirmContextualCommand(ConfirmContextualCommandAction action) {
    return ChangeLockStatus(action.Password, PlayerLockStatusChangeSuccessAction{});
}

// The guard comes before the request is built, so a second tap sends nothing.
Task<AnyAction> PlayerLockFlow::CreateLockPassword(CreateLockPasswordAction action) {
    if (_isChanging)
        co_return std::nullopt;
    // A first PIN whose answer was lost shows in the status that the reloads bring; a changed one does not.
    const auto isSaved = [this] { return Dialogue().PasswordStatus() == LockPasswordStatus::Normal; };
    co_return co_await ApplyNewPassword(_lockApi->SetLockPassword({action.Password}), action.Password, isSaved);
}

Task<AnyAction> PlayerLockFlow::ResetLockPassword(ResetLockPasswordAction action) {
    if (_isChanging)
        co_return std::nullopt;
    co_return co_await ApplyNewPassword(_lockApi->ResetLockPassword({action.OldPassword, action.NewPassword}),
                                        action.NewPassword, nullptr);
}

// On success the store keeps the old PIN it cached from this same action, and the later recheck
// uses it to choose a reset.
Task<AnyAction> PlayerLockFlow::VerifyResetLockPasswordAccess(VerifyResetLockPasswordAccessAction action) {
    const auto result = co_await WithLoadingOverlay(_lockApi->VerifyLockPassword({action.Password}));
    co_return OutcomeOf(result, VerifyResetLockPasswordAccessSuccessAction{});
}

Task<AnyAction> PlayerLockFlow::ApplyNewPassword(ApiTask<> saving, std::string password,
                                                 std::function<bool()> isSaved) {
    std::optional<ApiResult<>> saved;
    {
        // The inner scope must end before `ChangeLockStatus` is called: that method returns
        // without doing anything while `_isChanging` is set, and the card would be left as it was.
        _isChanging = true;
        const ScopeExit done([this] { _isChanging = false; });
        saved = co_await WithLoadingOverlay(std::move(saving));
        if (!saved->IsSuccess) {
            // Without `isSaved`, as in a reset, a lost answer cannot be looked into and is
            // reported like any other failure.
            if (!isSaved || !saved->Error || !saved->Error->MayHaveBeenCarriedOut())
                co_return ErrorOf(*saved);
            // This empties the cached PINs in the store, so the rest of the method works with its
            // own `password`.
            Dispatch(PlayerLockAnswerLostAction{});
            DoubtOutcome("M_UNCERTAIN_ACTION_PIN_SAVE");
            if (!co_await FindOutWhetherCarriedOut(isSaved, FlowCancellationToken()))
                co_return std::nullopt;
        }
    }
    // The report takes the pad's place; where a notice has closed the pad, it opens over the card.
    const bool isPadUp = IsOnTop({PlayerLockCertificationPopupConfig::PopupName});
    co_return co_await ChangeLockStatus(
        password, PlayerLockInfoAction{.Config = {Info::LockCreateSuccessInfo}, .ForgetPreviousScreen = isPadUp});
}

Task<AnyAction> PlayerLockFlow::ChangeLockStatus(std::string password, AnyAction onSuccess) {
    // Another tap must not lock or unlock again while a lost answer is looked into.
    if (_isChanging)
        co_return std::nullopt;
    _isChanging = true;
    const ScopeExit done([this] { _isChanging = false; });
    try {
        // The id is copied because the dialogue may hold another card by the time the answer is
        // in. `Card()` throws without a card, and inside the `try` that becomes an error popup.
        const std::string cardId = Card().ServerPlayerId();
        // Read before the call, since the finding out compares the card's later state with this
        // one.
        const int before = LockStateOf(cardId);
        const auto result = co_await WithLoadingOverlay(ExecuteContextualLockStatusChangeCall(password));
        // A success and a definite failure are both settled here; what goes on below is a failure
        // that the server may still have carried out.
        if (result.IsSuccess || !result.Error || !result.Error->MayHaveBeenCarriedOut())
            co_return OutcomeOf(result, onSuccess);
        // The notice of the finding out says that the change may have been made, and the card as the reloads bring it
        // tells whether it was: only the server's PIN check can have let it be.
        Dispatch(PlayerLockAnswerLostAction{});
        DoubtOutcome(before == static_cast<int>(PlayerLockState::Unlocked) ? "M_UNCERTAIN_ACTION_LOCK"
                                                                           : "M_UNCERTAIN_ACTION_UNLOCK");
        const auto isChanged = [&] { return LockStateOf(cardId) != before; };
        if (co_await FindOutWhetherCarriedOut(isChanged, FlowCancellationToken()))
            co_return onSuccess;
        // The user has already had the notice of the doubtful outcome, so no further action
        // follows.
        co_return std::nullopt;
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogError(std::string("PlayerLockFlow error occured: ") + error.what());
        co_return PlayerLockFlowErrorAction{FallbackErrorKey};
    }
}

// A card that is no longer in the store is treated as one without a lock.
int PlayerLockFlow::LockStateOf(const std::string& cardId) const {
    const auto card = FindPlayer(*GetState<PlayersState>().ExpandedPlayers.Get(), cardId);
    const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
    return static_cast<int>(PlayerLockHandler::GetLockState(card ? card->LockInfo() : nullptr, now));
}

ApiTask<> PlayerLockFlow::ExecuteContextualLockStatusChangeCall(const std::string& password) const {
    const Server::UpdatePlayerLockStatusRequest request{Card().ServerPlayerId(), password};
    const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
    // Only `Locked` leads to an unlock request; `Unlocked` and `UnlockWaiting` both send a lock
    // request.
    const bool isLocked = PlayerLockHandler::GetLockState(Card().LockInfo(), now) == PlayerLockState::Locked;
    return isLocked ? _lockApi->UnlockPlayer(request) : _lockApi->LockPlayer(request);
}

// The order matters: a blocked PIN is reported as blocked before the check for a wrong one. For
// example, a successful call with status `Normal` and `Verified` false gives
// `LockPasswordVerificationFailureAction`, not `onSuccess`.
AnyAction PlayerLockFlow::OutcomeOf(const ApiResult<>& result, AnyAction onSuccess) const {
    if (!result.IsSuccess)
        return ErrorOf(result);
    if (Dialogue().PasswordStatus() == LockPasswordStatus::Block)
        return InPlaceOfPad(Info::BlockedInfo);
    if (!Dialogue().IsVerified())
        return LockPasswordVerificationFailureAction{};
    return onSuccess;
}

void PlayersUnlockNotificationsFlow::OnActivated() {
    Register(&PlayersUnlockNotificationsFlow::OnPlayersUpdated);
    Register(&PlayersUnlockNotificationsFlow::OnUnlockNotificationTimerExpired);
}

// Brings the timers in line with each update. A card seen waiting with 90 seconds left gets a
// 90-second timer; an update 30 seconds later finds that timer and leaves it running, so there is
// one toast and not two.
void PlayersUnlockNotificationsFlow::OnPlayersUpdated(const PlayersUpdatedAction& action) {
    for (const auto& player : action.ExpandedPlayers) {
        if (!player->LockInfo())
            continue;
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        const auto state = PlayerLockHandler::GetLockState(player->LockInfo(), now);
        const auto timer = _timers.find(player->ServerPlayerId());
        if (state == PlayerLockState::UnlockWaiting && timer == _timers.end()) {
            InitializeUnlockNotificationTimer(*player, now);
        } else if (state == PlayerLockState::Locked && timer != _timers.end()) {
            // The card was locked again during its wait, so its toast must not come. Cancelling
            // goes first because erasing destroys the source.
            timer->second.Cancel();
            _timers.erase(timer);
        }
    }
}

void PlayersUnlockNotificationsFlow::InitializeUnlockNotificationTimer(const PlayerExpanded& player, DateTime now) {
    Loggers::DefaultLogger.LogWarning("NotificationTimer is initialized for player " + player.Name);
    const auto seconds = PlayerLockHandler::GetRemainingPlayerLockTotalSeconds(player.LockInfo(), now);
    // Id and name are copied, as the timer can outlast the caller's reference to the card.
    const PlayerUnlockNotificationTimerExpiredAction expired{player.ServerPlayerId(), player.Name};
    // Indexing `_timers` creates the entry that marks this card as having a timer, and its token
    // lets a later update cancel it.
    Timer(
        TimeSpan::FromSeconds(static_cast<double>(seconds)), [expired] { return expired; },
        _timers[player.ServerPlayerId()].Token());
}

void PlayersUnlockNotificationsFlow::OnUnlockNotificationTimerExpired(
    const PlayerUnlockNotificationTimerExpiredAction& action) {
    // Without this, a later wait of the same card would find the old entry and start no timer.
    _timers.erase(action.ServerPlayerId);
    _notifications->ShowNotification(LocalizeKey("TOAST_PLAYER_UNLOCK_COMPLETE", {action.PlayerName}), true);
}

} // namespace VEXO::Game
