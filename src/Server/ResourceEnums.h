#pragma once

#include "Engine/Base/Enum.h"

namespace VEXO::Server {

// clang-format off
/// What a resource record can be about. Only the names travel.
VEXO_ENUM(ResourceEnums,
    // The user's own data and the live game.
    GroupRankedLeague, GroupRankedManagerLeague, GroupRankedLeague2vs2, GroupRankedManagerSeasonInfo,
    GroupRankedManagerChampionsTop100, GroupRankedChampionsTop100, GroupRanked2vs2ChampionsTop100,
    GroupRankedManagerDivisionDistribution, GroupRankedManagerChampionsStatus, MobileManagerMatchFact, Account, RawBan,
    MobileCashBuyable, MobileCashExpiryHistory, VELLCashExpiryHistory, UgcSynced, Teams, Items, InboxItems,
    OpenedInboxItems, PackPlayers, TeamPackagePlayers, Players, OverlappedTimeLimitedInfo, Crests, Jerseys, Match,
    PlayerLockPasswordStatus, TeamSquadList, TeamSquadLists, TradeFavoritePlayers, TradeSellOrders, TradeSellResult,
    TradeBuyOrders, TradePopularPlayers, TradeCancelResult, TradeReorderResult, Trainers, TrainerTeamInfos,
    TrainerCandidateWithExtraData, EventInstances, LivePerformanceVersionClient, CheckLPVersion, Missions,
    MissionGauges, ClubDashboardInfo, MobileManagerMatchState, OrderSummaries, SeasonReward, MPlayGuide,
    MultiItemUseResult, Scouters, SurveyInfo, RecycleStatus, TradeBasePriceHistories, PlayersBasePrices,
    BasePriceSummaries, PiaAgreement, RosterUpdateReward, UserProfile, TeamProfile, MatchHistory, MatchHistories,
    AgentCategories, AgentSummaries, AgentItemConditionCodes, AgentConfig, MultiRequestProgress, SpidAgentSummaries,
    WebmallEventTabs, WebmallEventGachas, WebmallEventGachaBluemarbles, WebmallUser, WebmallRewards,
    WebmallVisitedEventTabs, DailyBasePriceInfo, DailyBasePrices, ClubhouseSponsor, ItemUseResult, RecycleRewards,
    UseCouponResult, PlayerCraftResult, CraftProtectionConfig, CraftProtectionSpidConfig, GroupRankedHistories,
    GroupRankedManagerHistories, GroupRanked2vs2Histories, ClubRankedHistories, SSFGroupRanked4vs4Histories,
    ShopDisplay, ShopProducts, ShopProductInfos, ShopPurchaseInfos, ShopTargetedInfo, NewsCenterInfo, Enqueue,

    // The static tables: "Static" and the table's name.
    StaticACCOUNTEXPFORCLIENT, StaticBOOST, StaticBOOST_EFFECTS, StaticCLUBHOUSE_INFO, StaticCLUBRANKTABLE_CONFIG,
    StaticCLUBRANKTABLE_DIVISION_CONCLUSION_REWARD, StaticCLUBRANKTABLE_DIVISION_LEAGUE,
    StaticCONFIG_CLASS_ACTIONSHOT_PLAYERS, StaticCONFIG_CLASS_CONFIG, StaticPLAYER_ACTIONSHOT_VERSION, StaticCONSTANTS,
    StaticFAN_SATISFACTION_LV, StaticFAN_STATIC_VALUES, StaticFEATURESET, StaticFOOTBALL_GROUP_CREST,
    StaticFOOTBALL_GROUP_JERSEY, StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD, StaticGROUPRANKTABLE_CONFIG,
    StaticGROUPRANKTABLE_DIVISION_CONCLUSION_REWARD, StaticGROUPRANKTABLE2VS2_CONFIG,
    StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE, StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_MATCH_WIN_REWARD,
    StaticGROUPRANKTABLEMANAGEMODE_CONFIG, StaticGROUPRANKTABLEMANAGEMODE_DIVISION_CONCLUSION_REWARD,
    StaticGROUPRANKTABLEMANAGEMODE_SEASON_REWARD_DIVISION, StaticGROUPRANKTABLEMANAGEMODE_SEASON_REWARD_RANK,
    StaticINSTANT_ITEM_ICON, StaticITEMS, StaticUGC, StaticM_FEGUIDE, StaticM_OWNERCREATIONTEAMSELECT,
    StaticM_PLAYER_ATTRIBUTE_MAPPING, StaticM_TEAMOVR_TACTIC, StaticMAX_TRADELIST, StaticMOBILEMANAGERMODE,
    StaticPLAYER_CRAFT_ICON, StaticPLAYER_GROWTH, StaticPLAYERCRAFTBASICFORCLIENT, StaticPLAYERCRAFTREWARD,
    StaticPLAYERCRAFTSTATICVALUES, StaticPLAYEREXP_ADAPTATIONEXP, StaticPLAYERTRAIT, StaticRECYCLE_CONFIG,
    StaticSTADIUM_BASIC, StaticTEAMCOLORBOOST_CATEGORY, StaticTEAMCOLORBOOST_MISSIONS, StaticTEAMCOLORBOOST_COMPARE,
    StaticTEAMCOLORBOOSTS, StaticTEAMMANAGEMENT, StaticTRAININGCOACH_LIST, StaticTRAININGCOACH_TRAITS,
    StaticUNIT_CONVERSION, StaticVIP_BENEFITS, StaticVIP_SETTINGS, StaticLIVE_PERFORMANCE, StaticBOUND_PLAYER_INFO,
    StaticMULTI_ITEM_USE_BLACK_LIST, StaticCONTENTS_PROB_LINK, StaticTHEME, StaticTRADE_CONFIG,
    StaticAGENT_EFFECT_PRESET,

    SystemNotifications,

    // Named by the reply that hands over bought players. It comes after the server's own list, so that every name of
    // that list keeps its number.
    Transfers);
// clang-format on

} // namespace VEXO::Server
