/*
 * Builds the price-choosing parts of a transfer order: the order book, the price limits, the
 * amount stepper, the buy and sell panels and the head with the card. A tapped price travels
 * upwards, from a row or limit through the event of its list or limit pair into the panel, which
 * holds the current price. The buy panel gathers balance, limits and order counts from the stores
 * and runs them through Refresh, which sets the amount's maximum, the remaining balance, the
 * warning and the buy button. The sell panel is handed its prices and reads the book's levels back
 * from the list to classify the chosen price.
 */
#include "Game/UI/TransferMarket/OrderDisplays.h"

#include "Core/Logger/Loggers.h"
#include "Engine/Base/Time.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/Recoloring.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Server/Static/TradeRows.h"
#include "Server/TransferPriceRecords.h"

namespace VEXO::Game::UI {

namespace {

// Absent text and text that does not parse both come out as zero, so a caller cannot tell either
// from a real zero.
BigInteger ParsedOrZero(const std::optional<std::string>& text) {
    return BigInteger::TryParse(text.value_or("0")).value_or(BigInteger());
}

/// A chosen price, its leading digits picked out, on either side's price button.
void ShowChosenPrice(const CurrencyDisplay& display, const BigInteger& price, int highlightedDigits) {
    display.SetValue(price, NumbersRecolor(ThemeColor("accent"), highlightedDigits, true));
}

} // namespace

// Rows.

void TransferMarketOrderSummaryDetailItem::Start() {
    _button->SetOnClick([this] {
        // A row showing the dash holds a price of zero, and this test is what keeps such a row
        // from picking one.
        if (!_priceValue.IsZero())
            OnPriceTap.Invoke(_priceValue);
    });
}

void TransferMarketOrderSummaryDetailItem::SetOrderInfo(const BigInteger& price, std::int64_t count) {
    // The price is kept beside its display because the tap handler sends the stored value.
    _priceValue = price;
    _count->SetText(std::to_string(count));
    _price->SetActive(true);
    _price->SetValue(price);
    _dash->SetActive(false);
}

void TransferMarketOrderSummaryDetailItem::SetNoInfo() {
    // Zero marks the row as empty for the tap handler. Without this reset, a row whose level has
    // gone would still pick its old price from behind the dash.
    _priceValue = BigInteger();
    _count->SetText("");
    _price->SetActive(false);
    _dash->SetActive(true);
}

// The order book.

void TransferMarketOrdersList::Start() {
    // Both sides share one handler, since a tap hands on a price and nothing about the side it
    // came from.
    for (const auto* side : {&*_purchaseOrders, &*_sellOrders})
        for (const auto& row : *side)
            Observe(row->OnPriceTap, &TransferMarketOrdersList::OnRowTapped);
    Subscribe<TransferMarketState>(&TransferMarketOrdersList::UpdateOrders);
}

// May be called again to move the list to another card or grade. A null player or a grade of zero
// or less leaves only dashes.
void TransferMarketOrdersList::Setup(Ref<PlayerExpanded> player, std::int64_t grade) {
    _player = std::move(player);
    _grade = grade;
    UpdateOrders();
}

void TransferMarketOrdersList::SetIgnoreClickEvent() {
    // Called in frame 100, this stores 101. The test in OnRowTapped is strict, so taps in frames
    // 100 and 101 are dropped and frame 102 is the first to count.
    _ignoreTapsUntilFrame = Time::FrameCount() + 1;
}

void TransferMarketOrdersList::OnRowTapped(const BigInteger& price) const {
    if (Time::FrameCount() > _ignoreTapsUntilFrame)
        OnOrderPriceTap.Invoke(price);
}

// The level data goes together with the rows, because the sell panel reads that data through
// PurchaseOrders and SellOrders and would otherwise judge a price by a book no longer displayed.
void TransferMarketOrdersList::Clear() {
    _purchaseOrdersData.clear();
    _sellOrdersData.clear();
    for (const auto* side : {&*_purchaseOrders, &*_sellOrders})
        for (const auto& row : *side)
            row->SetNoInfo();
}

void TransferMarketOrdersList::UpdateOrders() {
    // Clearing comes first so that each early return below leaves an empty list, not the levels of
    // the previous card or grade.
    Clear();
    if (!_player || _grade <= 0)
        return;
    const auto& books = GetState<TransferMarketState>().OrderSummaries;
    // The book is looked up by player id, then by grade. A missing player, a missing grade and a
    // null entry all end in the same warning and an empty list.
    const auto* grades = books.TryGet(_player->SpId());
    const auto* summary = grades ? grades->TryGet(_grade) : nullptr;
    if (!summary || !*summary) {
        Core::Loggers::DefaultLogger.LogWarning("The market has no order book for player " +
                                                std::to_string(_player->SpId()) + " at grade " +
                                                std::to_string(_grade) + ".");
        return;
    }
    _purchaseOrdersData = TransferMarketBuyHandler::SortedBuyLevels((*summary)->Buy);
    _sellOrdersData = TransferMarketBuyHandler::SortedSellLevels((*summary)->Sell);
    const auto fill = [](const auto& rows, const TransferMarketBuyHandler::PriceLevels& levels) {
        // Stops at the shorter of the two. With 8 rows and 3 levels, rows 0 to 2 are filled and
        // the other five keep the dash from Clear; with more levels than rows, the surplus is not
        // drawn but stays in the data members.
        for (std::size_t index = 0; index < rows.size() && index < levels.size(); ++index)
            rows[index]->SetOrderInfo(BigInteger(levels[index]->Price), levels[index]->Count);
    };
    fill(*_purchaseOrders, _purchaseOrdersData);
    fill(*_sellOrders, _sellOrdersData);
}

// Limits.

void TransferMarketOrderBoundPriceInfo::Start() {
    // The button is bound as optional, so a limit may be placed for display alone.
    if (_button)
        _button->SetOnClick([this] { OnTap.Invoke(_value); });
}

void TransferMarketOrderBoundPriceInfo::SetValue(const BigInteger& price) {
    _value = price;
    _display->SetValue(price);
}

void TransferMarketOrderPriceInfo::Start() {
    // Both limits feed the same event: a listener gets the price and treats it like one picked
    // from the book.
    Observe(_lowerPriceDisplay->OnTap, [this](const BigInteger& price) { OnPriceTap.Invoke(price); });
    Observe(_upperPriceDisplay->OnTap, [this](const BigInteger& price) { OnPriceTap.Invoke(price); });
}

void TransferMarketOrderPriceInfo::SetData(const BigInteger& minPrice, const BigInteger& maxPrice,
                                           std::optional<std::int64_t> contractCount) {
    _lowerPriceDisplay->SetValue(minPrice);
    _upperPriceDisplay->SetValue(maxPrice);
    // An absent contract count is written as 0, the same as a count of none.
    _tradingVolume->SetKey("$M_TRANSFER_MARKET_VOLUME_COUNT", {std::to_string(contractCount.value_or(0))});
}

// Amount.

void TransferMarketAmountSlider::Start() {
    // The steps need no bounds of their own, since SetCount clamps whatever it is given.
    _decreaseButton->SetOnClick([this] { SetCount(_count - 1); });
    _increaseButton->SetOnClick([this] { SetCount(_count + 1); });
    Show();
}

void TransferMarketAmountSlider::SetCount(int count) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With a maximum of 4, a count of 7 becomes 4 and a count of 0 becomes 1.
    const int clamped = std::clamp(count, 1, std::max(_maxCount, 1));
    const bool changed = clamped != _count;
    _count = clamped;
    // Drawn even when the count stays the same, because a moved maximum alone can turn the
    // increase button on or off.
    Show();
    // Only a change is told: the price panels set the maximum as they refresh on it, which would otherwise go round.
    if (changed)
        OnCountChanged.Invoke(_count);
}

void TransferMarketAmountSlider::SetMaxCount(int maxCount) {
    // An affordable amount of 0 still gives a maximum of 1, so the stepper never shows less than
    // one; whether that one can be bought is left to the buy status.
    _maxCount = std::clamp(maxCount, 1, MaxAmount);
    SetCount(_count);
}

void TransferMarketAmountSlider::SetFixedCount(int count) {
    // The maximum is raised before the count and passes over MaxAmount on purpose of the fixed
    // count: for 25 it becomes 25. In the other order, SetCount would clamp 25 to the old maximum.
    _maxCount = std::max(count, 1);
    SetCount(count);
}

void TransferMarketAmountSlider::SetEditable(bool isEditable) {
    _isEditable = isEditable;
    Show();
}

void TransferMarketAmountSlider::Show() const {
    _countText->SetText(std::to_string(_count));
    _decreaseButton->SetInteractable(_isEditable && _count > 1);
    _increaseButton->SetInteractable(_isEditable && _count < _maxCount);
}

// The buy panel.

void TransferMarketOrderCombinedBuyPriceDisplay::Start() {
    Observe(_ordersList->OnOrderPriceTap, &TransferMarketOrderCombinedBuyPriceDisplay::SetPrice);
    Observe(_priceInfo->OnPriceTap, &TransferMarketOrderCombinedBuyPriceDisplay::SetPrice);
    Observe(_amountSlider->OnCountChanged, [this](int) { Refresh(); });
    _priceInput->SetOnClick([this] { HandleInput().Forget(); });
    Subscribe<StaticDataState>(&TransferMarketOrderCombinedBuyPriceDisplay::OnStaticDataChanged);
    Subscribe<AccountState>(&TransferMarketOrderCombinedBuyPriceDisplay::OnAccountChanged);
    Subscribe<TransferMarketState>(&TransferMarketOrderCombinedBuyPriceDisplay::OnMarketChanged);
}

// Refresh does not wait for the static tables but AllDataInitialized does, so both are called
// here. Until the balance and the limits are in, the Refresh returns without drawing.
void TransferMarketOrderCombinedBuyPriceDisplay::OnStaticDataChanged() {
    _maxTradeOffers = GetState<StaticDataState>().MaxTradeOrders();
    _initializedStaticData = true;
    Refresh();
    TestInitialization();
}

void TransferMarketOrderCombinedBuyPriceDisplay::OnAccountChanged() {
    _currentBp = ParsedOrZero(GetState<AccountState>().Currency().Money);
    _initializedAccountBp = true;
    // Every balance change shows at once: a difference left from the old balance would offer a purchase it refuses.
    Refresh();
    TestInitialization();
}

void TransferMarketOrderCombinedBuyPriceDisplay::OnMarketChanged() {
    const auto& market = GetState<TransferMarketState>();
    // Buy and sell orders count together against the one limit on open orders.
    _totalOrdersAmount = std::ssize(market.ServerBuyOrders) + std::ssize(market.ServerSellOrders);
    const Ref<Server::BasePriceSummary> summary = market.SelectedPlayerBaseSummary;
    if (summary != _summary) {
        // Only a new summary sets the price: a pushed order, or any other change of the market, keeps the user's.
        _summary = summary;
        if (summary) {
            // The limits are parsed before the fair price is worked out, because GetFairPrice
            // takes them as arguments.
            _minPrice = ParsedOrZero(summary->LowerLimit);
            _maxPrice = ParsedOrZero(summary->UpperLimit);
            const auto* grades = market.OrderSummaries.TryGet(summary->Spid);
            const auto* book = grades ? grades->TryGet(summary->Grade) : nullptr;
            // Stands in for either side when the market holds no book for this card and grade, so
            // a fair price can still be asked for.
            const TransferMarketBuyHandler::PriceLevels none;
            const BigInteger fair =
                TransferMarketHandler::GetFairPrice(ParsedOrZero(summary->Price), book && *book ? (*book)->Buy : none,
                                                    book && *book ? (*book)->Sell : none, _minPrice, _maxPrice);
            _priceInfo->SetData(_minPrice, _maxPrice, summary->PrevContractsCount);
            // The exchange spends the flag on the first summary that is not null. A second summary
            // finds it false and sets the fair price again.
            if (!std::exchange(_keepPriceOnFirstSummary, false))
                _currentPrice = fair;
        } else {
            // When the summary goes away the limits fall to zero, but the chosen price is left as
            // it was.
            _minPrice = BigInteger();
            _maxPrice = BigInteger();
            _priceInfo->SetData(_minPrice, _maxPrice, std::nullopt);
        }
        // Since _summary starts as null, this is first reached when a real summary arrives. The
        // flag then stays set even if the summary is dropped, which is why Refresh tests
        // HasSummary separately.
        _initializedMinMaxPrice = true;
    }
    // Runs on every market change, even with the same price, because the number of open orders may
    // have moved and the check behind the buy button depends on it.
    SetPrice(_currentPrice);
    TestInitialization();
}

void TransferMarketOrderCombinedBuyPriceDisplay::SetPrice(const BigInteger& price) {
    // The price is taken as given and not held to the limits here; Check passes both limits on
    // with it.
    _currentPrice = price;
    ShowChosenPrice(**_priceDisplay, price, *_priceNumbersColorCount);
    Refresh();
}

void TransferMarketOrderCombinedBuyPriceDisplay::SetAmount(int amount, bool isAmountEditable) {
    // The flag goes first: setting the count can raise OnCountChanged, whose Refresh reads it. A
    // stale true would cut a fixed count of 25 to 10 or less.
    _amountEditable = isAmountEditable;
    if (isAmountEditable)
        _amountSlider->SetCount(amount);
    else
        _amountSlider->SetFixedCount(amount);
    _amountSlider->SetEditable(isAmountEditable);
}

void TransferMarketOrderCombinedBuyPriceDisplay::SetBpDeposit(const BigInteger& deposit) {
    // Only stored here; the deposit enters the figures with the next Refresh.
    _bpDeposit = deposit;
}

BuyCheck TransferMarketOrderCombinedBuyPriceDisplay::Check() const {
    // The replaced orders are taken off the open ones: 12 open with 3 replaced counts as 9. The
    // floor of zero covers a market state that lists fewer orders than are being replaced, such as
    // 2 with 3 replaced.
    return {.Balance = _currentBp,
            .Deposit = _bpDeposit,
            .Price = _currentPrice,
            .Amount = Amount(),
            .MinPrice = _minPrice,
            .MaxPrice = _maxPrice,
            .MaxTradeOffers = _maxTradeOffers,
            .OpenOrders = std::max<std::int64_t>(_totalOrdersAmount - _replacedOrders, 0)};
}

void TransferMarketOrderCombinedBuyPriceDisplay::Refresh() {
    if (!_initializedAccountBp || !_initializedMinMaxPrice)
        return;
    // The maximum is set before Check reads the amount. If the count is 6 and only 4 are
    // affordable, the stepper drops to 4 and raises OnCountChanged; that nested Refresh finds
    // nothing more to change, and this one goes on with 4.
    if (_amountEditable)
        _amountSlider->SetMaxCount(TransferMarketBuyHandler::GetMaxAffordableAmount(
            _currentBp, _bpDeposit, _currentPrice, TransferMarketAmountSlider::MaxAmount));
    const BuyCheck check = Check();
    _bpDifferenceDisplay->SetValue(TransferMarketBuyHandler::RemainingBp(check));
    const auto status = TransferMarketBuyHandler::GetBuyPriceStatus(check);
    // Without a summary there are no limits to judge by: nothing may be bought until one arrives.
    _buyButton->SetInteractable(HasSummary() && status == TransferOrderPriceStatus::TransferSuccess);
    const auto warning = TransferMarketBuyHandler::GetWarningKey(status);
    _warning->SetActive(HasSummary() && warning.has_value());
    if (warning)
        _warning->SetKey(*warning);
}

// Each of the three store handlers ends here, so the stores may arrive in any order and the last
// one raises the event.
void TransferMarketOrderCombinedBuyPriceDisplay::TestInitialization() {
    if (_wasDataInitializedActionInvoked || !_initializedAccountBp || !_initializedMinMaxPrice ||
        !_initializedStaticData)
        return;
    // Set before the event, so that a listener whose work brings on another store change cannot
    // have it raised a second time.
    _wasDataInitializedActionInvoked = true;
    AllDataInitialized.Invoke();
}

Task<> TransferMarketOrderCombinedBuyPriceDisplay::HandleInput() {
    // The popup gets the limits and price of the moment it opens; market changes while it is open
    // do not alter its config.
    const auto result = co_await OpenPopup(TransferMarketPriceInputPopupConfig{
        .MinPrice = _minPrice, .MaxPrice = _maxPrice, .CurrentPrice = _currentPrice});
    if (!result.Price)
        co_return;
    // Must follow the await: the ignored frames are counted from the popup's closing, and a call
    // made before it opened would have run out by then.
    _ordersList->SetIgnoreClickEvent();
    SetPrice(*result.Price);
}

// The head.

void TransferMarketOrderPlayerInfo::SetPlayer(const Ref<PlayerExpanded>& player, std::int64_t grade) {
    // The handler captures its own reference to the player, because the parameter may be gone by
    // the time of a tap. The player must not be null, as it is dereferenced just below.
    if (_playerInfoButton)
        _playerInfoButton->SetOnClick([player] { Dispatch(PlayerInfoRequestedFromTransferOrderAction{player}); });
    _classNameDisplay->SetData(*player);
    if (_grade)
        _grade->SetData(grade);
    PlayerCardOptions options{.IsRestoreActive = false, .UseActionShotOnPortrait = true};
    // The card is drawn at the traded grade in place of the player's own.
    options.Overrides.Grade = grade;
    _playerCardContainer->Setup(player, options).Forget();
    // The stars are those of the grade being traded, as the card above them is.
    const auto& rewards = GetState<StaticDataState>().PlayerCraftReward;
    // While the reward table is not loaded, the player's own skill moves serve instead.
    _starRating->ShowSkillMoves(rewards ? PlayersHandler::CalculatePlayerSkillMove(*player, *rewards, grade)
                                        : player->SkillMoves());
}

VEXO_COMPONENT(TransferMarketOrderSummaryDetailItem)
VEXO_COMPONENT(TransferMarketOrdersList)
VEXO_COMPONENT(TransferMarketOrderBoundPriceInfo)
VEXO_COMPONENT(TransferMarketOrderPriceInfo)
VEXO_COMPONENT(TransferMarketAmountSlider)
VEXO_COMPONENT(TransferMarketOrderCombinedBuyPriceDisplay)
VEXO_COMPONENT(TransferMarketOrderCombinedSellPriceDisplay)
VEXO_COMPONENT(TransferMarketOrderPlayerInfo)

// Sell panel.

void TransferMarketOrderCombinedSellPriceDisplay::Start() {
    // No store is subscribed to here: limits and fair price come through SetPriceData, while the
    // list follows the market by itself.
    Observe(_ordersList->OnOrderPriceTap, &TransferMarketOrderCombinedSellPriceDisplay::SetCurrentPrice);
    Observe(_priceInfo->OnPriceTap, &TransferMarketOrderCombinedSellPriceDisplay::SetCurrentPrice);
    _priceInput->SetOnClick([this] { HandleInput().Forget(); });
}

// Each call puts the price back to the fair price, dropping one the user had chosen.
void TransferMarketOrderCombinedSellPriceDisplay::SetPriceData(const SellPopupPriceData& data,
                                                               std::optional<std::int64_t> contractCount) {
    _priceData = data;
    _priceInfo->SetData(data.MinPrice, data.MaxPrice, contractCount);
    SetCurrentPrice(data.FairPrice);
}

// The single way the price changes, so that both displays stay in step with the stored value.
void TransferMarketOrderCombinedSellPriceDisplay::SetCurrentPrice(const BigInteger& price) {
    _currentPrice = price;
    ShowChosenPrice(**_priceDisplay, price, *_priceNumbersColorCount);
    _convertedPriceCurrencyDisplay->SetValue(price);
}

TransferOrderSellPriceType TransferMarketOrderCombinedSellPriceDisplay::GetPriceType() const {
    // Without price data there is nothing to compare with, so the price counts as Other. Otherwise
    // the answer rests on the book as it stands at the call and can differ later for the same
    // price.
    if (!_priceData)
        return TransferOrderSellPriceType::Other;
    return TransferMarketHandler::GetSellPriceType(_currentPrice, _priceData->MinPrice, _priceData->MaxPrice,
                                                   _priceData->BasePrice, _priceData->FairPrice,
                                                   _ordersList->PurchaseOrders(), _ordersList->SellOrders());
}

Task<> TransferMarketOrderCombinedSellPriceDisplay::HandleInput() {
    // The popup needs limits, and before SetPriceData there are none to give it.
    if (!_priceData)
        co_return;
    const auto result = co_await OpenPopup(TransferMarketPriceInputPopupConfig{
        .MinPrice = _priceData->MinPrice, .MaxPrice = _priceData->MaxPrice, .CurrentPrice = _currentPrice});
    if (!result.Price)
        co_return;
    _ordersList->SetIgnoreClickEvent();
    SetCurrentPrice(*result.Price);
}

} // namespace VEXO::Game::UI
