/*
 * Defines the messages that carry static tables from `StaticDataFlow` to the reducers of
 * `StaticDataState::Store`. Most are stored by a generic reducer that unpacks the action's single
 * member, so an action handled that way must keep exactly one field. Several tables share a value
 * type, which leaves the action type as the thing that tells them apart. Other flows may listen
 * too, as the start screen does for the theme.
 */
#pragma once

#include "Game/Store/StaticData/StaticDataState.h"

// Each action carries the whole new value of one table.
namespace VEXO::Game {

struct AccountExpForClientUpdatedAction {
    StaticTable<Server::StaticACCOUNTEXPFORCLIENT> AccountExpForClient;
};
struct BoostUpdatedAction {
    StaticTable<Server::StaticBOOST> Boost;
};
struct BoostEffectsUpdatedAction {
    StaticTable<Server::StaticBOOST_EFFECTS> BoostEffects;
};
struct ClubHouseInfoUpdatedAction {
    Ref<Server::StaticCLUBHOUSE_INFO> ClubHouseInfo;
};
struct ClubRankTableConfigUpdatedAction {
    Ref<Server::StaticCLUBRANKTABLE_CONFIG> ClubRankTableConfig;
};
// Has the same row type as the two other division conclusion tables, for the group and the manager
// mode rankings. Swapping the fields of two such tables would still compile, so check the names
// when wiring them.
struct ClubRankTableDivisionConclusionRewardUpdatedAction {
    StaticTable<Server::StaticPromotionStayRelegation> ClubRankTableDivisionConclusionReward;
};
struct ClubRankTableDivisionLeagueUpdatedAction {
    StaticTable<Server::StaticCLUBRANKTABLE_DIVISION_LEAGUE> ClubRankTableDivisionLeague;
};
struct ConfigClassActionShotPlayersUpdatedAction {
    StaticTable<Server::StaticCONFIG_CLASS_ACTIONSHOT_PLAYERS> ConfigClassActionShotPlayers;
};
struct ConfigClassConfigUpdatedAction {
    StaticTable<Server::StaticCONFIG_CLASS_CONFIG> ConfigClassConfig;
};
// Handled like the other update actions, though its name ends differently.
struct PlayerActionShotVersionUpdateAction {
    StaticTable<Server::StaticPLAYER_ACTIONSHOT_VERSION> PlayerActionShotVersion;
};
// Numbers looked up by name. The store's getters read limits and rewards from here, and some of
// them supply a default.
struct ConstantsUpdatedAction {
    StaticNumbers Constants;
};
struct FanSatisfactionLvUpdatedAction {
    Ref<Server::StaticFAN_SATISFACTION_LV> FanSatisfactionLv;
};
struct FanStaticValuesUpdatedAction {
    Ref<Server::StaticFAN_STATIC_VALUES> FanStaticValues;
};
// Kept as raw JSON, without a typed row.
struct FeatureSetUpdatedAction {
    Json FeatureSet;
};
struct FootballGroupCrestUpdatedAction {
    StaticNumbers FootballGroupCrest;
};
struct FootballGroupJerseyUpdatedAction {
    StaticNumbers FootballGroupJersey;
};
struct GroupRankTableChampionsMatchWinRewardUpdatedAction {
    StaticTable<Server::StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD> GroupRankTableChampionsMatchWinReward;
};
struct GroupRankTableConfigUpdatedAction {
    Ref<Server::StaticGROUPRANKTABLE_CONFIG> GroupRankTableConfig;
};
struct GroupRankTableDivisionConclusionRewardUpdatedAction {
    StaticTable<Server::StaticPromotionStayRelegation> GroupRankTableDivisionConclusionReward;
};
struct GroupRankTable2Vs2ConfigUpdatedAction {
    Ref<Server::StaticGROUPRANKTABLE2VS2_CONFIG> GroupRankTable2Vs2Config;
};
struct GroupRankTableManageModeChampionsLeagueUpdatedAction {
    StaticTable<Server::StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE> GroupRankTableManageModeChampionsLeague;
};
struct GroupRankTableManageModeChampionsMatchWinRewardUpdatedAction {
    StaticTable<Server::StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_MATCH_WIN_REWARD>
        GroupRankTableManageModeChampionsMatchWinReward;
};
struct GroupRankTableManageModeConfigUpdatedAction {
    Ref<Server::StaticGROUPRANKTABLEMANAGEMODE_CONFIG> GroupRankTableManageModeConfig;
};
struct GroupRankTableManageModeDivisionConclusionRewardUpdatedAction {
    StaticTable<Server::StaticPromotionStayRelegation> GroupRankTableManageModeDivisionConclusionReward;
};
// `SelectDivisionRewardsTable` passes each distinct value of this table on once per subscription.
struct GroupRankTableManageModeSeasonRewardDivisionUpdatedAction {
    DivisionRewardsTable GroupRankTableManageModeSeasonRewardDivision;
};
struct GroupRankTableManageModeSeasonRewardRankUpdatedAction {
    RankRewardsTable GroupRankTableManageModeSeasonRewardRank;
};
// Each key leads to a list of rows. This table and the items have reducers that write through
// `GetForChange`, unlike the rest.
struct InstantItemIconUpdatedAction {
    StaticListTable<std::string, Server::StaticINSTANT_ITEM_ICON> InstantItemIcon;
};
// Handled twice: the store converts the descriptions of new rows and keeps the table, and the flow
// fetches the rows that these rows refer to. The table itself must not be null, but a row in it
// may be.
struct ItemsUpdatedAction {
    StaticTable<Server::StaticITEM> Items;
};
// Stored in the state field `StaticUgc`, the one place where the field is not named after the
// action's member.
struct UgcUpdatedAction {
    Ref<Server::StaticUGC> Ugc;
};
struct FeGuideUpdatedAction {
    StaticTable<Server::StaticM_FEGUIDE> FeGuide;
};
struct OwnerCreationTeamSelectUpdatedAction {
    StaticTable<Server::StaticM_OWNERCREATIONTEAMSELECT> OwnerCreationTeamSelect;
};
struct PlayerAttributeMappingUpdatedAction {
    Ref<Server::StaticM_PLAYER_ATTRIBUTE_MAPPING> PlayerAttributeMapping;
};
struct TeamOvrTacticUpdatedAction {
    StaticTable<Server::StaticM_TEAMOVR_TACTIC> TeamOvrTactic;
};
struct MaxTradeListUpdatedAction {
    Ref<Server::StaticMAX_TRADELIST> MaxTradeList;
};
struct MobileManagerModeUpdatedAction {
    Ref<Server::StaticMOBILEMANAGERMODE> MobileManagerMode;
};
// The highest `Targetgrade` among these rows is what `MaxGrade` returns, so an empty table makes
// that method throw.
struct PlayerCraftIconUpdatedAction {
    StaticTable<Server::StaticPLAYER_CRAFT_ICON> PlayerCraftIcon;
};
// `GetCoachHiringCondition` reads its conditions by the grade written as text.
struct PlayerGrowthUpdatedAction {
    Ref<Server::StaticPLAYER_GROWTH> PlayerGrowth;
};
struct PlayerCraftBasicForClientUpdatedAction {
    StaticTable<Server::StaticPLAYERCRAFTBASICFORCLIENT> PlayerCraftBasicForClient;
};
struct PlayerCraftRewardUpdatedAction {
    StaticTable<Server::StaticPLAYERCRAFTREWARD> PlayerCraftReward;
};
struct PlayerCraftStaticValuesUpdatedAction {
    Ref<Server::StaticPLAYERCRAFTSTATICVALUES> PlayerCraftStaticValues;
};
struct PlayerExpAdaptationExpUpdatedAction {
    StaticTable<Server::StaticPLAYEREXP_ADAPTATIONEXP> PlayerExpAdaptationExp;
};
// Looked up by the `TraitId` inside the row, not by the table's key.
struct PlayerTraitUpdatedAction {
    StaticTable<Server::StaticPLAYERTRAIT> PlayerTrait;
};
struct RecycleConfigUpdatedAction {
    Ref<Server::StaticRECYCLE_CONFIG> RecycleConfig;
};
struct StadiumBasicUpdatedAction {
    StaticTable<Server::StaticSTADIUM_BASIC> StadiumBasic;
};
struct TeamColorBoostCategoryUpdatedAction {
    Ref<Server::StaticTEAMCOLORBOOST_CATEGORY> TeamColorBoostCategory;
};
struct TeamColorBoostMissionsUpdatedAction {
    StaticTable<Server::StaticTEAMCOLORBOOST_MISSIONS> TeamColorBoostMissions;
};
// Its rows hold single values, which `GetTeamColorBoostCompare` lists in table order.
struct TeamColorBoostCompareAction {
    StaticSettings TeamColorBoostCompare;
};
struct TeamColorBoostsUpdatedAction {
    StaticTable<Server::StaticTEAMCOLORBOOSTS> TeamColorBoosts;
};
// Holds the named squad limits, such as the salary cap. A limit that has no row is read as 0.
struct TeamManagementUpdatedAction {
    StaticSettings TeamManagement;
};
// Keyed by the coach code as decimal text, so coach 12 is found under "12".
struct TrainingCoachListUpdatedAction {
    StaticTable<Server::StaticTRAININGCOACH_LIST> TrainingCoachList;
};
struct TrainingCoachTraitsUpdatedAction {
    StaticTable<Server::StaticTRAININGCOACH_TRAITS> TrainingCoachTraits;
};
struct UnitConversionUpdatedAction {
    Ref<Server::StaticUNIT_CONVERSION> UnitConversion;
};
struct VipBenefitsUpdatedAction {
    StaticTable<Server::StaticVIP_BENEFITS> VipBenefits;
};
struct VipSettingsUpdatedAction {
    Ref<Server::StaticVIP_SETTINGS> VipSettings;
};
struct BoundPlayerInfoUpdatedAction {
    Ref<Server::StaticBOUND_PLAYER_INFO> BoundPlayerInfo;
};
// Its keys are integers, while the other list table, for the item icons, has text keys.
struct MultiItemUseBlackListUpdatedAction {
    StaticListTable<std::int64_t, Server::StaticMULTI_ITEM_USE_BLACK_LIST> MultiItemUseBlackList;
};
struct ContentsProbLinkUpdatedAction {
    Ref<OrderedMap<std::string, std::string>> ContentsProbLink;
};
// May carry null, which `StartScreenFlow` checks before it picks a background.
struct ThemeUpdatedAction {
    Ref<Server::StaticTHEME> Theme;
};
struct TradeConfigUpdatedAction {
    Ref<Server::StaticTRADE_CONFIG> TradeConfig;
};
struct AgentEffectPresetsUpdatedAction {
    Ref<OrderedMap<std::int64_t, Ref<Server::StaticAGENT_EFFECT_PRESET>>> AgentEffectPresets;
};

} // namespace VEXO::Game
