/*
 * Lists the player's favourite cards in the market, sorts them, and lets one be selected, bought
 * or compared. The tab copies the favourites from the store, and Refresh turns them into row
 * contents, which the sorters order and ShowRows hands to the scroll list. A row reports a tap by
 * its index, which RowClicked looks up in the same sorted vector, so rows must be shown again
 * after each sort. While a first card for comparison is focused, a tap picks the second one
 * instead of selecting a row.
 */
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/FavoritePlayersState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/Sorters.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerDisplays.h"

namespace VEXO::Game::UI {

/// A favourite as its row shows it.
struct TransferMarketFavoritePlayerScrollItemContent {
    Ref<PlayerExpanded> Player;
    // The rating at the card's first preferred position, worked out once in Refresh so that
    // sorting need not calculate it for each comparison.
    int Ovr = 0;
    // False for the card focused for comparison; its row is then covered by the inactive overlay.
    bool IsActive = true;
};

namespace TransferMarketFavoritesOrder {

using Row = TransferMarketFavoritePlayerScrollItemContent;

/// Equal rows go by the lower person id.
int ThenId(int primary, const Row& x, const Row& y) {
    return primary != 0 ? primary : LesserFirst(x.Player->Id, y.Player->Id);
}

int DefaultComparer(const Row& x, const Row& y) {
    return ThenId(GreaterFirst(x.Player->SkillMoves(), y.Player->SkillMoves()), x, y);
}
int OvrComparer(const Row& x, const Row& y) {
    // Salary breaks a tie in rating, and the id a tie in both. With ratings 90 and 90 and salaries
    // 20 and 25, the second row comes first. The last step puts the greater id first, unlike
    // ThenId.
    if (const int byOvr = GreaterFirst(x.Ovr, y.Ovr))
        return byOvr;
    if (const int bySalary = GreaterFirst(x.Player->Salary(), y.Player->Salary()))
        return bySalary;
    return GreaterFirst(x.Player->Id, y.Player->Id);
}
int PositionComparer(const Row& x, const Row& y) {
    // Positions are compared by their enum numbers, not by their localized names.
    return ThenId(GreaterFirst(static_cast<int>(x.Player->PreferredPosition1()),
                               static_cast<int>(y.Player->PreferredPosition1())),
                  x, y);
}
int CraftComparer(const Row& x, const Row& y) {
    return ThenId(GreaterFirst(x.Player->Grade(), y.Player->Grade()), x, y);
}
int ValueComparer(const Row& x, const Row& y) {
    return ThenId(GreaterFirst(x.Player->BasePriceValue(), y.Player->BasePriceValue()), x, y);
}

} // namespace TransferMarketFavoritesOrder

/// The orders of the favourites; each descending order is the exact reverse of its ascending one.
class TransferMarketFavoritesSorters final : public Core::UI::ComponentEx,
                                             public SortersGroup<TransferMarketFavoritePlayerScrollItemContent> {
public:
    void Setup(std::function<void()> toggleChangedCallback = {}) override {
        using namespace TransferMarketFavoritesOrder;
        const auto pair = [](auto* compare) { return ComparerPair<Row>::WithReverse(compare, true); };
        // The table is filled before the base set-up runs, so the group already has its comparers
        // by then.
        Comparers = {{*_defaultSorter, pair(&DefaultComparer)},
                     {*_ovrSorter, pair(&OvrComparer)},
                     {*_positionSorter, pair(&PositionComparer)},
                     {*_craftSorter, pair(&CraftComparer)},
                     {*_valueSorter, pair(&ValueComparer)}};
        SortersGroup::Setup(std::move(toggleChangedCallback));
    }
    void SetDefaultSort() override {
        // The toggles are set without notifying, because each change would otherwise run the
        // callback, which sorts and shows the whole list again. Afterwards the default sorter
        // alone is on.
        for (const auto& [each, comparers] : Comparers)
            each->GetToggle().SetIsOnWithoutNotify(each == *_defaultSorter);
        SetUsedSorter(*_defaultSorter, *_defaultSortAscending);
    }

private:
    Bound<Sorter> _defaultSorter{this, "defaultSorter"};
    Bound<Sorter> _ovrSorter{this, "ovrSorter"};
    Bound<Sorter> _positionSorter{this, "positionSorter"};
    Bound<Sorter> _craftSorter{this, "craftSorter"};
    Bound<Sorter> _valueSorter{this, "valueSorter"};
    Bound<bool> _defaultSortAscending{this, "defaultSortAscending", true};
};
VEXO_COMPONENT(TransferMarketFavoritesSorters)

/// One favourite: the card, its stars and its market price, and the star that keeps it. The selected row offers the
/// card's buttons.
class TransferMarketFavoritePlayerScrollItem final : public PlayerDataSynchronizer, public IScrollItem {
public:
    void SetData(int index, const TransferMarketFavoritePlayerScrollItemContent& content, bool isSelected,
                 std::function<void(int)> onClickedCallback) {
        // The click handler from OnCreate reads the index and the callback at the moment of the
        // tap, so renewing them here is enough when a row gets other data.
        Index = index;
        _onClickedCallback = std::move(onClickedCallback);
        // The button handlers keep their own reference to the card, because they can run long
        // after the passed content is gone.
        const Ref<PlayerExpanded> player = content.Player;
        const auto& rewards = GetState<StaticDataState>().PlayerCraftReward;
        // Without the craft rewards from the static data, the stars fall back to the card's own
        // skill moves.
        _ratingDisplay->ShowSkillMoves(
            rewards ? PlayersHandler::CalculatePlayerSkillMove(*player, *rewards, player->Grade())
                    : player->SkillMoves());
        _inactiveOverlay->SetActive(!content.IsActive);
        RefreshComponents(player);
        // Named by its place in the order shown, not by the card: a place is what a sort changes.
        GetNode().SetName("favorite" + std::to_string(index));
        _buttons->SetActive(isSelected);
        // The handlers below are not renewed for an unselected row; its buttons are hidden, so
        // older ones cannot be tapped.
        if (!isSelected)
            return;
        _infoButton->SetOnClick([player] { Dispatch(ShowPlayerInformationPopupAction{player, {}}); });
        _compareButton->SetOnClick([player] { Dispatch(FirstPlayerToCompareSelectedAction{player}); });
        _buyButton->SetOnClick([player] {
            // Grade 0 is requested as 1, while a higher grade goes through unchanged: 0 gives 1,
            // and 3 gives 3.
            Dispatch(TransferMarketBuyPopUpRequestedAction{player, player->Grade() == 0 ? 1 : player->Grade(),
                                                           TransferOrderSource::FavoritePlayer});
        });
    }

private:
    void OnCreate() override {
        PlayerDataSynchronizer::OnCreate();
        _button->SetOnClick([this] {
            if (_onClickedCallback)
                _onClickedCallback(Index);
        });
    }
    // Drops what the callback captured, the tab among it, so a released row no longer calls back;
    // the click handler checks for the empty callback.
    void OnRelease() override { _onClickedCallback = {}; }

    Bound<Button> _button{this, "rowButton"};
    Bound<StarRatingDisplay> _ratingDisplay{this, "starRating"};
    Bound<Node> _inactiveOverlay{this, "inactiveOverlay"};
    Bound<Node> _buttons{this, "buttons"};
    Bound<Button> _infoButton{this, "infoButton"};
    Bound<Button> _compareButton{this, "compareButton"};
    Bound<Button> _buyButton{this, "buyButton"};
    std::function<void(int)> _onClickedCallback;
};
VEXO_COMPONENT(TransferMarketFavoritePlayerScrollItem)

/// The market's favourites tab. A card un-starred here stays listed until the tab is left.
class TransferMarketFavoritesTab final : public Core::UI::ComponentEx {
    void Start() override {
        _focusedItem->SetActive(false);
        _resetFocusButton->SetOnClick([] { Dispatch(PlayerCompareCanceledAction{}); });
        // A new order brings its rows in again, one after another, as the tab's first showing does.
        _sorters->Setup([this] {
            _sorters->Sort(_playersData);
            ShowRows();
            _scroll->HideItemsAndShowSequentially(TimeSpan::FromSeconds(*_scrollItemsDelay));
        });
        // Refresh does nothing until this is set, since it needs the sorters. It is set before the
        // subscriptions, so that their handlers can already draw.
        _areSortersInitialized = true;
        Subscribe<FavoritePlayersState>(&TransferMarketFavoritesTab::OnFavoritesChanged,
                                        FavoritePlayersState::FavoritesTabGroup);
        Subscribe<PlayerCompareState>(&TransferMarketFavoritesTab::OnFocusChanged);
        Subscribe<TransferMarketState>(&TransferMarketFavoritesTab::OnSearchScreenChanged,
                                       TransferMarketState::DataGroupSearchScreenVisibility);
        _started = true;
        Refresh(true);
    }

    void OnEnable() override {
        ComponentEx::OnEnable();
        // Changes that came while the tab was hidden were stored but not drawn, so showing it
        // again has to rebuild the rows. Before Start has finished there is nothing to rebuild
        // with.
        if (_started)
            Refresh(true);
    }

    void OnDisable() override {
        ComponentEx::OnDisable();
        if (!_started)
            return;
        // Leaving ends a comparison that was begun, and clears the cache that kept un-starred
        // cards in the list.
        Dispatch(PlayerCompareCanceledAction{});
        Dispatch(ClearFavoritesCacheAction{});
    }

    void OnFavoritesChanged() {
        // The list is taken over even while the tab is hidden, and OnEnable draws it later. It
        // includes the cached favourites, which is why a card un-starred here does not vanish at
        // once.
        _favoritePlayers = GetState<FavoritePlayersState>().FavoritesAndCachedFavorites();
        if (GetNode().IsActive())
            Refresh(false);
    }

    void OnSearchScreenChanged() {
        // Opening the search screen changes nothing here; the rows are rebuilt when it closes.
        if (!GetState<TransferMarketState>().IsSearchScreenOpen.Get())
            Refresh(false);
    }

    void OnFocusChanged() {
        const auto& first = GetState<PlayerCompareState>().FirstPlayerDisplayData.Get();
        // No first player in the compare state means no focus, and row taps go back to selecting.
        _focusedPlayer = first ? first->Player : nullptr;
        _focusedItem->SetActive(_focusedPlayer != nullptr);
        if (_focusedPlayer)
            _focusedSynchronizer->RefreshComponents(_focusedPlayer);
        // Focus changes both the overlay on the focused card and whether a selected row is shown,
        // so the rows have to be built anew.
        Refresh(true);
    }

    void Refresh(bool withAnimation) {
        if (!_areSortersInitialized)
            return;
        const bool empty = _favoritePlayers.empty();
        _noFavoritesMessageContainer->SetActive(empty);
        _scrollContainer->SetActive(!empty);
        if (empty)
            return;

        // Read before the rows are replaced and set again afterwards, so that a refresh does not
        // throw the reader back to the top. A list not yet initialized starts at 0.
        const float position = _scroll->IsInitialized() ? _scroll->GetPosition() : 0;
        const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
        _playersData.clear();
        for (const auto& player : _favoritePlayers) {
            const PlayerPosition preferred = player->PreferredPosition1();
            // A negative preferred position cannot be rated, so the card gets 0 and ranks below
            // cards with a positive rating when the higher come first.
            const int ovr = static_cast<int>(preferred) < 0
                                ? 0
                                : static_cast<int>(calculator.GetFinalOvrForPosition(*player, preferred));
            // Cards are matched by server id, as the focused card and the listed one may be
            // different objects for the same card.
            const bool isFocused = _focusedPlayer && player->ServerPlayerId() == _focusedPlayer->ServerPlayerId();
            _playersData.push_back({player, ovr, !isFocused});
        }
        _sorters->Sort(_playersData);
        ShowRows();
        _scroll->SetPosition(position);
        if (withAnimation)
            _scroll->HideItemsAndShowSequentially(TimeSpan::FromSeconds(*_scrollItemsDelay));
    }

    void ShowRows() {
        std::vector<ListRow> rows;
        for (int index = 0; index < std::ssize(_playersData); ++index) {
            const auto& content = _playersData[static_cast<std::size_t>(index)];
            // The selection is hidden during a comparison but its id is kept, so the row is
            // selected again once the focus ends. The check for an empty id keeps a card without
            // an id from counting as selected.
            const bool selected =
                !_focusedPlayer && !_selectedPlayerId.empty() && content.Player->ServerPlayerId() == _selectedPlayerId;
            rows.push_back(ListRow::Of<TransferMarketFavoritePlayerScrollItem>(
                [this, index, content, selected](TransferMarketFavoritePlayerScrollItem& row) {
                    row.SetData(index, content, selected, [this](int at) { RowClicked(at); });
                },
                selected ? "selectedTemplate" : BaseAdaptiveScroll::ItemTemplate));
        }
        _scroll->ShowRows(std::move(rows));
    }

    void RowClicked(int index) {
        const bool inList = index >= 0 && index < std::ssize(_playersData);
        if (_focusedPlayer) {
            if (inList) {
                // The card is held by its own reference, because handling the action may lead to a
                // refresh that clears the vector it came from.
                const Ref<PlayerExpanded> card = _playersData[static_cast<std::size_t>(index)].Player;
                // Tapping the focused card itself does nothing, so a card is not compared with
                // itself.
                if (card->ServerPlayerId() != _focusedPlayer->ServerPlayerId())
                    Dispatch(PlayerCompareRequestedAction{_focusedPlayer, card});
            }
            return;
        }
        // An index outside the list clears the selection. A second tap on the selected row leaves
        // it selected.
        _selectedPlayerId = inList ? _playersData[static_cast<std::size_t>(index)].Player->ServerPlayerId() : "";
        const float position = _scroll->GetPosition();
        ShowRows();
        _scroll->SetPosition(position);
        // Comes after the old position is restored, which would otherwise undo the snap.
        if (inList)
            _scroll->SnapToEdgeIfItemNotFullyVisible(index);
    }

    Bound<AdaptiveScroll> _scroll{this, "list"};
    Bound<Node> _scrollContainer{this, "scrollContainer"};
    Bound<Node> _noFavoritesMessageContainer{this, "noFavoritesMessage"};
    Bound<Node> _focusedItem{this, "focusedItem"};
    Bound<PlayerDataSynchronizer> _focusedSynchronizer{this, "focusedSummary"};
    Bound<Button> _resetFocusButton{this, "resetFocusButton"};
    Bound<TransferMarketFavoritesSorters> _sorters{this, "sorters"};
    // In seconds: the default of 0.03 is 30 milliseconds.
    Bound<float> _scrollItemsDelay{this, "revealDelay", 0.03f};

    std::vector<Ref<PlayerExpanded>> _favoritePlayers;
    // Kept in the order shown; row indices point into it.
    std::vector<TransferMarketFavoritePlayerScrollItemContent> _playersData;
    Ref<PlayerExpanded> _focusedPlayer;
    // Empty when no row is selected. An id, not an index, so the selection follows its card
    // through a new sort.
    std::string _selectedPlayerId;
    bool _areSortersInitialized = false;
    bool _started = false;
};
VEXO_COMPONENT(TransferMarketFavoritesTab)

} // namespace VEXO::Game::UI
