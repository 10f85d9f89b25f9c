/*
 * Computes the transfer market's answers for search filters, order prices, sale checks and
 * collected proceeds from the arguments alone; the class has no fields, so callers bring the order
 * book, limits, cards and current time. GetPriceUnit sets the step for both fair-price methods,
 * whose result goes on as an argument to GetSellPriceType or GetBulkSellingPrice.
 * GetSellablePlayers narrows the reserve to the cards that GetPlayersToSell then picks from, while
 * GetSaleRefusal explains why a sale cannot go ahead. On collection, GetValidCoupons filters the
 * coupons and GetProceeds adds the chosen one's discount to those in the server's preview.
 */
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Unicode.h"
#include "Game/ConstantData/StaticTables.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Server/Static/StaticValues.h"
#include "Server/TransferMarketRecords.h"
#include "Server/TransferOrderRecords.h"
#include "Server/TransferPriceRecords.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace VEXO::Game {

// The id is built from spid and grade alone, so spid 101000001 at grade 5 always gives
// "dummy_101000001_5", and two dummies of the same pair share one id.
Ref<Server::Player> TransferMarketHandler::CreateDummyPlayerBySpId(std::int64_t spId, std::int64_t grade,
                                                                   const Server::StaticPLAYERCRAFTREWARD& craftReward) {
    // Fills every slot that the craft row grants: a TraitSlot of 2 gives {-1, -1}. The count is
    // cast to an unsigned size, so the row must not hold a negative one.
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

TransferMarketHandler::FilterBounds TransferMarketHandler::GetMinMaxFilterValues(MinMaxFilterType type,
                                                                                 std::optional<int> storedMin,
                                                                                 std::optional<int> storedMax) {
    const auto* defaults = TransferMarketConstants::DefaultMinMaxFilterValues().TryGet(type);
    const FilterBounds fallback = defaults ? *defaults : FilterBounds{};
    // The test is on presence, not on value, so a stored 0 wins over the default. A type without
    // an entry in the defaults leaves its unstored sides empty.
    return {storedMin ? storedMin : fallback.first, storedMax ? storedMax : fallback.second};
}

bool TransferMarketHandler::IsMinMaxFilterActive(MinMaxFilterType type, const FilterBounds& bounds) {
    const auto& [min, max] = bounds;
    // Zero means no choice for this type alone: {0, 0} is inactive and {0, 3} active, whereas for
    // any other type a stored 0 already switches the filter on.
    if (type == MinMaxFilterType::FootAbility)
        return min.value_or(0) > 0 || max.value_or(0) > 0;
    return min.has_value() || max.has_value();
}

OrderedMap<PlayerAttributeId, TransferMarketHandler::IntRange>
TransferMarketHandler::GetAttributeFilterValue(const std::array<PlayerAttributeId, StatFilterSlots>& selection,
                                               const std::array<IntRange, StatFilterSlots>& values) {
    OrderedMap<PlayerAttributeId, IntRange> attributes;
    for (std::size_t slot = 0; slot < StatFilterSlots; ++slot) {
        // The bounds of a slot set to None are ignored, whatever they hold. insert_or_assign is
        // what lets a later slot replace an earlier one; a plain insert would keep the first.
        if (selection.at(slot) != PlayerAttributeId::None)
            attributes.insert_or_assign(selection.at(slot), values.at(slot));
    }
    return attributes;
}

bool TransferMarketHandler::IsTraitsFilterActive(const std::vector<int>& selectedTraitsIds) {
    return std::ranges::any_of(selectedTraitsIds, [](int trait) { return trait != -1; });
}

bool TransferMarketHandler::IsPositionFilterActive(const std::set<PlayerPosition>& positions) {
    // Looks up each searchable position instead of comparing sizes, so a position in the set that
    // is not among SearchPositions cannot make the choice look complete.
    return !positions.empty() &&
           !std::ranges::all_of(TransferMarketConstants::SearchPositions,
                                [&](PlayerPosition position) { return positions.contains(position); });
}

// The bounds are used literally, so -1 does not mean an open side here and callers must pass real
// levels. Two rows with levels {1, 2} give (0,1), (0,2), (1,1), (1,2); a range whose first exceeds
// its second gives nothing.
std::vector<TransferMarketHandler::SearchPair> TransferMarketHandler::ExpandSearchRows(std::size_t rowCount,
                                                                                       IntRange craftLevels) {
    std::vector<SearchPair> pairs;
    for (std::size_t row = 0; row < rowCount; ++row) {
        for (int grade = craftLevels.first; grade <= craftLevels.second; ++grade)
            pairs.push_back({row, grade});
    }
    return pairs;
}

bool TransferMarketHandler::MatchesClassQuery(const std::string& name, const std::string& query) {
    // Works on code points so that a character of several bytes is compared whole.
    const std::u32string wanted = Unicode::ToCodePoints(query);
    std::size_t found = 0;
    for (const char32_t character : Unicode::ToCodePoints(name)) {
        // Taking the earliest match leaves the most of the name for the rest of the query, so one
        // pass is enough. "tty" matches "TOTY", but "tyt" does not: after the Y no T is left.
        if (found < wanted.size() && Unicode::ToLower(character) == Unicode::ToLower(wanted[found]))
            ++found;
    }
    return found == wanted.size();
}

bool TransferMarketHandler::IsTeamColorTypeListed(const std::string& type, int chosenCategory, int chosenType) {
    std::optional<TeamColorTypesEnum> parsed;
    for (const TeamColorTypesEnum candidate : EnumValues<TeamColorTypesEnum>()) {
        if (Unicode::EqualsIgnoreCase(type, EnumName(candidate)))
            parsed = candidate;
    }
    // Text that names no enum value is never listed, even when neither a type nor a category is
    // chosen.
    if (!parsed)
        return false;
    // Decided before the category is looked at, so a chosen type is listed even under Enhance,
    // which lists nothing by itself.
    if (chosenType != -1)
        return static_cast<int>(*parsed) == chosenType;
    using enum TeamColorTypesEnum;
    switch (chosenCategory) {
    case static_cast<int>(TeamColorCategoryEnum::Affiliation):
        return *parsed == Club || *parsed == Nation || *parsed == Special;
    case static_cast<int>(TeamColorCategoryEnum::Feature):
        return *parsed == Relation;
    case static_cast<int>(TeamColorCategoryEnum::Enhance):
        return false;
    // Takes every category number without a case of its own, and so acts as the unfiltered list.
    default:
        return *parsed == Club || *parsed == Nation || *parsed == Special || *parsed == Relation;
    }
}

std::vector<int> TransferMarketHandler::TeamColorTypesOf(int category,
                                                         const OrderedMap<int, std::vector<int>>& typesByCategory) {
    const auto* types = typesByCategory.TryGet(category);
    // The single -1 is the value that IsTeamColorTypeListed reads as no chosen type.
    return types ? *types : std::vector<int>{-1};
}

bool TransferMarketHandler::IsOvrInRange(int ovr, IntRange range) {
    // Each side is tested on its own: {-1, 90} admits 90 and everything below it, and {-1, -1}
    // admits every rating.
    return (range.first == -1 || ovr >= range.first) && (range.second == -1 || ovr <= range.second);
}

BigInteger TransferMarketHandler::GetPriceUnit(const BigInteger& money) {
    constexpr std::size_t significantDigits = 3;
    const auto length = money.ToString().size();
    // Raises 10 to the number of digits after the first three: 12,345 has five digits and gives
    // 100, while 999 gives 1. The check before the subtraction keeps the unsigned length from
    // wrapping for short amounts. The length is that of the text, so a minus sign would count as a
    // digit.
    return BigInteger::Pow(10, static_cast<unsigned>(length > significantDigits ? length - significantDigits : 0));
}

BigInteger TransferMarketHandler::GetFairPrice(const BigInteger& basePrice, const PriceLevels& buyOrders,
                                               const PriceLevels& sellOrders, const BigInteger& minPrice,
                                               const BigInteger& maxPrice,
                                               const std::optional<BigInteger>& preferredPrice) {
    const auto priceOf = [](const Ref<Server::OrderSummaryElement>& level) { return level->Price; };
    BigInteger candidate = preferredPrice.value_or(basePrice);
    // Any seller makes the buyers irrelevant, and any order at all makes the preferred price
    // irrelevant. A lone seller at 12,500 has a unit of 100, so the candidate is 12,400; with no
    // seller and a lone buyer at 990 it is 991. The levels are dereferenced unchecked, so none may
    // be null.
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
    // The upper bound is itself raised to 0 because std::clamp requires its bounds in order, which
    // a negative maximum would break. With a maximum of 30, 20 buys and 15 sales leave 0, not -5.
    return std::clamp(maxOrderCapacity - buyOrderCount - sellOrderCount, 0, std::max(maxOrderCapacity, 0));
}

const char* TransferMarketHandler::GetOrderStatusKey(OrderType type, OrderTransferState state) {
    static constexpr auto expired = "$M_TRANSFER_MARKET_SELLLIST_TIPS_OVERTIME";
    switch (type) {
    case OrderType::Sell:
        // Any state other than Registered and Completed reads as expired, so a new state would
        // show the overtime text until it gets a branch here and in the purchase case.
        return state == OrderTransferState::Registered  ? "$M_TRANSFER_MARKET_SELLLIST_TIPS_SELLING"
               : state == OrderTransferState::Completed ? "$M_TRANSFER_MARKET_SELLLIST_TIPS_SOLD"
                                                        : expired;
    case OrderType::Buy:
        return state == OrderTransferState::Registered  ? "$M_TRANSFER_MARKET_SELLLIST_TIPS_BUYING"
               : state == OrderTransferState::Completed ? "$M_TRANSFER_MARKET_SELLLIST_TIPS_BOUGHT"
                                                        : expired;
    // Leaves the switch to reach the throw below, as would a value outside the enum.
    case OrderType::Contract:
        break;
    }
    throw KeyNotFoundError("An order of the user is bought or sold.");
}

const char* TransferMarketHandler::GetRelistedNotificationKey(OrderType type, std::int64_t listed) {
    // A count of 0 or less also takes the singular text.
    const bool several = listed >= 2;
    switch (type) {
    case OrderType::Sell:
        return several ? "M_TRANSFER_MARKET_REGISTER_PL_SELL_INFO_SUCCESS"
                       : "M_TRANSFER_MARKET_REGISTER_SELL_INFO_SUCCESS";
    case OrderType::Buy:
        return several ? "M_TRANSFER_MARKET_REGISTER_PL_BUY_INFO_SUCCESS"
                       : "M_TRANSFER_MARKET_REGISTER_BUY_INFO_SUCCESS";
    case OrderType::Contract:
        break;
    }
    throw std::out_of_range("type: only a sale or a purchase is listed again, not order type " +
                            std::to_string(static_cast<int>(type)));
}

PlayerList TransferMarketHandler::GetSellablePlayers(const PlayerList& reservedPlayers, std::int64_t spid,
                                                     std::int64_t grade, bool checkLock, DateTime currentTime) {
    PlayerList sellable;
    for (const auto& player : reservedPlayers) {
        if (player->SpId() != spid || player->Grade() != grade)
            continue;
        // The same two conditions refuse a card as Unsellable in GetSaleRefusal; change them
        // together, or a card could be offered by one and refused by the other.
        if (!PlayersHandler::IsSpendablePlayer(*player, false) || player->IsJoinedMultisquadLeague())
            continue;
        // Locks are judged against the caller's time. Without checkLock, locked cards stay in the
        // result.
        if (checkLock && PlayerLockHandler::IsLockedPlayer(player->LockInfo(), currentTime))
            continue;
        sellable.push_back(player);
    }
    return sellable;
}

std::optional<TransferMarketHandler::SaleRefusal>
TransferMarketHandler::GetSaleRefusal(const PlayerExpanded& card, bool isRelisted, int amount, int ordersLeft,
                                      DateTime currentTime, std::size_t toSell) {
    // The card's own state stops the sale only when the sale would take no other copy in its place.
    if (!isRelisted && toSell == 0) {
        // The order of these tests picks the reason when several hold: a locked card that is also
        // on the transfer list reports Locked.
        if (PlayerLockHandler::IsLockedPlayer(card.LockInfo(), currentTime))
            return SaleRefusal::Locked;
        if (PlayersHandler::IsOnTransferList(card))
            return SaleRefusal::OnTheMarket;
        if (!card.IsReserve())
            return SaleRefusal::InTheSquad;
        if (TimeLimitedPlayerHandler::IsPlayerTimeLimited(card))
            return SaleRefusal::TimeLimited;
        if (!PlayersHandler::IsSpendablePlayer(card, false) || card.IsJoinedMultisquadLeague())
            return SaleRefusal::Unsellable;
    }
    // The places are checked for relisted cards and substitute copies too. Testing for none left
    // comes first, so 0 places reports NoOrdersLeft, and only a case such as amount 3 with 2
    // places reports TooFewOrdersLeft.
    if (ordersLeft <= 0)
        return SaleRefusal::NoOrdersLeft;
    if (amount > ordersLeft)
        return SaleRefusal::TooFewOrdersLeft;
    return std::nullopt;
}

namespace {

/// The characters of the unit part: the digits after the three leading ones, with one separator for every three.
std::size_t UnitLength(std::size_t digits) {
    constexpr std::size_t editableDigits = 3;
    // Seven digits leave four unit digits and one separator, so 5 characters: "1,234,567" splits
    // into "1,23" and "4,567". Six digits give 3 + 1, so "123,456" splits into "123" and ",456",
    // the separator going with the unit.
    const std::size_t unitDigits = digits > editableDigits ? digits - editableDigits : 0;
    return unitDigits + unitDigits / 3;
}

} // namespace

// The price input always groups thousands, whatever the switch that lets the rest of the game show amounts ungrouped:
// the split counts one separator for every three unit digits, so an ungrouped amount would leave fewer than three
// leading digits to edit.
TransferMarketHandler::BpInputData TransferMarketHandler::MoneyIntoBpInputData(const BigInteger& money,
                                                                               const CurrencyFormatConfig& format) {
    const std::string digits = money.ToString();
    std::string formatted = CurrencyFormatHandler::Format(digits, format, true);
    // The cap keeps the unsigned subtraction below from wrapping if the formatted text is shorter
    // than expected. The count allows one byte for a separator, so a longer one would shift the
    // split.
    const std::size_t unitLength = std::min(UnitLength(digits.size()), formatted.size());
    const std::size_t split = formatted.size() - unitLength;
    return {.Unit = formatted.substr(split), .Editable = formatted.substr(0, split)};
}

std::string TransferMarketHandler::MoneyIntoBpEditableInputData(const BigInteger& money, const std::string& unitsString,
                                                                const CurrencyFormatConfig& format) {
    std::string formatted = CurrencyFormatHandler::Format(money.ToString(), format, true);
    // Only the unit's length matters here, not its characters: with ",456", the text "789,456"
    // leaves "789". Text of equal length returns empty too, since nothing would remain to edit.
    if (formatted.size() <= unitsString.size())
        return {};
    formatted.resize(formatted.size() - unitsString.size());
    return formatted;
}

} // namespace VEXO::Game

namespace VEXO::Game {

// Selling.

std::vector<Server::TransferMarketSellPlayerInfo>
TransferMarketHandler::GetPlayersToSell(const PlayerList& sellable, const PlayerExpanded& presented, int count,
                                        const BigInteger& price) {
    PlayerList ordered = sellable;
    // Experience decides between equal levels, and the stable sort keeps the caller's order
    // between cards equal in both.
    std::ranges::stable_sort(ordered, [](const Ref<PlayerExpanded>& a, const Ref<PlayerExpanded>& b) {
        return a->Level() != b->Level() ? a->Level() < b->Level() : a->Exp() < b->Exp();
    });
    std::vector<Server::TransferMarketSellPlayerInfo> entries;
    // With count 3, copies A, B, C and the shown card S sorted last, A and B go, C is passed over
    // and S takes the last place. Once S has been taken, the remaining places are open to any
    // copy. With count 1 only S can go.
    bool presentedTaken = false;
    const std::string text = price.ToString();
    for (const auto& card : ordered) {
        // The signed size makes a zero or negative count end the loop at once, giving no entries.
        if (std::ssize(entries) >= count)
            break;
        const bool isPresented = card->ServerPlayerId() == presented.ServerPlayerId();
        // The last place waits for the shown card, and stays empty when the shown card cannot be sold.
        if (!isPresented && !presentedTaken && std::ssize(entries) == count - 1)
            continue;
        presentedTaken = presentedTaken || isPresented;
        entries.push_back({card->ServerPlayerId(), text});
    }
    return entries;
}

namespace {

BigInteger ParsedOrZero(const std::optional<std::string>& text) {
    // Absent text and text that does not parse both become 0, so callers cannot tell them from a
    // real 0.
    return text ? BigInteger::TryParse(*text).value_or(BigInteger()) : BigInteger();
}

bool IsPlaceholderPrice(const std::optional<std::string>& price) {
    // Matches the exact text "0" only; an absent price is not a placeholder.
    return price && price->size() == 1 && price->front() == '0';
}

} // namespace

TransferOrderSellPriceType
TransferMarketHandler::GetSellPriceType(const BigInteger& price, const BigInteger& minPrice, const BigInteger& maxPrice,
                                        const BigInteger& basePrice, const BigInteger& fairPrice,
                                        const PriceLevels& buyOrders, const PriceLevels& sellOrders) {
    using enum TransferOrderSellPriceType;
    const auto inBook = [&](const PriceLevels& levels) {
        // Null levels are skipped here, unlike in the fair-price methods, which dereference each
        // level.
        return std::ranges::any_of(levels,
                                   [&](const auto& level) { return level && BigInteger(level->Price) == price; });
    };
    if (price == minPrice)
        return Lower;
    if (price == maxPrice)
        return Upper;
    if (price == basePrice)
        return Base;
    // Tested before the fair price, so a price that is both counts as Select: with a seller at
    // 12,500 and a buyer at 12,400, the fair price 12,400 is already in the book.
    if (inBook(buyOrders) || inBook(sellOrders))
        return Select;
    return price == fairPrice ? Fair : Other;
}

BigInteger TransferMarketHandler::GetBulkFairPrice(const Server::BasePriceSummary& summary,
                                                   const PriceLevels& sellOrders) {
    const BigInteger upper = ParsedOrZero(summary.UpperLimit);
    const BigInteger lower = ParsedOrZero(summary.LowerLimit);
    // Returns before the search for a minimum, which needs at least one level. Buy orders play no
    // part in the bulk price.
    if (sellOrders.empty())
        return upper;
    const auto priceOf = [](const Ref<Server::OrderSummaryElement>& level) { return BigInteger(level->Price); };
    const BigInteger lowest = std::ranges::min(sellOrders | std::views::transform(priceOf));
    BigInteger fair = lowest - GetPriceUnit(lowest);
    if (fair > upper)
        fair = upper;
    // The lower limit is applied last, so it wins if the limits cross. A seller at 25,000 gives
    // 24,900, which an upper limit of 24,000 brings down to 24,000.
    return fair < lower ? lower : fair;
}

BigInteger TransferMarketHandler::GetBulkSellingPrice(const Server::BasePriceSummary& summary,
                                                      const BigInteger& fairPrice, TransferOrderSellPriceType type) {
    // Comes before the switch so that a placeholder base price gives 0 under every rule, even
    // where the limits or the fair price hold figures.
    if (IsPlaceholderPrice(summary.Price))
        return {};
    switch (type) {
    case TransferOrderSellPriceType::Upper:
        return ParsedOrZero(summary.UpperLimit);
    case TransferOrderSellPriceType::Lower:
        return ParsedOrZero(summary.LowerLimit);
    case TransferOrderSellPriceType::Fair:
        return fairPrice;
    case TransferOrderSellPriceType::Base:
        return ParsedOrZero(summary.Price);
    // Select and Other have no bulk rule and so give 0.
    default:
        return {};
    }
}

bool TransferMarketHandler::IsBulkSalePriced(const Server::BasePriceSummary* summary) {
    // The null test must stay first, and the presence test before the parse, because the later
    // parts dereference what the earlier ones check. Unlike GetBulkSellingPrice, this also refuses
    // an absent or unreadable price.
    return summary && !summary->IsFailed && summary->Price && !IsPlaceholderPrice(summary->Price) &&
           BigInteger::TryParse(*summary->Price).has_value();
}

// Collecting proceeds.

TransferMarketHandler::Proceeds TransferMarketHandler::GetProceeds(const Server::TradePreviewOrder& preview,
                                                                   const BigInteger& chosenCouponDiscount) {
    Proceeds proceeds{.Price = preview.ContractPrice, .Fee = preview.Fee};
    BigInteger serverCoupon;
    if (preview.Discount) {
        proceeds.Vip = preview.Discount->Vip;
        // Only the first server coupon counts; an empty list or a null first entry leaves its
        // discount at 0.
        if (!preview.Discount->Coupons.empty() && preview.Discount->Coupons.front())
            serverCoupon = preview.Discount->Coupons.front()->Value;
    }
    proceeds.FeeDiscount = proceeds.Vip + serverCoupon + chosenCouponDiscount;
    // A price of 10,000 with a fee of 4,000, 800 for VIP and 400 from a coupon gives a discount of
    // 1,200 and a total of 7,200.
    proceeds.Total = proceeds.Price - proceeds.Fee + proceeds.FeeDiscount;
    return proceeds;
}

std::vector<Ref<ItemExpanded>>
TransferMarketHandler::GetValidCoupons(const std::vector<Ref<ItemExpanded>>& allCoupons, std::int64_t spid,
                                       std::int64_t grade, std::int64_t ovr,
                                       const std::function<bool(const ItemExpanded&)>& additionalCheck) {
    std::vector<Ref<ItemExpanded>> valid;
    // The extra check runs last, only on coupons that already fit the card. It is tested for being
    // set first, since calling an empty std::function throws.
    for (const auto& coupon : allCoupons)
        if (coupon && IsValidCoupon(*coupon, spid, grade, ovr) && (!additionalCheck || additionalCheck(*coupon)))
            valid.push_back(coupon);
    return valid;
}

bool TransferMarketHandler::IsValidCoupon(const ItemExpanded& coupon, std::int64_t spid, std::int64_t grade,
                                          std::int64_t ovr) {
    const auto& constraints = coupon.Constraints();
    if (!constraints)
        return false;
    // All three parts must admit the card, and a part that is absent admits any.
    return IsValidCouponWithClass(constraints->Class.Get(), spid) &&
           IsInConstraintRange(constraints->Grade.Get(), grade) && IsInConstraintRange(constraints->Ovr.Get(), ovr);
}

bool TransferMarketHandler::IsValidCouponWithClass(const Server::ConstraintClass* classConstraint, std::int64_t spid) {
    if (!classConstraint)
        return true;
    // Integer division drops the last six digits: 101000001 gives class 101.
    const std::int64_t classId = spid / 1000000;
    if (classConstraint->Blacklist &&
        std::ranges::find(*classConstraint->Blacklist, classId) != classConstraint->Blacklist->end())
        return false;
    // An absent whitelist admits every class that the blacklist let through.
    return !classConstraint->Whitelist ||
           std::ranges::find(*classConstraint->Whitelist, classId) != classConstraint->Whitelist->end();
}

bool TransferMarketHandler::IsInConstraintRange(const Server::Constraint* constraint, std::int64_t value) {
    if (!constraint)
        return true;
    // An absent end becomes the type's own limit, which every value satisfies: Min 5 without Max
    // admits 5 and refuses 4.
    return value >= constraint->Min.value_or(std::numeric_limits<std::int64_t>::min()) &&
           value <= constraint->Max.value_or(std::numeric_limits<std::int64_t>::max());
}

} // namespace VEXO::Game
