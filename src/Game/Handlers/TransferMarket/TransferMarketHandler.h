#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/TransferMarket/ExpandedOrders.h"
#include "Server/PlayerRecords.h"

#include <functional>

namespace VEXO::Server {
struct StaticPLAYERCRAFTREWARD;
struct OrderSummaryElement;
struct BasePriceSummary;
struct Constraint;
struct ConstraintClass;
struct TradePreviewOrder;
struct TransferMarketSellPlayerInfo;
} // namespace VEXO::Server

namespace VEXO::Game {

struct CurrencyFormatConfig;
struct ItemExpanded;

/// The rules of the transfer market.
class TransferMarketHandler {
public:
    using PriceLevels = std::vector<Ref<Server::OrderSummaryElement>>;

    /// A card that stands for a player whom the user does not own. `craftReward` is the row of that grade.
    static Ref<Server::Player> CreateDummyPlayerBySpId(std::int64_t spId, std::int64_t grade,
                                                       const Server::StaticPLAYERCRAFTREWARD& craftReward);

    /// The step of a price, which keeps its three leading digits significant: 1 below 1,000, then 10, 100, ...
    static BigInteger GetPriceUnit(const BigInteger& money);
    /// Just under the cheapest seller, else just over the dearest buyer, else the preferred or the base price; always
    /// within the limits, the lower one first.
    static BigInteger GetFairPrice(const BigInteger& basePrice, const PriceLevels& buyOrders,
                                   const PriceLevels& sellOrders, const BigInteger& minPrice,
                                   const BigInteger& maxPrice, const std::optional<BigInteger>& preferredPrice = {});
    /// How many more orders the user may place, between 0 and the maximum.
    static int GetRemainingOrderCapacity(int buyOrderCount, int sellOrderCount, int maxOrderCapacity);
    /// The text key of an order's status. Throws `KeyNotFoundError` for a contract.
    static const char* GetOrderStatusKey(OrderType type, OrderTransferState state);
    /// The reserve's cards of this player and grade that can be put on sale now.
    static PlayerList GetSellablePlayers(const PlayerList& reservedPlayers, std::int64_t spid, std::int64_t grade,
                                         bool checkLock, DateTime currentTime);

    /// A price as the price input shows it: the fixed unit text, then the editable leading digits.
    struct BpInputData {
        std::string Unit;
        std::string Editable;
    };
    static BpInputData MoneyIntoBpInputData(const BigInteger& money, const CurrencyFormatConfig& format);
    /// The editable text of a new amount shown with the same unit text; empty when the amount is shorter than it.
    static std::string MoneyIntoBpEditableInputData(const BigInteger& money, const std::string& unitsString,
                                                    const CurrencyFormatConfig& format);

    // Selling.

    /// The entries of an individual sale of `count` cards at one price: the lowest-levelled copies first, and the
    /// shown card always among them when it is sellable.
    static std::vector<Server::TransferMarketSellPlayerInfo>
    GetPlayersToSell(const PlayerList& sellable, const PlayerExpanded& presented, int count, const BigInteger& price);
    /// How a sell price was chosen, first match winning: a limit, the base price, a price of the book, the fair price.
    static TransferOrderSellPriceType GetSellPriceType(const BigInteger& price, const BigInteger& minPrice,
                                                       const BigInteger& maxPrice, const BigInteger& basePrice,
                                                       const BigInteger& fairPrice, const PriceLevels& buyOrders,
                                                       const PriceLevels& sellOrders);
    /// The bulk sale's fair price: just under the cheapest seller, else the upper limit; within the limits.
    static BigInteger GetBulkFairPrice(const Server::BasePriceSummary& summary, const PriceLevels& sellOrders);
    /// What a bulk-sale row asks under a pricing rule; 0 when its base price is the placeholder "0" of a failed
    /// request, or when the summary lacks the figure.
    static BigInteger GetBulkSellingPrice(const Server::BasePriceSummary& summary, const BigInteger& fairPrice,
                                          TransferOrderSellPriceType type);
    /// Whether a bulk-sale row may be offered: it has a summary with a real price.
    static bool IsBulkSalePriced(const Server::BasePriceSummary* summary);

    // Collecting proceeds.

    /// What collecting a sold order pays, and the discount on its fee.
    struct Proceeds {
        BigInteger Price;
        BigInteger Fee;
        BigInteger Vip;
        BigInteger FeeDiscount;
        BigInteger Total;
    };
    /// The server's VIP and first coupon discount, and the chosen coupon's, taken off the fee.
    static Proceeds GetProceeds(const Server::TradePreviewOrder& preview, const BigInteger& chosenCouponDiscount = {});

    /// The coupons, in their order, that may lower the fee of this card's sale and pass `additionalCheck`.
    static std::vector<Ref<ItemExpanded>>
    GetValidCoupons(const std::vector<Ref<ItemExpanded>>& allCoupons, std::int64_t spid, std::int64_t grade,
                    std::int64_t ovr, const std::function<bool(const ItemExpanded&)>& additionalCheck = {});
    /// A coupon without constraints is valid for nobody.
    static bool IsValidCoupon(const ItemExpanded& coupon, std::int64_t spid, std::int64_t grade, std::int64_t ovr);
    /// The season class is spid / 1000000; the blacklist wins over the whitelist, and an empty whitelist admits none.
    static bool IsValidCouponWithClass(const Server::ConstraintClass* classConstraint, std::int64_t spid);
    /// Both ends inclusive; an absent end is open, and so is an absent constraint.
    static bool IsInConstraintRange(const Server::Constraint* constraint, std::int64_t value);
};

} // namespace VEXO::Game
