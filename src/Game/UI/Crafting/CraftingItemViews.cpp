/*
 * Draws the rows and hints for the items that can be added to a craft. A list fills a pooled
 * ProtectionRetryItem through SetData, which stores the item, the active item and the callbacks
 * before drawing from them. Taps leave as callbacks or dispatched store actions, and the row does
 * not redraw itself as applied or removed: that takes another SetData with the new active item.
 * OnRelease drops the tap handlers, so a reused row depends on SetData to attach them again. The
 * hint popups draw from the data handed to them, with RewardItemDisplay looking its item up in the
 * static data.
 */
#include "Game/UI/Crafting/CraftingItemViews.h"

#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/TimeLocalization.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/StaticData/StaticDataState.h"

namespace VEXO::Game::UI {

void ItemView::Setup(std::int64_t itemCode, std::int64_t count, const std::string& iconId) const {
    // The view may be drawn again for another item while an icon is still loading. Without the
    // cancel, the older load could finish last and put the wrong icon beside the new count.
    _iconImage->CancelCurrentAsyncTasks();
    _iconImage->SetSpriteAsync(CdnManager::GetItemSmallIcon(std::to_string(itemCode), iconId)).Forget();
    _countText->SetText(std::to_string(count));
}

void ItemView::Setup(const ItemExpanded& itemExpanded) const {
    Setup(itemExpanded.ItemCode(), itemExpanded.Count(), itemExpanded.Icon());
}
VEXO_COMPONENT(ItemView)

void RewardItemDisplay::SetData(const Server::RewardItem& rewardItem) {
    // Both fields are set before anything is drawn, because ShowRow reads them on every run,
    // including later runs caused by a static data change. The exchange lets only the first call
    // subscribe, so repeated calls do not pile up handlers.
    _count = rewardItem.Count;
    _itemId = std::to_string(rewardItem.Id);
    if (!std::exchange(_isFollowingRow, true))
        Subscribe<StaticDataState>(&RewardItemDisplay::ShowRow);
    else
        ShowRow();
}

void RewardItemDisplay::ShowRow() {
    // An id without a row leaves the display untouched; the subscription runs this again when the
    // static data changes, so a row that arrives later is still drawn.
    const auto row = GetState<StaticDataState>().FindItemRow(_itemId);
    if (!row)
        return;
    _image->CancelCurrentAsyncTasks();
    _image->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(row->ItemId), row->Icon)).Forget();
    _name->SetText(row->Name);
    _amount->SetKey("$ITEM_COUNT", {_count});
    _amountInIcon->SetText(std::to_string(_count));
}
VEXO_COMPONENT(RewardItemDisplay)

/// The hint of a protection or retry item: what it is, how many there are, when it may be used and what it brings.
class ProtectRetryHintPopup final : public HintOf<ProtectRetryHintData> {
    void UpdateHint(const ProtectRetryHintData& data) override {
        // The item is dereferenced unchecked, so the hint data must carry one.
        const ItemExpanded& item = *data.ItemExpanded;
        _name->SetText(ItemLocalization::GetItemName(item));
        _description->SetText(item.Description());
        _amount->SetKey("$M_PLAYERCRAFT_ITEM_TOOLTIP_ITEM_COUNT", {item.Count()});
        std::string detail = ItemLocalization::GetCraftItemFullDesc(item);
        // Every condition opens with a line break; the first needs none under the separator.
        if (detail.starts_with("<br>"))
            detail.erase(0, 4);
        _itemDetail->SetMarkup(detail);
        _itemDetail->SetActive(!detail.empty());
        _detailSeparator->SetActive(!detail.empty());
        // The three reward parts are switched together, and before the early return, so that an
        // item without a reward also hides what an earlier item left on show.
        const auto& reward = item.RewardItemData();
        _rewardItemTitle->SetActive(reward != nullptr);
        _rewardSeparator->SetActive(reward != nullptr);
        _rewardItemDisplay->SetActive(reward != nullptr);
        if (!reward)
            return;
        _rewardItemTitle->SetKey("$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_REWARD");
        _rewardItemDisplay->SetData(*reward);
    }

    Bound<Text> _name{this, "name"};
    Bound<Text> _description{this, "description"};
    Bound<LocalizedText> _amount{this, "amount"};
    Bound<Text> _itemDetail{this, "itemDetail"};
    Bound<LocalizedText> _rewardItemTitle{this, "rewardItemTitle"};
    Bound<Node> _detailSeparator{this, "detailSeparator"};
    Bound<Node> _rewardSeparator{this, "rewardSeparator"};
    Bound<RewardItemDisplay> _rewardItemDisplay{this, "rewardItemDisplay"};
};
VEXO_COMPONENT(ProtectRetryHintPopup)

/// The hint of the reward that a success left in place of its unneeded protection.
class CraftingRewardHintPopup final : public HintOf<CraftRewardHintData> {
    void UpdateHint(const CraftRewardHintData& data) override {
        _itemView->Setup(data.ItemCode, data.Count, data.IconId);
        _nameText->SetText(data.Name);
        _countText->SetKey("$ITEM_COUNT", {data.Count});
    }

    Bound<ItemView> _itemView{this, "itemView"};
    Bound<Text> _nameText{this, "rewardHintName"};
    Bound<LocalizedText> _countText{this, "rewardHintCount"};
};
VEXO_COMPONENT(CraftingRewardHintPopup)

void ProtectionRetryItem::SetData(int index, const Ref<ItemExpanded>& itemExpanded,
                                  std::function<void(int)> onSelectAction, std::function<void()> onItemSelectedAction,
                                  const Ref<ItemExpanded>& activeItem, bool isBpProtected, bool isCraftResult,
                                  bool isPlayerSelected) {
    // The item must not be null. It and the active item are stored first because the expiry and
    // the row setups below read them from the fields.
    Index = index;
    _item = itemExpanded;
    _activeItem = activeItem;
    _onSelectAction = std::move(onSelectAction);
    _onItemSelectedAction = std::move(onItemSelectedAction);
    // A list that reuses the row released it, and that took the row's tap away.
    AttachSelectionListener();
    _nameLabel->SetText(ItemLocalization::GetItemName(*_item));
    _itemView->Setup(*_item);
    RefreshExpiry();
    if (_item->ItemType == ItemType::ItemTypePlayerCraftProtect)
        SetupProtectionRow(isPlayerSelected, isBpProtected);
    else
        SetupRetryRow(isPlayerSelected, isCraftResult);
    // The handler reads _item when tapped, so it shows the item the row holds at that moment.
    _hintButton->SetOnClick([this] {
        ShowHint({*_hintButton, HintOnBoundsPosition::Up, HintDirection::UpRight}, ProtectRetryHintData{_item});
    });
}

void ProtectionRetryItem::RefreshExpiry() const {
    // The null check matters: OnCreate reaches this through SetSelection, possibly before SetData
    // has given the row an item.
    const bool expires = _item && ItemsHandler::HasExpireTime(*_item);
    _expireLabel->SetActive(expires);
    if (expires)
        _expireLabel->SetText(CraftingLocalization::GetExpirationTimeString(*_item->ExpireTime()));
}

void ProtectionRetryItem::SetupProtectionRow(bool isPlayerSelected, bool isBpProtected) {
    // BP protection and an item do not go together: the row stays greyed until BP protection is off. Only a retry
    // row clears the cover again.
    if (isBpProtected) {
        _disableBg->SetActive(true);
        _selectionButton->SetInteractable(false);
    }
    // Compared by id, so two objects for the same item match. With item 7 active and a player
    // selected, row 7 offers Cancel and row 8 offers Replace; with none active, both offer Select.
    const bool isActive = _activeItem && _activeItem->Id() == _item->Id();
    if (!isPlayerSelected)
        SetupButton(ButtonType::Select, true, false);
    else if (!_activeItem)
        SetupButton(ButtonType::Select, true, true);
    else
        SetupButton(isActive ? ButtonType::Cancel : ButtonType::Replace, true, true);
    _timesLeftLabel->SetKey("$M_CRAFT_SELECT_PROTECT_ENABLE");
    _timesLeftLabel->SetActive(isActive);
    _applyIconLabel->SetActive(isActive);
}

void ProtectionRetryItem::SetupRetryRow(bool isPlayerSelected, bool isCraftResult) {
    _disableBg->SetActive(false);
    // A retry can only be picked with a player selected and a craft result at hand; otherwise the
    // button stays visible but disabled.
    SetupButton(ButtonType::Select, true, isPlayerSelected && isCraftResult);
    _timesLeftLabel->SetActive(true);
    _timesLeftLabel->SetKey("$M_PLAYERCRAFT_ITEM_RETRY_POPUP_COUNT_DESC", {_item->RetryCount()});
    _applyIconLabel->SetActive(false);
}

void ProtectionRetryItem::SetupButton(ButtonType type, bool visible, bool enabled) {
    _protectButton->SetActive(visible);
    _protectButton->SetInteractable(enabled);
    _protectButton->SetColor(enabled ? *_activeProceedButtonColor : *_inactiveButtonColor);
    switch (type) {
    case ButtonType::Select:
        _protectButtonText->SetKey("$M_PLAYERCRAFT_ITEM_POPUP_ITEM_SELECT");
        _protectButton->SetOnClick([this] { Select(); });
        break;
    case ButtonType::Replace:
        _protectButtonText->SetKey("$M_PLAYERCRAFT_ITEM_POPUP_ITEM_CHANGE");
        _protectButton->SetOnClick([this] { Select(); });
        break;
    case ButtonType::Cancel:
        _protectButtonText->SetKey("$M_PLAYERCRAFT_ITEM_POPUP_ITEM_CANCEL");
        // Must come after the general colouring above, which it overrides.
        _protectButton->SetColor(*_activeCancelButtonColor);
        _protectButton->SetOnClick([this] { Cancel(); });
        break;
    }
    // Publishes the enumerator's number on the node: Select 0, Cancel 1, Replace 2. Reordering
    // ButtonType changes these values.
    GetNode().Set("buttonType", static_cast<int>(type));
}

// Serves both Select and Replace: the dispatched item simply becomes the new choice.
void ProtectionRetryItem::Select() const {
    if (_onItemSelectedAction)
        _onItemSelectedAction();
    if (_item->ItemType == ItemType::ItemTypePlayerCraftRetry)
        Dispatch(CraftRetryItemSelectedAction{_item});
    else if (_item->ItemType == ItemType::ItemTypePlayerCraftProtect)
        Dispatch(CraftLevelProtectionItemSelectedAction{_item});
}

// Sends the same actions as Select, with null for no item, and does not run the item-selected
// callback.
void ProtectionRetryItem::Cancel() const {
    if (_item->ItemType == ItemType::ItemTypePlayerCraftRetry)
        Dispatch(CraftRetryItemSelectedAction{nullptr});
    else if (_item->ItemType == ItemType::ItemTypePlayerCraftProtect)
        Dispatch(CraftLevelProtectionItemSelectedAction{nullptr});
}

// The button and the expiry share the row's space by turns: a selected row shows the button,
// others the expiry. The expiry text is rebuilt on deselection, as it may have aged while hidden.
void ProtectionRetryItem::SetSelection(bool isSelected) {
    _isSelected = isSelected;
    _background->SetColor(isSelected ? *_activeSlotBgColor : *_inactiveSlotBgColor);
    _nameLabel->SetColor(isSelected ? *_activeSlotTextColor : *_inactiveSlotTextColor);
    _buttonContainer->SetActive(isSelected);
    _validityContainer->SetActive(!isSelected);
    if (!isSelected)
        RefreshExpiry();
}

void ProtectionRetryItem::AttachSelectionListener() {
    _selectionButton->SetOnClick([this] {
        if (_onSelectAction)
            _onSelectAction(Index);
    });
}

void ProtectionRetryItem::OnCreate() {
    AttachSelectionListener();
    SetActive(true);
    SetSelection(_isSelected);
}

void ProtectionRetryItem::OnRelease() {
    _onSelectAction = {};
    _selectionButton->ClearOnClick();
    _hintButton->ClearOnClick();
    SetActive(false);
}

void ProtectionRetryItem::OnDestroy() {
    _selectionButton->ClearOnClick();
}
VEXO_COMPONENT(ProtectionRetryItem)

} // namespace VEXO::Game::UI
