#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/TransferMarket/ExpandedOrders.h"
#include "Server/PlayerRecords.h"

namespace VEXO::Server {
struct StaticPLAYERCRAFTREWARD;
struct OrderSummaryElement;
} // namespace VEXO::Server

namespace VEXO::Game {

struct CurrencyFormatConfig;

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
};

} // namespace VEXO::Game
