/*
 * Shows the market's popular players in two depths: tiles that carry the first entry of a list,
 * and popups that show the list in full. The tile base follows TransferMarketState, chooses
 * between spinner, failure, empty and content, and leaves the drawing of the entry to its
 * subclasses. A tap on a filled tile opens the popup with that list in its config. The popups
 * share a template that creates its rows once and refills them all whenever the selection or
 * PlayerCompareState changes. Each list's own look comes from the optional fields of a row's
 * content and a few overridden hooks.
 */
#include "Core/UI/Popup.h"
#include "Engine/Base/Time.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/PopularPlayersPopups.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Server/TransferPriceRecords.h"

#include <algorithm>
#include <cstdio>

namespace VEXO::Game::UI {

namespace {

/// "12.34%" for 0.1234.
std::string PercentText(double rate) {
    char text[32];
    // The rate is a fraction, so 0.05 prints as 5.00%. The doubled percent sign prints one, and
    // snprintf cuts the text at the buffer's size instead of running past it.
    std::snprintf(text, sizeof text, "%.2f%%", rate * 100);
    return text;
}

/// "4,992": a search count is grouped as the prices beside it are.
std::string SearchCountText(std::int64_t count) {
    return CurrencyFormatHandler::AddThousandsSeparators(std::to_string(count));
}

/// Waits for a frame in which no other tile builds its card. The three tiles get their lists in one frame, and the
/// first card of a kind takes about a third of a frame's work to build: each tile builds its card in a frame of its
/// own.
Task<> TurnToBuildCard(CancellationToken token) {
    // Shared by all callers: the first frame that no tile has booked yet.
    static std::int64_t nextFreeFrame = 0;
    // Three calls in frame 100 get frames 100, 101 and 102, so the first goes on at once and the
    // others wait one and two frames. After a quiet spell the stored frame lies in the past and
    // the current one wins.
    const std::int64_t frame = std::max(Time::FrameCount(), nextFreeFrame);
    // Booked before the wait, or every tile that asks in the same frame would be given the same
    // turn. A cancelled wait does not give its frame back.
    nextFreeFrame = frame + 1;
    if (frame > Time::FrameCount())
        co_await DelayFrames(static_cast<int>(frame - Time::FrameCount()), std::move(token));
}

} // namespace

/// A tile of the popularity tab: the first player of one list, and the way to the whole list. Once a fetch has failed
/// with nothing on its way, the tile says so in place of its spinner, and a tap fetches again.
class PopularPlayersItem : public Core::UI::ComponentEx {
public:
    // SetState shows one view for each of these. NoData means that the lists arrived and this
    // tile's own is empty; Failed means that no lists are held at all.
    enum class ItemState { Loading, Ready, NoData, Failed };

protected:
    void Start() override {
        Subscribe<TransferMarketState>(&PopularPlayersItem::OnStateChanged,
                                       TransferMarketState::DataGroupPopularPlayersExpanded);
        Button(GetNode()).SetOnClick([this] {
            // SetState lets the tile be tapped when it is Ready or Failed, so the other branch
            // stands for a tile with a list to open.
            if (_currentState == ItemState::Failed)
                Dispatch(TradePopularPlayersRetryRequestedAction{});
            else
                OnClick();
        });
    }
    // The handler captures this tile, while the button belongs to the node, so it is taken off
    // before the tile goes.
    void OnDestroy() override { Button(GetNode()).ClearOnClick(); }

    void OnStateChanged() {
        const auto& market = GetState<TransferMarketState>();
        const Ref<TradePopularPlayersExpanded> lists = market.TradePopularPlayersExpanded;
        // The failure flag counts only while no lists are held: a fetch that fails later leaves
        // the entries already shown in place.
        if (!lists) {
            SetState(market.PopularPlayersFetchFailed ? ItemState::Failed : ItemState::Loading);
            return;
        }
        // The subclass fills its displays before SetState reveals the content, so the old entry is
        // not uncovered first.
        SetState(OnDataUpdated(*lists) ? ItemState::Ready : ItemState::NoData);
    }

    void SetState(ItemState state) {
        _currentState = state;
        _loadingAnimation->SetActive(state == ItemState::Loading);
        _noDataPlaceholder->SetActive(state == ItemState::NoData);
        _failedPlaceholder->SetActive(state == ItemState::Failed);
        _contentContainer->SetActive(state == ItemState::Ready);
        // A loading or empty tile takes no taps: there is nothing to open and nothing to retry.
        Button(GetNode()).SetInteractable(state == ItemState::Ready || state == ItemState::Failed);
    }

    // Starts the build without waiting for it, so OnDataUpdated can return at once and the tile's
    // texts appear ahead of its card.
    void ShowCard(const Ref<PlayerExpanded>& player) { ShowCardInTurn(player).Forget(); }

    // The player is taken by value because the coroutine outlives the call: a reference into the
    // list could dangle once the wait begins.
    Task<> ShowCardInTurn(Ref<PlayerExpanded> player) {
        // The token ties the wait to the tile's life, so a tile destroyed before its turn does not
        // go on waiting.
        co_await TurnToBuildCard(DestroyCancellationToken());
        co_await _playerCard->Setup(player, {.IsRestoreActive = false, .UseActionShotOnPortrait = true});
    }

    // Called for a tap in any state but Failed; the implementations read the lists from the store
    // again and do not keep a copy.
    virtual void OnClick() = 0;
    /// Shows the first entry; false for an empty list.
    virtual bool OnDataUpdated(const TradePopularPlayersExpanded& lists) = 0;

    Bound<Node> _loadingAnimation{this, "loadingAnimation"};
    Bound<Node> _noDataPlaceholder{this, "noDataPlaceholder"};
    Bound<Node> _failedPlaceholder{this, "failedPlaceholder"};
    Bound<Node> _contentContainer{this, "contentContainer"};
    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
    Bound<CurrencyDisplay> _priceDisplay{this, "priceDisplay"};
    ItemState _currentState = ItemState::Loading;
};

// The tile for the most searched players: the first one's card, search count and preferred
// position.
class PopularSearchPlayersItem final : public PopularPlayersItem {
    bool OnDataUpdated(const TradePopularPlayersExpanded& lists) override {
        if (lists.SearchPopularPlayers.empty())
            return false;
        // The list's own order decides who is shown; nothing is sorted here.
        const auto& first = lists.SearchPopularPlayers.front();
        ShowCard(first.Player);
        _searchCounter->SetKey("$M_TRANSFER_MARKET_POPULAR_SEARCH_COUNT", {SearchCountText(first.Count)});
        _positionDisplay->SetUpPlayerPosition(*first.Player, {first.Player->PreferredPosition1()});
        return true;
    }
    void OnClick() override {
        // The lists are dereferenced untested. This rests on taps being let through in the Ready
        // state, which OnStateChanged sets once it has found the lists.
        OpenPopup(SearchPopularPlayersPopupConfig{
                      GetState<TransferMarketState>().TradePopularPlayersExpanded->SearchPopularPlayers})
            .Forget();
    }

    Bound<LocalizedText> _searchCounter{this, "searchCounter"};
    Bound<PlayerPositionDisplay> _positionDisplay{this, "positionDisplay"};
};
VEXO_COMPONENT(PopularSearchPlayersItem)

class PopularTopRatedPlayersItem final : public PopularPlayersItem {
    bool OnDataUpdated(const TradePopularPlayersExpanded& lists) override {
        // Answering false before anything is drawn puts the tile into NoData, where its content is
        // hidden, so displays left from an earlier list do no harm.
        if (lists.TopOrderPopularPlayers.empty())
            return false;
        const auto& first = lists.TopOrderPopularPlayers.front();
        ShowCard(first.Player);
        _priceDisplay->SetValue(first.Price);
        // A fixed pattern whatever the language: month before day, neither padded with a zero,
        // then the year in four digits.
        _dateDisplay->SetText(first.Date.ToString("M/d/yyyy"));
        return true;
    }
    void OnClick() override {
        OpenPopup(TopOrderPopularPlayersPopupConfig{
                      GetState<TransferMarketState>().TradePopularPlayersExpanded->TopOrderPopularPlayers})
            .Forget();
    }

    Bound<Text> _dateDisplay{this, "dateDisplay"};
};
VEXO_COMPONENT(PopularTopRatedPlayersItem)

/// A week's rise: by how much and by what share.
class IncreasedPriceInfo final : public Core::UI::ComponentEx {
public:
    // The rate is a fraction and not a percentage: 0.2 is shown as 20.00%.
    void Setup(const BigInteger& currencyAmount, double rate) const {
        _increaseAmountDisplay->SetValue(currencyAmount);
        _increasePercentText->SetText(PercentText(rate));
    }

private:
    Bound<CurrencyDisplay> _increaseAmountDisplay{this, "increaseAmount"};
    Bound<Text> _increasePercentText{this, "increasePercent"};
};
VEXO_COMPONENT(IncreasedPriceInfo)

class PopularWeekPlayersItem final : public PopularPlayersItem {
    bool OnDataUpdated(const TradePopularPlayersExpanded& lists) override {
        if (lists.WeekPopularPlayers.empty())
            return false;
        const auto& first = lists.WeekPopularPlayers.front();
        ShowCard(first.Player);
        _priceDisplay->SetValue(first.Price);
        // The first entry must carry a WeekDiff, as it is read without a test. The tile shows both
        // the amount and the share, whichever of the two groups the entry belongs to.
        _increasePriceDisplay->Setup(first.WeekDiff->Price, first.WeekDiff->Rate);
        return true;
    }
    void OnClick() override {
        OpenPopup(WeekPopularPlayersPopupConfig{
                      GetState<TransferMarketState>().TradePopularPlayersExpanded->WeekPopularPlayers})
            .Forget();
    }

    Bound<IncreasedPriceInfo> _increasePriceDisplay{this, "increasePriceInfo"};
};
VEXO_COMPONENT(PopularWeekPlayersItem)

/// The market's first tab. The popular players are fetched once it is first shown, if they are not held already.
class TransferMarketPopularityTab final : public Core::UI::ComponentEx {
    // Nothing is drawn from here: the tiles learn of the lists through TransferMarketState.
    void Start() override { Dispatch(TradePopularPlayersTabOpenedAction{}); }
};
VEXO_COMPONENT(TransferMarketPopularityTab)

/// One row of a popular list. The selected row shows the card's buttons; while a card is being compared, its own row
/// is dimmed.
class PopularPlayersPopupPlayerListItem final : public Core::UI::ComponentEx {
public:
    // What one row shows. The optional fields switch its extras on: the search list fills
    // SearchCount, the top orders fill Grade, and the weekly risers fill WeekDiff together with
    // IsRatePopular.
    struct Content {
        Ref<PlayerExpanded> Player;
        BigInteger Price;
        // This field, IsSelected and DisplayIndex depend on the popup and not on the entry, so
        // OnDataUpdated fills them in after ContentOf has built the rest.
        bool IsActive = true;
        bool IsSelected = false;
        int DisplayIndex = 0;
        std::optional<std::int64_t> SearchCount;
        std::optional<std::int64_t> Grade;
        Ref<Server::TradeWeekPopularPlayer_WeekDiff> WeekDiff;
        // Has an effect only together with WeekDiff: it chooses the share over the amount.
        bool IsRatePopular = false;
    };

    // Runs again for the same row at each refresh, so every optional part is switched on or off
    // explicitly; one merely left alone would keep its earlier state. The index is the entry's
    // position in the popup's data and comes back through onClicked, while DisplayIndex is the
    // number shown. In the weekly popup the two can differ: position 5 may be number 1 of its
    // group.
    void SetData(const Content& content, int index, std::function<void(int)> onClicked) {
        _index = index;
        _onClicked = std::move(onClicked);
        // A reference of the row's own for the button handlers below, since content belongs to the
        // caller and is gone by the time of a tap.
        const Ref<PlayerExpanded> player = content.Player;
        // Named by its number on the list rather than by the card, so that a row is found by the place a player sees
        // it at, whichever card holds that place this week.
        GetNode().SetName("player" + std::to_string(content.DisplayIndex));
        _synchronizer->RefreshComponents(player);
        _indexText->SetText(std::to_string(content.DisplayIndex));
        _priceDisplay->SetValue(content.Price);
        _inactiveOverlay->SetActive(!content.IsActive);
        // A dimmed row cannot be tapped either, so the card being compared is not offered as its
        // own opponent.
        _button->SetInteractable(content.IsActive);
        _button->SetOnClick([this] {
            if (_onClicked)
                _onClicked(_index);
        });

        // A top deal's price is what its order was done at; the other lists' is the base price.
        _priceKind->SetActive(content.SearchCount.has_value() || content.WeekDiff);
        _searchCounter->SetActive(content.SearchCount.has_value());
        // The text is set only when there is a count to read; without one the container around it
        // has just been hidden.
        if (content.SearchCount)
            _searchCounterText->SetKey("$M_TRANSFER_MARKET_POPULAR_SEARCH_COUNT",
                                       {SearchCountText(*content.SearchCount)});
        _craftingLevel->SetActive(content.Grade.has_value());
        if (content.Grade)
            _craftingLevel->SetData(*content.Grade);
        // Of a weekly riser's two figures only one is visible: the share in the group by rate, the
        // amount in the group by price. Without a WeekDiff both stay hidden.
        const bool showsRate = content.WeekDiff && content.IsRatePopular;
        _weeklyUprateTextContainer->SetActive(showsRate);
        _weeklyPriceDisplay->SetActive(content.WeekDiff && !content.IsRatePopular);
        // Both figures are filled whichever is visible, as the two lines above have already
        // settled that.
        if (content.WeekDiff) {
            _weeklyUprateText->SetText(PercentText(content.WeekDiff->Rate));
            _weeklyPriceDisplay->SetValue(content.WeekDiff->Price);
        }

        // Info, compare and buy sit in this container, so they can be reached on the selected row
        // alone.
        _selectedButtons->SetActive(content.IsSelected);
        _infoButton->SetOnClick([player] { Dispatch(ShowPlayerInformationPopupAction{player, {}}); });
        _compareButton->SetOnClick([player] { Dispatch(FirstPlayerToCompareSelectedAction{player}); });
        // At the card's own grade, and at least the first.
        _buyButton->SetOnClick([player] {
            // A card of grade 0 asks for grade 1, a card of grade 5 for grade 5.
            // TransferMarketOrdersList shows no book for a grade of zero or less.
            Dispatch(TransferMarketBuyPopUpRequestedAction{player, player->Grade() == 0 ? 1 : player->Grade(),
                                                           TransferOrderSource::Popular});
        });
    }

private:
    Bound<PlayerDataSynchronizer> _synchronizer{this, "row"};
    Bound<Button> _button{this, "rowButton"};
    Bound<Node> _inactiveOverlay{this, "inactiveOverlay"};
    Bound<CurrencyDisplay> _priceDisplay{this, "priceDisplay"};
    Bound<Text> _indexText{this, "indexText"};
    Bound<Node> _priceKind{this, "priceKind"};
    Bound<Node> _searchCounter{this, "searchCounter"};
    Bound<LocalizedText> _searchCounterText{this, "searchCounterText"};
    Bound<GradeIcon> _craftingLevel{this, "craftingLevel"};
    Bound<Node> _weeklyUprateTextContainer{this, "weeklyUprate"};
    Bound<Text> _weeklyUprateText{this, "weeklyUprateText"};
    Bound<CurrencyDisplay> _weeklyPriceDisplay{this, "weeklyPriceDisplay"};
    Bound<Node> _selectedButtons{this, "selectedButtons"};
    Bound<Button> _infoButton{this, "infoButton"};
    Bound<Button> _compareButton{this, "compareButton"};
    Bound<Button> _buyButton{this, "buyButton"};
    std::function<void(int)> _onClicked;
    // Position in the popup's data, not the number shown on the row.
    int _index = 0;
};
VEXO_COMPONENT(PopularPlayersPopupPlayerListItem)

/// A popular list in full. A tap selects a row; while a first card is picked for a comparison, a tap on another row
/// compares the two.
template <class Config, class Entry>
class PopularPlayersPopupBase : public Core::UI::PopupOf<Config> {
protected:
    using Row = PopularPlayersPopupPlayerListItem;

    void Start() override {
        _closeButton->SetOnClick([] { PopularPlayersPopupBase::Close({}); });
        // Only the store is told; the rows change when the cancelled comparison comes back through
        // OnFocusChanged.
        _resetFocusButton->SetOnClick([] { Core::UI::ComponentEx::Dispatch(PlayerCompareCanceledAction{}); });
        // The base class depends on the template parameter, so its members are not found by plain
        // name and need this-> or a qualified name.
        const auto config = this->GetConfig();
        // Without a config the popup opens with an empty list, and the loops below do nothing.
        PopularPlayersData = config ? Entries(*config) : std::vector<Entry>{};
        for (std::size_t index = 0; index < PopularPlayersData.size(); ++index) {
            // One row for each entry, in the same order, so that an index means the same in
            // ListItems and PopularPlayersData. The entry chooses its parent, which lets a
            // subclass spread the rows over several groups.
            const Handle<Row> row = _playerItemPrefab->template Instantiate<Row>(ParentOf(PopularPlayersData[index]));
            // Hidden until OnDataUpdated has filled it, so that the template's own contents are
            // not seen.
            row->SetActive(false);
            ListItems.push_back(row);
        }
        // Comes after the rows are built: the handler ends in OnDataUpdated, which indexes
        // ListItems for every entry.
        this->template Subscribe<PlayerCompareState>(&PopularPlayersPopupBase::OnFocusChanged);
    }

    // Covers every way of closing, so a half-made comparison does not outlive the popup.
    void OnDestroy() override { Core::UI::ComponentEx::Dispatch(PlayerCompareCanceledAction{}); }
    void OnAndroidBackButton() override { PopularPlayersPopupBase::Close({}); }

    void OnFocusChanged() {
        const auto& first = this->template GetState<PlayerCompareState>().FirstPlayerDisplayData.Get();
        // The store decides whether a comparison is under way; this flag is a copy of its answer
        // for the row code.
        IsFocused = first.has_value();
        _focusedItem->SetActive(IsFocused);
        if (first)
            _focusedSynchronizer->RefreshComponents(first->Player);
        OnDataUpdated();
    }

    // Without a comparison a tap moves the selection. During one the selection stays put: a tap on
    // another row compares, and one on the selected row does nothing.
    void ItemSelected(int index) {
        if (!IsFocused) {
            SelectedIndex = index;
            OnDataUpdated();
        } else if (index != SelectedIndex) {
            ComparePlayers(index);
        }
    }

    /// With no row selected, the first card is the one that the comparison holds.
    void ComparePlayers(int secondPlayerIndex) const {
        const auto& first = this->template GetState<PlayerCompareState>().FirstPlayerDisplayData.Get();
        // The selected row comes first: with row 2 selected, a tap on row 5 compares entries 2 and
        // 5. If there is neither a selection nor a held card, no request is sent.
        const Ref<PlayerExpanded> firstPlayer =
            SelectedIndex >= 0 ? PopularPlayersData.at(static_cast<std::size_t>(SelectedIndex)).Player
                               : (first ? first->Player : nullptr);
        if (!firstPlayer)
            return;
        Core::UI::ComponentEx::Dispatch(PlayerCompareRequestedAction{
            firstPlayer, PopularPlayersData.at(static_cast<std::size_t>(secondPlayerIndex)).Player});
    }

    // Refills every row from the data, the selection and the comparison flag. It is the common end
    // of OnFocusChanged and of a new selection, so rows are never patched one at a time.
    void OnDataUpdated() {
        for (std::size_t index = 0; index < PopularPlayersData.size(); ++index) {
            const int position = static_cast<int>(index);
            Row::Content content = ContentOf(PopularPlayersData[index]);
            // With SelectedIndex at 2, row 2 shows its buttons while nothing is compared, and is
            // dimmed without them during a comparison. At -1 no position matches, so all rows are
            // active and none is selected.
            content.IsActive = !IsFocused || position != SelectedIndex;
            content.IsSelected = !IsFocused && position == SelectedIndex;
            // Asked exactly once per entry and in data order, because an override may count
            // upwards with each call.
            content.DisplayIndex = NextDisplayIndex(PopularPlayersData[index], position);
            ListItems[index]->SetActive(true);
            ListItems[index]->SetData(content, position, [this](int clicked) { ItemSelected(clicked); });
        }
        // Makes the next refresh number from the start again. Without it, a weekly group of five
        // would read 6 to 10 the second time.
        ResetDisplayIndices();
    }

    virtual std::vector<Entry> Entries(const Config& config) const = 0;
    virtual Row::Content ContentOf(const Entry& entry) const = 0;
    // By default all rows go into one list and are numbered by position; the weekly popup
    // overrides this and the two hooks below.
    virtual Node ParentOf(const Entry&) const { return *_listItemsParent; }
    virtual int NextDisplayIndex(const Entry&, int position) { return position + 1; }
    virtual void ResetDisplayIndices() {}

    std::vector<Handle<Row>> ListItems;
    std::vector<Entry> PopularPlayersData;
    // -1 means that no row is selected, as when the popup opens.
    int SelectedIndex = -1;
    bool IsFocused = false;

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _resetFocusButton{this, "resetFocusButton"};
    Bound<Node> _focusedItem{this, "focusedItem"};
    Bound<PlayerDataSynchronizer> _focusedSynchronizer{this, "focusedSummary"};
    Bound<Template> _playerItemPrefab{this, "row"};
    Bound<Node> _listItemsParent{this, "listItems"};
};

class SearchPopularPlayersPopup final
    : public PopularPlayersPopupBase<SearchPopularPlayersPopupConfig, TradeSearchPopularPlayerExpanded> {
    std::vector<TradeSearchPopularPlayerExpanded>
    Entries(const SearchPopularPlayersPopupConfig& config) const override {
        return config.TradeSearchPopularPlayer;
    }
    Row::Content ContentOf(const TradeSearchPopularPlayerExpanded& entry) const override {
        // Setting the count is what makes the row show its search counter and the price kind.
        return {.Player = entry.Player, .Price = entry.Price, .SearchCount = entry.Count};
    }
};
VEXO_SCREEN(SearchPopularPlayersPopup)

class TopOrderPopularPlayersPopup final
    : public PopularPlayersPopupBase<TopOrderPopularPlayersPopupConfig, TradeTopOrderPopularPlayerExpanded> {
    std::vector<TradeTopOrderPopularPlayerExpanded>
    Entries(const TopOrderPopularPlayersPopupConfig& config) const override {
        return config.TopOrderPopularPlayer;
    }
    Row::Content ContentOf(const TradeTopOrderPopularPlayerExpanded& entry) const override {
        // The grade is the player's own. With neither a count nor a WeekDiff set, the row hides
        // the price kind.
        return {.Player = entry.Player, .Price = entry.Price, .Grade = entry.Player->Grade()};
    }
};
VEXO_SCREEN(TopOrderPopularPlayersPopup)

/// The risers by amount and by rate in two groups, each numbered from 1.
class WeekPopularPlayersPopup final
    : public PopularPlayersPopupBase<WeekPopularPlayersPopupConfig, TradeWeekPopularPlayerExpanded> {
    using PopularityType = TradeWeekPopularPlayerExpanded::PopularityType;

    std::vector<TradeWeekPopularPlayerExpanded> Entries(const WeekPopularPlayersPopupConfig& config) const override {
        return config.WeekPopularPlayers;
    }
    Row::Content ContentOf(const TradeWeekPopularPlayerExpanded& entry) const override {
        // The entry's type decides which figure the row shows, just as it decides the row's group
        // and numbering below.
        return {.Player = entry.Player,
                .Price = entry.Price,
                .WeekDiff = entry.WeekDiff,
                .IsRatePopular = entry.Type == PopularityType::Rate};
    }
    Node ParentOf(const TradeWeekPopularPlayerExpanded& entry) const override {
        return entry.Type == PopularityType::Rate ? *_ratePopularPlayersParent : *_pricePopularPlayersParent;
    }
    int NextDisplayIndex(const TradeWeekPopularPlayerExpanded& entry, int) override {
        // The old value is returned and then raised, so entries of type rate, price, rate are
        // numbered 1, 1, 2. The two groups may therefore be mixed in the data.
        return entry.Type == PopularityType::Rate ? _rateCounter++ : _priceCounter++;
    }
    void ResetDisplayIndices() override { _rateCounter = _priceCounter = 1; }

    Bound<Node> _pricePopularPlayersParent{this, "priceListItems"};
    Bound<Node> _ratePopularPlayersParent{this, "rateListItems"};
    // Both counters start at 1 because the first refresh runs before any reset.
    int _rateCounter = 1;
    int _priceCounter = 1;
};
VEXO_SCREEN(WeekPopularPlayersPopup)

} // namespace VEXO::Game::UI
