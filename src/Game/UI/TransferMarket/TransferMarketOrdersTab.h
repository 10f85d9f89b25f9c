#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/TransferMarket/ExpandedOrders.h"
#include "Game/UI/CommonComponents/Sorters.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerDisplays.h"

namespace VEXO::Game::UI {

class CurrencyDisplay;
class StarRatingDisplay;

/// One row of the orders tab: a group of equal orders, with the rating it is sorted by.
struct TransferMarketOrderScrollItemContent {
    Ref<IExpandedOrder> Order;
    int Ovr = 0;
};

/// The orders of the orders tab. Every step puts the greater value first; ties fall to the state (open, completed,
/// expired), the earlier update, then the lower spid. A reverse order negates the whole chain.
namespace TransferMarketOrdersOrder {

using Row = TransferMarketOrderScrollItemContent;

int OrderBaseComparer(const Row& x, const Row& y);
int OrderDefaultComparer(const Row& x, const Row& y);
int OrderOvrComparer(const Row& x, const Row& y);
int OrderPositionComparer(const Row& x, const Row& y);
int OrderCraftComparer(const Row& x, const Row& y);
int OrderPriceComparer(const Row& x, const Row& y);

} // namespace TransferMarketOrdersOrder

class TransferMarketOrdersSorters final : public Core::UI::ComponentEx,
                                          public SortersGroup<TransferMarketOrderScrollItemContent> {
public:
    void Setup(std::function<void()> toggleChangedCallback = {}) override;
    void SetDefaultSort() override;

private:
    Bound<Sorter> _defaultSorter{this, "defaultSorter"};
    Bound<Sorter> _ovrSorter{this, "ovrSorter"};
    Bound<Sorter> _positionSorter{this, "positionSorter"};
    Bound<Sorter> _craftSorter{this, "craftSorter"};
    Bound<Sorter> _priceSorter{this, "priceSorter"};
};

/// A group of the user's orders: the card, how many, where they stand, and what can be done with them.
class TransferMarketOrderScrollItem final : public PlayerDataSynchronizer, public IScrollItem {
public:
    using Callback = std::function<void(int index)>;

    void SetData(int index, const TransferMarketOrderScrollItemContent& content, Callback onSelected,
                 Callback onReceivePlayers);
    /// Only the selected row offers to cancel and to list again.
    void SetButtons();

private:
    void OnCreate() override;
    void OnRelease() override;

    Bound<Button> _button{this, "rowButton"};
    Bound<LocalizedText> _ordersCountText{this, "ordersCount"};
    Bound<LocalizedText> _orderStatusText{this, "orderStatus"};
    Bound<CurrencyDisplay> _orderPriceDisplay{this, "orderPrice"};
    Bound<Button> _receivePlayerButton{this, "receivePlayerButton"};
    Bound<Button> _receiveBpButton{this, "receiveBpButton"};
    Bound<Button> _cancelOrderButton{this, "cancelOrderButton", IfPresent};
    Bound<Button> _restartOrderButton{this, "restartOrderButton", IfPresent};
    Bound<StarRatingDisplay> _ratingDisplay{this, "starRating"};
    Bound<bool> _isSelected{this, "isSelected", false};

    TransferMarketOrderScrollItemContent _content;
    Callback _onSelected;
    Callback _onReceivePlayers;
};

/// The user's own orders, grouped, with what can be collected and how many of the allowed orders are in use.
class TransferMarketOrdersTab final : public Core::UI::ComponentEx {
    void Start() override;
    void OnEnable() override;

    void Rebuild();
    void ShowRows();
    /// Brings the rows in sight in one by one.
    void RevealRows();
    void Select(int index);
    void UpdateBottomBar() const;

    Bound<AdaptiveScroll> _scroll{this, "list"};
    Bound<Node> _scrollContainer{this, "scrollContainer"};
    Bound<Node> _noOrdersMessageContainer{this, "noOrdersMessage"};
    Bound<LocalizedText> _ordersCountText{this, "ordersCount"};
    Bound<LocalizedText> _maxOrdersCountText{this, "maxOrdersCount"};
    Bound<Button> _acceptAllBpButton{this, "acceptAllBpButton"};
    Bound<Button> _acceptAllPlayersButton{this, "acceptAllPlayersButton"};
    Bound<Node> _bottomButtonsSeparator{this, "bottomButtonsSeparator"};
    Bound<TransferMarketOrdersSorters> _sorters{this, "sorters"};
    Bound<float> _scrollItemsDelay{this, "revealDelay", 0.03f};
    Bound<float> _firstItemDelay{this, "firstRevealDelay", 0.3f};

    std::vector<TransferMarketOrderScrollItemContent> _ordersData;
    std::string _selectedOrderId;
};

} // namespace VEXO::Game::UI
