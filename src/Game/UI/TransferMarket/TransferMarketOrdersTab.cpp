/*
 * Sorts and shows the user's transfer orders and offers what can be collected from them. A change
 * in the market's state runs Rebuild, which turns the grouped orders into rows with a computed
 * rating, sorts them, updates the bottom bar and gives the scroll one builder for each row. Clicks
 * come back as an index into the same sorted vector, so a new sort has to be followed by ShowRows,
 * or an index would point at another order. The selection is kept as an order id instead, and so
 * survives sorting. Buttons dispatch actions and leave the list alone until the state changes.
 */
#include "Game/UI/TransferMarket/TransferMarketOrdersTab.h"

#include "Engine/Device/Device.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"

namespace VEXO::Game::UI {

namespace TransferMarketOrdersOrder {
namespace {

// Zero means a tie, so the shared chain decides only when the sorter's own key cannot tell the two
// rows apart.
int Then(int primary, const Row& x, const Row& y) {
    return primary ? primary : OrderBaseComparer(x, y);
}

} // namespace

int OrderBaseComparer(const Row& x, const Row& y) {
    if (const int byState = LesserFirst(static_cast<int>(x.Order->State()), static_cast<int>(y.Order->State())))
        return byState;
    if (const int byUpdate = LesserFirst(x.Order->UpdatedAt(), y.Order->UpdatedAt()))
        return byUpdate;
    // Last key of the chain: rows that also share the spid compare as equal and give 0.
    return LesserFirst(x.Order->SpId(), y.Order->SpId());
}

int OrderDefaultComparer(const Row& x, const Row& y) {
    return Then(GreaterFirst(x.Order->Player()->SkillMoves(), y.Order->Player()->SkillMoves()), x, y);
}

int OrderOvrComparer(const Row& x, const Row& y) {
    // Reads the rating that Rebuild stored in the row, so sorting does not calculate it again for
    // each comparison.
    if (const int byOvr = GreaterFirst(x.Ovr, y.Ovr))
        return byOvr;
    // Salary splits equal ratings before the shared chain is asked: of two rows rated 100 with
    // salaries 20 and 18, the one with 20 comes first.
    return Then(GreaterFirst(x.Order->Player()->Salary(), y.Order->Player()->Salary()), x, y);
}

int OrderPositionComparer(const Row& x, const Row& y) {
    // Positions are ordered by the numeric value of their enum, the greater first, so renumbering
    // that enum would change this order.
    return Then(GreaterFirst(static_cast<int>(x.Order->Player()->PreferredPosition1()),
                             static_cast<int>(y.Order->Player()->PreferredPosition1())),
                x, y);
}

int OrderCraftComparer(const Row& x, const Row& y) {
    return Then(GreaterFirst(x.Order->Player()->Grade(), y.Order->Player()->Grade()), x, y);
}

int OrderPriceComparer(const Row& x, const Row& y) {
    return Then(GreaterFirst(x.Order->Price(), y.Order->Price()), x, y);
}

} // namespace TransferMarketOrdersOrder

void TransferMarketOrdersSorters::Setup(std::function<void()> toggleChangedCallback) {
    using namespace TransferMarketOrdersOrder;
    const auto pair = [](auto* compare) { return ComparerPair<Row>::WithReverse(compare, true); };
    // SetDefaultSort walks this same map, so a sorter left out here would keep its toggle as it
    // was when the default is restored.
    Comparers = {{*_defaultSorter, pair(&OrderDefaultComparer)},
                 {*_ovrSorter, pair(&OrderOvrComparer)},
                 {*_positionSorter, pair(&OrderPositionComparer)},
                 {*_craftSorter, pair(&OrderCraftComparer)},
                 {*_priceSorter, pair(&OrderPriceComparer)}};
    SortersGroup::Setup(std::move(toggleChangedCallback));
}

void TransferMarketOrdersSorters::SetDefaultSort() {
    // The toggles are set without notifying, so that restoring the default does not run the change
    // callback once for each toggle on the way.
    for (const auto& [each, comparers] : Comparers)
        each->GetToggle().SetIsOnWithoutNotify(each == *_defaultSorter);
    SetUsedSorter(*_defaultSorter, true);
}
VEXO_COMPONENT(TransferMarketOrdersSorters)

void TransferMarketOrderScrollItem::OnCreate() {
    PlayerDataSynchronizer::OnCreate();
    // Wired once for the life of the row. It reads Index and the callback at the time of the
    // click, so a row that gets new data through SetData reports its new index.
    _button->SetOnClick([this] {
        if (_onSelected)
            _onSelected(Index);
    });
}

// The callbacks capture the tab that made them. Once they are emptied, a late click finds nothing
// to call, as both handlers test the callback first.
void TransferMarketOrderScrollItem::OnRelease() {
    _onSelected = {};
    _onReceivePlayers = {};
}

// Fills the row for one group of orders and puts every button in its unselected state. SetButtons
// builds on this, so it has to run afterwards.
void TransferMarketOrderScrollItem::SetData(int index, const TransferMarketOrderScrollItemContent& content,
                                            Callback onSelected, Callback onReceivePlayers) {
    Index = index;
    _content = content;
    _onSelected = std::move(onSelected);
    _onReceivePlayers = std::move(onReceivePlayers);
    const IExpandedOrder& order = *content.Order;
    RefreshComponents(order.Player());
    GetNode().SetName("order" + std::to_string(index));

    _ordersCountText->SetText("x" + std::to_string(order.Count()));
    _orderStatusText->SetKey(TransferMarketHandler::GetOrderStatusKey(order.Type(), order.State()));
    _orderPriceDisplay->SetValue(order.Price());
    const auto& rewards = GetState<StaticDataState>().PlayerCraftReward;
    const PlayerExpanded& player = *order.Player();
    // Until the craft rewards are there, the card's own skill moves are shown instead of those
    // worked out for its grade.
    _ratingDisplay->ShowSkillMoves(rewards ? PlayersHandler::CalculatePlayerSkillMove(player, *rewards, player.Grade())
                                           : player.SkillMoves());
    GetNode().Set("orderState", static_cast<int>(order.State()));
    GetNode().Set("isSell", order.Type() == OrderType::Sell);

    const bool completed = order.State() == OrderTransferState::Completed;
    const bool collectsBp = completed && order.Type() == OrderType::Sell;
    const bool collectsPlayers = completed && order.Type() == OrderType::Buy;
    _receiveBpButton->SetActive(collectsBp);
    // The order is captured by value, so the popup is asked for the order this row was filled
    // with, whatever happens to the list meanwhile.
    _receiveBpButton->SetOnClick(
        [order = content.Order] { Dispatch(TransferMarketReceiveBpPopupRequestedAction{order}); });
    _receivePlayerButton->SetActive(collectsPlayers);
    _receivePlayerButton->SetOnClick([this] {
        if (_onReceivePlayers)
            _onReceivePlayers(Index);
    });
    // The status gives way to a collect button, and to the selected look of the row. A completed
    // sale thus shows the BP button and no status text.
    _orderStatusText->SetActive(!collectsBp && !collectsPlayers && !*_isSelected);
    _orderPriceDisplay->GetNode().SetActive(!*_isSelected);
    // These two buttons are bound as optional, so a template may lack them and they are tested
    // before use.
    if (*_cancelOrderButton)
        _cancelOrderButton->SetActive(false);
    if (*_restartOrderButton)
        _restartOrderButton->SetActive(false);
}

// Needs a template that has both buttons, as they are used here without a test, and a SetData
// before it, which sets the order and hides them.
void TransferMarketOrderScrollItem::SetButtons() {
    // Whatever is not completed counts as open here, an expired order included.
    const bool open = _content.Order->State() != OrderTransferState::Completed;
    const auto order = _content.Order;
    _cancelOrderButton->SetActive(open);
    _cancelOrderButton->SetOnClick([order] { Dispatch(TransferMarketCancelOrderRequestedAction{order}); });
    _restartOrderButton->SetActive(open);
    _restartOrderButton->SetOnClick([order] { Dispatch(TransferMarketRestartOrderRequestedAction{order}); });
    _orderPriceDisplay->GetNode().SetActive(!open);
}
VEXO_COMPONENT(TransferMarketOrderScrollItem)

void TransferMarketOrdersTab::Start() {
    _acceptAllBpButton->SetOnClick([] { Dispatch(TransferMarketReceiveAllBpPopupRequestedAction{}); });
    _acceptAllPlayersButton->SetOnClick([] { Dispatch(TransferMarketReceiveAllPlayersPopupRequestedAction{}); });
    // The selection is held by id, so after a new sort the selected look follows its order to its
    // new place.
    _sorters->Setup([this] {
        _sorters->Sort(_ordersData);
        ShowRows();
    });
    // Coming back to the application asks for fresh orders, but only while this tab is active;
    // otherwise the change of focus is ignored.
    Observe(Device::FocusChanged(), [this](bool hasFocus) {
        if (hasFocus && GetNode().IsActive())
            Dispatch(RequestOrdersRefreshAction{});
    });
    Subscribe<TransferMarketState>(&TransferMarketOrdersTab::Rebuild, TransferMarketState::OrdersTabGroup);
}

// The first enabling comes before `Start`, which builds the rows and brings them in itself.
void TransferMarketOrdersTab::OnEnable() {
    ComponentEx::OnEnable();
    if (_scroll->IsInitialized() && !_ordersData.empty())
        RevealRows();
}

void TransferMarketOrdersTab::RevealRows() {
    // With the defaults declared for the two bindings, 0.03 seconds is the step between rows and
    // 0.3 seconds the wait before the first.
    _scroll->HideItemsAndShowSequentially(TimeSpan::FromSeconds(*_scrollItemsDelay),
                                          TimeSpan::FromSeconds(*_firstItemDelay));
}

void TransferMarketOrdersTab::Rebuild() {
    const auto& state = GetState<TransferMarketState>();
    // A re-listing keeps the list as it stands until it ends.
    if (state.BulkReorderingStatus.Get() == TransferMarketBulkReordering::InProgress)
        return;
    const OrderList orders = state.GroupedOrders();
    _ordersData.clear();
    const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    for (const auto& order : orders) {
        const PlayerExpanded& player = *order->Player();
        // The rating is taken at the player's first preferred position, once per rebuild.
        _ordersData.push_back({order, calculator.GetFinalOvrForPosition(player, player.PreferredPosition1())});
    }
    _sorters->Sort(_ordersData);
    // Each completed rebuild drops the selection, so the rows below are built with none selected.
    _selectedOrderId.clear();
    // The bar follows the list even when it empties: it reads 0 and offers nothing to collect, where keeping its last
    // figures would count orders that are gone.
    UpdateBottomBar();

    _noOrdersMessageContainer->SetActive(orders.empty());
    _scrollContainer->SetActive(!orders.empty());
    if (orders.empty())
        return;
    // Read before ShowRows replaces the rows and put back after it, so a refresh does not throw
    // the user back to the top. The first build has no position yet and starts at 0.
    const float position = _scroll->IsInitialized() ? _scroll->GetPosition() : 0;
    ShowRows();
    _scroll->SetPosition(position);
    RevealRows();
}

// Builds the whole list anew from the sorted data. The builders capture index, content and
// selection by value, so they do not depend on the vector staying unchanged.
void TransferMarketOrdersTab::ShowRows() {
    std::vector<ListRow> rows;
    for (int index = 0; index < std::ssize(_ordersData); ++index) {
        const auto& content = _ordersData[static_cast<std::size_t>(index)];
        const bool selected = !_selectedOrderId.empty() && content.Order->Id() == _selectedOrderId;
        rows.push_back(ListRow::Of<TransferMarketOrderScrollItem>(
            [this, index, content, selected](TransferMarketOrderScrollItem& row) {
                row.SetData(
                    index, content, [this](int at) { Select(at); },
                    [this](int at) {
                        // Checked at the time of the click, since the vector may have become
                        // shorter after the row was built.
                        if (at >= 0 && at < std::ssize(_ordersData))
                            Dispatch(TransferMarketReceivePlayersPopupRequestedAction{
                                _ordersData[static_cast<std::size_t>(at)].Order});
                    });
                if (selected)
                    row.SetButtons();
            },
            selected ? "selectedTemplate" : BaseAdaptiveScroll::ItemTemplate));
    }
    _scroll->ShowRows(std::move(rows));
}

void TransferMarketOrdersTab::Select(int index) {
    const bool inRange = index >= 0 && index < std::ssize(_ordersData);
    // An index out of range clears the selection, as an empty id stands for none.
    _selectedOrderId = inRange ? _ordersData[static_cast<std::size_t>(index)].Order->Id() : std::string();
    // The template is chosen in ShowRows, so both the old and the new selection change their look
    // there. Scrolling comes after it, to act on the rows as they now are.
    ShowRows();
    if (inRange && !_scroll->IsWholeItemVisible(index))
        _scroll->SnapToEdgeIfItemNotFullyVisible(index);
}

void TransferMarketOrdersTab::UpdateBottomBar() const {
    int count = 0;
    bool soldAny = false;
    bool boughtAny = false;
    for (const auto& row : _ordersData) {
        const IExpandedOrder& order = *row.Order;
        // Adds up orders, not rows: groups of 3 and 2 count as 5.
        count += order.Count();
        const bool completed = order.State() == OrderTransferState::Completed;
        soldAny = soldAny || (completed && order.Type() == OrderType::Sell);
        boughtAny = boughtAny || (completed && order.Type() == OrderType::Buy);
    }
    _ordersCountText->SetText(std::to_string(count));
    _maxOrdersCountText->SetText(std::to_string(GetState<StaticDataState>().MaxTradeOrders()));
    _acceptAllBpButton->SetInteractable(soldAny);
    _acceptAllPlayersButton->SetInteractable(boughtAny);
    // Shown only when there is neither a sale nor a purchase to collect.
    _bottomButtonsSeparator->SetActive(!soldAny && !boughtAny);
}
VEXO_COMPONENT(TransferMarketOrdersTab)

} // namespace VEXO::Game::UI
