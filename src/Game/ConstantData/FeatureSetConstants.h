/*
 * Defines the ids by which the game asks for a feature, and declares the tables that resolve them.
 * An id is only a key on the client's side: `FeatureMap` turns it into the path that is looked up
 * in the server's data. A new feature therefore needs a constant here and an entry in that table,
 * and one that closes a screen also needs an entry in `FeatureSetToScreenTypeMap`.
 */
#pragma once

#include "Engine/Base/OrderedMap.h"

#include <cstdint>
#include <string>

namespace VEXO::Game {

enum class FeatureSetScreenType : std::int32_t { None, TransferMarket, Item, Craft, Agent, Trade };

namespace FeatureSetConstants {

// These constants are character pointers, so `==` between two of them compares addresses. The maps
// compare text, because their keys are `std::string`.
inline constexpr auto FeatureSetIdGroupRankMobileManager = "GroupRankMobileManager";
inline constexpr auto FeatureSetIdShopChargeExclusiveCurrency = "ShopChargeExclusiveCurrency";
inline constexpr auto FeatureSetIdNewsCenter = "NewsCenter";
inline constexpr auto FeatureSetIdNewsCenterPersonal = "NewsCenterPersonal";
// The text can differ from the constant's name, here "ClubTeamManagingRecycle". Lookups match the
// text exactly, so use the constant rather than typing the id.
inline constexpr auto FeatureSetIdRecycleClub = "ClubTeamManagingRecycle";
inline constexpr auto FeatureSetIdRecycleGroup = "GroupTeamManagingRecycle";
inline constexpr auto FeatureSetIdMobileOptionCoupon = "OptionCoupon";
inline constexpr auto FeatureSetIdMobileOptionSupportRestore = "SupportRestore";
inline constexpr auto FeatureSetIdPartnerService = "OptionPartnerService";
inline constexpr auto FeatureSetIdWebBanner = "WebBanner";
inline constexpr auto FeatureSetIdAgentSpecialTab = "AgentSpecialTab";
inline constexpr auto FeatureSetIdPlayerLock = "PlayerLock";
inline constexpr auto FeatureSetIdClubSystem = "ClubSystem";
inline constexpr auto FeatureSetIdSpecialCoach = "SpecialCoach";
inline constexpr auto FeatureSetIdCraftRetry = "CraftRetry";
inline constexpr auto FeatureSetIdCraftProtect = "CraftProtect";
inline constexpr auto FeatureSetIdCraftBpProtect = "CraftBpProtect";
inline constexpr auto FeatureSetIdMiit = "MIIT";
inline constexpr auto FeatureSetIdIpProvince = "IPProvince";
inline constexpr auto FeatureSetIdSurvey = "Survey";
inline constexpr auto FeatureSetIdAccountSafeguard = "AccountSafeguard";
inline constexpr auto FeatureSetIdBpConversion = "BPConversion";
inline constexpr auto FeatureSetIdTrainingCoachBookIntegrated = "TrainingCoachBookIntegrated";
// The five blocking ids work the other way round from the rest: on means closed, and a path that
// the server leaves out keeps the screen open.
inline constexpr auto FeatureSetIdBlockTransferMarket = "BlockTransferMarket";
inline constexpr auto FeatureSetIdBlockCraft = "BlockCraft";
inline constexpr auto FeatureSetIdBlockItem = "BlcokItem";
inline constexpr auto FeatureSetIdBlockAgent = "BlcokAgent";
inline constexpr auto FeatureSetIdBlockTrade = "BlcokTrade";
inline constexpr auto FeatureSetIdTransferMarketBulkPurchase = "TransferMarketBulkPurchase";

/// The dotted path of each feature in the server's feature set. A feature is on when its path exists, whatever the
/// value.
const OrderedMap<std::string, std::string>& FeatureMap();

/// The screens that each blocking feature closes while it is on.
const OrderedMap<std::string, FeatureSetScreenType>& FeatureSetToScreenTypeMap();

} // namespace FeatureSetConstants

} // namespace VEXO::Game
