/*
 * Gathers the transfer market's fixed values: the enums that tell orders, sales and filters apart,
 * the limits and marker values, the default filter bounds and the texts used as coupon keys. All
 * of it is known at compile time except the table of default bounds, which is built on its first
 * use and then shared by its callers.
 */
#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Game/ConstantData/PlayerConstants.h"

#include <array>

#include <cstdint>
#include <optional>
#include <utility>

namespace VEXO::Game {

// The numbers follow the order of writing, from Ovr = 0 to FootAbility = 6, so a type inserted in
// the middle shifts those after it.
enum class MinMaxFilterType : std::int32_t { Ovr, Salary, Weight, DateOfBirth, Height, CraftLevel, FootAbility };
enum class OrderType { Sell, Buy, Contract };
/// Where a purchase began.
enum class TransferOrderSource { Search = 1, OwnedPlayer, FavoritePlayer, Popular, Crafting, Agent, Msl, Trade };
/// Where a sale began.
enum class TransferOrderSellPlace { TradeOwn, TradeFavorite, TradeExpired, TradeSelling, PlayerRegister };
enum class TransferOrderSellType { Individual, Bulk };
/// How the price of a sale was chosen.
enum class TransferOrderSellPriceType { Fair = 1, Lower, Base, Upper, Select, Other };

namespace TransferMarketConstants {

inline constexpr std::int64_t OrderStateRegistered = 0;
inline constexpr std::int64_t OrderStateCompleted = 1;
inline constexpr std::int64_t InvalidValue = -1;

inline constexpr int RightFoot = 1;
inline constexpr int LeftFoot = 2;
inline constexpr int MaxFootAbility = 5;
inline constexpr int AutocompleteDropdownRowMax = 5;
inline constexpr int MaxFavoritePlayersAllowed = 60;
inline constexpr int MaxOvrFilterValue = 200;
inline constexpr int MaxNumberOfPlayersInSearch = 500;
inline constexpr int BulkSellBatchSize = 10;
inline constexpr int WeekPopularPlayersLimit = 5;
inline constexpr int TopOrderPopularPlayersLimit = 10;
inline constexpr int SearchPopularPlayersLimit = 10;
inline constexpr float HideProgressBarConstant = -1;

/// The positions that the search offers, in the order it lists them.
inline constexpr std::array SearchPositions = [] {
    using enum PlayerPosition;
    // The array's size, 15 here, is deduced from this list.
    return std::array{LW, ST, RW, CF, CAM, LM, CM, RM, CDM, LWB, RWB, LB, CB, RB, GK};
}();

// Once converted to FilterBounds, these are two present values, unlike the empty pairs of the
// other filters: has_value() is true even for -1.
inline constexpr std::pair FootAbilityDefaultMinMaxFilterValues = {-1, -1};
inline constexpr std::pair CraftLevelDefaultMinMaxFilterValues = {1, 1};

/// A filter's minimum and maximum.
using FilterBounds = std::pair<std::optional<int>, std::optional<int>>;

inline const OrderedMap<MinMaxFilterType, FilterBounds>& DefaultMinMaxFilterValues() {
    // Built once, on the first call, and handed out by const reference, so a caller that wants to
    // change bounds needs its own copy. An entry of {} has neither a minimum nor a maximum.
    static const OrderedMap<MinMaxFilterType, FilterBounds> map = {
        {MinMaxFilterType::Ovr, {}},
        {MinMaxFilterType::Salary, {}},
        {MinMaxFilterType::Height, {}},
        {MinMaxFilterType::Weight, {}},
        {MinMaxFilterType::DateOfBirth, {}},
        {MinMaxFilterType::FootAbility, FootAbilityDefaultMinMaxFilterValues},
        {MinMaxFilterType::CraftLevel, CraftLevelDefaultMinMaxFilterValues},
    };
    return map;
}

} // namespace TransferMarketConstants

/// The keys of a market coupon's settings.
namespace TransferMarketCouponConstants {

// These are plain character pointers: comparing two of them with == compares addresses, so one
// side has to be a std::string or std::string_view.
inline constexpr auto TradeCouponType = "type";
inline constexpr auto TradeCouponTypePlus = "aggregate";
inline constexpr auto TradeCouponTypeMultiple = "separate";
inline constexpr auto TradeCouponRate = "rate";
inline constexpr auto TradeCouponDiscountLimit = "limit";
inline constexpr auto TradeCouponClass = "class";
inline constexpr auto TradeCouponOvr = "ovr";
inline constexpr auto TradeCouponGrade = "grade";

} // namespace TransferMarketCouponConstants

namespace TransferMarketGraphConstants {

inline constexpr auto DateFormat = "M/d";

} // namespace TransferMarketGraphConstants

} // namespace VEXO::Game
