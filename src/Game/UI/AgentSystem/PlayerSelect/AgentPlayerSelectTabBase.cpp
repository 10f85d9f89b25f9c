/*
 * Turns cards into the rows that the player-select tabs show, and handles taps on them. A tab
 * converts and sorts its cards, puts the current slot's own card in front and lets the scroll
 * fetch the content of a row by index. A tap travels back with that index, and ChosenRow decides
 * whether the card is handed on or, being locked, just marked. Sorters, scroll and taps all work
 * on ItemsData, so a change of its length has to be followed by UpdateScroll. Taking a card out of
 * its slot goes through the store instead.
 */
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSelectTabBase.h"

#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/PlayerLock/PlayerLockActions.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/Resources/ResourcesUtils.h"

#include <algorithm>

namespace VEXO::Game::UI {

void ShowBuyingTabButtons(const Node& buyTabButton, const Node& bulkPurchaseTabButton) {
    const bool blocksMarket = IsFeatureOn(FeatureSetConstants::FeatureSetIdBlockTransferMarket);
    buyTabButton.SetActive(!blocksMarket);
    bulkPurchaseTabButton.SetActive(!blocksMarket &&
                                    IsFeatureOn(FeatureSetConstants::FeatureSetIdTransferMarketBulkPurchase));
}

void AgentPlayerSelectScrollItem::OnCreate() {
    // The handler looks up the callback and the index at the tap. A row given another card by
    // SetData thus needs no new handler, and one emptied by OnRelease ignores taps.
    Button(GetNode()).OnClick([this] {
        if (_onClicked)
            _onClicked(Index, *this);
    });
    Button(*_unregisteredButton).SetOnClick([this] { Release(); });
}

void AgentPlayerSelectScrollItem::SetData(int index, const PlayerManagementScrollItemContent& content,
                                          OnClicked onClicked, bool isSelectedPlayer, bool isInactiveOverlayActive,
                                          int conditionIndex, int /*selectedPlayerSlotIndex*/) {
    Index = index;
    _content = content;
    _onClicked = std::move(onClicked);
    _conditionIndex = conditionIndex;
    // Reads the card and its lock from the content stored above, so it must not move ahead of that
    // assignment.
    UpdateLockButton(isSelectedPlayer);
    RefreshComponents(content.Player);
    // The overlay covers a card that is in a slot as well as a locked one, but the button that
    // takes a card out belongs to the first case alone: a locked card outside the slots gets the
    // overlay without the button.
    _inactiveOverlay->SetActive(isInactiveOverlayActive || !content.IsActive);
    _unregisteredButton->SetActive(isInactiveOverlayActive);
}

void AgentPlayerSelectScrollItem::UpdateLockButton(bool isSelectedPlayer) const {
    const Button lock(*_lockButton);
    // Begins from a hidden, dead button, so that a row used again for an empty content does not
    // keep the last card's button.
    lock.SetInteractable(false);
    _lockButton->SetActive(false);
    if (!_content.Player)
        return;
    // With the lock feature off, the marked row still shows the button, but it has no action and
    // takes no taps.
    if (!IsFeatureOn(FeatureSetConstants::FeatureSetIdPlayerLock)) {
        lock.SetOnClick({});
        _lockButton->SetActive(isSelectedPlayer);
        return;
    }
    const auto player = _content.Player;
    // Holds the card and not the row, so the flow concerns the card shown when the handler was
    // set.
    lock.SetOnClick([player] { Dispatch(InitiatePlayerLockFlowAction{player}); });
    _lockButtonIcon->SetSprite(ResourcesUtils::GetLockButtonIcon(_content.LockState));
    _lockButton->SetActive(isSelectedPlayer);
    // Takes taps just while the marked card is locked. If the card is unlocked later, its mark
    // remains and the button stays visible but dead.
    lock.SetInteractable(isSelectedPlayer && !_content.IsActive);
}

void AgentPlayerSelectScrollItem::Release() {
    if (!_content.Player)
        return;
    // The row changes at once, ahead of the store's answer.
    _unregisteredButton->SetActive(false);
    _inactiveOverlay->SetActive(false);
    const auto& agents = GetState<AgentSystemState>();
    const auto summary = agents.SelectedSummary();
    if (!summary)
        return;
    // The list is not touched here. The action names the card by its server id; the owned tab
    // listens to the agent state and rebuilds its rows when the slot ids there change.
    Dispatch(AgentMaterialDeselectedAction{.AgentSummaryId = summary->Id(),
                                           .MaterialType = AgentSystemMaterialType::Player,
                                           .ConditionIndex = _conditionIndex,
                                           .ServerPlayerId = _content.Player->ServerPlayerId()});
}

VEXO_COMPONENT(AgentPlayerSelectScrollItem)

PlayerManagementScrollItemContent AgentPlayerSelectTabBase::RowOf(const Ref<PlayerExpanded>& card) const {
    const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
    const auto& ovrCalculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    const PlayerPosition position = card->PreferredPosition1();
    auto row = PlayerManagementScrollItemContent::Of(card, position,
                                                     ovrCalculator.GetFinalOvrForPosition(*card, position), now);
    // In these lists an active row means an unlocked card, judged at the same synchronized time as
    // the row's content. ChosenRow and the overlay rely on this meaning.
    row.IsActive = !PlayerLockHandler::IsLockedPlayer(card->LockInfo(), now);
    return row;
}

void AgentPlayerSelectTabBase::PlayersToItemsData(const PlayerList& cards,
                                                  std::optional<PlayerList> currentMaterialPlayers) {
    // Kept for UpdateScroll, which marks the rows found in it. Unset, as for purchasable cards, it
    // marks none.
    CurrentMaterialPlayers = std::move(currentMaterialPlayers);
    ItemsData.clear();
    for (const auto& card : cards)
        ItemsData.push_back(RowOf(card));
    // Sorted before the slot's card is inserted, so that this sort cannot move that card from the
    // top.
    _sorters->Sort(ItemsData);
    if (CurrentMaterialPlayers) {
        auto first = GetPlayerManagementScrollItemContents(*CurrentMaterialPlayers);
        ItemsData.insert(ItemsData.begin(), first.begin(), first.end());
    }
}

// Picks the card of the current slot out of the given ones: with A, B and C given and B in the
// slot, the result is B's row alone. Once B has been taken out and is no longer among them, the
// result is empty, as it is for a slot that held no card.
PlayerRows AgentPlayerSelectTabBase::GetPlayerManagementScrollItemContents(const PlayerList& cards) const {
    PlayerRows rows;
    if (!SelectedExpandedPlayers)
        return rows;
    const auto slotCard = SelectedExpandedPlayers->ValueOr(SelectedPlayerSlotIndex);
    if (!slotCard)
        return rows;
    for (const auto& card : cards) {
        if (card && card->ServerPlayerId() == slotCard->ServerPlayerId())
            rows.push_back(RowOf(card));
    }
    return rows;
}

void AgentPlayerSelectTabBase::UpdateScroll() {
    const auto isInSlot = [this](const Ref<PlayerExpanded>& card) {
        return CurrentMaterialPlayers && std::ranges::any_of(*CurrentMaterialPlayers, [&](const auto& material) {
                   return material && material->ServerPlayerId() == card->ServerPlayerId();
               });
    };
    // The scroll keeps this row function and runs it again on Refresh, hence the copy of isInSlot.
    // Content is looked up by index on each run, so sorting ItemsData in place needs no new
    // function; the row count, however, is fixed by this call.
    _scroll->Show<AgentPlayerSelectScrollItem>(
        static_cast<int>(ItemsData.size()), [this, isInSlot](AgentPlayerSelectScrollItem& row, int index) {
            const auto& content = ItemsData.at(static_cast<std::size_t>(index));
            row.SetData(
                index, content, [this](int clicked, AgentPlayerSelectScrollItem& item) { OnItemClick(clicked, item); },
                content.Player->ServerPlayerId() == _selectedPlayerSpid, isInSlot(content.Player), ConditionIndex,
                SelectedPlayerSlotIndex);
        });
}

void AgentPlayerSelectTabBase::SetUpSorters() {
    // Sorting leaves the number of rows as it was, so a refresh is enough here.
    _sorters->Setup([this] {
        _sorters->Sort(ItemsData);
        _scroll->Refresh();
    });
}

void AgentPlayerSelectTabBase::ShowPurchasablePlayers(const BuyTabViews& views) {
    const auto& state = GetState<AgentPlayerSelectPopupState>();
    PlayersToItemsData(state.Players, std::nullopt);
    const bool hasRows = !ItemsData.empty();
    views.EmptyText.SetActive(!hasRows);
    const bool nothingFound = !hasRows && state.RetryGrade == AgentPlayerSelectPopupState::NothingFound;
    // Both reasons count just for an empty list: with no rows and a RetryGrade of 4 the retry
    // message shows, while with rows the same value is ignored.
    const bool retryable = !hasRows && state.RetryGrade > 0;
    views.NoFittingItemsMessage.SetActive(nothingFound);
    views.RetryAvailableMessage.SetActive(retryable);
    // An empty list with neither reason keeps this view on, with EmptyText beside it.
    views.HasFittingItems.SetActive(!nothingFound && !retryable);
    // Also when empty: the sorters stay at hand and refresh the scroll, whose rows must not outnumber the list.
    UpdateScroll();
}

void AgentPlayerSelectTabBase::StartAtFirstRow() {
    if (!ItemsData.empty())
        _scroll->SetPosition(0);
}

void AgentPlayerSelectTabBase::RequestPurchase(const PlayerManagementScrollItemContent& row,
                                               std::function<void(Ref<PlayerExpanded>)> onReceived) {
    // The purchase may be answered after the tab has gone or been hidden. The handle is tested
    // before the tab is used, and in either case the callback is not run.
    const Handle<AgentPlayerSelectTabBase> self = this;
    Dispatch(AgentPlayerSelectBuyPopUpRequestedAction{
        .Player = row.Player,
        .Grade = row.Player->Grade(),
        .PlayerReceiveCallback = [self, onReceived = std::move(onReceived)](Ref<PlayerExpanded> card) {
            if (self && self->IsActiveAndEnabled() && onReceived)
                onReceived(std::move(card));
        }});
}

// The pointer leads into ItemsData and holds until the list is next rebuilt or sorted, so callers
// use it at once and do not store it.
const PlayerManagementScrollItemContent* AgentPlayerSelectTabBase::ChosenRow(int index) {
    if (index < 0 || index >= std::ssize(ItemsData))
        return nullptr;
    const auto& row = ItemsData.at(static_cast<std::size_t>(index));
    if (row.IsActive)
        return &row;
    SelectLockedRow(row);
    return nullptr;
}

void AgentPlayerSelectTabBase::SelectLockedRow(const PlayerManagementScrollItemContent& row) {
    // The mark is a server id and not an index, so it stays with the card when the rows are sorted
    // anew. The whole scroll is shown again, because the row marked before has to lose its button.
    _selectedPlayerSpid = row.Player->ServerPlayerId();
    UpdateScroll();
}

void AgentPlayerSelectOwnedTabBase::ShowCards(const PlayerList& cards,
                                              std::optional<PlayerList> currentMaterialPlayers) {
    PlayersToItemsData(cards, std::move(currentMaterialPlayers));
    const bool hasRows = !ItemsData.empty();
    _noFittingItemsMessage->SetActive(!hasRows);
    _hasFittingItems->SetActive(hasRows);
    // Also when empty: the sorters stay at hand and refresh the scroll, whose rows must not outnumber the list.
    UpdateScroll();
}

void AgentPlayerSelectOwnedTabBase::OnItemClick(int index, AgentPlayerSelectScrollItem&) {
    // A locked row yields no row here, so its tap ends with the mark and the callback is not run.
    if (const auto* row = ChosenRow(index); row && _onPlayerSelected)
        _onPlayerSelected(row->Player);
}

} // namespace VEXO::Game::UI
