/*
 * Keeps the static tables of the game and answers questions about them. Update actions replace a
 * table as a whole; only items get extra work, as the descriptions of new rows are converted
 * before the table is stored. Observers follow a table or one item through the `Select` methods,
 * some of which drop values already seen, while the getters read the current state on each call.
 * Named constants and team limits have fallbacks for absent entries, but several other getters
 * expect their table to be loaded.
 */
#include "Game/Store/StaticData/StaticDataState.h"

#include "Core/Store/StoreRegistry.h"
#include "Core/Utils/RichTextConverter.h"
#include "Game/Store/StaticData/StaticDataActions.h"

#include <algorithm>

namespace VEXO::Game {

// Returns a reference to the store's state, seen through its interface, so later reads through it
// show later updates.
const IStaticTables& CurrentStaticTables() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<StaticDataState>();
}

namespace {

using namespace Server;
using Self = StaticDataState::Store;

constexpr int DefaultMaxPlayerOvr = 150;
constexpr int DefaultPlayerLockMaxTryCount = 5;

// Passes each distinct table on once per subscription, not merely when it differs from the one
// before: A, B, A reaches the listener as A, B.
template <class Table>
Observable<Table> EachOnce(Observable<Table> source) {
    return Observable<Table>([source](std::function<void(const Table&)> listener) {
        // The list of seen tables is made anew for each subscriber, so a late one still gets its
        // first value. It is held by a shared pointer so that copies of the callback use the same
        // list.
        return source.Subscribe([listener, seen = std::make_shared<std::vector<Table>>()](const Table& table) {
            if (std::ranges::find(*seen, table) != seen->end())
                return;
            // Recorded before the listener runs, so the same table arriving again during that call
            // is already known and dropped.
            seen->push_back(table);
            listener(table);
        });
    });
}

// Collects one field of every row, in table order and with repeated values kept. Neither the table
// nor a row may be null; an empty table gives an empty list.
template <class Row>
std::vector<std::int64_t> Column(const StaticTable<Row>& table, std::int64_t Row::* column) {
    std::vector<std::int64_t> values;
    for (const auto& [key, row] : *table)
        values.push_back((*row).*column);
    return values;
}

// The rows are shared, so the conversion changes them in place, and whoever else holds a row sees
// the converted text. With one row already held and one new, only the new one is converted;
// running the tags through the converter again could alter finished text.
void StoreItems(const ItemsUpdatedAction& action, StaticDataState& state) {
    for (const auto& [code, item] : *action.Items) {
        // A row that is held already has been converted.
        if (item && item != state.Items->ValueOr(code))
            item->Desc = Core::RichTextConverter::ConvertRichTextTags(item->Desc);
    }
    // Must follow the loop, which compares the incoming rows with those of the old table.
    state.Items.GetForChange() = action.Items;
}

} // namespace

// The highest target grade in the craft icon table: grades 3, 5 and 4 give 5. The result is
// remembered, and 0 stands for not computed yet.
std::int64_t StaticDataState::MaxGrade() const {
    if (_maxGrade != 0)
        return _maxGrade;
    const auto grades = Column(PlayerCraftIcon, &StaticPLAYER_CRAFT_ICON::Targetgrade);
    // `std::ranges::max` has no defined result for an empty range, so the table has to have rows
    // before anyone asks.
    if (grades.empty())
        throw InvalidOperationError("The table of craft icons is empty.");
    return _maxGrade = std::ranges::max(grades);
}

// Registers a reducer that overwrites one field of the state with the value in the action. The
// pointer to the field is captured, so one template serves tables of every type.
template <class Action, class Table>
void Self::Replace(Table StaticDataState::* table) {
    Register([table](const Action& action, StaticDataState& state) {
        // Unpacks the only member whatever its name is. An action with a second member would not
        // compile here.
        const auto& [value] = action;
        state.*table = value;
    });
}

// Items and their icons have reducers of their own because those two fields are written through
// `GetForChange`; the other tables go through `Replace`. A connection in `StaticDataFlow` without
// a reducer here would announce values that are never stored.
void Self::OnActivated() {
    Register(StoreItems);
    Register([](const InstantItemIconUpdatedAction& action, StaticDataState& state) {
        state.InstantItemIcon.GetForChange() = action.InstantItemIcon;
    });
    Replace<AccountExpForClientUpdatedAction>(&StaticDataState::AccountExpForClient);
    Replace<BoostUpdatedAction>(&StaticDataState::Boost);
    Replace<BoostEffectsUpdatedAction>(&StaticDataState::BoostEffects);
    Replace<ClubHouseInfoUpdatedAction>(&StaticDataState::ClubHouseInfo);
    Replace<ClubRankTableConfigUpdatedAction>(&StaticDataState::ClubRankTableConfig);
    // The row type is the same for all three conclusion reward tables, so the action and the field
    // must be matched by name.
    Replace<ClubRankTableDivisionConclusionRewardUpdatedAction>(
        &StaticDataState::ClubRankTableDivisionConclusionReward);
    Replace<ClubRankTableDivisionLeagueUpdatedAction>(&StaticDataState::ClubRankTableDivisionLeague);
    Replace<ConfigClassActionShotPlayersUpdatedAction>(&StaticDataState::ConfigClassActionShotPlayers);
    Replace<ConfigClassConfigUpdatedAction>(&StaticDataState::ConfigClassConfig);
    Replace<PlayerActionShotVersionUpdateAction>(&StaticDataState::PlayerActionShotVersion);
    Replace<ConstantsUpdatedAction>(&StaticDataState::Constants);
    Replace<FanSatisfactionLvUpdatedAction>(&StaticDataState::FanSatisfactionLv);
    Replace<FanStaticValuesUpdatedAction>(&StaticDataState::FanStaticValues);
    Replace<FeatureSetUpdatedAction>(&StaticDataState::FeatureSet);
    Replace<FootballGroupCrestUpdatedAction>(&StaticDataState::FootballGroupCrest);
    Replace<FootballGroupJerseyUpdatedAction>(&StaticDataState::FootballGroupJersey);
    Replace<GroupRankTableChampionsMatchWinRewardUpdatedAction>(
        &StaticDataState::GroupRankTableChampionsMatchWinReward);
    Replace<GroupRankTableConfigUpdatedAction>(&StaticDataState::GroupRankTableConfig);
    Replace<GroupRankTableDivisionConclusionRewardUpdatedAction>(
        &StaticDataState::GroupRankTableDivisionConclusionReward);
    Replace<GroupRankTable2Vs2ConfigUpdatedAction>(&StaticDataState::GroupRankTable2Vs2Config);
    Replace<GroupRankTableManageModeChampionsLeagueUpdatedAction>(
        &StaticDataState::GroupRankTableManageModeChampionsLeague);
    Replace<GroupRankTableManageModeChampionsMatchWinRewardUpdatedAction>(
        &StaticDataState::GroupRankTableManageModeChampionsMatchWinReward);
    Replace<GroupRankTableManageModeConfigUpdatedAction>(&StaticDataState::GroupRankTableManageModeConfig);
    Replace<GroupRankTableManageModeDivisionConclusionRewardUpdatedAction>(
        &StaticDataState::GroupRankTableManageModeDivisionConclusionReward);
    Replace<GroupRankTableManageModeSeasonRewardDivisionUpdatedAction>(
        &StaticDataState::GroupRankTableManageModeSeasonRewardDivision);
    Replace<GroupRankTableManageModeSeasonRewardRankUpdatedAction>(
        &StaticDataState::GroupRankTableManageModeSeasonRewardRank);
    Replace<UgcUpdatedAction>(&StaticDataState::StaticUgc);
    Replace<FeGuideUpdatedAction>(&StaticDataState::FeGuide);
    Replace<OwnerCreationTeamSelectUpdatedAction>(&StaticDataState::OwnerCreationTeamSelect);
    Replace<PlayerAttributeMappingUpdatedAction>(&StaticDataState::PlayerAttributeMapping);
    Replace<TeamOvrTacticUpdatedAction>(&StaticDataState::TeamOvrTactic);
    Replace<MaxTradeListUpdatedAction>(&StaticDataState::MaxTradeList);
    Replace<MobileManagerModeUpdatedAction>(&StaticDataState::MobileManagerMode);
    Replace<PlayerCraftIconUpdatedAction>(&StaticDataState::PlayerCraftIcon);
    Replace<PlayerGrowthUpdatedAction>(&StaticDataState::PlayerGrowth);
    Replace<PlayerCraftBasicForClientUpdatedAction>(&StaticDataState::PlayerCraftBasicForClient);
    Replace<PlayerCraftRewardUpdatedAction>(&StaticDataState::PlayerCraftReward);
    Replace<PlayerCraftStaticValuesUpdatedAction>(&StaticDataState::PlayerCraftStaticValues);
    Replace<PlayerExpAdaptationExpUpdatedAction>(&StaticDataState::PlayerExpAdaptationExp);
    Replace<PlayerTraitUpdatedAction>(&StaticDataState::PlayerTrait);
    Replace<RecycleConfigUpdatedAction>(&StaticDataState::RecycleConfig);
    Replace<StadiumBasicUpdatedAction>(&StaticDataState::StadiumBasic);
    Replace<TeamColorBoostCategoryUpdatedAction>(&StaticDataState::TeamColorBoostCategory);
    Replace<TeamColorBoostMissionsUpdatedAction>(&StaticDataState::TeamColorBoostMissions);
    Replace<TeamColorBoostCompareAction>(&StaticDataState::TeamColorBoostCompare);
    Replace<TeamColorBoostsUpdatedAction>(&StaticDataState::TeamColorBoosts);
    Replace<TeamManagementUpdatedAction>(&StaticDataState::TeamManagement);
    Replace<TrainingCoachListUpdatedAction>(&StaticDataState::TrainingCoachList);
    Replace<TrainingCoachTraitsUpdatedAction>(&StaticDataState::TrainingCoachTraits);
    Replace<UnitConversionUpdatedAction>(&StaticDataState::UnitConversion);
    Replace<VipBenefitsUpdatedAction>(&StaticDataState::VipBenefits);
    Replace<VipSettingsUpdatedAction>(&StaticDataState::VipSettings);
    Replace<BoundPlayerInfoUpdatedAction>(&StaticDataState::BoundPlayerInfo);
    Replace<MultiItemUseBlackListUpdatedAction>(&StaticDataState::MultiItemUseBlackList);
    Replace<ContentsProbLinkUpdatedAction>(&StaticDataState::ContentsProbLink);
    Replace<ThemeUpdatedAction>(&StaticDataState::Theme);
    Replace<TradeConfigUpdatedAction>(&StaticDataState::TradeConfig);
    Replace<AgentEffectPresetsUpdatedAction>(&StaticDataState::AgentEffectPresets);
}

// Follows a single row by its code, which the selector captures by value so that it outlives this
// call.
Observable<Ref<StaticITEM>> Self::SelectItem(std::string itemCode, CancellationToken token) const {
    return SelectReactive([itemCode](const StaticDataState& state) { return state.Items->ValueOr(itemCode); }, token);
}

// A table that comes back after another one is not announced again to the same subscriber, because
// of `EachOnce`.
Observable<DivisionRewardsTable> Self::SelectDivisionRewardsTable(CancellationToken token) const {
    return EachOnce(SelectReactive(&StaticDataState::GroupRankTableManageModeSeasonRewardDivision, token));
}

Observable<StaticTable<StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_MATCH_WIN_REWARD>>
Self::SelectChampionsRewardsTable(CancellationToken token) const {
    return EachOnce(SelectReactive(&StaticDataState::GroupRankTableManageModeChampionsMatchWinReward, token));
}

Observable<StaticTable<StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE>>
Self::SelectGroupRankTableManageModeChampionsLeague(CancellationToken token) const {
    return EachOnce(SelectReactive(&StaticDataState::GroupRankTableManageModeChampionsLeague, token));
}

Observable<StaticTable<StaticPromotionStayRelegation>>
Self::SelectGroupRankTableManageModeDivisionConclusionReward(CancellationToken token) const {
    return EachOnce(SelectReactive(&StaticDataState::GroupRankTableManageModeDivisionConclusionReward, token));
}

// Not wrapped in `EachOnce`, unlike the four selectors of ranking tables above, so an earlier
// table that returns is not filtered out here.
Observable<RankRewardsTable> Self::SelectRankRewardsTable(CancellationToken token) const {
    return SelectReactive(&StaticDataState::GroupRankTableManageModeSeasonRewardRank, token);
}

// The fallback stands in for a name that is absent from the table. A constant that is present is
// returned as it is, even if it is 0.
std::int64_t Self::Constant(const char* name, std::int64_t fallback) const {
    return State().Constants->ValueOr(name, fallback);
}

int Self::GetMaxPlayerOvr() const {
    return static_cast<int>(Constant("MAX_FE_OVR", DefaultMaxPlayerOvr));
}

// Unlike the other constants, a value that is present but not positive is replaced as well: 3
// stays 3, while 0 and -1 both become 5.
int Self::GetPlayerLockMaxTryCount() const {
    const std::int64_t count = Constant("PLAYERLOCK_MAX_TRY_COUNT");
    return count > 0 ? static_cast<int>(count) : DefaultPlayerLockMaxTryCount;
}

int Self::GetMultiOpenMaxSelect() const {
    return static_cast<int>(Constant("INVENTORY_ITEM_SELECT_MAX_COUNT"));
}

// Read from a constant separate from the one for the selection limit, so the two can differ.
int Self::GetMultiOpenBundleSize() const {
    return static_cast<int>(Constant("INVENTORY_ITEM_SELECT_MAX_COUNT_API"));
}

int Self::GetPlayerUnlockWaitTime() const {
    return static_cast<int>(Constant("PLAYER_UNLOCK_WAIT_TIME"));
}

int Self::GetActionShotLiveVersion() const {
    return static_cast<int>(Constant("ACTIONSHOT_LIVE_VERSION"));
}

std::int64_t Self::GetPlayerListReleaseReward() const {
    return Constant("PLAYERLIST_RELEASE_REWARD");
}

std::int64_t Self::GetPlayerListReleaseAlertCount() const {
    return Constant("PLAYERLIST_RELEASE_ALERT");
}

std::int64_t Self::GetRosterUpdateLeagueResetBpReward() const {
    return Constant("ROSTER_UPDATE_LEAGUE_RESET_BP_REWARD");
}

// A limit without a row is reported as 0, which a caller cannot tell from a limit that is set to
// 0.
std::int64_t Self::TeamLimit(const char* name) const {
    const auto row = State().TeamManagement->ValueOr(name);
    return row ? row->Value : 0;
}

std::int64_t Self::GetGroupReserveMaxPlayers() const {
    return TeamLimit("group_res_max_players");
}

std::int64_t Self::GetRegisteredMaxPlayers() const {
    return TeamLimit("registered_max_players");
}

std::int64_t Self::GetSalaryCap() const {
    return TeamLimit("salary_cap");
}

// The ids come from the `Teamid` field of the rows rather than from the table's keys.
std::vector<std::int64_t> Self::GetOwnerCreationTeamSelectIds() const {
    return Column(State().OwnerCreationTeamSelect, &StaticM_OWNERCREATIONTEAMSELECT::Teamid);
}

std::vector<std::int64_t> Self::GetTeamColorBoostCompare() const {
    return Column(State().TeamColorBoostCompare, &StaticValue<std::int64_t>::Value);
}

// Searches row by row, since the wanted id is in the row and not used as the key here. The first
// match wins, and null means that no trait has the id.
Ref<StaticPLAYERTRAIT> Self::GetStaticPlayerTraitById(int traitId) const {
    for (const auto& [key, trait] : *State().PlayerTrait) {
        if (trait->TraitId == traitId)
            return trait;
    }
    return nullptr;
}

// Follows two references unchecked, so the craft values must have arrived before this is called.
std::int64_t Self::PlayerCraftTraitMaxSlotCount() const {
    return State().PlayerCraftStaticValues->PlayercraftTrait->MaxSlotcount;
}

// Grade 3 is looked up as "3". `at` treats a grade without a condition as an error, where the
// lookups through `ValueOr` report an absent row to the caller.
Ref<StaticPLAYER_GROWTH_HiringCondition> Self::GetCoachHiringCondition(std::int64_t grade) const {
    return PlayerGrowth()->HiringCondition.at(std::to_string(grade));
}

// An unknown coach gives no value instead of an error, so the caller has to allow for a missing
// icon.
std::optional<std::string> Self::GetTrainingCoachIconId(std::int64_t coachCode) const {
    const auto coach = TrainingCoachList()->ValueOr(std::to_string(coachCode));
    return coach ? std::optional(coach->IconId) : std::nullopt;
}

Ref<StaticTRAININGCOACH_TRAITS> Self::GetTrainingCoachTraitById(const std::string& traitId) const {
    return TrainingCoachTraits()->ValueOr(traitId);
}

// Builds a table from the ids: "a", "b" gives two entries, while "a", "a" throws and returns
// nothing. An id that is not in the trait table still gets an entry, holding whatever the lookup
// gave.
StaticRows<StaticTRAININGCOACH_TRAITS> Self::GetCoachTraits(const std::vector<std::string>& traitIds) const {
    StaticRows<StaticTRAININGCOACH_TRAITS> traits;
    for (const auto& id : traitIds) {
        // `try_emplace` does not overwrite; its `second` is false when the id is already there,
        // which is how a repeat is noticed.
        if (!traits.try_emplace(id, GetTrainingCoachTraitById(id)).second)
            throw ArgumentError("The coach trait " + id + " is listed twice.");
    }
    return traits;
}

} // namespace VEXO::Game
