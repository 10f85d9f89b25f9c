#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Game/ConstantData/FilterConstants.h"
#include "Game/ConstantData/PlayerConstants.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/TransferMarket/ExpandedOrders.h"
#include "Server/PlayerRecords.h"

#include <array>
#include <functional>
#include <set>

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
    using FilterBounds = TransferMarketConstants::FilterBounds;
    /// A lower and an upper bound; -1 leaves a side open.
    using IntRange = std::pair<int, int>;
    static constexpr std::size_t StatFilterSlots = 3;

    using PriceLevels = std::vector<Ref<Server::OrderSummaryElement>>;

    /// A card that stands for a player whom the user does not own. `craftReward` is the row of that grade.
    static Ref<Server::Player> CreateDummyPlayerBySpId(std::int64_t spId, std::int64_t grade,
                                                       const Server::StaticPLAYERCRAFTREWARD& craftReward);

    /// A range filter's stored bounds, each side falling back to the type's default where nothing is stored.
    static FilterBounds GetMinMaxFilterValues(MinMaxFilterType type, std::optional<int> storedMin,
                                              std::optional<int> storedMax);
    /// The feet count only from level 1 up; every other range as soon as one side holds a value.
    static bool IsMinMaxFilterActive(MinMaxFilterType type, const FilterBounds& bounds);
    /// Each chosen attribute with its bounds; of two slots on one attribute the later one counts.
    static OrderedMap<PlayerAttributeId, IntRange>
    GetAttributeFilterValue(const std::array<PlayerAttributeId, StatFilterSlots>& selection,
                            const std::array<IntRange, StatFilterSlots>& values);
    /// A slot holds a trait unless it is -1; trait 0 is a trait like any other.
    static bool IsTraitsFilterActive(const std::vector<int>& selectedTraitsIds);
    /// Choosing none of the positions, or all of them, leaves the search open.
    static bool IsPositionFilterActive(const std::set<PlayerPosition>& positions);

    /// The query's characters appear in the name in their order, each perhaps after others, whatever their case. An
    /// empty query matches every name.
    static bool MatchesClassQuery(const std::string& name, const std::string& query);

    /// Whether the team-colour list shows a colour of the type, its text as the static row has it. A chosen type
    /// admits itself alone; otherwise the category decides, and grade and normal colours are never listed by it.
    static bool IsTeamColorTypeListed(const std::string& type, int chosenCategory, int chosenType);
    /// The types that the list offers under a category; a category without its own list offers all types only.
    static std::vector<int> TeamColorTypesOf(int category, const OrderedMap<int, std::vector<int>>& typesByCategory);

    /// One entry of a search: a database row at one craft level.
    struct SearchPair {
        std::size_t Row = 0;
        std::int64_t Grade = 1;
    };
    /// Every row once for each level of the range, the levels ascending within a row.
    static std::vector<SearchPair> ExpandSearchRows(std::size_t rowCount, IntRange craftLevels);
    /// Whether a card's rating passes the search's range; both ends are inclusive.
    static bool IsOvrInRange(int ovr, IntRange range);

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
    /// What the toast says once `listed` orders of that type are on the market again: one, or several. Throws
    /// `std::out_of_range` for any type but a sale or a purchase.
    static const char* GetRelistedNotificationKey(OrderType type, std::int64_t listed);
    /// The reserve's cards of this player and grade that can be put on sale now.
    static PlayerList GetSellablePlayers(const PlayerList& reservedPlayers, std::int64_t spid, std::int64_t grade,
                                         bool checkLock, DateTime currentTime);

    /// Why the sale of a card cannot be placed as it stands, first the card's own state, then the transfer list.
    enum class SaleRefusal { Locked, OnTheMarket, InTheSquad, TimeLimited, Unsellable, NoOrdersLeft, TooFewOrdersLeft };
    /// None when the sale can be placed. A card listed again after its order expired is on the market by then, which
    /// `isRelisted` allows; `ordersLeft` counts the places on the transfer list that the sale may take. `toSell`
    /// counts the cards that the sale would take: where other copies go in place of a card that cannot be sold, the
    /// card's own state refuses nothing.
    static std::optional<SaleRefusal> GetSaleRefusal(const PlayerExpanded& card, bool isRelisted, int amount,
                                                     int ordersLeft, DateTime currentTime, std::size_t toSell = 0);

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

    /// The entries of an individual sale of `count` cards at one price: the lowest-levelled copies first, with the
    /// last place kept for the shown card. When the shown card cannot be sold, at most `count` - 1 other copies go.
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
