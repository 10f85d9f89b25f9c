#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {

/// An item's small icon and its count.
class ItemView final : public Core::UI::ComponentEx {
public:
    void Setup(std::int64_t itemCode, std::int64_t count, const std::string& iconId) const;
    void Setup(const ItemExpanded& itemExpanded) const;

private:
    Bound<CdnImage> _iconImage{this, "iconImage"};
    Bound<Text> _countText{this, "countText"};
};

/// The item that a protection item brings when it is spent: its icon, name and amount.
class RewardItemDisplay final : public Core::UI::ComponentEx {
public:
    void SetData(const Server::RewardItem& rewardItem);

private:
    void ShowRow();

    Bound<CdnImage> _image{this, "image"};
    Bound<Text> _name{this, "name"};
    Bound<LocalizedText> _amount{this, "amount"};
    Bound<Text> _amountInIcon{this, "amountInIcon"};
    std::int64_t _count = 0;
    std::string _itemId;
    bool _isFollowingRow = false;
};

/// One protection or retry item in the list of a craft's additional items, with the button that applies it, changes
/// to it or takes it off again. Rows are pooled: each call draws all that it shows.
class ProtectionRetryItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    enum class ButtonType { Select, Cancel, Replace };

    /// `onItemSelectedAction` runs before a select or a change is dispatched; the popup closes with it.
    void SetData(int index, const Ref<ItemExpanded>& itemExpanded, std::function<void(int)> onSelectAction,
                 std::function<void()> onItemSelectedAction, const Ref<ItemExpanded>& activeItem, bool isBpProtected,
                 bool isCraftResult, bool isPlayerSelected);
    void SetSelection(bool isSelected);
    void OnCreate() override;
    void OnRelease() override;
    Node RectTransform() const { return GetNode(); }

private:
    void OnDestroy() override;
    void AttachSelectionListener();
    void SetupProtectionRow(bool isPlayerSelected, bool isBpProtected);
    void SetupRetryRow(bool isPlayerSelected, bool isCraftResult);
    void SetupButton(ButtonType type, bool visible, bool enabled);
    void RefreshExpiry() const;
    void Select() const;
    void Cancel() const;

    Bound<Button> _selectionButton{this, "selectionButton"};
    Bound<Button> _hintButton{this, "hintButton"};
    Bound<Node> _background{this, "background"};
    Bound<Node> _applyIconLabel{this, "applyIconLabel"};
    Bound<Text> _nameLabel{this, "nameLabel"};
    Bound<LocalizedText> _timesLeftLabel{this, "timesLeftLabel"};
    Bound<Text> _expireLabel{this, "expireLabel"};
    Bound<Node> _buttonContainer{this, "buttonContainer"};
    Bound<Node> _validityContainer{this, "validityContainer"};
    Bound<Button> _protectButton{this, "protectButton"};
    Bound<LocalizedText> _protectButtonText{this, "protectButtonText"};
    Bound<ItemView> _itemView{this, "itemView"};
    Bound<Node> _disableBg{this, "disableBg"};
    Bound<Color> _activeSlotBgColor{this, "activeSlotBgColor", Color(0, 0, 0, 1)};
    Bound<Color> _inactiveSlotBgColor{this, "inactiveSlotBgColor", Color(1, 1, 1, 1)};
    Bound<Color> _activeSlotTextColor{this, "activeSlotTextColor", Color(1, 1, 1, 1)};
    Bound<Color> _inactiveSlotTextColor{this, "inactiveSlotTextColor", Color(0, 0, 0, 1)};
    Bound<Color> _activeProceedButtonColor{this, "activeProceedButtonColor", Color(0, 1, 0, 1)};
    Bound<Color> _activeCancelButtonColor{this, "activeCancelButtonColor", Color(1, 1, 1, 1)};
    Bound<Color> _inactiveButtonColor{this, "inactiveButtonColor", Color(1, 1, 1, 1)};
    bool _isSelected = false;
    Ref<ItemExpanded> _item;
    Ref<ItemExpanded> _activeItem;
    std::function<void(int)> _onSelectAction;
    std::function<void()> _onItemSelectedAction;
};

} // namespace VEXO::Game::UI
