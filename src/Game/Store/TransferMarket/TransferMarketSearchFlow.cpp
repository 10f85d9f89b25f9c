/*
 * Runs the market's player search in two steps joined by an action. The first turns the stored
 * filters into a query and reads rows from the local database; the second makes cards of them,
 * keeps those whose rating fits, asks for their prices and opens the popup. The finished action
 * carries the query along with the rows, because the second step needs its craft and rating ranges
 * again. The remaining handlers supply the filters' choice lists, and those that read the database
 * number their requests so that a late answer can be told from the current one.
 */
#include "Game/Store/TransferMarket/TransferMarketSearchFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/TeamColor/TeamColorBoosting.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Logger/CorruptData.h"
#include "Game/Navigation/TransferMarketSearchPopups.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/SQL/Players/PlayersQuery.h"
#include "Game/SQL/TransferMarket/TransferMarketSqlApi.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/MarketCards.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"

#include <map>

namespace VEXO::Game {

using Core::ServiceLocator;
using Core::UI::WithLoadingOverlay;
using Handler = TransferMarketHandler;

namespace {

constexpr auto SearchErrorKey = "$M_TRANSFER_MARKET_SEARCH_ERROR_INFO";
// Counts the cards looked at, not the results kept. Were the constant 201, the cards at index 0 to
// 199 would be weighed, and a card at index 200 would only set the flag that there are more.
constexpr std::size_t MaxCards = TransferMarketConstants::MaxNumberOfPlayersInSearch - 1;

// A missing bound becomes `Open`, so a filter with only a maximum of 90 turns into {Open, 90}.
FilterRange RangeOf(const TransferMarketConstants::FilterBounds& bounds) {
    return {bounds.first.value_or(FilterRange::Open), bounds.second.value_or(FilterRange::Open)};
}

// A filter with no entry in the map and one stored without a value both reach the handler as
// nullopt. The lookup uses `find` because the state is const and reading must not add an entry.
TransferMarketConstants::FilterBounds BoundsOf(MinMaxFilterType type, const TransferMarketState& state) {
    const auto stored = [type](const auto& values) {
        const auto found = values.find(type);
        return found == values.end() ? std::nullopt : found->second;
    };
    return Handler::GetMinMaxFilterValues(type, stored(state.MinFiltersValues), stored(state.MaxFiltersValues));
}

} // namespace

void TransferMarketSearchFlow::AddFiltersToQuery(PlayersQuery& query, const TransferMarketState& state,
                                                 const std::string& name) {
    // Read ahead of the rating test, since both of its branches hand the craft range to the query.
    const FilterRange craft = RangeOf(BoundsOf(MinMaxFilterType::CraftLevel, state));
    const FilterRange foot = RangeOf(BoundsOf(MinMaxFilterType::FootAbility, state));
    // The handler decides from the type and its bounds whether a range narrows anything; a range
    // that doesn't is kept out of the query altogether.
    const auto ifActive = [&](MinMaxFilterType type, auto add) {
        const auto bounds = BoundsOf(type, state);
        if (Handler::IsMinMaxFilterActive(type, bounds))
            add(RangeOf(bounds));
    };

    // The name goes in without a test, unlike the filters below.
    query.AddNameFilter(name);
    // The position is one of a card's first columns and turns most cards away, so it is asked before the ranges, which
    // SQLite would read the whole row for.
    if (Handler::IsPositionFilterActive(state.SelectedSearchPositions))
        query.AddPositionFilter({state.SelectedSearchPositions.begin(), state.SelectedSearchPositions.end()});
    // The craft range must reach the query even when no rating is asked for, because the second
    // step of the search reads it back to learn which grades to make cards for.
    if (const auto ovr = BoundsOf(MinMaxFilterType::Ovr, state);
        Handler::IsMinMaxFilterActive(MinMaxFilterType::Ovr, ovr))
        query.AddOvrAndCraftLevelFilter(RangeOf(ovr), craft);
    else
        query.SetSilentCraftLevelFilterValue(craft);
    ifActive(MinMaxFilterType::Salary, [&](FilterRange range) { query.AddSalaryFilter(range); });
    ifActive(MinMaxFilterType::Height, [&](FilterRange range) { query.AddHeightFilter(range); });
    ifActive(MinMaxFilterType::Weight, [&](FilterRange range) { query.AddWeightFilter(range); });
    ifActive(MinMaxFilterType::DateOfBirth, [&](FilterRange range) { query.AddDateOfBirthFilter(range); });
    if (Handler::IsMinMaxFilterActive(MinMaxFilterType::FootAbility, BoundsOf(MinMaxFilterType::FootAbility, state)))
        query.AddFootFilter(foot.Min, foot.Max);
    // An empty choice of classes means no restriction, so it must not be passed on as a list that
    // nothing matches.
    if (!state.ClassFilterValue.empty())
        query.AddClassFilter({state.ClassFilterValue.begin(), state.ClassFilterValue.end()});
    // The two arrays run in parallel: the range in slot 1 belongs to the attribute in slot 1. The
    // handler joins them, and an empty answer adds no filter.
    if (const auto attributes =
            Handler::GetAttributeFilterValue(state.StatFilterSelection, state.StatFilterStatsValues);
        !attributes.empty()) {
        OrderedMap<PlayerAttributeId, FilterRange> ranges;
        // Were an attribute to come twice, its later range would replace the earlier one.
        for (const auto& [attribute, range] : attributes)
            ranges.insert_or_assign(attribute, FilterRange{range.first, range.second});
        query.AddAttributeFilter(ranges);
    }
    if (state.BodyTypeFilterValue != BodyTypeFilter::AcceptAll)
        query.AddBodyTypeFilter(state.BodyTypeFilterValue);
    // A skill of 0, which `ResetFilters` sets, asks for nothing; filtering starts at 1.
    if (state.SkillFilterValue >= 1)
        query.AddSkillFilter(state.SkillFilterValue);
    const auto& clubs = state.SearchScreenTeamAndLeagueFilter;
    // Either half is enough. With a league alone the set of teams goes in empty, and with teams
    // alone the league goes in as `NoSearchSelection`.
    if (clubs.SelectedLeagueId != NoSearchSelection || !clubs.SelectedTeamsIds.empty())
        query.AddTeamsAndLeagueFilter({clubs.SelectedTeamsIds.begin(), clubs.SelectedTeamsIds.end()},
                                      clubs.SelectedLeagueId);
    const auto& nations = state.SearchScreenNationAndContinentFilter;
    // A continent without a nation is a valid choice, and so is a nation without a continent; the
    // unused one is passed as -1.
    if (nations.SelectedNationId != NoSearchSelection || nations.SelectedContinentId != NoSearchSelection)
        query.AddConfederationNationFilter(nations.SelectedContinentId, nations.SelectedNationId);
    const auto& traits = state.SearchScreenTraitsFilter.SelectedTraitsIds;
    // All three slots are passed, empty ones included: a trait 12 in the middle slot gives {-1,
    // 12, -1}.
    if (const std::vector<int> chosen(traits.begin(), traits.end()); Handler::IsTraitsFilterActive(chosen))
        query.AddTraitsFilter(chosen);
    if (const auto& colour = state.SearchScreenTeamColorFilter.SelectedTeamColorFilter)
        query.AddTeamColorBoostFilter(*colour);
}

// The last three name their action type because their handlers take no parameter from which it
// could be deduced.
void TransferMarketSearchFlow::OnActivated() {
    Register(&TransferMarketSearchFlow::OnTransferMarketSearchScreenSearchStarted);
    Register(&TransferMarketSearchFlow::OnTransferMarketSearchScreenSearchFinished);
    Register(&TransferMarketSearchFlow::OnSearchLeaguesIdsRequested);
    Register(&TransferMarketSearchFlow::OnSearchTeamsIdsRequested);
    Register(&TransferMarketSearchFlow::OnSearchNationsIdsRequested);
    Register<SearchContinentsRequestedAction>(&TransferMarketSearchFlow::OnSearchContinentsIdsRequested);
    Register<SearchTraitsRequestedAction>(&TransferMarketSearchFlow::OnSearchTraitsRequested);
    Register<SearchTeamColorPopupRequestedAction>(&TransferMarketSearchFlow::OnSearchTeamColorPopupRequested);
}

// A handler raises its count before taking its number, so the first request after this is number 1
// and 0 stands for no request.
void TransferMarketSearchFlow::InitializeRuntimeState() {
    _leaguesRequest = _teamsRequest = _nationsRequest = 0;
}

// The filters are read from the state before the wait, so a change made while the database works
// belongs to the next search. The loading overlay covers only the query itself.
Task<TransferMarketSearchScreenSearchFinishedAction>
TransferMarketSearchFlow::OnTransferMarketSearchScreenSearchStarted(
    TransferMarketSearchScreenSearchStartedAction action) {
    const auto& statics = GetState<StaticDataState>();
    const auto& blacklist = GetState<PlayersState>().BlacklistedPlayers;
    // With no blacklist loaded, the query gets an empty one.
    auto query = MakeRef<PlayersQuery>(blacklist->BlackList ? *blacklist->BlackList : Server::BlackList{},
                                       statics.PlayerCraftReward, statics.TradeConfig,
                                       GetState<LivePerformanceState>().IsLpTableReady);
    AddFiltersToQuery(*query, GetState<TransferMarketState>(), action.SanitizedInputString);
    // Starts with no results, so a query that throws returns the same action as one that matched
    // nothing.
    TransferMarketSearchScreenSearchFinishedAction finished{query, {}};
    // A query that fails still ends the search, so the screen can search again, and says that nothing was found.
    try {
        const auto rows = co_await WithLoadingOverlay(query->Execute());
        finished.Results.assign(rows.begin(), rows.end());
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogError(std::string("The market's player search failed: ") + error.what());
    }
    co_return finished;
}

// Returns nullopt when the popup is opened, since the popup itself is the outcome, and an error
// action when there is nothing to show or no prices came.
Task<std::optional<TransferMarketFlowErrorAction>> TransferMarketSearchFlow::OnTransferMarketSearchScreenSearchFinished(
    TransferMarketSearchScreenSearchFinishedAction action) {
    // Taken from the query rather than from the state, whose filters may have changed since the
    // search began.
    const FilterRange craft = action.OriginalQuery->CraftLevelFilterValue();
    const FilterRange ovrRange = action.OriginalQuery->OvrFilterValue();
    const auto& rewards = GetState<StaticDataState>().PlayerCraftReward;
    // Held from before the first wait, so that the check after it concerns the session in which
    // this step began.
    const CancellationToken session = FlowCancellationToken();

    DatabasePlayerList rows;
    std::vector<std::int64_t> levels;
    // A pair names a row by its index and a grade, so one row can come back under several grades
    // and become several cards.
    for (const auto& pair : Handler::ExpandSearchRows(action.Results.size(), {craft.Min, craft.Max})) {
        const auto& row = action.Results.at(pair.Row);
        // The rewards are keyed by the grade as text, so grade 5 is looked up as "5". A grade
        // without a reward loses only its own card; the row's other grades go on.
        if (!rewards->ValueOr(std::to_string(pair.Grade))) {
            Loggers::DefaultLogger.LogWarning("No craft reward for grade " + std::to_string(pair.Grade) + ", so spid " +
                                              std::to_string(row->SpId) + " is left out of the search");
            continue;
        }
        // The two lists must grow together: the level at an index belongs to the row at the same
        // index.
        rows.push_back(row);
        levels.push_back(pair.Grade);
    }
    const PlayerList cards =
        co_await WithLoadingOverlay(DatabasePlayerToExpandedPlayer(std::move(rows), std::move(levels)));
    // A logout meanwhile has emptied the stores that the results are weighed by.
    if (session.IsCancellationRequested())
        co_return std::nullopt;

    const auto& calculator = ServiceLocator::Get<PlayerOvrCalculator>();
    TransferMarketPlayerSearchResultPopupConfig config;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // Tested before the rating, so cards that the rating turns away also use up the limit.
        if (index == MaxCards) {
            config.MaxNumberExceeded = true;
            break;
        }
        const Ref<PlayerExpanded>& card = cards.at(index);
        // The comparison relies on the order of the enum: positions up to LW take the final
        // rating, later ones the base rating.
        const PlayerPosition position = card->PreferredPosition1();
        const int ovr = static_cast<int>(position) <= static_cast<int>(PlayerPosition::LW)
                            ? calculator.GetFinalOvrForPosition(*card, position)
                            : calculator.GetBaseOvrForPosition(*card, position);
        // The range is held against the rating worked out for this very card, at its own grade and
        // preferred position.
        if (Handler::IsOvrInRange(ovr, {ovrRange.Min, ovrRange.Max}))
            config.Results.push_back({.Player = card, .Position = position, .Ovr = ovr});
    }
    // Also where a failed query ends, as it arrives here with no rows. Leaving now spares a price
    // request with empty lists.
    if (config.Results.empty())
        co_return TransferMarketFlowErrorAction{SearchErrorKey};

    // Parallel lists again: the grade at an index goes with the player at that index.
    std::vector<std::int64_t> spids;
    std::vector<std::int64_t> grades;
    for (const auto& entry : config.Results) {
        spids.push_back(entry.Player->SpId());
        grades.push_back(entry.Player->Grade());
    }
    const auto prices = co_await WithLoadingOverlay(
        ServiceLocator::Get<TransferApi>().GetPlayerBasePrices(spids, grades, true, std::nullopt));
    if (!prices)
        co_return TransferMarketFlowErrorAction{SearchErrorKey};
    // The reply is matched by player and grade, never by position: it may be shorter, or in another order.
    std::map<std::pair<std::int64_t, std::int64_t>, Ref<Server::PlayerBasePrice>> bySpidAndGrade;
    // `try_emplace` keeps the first price if the reply repeats a player and grade.
    for (const auto& price : *prices)
        bySpidAndGrade.try_emplace({price->Spid, price->Grade}, price);
    for (auto& entry : config.Results) {
        const auto found = bySpidAndGrade.find({entry.Player->SpId(), entry.Player->Grade()});
        // A card that the reply leaves out stays among the results, without a price from the
        // server.
        if (found == bySpidAndGrade.end())
            continue;
        entry.BasePrice = found->second->Price;
        entry.IsPlayerInSellOrders = found->second->Order;
        // The card carries the price that its row shows, so that ordering the rows by value follows what is read.
        entry.Player->ServerPlayer->BasePrice = found->second->Price.ToString();
    }
    // The flow doesn't wait for the popup to close. The config is moved into it, so nothing below
    // may read it.
    OpenPopup(std::move(config), PopupStrategy::Keep).Forget();
    co_return std::nullopt;
}

Task<std::optional<SearchLeaguesUpdateAction>>
TransferMarketSearchFlow::OnSearchLeaguesIdsRequested(SearchLeaguesIdsRequestedAction action) {
    // If request 1 is still waiting when request 2 starts, the count is 2; request 1 then resumes,
    // finds 1 != 2 and returns nothing, leaving the list to request 2.
    const int request = ++_leaguesRequest;
    const auto rows = co_await ServiceLocator::Get<TransferMarketSqlApi>().LoadLeagueList(action.NationId);
    if (request != _leaguesRequest)
        co_return std::nullopt;
    SearchLeaguesUpdateAction update;
    for (const auto& row : rows) {
        // A league without an id stops the lookup instead of being skipped. The dereference below
        // counts on this call not returning.
        if (!row->LeagueId)
            FailOnCorruptData("Retrieved league data was partial, SQLite database is corrupted");
        update.LeaguesIds.push_back(*row->LeagueId);
    }
    co_return update;
}

Task<std::optional<SearchTeamsUpdateAction>>
TransferMarketSearchFlow::OnSearchTeamsIdsRequested(SearchTeamsRequestedAction action) {
    // Teams have a count of their own, so asking for them doesn't cancel a league lookup that is
    // still under way.
    const int request = ++_teamsRequest;
    const auto rows =
        co_await ServiceLocator::Get<TransferMarketSqlApi>().LoadTeamsList(action.NationId, action.LeagueId);
    if (request != _teamsRequest)
        co_return std::nullopt;
    SearchTeamsUpdateAction update;
    for (const auto& row : rows)
        update.TeamsIds.push_back(row->TeamId);
    co_return update;
}

Task<std::optional<SearchNationsUpdateAction>>
TransferMarketSearchFlow::OnSearchNationsIdsRequested(SearchNationsRequestedAction action) {
    const int request = ++_nationsRequest;
    const auto rows = co_await ServiceLocator::Get<TransferMarketSqlApi>().LoadNationsList(action.ContinentId);
    if (request != _nationsRequest)
        co_return std::nullopt;
    SearchNationsUpdateAction update;
    // A nation row without an id is passed over, where a league row without one is treated as
    // corrupt data.
    for (const auto& row : rows) {
        if (row->NationId)
            update.NationsIds.push_back(*row->NationId);
    }
    co_return update;
}

// The continents come from the enum, in its order, so there is no wait and no stale answer to
// guard against.
SearchContinentsUpdateAction TransferMarketSearchFlow::OnSearchContinentsIdsRequested() const {
    SearchContinentsUpdateAction update;
    for (const Continent continent : EnumValues<Continent>())
        update.ContinentsIds.push_back(static_cast<std::int32_t>(continent));
    return update;
}

SearchTraitsUpdateAction TransferMarketSearchFlow::OnSearchTraitsRequested() const {
    SearchTraitsUpdateAction update;
    // A trait is offered only when neither flag is set: one that is in use but reserved for the AI
    // is left out too.
    for (const auto& trait : GetStore<StaticDataState::Store>().GetTraitsEnumerable()) {
        if (!trait->NotUsed && !trait->OnlyAi)
            update.Traits.push_back(trait);
    }
    return update;
}

// Gathers what the popup needs at once: the colours, the categories that are switched on, and the
// types to offer under each category.
SearchTeamColorPopupDataUpdateAction TransferMarketSearchFlow::OnSearchTeamColorPopupRequested() const {
    constexpr int Any = -1;
    constexpr auto Club = static_cast<int>(TeamColorTypesEnum::Club);
    constexpr auto Nation = static_cast<int>(TeamColorTypesEnum::Nation);
    constexpr auto Special = static_cast<int>(TeamColorTypesEnum::Special);
    constexpr auto Relation = static_cast<int>(TeamColorTypesEnum::Relation);
    const auto& switches = GetState<StaticDataState>().TeamColorBoostCategory;
    auto types = MakeRef<OrderedMap<int, std::vector<int>>>();
    // Each list starts with `Any`, so that a category can be chosen without a type. Choosing
    // Feature, for example, offers `Any` and `Relation` alone.
    types->insert_or_assign(Any, std::vector<int>{Any, Club, Nation, Special, Relation});
    types->insert_or_assign(static_cast<int>(TeamColorCategoryEnum::Affiliation),
                            std::vector<int>{Any, Club, Nation, Special});
    types->insert_or_assign(static_cast<int>(TeamColorCategoryEnum::Feature), std::vector<int>{Any, Relation});
    auto colours = MakeRef<OrderedMap<std::int64_t, Ref<const TeamColorFilter>>>(
        ServiceLocator::Get<TeamColorBoosting>().AllParsedTeamColorBoosts());
    // The fields are filled by position, so this order must match the action's. Without the
    // category switches, no category is offered.
    return {std::move(colours),
            switches ? TeamColorBoosting::GetActiveTeamColorCategoriesIds(*switches)
                     : std::vector<TeamColorCategoryEnum>{},
            std::move(types)};
}

} // namespace VEXO::Game
