#include "Server/Static/StaticData.h"

#include "Engine/Json/Record.h"

namespace VEXO::Server {

template <class T>
VEXO_RECORD(StaticValue<T>, Key("value", &StaticValue::Value))

template struct StaticValue<std::int64_t>;
template struct StaticValue<double>;
template struct StaticValue<bool>;
template struct StaticValue<std::string>;

VEXO_RECORD(Constraint, Key("min", &Constraint::Min), Key("max", &Constraint::Max))

VEXO_RECORD(ConstraintClass, Key("whitelist", &ConstraintClass::Whitelist),
            Key("blacklist", &ConstraintClass::Blacklist))

VEXO_RECORD(Constraints, Key("ovr", &Constraints::Ovr), Key("grade", &Constraints::Grade),
            Key("price", &Constraints::Price), Key("class", &Constraints::Class))

VEXO_RECORD(PriceClassAlias, Key("alias", &PriceClassAlias::Alias), Key("class", &PriceClassAlias::Class),
            Key("grades", &PriceClassAlias::Grades))

VEXO_RECORD(RewardItem, Key("id", &RewardItem::Id), Key("count", &RewardItem::Count))

VEXO_RECORD(StaticItemCount, Key("itemcode", &StaticItemCount::Itemcode), Key("count", &StaticItemCount::Count),
            Key("expand", &StaticItemCount::Expand))

VEXO_RECORD(
    StaticData, Key("StaticACCOUNTEXPFORCLIENT", &StaticData::Staticaccountexpforclient),
    Key("StaticBOOST", &StaticData::Staticboost), Key("StaticBOOST_EFFECTS", &StaticData::StaticboostEffects),
    Key("StaticCLUBHOUSE_INFO", &StaticData::StaticclubhouseInfo),
    Key("StaticCLUBRANKTABLE_CONFIG", &StaticData::StaticclubranktableConfig),
    Key("StaticCLUBRANKTABLE_DIVISION_CONCLUSION_REWARD", &StaticData::StaticclubranktableDivisionConclusionReward),
    Key("StaticCLUBRANKTABLE_DIVISION_LEAGUE", &StaticData::StaticclubranktableDivisionLeague),
    Key("StaticCONFIG_CLASS_ACTIONSHOT_PLAYERS", &StaticData::StaticconfigClassActionshotPlayers),
    Key("StaticCONFIG_CLASS_CONFIG", &StaticData::StaticconfigClassConfig),
    Key("StaticPLAYER_ACTIONSHOT_VERSION", &StaticData::StaticplayerActionshotVersion),
    Key("StaticCONSTANTS", &StaticData::Staticconstants),
    Key("StaticFAN_SATISFACTION_LV", &StaticData::StaticfanSatisfactionLv),
    Key("StaticFAN_STATIC_VALUES", &StaticData::StaticfanStaticValues),
    Key("StaticFOOTBALL_GROUP_CREST", &StaticData::StaticfootballGroupCrest),
    Key("StaticFOOTBALL_GROUP_JERSEY", &StaticData::StaticfootballGroupJersey),
    Key("StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD", &StaticData::StaticgroupranktableChampionsMatchWinReward),
    Key("StaticGROUPRANKTABLE_CONFIG", &StaticData::StaticgroupranktableConfig),
    Key("StaticGROUPRANKTABLE_DIVISION_CONCLUSION_REWARD", &StaticData::StaticgroupranktableDivisionConclusionReward),
    Key("StaticGROUPRANKTABLE2VS2_CONFIG", &StaticData::Staticgroupranktable2Vs2Config),
    Key("StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE", &StaticData::StaticgroupranktablemanagemodeChampionsLeague),
    Key("StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_MATCH_WIN_REWARD",
        &StaticData::StaticgroupranktablemanagemodeChampionsMatchWinReward),
    Key("StaticGROUPRANKTABLEMANAGEMODE_CONFIG", &StaticData::StaticgroupranktablemanagemodeConfig),
    Key("StaticGROUPRANKTABLEMANAGEMODE_DIVISION_CONCLUSION_REWARD",
        &StaticData::StaticgroupranktablemanagemodeDivisionConclusionReward),
    Key("StaticGROUPRANKTABLEMANAGEMODE_SEASON_REWARD_DIVISION",
        &StaticData::StaticgroupranktablemanagemodeSeasonRewardDivision),
    Key("StaticGROUPRANKTABLEMANAGEMODE_SEASON_REWARD_RANK",
        &StaticData::StaticgroupranktablemanagemodeSeasonRewardRank),
    Key("StaticINSTANT_ITEM_ICON", &StaticData::StaticinstantItemIcon), Key("StaticITEM", &StaticData::Staticitem),
    Key("StaticUGC", &StaticData::Staticugc), Key("StaticM_FEGUIDE", &StaticData::StaticmFeguide),
    Key("StaticM_OWNERCREATIONTEAMSELECT", &StaticData::StaticmOwnercreationteamselect),
    Key("StaticM_PLAYER_ATTRIBUTE_MAPPING", &StaticData::StaticmPlayerAttributeMapping),
    Key("StaticM_TEAMOVR_TACTIC", &StaticData::StaticmTeamovrTactic),
    Key("StaticMAX_TRADELIST", &StaticData::StaticmaxTradelist),
    Key("StaticMOBILEMANAGERMODE", &StaticData::Staticmobilemanagermode),
    Key("StaticPLAYER_CRAFT_ICON", &StaticData::StaticplayerCraftIcon),
    Key("StaticPLAYER_GROWTH", &StaticData::StaticplayerGrowth),
    Key("StaticPLAYERCRAFTBASICFORCLIENT", &StaticData::Staticplayercraftbasicforclient),
    Key("StaticPLAYERCRAFTREWARD", &StaticData::Staticplayercraftreward),
    Key("StaticPLAYERCRAFTSTATICVALUES", &StaticData::Staticplayercraftstaticvalues),
    Key("StaticPLAYEREXP_ADAPTATIONEXP", &StaticData::StaticplayerexpAdaptationexp),
    Key("StaticPLAYERTRAIT", &StaticData::Staticplayertrait),
    Key("StaticRECYCLE_CONFIG", &StaticData::StaticrecycleConfig),
    Key("StaticSTADIUM_BASIC", &StaticData::StaticstadiumBasic),
    Key("StaticTEAMCOLORBOOST_CATEGORY", &StaticData::StaticteamcolorboostCategory),
    Key("StaticTEAMCOLORBOOST_MISSIONS", &StaticData::StaticteamcolorboostMissions),
    Key("StaticTEAMCOLORBOOST_COMPARE", &StaticData::StaticteamcolorboostCompare),
    Key("StaticTEAMCOLORBOOSTS", &StaticData::Staticteamcolorboosts),
    Key("StaticTEAMMANAGEMENT", &StaticData::Staticteammanagement),
    Key("StaticTRAININGCOACH_LIST", &StaticData::StatictrainingcoachList),
    Key("StaticTRAININGCOACH_TRAITS", &StaticData::StatictrainingcoachTraits),
    Key("StaticUNIT_CONVERSION", &StaticData::StaticunitConversion),
    Key("StaticVIP_BENEFITS", &StaticData::StaticvipBenefits),
    Key("StaticVIP_SETTINGS", &StaticData::StaticvipSettings),
    Key("StaticMULTI_ITEM_USE_BLACK_LIST", &StaticData::StaticmultiItemUseBlackList),
    Key("StaticCONTENTS_PROB_LINK", &StaticData::StaticcontentsProbLink),
    Key("StaticBOUND_PLAYER_INFO", &StaticData::StaticboundPlayerInfo), Key("StaticTHEME", &StaticData::Statictheme),
    Key("StaticTRADE_CONFIG", &StaticData::StatictradeConfig),
    Key("StaticAGENT_EFFECT_PRESET", &StaticData::StaticagentEffectPreset))

} // namespace VEXO::Server
