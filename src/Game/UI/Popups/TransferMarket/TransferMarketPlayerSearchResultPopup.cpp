/*
 * Shows the cards that a market search found as a sortable list, with a panel of details and a
 * price graph. _all keeps the results as given, and _shown is the sorted copy that the scroll's
 * indexes point into. A tap goes through OnRowClicked to _selection; RefreshSizes then lays out
 * the rows, and ShowDetails fills the panel and asks for the graph. While the compare store holds
 * a first player from this list, _focused is set and a tap on another card asks for the comparison
 * instead, until LeaveComparison restores the normal list.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/TransferMarket/TransferMarketActions.h"
#include "Game/Store/TransferMarket/TransferMarketPriceState.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/Popups/TransferMarket/SearchResultOrder.h"
#include "Game/UI/TransferMarket/PriceGraphs.h"
#include "Server/TransferPriceRecords.h"

#include <cmath>

namespace VEXO::Game::UI {

/// One row of the search's results. The selected one carries the buttons for its card.
class TransferMarketPlayerSearchPopupListItem final : public PlayerDataSynchronizer, public IScrollItem {
public:
    using Clicked = std::function<void(int index)>;

    // Fills a new or reused row. Only a selected row wires the buttons for its card; an inactive
    // row cannot be tapped and shows the overlay if its template has one.
    void SetData(int index, const SearchResultPlayer& row, bool selected, Clicked onClicked) {
        Index = index;
        _player = row.Player;
        _onClicked = std::move(onClicked);
        RefreshComponents(row.Player);
        _price->SetValue(row.BasePrice);
        GetNode().Set("inSellOrders", row.IsPlayerInSellOrders);
        if (*_inactiveOverlay)
            _inactiveOverlay->SetActive(!row.IsActive);
        _button->SetInteractable(row.IsActive);
        if (selected)
            SetButtons();
    }

    const Ref<PlayerExpanded>& PlayerData() const { return _player; }

    void OnRelease() override {
        // Without its callback a released row ignores clicks until SetData gives it a new one.
        _onClicked = nullptr;
        GetNode().SetActive(false);
    }

private:
    void OnCreate() override {
        PlayerDataSynchronizer::OnCreate();
        // Wired once for the life of the row. The handler reads _onClicked and Index when it
        // fires, so a reused row reports its present index.
        _button->OnClick([this] {
            if (_onClicked)
                _onClicked(Index);
        });
    }

    void SetButtons() const {
        // The handlers hold their own Ref to the player, since SetData replaces _player when the
        // row is reused.
        const Ref<PlayerExpanded> player = _player;
        const auto set = [](const Button& button, std::function<void()> onClick) {
            if (button)
                PlayerDisplayHandler::SetButton(button, std::move(onClick), true, true);
        };
        set(*_infoButton, [player] { Dispatch(ShowPlayerInformationPopupAction{player, {}}); });
        set(*_compareButton, [player] { Dispatch(FirstPlayerToCompareSelectedAction{player}); });
        set(*_buyButton, [player] {
            // The buy popup works on a copy whose action shot is left for it to choose.
            auto server = MakeRef<Server::Player>(*player->ServerPlayer);
            server->ActionshotVersion = -1;
            // Copying PlayerExpanded alone would leave both cards sharing one ServerPlayer, and
            // the -1 would reach the card in the list too.
            auto copy = MakeRef<PlayerExpanded>(*player);
            copy->ServerPlayer = server;
            // A card of grade 0 is asked for as grade 1.
            const std::int64_t grade = std::max<std::int64_t>(copy->Grade(), 1);
            Dispatch(TransferMarketBuyPopUpRequestedAction{copy, grade, TransferOrderSource::OwnedPlayer});
        });
    }

    Bound<Button> _button{this, "rowButton"};
    Bound<Button> _infoButton{this, "infoButton", IfPresent};
    Bound<Button> _compareButton{this, "compareButton", IfPresent};
    Bound<Button> _buyButton{this, "buyButton", IfPresent};
    Bound<Node> _inactiveOverlay{this, "inactiveOverlay", IfPresent};
    Bound<CurrencyValueDisplay> _price{this, "playerPriceText"};
    Ref<PlayerExpanded> _player;
    Clicked _onClicked;
};
VEXO_COMPONENT(TransferMarketPlayerSearchPopupListItem)

/// The four orders of the results, by rating at first.
class TransferMarketSearchResultSorters final : public Component, public SortersGroup<SearchResultPlayer> {
public:
    void Setup(std::function<void()> toggleChangedCallback) override {
        Comparers = {{*_ovrSorter, SearchResultOrder::ByOvr()},
                     {*_positionSorter, SearchResultOrder::ByPosition()},
                     {*_craftSorter, SearchResultOrder::ByCraft()},
                     {*_valueSorter, SearchResultOrder::ByValue()}};
        SortersGroup::Setup(std::move(toggleChangedCallback));
    }

    // The ascending rating order starts with the lowest, so the best cards come first when
    // defaultSortAscending is off.
    void SetDefaultSort() override { SetUsedSorter(*_ovrSorter, *_defaultSortAscending); }

private:
    Bound<Sorter> _ovrSorter{this, "ovrSorter"};
    Bound<Sorter> _positionSorter{this, "positionSorter"};
    Bound<Sorter> _craftSorter{this, "craftSorter"};
    Bound<Sorter> _valueSorter{this, "valueSorter"};
    Bound<bool> _defaultSortAscending{this, "defaultSortAscending"};
};
VEXO_COMPONENT(TransferMarketSearchResultSorters)

/// The players that a search found, one row for each craft level, with the details of the selected row. A row is
/// known by its spid and grade, so the same player at another level is another row.
class TransferMarketPlayerSearchResultPopup final
    : public Core::UI::PopupOf<TransferMarketPlayerSearchResultPopupConfig> {
    // Names a row by its card and level, not by its index, so that the selection survives sorting
    // and rebuilding.
    struct Selection {
        std::int64_t SpId = 0;
        std::int64_t Grade = 0;
    };

    void Start() override {
        _sorters->Setup([this] {
            // Sorting moves the selected row, which has a size of its own, so the sizes have to be
            // given to the scroll again.
            _sorters->Sort(_shown);
            RefreshSizes();
        });
        const auto config = GetConfig();
        _tooManyResultsInfo->SetActive(config && config->MaxNumberExceeded);
        if (config)
            _all = config->Results;
        // Nothing is focused yet, so this hides the comparison panel and lays out the list for the
        // first time.
        LeaveComparison();
        _closeButton->SetOnClick([] { Close(); });
        _focusedPlayerCancelButton->SetOnClick([] { Dispatch(PlayerCompareCanceledAction{}); });
        Subscribe<TransferMarketPriceState>([this] {
            const auto& history = GetState<TransferMarketPriceState>().TradeHistory;
            _priceGraphContainer->Setup(history);
            if (!history || !_graphOf)
                return;
            // Until the panel's own answer has come, another card's history is an older request's. After it, another
            // screen over this one, such as the buy popup at another grade, has asked for it: the panel's card asks
            // again the next time it is shown.
            const bool isPanels = history->Spid == _graphOf->SpId && history->Grade == _graphOf->Grade;
            // Take a panel card of spid 100 at grade 3. A history of spid 200 that comes first
            // changes neither field, the one of spid 100 at grade 3 sets _graphArrived, and a
            // later one of spid 100 at grade 5 clears _graphOf.
            if (isPanels)
                _graphArrived = true;
            else if (_graphArrived)
                _graphOf.reset();
        });
        Subscribe<PlayerCompareState>(&TransferMarketPlayerSearchResultPopup::OnCompareChanged,
                                      PlayerCompareState::PlayersCompareDataGroup);
        // Last, once the comparison's first call has laid out the rows that come in.
        _scroll->HideItemsAndShowSequentially(TimeSpan::FromSeconds(*_delayBetweenAnimatingPlayersIn));
    }

    void OnDestroy() override {
        // Ends a comparison still under way, which would otherwise outlast the list it was started
        // from.
        Dispatch(PlayerCompareCanceledAction{});
        PopupOf::OnDestroy();
    }

    void OnAndroidBackButton() override { Close(); }

    /// While a player is focused for a comparison no row is selected.
    bool IsSelected(const SearchResultPlayer& row) const {
        return !_focused && _selection && row.Player->SpId() == _selection->SpId &&
               row.Player->Grade() == _selection->Grade;
    }

    /// Every row again, through the comparison's filter while one runs.
    void ShowRows() {
        // The clean-up comes before _shown changes, because ReleaseItem checks each row's Index
        // against the size of _shown.
        if (_scroll->IsInitialized())
            _scroll->CleanUp();
        // Starting again from _all drops the IsActive marks that a comparison has set.
        _shown = _all;
        if (_focused) {
            const std::string& focusedId = _focused->Player->ServerPlayerId();
            for (auto& row : _shown)
                row.IsActive = row.Player->ServerPlayerId() != focusedId;
        }
        _sorters->Sort(_shown);
        _scroll->Initialize([this](int index) { return CreateItem(index); },
                            [this](const BaseAdaptiveScroll::Item& item) { ReleaseItem(item); }, Sizes());
        ShowDetails();
    }

    // The sizes follow the order of _shown. With the second of three rows selected, the defaults
    // give 160, 250 and 160.
    std::vector<float> Sizes() const {
        std::vector<float> sizes;
        for (const auto& row : _shown)
            sizes.push_back(IsSelected(row) ? *_selectedItemSize : *_itemSize);
        return sizes;
    }

    void RefreshSizes() {
        _scroll->UpdateSizes(Sizes());
        _scroll->Refresh();
        ShowDetails();
    }

    BaseAdaptiveScroll::Item CreateItem(int index) {
        const SearchResultPlayer& row = _shown.at(static_cast<std::size_t>(index));
        const bool selected = IsSelected(row);
        Handle<TransferMarketPlayerSearchPopupListItem> element;
        if (selected) {
            if (!_selectedElement)
                _selectedElement =
                    _selectedTemplate->Instantiate<TransferMarketPlayerSearchPopupListItem>(*_poolParent);
            element = _selectedElement;
            element->GetNode().SetActive(true);
        } else {
            element = _rows.Get();
        }
        element->SetData(index, row, selected, [this](int clicked) { OnRowClicked(clicked); });
        return element;
    }

    void ReleaseItem(const BaseAdaptiveScroll::Item& item) {
        const auto element = item.As<TransferMarketPlayerSearchPopupListItem>();
        if (!element || element->Index >= static_cast<int>(_shown.size()))
            return;
        // The selected element does not belong to the pool, so it is only hidden. Released into
        // _rows, it could come back as an ordinary row.
        if (element == _selectedElement)
            element->GetNode().SetActive(false);
        else
            _rows.Release(element);
    }

    void OnRowClicked(int index) {
        // The old selection goes first, so a tap that asks for a comparison leaves no row
        // selected.
        _selection.reset();
        if (index < 0 || index >= static_cast<int>(_shown.size()))
            return;
        const Ref<PlayerExpanded>& clicked = _shown.at(static_cast<std::size_t>(index)).Player;
        // Two cards are the same only if both spid and grade agree, so a player can be compared
        // with the same player at another grade.
        if (_focused &&
            (clicked->SpId() != _focused->Player->SpId() || clicked->Grade() != _focused->Player->Grade())) {
            Dispatch(PlayerCompareRequestedAction{_focused->Player, clicked});
            RefreshSizes();
            return;
        }
        _selection = Selection{clicked->SpId(), clicked->Grade()};
        RefreshSizes();
    }

    /// The selected row's card, or the first row's. Its graph is asked for only when another card comes into the
    /// panel: a new order of the rows, or a click on the row already shown, keeps the graph that is there. While a
    /// partner for a comparison is picked the panel is put away and stays as it was.
    void ShowDetails() {
        if (_shown.empty() || _focused)
            return;
        const auto selected = std::ranges::find_if(_shown, [this](const auto& row) { return IsSelected(row); });
        // With nothing selected the panel follows the first row, so a new sort can bring another
        // card into it and ask for a new graph.
        const SearchResultPlayer& row = selected != _shown.end() ? *selected : _shown.front();
        const Ref<PlayerExpanded>& player = row.Player;
        _details->RefreshComponents(player);
        _playerClassNameDisplay->SetData(*player);
        _playerPositionDisplay->SetupPosition(player->PreferredPosition1(), row.Ovr);
        _starRating->ShowSkillMoves(player->SkillMoves());
        const Selection shown{player->SpId(), player->Grade()};
        if (_graphOf && _graphOf->SpId == shown.SpId && _graphOf->Grade == shown.Grade)
            return;
        // Noted before the dispatch, so that the answer finds the card it belongs to, however soon
        // it comes.
        _graphOf = shown;
        _graphArrived = false;
        Dispatch(TransferMarketResultPopupRequestPriceGraphAction{shown.SpId, shown.Grade});
    }

    void OnCompareChanged() {
        const std::optional<PlayerCompareData>& first = GetState<PlayerCompareState>().FirstPlayerDisplayData.Get();
        // A first player who is not among the results counts the same as none: the list leaves the
        // comparison.
        const auto focused =
            first ? std::ranges::find_if(_all,
                                         [&](const SearchResultPlayer& row) {
                                             return row.Player->ServerPlayerId() == first->Player->ServerPlayerId();
                                         })
                  : _all.end();
        if (focused == _all.end()) {
            LeaveComparison();
            return;
        }
        _focused = *focused;
        _focusedPlayerPanel->SetActive(true);
        // The index -1 and the empty callback make this row for display only; a tap on it does
        // nothing.
        _focusedPlayerObject->SetData(-1, *_focused, false, {});
        ShowRows();
    }

    void LeaveComparison() {
        // _focused has to be empty before ShowRows runs: while set, it marks rows inactive, keeps
        // IsSelected false and stops ShowDetails.
        const std::optional<SearchResultPlayer> wasFocused = std::exchange(_focused, std::nullopt);
        _focusedPlayerPanel->SetActive(false);
        // The player who was focused becomes the selection, so the user returns to the card the
        // comparison began with.
        if (wasFocused)
            _selection = Selection{wasFocused->Player->SpId(), wasFocused->Player->Grade()};
        ShowRows();
        if (!wasFocused)
            return;
        const auto at = std::ranges::find_if(_shown, [&](const SearchResultPlayer& row) {
            return row.Player->ServerPlayerId() == wasFocused->Player->ServerPlayerId();
        });
        if (at != _shown.end())
            ScrollToMiddle(static_cast<int>(at - _shown.begin()));
    }

    void ScrollToMiddle(int index) const {
        if (index < 0)
            return;
        const float viewport = _scroll->GetScrollViewMaxSize();
        // With a viewport of 800 and rows of 160, five rows fit, and half of that is cut to 2.
        // Index 7 then has a lead of 5 and an offset of 5 times 160, or 800. For index 1 the lead
        // is -1, the loop does not run and the list stays at its top.
        const int lead = index - static_cast<int>(std::floor(viewport / *_itemSize) / 2);
        float offset = 0;
        for (int row = 0; row < lead; ++row)
            offset += IsSelected(_shown.at(static_cast<std::size_t>(row))) ? *_selectedItemSize : *_itemSize;
        _scroll->SetPosition(offset);
    }

    Bound<Template> _selectedTemplate{this, "selectedItemTemplate"};
    Bound<Node> _poolParent{this, "poolParent"};
    ComponentPool<TransferMarketPlayerSearchPopupListItem> _rows{this, "itemTemplate", "poolParent"};
    Bound<float> _itemSize{this, "itemSize", 160};
    Bound<float> _selectedItemSize{this, "selectedItemSize", 250};
    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<TransferMarketSearchResultSorters> _sorters{this, "sorters"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<PlayerDataSynchronizer> _details{this, "details"};
    Bound<PlayerClassNameDisplay> _playerClassNameDisplay{this, "playerClassNameDisplay"};
    Bound<PlayerPositionDisplay> _playerPositionDisplay{this, "playerPositionDisplay"};
    Bound<StarRatingDisplay> _starRating{this, "starRating"};
    Bound<PriceGraphContainer> _priceGraphContainer{this, "priceGraphContainer"};
    Bound<Node> _tooManyResultsInfo{this, "tooManyResultsInfo"};
    Bound<TransferMarketPlayerSearchPopupListItem> _focusedPlayerObject{this, "focusedPlayerObject"};
    /// The focused row with its heading and the button that ends the comparison.
    Bound<Node> _focusedPlayerPanel{this, "focusedPlayerPanel"};
    Bound<Button> _focusedPlayerCancelButton{this, "focusedPlayerCancelButton"};
    Bound<float> _delayBetweenAnimatingPlayersIn{this, "delayBetweenAnimatingPlayersIn", 0.03F};

    std::vector<SearchResultPlayer> _all;
    std::vector<SearchResultPlayer> _shown;
    std::optional<Selection> _selection;
    std::optional<SearchResultPlayer> _focused;
    /// The card whose price history the panel has asked for.
    std::optional<Selection> _graphOf;
    // True once the history of the card in _graphOf has come; each new request sets it back to
    // false.
    bool _graphArrived = false;
    Handle<TransferMarketPlayerSearchPopupListItem> _selectedElement;
};
VEXO_COMPONENT(TransferMarketPlayerSearchResultPopup)
VEXO_SCREEN_OF(TransferMarketPlayerSearchResultsPopup, true, "TransferMarketPlayerSearchResultsPopup")

} // namespace VEXO::Game::UI
