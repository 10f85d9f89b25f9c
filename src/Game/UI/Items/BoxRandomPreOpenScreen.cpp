/*
 * Shows what a random box or a package may give and starts its opening. Changes in the stores
 * drive the screen: the selected inventory item fills it, and static rows that arrive later
 * complete the rewards and the required item. A tap on an open button only dispatches a request;
 * once the items state names a screen to go to, the opening animation plays, and its end is
 * dispatched in turn. The reward cells report taps by index to the screen, which keeps the
 * selected index and frames the matching cell.
 */
#include "Core/UI/Slice.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// One thing that a box or a package may give. A tap selects it and tells what it is: a currency its name, a box what
/// it may give in turn, anything else its name and description.
class PackageContentsScrollItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    /// The reward's hint opens upwards from the top of `hintBelow`.
    void SetData(int index, std::int64_t itemId, std::int64_t number, Node hintBelow,
                 std::function<void(int)> onClicked) {
        Index = index;
        _itemId = itemId;
        _number = number;
        _hintBelow = std::move(hintBelow);
        _onClicked = std::move(onClicked);
        GetNode().SetName("reward" + std::to_string(itemId));
        // Comes last, as it reads the fields set above.
        UpdateItemData();
    }
    void ToggleFrame(bool selected) const { GetNode().Set("selected", selected); }

    /// What the hint of a reward says, from its static row.
    static HintData GetHintData(const IStaticTables& statics, std::int64_t itemId, std::int64_t number,
                                const Server::StaticITEM& row) {
        // Currencies come first, since their hint is titled with the amount as well as the name.
        // An id below 1 is looked up as 1.
        if (ItemsHandler::IsCurrency(itemId))
            return BaseHintData{Core::ServiceLocator::Get<Localization>().GetCurrencyName(
                                    std::max<std::int64_t>(itemId, 1), BigInteger(number)),
                                row.Desc};
        // A box is explained by its own possible contents, one entry for each rate. The item's id
        // also serves as its icon, and the names come from the static tables.
        if (row.Opts && row.Opts->RandomboxRate) {
            RewardHintData hint{.Title = row.Name, .Description = row.Desc};
            for (const auto& rate : *row.Opts->RandomboxRate)
                hint.Items.push_back({.ItemCode = rate->ItemId,
                                      .ItemName = ItemsHandler::GetItemName(statics, std::to_string(rate->ItemId)),
                                      .ItemIcon = std::to_string(rate->ItemId),
                                      .Amount = rate->ItemNum});
            return hint;
        }
        return BaseHintData{row.Name, row.Desc};
    }

private:
    void Start() override {
        // A cell may be filled before its static row is there; `UpdateItemData` then gives up, and
        // this subscription has it try again.
        Subscribe<StaticDataState>(&PackageContentsScrollItem::UpdateItemData);
        _button->SetOnClick([this] { OnClicked(); });
    }
    // The callback holds a pointer to the screen, so a released cell must not keep it.
    void OnRelease() override { _onClicked = {}; }

    void OnClicked() const {
        const auto& statics = GetState<StaticDataState>();
        const auto row = statics.FindItemRow(std::to_string(_itemId));
        // Without a static row the tap has no effect at all: the reward is not selected either.
        if (!row)
            return;
        if (_onClicked)
            _onClicked(Index);
        // Above the whole list, where it covers none of the rewards.
        const float top =
            _hintBelow ? _hintBelow.Rect().WorldBounds().Max.Y : _icon->GetNode().Rect().WorldBounds().Max.Y;
        // Centred on the icon but raised to the top of the list: an icon from x 200 to 260 under a
        // list that ends at y 900 gives the anchor (230, 900). This constructor takes a bare
        // position and leaves the target empty, so the icon is set as the target by hand; a press
        // on it then begins the tap that closes the hint.
        HintPositioningConfig where({_icon->GetNode().Rect().WorldBounds().Center().X, top}, HintDirection::Up);
        where.Target = _icon->GetNode();
        ShowHint(where, GetHintData(statics, _itemId, _number, *row));
    }

    void UpdateItemData() {
        // The id is 0 until `SetData` has run, and the subscription may call earlier than that.
        if (_itemId == 0)
            return;
        const auto row = GetState<StaticDataState>().FindItemRow(std::to_string(_itemId));
        if (!row)
            return;
        _icon->SetSpriteAsync(CdnManager::GetItemSmallIcon(std::to_string(_itemId), row->Icon)).Forget();
        _name->SetText(ItemLocalization::GetItemName(_itemId, BigInteger(_number), row));
        // A single item is shown without a number.
        _amount->GetNode().SetActive(_number > 1);
        if (_number > 1)
            _amount->SetValue(BigInteger(_number));
    }

    Bound<Button> _button{this, "button"};
    Bound<CdnImage> _icon{this, "icon"};
    Bound<LocalizedText> _name{this, "name"};
    Bound<CurrencyValueDisplay> _amount{this, "amount"};
    std::int64_t _itemId = 0;
    std::int64_t _number = 0;
    Node _hintBelow;
    std::function<void(int)> _onClicked;
};
VEXO_COMPONENT(PackageContentsScrollItem)

namespace {

/// What a package or a random box may give, what a locked box needs to open, and the opening itself.
class BoxRandomPreOpenScreen final : public Core::UI::Slice {
    // Caps a single request, however many boxes are held.
    static constexpr int MostOpenedAtOnce = 10;

    void Start() override {
        // `OnItemUpdate` returns early for an item it has already drawn, so static rows that
        // arrive after it reach the list and the required item only through these two
        // subscriptions.
        Subscribe<StaticDataState>(&BoxRandomPreOpenScreen::RefreshList);
        Subscribe<StaticDataState>(&BoxRandomPreOpenScreen::ShowRequiredItem);
        Subscribe<ItemsState, StaticDataState>(&BoxRandomPreOpenScreen::OnItemUpdate);
        Subscribe<ItemsState>(&BoxRandomPreOpenScreen::OnNavigationScreenChanged, ItemsState::NavigationScreenGroup);
        _closeButton->SetOnClick([this] { OnCloseButtonClicked(); });
        _whiteButton->SetOnClick([this] { Open(1); });
        // The count is worked out at the tap and not when the button was drawn. With 25 free boxes
        // this opens 10, while the white button opens one.
        _mainButton->SetOnClick([this] { Open(std::clamp(AvailableCounts(), 0, MostOpenedAtOnce)); });
        // Only ends the wait in `PlayOpeningAnimation`, which then jumps to the end and carries on
        // as if the time had passed.
        _skipAnimationButton->SetOnClick([this] { _animationCancellation.Cancel(); });
        _buttonsCanvasGroup->SetInteractable(true);
        _skipAnimationButton->SetActive(false);
    }

    // -1 stands for no requirement, and also for no item yet, so this can be asked before
    // `_itemData` is set.
    std::int64_t RequiredItemId() const {
        const auto& opts = _itemData ? _itemData->StaticItem->Opts : nullptr;
        return opts && opts->RequiredItemId ? *opts->RequiredItemId : -1;
    }
    std::int64_t RequiredCount() const {
        const auto& opts = _itemData ? _itemData->StaticItem->Opts : nullptr;
        return opts && opts->RequiredItemNum ? *opts->RequiredItemNum : -1;
    }
    bool IsLockedItem() const { return RequiredItemId() != -1; }

    // How much the player has of what the box requires. The two currencies are read from the
    // account, where the money is a text and an empty one counts as zero; anything else is counted
    // in the inventory.
    BigInteger HeldAmount() const {
        const auto required = RequiredItemId();
        if (required == static_cast<std::int64_t>(CurrencyItemID::Bp)) {
            const auto money = GetState<AccountState>().Currency().Money;
            return money.empty() ? BigInteger() : BigInteger::Parse(money);
        }
        if (required == static_cast<std::int64_t>(CurrencyItemID::Starpoint))
            return GetState<AccountState>().Currency().Starpoint;
        // An item may lie in several stacks: entries of 3 and 4 with the required code make 7.
        BigInteger held;
        for (const auto& item : GetState<ItemsState>().ExpandedItems.Get())
            if (item->ItemCode() == required)
                held += item->Count();
        return held;
    }
    // Has a meaning only for a box with a requirement, so callers ask `IsLockedItem` first.
    bool IsLocked() const { return HeldAmount() < BigInteger(RequiredCount()); }

    // How many can be opened in one go: the smallest of the boxes held, those the requirement can
    // pay for, and 10. With 25 boxes that need 3 keys each and 20 keys held, 20 / 3 gives 6, so 6
    // can be opened.
    int AvailableCounts() const {
        std::int64_t count = _itemData ? _itemData->Count() : 0;
        if (IsLockedItem()) {
            const auto required = RequiredCount();
            // The test for 0 keeps the division from failing.
            const auto affordable = required == 0 ? 0 : (HeldAmount() / BigInteger(required)).ToInt64();
            count = std::min(count, affordable);
        }
        // The cap is applied before the narrowing, so a count too large for an `int` still gives
        // 10.
        return static_cast<int>(std::min<std::int64_t>(MostOpenedAtOnce, count));
    }

    void OnItemUpdate() {
        const Ref<ItemExpanded> selected = GetState<ItemsState>().SelectedInventoryItem;
        // Called on each change of items or static data, but it draws an item only once. While the
        // same id stays selected, a changed count neither redraws the buttons nor replaces
        // `_itemData`.
        if (!selected || (_itemData && selected->Id() == _itemData->Id()))
            return;
        const bool isFirst = !_itemData;
        // Must be set before the entry animation, which asks through it whether the box is locked.
        _itemData = selected;
        if (isFirst)
            PlayEntryAnimations();

        // All alternatives are switched off first, so that the branches below only need to switch
        // on what applies.
        _skipAnimationButton->SetActive(false);
        _openButtonsParent->SetActive(false);
        _whiteButton->SetActive(false);
        _mainButton->SetActive(false);
        _unusableBar->SetActive(false);
        const int available = AvailableCounts();
        // With 6 available, the main button offers 6 and the white one a single box. With 1 the
        // white button would do the same as the main one and stays hidden. With 0 the bar takes
        // the place of both.
        if ((!IsLockedItem() || !IsLocked()) && available >= 1) {
            _multiItemButtonText->SetText(ItemLocalization::GetItemOpenMultipleText(available));
            _openButtonsParent->SetActive(true);
            _mainButton->SetActive(true);
            _whiteButton->SetActive(available > 1);
        } else {
            _unusableBar->SetActive(true);
            _unusableBarText->SetKey("$M_RANDOMBOX_SCREEN_CANT_UNLOCK");
        }

        _unlockConditionPanel->SetActive(IsLockedItem());
        if (IsLockedItem())
            ShowUnlockCondition();

        _title->SetKey(ItemLocalization::GetItemOpenTitle(*selected, false));
        const std::string name = ItemLocalization::GetItemName(*selected);
        _itemName->SetText(name);
        // A name can be known and still be hidden, if the handler says so for this item.
        _itemName->SetActive(!name.empty() && ItemsHandler::ShouldItemNameBeVisible(*selected));
        _possessionCount->SetText(std::to_string(selected->Count()));
        _itemIcon
            ->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(selected->ItemCode()), selected->StaticItem->Icon))
            .Forget();
        const auto expiry = ItemLocalization::GetExpirationDateText(selected->ExpireTime());
        // An item without an expiry text shows no date.
        _expirationDate->SetActive(expiry.has_value());
        if (expiry)
            _expirationDate->SetMarkup(*expiry);
        // The subscription calls this for static data only, so a newly selected item has to ask
        // for its list itself.
        RefreshList();
    }

    /// The required item's picture and name, once its static row is known: it may come after the screen.
    void ShowRequiredItem() const {
        // Also covers a call from the subscription before an item is selected.
        if (!IsLockedItem())
            return;
        const auto id = RequiredItemId();
        const auto& statics = GetState<StaticDataState>();
        const auto row = statics.FindItemRow(std::to_string(id));
        if (!row)
            return;
        const bool currency = ItemsHandler::IsCurrency(id);
        _requiredIcon
            ->SetSpriteAsync(currency ? CdnManager::GetItemInstantsIcon(ItemsHandler::GetCurrencyIcon(
                                            ItemsHandler::ItemIdToCurrencyItemID(id), BigInteger(), statics, true))
                                      : CdnManager::GetItemSmallIcon(std::to_string(id), row->Icon))
            .Forget();
        // The amounts follow, so a currency is named without one rather than as "0 BP".
        _requiredItemName->SetText(
            currency && !row->Name.empty() ? row->Name : ItemLocalization::GetItemName(id, BigInteger(), row));
    }

    void ShowUnlockCondition() const {
        const bool currency = ItemsHandler::IsCurrency(RequiredItemId());
        ShowRequiredItem();
        // A currency is written as every balance of it is; keys and other items as plain counts.
        const auto write = [currency](const BigInteger& amount) {
            return currency ? CurrencyFormatHandler::FormatCurrency(amount) : amount.ToString();
        };
        _hasCountText->SetText(write(HeldAmount()));
        // Marks the held amount while it falls short: with 2 held of 3 required it is set, with 3
        // it is not.
        _hasCountText->GetNode().Set("locked", IsLocked());
        _requiredCountText->SetText(write(BigInteger(RequiredCount())));
    }

    void RefreshList() {
        // Built anew on each call, as this runs again whenever static data changes.
        _itemRewards.clear();
        if (!_itemData)
            return;
        const auto& row = *_itemData->StaticItem;
        // A package gives all that it lists; a random box one of them.
        const bool isRandomBox = ItemsHandler::IsRandomBoxItem(*_itemData);
        _rewardsTitle->SetKey(isRandomBox ? "$M_RANDOMBOX_REWARDS" : "$M_PACKAGE_CONTENTS");
        if (isRandomBox) {
            if (row.Opts && row.Opts->RandomboxRate)
                for (const auto& rate : *row.Opts->RandomboxRate)
                    _itemRewards.emplace_back(rate->ItemId, rate->ItemNum);
        } else if (row.RewardList) {
            for (const auto& reward : *row.RewardList)
                _itemRewards.emplace_back(reward->ItemId, reward->Num);
        }
        const auto& statics = GetState<StaticDataState>();
        // One missing row, or one whose id is 0, holds back the whole list, so the cells are not
        // shown partly blank. The next change of static data tries again.
        const bool known = std::ranges::all_of(_itemRewards, [&](const auto& reward) {
            const auto found = statics.FindItemRow(std::to_string(reward.first));
            return found && found->ItemId != 0;
        });
        if (_itemRewards.empty() || !known)
            return; // The rows are on their way.
        // Showing the list anew must not throw the player back to its start, so the position is
        // read before and restored after. A scroll that is not yet initialized is not asked and
        // starts at 0.
        const float offset = _scroll->IsInitialized() ? _scroll->GetPosition() : 0;
        _scroll->Show<PackageContentsScrollItem>(
            static_cast<int>(_itemRewards.size()), [this](PackageContentsScrollItem& cell, int index) {
                const auto& [id, number] = _itemRewards.at(index);
                // The scroll's own node is passed along so that a reward's hint opens above the
                // whole list.
                cell.SetData(index, id, number, _scroll->GetNode(), [this](int at) { SelectReward(at); });
                // Cells out of view are not reached by `SelectReward`, so a cell gets the right
                // frame when it is filled for its index.
                cell.ToggleFrame(index == _selectedRewardIndex);
            });
        _scroll->SetPosition(offset);
    }

    /// A locked box whose requirement is met shows its lock first, then opens it, and takes no tap meanwhile.
    void PlayEntryAnimations() {
        if (!IsLockedItem()) {
            _onEnableAnimation->Play();
            return;
        }
        _onEnableLockedAnimation->Play();
        // If the requirement is not met, the box stays in the locked state that the first
        // animation leads to.
        if (!IsLocked())
            PlayUnlockAnimation().Forget();
    }

    Task<> PlayUnlockAnimation() {
        const CancellationToken token = _unlockCancellation.Renew();
        _buttonsCanvasGroup->SetInteractable(false);
        try {
            // The wait lets the lock be seen before it opens. It ends early when the screen is
            // destroyed, and the method then returns without touching the nodes again.
            co_await Delay(*_onEnableLockedAnimationLength, token);
        } catch (const OperationCanceled&) {
            co_return;
        }
        GetNode().Set("unlocked", true);
        _onUnlockAnimation->Play();
        _buttonsCanvasGroup->SetInteractable(true);
    }

    void OnDestroy() override {
        _unlockCancellation.Cancel();
        _animationCancellation.Cancel();
    }

    void SelectReward(int index) {
        _selectedRewardIndex = index;
        // Compares indices and not item ids, so two rewards with the same item are framed
        // separately.
        for (const auto& row : _scroll->GetVisibleItems<PackageContentsScrollItem>())
            row->ToggleFrame(row->Index == index);
    }

    void Open(int count) {
        // Nothing in this class resets the flag, so the screen sends one opening request at most,
        // even when both buttons are tapped in quick succession.
        if (std::exchange(_openButtonClicked, true))
            return;
        // The request is under way from here on, so closing is no longer offered; the back key is
        // held off by the same flag.
        _closeButton->SetActive(false);
        Dispatch(ItemOpenRequestedAction{.ItemExpanded = _itemData, .Count = count});
    }

    void OnNavigationScreenChanged() {
        const auto& state = GetState<ItemsState>();
        // Both are needed: an item whose opening was requested and a screen to follow it. One
        // opened item plays the single animation, any other number the one for several.
        if (state.ItemRequestedToBeOpened && !state.ScreenToNavigateToAfterItemOpening.Get().empty())
            PlayOpeningAnimation(state.NumberOfItemsOpened == 1).Forget();
    }

    Task<> PlayOpeningAnimation(bool single) {
        // Does nothing after a close that cut the animation short, or while the animation is
        // already running, since the state can change more than once during it.
        if (_closeButtonClicked || std::exchange(_animationPlaying, true))
            co_return;
        _buttonsCanvasGroup->SetInteractable(false);
        if (IsLockedItem()) {
            // The unlocking may still be playing when the player taps, so it is brought to its end
            // before the locked box's click animation starts.
            _onUnlockAnimation->SkipToEnd();
            _onClickLockedAnimation->Play();
        }
        (single ? *_onClickAnimation : *_onClickMultipleAnimation).Play();
        _skipAnimationButton->SetActive(true);
        const CancellationToken token = _animationCancellation.Renew();
        try {
            // A skip arrives here as an exception. The sequences then jump to their ends, and the
            // steps below run as they do after the full wait.
            co_await Delay(*_onClickAnimationLength, token);
        } catch (const OperationCanceled&) {
            _onClickLockedAnimation->SkipToEnd();
            _onClickAnimation->SkipToEnd();
            _onClickMultipleAnimation->SkipToEnd();
        }
        Dispatch(ItemOpeningAnimationEndedAction{});
        _skipAnimationButton->SetActive(false);
        // Reset after the dispatch, so a navigation change raised during it still finds the flag
        // set and does not start the animation again.
        _animationPlaying = false;
    }

    void OnCloseButtonClicked() {
        if (_closeButtonClicked)
            return;
        // Closing during the opening animation ends its wait. The flag then turns away further
        // closes and keeps the animation from starting again.
        if (_itemData && _animationPlaying) {
            _closeButtonClicked = true;
            _animationCancellation.Cancel();
        }
        Dispatch(ItemOpenSequenceFinishedAction{});
    }

    bool ProcessAndroidBackButton() override {
        // After an opening request the key counts as handled and has no effect.
        if (_openButtonClicked)
            return true;
        return Slice::ProcessAndroidBackButton();
    }
    void OnAndroidBackButton() override {
        OnCloseButtonClicked();
        // Keeps the buttons from taking a tap while the screen closes.
        _buttonsCanvasGroup->SetInteractable(false);
    }
    void PlayCloseAnimation(std::function<void()> onAnimationFinish) override {
        // When another screen is to follow the opening, this one leaves at once, without its
        // closing animation.
        if (!GetState<ItemsState>().ScreenToNavigateToAfterItemOpening.Get().empty()) {
            onAnimationFinish();
            return;
        }
        Slice::PlayCloseAnimation(std::move(onAnimationFinish));
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<CdnImage> _itemIcon{this, "itemIcon"};
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<LocalizedText> _possessionCount{this, "possessionCount"};
    Bound<LocalizedText> _expirationDate{this, "expirationDate"};
    Bound<Node> _unlockConditionPanel{this, "unlockConditionPanel"};
    Bound<CdnImage> _requiredIcon{this, "requiredIcon"};
    Bound<LocalizedText> _requiredItemName{this, "requiredItemName"};
    Bound<LocalizedText> _hasCountText{this, "hasCountText"};
    Bound<LocalizedText> _requiredCountText{this, "requiredCountText"};
    Bound<Node> _unusableBar{this, "unusableBar"};
    Bound<LocalizedText> _unusableBarText{this, "unusableBarText"};
    Bound<LocalizedText> _rewardsTitle{this, "rewardsTitle"};
    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    // -1 frames no reward.
    int _selectedRewardIndex = -1;
    Bound<CanvasGroup> _buttonsCanvasGroup{this, "buttonsCanvasGroup"};
    Bound<Node> _openButtonsParent{this, "openButtonsParent"};
    Bound<Button> _whiteButton{this, "whiteButton"};
    Bound<Button> _mainButton{this, "mainButton"};
    Bound<LocalizedText> _multiItemButtonText{this, "multiItemButtonText"};
    Bound<Sequence> _onEnableAnimation{this, "onEnableAnimation"};
    Bound<Sequence> _onEnableLockedAnimation{this, "onEnableLockedAnimation"};
    // The wait uses this length and does not ask the sequence, so a layout that changes the
    // animation has to keep the two in step. The same holds for `_onClickAnimationLength`.
    Bound<TimeSpan> _onEnableLockedAnimationLength{this, "onEnableLockedAnimationLength", TimeSpan::FromSeconds(2)};
    Bound<Sequence> _onUnlockAnimation{this, "onUnlockAnimation"};
    Bound<Sequence> _onClickLockedAnimation{this, "onClickLockedAnimation"};
    Bound<Sequence> _onClickAnimation{this, "onClickAnimation"};
    Bound<Sequence> _onClickMultipleAnimation{this, "onClickMultipleAnimation"};
    Bound<TimeSpan> _onClickAnimationLength{this, "onClickAnimationLength", TimeSpan::FromSeconds(1)};
    Bound<Button> _skipAnimationButton{this, "skipAnimationButton"};

    // Item id and number of each reward; the position is the index that the cells report.
    std::vector<std::pair<std::int64_t, std::int64_t>> _itemRewards;
    Ref<ItemExpanded> _itemData;
    CancellationSource _animationCancellation;
    // Separate from the source above, so that the skip button ends the opening animation's wait
    // and not this one.
    CancellationSource _unlockCancellation;
    bool _openButtonClicked = false;
    bool _closeButtonClicked = false;
    bool _animationPlaying = false;
};

} // namespace

VEXO_SCREEN(BoxRandomPreOpenScreen)

} // namespace VEXO::Game::UI
