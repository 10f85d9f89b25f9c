#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"

#include "Engine/Base/Errors.h"
#include "Game/ConstantData/StaticTables.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Server/TransferOrderRecords.h"

#include <algorithm>
#include <ranges>

namespace VEXO::Game {

Ref<Server::Player> TransferMarketHandler::CreateDummyPlayerBySpId(std::int64_t spId, std::int64_t grade,
                                                                   const Server::StaticPLAYERCRAFTREWARD& craftReward) {
    constexpr std::int64_t emptyTraitSlot = -1;
    return RefOf(Server::Player{
        .Id = "dummy_" + std::to_string(spId) + "_" + std::to_string(grade),
        .State = "dummy",
        .Spid = spId,
        .Grade = grade,
        .Traits = std::vector(static_cast<std::size_t>(craftReward.TraitSlot), emptyTraitSlot),
        .SkillMoves = craftReward.SkillmovesLv,
        .Leaguepenalty = MakeRef<Server::Penalty>(),
        .Level = 1,
        .Ovrboost = craftReward.Ovr,
    });
}

BigInteger TransferMarketHandler::GetPriceUnit(const BigInteger& money) {
    constexpr std::size_t significantDigits = 3;
    const auto length = money.ToString().size();
    return BigInteger::Pow(10, static_cast<unsigned>(length > significantDigits ? length - significantDigits : 0));
}

BigInteger TransferMarketHandler::GetFairPrice(const BigInteger& basePrice, const PriceLevels& buyOrders,
                                               const PriceLevels& sellOrders, const BigInteger& minPrice,
                                               const BigInteger& maxPrice,
                                               const std::optional<BigInteger>& preferredPrice) {
    const auto priceOf = [](const Ref<Server::OrderSummaryElement>& level) { return level->Price; };
    BigInteger candidate = preferredPrice.value_or(basePrice);
    if (!sellOrders.empty()) {
        const BigInteger lowest = std::ranges::min(sellOrders | std::views::transform(priceOf));
        candidate = lowest - GetPriceUnit(lowest);
    } else if (!buyOrders.empty()) {
        const BigInteger highest = std::ranges::max(buyOrders | std::views::transform(priceOf));
        candidate = highest + GetPriceUnit(highest);
    }
    if (candidate < minPrice)
        return minPrice;
    return candidate > maxPrice ? maxPrice : candidate;
}

int TransferMarketHandler::GetRemainingOrderCapacity(int buyOrderCount, int sellOrderCount, int maxOrderCapacity) {
    return std::clamp(maxOrderCapacity - buyOrderCount - sellOrderCount, 0, std::max(maxOrderCapacity, 0));
}

const char* TransferMarketHandler::GetOrderStatusKey(OrderType type, OrderTransferState state) {
    static constexpr auto expired = "$M_TRANSFER_MARKET_SELLLIST_TIPS_OVERTIME";
    switch (type) {
    case OrderType::Sell:
        return state == OrderTransferState::Registered  ? "$M_TRANSFER_MARKET_SELLLIST_TIPS_SELLING"
               : state == OrderTransferState::Completed ? "$M_TRANSFER_MARKET_SELLLIST_TIPS_SOLD"
                                                        : expired;
    case OrderType::Buy:
        return state == OrderTransferState::Registered  ? "$M_TRANSFER_MARKET_SELLLIST_TIPS_BUYING"
               : state == OrderTransferState::Completed ? "$M_TRANSFER_MARKET_SELLLIST_TIPS_BOUGHT"
                                                        : expired;
    case OrderType::Contract:
        break;
    }
    throw KeyNotFoundError("An order of the user is bought or sold.");
}

PlayerList TransferMarketHandler::GetSellablePlayers(const PlayerList& reservedPlayers, std::int64_t spid,
                                                     std::int64_t grade, bool checkLock, DateTime currentTime) {
    PlayerList sellable;
    for (const auto& player : reservedPlayers) {
        if (player->SpId() != spid || player->Grade() != grade)
            continue;
        if (!PlayersHandler::IsSpendablePlayer(*player, false) || player->IsJoinedMultisquadLeague())
            continue;
        if (checkLock && PlayerLockHandler::IsLockedPlayer(player->LockInfo(), currentTime))
            continue;
        sellable.push_back(player);
    }
    return sellable;
}

namespace {

/// The characters of the unit part: the digits after the three leading ones, with one separator for every three.
std::size_t UnitLength(std::size_t digits) {
    constexpr std::size_t editableDigits = 3;
    const std::size_t unitDigits = digits > editableDigits ? digits - editableDigits : 0;
    return unitDigits + unitDigits / 3;
}

} // namespace

TransferMarketHandler::BpInputData TransferMarketHandler::MoneyIntoBpInputData(const BigInteger& money,
                                                                               const CurrencyFormatConfig& format) {
    const std::string digits = money.ToString();
    std::string formatted = CurrencyFormatHandler::Format(digits, format, true);
    const std::size_t unitLength = std::min(UnitLength(digits.size()), formatted.size());
    const std::size_t split = formatted.size() - unitLength;
    return {.Unit = formatted.substr(split), .Editable = formatted.substr(0, split)};
}

std::string TransferMarketHandler::MoneyIntoBpEditableInputData(const BigInteger& money, const std::string& unitsString,
                                                                const CurrencyFormatConfig& format) {
    std::string formatted = CurrencyFormatHandler::Format(money.ToString(), format, true);
    if (formatted.size() <= unitsString.size())
        return {};
    formatted.resize(formatted.size() - unitsString.size());
    return formatted;
}

} // namespace VEXO::Game
