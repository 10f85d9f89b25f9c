/*
 * Offers owned cards for sale in two tabs: copies of one card at a price set by hand, or a
 * selection of the reserve priced by one rule. Each tab builds a result and passes it to a
 * callback from the popup, which decides whether it may close. The bulk selection and its pricing
 * rule live in the market state, so rows, counters, total and dropdown follow store changes
 * instead of calling each other. Bulk rows are built once, on a worker, from a snapshot of the
 * stores; after that they are only sorted and redrawn.
 */
#include "Core/Logger/Loggers.h"
#include "Core/UI/Popup.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Handlers/Tutorial/TutorialHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/TransferMarketPopups.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TransferMarket/TransferMarketActions.h"
#include "Game/Store/TransferMarket/TransferMarketPriceState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/Store/Tutorial/TutorialActions.h"
#include "Game/Store/Tutorial/TutorialState.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/Popups/TransferMarket/TransferMarketBulkSale.h"
#include "Game/UI/TransferMarket/OrderDisplays.h"
#include "Game/UI/TransferMarket/PriceGraphs.h"
#include "Server/TransferPriceRecords.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace VEXO::Game::UI {

namespace {

using Core::ServiceLocator;

// Gives the free functions here the store access that components have through GetState.
template <class State>
const State& StateOf() {
    return ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<State>();
}

// Locks and time limits are judged by this synchronized date, not by the device's clock.
DateTime ServerNow() {
    return ServiceLocator::Get<Core::Store::StoreRegistry>().GetStore<SyncTimeState::Store>().SynchronizedDate();
}

int MaxTradeList() {
    return static_cast<int>(StateOf<StaticDataState>().MaxTradeOrders());
}

/// The places that the user's orders of both kinds take on the transfer list, as the server last sent them: an order
/// met but not yet collected keeps its place until it is.
int ListedOrderCount() {
    const auto& state = StateOf<TransferMarketState>();
    return static_cast<int>(state.ServerBuyOrders.size() + state.ServerSellOrders.size());
}

/// The order book of a card at a grade; null when the market has sent none.
const char* SaleTypeKey(TransferOrderSellPriceType type) {
    switch (type) {
    case TransferOrderSellPriceType::Fair:
        return "$M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_SELLSYSTEM_FAIRPRICE";
    case TransferOrderSellPriceType::Lower:
        return "$M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_SELLSYSTEM_LOWERLIMIT";
    case TransferOrderSellPriceType::Base:
        return "$M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_SELLSYSTEM_VALUEPRICE";
    case TransferOrderSellPriceType::Upper:
        return "$M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_SELLSYSTEM_UPPERLIMIT";
    default:
        return "";
    }
}

// The dropdown, the rows, the total and the confirmed sale all read the rule through here, so they
// agree on fair price while the user has chosen none.
TransferOrderSellPriceType BulkSalePriceType() {
    return StateOf<TransferMarketState>().BulkSalePriceType.value_or(TransferOrderSellPriceType::Fair);
}

/// What the sale of one card says when it cannot be placed, in the order of the refusals.
constexpr std::array RefusalKeys{
    "$M_TRANSFERMARKET_TRADEPOPUP_SELL_LOCKED",      "$M_TRANSFERMARKET_TRADEPOPUP_SELL_LISTED",
    "$M_TRANSFERMARKET_TRADEPOPUP_SELL_IN_SQUAD",    "$M_TRANSFERMARKET_TRADEPOPUP_SELL_TIME_LIMITED",
    "$M_TRANSFERMARKET_TRADEPOPUP_SELL_UNAVAILABLE", "$M_TRANSFERMARKET_TRADEPOPUP_SELL_LIST_FULL",
    "$M_TRANSFERMARKET_TRADEPOPUP_SELL_ORDERS_LEFT"};

} // namespace

class TransferMarketPopUpSale;

/// Sells 1 to 10 copies of the card shown at one price.
class TransferMarketOrderIndividualSellTab final : public Core::UI::ComponentEx {
public:
    using Result = TransferMarketPopUpSaleConfig::Result;

    // Prepares the sale of a card from the reserve. The list of sellable copies must be filled
    // before the slider gets its maximum and before CheckAmount runs, as both depend on it. The
    // callback is stored first because every button bound here answers through it.
    void SetupForSale(const Ref<PlayerExpanded>& player, std::int64_t grade, std::function<void(Result)> tryClose,
                      const SellPopupPriceData& priceData, std::int64_t contractsCount) {
        _presented = player;
        _grade = grade;
        _tryClose = std::move(tryClose);
        _combinedPrice->SetPriceData(priceData, contractsCount);
        ShowCard(player, grade);
        _sellable = TransferMarketHandler::GetSellablePlayers(
            PlayersHandler::GetReservePlayers(GetState<PlayersState>().Cards()), player->SpId(), player->Grade(), true,
            ServerNow());
        // The slider keeps at least one step even when nothing can be sold: 0 copies give 1, 4
        // give 4, and 14 are cut to MaxAmount. Whether that one copy may really be sold is left to
        // CheckAmount.
        _amountSlider->SetMaxCount(
            std::clamp(static_cast<int>(_sellable.size()), 1, TransferMarketAmountSlider::MaxAmount));
        _releasePlayerButton->SetActive(true);
        // Releasing the card is not done here: the wish leaves as a result with its own outcome,
        // by the same callback as a sale.
        _releasePlayerButton->SetOnClick([this] {
            Result result;
            result.Outcome = TransferMarketPopUpSaleConfig::Outcome::RequestRelease;
            _tryClose(result);
        });
        // The copies are picked at the click, from the amount and price standing at that moment.
        _confirmOrderButton->SetOnClick([this] {
            _tryClose(Confirmed(TransferMarketHandler::GetPlayersToSell(_sellable, *_presented, _amountSlider->Count(),
                                                                        _combinedPrice->CurrentPrice())));
        });
        SwitchTab(false);
        CheckAmount();
    }

    // Lists an existing order again. Its count is fixed and the card cannot be released; the price
    // is what the user can still change. The list of sellable copies stays empty, since the order
    // brings its own card.
    void SetupForRestartedOrder(const Ref<IExpandedOrder>& order, std::function<void(Result)> tryClose,
                                const SellPopupPriceData& priceData, std::int64_t contractsCount) {
        _presented = order->Player();
        _grade = order->Grade();
        _restartedOrder = order;
        _tryClose = std::move(tryClose);
        _combinedPrice->SetPriceData(priceData, contractsCount);
        ShowCard(_presented, _grade);
        _amountSlider->SetFixedCount(order->Count());
        _amountSlider->SetEditable(false);
        _releasePlayerButton->SetActive(false);
        // Every copy becomes an entry of its own with the same player id and price, so an order of
        // 3 yields three equal entries.
        _confirmOrderButton->SetOnClick([this] {
            std::vector<Server::TransferMarketSellPlayerInfo> entries(
                static_cast<std::size_t>(_restartedOrder->Count()),
                {_presented->ServerPlayerId(), _combinedPrice->CurrentPrice().ToString()});
            _tryClose(Confirmed(std::move(entries)));
        });
        SwitchTab(false);
        CheckAmount();
    }

    void UpdateGraph(const PriceHistory& history) const { _priceGraphContainer->Setup(history); }

private:
    // The sale is checked again when the amount changes and when the market state does, because an
    // order listed or collected in the meantime changes the room left under the cap.
    void Start() override {
        Observe(_amountSlider->OnCountChanged, [this](int) { CheckAmount(); });
        _orderListTabButton->AddOnClickAction([this] { SwitchTab(false); });
        _priceGraphTabButton->AddOnClickAction([this] { SwitchTab(true); });
        Subscribe<TransferMarketState>(&TransferMarketOrderIndividualSellTab::CheckAmount);
    }

    // Used by both setups. The empty callback matches the false flag: no grade can be chosen from
    // here.
    void ShowCard(const Ref<PlayerExpanded>& player, std::int64_t grade) const {
        // The card's prices at every grade, to judge this one by; a sale offers no grade to buy.
        _playerCraftInfoButton->SetOnClick([player] {
            Dispatch(TransferMarketCraftInfoPopupRequestedAction{
                player, GetState<CurrentTeamDerivativeState>().Squad, false, {}});
        });
        _playerInfo->SetPlayer(player, grade);
        _ordersList->Setup(player, grade);
    }

    // Wraps the entries of either setup in the same confirmed result. The price type is asked of
    // the price display here, at the time of confirming.
    Result Confirmed(std::vector<Server::TransferMarketSellPlayerInfo> entries) const {
        Result result;
        result.Outcome = TransferMarketPopUpSaleConfig::Outcome::Confirmed;
        result.IsConfirmed = true;
        result.PriceType = _combinedPrice->GetPriceType();
        result.PlayersToSell = std::move(entries);
        result.OrderSellType = TransferOrderSellType::Individual;
        return result;
    }

    /// The orders must fit under the cap. Orders listed again replace themselves, so they are not counted twice; and
    /// a card that cannot be sold sells only the other copies that the amount takes beside its own place. A sale that
    /// cannot be placed says why under its button.
    void CheckAmount() {
        // The market subscription can call this before either setup has supplied a card.
        if (!_presented)
            return;
        const int replaced = _restartedOrder ? _restartedOrder->Count() : 0;
        // With a cap of 30 and 29 places taken, 3 of them by the order being listed again, 30 - 29
        // + 3 leaves 4 places.
        const int ordersLeft = MaxTradeList() - ListedOrderCount() + replaced;
        // Only the number of entries counts here, so a price of 0 will do. An order listed again
        // does not draw on the reserve and passes 0.
        const std::size_t toSell =
            _restartedOrder
                ? 0
                : TransferMarketHandler::GetPlayersToSell(_sellable, *_presented, _amountSlider->Count(), 0).size();
        const auto refusal = TransferMarketHandler::GetSaleRefusal(
            *_presented, _restartedOrder != nullptr, _amountSlider->Count(), ordersLeft, ServerNow(), toSell);
        // The button and the message are opposites: a refusal disables the one and shows the
        // other, and its absence does the reverse.
        _confirmOrderButton->SetInteractable(!refusal);
        _refusal->GetNode().SetActive(refusal.has_value());
        if (!refusal)
            return;
        // The refusal's numeric value is the index into RefusalKeys, so the enumeration and the
        // array must keep the same order. A refusal without a key would make at() throw. The
        // places left go along as the argument for whichever text is chosen.
        _refusal->SetKey(RefusalKeys.at(static_cast<std::size_t>(*refusal)), {ordersLeft});
    }

    void SwitchTab(bool showsGraph) const {
        _tabNavigation->SetSelectedButton(showsGraph ? *_priceGraphTabButton : *_orderListTabButton);
        _orderListContent->SetActive(!showsGraph);
        _priceGraphContainer->SetActive(showsGraph);
    }

    Bound<TransferMarketOrderPlayerInfo> _playerInfo{this, "playerInfo"};
    Bound<TransferMarketOrdersList> _ordersList{this, "ordersList"};
    Bound<TransferMarketOrderCombinedSellPriceDisplay> _combinedPrice{this, "combinedSellPrice"};
    Bound<TabNavigation> _tabNavigation{this, "tabs"};
    Bound<TabButton> _orderListTabButton{this, "orderListTab"};
    Bound<TabButton> _priceGraphTabButton{this, "priceGraphTab"};
    Bound<Node> _orderListContent{this, "orderListContent"};
    Bound<PriceGraphContainer> _priceGraphContainer{this, "priceGraphContainer"};
    Bound<Button> _playerCraftInfoButton{this, "playerCraftInfoButton"};
    Bound<TransferMarketAmountSlider> _amountSlider{this, "amountSlider"};
    Bound<Button> _confirmOrderButton{this, "confirmOrderButton"};
    Bound<LocalizedText> _refusal{this, "refusalMessage"};
    Bound<Button> _releasePlayerButton{this, "releasePlayerButton"};

    Ref<PlayerExpanded> _presented;
    std::int64_t _grade = 1;
    // Null in a plain sale; CheckAmount tells the two kinds of sale apart by it.
    Ref<IExpandedOrder> _restartedOrder;
    // The copies found when the popup was set up. It is not refreshed when the player store
    // changes.
    PlayerList _sellable;
    std::function<void(Result)> _tryClose;
};
VEXO_COMPONENT(TransferMarketOrderIndividualSellTab)

/// The pricing rule of a bulk sale: fair price, lower limit, upper limit or base price.
class TransferMarketBulkSaleDropdownController final : public DropdownController<> {
    // This order is the order of the rows, since a row's index is looked up here.
    static constexpr std::array Types{TransferOrderSellPriceType::Fair, TransferOrderSellPriceType::Lower,
                                      TransferOrderSellPriceType::Upper, TransferOrderSellPriceType::Base};

    int NumberOfItems() const override { return static_cast<int>(Types.size()); }

    void OnAfterInitialize() override {
        Subscribe<TransferMarketState>(&TransferMarketBulkSaleDropdownController::Refresh);
    }

    // Runs on every market state change, a ticked card included, and rebuilds the options so that
    // the marked one matches the rule in the store.
    void Refresh() {
        _dropdownButton->SetKey(SaleTypeKey(BulkSalePriceType()));
        _dropdown->CleanUp();
        _dropdown->CreateItems(NumberOfItems());
    }

    void OnItemCreated(int index, const Handle<DropdownOption>& row) override {
        const auto type = Types.at(static_cast<std::size_t>(index));
        row->SetActive(true);
        row->SetKey(SaleTypeKey(type));
        row->SetSelected(type == BulkSalePriceType());
        // The node is named after the enumeration value, not the row index, so the name stays with
        // its rule if the rows are reordered.
        row->GetNode().SetName(std::string("saleType") + std::to_string(static_cast<int>(type)));
        // Nothing is stored here: the action changes the market state, and Refresh then updates
        // the button text. The list is closed first because that refresh recreates the rows.
        row->SetButtonAction([this, type] {
            Close();
            Dispatch(SaleTypeSelected{type});
        });
    }

    void OnItemReleased(const Handle<DropdownOption>& row) override { row->SetActive(false); }
};
VEXO_COMPONENT(TransferMarketBulkSaleDropdownController)

class TransferMarketBulkSaleScrollItem final : public PlayerDataSynchronizer, public IScrollItem {
public:
    /// A selectable card's check box shows while it is ticked or there is room for one more.
    void SetData(const TransferMarketBulkSaleItemContent& content, int index, int remainingOrderCapacity,
                 std::function<void(int)> onClicked) {
        Index = index;
        GetNode().SetName("bulkRow" + std::to_string(index));
        RefreshComponents(content.Player);
        _classNameDisplay->SetData(*content.Player);
        _grade->SetData(content.Player->Grade());
        _ovr->SetText(std::to_string(content.Ovr));
        // A card that cannot be spent shows a price of zero instead of the one its rule would
        // give.
        _sellingPrice->SetValue(PlayersHandler::IsSpendablePlayer(*content.Player, true)
                                    ? content.GetPlayerSellingPriceBasedOnSaleType(BulkSalePriceType())
                                    : BigInteger());
        // The tick is taken from the store's selection, not kept in the row, so a row given
        // another card while scrolling shows that card's state.
        const auto& selected = GetState<TransferMarketState>().BulkSellSelectedPlayers;
        const bool isSelected = std::ranges::find(selected, content.Player) != selected.end();
        // With every order in use a tap could tick nothing, so only a ticked card can still be let go.
        _button->SetInteractable(content.IsSelectable && (isSelected || remainingOrderCapacity > 0));
        // With room for 3 and 3 cards ticked, an unticked row loses its check box while the ticked
        // ones keep theirs.
        _playerChecked->SetActive(content.IsSelectable &&
                                  (isSelected || std::ssize(selected) < remainingOrderCapacity));
        // Set without notifying, since this mirrors the store and is not a choice by the user.
        _playerChecked->SetIsOnWithoutNotify(isSelected);
        // The overlay covers each row that is not ticked, not just the cards that cannot be sold.
        _inactiveOverlay->SetActive(!content.IsSelectable || !isSelected);
        _button->SetOnClick([onClicked, index] { onClicked(index); });
    }

private:
    Bound<PlayerClassNameDisplay> _classNameDisplay{this, "classNameDisplay"};
    Bound<Toggle> _playerChecked{this, "playerChecked"};
    Bound<CurrencyDisplay> _sellingPrice{this, "sellingPrice"};
    Bound<LocalizedText> _ovr{this, "ovr"};
    Bound<Button> _button{this, "button"};
    Bound<GradeIcon> _grade{this, "grade"};
    Bound<Node> _inactiveOverlay{this, "inactiveOverlay"};
};
VEXO_COMPONENT(TransferMarketBulkSaleScrollItem)

/// Sells a selection of the reserve at once, all priced by one rule.
class TransferMarketBulkSaleTab final : public Core::UI::ComponentEx {
public:
    // Takes the reserve once, when the popup opens; cards gained or lost later do not alter the
    // list. It is held as a shared constant list so that the worker can read it without a copy.
    void Setup(std::function<void(TransferMarketPopUpSaleConfig::Result)> tryClose) {
        _tryClose = std::move(tryClose);
        _reservePlayers =
            std::make_shared<const PlayerList>(PlayersHandler::GetReservePlayers(GetState<PlayersState>().Cards()));
    }

private:
    void Start() override {
        // The checkbox's new value is ignored: SelectAll decides from the selection in the store.
        // UpdateCounters sets the box without notifying, which keeps this handler from being
        // triggered by it.
        _allCheckbox->OnValueChanged([this](bool) { SelectAll(); });
        _selectedPlayersTooltipButton->SetOnClick([this] {
            ShowHint({*_selectedPlayersTooltipButton, HintOnBoundsPosition::Up, HintDirection::Up},
                     BaseHintData{.Description = LocalizeKey("M_TRANSFERMARKET_MYPLAYER_BUNDLING_MAX_TOOLTIP")});
        });
        _totalSellingPriceTooltipButton->SetOnClick([this] {
            ShowHint(
                {*_totalSellingPriceTooltipButton, HintOnBoundsPosition::Up, HintDirection::Up},
                BaseHintData{.Description = LocalizeKey("M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_SELLSYSTEM_TOOLTIP")});
        });
        _confirmOrderButton->SetOnClick([this] { Confirm(); });
        // Sorting moves rows within the vector, so the index by card has to be rebuilt before they
        // are shown. An order tapped before the rows exist is picked up at the end of
        // BuildRowsOnWorker.
        _sorters->Setup([this] {
            if (!_rowsBuilt)
                return;
            _sorters->Sort(_items);
            IndexRows();
            ShowRows();
        });
        Subscribe<TransferMarketState>(&TransferMarketBulkSaleTab::OnMarketChanged);
    }

    // Runs on market state changes. The capacity comes first because rows and counters are drawn
    // from it. Built rows are merely shown again; otherwise the sources are tried, and the worker
    // is started the first time they are complete. If they are incomplete and nothing is awaited
    // any more, an empty list replaces the loading state, and a later change tries again.
    void OnMarketChanged() {
        _remainingOrderCapacity =
            TransferMarketHandler::GetRemainingOrderCapacity(0, ListedOrderCount(), MaxTradeList());
        if (_rowsBuilt) {
            ShowRows();
        } else if (!_rowsAsked) {
            auto sources = RowSources();
            if (sources) {
                // Raised before the worker starts, so that market changes arriving while it runs
                // do not start a second one.
                _rowsAsked = true;
                if (!_scroll->IsInitialized())
                    _scroll->ShowLoading();
                BuildRowsOnWorker(std::move(*sources)).Forget();
            } else if (!GetState<TransferMarketState>().BulkSaleSummariesAwaited) {
                ShowRows(); // With no rows when the reserve's books did not come.
            } else if (!_scroll->IsInitialized()) {
                _scroll->ShowLoading();
            }
        }
        UpdateCounters();
    }

    /// What the rows are made of, read from the stores here for a worker: none while the reserve's books and prices
    /// are still on their way, or some reserve card lacks its book.
    struct Sources {
        std::shared_ptr<const PlayerList> Reserve;
        /// The book of each reserve card's grade, in the reserve's order.
        std::vector<Ref<Server::OrderSummary>> Books;
        std::vector<Ref<Server::BasePriceSummary>> Summaries;
        PlayerOvrCalculator Calculator;
        DateTime Now;
        TransferMarketBulkSaleSorters::Order Order;
    };

    std::optional<Sources> RowSources() const {
        const auto& market = GetState<TransferMarketState>();
        if (market.BulkSaleSummariesAwaited)
            return std::nullopt;
        Sources sources{.Reserve = _reservePlayers,
                        .Summaries = market.BulkSaleBaseSummaries,
                        .Calculator = ServiceLocator::Get<PlayerOvrCalculator>(),
                        .Now = ServerNow(),
                        .Order = _sorters->Current()};
        // Books are added one per reserve card in the same order, as BuildRows finds a card's book
        // by its position. A card unknown to the market stops the whole build, whereas a card
        // known but without a book for its grade gets a null entry and becomes a row that cannot
        // be selected.
        sources.Books.reserve(_reservePlayers->size());
        for (const auto& player : *_reservePlayers) {
            const auto* grades = market.OrderSummaries.TryGet(player->SpId());
            if (!grades)
                return std::nullopt;
            const auto* book = grades->TryGet(player->Grade());
            sources.Books.push_back(book ? *book : nullptr);
        }
        return sources;
    }

    struct BuiltRows {
        std::vector<TransferMarketBulkSaleItemContent> Items;
        int SelectableCount = 0;
    };

    /// Rating, pricing and sorting a reserve of thousands takes several frames' time: it is done on a worker while
    /// the list shows its loading state, and the list is given the rows once they are in.
    Task<> BuildRowsOnWorker(Sources sources) {
        // Remembered before the wait, for comparison with the order in use when the rows arrive.
        const auto order = _sorters->OrderInUse();
        // The worker gets its own snapshot and a static function, so it touches no member of this
        // tab while the user goes on using it.
        BuiltRows built = co_await RunOnWorker([sources = std::move(sources)] { return BuildRows(sources); });
        _items = std::move(built.Items);
        _selectableCount = built.SelectableCount;
        // An order tapped meanwhile.
        if (_sorters->OrderInUse() != order)
            _sorters->Sort(_items);
        // The index holds pointers into the row vector and must follow both the move and any
        // sorting. The flag is raised after it, so the sorters and OnMarketChanged do not use rows
        // that are not ready.
        IndexRows();
        _rowsBuilt = true;
        ShowRows();
        UpdateCounters();
    }

    static BuiltRows BuildRows(const Sources& sources) {
        BuiltRows built;
        // The first summary of each card and grade, looked up once for each card rather than searched for.
        std::map<std::pair<std::int64_t, std::int64_t>, Ref<Server::BasePriceSummary>> summaries;
        // The key joins card and grade, because the same card at another grade has another price.
        // Null summaries are skipped, and try_emplace keeps the first of any duplicates.
        for (const auto& summary : sources.Summaries)
            if (summary)
                summaries.try_emplace({summary->Spid, summary->Grade}, summary);
        built.Items.reserve(sources.Reserve->size());
        for (std::size_t card = 0; card < sources.Reserve->size(); ++card) {
            const Ref<PlayerExpanded>& player = (*sources.Reserve)[card];
            // Locked cards get no row. The loop goes by position, so leaving one out does not
            // shift the books of the cards after it.
            if (PlayerLockHandler::IsLockedPlayer(player->LockInfo(), sources.Now))
                continue;
            TransferMarketBulkSaleItemContent item{.Player = player};
            // A card without database data has no computed rating and is shown with 0.
            item.Ovr = player->DatabasePlayer ? sources.Calculator.GetDisplayOvrForPlayer(*player) : 0;
            if (const auto summary = summaries.find({player->SpId(), player->Grade()}); summary != summaries.end())
                item.Summary = summary->second;
            const auto& book = sources.Books[card];
            // Without a book the fair price is worked out from empty levels; such a row is
            // displayed but cannot be selected.
            if (item.Summary)
                item.FairPrice = TransferMarketHandler::GetBulkFairPrice(
                    *item.Summary, book ? book->Sell : TransferMarketHandler::PriceLevels{});
            // A card without its price, or priced at the placeholder of a failed request, is never offered.
            item.IsSelectable = PlayerSellHandler::IsPlayerSellable(*player, sources.Now) && book &&
                                TransferMarketHandler::IsBulkSalePriced(item.Summary.Get());
            built.SelectableCount += item.IsSelectable ? 1 : 0;
            built.Items.push_back(std::move(item));
        }
        // Sorted here with the order copied into the sources, so the common case needs no sorting
        // after the worker is done.
        sources.Order.Sort(built.Items);
        return built;
    }

    // Also runs after each tick, so the scroll position is read before the list is filled again
    // and put back afterwards; otherwise the user could lose their place. A list not yet
    // initialized starts at 0.
    void ShowRows() {
        const float offset = _scroll->IsInitialized() ? _scroll->GetPosition() : 0;
        _scroll->Show<TransferMarketBulkSaleScrollItem>(
            static_cast<int>(_items.size()), [this](TransferMarketBulkSaleScrollItem& row, int index) {
                row.SetData(_items.at(static_cast<std::size_t>(index)), index, _remainingOrderCapacity,
                            [this](int clicked) { SelectItem(clicked); });
            });
        _scroll->SetPosition(offset);
    }

    // Must run after every change to the order or content of the rows. The pointers lead to places
    // in the vector, and after a sort the same place holds another card.
    void IndexRows() {
        _itemOf.clear();
        for (const auto& item : _items)
            _itemOf.emplace(item.Player.Get(), &item);
    }

    /// The row of a card, or none for a card that the reserve no longer lists.
    const TransferMarketBulkSaleItemContent* ItemOf(const Ref<PlayerExpanded>& player) const {
        const auto found = _itemOf.find(player.Get());
        return found == _itemOf.end() ? nullptr : found->second;
    }

    // Changes only the store; the tick appears when the market state comes back through
    // OnMarketChanged. The index is checked because it comes from a row's stored handler.
    void SelectItem(int index) {
        if (index < 0 || index >= std::ssize(_items)) {
            Core::Loggers::DefaultLogger.LogError("Bulk Sell Item Content Index out of range");
            return;
        }
        const auto& item = _items.at(static_cast<std::size_t>(index));
        if (item.IsSelectable)
            Dispatch(BulkSalePlayerClickedAction{item.Player, _remainingOrderCapacity});
    }

    // Fills the selection up to the limit in the order the rows are sorted, or clears it when it
    // is already full. With room for 5, 8 selectable cards and 2 ticked, the limit is 5 and the
    // first 3 unticked cards are added. A limit of 0 clears as well.
    void SelectAll() {
        const int limit = std::min(_remainingOrderCapacity, _selectableCount);
        const int selected = static_cast<int>(GetState<TransferMarketState>().BulkSellSelectedPlayers.size());
        if (selected >= limit) {
            Dispatch(ClearBulkSalePlayersAction{});
            return;
        }
        int count = selected;
        // The cards ticked at the outset are copied into a set, so each row is looked up without
        // walking the selection. They are skipped below because they are already included in the
        // count.
        std::unordered_set<const PlayerExpanded*> chosen;
        for (const auto& player : GetState<TransferMarketState>().BulkSellSelectedPlayers)
            chosen.insert(player.Get());
        for (const auto& item : _items) {
            if (count >= limit)
                break;
            if (item.IsSelectable && !chosen.contains(item.Player.Get())) {
                Dispatch(BulkSalePlayerClickedAction{item.Player, _remainingOrderCapacity});
                ++count;
            }
        }
    }

    // Redraws all that depends on the selection's size. The box for all cards counts as full at
    // whichever bound is met: with 8 selectable cards and room for 5 it is ticked at 5, with 3
    // selectable cards at 3.
    void UpdateCounters() {
        const auto& selected = GetState<TransferMarketState>().BulkSellSelectedPlayers;
        const int count = static_cast<int>(selected.size());
        const int selectable = _selectableCount;
        // Ticked only over a selection: with nothing that can be listed there is nothing "all" could stand for.
        _allCheckbox->SetIsOnWithoutNotify(count > 0 && (count == _remainingOrderCapacity || count == selectable));
        // Stays usable while something is ticked, even with no room left, so that the selection
        // can still be cleared.
        _allCheckbox->SetInteractable(count > 0 || std::min(_remainingOrderCapacity, selectable) > 0);
        _noOrdersLeftMessage->SetActive(_remainingOrderCapacity == 0 && selectable > 0);
        _selectedPlayers->SetText(std::to_string(count) + "/" + std::to_string(_remainingOrderCapacity));
        _totalSellingPriceText->SetValue(TotalPrice());
        // The room may shrink after cards were ticked, when other orders are listed, so the count
        // is compared with it again.
        _confirmOrderButton->SetInteractable(_remainingOrderCapacity >= 1 && _remainingOrderCapacity >= count &&
                                             count > 0);
    }

    /// Summed over the selection, not over the rows: a reserve of thousands is not walked at each tap.
    BigInteger TotalPrice() const {
        BigInteger total;
        const auto type = BulkSalePriceType();
        for (const auto& player : GetState<TransferMarketState>().BulkSellSelectedPlayers)
            if (const auto* item = ItemOf(player))
                total += item->GetPlayerSellingPriceBasedOnSaleType(type);
        return total;
    }

    // Turns the selection into one entry per card, each with its own price under the common rule.
    // Prices come from the rows and equal the amounts that were added up for the total.
    void Confirm() {
        TransferMarketPopUpSaleConfig::Result result;
        result.Outcome = TransferMarketPopUpSaleConfig::Outcome::Confirmed;
        result.IsConfirmed = true;
        const auto type = BulkSalePriceType();
        result.PriceType = type;
        result.OrderSellType = TransferOrderSellType::Bulk;
        std::vector<Server::TransferMarketSellPlayerInfo> entries;
        for (const auto& player : GetState<TransferMarketState>().BulkSellSelectedPlayers) {
            if (const auto* item = ItemOf(player))
                entries.push_back(
                    {player->ServerPlayerId(), item->GetPlayerSellingPriceBasedOnSaleType(type).ToString()});
        }
        result.PlayersToSell = std::move(entries);
        if (_tryClose)
            _tryClose(result);
    }

    Bound<Toggle> _allCheckbox{this, "allCheckbox"};
    Bound<Node> _noOrdersLeftMessage{this, "noOrdersLeftMessage"};
    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<LocalizedText> _selectedPlayers{this, "selectedPlayers"};
    Bound<Button> _selectedPlayersTooltipButton{this, "selectedPlayersTooltipButton"};
    Bound<CurrencyDisplay> _totalSellingPriceText{this, "totalSellingPriceText"};
    Bound<Button> _totalSellingPriceTooltipButton{this, "totalSellingPriceTooltipButton"};
    Bound<Button> _confirmOrderButton{this, "confirmOrderButton"};
    Bound<TransferMarketBulkSaleSorters> _sorters{this, "sorters"};

    // The index below points into this vector, so replacing or sorting it calls for IndexRows.
    std::vector<TransferMarketBulkSaleItemContent> _items;
    /// The rows by their cards, kept with every order of `_items`.
    std::unordered_map<const PlayerExpanded*, const TransferMarketBulkSaleItemContent*> _itemOf;
    // Counted over all rows by the worker; 0 until they arrive, which leaves select all without
    // effect on an empty list.
    int _selectableCount = 0;
    // Starts as an empty list and not as null, because RowSources dereferences it.
    std::shared_ptr<const PlayerList> _reservePlayers = std::make_shared<const PlayerList>();
    int _remainingOrderCapacity = 0;
    bool _rowsAsked = false;
    bool _rowsBuilt = false;
    std::function<void(TransferMarketPopUpSaleConfig::Result)> _tryClose;
};
VEXO_COMPONENT(TransferMarketBulkSaleTab)

/// Puts owned cards on the market: copies of one card at one price, or a selection of the reserve. It calls no
/// server; its opener sells what it answers.
class TransferMarketPopUpSale final : public Core::UI::PopupOf<TransferMarketPopUpSaleConfig> {
    void Start() override {
        // Both tabs receive the same callback, so a sale, a bulk sale and a release all leave
        // through TryClosePopup.
        const Ref<Config> config = GetConfig();
        const auto tryClose = [this](Result result) { TryClosePopup(std::move(result)); };
        if (config->RestartedOrder)
            _individualSellTab->SetupForRestartedOrder(config->RestartedOrder, tryClose, config->PriceData,
                                                       config->ContractsCount);
        else
            _individualSellTab->SetupForSale(config->Player, config->Grade, tryClose, config->PriceData,
                                             config->ContractsCount);
        _bulkSellTab->Setup(tryClose);
        _bulkSaleDropdownController->Initialize();
        _closeButton->SetOnClick([this] { TryClosePopup({}); });
        _individualTabButton->AddOnClickAction([this] { SwitchTab(false); });
        _bulkTabButton->AddOnClickAction([this] { SwitchTab(true); });
        // An order listed again sells its own cards only: the bulk tab is shown disabled and stays so whichever tab
        // the bar selects.
        _tabNavigation->SetButtonActivity(*_bulkTabButton, static_cast<bool>(config->RestartedOrder));
        _helpButton->SetOnClick([] { Dispatch(PlayerSellPopupHelpButtonClickedAction{}); });
        SwitchTab(false);
        Subscribe<TransferMarketPriceState>(&TransferMarketPopUpSale::ShowHistory);
    }

    // History that arrived during the opening animation was held back by ShowHistory and is drawn
    // now.
    void OnOpenAnimationFinished() override {
        _openAnimationFinished = true;
        ShowHistory();
    }

    void OnScreenUpdateFinishedOneShot() override {
        const Ref<Config> config = GetConfig();
        Dispatch(PlayerSellPopupScreenUpdateFinishedAction{config->Player, config->Grade});
    }

    // An open dropdown is closed first. Otherwise the press is treated like the close button and
    // can be refused in the same way.
    void OnAndroidBackButton() override {
        if (_bulkSaleDropdownController->IsOpen()) {
            _bulkSaleDropdownController->Close();
            return;
        }
        TryClosePopup({});
    }

    // Called both by price state changes and by the end of the animation; the flag makes sure the
    // graph is not built while the popup is still opening.
    void ShowHistory() {
        if (_openAnimationFinished)
            _individualSellTab->UpdateGraph(GetState<TransferMarketPriceState>().TradeHistory);
    }

    // The help button belongs to the individual tab and is hidden along with it.
    void SwitchTab(bool bulk) {
        _tabNavigation->SetSelectedButton(bulk ? *_bulkTabButton : *_individualTabButton);
        _helpButton->SetActive(!bulk);
        _individualContent->SetActive(!bulk);
        _bulkContent->SetActive(bulk);
    }

    /// The one way out. A forced part of the sale's guide that is still to come keeps the popup open.
    void TryClosePopup(Result result) {
        // A second tap, or a back press during closing, must not answer the opener twice.
        if (_closing)
            return;
        const auto& registry = ServiceLocator::Get<TutorialRegistry>();
        if (!TutorialHandler::GetGuidesForTutorial(registry.GetGuideData("PlayerSellPopup").GuideList,
                                                   GetState<TutorialState>(), GuidePlayType::Forced)
                 .empty())
            return;
        // Raised only after the guide check, so an attempt that the guide refuses does not block
        // later ones.
        _closing = true;
        // Fetched before Close, because the action sent afterwards still needs the card and the
        // order source.
        const Ref<Config> config = GetConfig();
        Close(result);
        if (config->OrderSource) {
            // Marked after Close has been given the result, so the flag is set for the action. The
            // action is sent only when the config names an order source.
            result.PopupWasShown = true;
            Dispatch(PlayerSellPopupClosedAction{result, config->Player, *config->OrderSource});
        }
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<TabNavigation> _tabNavigation{this, "saleTabs"};
    Bound<TabButton> _individualTabButton{this, "individualTabButton"};
    Bound<TabButton> _bulkTabButton{this, "bulkTabButton"};
    Bound<Node> _individualContent{this, "individualContent"};
    Bound<Node> _bulkContent{this, "bulkContent"};
    Bound<TransferMarketOrderIndividualSellTab> _individualSellTab{this, "individualSellTab"};
    Bound<TransferMarketBulkSaleTab> _bulkSellTab{this, "bulkSellTab"};
    Bound<Button> _helpButton{this, "helpButton"};
    Bound<TransferMarketBulkSaleDropdownController> _bulkSaleDropdownController{this, "bulkSaleDropdown"};

    bool _openAnimationFinished = false;
    bool _closing = false;
};
VEXO_SCREEN(TransferMarketPopUpSale)

} // namespace VEXO::Game::UI
