/*
 * Gathers the game's static tables into one aggregate, so that a single object carries them all. A
 * member takes one of three shapes. A Ref holds a table that is one settings object, a StaticRows
 * holds rows found by a text key, and a plain OrderedMap holds tables whose entries are bare
 * values, lists or further maps. The shape decides how a caller looks something up, so check it
 * before copying the access code of a neighbouring table.
 */
#pragma once

#include "Server/Static/ClubRows.h"
#include "Server/Static/CraftRows.h"
#include "Server/Static/GrowthRows.h"
#include "Server/Static/ItemRows.h"
#include "Server/Static/PresentationRows.h"
#include "Server/Static/RankRows.h"
#include "Server/Static/TeamColorRows.h"
#include "Server/Static/TradeRows.h"

namespace VEXO::Server {

/// Every table but the feature set and the weekly live performance, under its resource name.
struct StaticData {
    StaticRows<StaticACCOUNTEXPFORCLIENT> Staticaccountexpforclient;
    StaticRows<StaticBOOST> Staticboost;
    StaticRows<StaticBOOST_EFFECTS> StaticboostEffects;
    Ref<StaticCLUBHOUSE_INFO> StaticclubhouseInfo;
    Ref<StaticCLUBRANKTABLE_CONFIG> StaticclubranktableConfig;
    // Three conclusion-reward tables share this row type: this one, the group-rank one and the
    // manage-mode one. A change to StaticPromotionStayRelegation therefore changes how all three
    // are read.
    StaticRows<StaticPromotionStayRelegation> StaticclubranktableDivisionConclusionReward;
    StaticRows<StaticCLUBRANKTABLE_DIVISION_LEAGUE> StaticclubranktableDivisionLeague;
    StaticRows<StaticCONFIG_CLASS_ACTIONSHOT_PLAYERS> StaticconfigClassActionshotPlayers;
    StaticRows<StaticCONFIG_CLASS_CONFIG> StaticconfigClassConfig;
    StaticRows<StaticPLAYER_ACTIONSHOT_VERSION> StaticplayerActionshotVersion;
    // The integers are stored bare here, so a lookup yields the number itself.
    // StaticteamcolorboostCompare and Staticteammanagement wrap theirs in StaticValue, and there
    // the number is one step further, in Value.
    OrderedMap<std::string, std::int64_t> Staticconstants;
    Ref<StaticFAN_SATISFACTION_LV> StaticfanSatisfactionLv;
    Ref<StaticFAN_STATIC_VALUES> StaticfanStaticValues;
    OrderedMap<std::string, std::int64_t> StaticfootballGroupCrest;
    OrderedMap<std::string, std::int64_t> StaticfootballGroupJersey;
    StaticRows<StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD> StaticgroupranktableChampionsMatchWinReward;
    Ref<StaticGROUPRANKTABLE_CONFIG> StaticgroupranktableConfig;
    StaticRows<StaticPromotionStayRelegation> StaticgroupranktableDivisionConclusionReward;
    Ref<StaticGROUPRANKTABLE2VS2_CONFIG> Staticgroupranktable2Vs2Config;
    StaticRows<StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE> StaticgroupranktablemanagemodeChampionsLeague;
    StaticRows<StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_MATCH_WIN_REWARD>
        StaticgroupranktablemanagemodeChampionsMatchWinReward;
    Ref<StaticGROUPRANKTABLEMANAGEMODE_CONFIG> StaticgroupranktablemanagemodeConfig;
    StaticRows<StaticPromotionStayRelegation> StaticgroupranktablemanagemodeDivisionConclusionReward;
    // Two text keys are needed, the outer one first, and they lead to a list of item counts, so
    // one pair of keys can grant several items.
    OrderedMap<std::string, OrderedMap<std::string, std::vector<Ref<StaticItemCount>>>>
        StaticgroupranktablemanagemodeSeasonRewardDivision;
    // Nested like the division rewards above, but the inner key leads to a single row and not to a
    // list.
    OrderedMap<std::string, StaticRows<StaticGROUPRANKTABLEMANAGEMODE_SEASON_REWARD_RANK>>
        StaticgroupranktablemanagemodeSeasonRewardRank;
    OrderedMap<std::string, std::vector<Ref<StaticINSTANT_ITEM_ICON>>> StaticinstantItemIcon;
    StaticRows<StaticITEM> Staticitem;
    Ref<StaticUGC> Staticugc;
    StaticRows<StaticM_FEGUIDE> StaticmFeguide;
    StaticRows<StaticM_OWNERCREATIONTEAMSELECT> StaticmOwnercreationteamselect;
    Ref<StaticM_PLAYER_ATTRIBUTE_MAPPING> StaticmPlayerAttributeMapping;
    StaticRows<StaticM_TEAMOVR_TACTIC> StaticmTeamovrTactic;
    Ref<StaticMAX_TRADELIST> StaticmaxTradelist;
    Ref<StaticMOBILEMANAGERMODE> Staticmobilemanagermode;
    StaticRows<StaticPLAYER_CRAFT_ICON> StaticplayerCraftIcon;
    Ref<StaticPLAYER_GROWTH> StaticplayerGrowth;
    StaticRows<StaticPLAYERCRAFTBASICFORCLIENT> Staticplayercraftbasicforclient;
    StaticRows<StaticPLAYERCRAFTREWARD> Staticplayercraftreward;
    Ref<StaticPLAYERCRAFTSTATICVALUES> Staticplayercraftstaticvalues;
    StaticRows<StaticPLAYEREXP_ADAPTATIONEXP> StaticplayerexpAdaptationexp;
    StaticRows<StaticPLAYERTRAIT> Staticplayertrait;
    Ref<StaticRECYCLE_CONFIG> StaticrecycleConfig;
    StaticRows<StaticSTADIUM_BASIC> StaticstadiumBasic;
    Ref<StaticTEAMCOLORBOOST_CATEGORY> StaticteamcolorboostCategory;
    StaticRows<StaticTEAMCOLORBOOST_MISSIONS> StaticteamcolorboostMissions;
    // Each entry is an object such as {"value": 3}, not a bare 3. Declaring it as a map of
    // integers would no longer match that form.
    OrderedMap<std::string, Ref<StaticValue<std::int64_t>>> StaticteamcolorboostCompare;
    StaticRows<StaticTEAMCOLORBOOSTS> Staticteamcolorboosts;
    OrderedMap<std::string, Ref<StaticValue<std::int64_t>>> Staticteammanagement;
    StaticRows<StaticTRAININGCOACH_LIST> StatictrainingcoachList;
    StaticRows<StaticTRAININGCOACH_TRAITS> StatictrainingcoachTraits;
    Ref<StaticUNIT_CONVERSION> StaticunitConversion;
    StaticRows<StaticVIP_BENEFITS> StaticvipBenefits;
    Ref<StaticVIP_SETTINGS> StaticvipSettings;
    // The key is an integer here and in StaticagentEffectPreset, while StaticRows takes text: id 7
    // is looked up as 7 in these two, but as "7" in a StaticRows table keyed by id. One key may
    // hold several entries, hence the list.
    OrderedMap<std::int64_t, std::vector<Ref<StaticMULTI_ITEM_USE_BLACK_LIST>>> StaticmultiItemUseBlackList;
    OrderedMap<std::string, std::string> StaticcontentsProbLink;
    Ref<StaticBOUND_PLAYER_INFO> StaticboundPlayerInfo;
    Ref<StaticTHEME> Statictheme;
    Ref<StaticTRADE_CONFIG> StatictradeConfig;
    OrderedMap<std::int64_t, Ref<StaticAGENT_EFFECT_PRESET>> StaticagentEffectPreset;
    // The schema that ties the members to their JSON keys. A table added above needs its key there
    // too.
    static const Schema& Keys();
};

} // namespace VEXO::Server
