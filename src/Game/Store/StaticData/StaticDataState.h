#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/ConstantData/StaticTables.h"

#include <ranges>

namespace VEXO::Game {

/// The server's read-only tables. Each is absent until it has arrived, as all but `Items` and `Theme` do during boot.
/// A table is only ever replaced, so one that is held is a snapshot that any thread may read.
struct StaticDataState final : Core::Store::BaseState, IStaticTables {
    class Store;

    static constexpr auto DataGroupItems = "Items";
    static constexpr auto DataGroupContentsProbLink = "ContentsProbLink";

    StaticTable<Server::StaticACCOUNTEXPFORCLIENT> AccountExpForClient;
    StaticTable<Server::StaticBOOST> Boost;
    StaticTable<Server::StaticBOOST_EFFECTS> BoostEffects;
    Ref<Server::StaticCLUBHOUSE_INFO> ClubHouseInfo;
    Ref<Server::StaticCLUBRANKTABLE_CONFIG> ClubRankTableConfig;
    StaticTable<Server::StaticPromotionStayRelegation> ClubRankTableDivisionConclusionReward;
    StaticTable<Server::StaticCLUBRANKTABLE_DIVISION_LEAGUE> ClubRankTableDivisionLeague;
    StaticTable<Server::StaticCONFIG_CLASS_ACTIONSHOT_PLAYERS> ConfigClassActionShotPlayers;
    StaticTable<Server::StaticCONFIG_CLASS_CONFIG> ConfigClassConfig;
    StaticTable<Server::StaticPLAYER_ACTIONSHOT_VERSION> PlayerActionShotVersion;
    StaticNumbers Constants;
    Ref<Server::StaticFAN_SATISFACTION_LV> FanSatisfactionLv;
    Ref<Server::StaticFAN_STATIC_VALUES> FanStaticValues;
    Json FeatureSet;
    StaticNumbers FootballGroupCrest;
    StaticNumbers FootballGroupJersey;
    StaticTable<Server::StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD> GroupRankTableChampionsMatchWinReward;
    Ref<Server::StaticGROUPRANKTABLE_CONFIG> GroupRankTableConfig;
    StaticTable<Server::StaticPromotionStayRelegation> GroupRankTableDivisionConclusionReward;
    Ref<Server::StaticGROUPRANKTABLE2VS2_CONFIG> GroupRankTable2Vs2Config;
    StaticTable<Server::StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE> GroupRankTableManageModeChampionsLeague;
    StaticTable<Server::StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_MATCH_WIN_REWARD>
        GroupRankTableManageModeChampionsMatchWinReward;
    Ref<Server::StaticGROUPRANKTABLEMANAGEMODE_CONFIG> GroupRankTableManageModeConfig;
    StaticTable<Server::StaticPromotionStayRelegation> GroupRankTableManageModeDivisionConclusionReward;
    DivisionRewardsTable GroupRankTableManageModeSeasonRewardDivision;
    RankRewardsTable GroupRankTableManageModeSeasonRewardRank;
    Ref<Server::StaticUGC> StaticUgc;
    StaticTable<Server::StaticM_FEGUIDE> FeGuide;
    StaticTable<Server::StaticM_OWNERCREATIONTEAMSELECT> OwnerCreationTeamSelect;
    Ref<Server::StaticM_PLAYER_ATTRIBUTE_MAPPING> PlayerAttributeMapping;
    StaticTable<Server::StaticM_TEAMOVR_TACTIC> TeamOvrTactic;
    Ref<Server::StaticMAX_TRADELIST> MaxTradeList;
    Ref<Server::StaticMOBILEMANAGERMODE> MobileManagerMode;
    StaticTable<Server::StaticPLAYER_CRAFT_ICON> PlayerCraftIcon;
    Ref<Server::StaticPLAYER_GROWTH> PlayerGrowth;
    StaticTable<Server::StaticPLAYERCRAFTBASICFORCLIENT> PlayerCraftBasicForClient;
    StaticTable<Server::StaticPLAYERCRAFTREWARD> PlayerCraftReward;
    Ref<Server::StaticPLAYERCRAFTSTATICVALUES> PlayerCraftStaticValues;
    StaticTable<Server::StaticPLAYEREXP_ADAPTATIONEXP> PlayerExpAdaptationExp;
    StaticTable<Server::StaticPLAYERTRAIT> PlayerTrait;
    Ref<Server::StaticRECYCLE_CONFIG> RecycleConfig;
    StaticTable<Server::StaticSTADIUM_BASIC> StadiumBasic;
    Ref<Server::StaticTEAMCOLORBOOST_CATEGORY> TeamColorBoostCategory;
    StaticTable<Server::StaticTEAMCOLORBOOST_MISSIONS> TeamColorBoostMissions;
    StaticSettings TeamColorBoostCompare;
    StaticTable<Server::StaticTEAMCOLORBOOSTS> TeamColorBoosts;
    StaticSettings TeamManagement;
    StaticTable<Server::StaticTRAININGCOACH_LIST> TrainingCoachList;
    StaticTable<Server::StaticTRAININGCOACH_TRAITS> TrainingCoachTraits;
    Ref<Server::StaticUNIT_CONVERSION> UnitConversion;
    StaticTable<Server::StaticVIP_BENEFITS> VipBenefits;
    Ref<Server::StaticVIP_SETTINGS> VipSettings;
    Ref<Server::StaticBOUND_PLAYER_INFO> BoundPlayerInfo;
    StaticListTable<std::int64_t, Server::StaticMULTI_ITEM_USE_BLACK_LIST> MultiItemUseBlackList;
    Ref<Server::StaticTHEME> Theme;
    Ref<Server::StaticTRADE_CONFIG> TradeConfig;
    Ref<OrderedMap<std::int64_t, Ref<Server::StaticAGENT_EFFECT_PRESET>>> AgentEffectPresets;

    DataGroup<StaticListTable<std::string, Server::StaticINSTANT_ITEM_ICON>> InstantItemIcon{this, DataGroupItems};
    /// The rows fetched so far, by item code; see `StaticDataApiWrapper`.
    DataGroup<StaticTable<Server::StaticITEM>> Items{this, DataGroupItems,
                                                     MakeRef<Server::StaticRows<Server::StaticITEM>>()};
    DataGroup<Ref<OrderedMap<std::string, std::string>>> ContentsProbLink{this, DataGroupContentsProbLink};

    static constexpr std::int64_t MinGrade = 1;
    /// The highest grade that has an icon, worked out once for each login. Throws when there is none.
    std::int64_t MaxGrade() const;
    /// How many orders of both kinds the transfer list holds at once; 0 until the limit has arrived.
    std::int64_t MaxTradeOrders() const {
        return MaxTradeList && MaxTradeList->MaxTradelist ? MaxTradeList->MaxTradelist->Value : 0;
    }

    Ref<Server::StaticITEM> FindItemRow(const std::string& itemCode) const override { return Items->ValueOr(itemCode); }
    StaticListTable<std::string, Server::StaticINSTANT_ITEM_ICON> InstantItemIconTable() const override {
        return InstantItemIcon.Get();
    }
    Ref<Server::StaticCLUBHOUSE_INFO> ClubHouse() const override { return ClubHouseInfo; }
    StaticTable<Server::StaticPLAYERCRAFTREWARD> CraftRewards() const override { return PlayerCraftReward; }
    Ref<Server::StaticUNIT_CONVERSION> UnitConversionRow() const override { return UnitConversion; }

private:
    mutable std::int64_t _maxGrade = 0;
};

/// A selector throws when its table has not arrived. A missing constant or limit reads as 0, unless said otherwise.
class StaticDataState::Store final : public Core::Store::BaseStore<StaticDataState> {
public:
    /// Null while the item's row is missing.
    Observable<Ref<Server::StaticITEM>> SelectItem(std::string itemCode, CancellationToken token = {}) const;

    /// These four pass each table object once.
    Observable<DivisionRewardsTable> SelectDivisionRewardsTable(CancellationToken token = {}) const;
    Observable<StaticTable<Server::StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_MATCH_WIN_REWARD>>
    SelectChampionsRewardsTable(CancellationToken token = {}) const;
    Observable<StaticTable<Server::StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE>>
    SelectGroupRankTableManageModeChampionsLeague(CancellationToken token = {}) const;
    Observable<StaticTable<Server::StaticPromotionStayRelegation>>
    SelectGroupRankTableManageModeDivisionConclusionReward(CancellationToken token = {}) const;

    Observable<RankRewardsTable> SelectRankRewardsTable(CancellationToken token = {}) const;

    /// 150 when the constant is missing.
    int GetMaxPlayerOvr() const;
    int GetMultiOpenMaxSelect() const;
    int GetMultiOpenBundleSize() const;
    /// 5 unless the constant is positive.
    int GetPlayerLockMaxTryCount() const;
    int GetPlayerUnlockWaitTime() const;
    int GetActionShotLiveVersion() const;
    std::int64_t GetPlayerListReleaseReward() const;
    std::int64_t GetPlayerListReleaseAlertCount() const;
    std::int64_t GetRosterUpdateLeagueResetBpReward() const;

    std::int64_t GetGroupReserveMaxPlayers() const;
    std::int64_t GetRegisteredMaxPlayers() const;
    std::int64_t GetSalaryCap() const;

    std::vector<std::int64_t> GetOwnerCreationTeamSelectIds() const;
    std::vector<std::int64_t> GetTeamColorBoostCompare() const;

    std::vector<Ref<Server::StaticPLAYERTRAIT>> GetTraits() const { return State().PlayerTrait->Values(); }
    /// The same rows, read from the table as the sequence is walked rather than copied out now.
    auto GetTraitsEnumerable() const {
        StaticTable<Server::StaticPLAYERTRAIT> table = State().PlayerTrait;
        const auto& rows = *table;
        return rows | std::views::transform([table](const auto& entry) { return entry.second; });
    }
    /// Null for an unknown id.
    Ref<Server::StaticPLAYERTRAIT> GetStaticPlayerTraitById(int traitId) const;
    std::int64_t PlayerCraftTraitMaxSlotCount() const;

    const Ref<Server::StaticPLAYER_GROWTH>& PlayerGrowth() const { return State().PlayerGrowth; }
    /// Throws `KeyNotFoundError` for a grade that has none.
    Ref<Server::StaticPLAYER_GROWTH_HiringCondition> GetCoachHiringCondition(std::int64_t grade) const;
    const StaticTable<Server::StaticTRAININGCOACH_LIST>& TrainingCoachList() const { return State().TrainingCoachList; }
    std::optional<std::string> GetTrainingCoachIconId(std::int64_t coachCode) const;
    const StaticTable<Server::StaticTRAININGCOACH_TRAITS>& TrainingCoachTraits() const {
        return State().TrainingCoachTraits;
    }
    /// Null for an unknown id.
    Ref<Server::StaticTRAININGCOACH_TRAITS> GetTrainingCoachTraitById(const std::string& traitId) const;
    /// One entry for each id, null for an unknown one. Throws `ArgumentError` when an id is listed twice.
    Server::StaticRows<Server::StaticTRAININGCOACH_TRAITS>
    GetCoachTraits(const std::vector<std::string>& traitIds) const;

private:
    void OnActivated() override;

    template <class Action, class Table>
    void Replace(Table StaticDataState::* table);

    std::int64_t Constant(const char* name, std::int64_t fallback = 0) const;
    std::int64_t TeamLimit(const char* name) const;
};

} // namespace VEXO::Game
