/*
 * Builds the content of a card's row and shows it in a list item, including the buttons for what
 * may be done with the card. A row is made in two steps: Unmarked sets what does not depend on the
 * time, and MarkAt adds the lock and expiry marks for a given moment. SetData then stores the row,
 * squad and overrides in the item, and SetButtons works from these, so SetData has to come first.
 * Button presses dispatch store actions or open popups; the item changes no card itself.
 */
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Store/Crafting/CraftingActions.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/PlayerLock/PlayerLockActions.h"
#include "Game/Store/PlayerRelease/PlayerReleaseActions.h"
#include "Game/Store/PlayerSwap/PlayerSwapActions.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TransferMarket/TransferMarketActions.h"
#include "Game/Teams/TeamColorBoostData.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {

namespace {

/// A grade-0 card is priced as a grade-1 one.
std::int64_t TradedGrade(const PlayerExpanded& player) {
    return std::max<std::int64_t>(player.Grade(), 1);
}

} // namespace

PlayerManagementScrollItemContent
PlayerManagementScrollItemContent::Of(Ref<PlayerExpanded> card, PlayerPosition position, int ovr, DateTime now) {
    PlayerManagementScrollItemContent row = Unmarked(std::move(card), position, ovr);
    row.MarkAt(now);
    return row;
}

// Takes no time, so the lock state and the dimming are not settled until MarkAt is called.
PlayerManagementScrollItemContent PlayerManagementScrollItemContent::Unmarked(Ref<PlayerExpanded> card,
                                                                              PlayerPosition position, int ovr) {
    // Bound before card is moved into the row. The fields are initialized in order, Player first,
    // so the later ones must read player and not the emptied card; the object itself lives on in
    // the row.
    const PlayerExpanded& player = *card;
    return {.Player = std::move(card),
            .Position = position,
            .Ovr = ovr,
            .IsTimeLimited = TimeLimitedPlayerHandler::IsPlayerTimeLimited(player),
            .IsBound = BoundPlayerHandler::IsBoundPlayer(player)};
}

// Gathers what rating needs once, for use on many cards. Without a squad the ids and slots are
// empty, and HasSquad tells this apart from a squad with nobody slotted.
RowsRatedAgainst RowsRatedAgainst::Now(const Ref<TeamSquadData>& squad) {
    return {.HasSquad = squad != nullptr,
            .SquadCards = squad ? squad->PlayerIds() : std::vector<std::string>(),
            .Slotted = squad ? PlayerPositionHandler::GetPlayersPositionsInSquad({}, squad) : PlayerPositions(),
            .Rules = Core::ServiceLocator::Get<PlayerOvrCalculator>()};
}

// With a squad, a slotted card gets its slot and any other is a CANDIDATE; the card's own
// preferred position counts only when there is no squad.
PlayerPosition RowsRatedAgainst::PositionOf(const PlayerExpanded& card) const {
    return HasSquad ? Slotted.ValueOr(card.ServerPlayerId(), PlayerPosition::CANDIDATE) : card.PreferredPosition1();
}

// Clears the price too, so a row marked again without one does not keep the price of an earlier
// marking.
void PlayerManagementScrollItemContent::MarkAt(DateTime now) {
    LockState = PlayerLockHandler::GetLockState(Player->LockInfo(), now);
    IsDimmed = TimeLimitedPlayerHandler::IsPlayerExpired(*Player, now);
    BasePrice.reset();
}

// Works both marks out afresh and compares, so it turns false once a lock or a time limit has run
// out since the marking. BasePrice is not compared; a caller that depends on prices must track
// their changes itself.
bool PlayerManagementScrollItemContent::MarksHoldAt(DateTime now) const {
    return LockState == PlayerLockHandler::GetLockState(Player->LockInfo(), now) &&
           IsDimmed == TimeLimitedPlayerHandler::IsPlayerExpired(*Player, now);
}

// The price is set after the marks, because MarkAt(now) resets it.
void PlayerManagementScrollItemContent::MarkAt(DateTime now, BigInteger basePrice) {
    MarkAt(now);
    BasePrice = std::move(basePrice);
}

// The click is wired once for the item's whole life. It reads _onClicked and Index when pressed,
// so a reused item reports the row of its latest SetData, and a released one does nothing.
void PlayerManagementScrollItem::OnCreate() {
    TeamSquadPlayerDataSynchronizer::OnCreate();
    _button->OnClick([this] {
        if (_onClicked)
            _onClicked(Index);
    });
}

void PlayerManagementScrollItem::SetData(int index, const PlayerManagementScrollItemContent& row,
                                         Ref<TeamSquadData> squad, Clicked onClicked,
                                         std::optional<PlayerInfoOverrides> overrides, bool tutorialMode) {
    Index = index;
    _content = row;
    _onClicked = std::move(onClicked);
    _squadData = std::move(squad);
    _currentPlayerOverrideData = std::move(overrides);
    SetOverrideData(_currentPlayerOverrideData);
    // Uses the member, since the squad parameter has been moved from by now.
    RefreshComponents(row.Player, _squadData);
    if (tutorialMode) {
        _button->SetInteractable(false);
        return;
    }
    // The overlay covers rows that cannot be picked as well as expired cards, but only IsActive
    // decides whether the row can be pressed: an expired card in an active row is dimmed and still
    // reacts.
    if (*_inactiveOverlay)
        _inactiveOverlay->SetActive(!row.IsActive || row.IsDimmed);
    _salaryWarning->SetActive(row.SwapResultOverSalaryCap);
    _button->SetInteractable(row.IsActive);
}

// Dropping the callback also frees what it captured while the item is not in use.
void PlayerManagementScrollItem::OnRelease() {
    _onClicked = nullptr;
    GetNode().SetActive(false);
}

// Decides for each button whether it is shown and whether it can be pressed. The handlers hold
// their own reference to the card, so they act on the card that the buttons were set for, even if
// _content has changed since.
void PlayerManagementScrollItem::SetButtons() {
    const Ref<PlayerExpanded> player = _content.Player;
    const PlayerExpanded& card = *player;
    const auto& statics = GetState<StaticDataState>();
    const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();

    const bool isRegistered = PlayerPositionHandler::IsPlayerRegistered(card);
    const bool isReserved = _squadData && PlayerPositionHandler::IsPlayerStatusReserved(card, *_squadData);
    const bool isTimeLimited = _content.IsTimeLimited;
    const bool craftAllowed =
        BoundPlayerHandler::AllowBoundPlayerForCrafting(card, CraftingType::Target, statics.BoundPlayerInfo);
    const bool lockFeature = IsFeatureOn(FeatureSetConstants::FeatureSetIdPlayerLock);
    // With the lock feature off, the lock state is ignored; with it on, every state other than
    // Unlocked holds back crafting and release.
    const bool lockedOrWaiting = lockFeature && _content.LockState != PlayerLockState::Unlocked;
    const bool isBound = BoundPlayerHandler::IsBoundPlayer(card);
    const bool isMultiSquad = card.IsJoinedMultisquadLeague();
    const bool isSellable = PlayerSellHandler::IsPlayerSellable(card, now);
    const bool isBest = _squadData && PlayerPositionHandler::IsBest11OrSub7(card, _content.Position, *_squadData);
    const auto& colours = _currentPlayerOverrideData ? _currentPlayerOverrideData->TeamColorBoostData : nullptr;
    const auto* fulfilled = colours ? colours->FulfilledColorBoosts.TryGet(card.ServerPlayerId()) : nullptr;
    // An entry with no boosts in it counts as none. It matters for the additional information
    // button: a best-eleven or substitute card shows it, but without a boost it can be pressed
    // only if the card is time-limited or bound.
    const bool hasTeamColour = fulfilled && !fulfilled->empty();
    const bool blocksMarket = IsFeatureOn(FeatureSetConstants::FeatureSetIdBlockTransferMarket);
    const bool lockable = lockFeature && PlayerLockHandler::IsLockablePlayer(card, now);
    // Skips a button that this item does not have, so item layouts may leave some out.
    const auto set = [](const Button& button, std::function<void()> onClick, bool shown, bool pressable) {
        if (button)
            PlayerDisplayHandler::SetButton(button, std::move(onClick), shown, pressable);
    };

    set(
        *_infoButton,
        [this, player] {
            Dispatch(
                ShowPlayerInformationPopupAction{player, _currentPlayerOverrideData.value_or(PlayerInfoOverrides{})});
        },
        true, true);
    set(*_compareButton, [player] { Dispatch(FirstPlayerToCompareSelectedAction{player}); }, true, true);
    set(*_swapButton, [player] { Dispatch(FirstPlayerToSwapSelectedAction{player}); }, true, !isMultiSquad);

    // Whether the button is shown does not depend on the grade, but pressing it does: with a
    // highest grade of 10, cards of grade 1 to 9 can be pressed, while 0 and 10 show a disabled
    // button.
    const bool craftShown = !IsFeatureOn(FeatureSetConstants::FeatureSetIdBlockCraft) && craftAllowed && !isTimeLimited;
    const std::int64_t grade = card.Grade();
    set(
        *_craftButton, [player] { Dispatch(PlayerManagementPlayerCraftButtonClickedAction{player}); }, craftShown,
        craftShown && grade >= 1 && grade < statics.MaxGrade() && !lockedOrWaiting && !isMultiSquad);

    set(
        *_lockButton, [player] { Dispatch(InitiatePlayerLockFlowAction{player}); },
        lockFeature && (lockable || *_alwaysShowButtons), lockable);
    // A card that cannot be locked keeps the icon and text as they are, even where
    // _alwaysShowButtons has the button on show.
    if (lockable && *_lockButtonIcon)
        _lockButtonIcon->SetSprite(ResourcesUtils::GetLockButtonIcon(_content.LockState));
    if (lockable)
        _lockButton->Set("key", LocalizationKeys::GetLockButtonKey(_content.LockState));

    // The reserve is read from the store at the press, so the action carries the cards of that
    // moment and not those of when the row was filled.
    const auto sell = [player] {
        Dispatch(PlayerScrollItemSellButtonClickedAction{
            player, TradedGrade(*player), PlayersHandler::GetReservePlayers(GetState<PlayersState>().Cards()),
            TransferOrderSellPlace::TradeOwn});
    };
    // The locked button takes the place of the normal one when the card could be sold but for its
    // lock, so the two are not shown together. An item without a locked button leaves this false,
    // and the normal button can then stay visible but disabled.
    bool lockedSellShown = false;
    if (*_lockedSellButton) {
        lockedSellShown = !blocksMarket && PlayerSellHandler::IsPlayerSellableRegardlessLock(card) && !isSellable;
        set(*_lockedSellButton, &ShowLockedSellNotice, lockedSellShown, true);
    }
    set(*_sellButton, sell, !blocksMarket && PlayersHandler::IsSpendablePlayer(card, true) && !lockedSellShown,
        isSellable && !isRegistered);
    set(
        *_buyButton,
        [player] {
            // The version is changed on a copy, so that the owned card in the lists keeps its own.
            const Ref<PlayerExpanded> copy = player->CloneWithUpdatedServerPlayer();
            copy->SetActionshotVersion(-1);
            Dispatch(TransferMarketBuyPopUpRequestedAction{copy, TradedGrade(*copy), TransferOrderSource::OwnedPlayer});
        },
        !blocksMarket, true);

    // An unregistered card of grade 0 qualifies, while one of grade 3 does so only if it is
    // time-limited or bound. A lock leaves the button visible but disabled.
    const bool releasable =
        !isRegistered && (grade == 0 || TimeLimitedPlayerHandler::IsPlayerTimeLimited(card) || isBound);
    set(
        *_releaseButton, [player] { Dispatch(PlayerScrollItemReleaseButtonClickedAction{player}); }, releasable,
        !lockedOrWaiting);
    set(*_registerButton, [player] { Dispatch(RegisterPlayerRequestedAction{player}); }, !isRegistered, !isMultiSquad);
    set(
        *_unregisterButton,
        [this, player] {
            Dispatch(UnregisterPlayerRequestedAction{player, _squadData ? _squadData->Id() : std::string()});
        },
        isRegistered && isReserved, true);
    set(
        *_playerAdditionalInfoButton, [this] { OpenAdditionalInformation(); }, isTimeLimited || isBest || isBound,
        isTimeLimited || isBound || hasTeamColour);

    // Comes last and overrides what SetData chose: an item that offers these buttons is not itself
    // pressable as a row.
    _button->SetInteractable(false);
}

// Reads the row and overrides at the press. Without overrides the popup gets null for the boosts,
// and nothing waits for it to close.
void PlayerManagementScrollItem::OpenAdditionalInformation() const {
    OpenPopup(PlayerAdditionalInfoPopupConfig{_content.Player, _currentPlayerOverrideData
                                                                   ? _currentPlayerOverrideData->TeamColorBoostData
                                                                   : nullptr})
        .Forget();
}

void PlayerManagementScrollItem::ShowLockedSellNotice() {
    OpenPopup(GenericInfoPopupConfig::Notice("$M_PLAYERLOCK_TRANSFERMARKET_BUTTON_SELL_POPUP_TITLE",
                                             "$M_PLAYERLOCK_TRANSFERMARKET_BUTTON_SELL_POPUP_DESCRIPTION"))
        .Forget();
}

VEXO_COMPONENT(PlayerManagementScrollItem)

} // namespace VEXO::Game::UI
