#pragma once

#include "Engine/Base/BigInteger.h"
#include "Server/TransferOrderRecords.h"

#include <optional>

namespace VEXO::Game {

/// Whether a buy may go out, and what stops it.
enum class TransferOrderPriceStatus {
    TransferSuccess,
    /// The balance and the deposit do not cover price times amount.
    TransferErrorBp,
    /// The price lies outside the limits.
    TransferErrorPrice,
    /// The new orders and the open ones pass the most that may be open.
    TransferErrorExceedMaxTradeCount,
};

/// What a buy is checked against.
struct BuyCheck {
    BigInteger Balance;
    /// What an order that is placed again already holds of the balance.
    BigInteger Deposit;
    BigInteger Price;
    int Amount = 1;
    BigInteger MinPrice;
    BigInteger MaxPrice;
    std::int64_t MaxTradeOffers = 0;
    /// The user's open buy and sell orders, without those that are being placed again.
    std::int64_t OpenOrders = 0;
};

/// The rules of the buy popup's price panel.
class TransferMarketBuyHandler {
public:
    using PriceLevels = std::vector<Ref<Server::OrderSummaryElement>>;

    /// The first rule that a buy breaks, in the order of the enumeration.
    static TransferOrderPriceStatus GetBuyPriceStatus(const BuyCheck& check);
    /// What the balance would be after the buy; negative when it does not suffice.
    static BigInteger RemainingBp(const BuyCheck& check);
    /// The most cards that the balance and the deposit pay for at this price; 1 at least, so that the stepper has a
    /// value, and 1 for a price of 0.
    static int GetMaxAffordableAmount(const BigInteger& balance, const BigInteger& deposit, const BigInteger& price,
                                      int ceiling);
    /// What placed buy orders took of the balance: a met order the price of its deal, which may lie under the price
    /// asked, and an open one, or one that the answer left out, the price asked, which it holds.
    static BigInteger BpTakenBy(const std::vector<Ref<Server::TradeBuyOrder>>& orders, const BigInteger& askedPrice);
    /// How many of placed buy orders still wait, holding what they took rather than having spent it; as above, an
    /// order that the answer left out waits.
    static int WaitingAmong(const std::vector<Ref<Server::TradeBuyOrder>>& orders);
    /// The text key of a status's warning; none for a status that only disables the buy.
    static std::optional<const char*> GetWarningKey(TransferOrderPriceStatus status);

    /// The buyers' side of a book, dearest first, and the sellers', cheapest first; equal prices keep their order.
    static PriceLevels SortedBuyLevels(PriceLevels levels);
    static PriceLevels SortedSellLevels(PriceLevels levels);
};

} // namespace VEXO::Game
