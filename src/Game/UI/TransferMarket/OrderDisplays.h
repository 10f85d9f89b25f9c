#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Base/BigInteger.h"
#include "Game/Handlers/TransferMarket/TransferMarketBuyHandler.h"
#include "Game/Navigation/TransferMarketPopups.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/UI/CommonComponents/Currencies.h"

namespace VEXO::Server {
struct BasePriceSummary;
}

namespace VEXO::Game {
class LocalizedText;
}

namespace VEXO::Game::UI {

class PlayerCardContainer;
class PlayerClassNameDisplay;
class GradeIcon;
class StarRatingDisplay;

/// One price level of the order book: how many orders ask it, or a dash.
class TransferMarketOrderSummaryDetailItem final : public Core::UI::ComponentEx {
public:
    void SetOrderInfo(const BigInteger& price, std::int64_t count);
    void SetNoInfo();
    const BigInteger& Price() const { return _priceValue; }

    /// A tap on a row that holds an order.
    Event<BigInteger> OnPriceTap;

private:
    void Start() override;

    Bound<Button> _button{this, "button"};
    Bound<Text> _count{this, "count"};
    Bound<CurrencyDisplay> _price{this, "price"};
    Bound<Node> _dash{this, "dash"};
    BigInteger _priceValue;
};

/// The other users' open orders for one card at one grade, summed by price: the buyers dearest first, the sellers
/// cheapest first. It follows the market's order books.
class TransferMarketOrdersList final : public Core::UI::ComponentEx {
public:
    static constexpr std::size_t NumberOfOrderSummariesToDisplay = 8;

    void Setup(Ref<PlayerExpanded> player, std::int64_t grade);
    /// The tap that closed a price input may land on a row as well: that one tap, in this frame or the next, picks
    /// no price. Later taps do.
    void SetIgnoreClickEvent();

    const TransferMarketBuyHandler::PriceLevels& PurchaseOrders() const { return _purchaseOrdersData; }
    const TransferMarketBuyHandler::PriceLevels& SellOrders() const { return _sellOrdersData; }

    Event<BigInteger> OnOrderPriceTap;

private:
    void Start() override;
    void UpdateOrders();
    void Clear();
    void OnRowTapped(const BigInteger& price) const;

    Bound<std::vector<Handle<TransferMarketOrderSummaryDetailItem>>> _purchaseOrders{this, "purchaseOrders"};
    Bound<std::vector<Handle<TransferMarketOrderSummaryDetailItem>>> _sellOrders{this, "sellOrders"};
    Ref<PlayerExpanded> _player;
    std::int64_t _grade = 0;
    TransferMarketBuyHandler::PriceLevels _purchaseOrdersData;
    TransferMarketBuyHandler::PriceLevels _sellOrdersData;
    std::int64_t _ignoreTapsUntilFrame = -1;
};

/// One price limit, which a tap picks.
class TransferMarketOrderBoundPriceInfo final : public Core::UI::ComponentEx {
public:
    void SetValue(const BigInteger& price);
    Event<BigInteger> OnTap;

private:
    void Start() override;

    Bound<CurrencyDisplay> _display{this, "display"};
    Bound<Button> _button{this, "button", IfPresent};
    BigInteger _value;
};

/// The lowest and the highest price that the server allows, and the trading volume.
class TransferMarketOrderPriceInfo final : public Core::UI::ComponentEx {
public:
    void SetData(const BigInteger& minPrice, const BigInteger& maxPrice, std::optional<std::int64_t> contractCount);
    Event<BigInteger> OnPriceTap;

private:
    void Start() override;

    Bound<LocalizedText> _tradingVolume{this, "tradingVolume"};
    Bound<TransferMarketOrderBoundPriceInfo> _lowerPriceDisplay{this, "lowerPrice"};
    Bound<TransferMarketOrderBoundPriceInfo> _upperPriceDisplay{this, "upperPrice"};
};

/// How many orders to place: 1 up to a maximum that the balance allows.
class TransferMarketAmountSlider final : public Core::UI::ComponentEx {
public:
    static constexpr int MaxAmount = 10;

    int Count() const { return _count; }
    void SetCount(int count);
    /// Lowers the count to the new maximum, which is at most what one placing allows.
    void SetMaxCount(int maxCount);
    /// A count given rather than chosen, as that of a group of orders placed again: it may hold more orders than one
    /// placing allows, and the stepper shows it whole.
    void SetFixedCount(int count);
    void SetEditable(bool isEditable);
    Event<int> OnCountChanged;

private:
    void Start() override;
    void Show() const;

    Bound<Button> _decreaseButton{this, "decreaseButton"};
    Bound<Button> _increaseButton{this, "increaseButton"};
    Bound<Text> _countText{this, "countText"};
    int _count = 1;
    int _maxCount = MaxAmount;
    bool _isEditable = true;
};

/// The buy side's price panel: the unit price, picked from the book, a limit or typed; the amount; what the balance
/// would be; and whether the buy may go out. It is the one that decides the buy button.
class TransferMarketOrderCombinedBuyPriceDisplay final : public Core::UI::ComponentEx {
public:
    const BigInteger& CurrentPrice() const { return _currentPrice; }
    int Amount() const { return _amountSlider->Count(); }
    /// Whether the market has named the card's limits, so that a buy can be judged at all.
    bool HasSummary() const { return _summary != nullptr; }

    void SetPrice(const BigInteger& price);
    /// A fixed amount is not lowered by what the balance allows: an order placed again keeps its count.
    void SetAmount(int amount, bool isAmountEditable);
    void SetBpDeposit(const BigInteger& deposit);
    /// Keeps the set price when the card's first summary arrives, as an order placed again does.
    void KeepPriceOnFirstSummary() { _keepPriceOnFirstSummary = true; }
    /// Leaves the orders being placed again out of the open ones, so that they are not counted twice.
    void SetReplacedOrders(std::int64_t count) { _replacedOrders = count; }

    /// Raised once, when the balance, the limits and the static tables have all been read.
    Event<> AllDataInitialized;

private:
    void Start() override;
    void OnStaticDataChanged();
    void OnAccountChanged();
    void OnMarketChanged();
    void Refresh();
    BuyCheck Check() const;
    void TestInitialization();
    Task<> HandleInput();

    Bound<TransferMarketOrdersList> _ordersList{this, "ordersList"};
    Bound<TransferMarketOrderPriceInfo> _priceInfo{this, "priceInfo"};
    Bound<TransferMarketAmountSlider> _amountSlider{this, "amountSlider"};
    Bound<Button> _priceInput{this, "priceInputButton"};
    Bound<CurrencyDisplay> _priceDisplay{this, "priceDisplay"};
    Bound<CurrencyDisplay> _bpDifferenceDisplay{this, "bpDifference"};
    Bound<Button> _buyButton{this, "buyButton"};
    Bound<LocalizedText> _warning{this, "warning"};
    Bound<int> _priceNumbersColorCount{this, "highlightedDigits", 3};

    BigInteger _currentPrice;
    BigInteger _minPrice;
    BigInteger _maxPrice;
    std::int64_t _totalOrdersAmount = 0;
    std::int64_t _replacedOrders = 0;
    std::int64_t _maxTradeOffers = 0;
    BigInteger _currentBp;
    BigInteger _bpDeposit;
    /// The summary whose default price has been applied; the price is reset only when another one arrives.
    Ref<Server::BasePriceSummary> _summary;
    bool _amountEditable = true;
    bool _keepPriceOnFirstSummary = false;
    bool _initializedAccountBp = false;
    bool _initializedMinMaxPrice = false;
    bool _initializedStaticData = false;
    bool _wasDataInitializedActionInvoked = false;
};

/// The sell side's price panel: the price starts at the fair price, and is picked from the book, a limit or typed. It
/// shows the price again as the currency format writes it; the limits are the input popup's to keep.
class TransferMarketOrderCombinedSellPriceDisplay final : public Core::UI::ComponentEx {
public:
    const BigInteger& CurrentPrice() const { return _currentPrice; }

    void SetPriceData(const SellPopupPriceData& data, std::optional<std::int64_t> contractCount);
    void SetCurrentPrice(const BigInteger& price);
    TransferOrderSellPriceType GetPriceType() const;

private:
    void Start() override;
    Task<> HandleInput();

    Bound<TransferMarketOrdersList> _ordersList{this, "ordersList"};
    Bound<TransferMarketOrderPriceInfo> _priceInfo{this, "priceInfo"};
    Bound<Button> _priceInput{this, "priceInputButton"};
    Bound<CurrencyDisplay> _priceDisplay{this, "priceDisplay"};
    Bound<CurrencyValueDisplay> _convertedPriceCurrencyDisplay{this, "convertedPrice"};
    Bound<int> _priceNumbersColorCount{this, "highlightedDigits", 3};

    BigInteger _currentPrice;
    std::optional<SellPopupPriceData> _priceData;
};

/// The head of an order: the card at the grade being traded, its class, grade and stars.
class TransferMarketOrderPlayerInfo final : public Core::UI::ComponentEx {
public:
    void SetPlayer(const Ref<PlayerExpanded>& player, std::int64_t grade);

private:
    Bound<PlayerCardContainer> _playerCardContainer{this, "playerCard"};
    Bound<PlayerClassNameDisplay> _classNameDisplay{this, "className"};
    Bound<GradeIcon> _grade{this, "gradeIcon", IfPresent};
    Bound<StarRatingDisplay> _starRating{this, "starRating"};
    Bound<Button> _playerInfoButton{this, "playerInfoButton", IfPresent};
};

} // namespace VEXO::Game::UI
