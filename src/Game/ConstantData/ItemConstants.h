/*
 * Classifies items and inbox entries, and holds the limits and default icon names used with them.
 * `ItemType` and `ItemGroup` agree on many numbers but are not interchangeable: 10 is
 * `ItemTypeVipcard` in one and `VellCash` in the other, and 100 is `ItemTypeETC` in one and `New`
 * in the other. Group members without a number count on from the one before, so inserting a name
 * shifts those after it up to the next explicit value.
 */
#pragma once

#include "Engine/Base/Enum.h"

namespace VEXO::Game {

/// The third and fourth digit of an item's code.
VEXO_ENUM(ItemType, ItemTypeNone = 0, ItemTypePackage = 1, ItemTypePlayerpack = 2, ItemTypeBpcard = 3,
          ItemTypeJerseycard = 4, ItemTypeCrestcard = 5, ItemTypeNamechange = 6, ItemTypeBoostcard = 7,
          ItemTypeStadiumcard = 8, ItemTypeFancard = 9, ItemTypeVipcard = 10, ItemTypeSimulation = 11, ItemTypeVIP = 14,
          ItemTypeStarpoint = 15, ItemTypeClubchange = 16, ItemTypeRandombox = 17, ItemTypeNonuse = 18,
          ItemTypeTradecoupon = 20, ItemTypeBanner = 22, ItemTypeCoachingpoint = 23, ItemTypeLockerroom = 24,
          ItemTypeTeampackage = 25, ItemTypeSpecialcoachpack = 26, ItemTypeExclusiveCurrency = 27,
          ItemTypePlayerCraftRetry = 28, ItemTypePlayerCraftProtect = 29, ItemTypeTicketBoost = 30,
          ItemTypeVoucherPlayer = 31, ItemTypeVoucherCoach = 32, ItemTypeVoucherHeadhunter = 33,
          ItemTypeQuicksellCoupon = 37, ItemTypeSupportersCoinPack = 38, ItemTypeTrainingCoinPack = 39,
          ItemTypeBattlePass = 41, ItemTypeETC = 100);

/// A static row's group, and the inventory's filters, among which `New` picks the items that are flagged so.
VEXO_ENUM(ItemGroup, None, Package, PlayerPack, BpCardPack, JerseyPack, CrestPack, NameChangePack, BoostPack,
          StadiumPack, FanPack, VellCash, Simulation, MVpPackAndroid, MVpPackIos, Vip, StarPoint, ClubChange, RandomBox,
          Etc, MVip, TradeCoupon, TarvoLiveBanner = 22, CoachingPoint, LockerRoom, TeamPackage, SpecialCoachPack,
          ExclusiveCurrency, Craft = 29, VoucherPlayer = 31, VoucherCoach, VoucherHeadhunter, SupportersCoin = 35,
          TrainingCoin, SupportersCoinPack = 38, TrainingCoinPack, New = 100);

/// How an inbox entry came about; the values are the server's categories.
enum class AcquisitionPathFilter { None, Reward, Event, Mission, Purchase, Gift, Merge };
// `Latest` is zero, so a value-initialised option means newest first.
enum class InventorySortOption { Latest, Oldest, AscendQuantity, DescendQuantity, Expiration };

namespace ItemConstants {

inline constexpr int ItemExpirationDateMaxYear = 9000;
inline constexpr int ItemMultiOpenThreshold = 1;
inline constexpr int ItemMultiOpenCap = 10;
inline constexpr int InventoryCarouselThreshold = 5;
// The designated player search has a lower bound for OVR here, but both a lower and an upper bound
// for salary, 1 and 99.
inline constexpr int MinOvrForDesignatedPlayerSearch = 40;
inline constexpr int MinSalaryForDesignatedPlayerSearch = 1;
inline constexpr int MaxSalaryForDesignatedPlayerSearch = 99;
// In seconds, so six checks a minute; convert it before passing it to a timer that counts in
// milliseconds.
inline constexpr int ExpirationCheckIntervalSeconds = 10;
inline constexpr int MinimumCoachGradeForSpecialEffects = 6;

// Bare icon names, without folder or extension. The digits vary, as in "bp10001" and "fa00001", so
// a name cannot be built from its prefix alone.
inline constexpr auto DefaultBpIcon = "bp10001";
inline constexpr auto DefaultCoachingPointIcon = "cp10001";
inline constexpr auto DefaultFanIcon = "fa00001";
inline constexpr auto DefaultVellCashIcon = "vc10001";
// The one default here with a separate small version. It differs from the normal name in a digit,
// not by a suffix.
inline constexpr auto DefaultVellCashIconSmall = "vc00001";
inline constexpr auto DefaultStarPointsIcon = "sp10001";
inline constexpr auto DefaultExclusiveCurrencyIcon = "ec10001";
inline constexpr auto DefaultTpIcon = "tp10001";
inline constexpr auto DefaultSupporterCoinsIcon = "sc10001";
inline constexpr auto DefaultTrainingCoinsIcon = "tc10001";
inline constexpr auto DefaultMcIcon = "mc00001";

} // namespace ItemConstants

namespace AgentConstants {

inline constexpr auto PlayerExchangeDefaultEffectPreset = "default";
inline constexpr auto PlayerExchangeIconTmEffectPreset = "icon_tm";

} // namespace AgentConstants

namespace TradeConstants {

inline constexpr int DefaultScouterCount = 4;
// In hours, which makes three days.
inline constexpr int PeriodImpendingHour = 72;
inline constexpr int MaxSelectablePlayers = 10;

} // namespace TradeConstants

} // namespace VEXO::Game
