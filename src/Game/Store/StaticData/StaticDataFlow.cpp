/*
 * Connects each static server resource to the action that announces its new value, and follows the
 * references between items. Activation sets up all the connections once; from then on records lead
 * to actions, and the store's reducers keep what the actions carry. Item updates take one more
 * step: the codes named by the rewards, requirements and random boxes of the rows are gathered and
 * handed to the API wrapper, so that the referred rows can be fetched too.
 */
#include "Game/Store/StaticData/StaticDataFlow.h"

#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

namespace {

// Adds the code of every item that this one names, in the order reward, reward list, required
// item, random box. It appends without clearing, so one list can collect the codes of many items,
// and a code named twice is added twice. A reward with id 7, a reward list with items 8 and 9 and
// no options give "7", "8", "9".
void AppendReferredCodes(const Server::StaticITEM& item, std::vector<std::string>& codes) {
    // The rows hold codes as numbers, but the fetch takes them as text.
    const auto append = [&](std::int64_t code) { codes.push_back(std::to_string(code)); };
    // A missing list counts as an empty one. The entries themselves are dereferenced unchecked, so
    // a list must not hold null entries.
    const auto appendAll = [&](const auto& entries) {
        if (!entries)
            return;
        for (const auto& entry : *entries)
            append(entry->ItemId);
    };
    // A single reward names its item by `Id`, while the entries of the lists use `ItemId`.
    if (item.Reward)
        append(item.Reward->Id);
    appendAll(item.RewardList);
    // Everything below reads the options, so a reference that lies outside them has to be
    // collected above this return.
    if (!item.Opts)
        return;
    // Tests whether a code is present, not its value, so a code of 0 would be added as well.
    if (item.Opts->RequiredItemId)
        append(*item.Opts->RequiredItemId);
    appendAll(item.Opts->RandomboxRate);
}

} // namespace

// The three parts of each connection, action, resource and state field, must belong to the same
// table. The compiler catches a mix-up only where the value types differ. A new table needs a
// connection here, an action, a state field and a reducer in the store.
void StaticDataFlow::OnActivated() {
    Register(&StaticDataFlow::OnItemsUpdated);

    using enum Server::ResourceEnums;
    using State = StaticDataState;
    ConnectToResource<AccountExpForClientUpdatedAction>(StaticACCOUNTEXPFORCLIENT, &State::AccountExpForClient);
    ConnectToResource<BoostUpdatedAction>(StaticBOOST, &State::Boost);
    ConnectToResource<BoostEffectsUpdatedAction>(StaticBOOST_EFFECTS, &State::BoostEffects);
    ConnectToResource<ClubHouseInfoUpdatedAction>(StaticCLUBHOUSE_INFO, &State::ClubHouseInfo);
    ConnectToResource<ClubRankTableConfigUpdatedAction>(StaticCLUBRANKTABLE_CONFIG, &State::ClubRankTableConfig);
    // One of three connections whose tables have the same row type; the other two are the group
    // and the manager mode conclusion rewards. Exchanging their fields would go unnoticed by the
    // compiler.
    ConnectToResource<ClubRankTableDivisionConclusionRewardUpdatedAction>(
        StaticCLUBRANKTABLE_DIVISION_CONCLUSION_REWARD, &State::ClubRankTableDivisionConclusionReward);
    ConnectToResource<ClubRankTableDivisionLeagueUpdatedAction>(StaticCLUBRANKTABLE_DIVISION_LEAGUE,
                                                                &State::ClubRankTableDivisionLeague);
    ConnectToResource<ConfigClassActionShotPlayersUpdatedAction>(StaticCONFIG_CLASS_ACTIONSHOT_PLAYERS,
                                                                 &State::ConfigClassActionShotPlayers);
    ConnectToResource<ConfigClassConfigUpdatedAction>(StaticCONFIG_CLASS_CONFIG, &State::ConfigClassConfig);
    ConnectToResource<PlayerActionShotVersionUpdateAction>(StaticPLAYER_ACTIONSHOT_VERSION,
                                                           &State::PlayerActionShotVersion);
    // The constants, the group crests and the group jerseys are all `StaticNumbers`, so here too
    // only the names keep them apart.
    ConnectToResource<ConstantsUpdatedAction>(StaticCONSTANTS, &State::Constants);
    ConnectToResource<FanSatisfactionLvUpdatedAction>(StaticFAN_SATISFACTION_LV, &State::FanSatisfactionLv);
    ConnectToResource<FanStaticValuesUpdatedAction>(StaticFAN_STATIC_VALUES, &State::FanStaticValues);
    ConnectToResource<FeatureSetUpdatedAction>(StaticFEATURESET, &State::FeatureSet);
    ConnectToResource<FootballGroupCrestUpdatedAction>(StaticFOOTBALL_GROUP_CREST, &State::FootballGroupCrest);
    ConnectToResource<FootballGroupJerseyUpdatedAction>(StaticFOOTBALL_GROUP_JERSEY, &State::FootballGroupJersey);
    ConnectToResource<GroupRankTableChampionsMatchWinRewardUpdatedAction>(
        StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD, &State::GroupRankTableChampionsMatchWinReward);
    ConnectToResource<GroupRankTableConfigUpdatedAction>(StaticGROUPRANKTABLE_CONFIG, &State::GroupRankTableConfig);
    ConnectToResource<GroupRankTableDivisionConclusionRewardUpdatedAction>(
        StaticGROUPRANKTABLE_DIVISION_CONCLUSION_REWARD, &State::GroupRankTableDivisionConclusionReward);
    ConnectToResource<GroupRankTable2Vs2ConfigUpdatedAction>(StaticGROUPRANKTABLE2VS2_CONFIG,
                                                             &State::GroupRankTable2Vs2Config);
    ConnectToResource<GroupRankTableManageModeChampionsLeagueUpdatedAction>(
        StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE, &State::GroupRankTableManageModeChampionsLeague);
    ConnectToResource<GroupRankTableManageModeChampionsMatchWinRewardUpdatedAction>(
        StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_MATCH_WIN_REWARD,
        &State::GroupRankTableManageModeChampionsMatchWinReward);
    ConnectToResource<GroupRankTableManageModeConfigUpdatedAction>(StaticGROUPRANKTABLEMANAGEMODE_CONFIG,
                                                                   &State::GroupRankTableManageModeConfig);
    ConnectToResource<GroupRankTableManageModeDivisionConclusionRewardUpdatedAction>(
        StaticGROUPRANKTABLEMANAGEMODE_DIVISION_CONCLUSION_REWARD,
        &State::GroupRankTableManageModeDivisionConclusionReward);
    // The division and the rank rewards of a season have table types of their own, unlike the
    // conclusion rewards above.
    ConnectToResource<GroupRankTableManageModeSeasonRewardDivisionUpdatedAction>(
        StaticGROUPRANKTABLEMANAGEMODE_SEASON_REWARD_DIVISION, &State::GroupRankTableManageModeSeasonRewardDivision);
    ConnectToResource<GroupRankTableManageModeSeasonRewardRankUpdatedAction>(
        StaticGROUPRANKTABLEMANAGEMODE_SEASON_REWARD_RANK, &State::GroupRankTableManageModeSeasonRewardRank);
    ConnectToResource<InstantItemIconUpdatedAction>(StaticINSTANT_ITEM_ICON, &State::InstantItemIcon);
    // The resulting action also comes back to this flow, in `OnItemsUpdated`.
    ConnectToResource<ItemsUpdatedAction>(StaticITEMS, &State::Items);
    // The field is `StaticUgc`, although the action's member is called `Ugc`.
    ConnectToResource<UgcUpdatedAction>(StaticUGC, &State::StaticUgc);
    ConnectToResource<FeGuideUpdatedAction>(StaticM_FEGUIDE, &State::FeGuide);
    ConnectToResource<OwnerCreationTeamSelectUpdatedAction>(StaticM_OWNERCREATIONTEAMSELECT,
                                                            &State::OwnerCreationTeamSelect);
    ConnectToResource<PlayerAttributeMappingUpdatedAction>(StaticM_PLAYER_ATTRIBUTE_MAPPING,
                                                           &State::PlayerAttributeMapping);
    ConnectToResource<TeamOvrTacticUpdatedAction>(StaticM_TEAMOVR_TACTIC, &State::TeamOvrTactic);
    ConnectToResource<MaxTradeListUpdatedAction>(StaticMAX_TRADELIST, &State::MaxTradeList);
    ConnectToResource<MobileManagerModeUpdatedAction>(StaticMOBILEMANAGERMODE, &State::MobileManagerMode);
    ConnectToResource<PlayerCraftIconUpdatedAction>(StaticPLAYER_CRAFT_ICON, &State::PlayerCraftIcon);
    ConnectToResource<PlayerGrowthUpdatedAction>(StaticPLAYER_GROWTH, &State::PlayerGrowth);
    ConnectToResource<PlayerCraftBasicForClientUpdatedAction>(StaticPLAYERCRAFTBASICFORCLIENT,
                                                              &State::PlayerCraftBasicForClient);
    ConnectToResource<PlayerCraftRewardUpdatedAction>(StaticPLAYERCRAFTREWARD, &State::PlayerCraftReward);
    ConnectToResource<PlayerCraftStaticValuesUpdatedAction>(StaticPLAYERCRAFTSTATICVALUES,
                                                            &State::PlayerCraftStaticValues);
    ConnectToResource<PlayerExpAdaptationExpUpdatedAction>(StaticPLAYEREXP_ADAPTATIONEXP,
                                                           &State::PlayerExpAdaptationExp);
    ConnectToResource<PlayerTraitUpdatedAction>(StaticPLAYERTRAIT, &State::PlayerTrait);
    ConnectToResource<RecycleConfigUpdatedAction>(StaticRECYCLE_CONFIG, &State::RecycleConfig);
    ConnectToResource<StadiumBasicUpdatedAction>(StaticSTADIUM_BASIC, &State::StadiumBasic);
    ConnectToResource<TeamColorBoostCategoryUpdatedAction>(StaticTEAMCOLORBOOST_CATEGORY,
                                                           &State::TeamColorBoostCategory);
    ConnectToResource<TeamColorBoostMissionsUpdatedAction>(StaticTEAMCOLORBOOST_MISSIONS,
                                                           &State::TeamColorBoostMissions);
    // Shares the type `StaticSettings` with the team management table two lines further down.
    ConnectToResource<TeamColorBoostCompareAction>(StaticTEAMCOLORBOOST_COMPARE, &State::TeamColorBoostCompare);
    ConnectToResource<TeamColorBoostsUpdatedAction>(StaticTEAMCOLORBOOSTS, &State::TeamColorBoosts);
    ConnectToResource<TeamManagementUpdatedAction>(StaticTEAMMANAGEMENT, &State::TeamManagement);
    ConnectToResource<TrainingCoachListUpdatedAction>(StaticTRAININGCOACH_LIST, &State::TrainingCoachList);
    ConnectToResource<TrainingCoachTraitsUpdatedAction>(StaticTRAININGCOACH_TRAITS, &State::TrainingCoachTraits);
    ConnectToResource<UnitConversionUpdatedAction>(StaticUNIT_CONVERSION, &State::UnitConversion);
    ConnectToResource<VipBenefitsUpdatedAction>(StaticVIP_BENEFITS, &State::VipBenefits);
    ConnectToResource<VipSettingsUpdatedAction>(StaticVIP_SETTINGS, &State::VipSettings);
    ConnectToResource<BoundPlayerInfoUpdatedAction>(StaticBOUND_PLAYER_INFO, &State::BoundPlayerInfo);
    ConnectToResource<MultiItemUseBlackListUpdatedAction>(StaticMULTI_ITEM_USE_BLACK_LIST,
                                                          &State::MultiItemUseBlackList);
    ConnectToResource<ContentsProbLinkUpdatedAction>(StaticCONTENTS_PROB_LINK, &State::ContentsProbLink);
    // `StartScreenFlow` requests this resource once the server info is there, and reacts to the
    // action.
    ConnectToResource<ThemeUpdatedAction>(StaticTHEME, &State::Theme);
    ConnectToResource<TradeConfigUpdatedAction>(StaticTRADE_CONFIG, &State::TradeConfig);
    ConnectToResource<AgentEffectPresetsUpdatedAction>(StaticAGENT_EFFECT_PRESET, &State::AgentEffectPresets);
}

// Gathers the references of all rows in the update into one list, so a single call to the wrapper
// covers them. The table must not be null.
void StaticDataFlow::OnItemsUpdated(const ItemsUpdatedAction& action) {
    std::vector<std::string> codes;
    for (const auto& [code, item] : *action.Items) {
        // A code can stand in the table without a row, and such an entry refers to nothing.
        if (item)
            AppendReferredCodes(*item, codes);
    }
    // Codes that occur twice, or whose rows are already in the table, are not filtered out here.
    // The table goes along with the list, and the call is made even when no code was found. The
    // flow's own token is passed so that the request can be cancelled with the flow.
    _staticDataApiWrapper->FetchStaticItems(action.Items, std::move(codes), false, FlowCancellationToken());
}

} // namespace VEXO::Game
