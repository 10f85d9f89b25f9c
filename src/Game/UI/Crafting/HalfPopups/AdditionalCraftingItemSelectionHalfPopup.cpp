/*
 * Shows a list of crafting items, filtered for the target card and sorted, next to a separate BP
 * protection panel. Item lists and crafting state arrive through the observers and subscriptions
 * set up in Start, are cached in fields, and lead to RefreshView for panels and texts or
 * RefreshList for the rows. RefreshList sends the cached list through CreateValidatedItemList,
 * sorts the result into _sortedItems and binds rows to it by index. A stored craft result
 * overrides the opened tab and puts both refresh paths into retry mode.
 */
#include "Core/UI/Popup.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/SortingTabs.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/Crafting/CraftingItemViews.h"

namespace VEXO::Game::UI {

/// The extra that goes with a craft: a protection item, BP protection, or after a failed craft a retry item. The
/// rows' own buttons dispatch the choice; the popup only lists the user's items that the target may use.
class AdditionalCraftingItemSelectionHalfPopup final
    : public Core::UI::HalfPopupOf<AdditionalCraftingItemSelectionHalfPopupConfig> {
    // The values double as button indices of the sorting tab: Start sets up buttons 0 to 3 and
    // RefreshList casts the selected index back to this enum. Reordering the values changes what
    // each button sorts by.
    enum class ProtectionRetrySortingType { Default, Name, Validity, RetryCount };
    // Derived from the last value, so RetryCount = 3 gives 4 buttons. A value added after
    // RetryCount is not counted unless this line names it instead.
    static constexpr int SortingTypeCount = static_cast<int>(ProtectionRetrySortingType::RetryCount) + 1;

    void Start() override {
        _applyButton->OnClick([this] { ClosePopup(); });
        Subscribe<CraftingPreparationState>(&AdditionalCraftingItemSelectionHalfPopup::OnTargetChanged);
        const auto& items = GetStore<ItemsState::Store>();
        Observe(items.SelectItemsByType(ItemType::ItemTypePlayerCraftProtect), [this](const ItemsExpandedList& list) {
            _protectedItems = list;
            RefreshList();
        });
        Observe(items.SelectItemsByType(ItemType::ItemTypePlayerCraftRetry), [this](const ItemsExpandedList& list) {
            _retryItems = list;
            RefreshList();
        });
        (*_bpTabButton)->AddOnClickAction([this] { OnTabOpened(CraftType::BpCraftProtection); });
        (*_protectionTabButton)->AddOnClickAction([this] { OnTabOpened(CraftType::Protection); });
        const auto& config = GetConfig();
        // Without a config there is no tab to open, so setup ends here, before the sort buttons
        // and the OnChosenItemChanged subscription exist.
        if (!config) {
            ClosePopup();
            return;
        }
        _craftTypeOpened = config->InitialTypeOpened;
        _tabNavigation->SetSelectedButton(_craftTypeOpened == CraftType::BpCraftProtection ? *_bpTabButton
                                                                                           : *_protectionTabButton);
        // One callback serves all the buttons because RefreshList asks the tab for the current
        // button and order itself.
        for (int index = 0; index < SortingTypeCount; ++index)
            _sortingTab->SetUpSortingButton(index, [this] { RefreshList(); });
        Subscribe<ItemsState, CraftingPreparationState>(&AdditionalCraftingItemSelectionHalfPopup::OnChosenItemChanged);
        (*_bpTabButton)->SetInteractivity(true);
        (*_protectionTabButton)->SetInteractivity(true);
        // Lists that arrived while the tab had no sorting options were only stored, so this final
        // pass is what draws them.
        RefreshView();
        RefreshList();
    }

    void ClosePopup() override {
        // The name test comes first, so a call made while another screen is on top neither starts
        // closing nor navigates that screen away.
        if (Screens().GetTopScreenName() != Config::PopupName || !BeginClosing(_isClosing))
            return;
        Screens().NavigateBack();
    }

    void OnTabOpened(CraftType itemType) {
        // The index refers to a position in the previous tab's list; -1 matches no row, so the new
        // tab starts without a selection.
        _selectedIndex = -1;
        _craftTypeOpened = itemType;
        RefreshView();
        RefreshList();
    }

    void OnTargetChanged() {
        const auto& target = GetState<CraftingPreparationState>().TargetPlayerServerPlayerId;
        // With no target _player becomes null, which CreateValidatedItemList takes as "do not
        // filter".
        _player = target ? FindPlayer(GetState<PlayersState>().Cards(), *target) : nullptr;
    }

    void OnChosenItemChanged() {
        _activeProtectionItem = GetState<CraftingPreparationState>().ProtectionItem;
        RefreshView();
        RefreshList();
    }

    static bool HasCraftResult() {
        // Both levels must be set: result data without a CraftResult counts as no result.
        // CreateValidatedItemList relies on this check before it dereferences the two.
        const auto& result = GetState<CraftingResultState>().CraftResultData;
        return result && result->CraftResult;
    }

    static bool IsBpProtected() {
        const auto& protection = GetState<CraftingPreparationState>().BpProtectionInfo;
        // Missing protection info and a percentage of 0 both count as unprotected.
        return protection && protection->ProtectionPercentage > 0;
    }

    void RefreshView() const {
        // The result wins over the tab without changing _craftTypeOpened. For example, with
        // BpCraftProtection opened and a result stored, mode is Retry: the item list shows, while
        // the BP panel and the tab bar are hidden.
        const CraftType mode = HasCraftResult() ? CraftType::Retry : _craftTypeOpened;
        const bool retry = mode == CraftType::Retry;
        _protectionIcon->SetActive(!retry && _activeProtectionItem);
        _bpProtectionIcon->SetActive(!retry && IsBpProtected());
        _tabBar->SetActive(!retry && IsFeatureOn(FeatureSetConstants::FeatureSetIdCraftBpProtect));
        _itemList->SetActive(mode != CraftType::BpCraftProtection);
        _bpPanel->SetActive(mode == CraftType::BpCraftProtection);
        _retrySortButton->SetActive(retry);
        _title->SetKey(retry ? "$M_PLAYERCRAFT_ITEM_RETRY_TITLE" : "$M_PLAYERCRAFT_PROTECT_POPUP_TITLE");
        switch (mode) {
        case CraftType::Protection:
            _description->SetKey("$M_PLAYERCRAFT_ITEM_POPUP_TOOLTOP_PROTECTION");
            break;
        case CraftType::BpCraftProtection:
            _description->SetKey("$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_DESC");
            break;
        case CraftType::Retry:
            // Retry mode is also reached without a result, when the config opens the popup with
            // that type; the text tells the two cases apart.
            _description->SetKey(HasCraftResult() ? "$M_PLAYERCRAFT_ITEM_POPUP_TOOLTOP_RETRY_2"
                                                  : "$M_PLAYERCRAFT_ITEM_POPUP_TOOLTOP_RETRY_1");
            break;
        }
    }

    /// The items that the target may use: after a failed craft, as the card was before it.
    CraftingItemList CreateValidatedItemList(const ItemsExpandedList& items) const {
        if (!_player)
            return {items.begin(), items.end()};
        const auto& clock = GetStore<SyncTimeState::Store>();
        const DateTime now = clock.IsReady() ? clock.SynchronizedDate() : DateTime{};
        const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
        CraftingItemList kept;
        for (const auto& item : items) {
            bool valid = false;
            if (HasCraftResult()) {
                const auto& detail = GetState<CraftingResultState>().CraftResultData->CraftResult->Detail;
                // Detail may be absent, and then the card's current grade is used. If OrgGrade is
                // 5 and the card now has grade 3, both the grade and the OVR handed to the check
                // are based on 5, in line with the base price from before crafting.
                const std::int64_t grade = detail ? detail->OrgGrade : _player->Grade();
                const int ovr =
                    calculator.GetFinalOvrForPosition(*_player, _player->PreferredPosition1(), {.Grade = grade});
                valid = ItemsHandler::IsCraftingItemValid(
                    _player->SeasonId(), grade, ovr,
                    GetState<CraftingPreparationState>().TargetPlayerBasePriceBeforeCrafting, *item, now);
            } else {
                valid = ItemsHandler::IsCraftingItemValidByRetryPlayerInfo(_player.Get(), *item, now, calculator);
            }
            if (valid)
                kept.push_back(item);
        }
        return kept;
    }

    void RefreshList() {
        if (!_sortingTab->SortingOptionsCount() || _isClosing)
            return;
        // This must agree with the mode chosen in RefreshView, or the title and the rows would
        // describe different item kinds. The BP tab also takes the protection list, though its
        // view hides it.
        const bool retryList = HasCraftResult() || _craftTypeOpened == CraftType::Retry;
        CraftingItemList kept = CreateValidatedItemList(retryList ? _retryItems : _protectedItems);
        // Only an empty list has nothing found; whether the items bring a reward does not matter.
        _noItemsFound->SetActive(!retryList && kept.empty());
        _noRetryItemsFound->SetActive(retryList && kept.empty());
        const bool ascending = _sortingTab->CurrentSortingOrder() == SortingOrder::Ascending;
        // Each case moves kept away, so the checks for an empty list have to come before this
        // switch.
        switch (static_cast<ProtectionRetrySortingType>(_sortingTab->CurrentlySelectedSortingButtonIndex())) {
        case ProtectionRetrySortingType::Name:
            _sortedItems = ProtectRetrySortingHandler::GetSortedByName(std::move(kept), ascending);
            break;
        case ProtectionRetrySortingType::Validity:
            _sortedItems = ProtectRetrySortingHandler::GetSortedByDate(std::move(kept), ascending);
            break;
        case ProtectionRetrySortingType::RetryCount:
            _sortedItems = ProtectRetrySortingHandler::GetSortedByRetryCount(std::move(kept), ascending);
            break;
        case ProtectionRetrySortingType::Default:
            _sortedItems = ProtectRetrySortingHandler::GetSortedById(std::move(kept), ascending);
            break;
        }
        // These flags are copied into the row callback, so it holds no reference to locals of this
        // method. The selection and the active item are read through this whenever a row is bound.
        const bool bpProtected = IsBpProtected();
        const bool craftResult = HasCraftResult();
        const bool targetSelected = GetState<CraftingPreparationState>().TargetPlayerServerPlayerId.has_value();
        _list->Show<ProtectionRetryItem>(
            static_cast<int>(_sortedItems.size()),
            [this, bpProtected, craftResult, targetSelected](ProtectionRetryItem& row, int index) {
                row.SetData(
                    index, _sortedItems.at(index), [this](int tapped) { OnRowTapped(tapped); },
                    [this] { ClosePopup(); }, _activeProtectionItem, bpProtected, craftResult, targetSelected);
                // Set for unselected rows too, so a row object bound again to another index does
                // not keep an old highlight.
                row.SetSelection(index == _selectedIndex);
            });
    }

    void OnRowTapped(int index) {
        _selectedIndex = index;
        // Only visible rows are updated, without rebuilding the list; others compare with
        // _selectedIndex when they are bound. Tapping row 4 after row 2 clears 2 and marks 4.
        for (const auto& row : _list->GetVisibleItems<ProtectionRetryItem>())
            row->SetSelection(row->Index == _selectedIndex);
    }

    Bound<TabNavigation> _tabNavigation{this, "tabNavigation"};
    Bound<TabButton> _bpTabButton{this, "bpTabButton"};
    Bound<TabButton> _protectionTabButton{this, "protectionTabButton"};
    Bound<Node> _tabBar{this, "tabBar"};
    Bound<SortingTab> _sortingTab{this, "sortingTab"};
    Bound<Node> _retrySortButton{this, "retrySortButton"};
    Bound<Node> _itemList{this, "itemList"};
    Bound<AdaptiveScroll> _list{this, "list"};
    Bound<Node> _bpPanel{this, "bpPanel"};
    Bound<Button> _applyButton{this, "bpApplyButton"};
    Bound<Node> _protectionIcon{this, "protectionIcon"};
    Bound<Node> _bpProtectionIcon{this, "bpProtectionIcon"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<Node> _noItemsFound{this, "noItemsFound"};
    Bound<Node> _noRetryItemsFound{this, "noRetryItemsFound"};
    CraftType _craftTypeOpened = CraftType::Protection;
    // Both lists are kept unfiltered, so a change of target, tab or result can be filtered again
    // from the cache.
    ItemsExpandedList _protectedItems;
    ItemsExpandedList _retryItems;
    // What the rows index into; the row count passed to the list is always taken from its size.
    CraftingItemList _sortedItems;
    Ref<PlayerExpanded> _player;
    Ref<ItemExpanded> _activeProtectionItem;
    int _selectedIndex = -1;
    // Once set, RefreshList does nothing, so late state changes no longer rebuild the rows.
    bool _isClosing = false;
};
VEXO_COMPONENT(AdditionalCraftingItemSelectionHalfPopup)
VEXO_SCREEN_OF(AdditionalCraftingItemSelectionHalfPopup, true, "AdditionalCraftingItemSelectionHalfPopup")

} // namespace VEXO::Game::UI
