/*
 * Holds two tables keyed by the same feature ids: one gives the path to look up in the server's
 * feature table, the other the screen that a blocking feature closes. Each is built on the first
 * call and then shared by reference for the rest of the run.
 */
#include "Game/ConstantData/FeatureSetConstants.h"

namespace VEXO::Game {

namespace FeatureSetConstants {

// Ids and paths follow no common pattern, so neither can be derived from the other:
// "CraftBpProtect" leads to "craft.bp_protection". A dot steps into a nested object. Since
// existence alone switches a feature on, "newscenter.personal" cannot be on without "newscenter"
// being on too.
const OrderedMap<std::string, std::string>& FeatureMap() {
    static const OrderedMap<std::string, std::string> map = {
        {FeatureSetIdGroupRankMobileManager, "grouprankmode.mobilemanager"},
        {FeatureSetIdShopChargeExclusiveCurrency, "shop.charge.exclusivecurrency"},
        {FeatureSetIdNewsCenter, "newscenter"},
        {FeatureSetIdNewsCenterPersonal, "newscenter.personal"},
        {FeatureSetIdRecycleClub, "clubdashboardmenu.teammanaging.recycle"},
        {FeatureSetIdRecycleGroup, "groupdashboardmenu.teammanaging.recycle"},
        {FeatureSetIdMobileOptionCoupon, "mobile.option.coupon"},
        {FeatureSetIdMobileOptionSupportRestore, "mobile.option.support_restore"},
        {FeatureSetIdPartnerService, "mobile.option.partner_service"},
        {FeatureSetIdWebBanner, "mobile.webbanner"},
        {FeatureSetIdAgentSpecialTab, "mobile.special_player_agent"},
        {FeatureSetIdPlayerLock, "playerlock"},
        {FeatureSetIdClubSystem, "club_system"},
        {FeatureSetIdSpecialCoach, "specialcoach"},
        {FeatureSetIdCraftRetry, "craft.retry"},
        {FeatureSetIdCraftProtect, "craft.protect"},
        {FeatureSetIdCraftBpProtect, "craft.bp_protection"},
        {FeatureSetIdMiit, "miit"},
        {FeatureSetIdIpProvince, "ip_province"},
        {FeatureSetIdSurvey, "survey"},
        {FeatureSetIdAccountSafeguard, "account.safeguard"},
        {FeatureSetIdBpConversion, "bp_conversion"},
        {FeatureSetIdTrainingCoachBookIntegrated, "book.integrated"},
        {FeatureSetIdBlockTransferMarket, "mobile.block.transfermarket"},
        {FeatureSetIdBlockCraft, "mobile.block.craft"},
        {FeatureSetIdBlockItem, "mobile.block.item"},
        {FeatureSetIdBlockAgent, "mobile.block.agent"},
        {FeatureSetIdBlockTrade, "mobile.block.trade"},
        {FeatureSetIdTransferMarketBulkPurchase, "transfermarket.bulk_purchase"},
    };
    return map;
}

// Ids that block no screen are absent, and no entry gives `None`, so a lookup has to allow for a
// miss. A blocking id needs its entry in `FeatureMap` as well, because `CheckFeatureById` reports
// an id without a path as off.
const OrderedMap<std::string, FeatureSetScreenType>& FeatureSetToScreenTypeMap() {
    static const OrderedMap<std::string, FeatureSetScreenType> map = {
        {FeatureSetIdBlockTransferMarket, FeatureSetScreenType::TransferMarket},
        {FeatureSetIdBlockCraft, FeatureSetScreenType::Craft},
        {FeatureSetIdBlockItem, FeatureSetScreenType::Item},
        {FeatureSetIdBlockAgent, FeatureSetScreenType::Agent},
        {FeatureSetIdBlockTrade, FeatureSetScreenType::Trade},
    };
    return map;
}

} // namespace FeatureSetConstants

} // namespace VEXO::Game
