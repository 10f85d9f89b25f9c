/*
 * Works out the numbers and rules of player crafting from the values passed in, and keeps no state
 * between calls. Requirement and material points come from one shared formula, fed with different
 * factor rows; a probability is the material points divided by the requirement points, and a boost
 * can then be applied to it. The protection side decides from event and configuration records
 * whether a card may be protected, at which rate, and at what price. The remaining methods sort
 * item lists and test which cards may serve as material.
 */
#include "Engine/Base/BigInteger.h"
#include "Engine/Base/Errors.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "SQLite/PlayerRows.h"
#include "Server/CraftRecords.h"
#include "Server/EventRecords.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace VEXO::Game {
namespace {

// IsMaterialablePlayer accepts a card only when its reserve position has this number.
constexpr std::int64_t ReservePositionValue = 30;

// An empty column stops the calculation with the column's name. Reading it as 0 would pass
// unnoticed: a correction of 0, for one, makes all points 0.
double Factor(const std::optional<double>& factor, const char* name) {
    if (!factor)
        throw ArgumentError(std::string("The craft factor row has no ") + name);
    return *factor;
}

// Callers fill this by position in braces and all four fields are doubles, so a changed field
// order still compiles but mixes up the factors.
struct PointFactors {
    double Offset, OvrWeight, GradeWeight, Correction;
};

/// The product is taken left to right, in double precision, as the server takes it.
double Points(std::int64_t ovr, std::int64_t grade, std::int64_t seasonWeight, const PointFactors& factors) {
    // With ovr 100, offset 90 and weight 2 this gives 100; grade 3 with weight 1, correction 0.5
    // and season weight 2 then make it 300, 150 and 300. An ovr below the offset with a fractional
    // weight gives NaN, which travels on to the result.
    double points = std::pow(static_cast<double>(ovr) - factors.Offset, factors.OvrWeight);
    points = points * std::pow(static_cast<double>(grade), factors.GradeWeight);
    points = points * factors.Correction;
    return points * static_cast<double>(seasonWeight);
}

/// A figure that has overflowed or lost its meaning is no figure to show or send.
double Finite(double value) {
    // This test must come before the clamp: comparisons with NaN are false, so the clamp would
    // hand it back unchanged.
    if (std::isnan(value))
        return 0;
    // An infinity becomes the largest finite double of the same sign.
    return std::clamp(value, -DBL_MAX, DBL_MAX);
}

// Works on its own copy of the list, so the caller's order stays as it was. The sort is stable in
// both directions, so descending is not the reverse of ascending: for A=2, B=2, C=1 ascending
// gives C, A, B and descending A, B, C.
template <class Key>
CraftingItemList SortedBy(CraftingItemList items, bool ascending, Key key) {
    if (ascending)
        std::ranges::stable_sort(items, std::less{}, key);
    else
        std::ranges::stable_sort(items, std::greater{}, key);
    return items;
}

} // namespace

// The key is read through each reference, here and in the sorts below, so the list must not hold a
// null item.
CraftingItemList ProtectRetrySortingHandler::GetSortedById(CraftingItemList items, bool ascending) {
    return SortedBy(std::move(items), ascending, [](const Ref<ItemExpanded>& item) { return item->ItemCode(); });
}

CraftingItemList ProtectRetrySortingHandler::GetSortedByName(CraftingItemList items, bool ascending) {
    return SortedBy(std::move(items), ascending, [](const Ref<ItemExpanded>& item) { return item->Name(); });
}

CraftingItemList ProtectRetrySortingHandler::GetSortedByDate(CraftingItemList items, bool ascending) {
    return SortedBy(std::move(items), ascending, [](const Ref<ItemExpanded>& item) { return item->ExpireTime(); });
}

CraftingItemList ProtectRetrySortingHandler::GetSortedByRetryCount(CraftingItemList items, bool ascending) {
    return SortedBy(std::move(items), ascending, [](const Ref<ItemExpanded>& item) { return item->RetryCount(); });
}

// Grades matter only between cards with the same SpId: a target of grade 3 refuses its own kind at
// grade 4 but takes it at grade 3. A card with another SpId passes at any grade.
bool PlayerCraftingHandler::IsMaterialPlayerCanBeUsed(const PlayerExpanded& targetPlayer,
                                                      const PlayerExpanded& materialPlayer) {
    return materialPlayer.SpId() != targetPlayer.SpId() || targetPlayer.Grade() >= materialPlayer.Grade();
}

bool PlayerCraftingHandler::IsMaterialablePlayer(const PlayerExpanded& player,
                                                 const std::optional<std::string>& targetPlayerServerPlayerId) {
    // An empty target id is unequal to every card's id, so without a target this first test
    // excludes no card.
    return player.ServerPlayerId() != targetPlayerServerPlayerId && !PlayersHandler::IsOnTransferList(player) &&
           player.Grade() >= 1 && static_cast<std::int64_t>(player.ReservePosition()) == ReservePositionValue;
}

double PlayerCraftingHandler::CalculateRequirementPoints(std::int64_t craftingOvr, std::int64_t grade,
                                                         std::int64_t seasonWeight,
                                                         const SQLite::CraftingRequirementPointsFactors& factors) {
    // Only the requirement is rounded down; material points keep their fraction. A result of 300.9
    // counts as 300, and one between 0 and 1 as 0.
    return std::floor(Points(
        craftingOvr, grade, seasonWeight,
        {Factor(factors.TpOffsetValue, "tp_offsetvalue"), Factor(factors.TpOvrWeight, "tpovr_weight"),
         Factor(factors.TpCaftlvWeight, "tpcraftlv_weight"), Factor(factors.RPointCorrection, "rpoint_correction")}));
}

double PlayerCraftingHandler::CalculateMaterialPoints(std::int64_t ovr, std::int64_t grade, std::int64_t seasonWeight,
                                                      const SQLite::CraftingMaterialPointsFactors& factors) {
    return Points(ovr, grade, seasonWeight,
                  {Factor(factors.MpOffsetValue, "mp_offsetvalue"), Factor(factors.MpOvrWeight, "mpovr_weight"),
                   Factor(factors.MpCraftLvWeight, "mpcraftlv_weight"),
                   Factor(factors.MPointCorrection, "mpoint_correction")});
}

// Adds up each material's share of the requirement: points of 50 and 60 against 200 give 0.25 +
// 0.3 = 0.55. The sum is not capped here, and an id listed twice counts twice.
double PlayerCraftingHandler::GetCraftingProbability(const std::vector<std::string>& materialPlayers,
                                                     const CraftingMaterialPoints& materialPoints,
                                                     double requirementPoints) {
    double probability = 0;
    for (const auto& id : materialPlayers)
        probability += materialPoints.PointsOr0(id) / requirementPoints;
    return probability;
}

double PlayerCraftingHandler::GetBoostedProbability(double probability, std::int64_t boostRate) {
    // The float 0.01 widened to double lies slightly below the double 0.01, so writing the
    // constant as a double would shift the last digits of the result.
    constexpr double PercentageRatio = static_cast<double>(0.01F);
    // The rate is a percentage of the probability itself, not points added to it: 0.4 with a rate
    // of 50 becomes 0.6, not 0.9.
    const double boosted = static_cast<double>(boostRate) * probability * PercentageRatio + probability;
    // std::min would return a NaN as it is, hence the separate test. Only the upper end is
    // limited: 0.8 with a rate of 50 would be 1.2 and becomes 1.
    return std::isnan(boosted) ? 0.0 : std::min(boosted, 1.0);
}

// An unlisted code is no error here; it gives a pair of empty strings.
std::pair<std::string, std::string> PlayerCraftingHandler::CraftErrorStringToStatus(int errorCode) {
    switch (errorCode) {
    case ErrorProtectionExpired:
        return {"$M_PLAYERCRAFT_POPUP_NOTICE_EXPIRATION_TITLE", "$M_PLAYERCRAFT_POPUP_NOTICE_EXPIRATION_PROTECTION"};
    case ErrorBoostEventEnded:
        return {"$M_PLAYERCRAFT_ERROR", "$M_CRAFT_RUN_POPUP_BOOST_EVENTEND"};
    case ErrorMinPriceChanged:
    case ErrorMaxPriceChanged:
    case ErrorBasePriceMismatch:
        return {"$M_PLAYERCRAFT_POPUP_NOTICE_PRICECHANGE_TITLE", "$M_PLAYERCRAFT_POPUP_NOTICE_PRICECHANGE_DESC"};
    case ErrorBpProtectionRefused:
        return {"$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EXCEPTION_POPUP_TITLE",
                "$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EXCEPTION_POPUP_DESC"};
    default:
        return {};
    }
}

std::string PlayerCraftingHandler::CalcBpProtectPrice(const std::string& basePrice, int bpProtectValue, int craftRate,
                                                      int discountRate) {
    // Multiplying before dividing keeps the digits that an early division would drop. A base price
    // of 1000000 with value 150 and rate 100 gives 1500000.
    const BigInteger price =
        BigInteger::Parse(basePrice) * BigInteger(bpProtectValue) * BigInteger(craftRate) / BigInteger(10000);
    // Without a discount the exact integer is returned. The path below goes through a double,
    // which cannot hold every whole number above 2^53.
    if (discountRate == 0)
        return price.ToString();
    const double value = price.ToDouble();
    // The negative divisor turns the rate into a deduction: 1500000 at rate 10 becomes 1350000.
    // Finite keeps an infinity from a huge price out of the conversion back to an integer.
    const double discounted = Finite(value + value * static_cast<double>(discountRate) / -100.0);
    return BigInteger::FromDouble(std::trunc(discounted)).ToString();
}

int PlayerCraftingHandler::GetCraftRate(const Ref<Server::CraftProtectionConfig>& config,
                                        const Ref<Server::CraftProtectionSpidConfig>& spidConfig, std::int64_t grade) {
    // The rate is 100 unless the general configuration sets one.
    auto rate = config && config->Config ? config->Config->Rate : 100;
    if (spidConfig) {
        // Grades are keyed by their number as text. A missing grade reads as 0, and 0 means no
        // rate of its own: with a general rate of 120 and an entry of 80 for "5", grade 5 gets 80
        // and grade 6 gets 120.
        const auto own = spidConfig->Grade.ValueOr(std::to_string(grade), 0);
        if (own != 0)
            rate = own;
    }
    return static_cast<int>(rate);
}

bool PlayerCraftingHandler::IsPlayerBpProtectable(const PlayerExpanded* player,
                                                  const Ref<Server::EventInstance>& eventInstance,
                                                  const Ref<Server::CraftProtectionConfig>& protectionConfig,
                                                  const Ref<Server::CraftProtectionSpidConfig>& protectionSpidConfig) {
    if (!player || (!eventInstance && !protectionConfig && !protectionSpidConfig))
        return false;
    // The block list is checked first, so it overrules an event and both configurations. After it,
    // one of the three grounds is enough.
    if (IsPlayerBlockedForBpProtection(*player, protectionConfig))
        return false;
    return IsProtectedByEvent(eventInstance) || IsProtectedBySpidConfig(protectionSpidConfig, *player) ||
           IsProtectedByConfig(protectionConfig, *player);
}

bool PlayerCraftingHandler::IsPlayerBlockedForBpProtection(const PlayerExpanded& player,
                                                           const Ref<Server::CraftProtectionConfig>& protectionConfig) {
    // Blocking goes by SpId, so it hits all cards that share it. Without a configuration no card
    // is blocked.
    return protectionConfig && std::ranges::count(protectionConfig->BlockPlayers, player.SpId()) > 0;
}

// The mere presence of an event protects the card; none of its contents are looked at.
bool PlayerCraftingHandler::IsProtectedByEvent(const Ref<Server::EventInstance>& eventInstance) {
    return eventInstance != nullptr;
}

bool PlayerCraftingHandler::IsProtectedBySpidConfig(const Ref<Server::CraftProtectionSpidConfig>& protectionSpidConfig,
                                                    const PlayerExpanded& player) {
    // Reads 0 as no entry, just as GetCraftRate does, so both agree on which grades have their own
    // setting.
    return protectionSpidConfig && protectionSpidConfig->Grade.ValueOr(std::to_string(player.Grade()), 0) != 0;
}

bool PlayerCraftingHandler::IsProtectedByConfig(const Ref<Server::CraftProtectionConfig>& protectionConfig,
                                                const PlayerExpanded& player) {
    if (!protectionConfig || !protectionConfig->Config)
        return false;
    const auto& config = *protectionConfig->Config;
    // An empty class list admits every season; a filled one only those it names.
    if (!config.Class.empty() && std::ranges::count(config.Class, player.SeasonId()) == 0)
        return false;
    // Unlike the class list, a missing grade range or bound refuses the card.
    if (!config.Grade || !config.Grade->Min || !config.Grade->Max)
        return false;
    // Both bounds belong to the range: with 5 to 8, grades 5 and 8 pass and 9 does not.
    return player.Grade() >= *config.Grade->Min && player.Grade() <= *config.Grade->Max;
}

} // namespace VEXO::Game
