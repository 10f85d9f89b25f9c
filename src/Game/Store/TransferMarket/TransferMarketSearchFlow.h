#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/TransferMarket/TransferMarketActions.h"

namespace VEXO::Game {

struct TransferMarketState;

/// The market's player search: the filters' choice lists, the query over the local database, and the priced rows
/// that it opens the result popup with.
class TransferMarketSearchFlow final : public Core::Store::BaseFlow {
public:
    /// Adds every active filter of the state, in the order in which the query shares its joins.
    static void AddFiltersToQuery(PlayersQuery& query, const TransferMarketState& state, const std::string& name);

private:
    void OnActivated() override;
    void InitializeRuntimeState() override;

    Task<TransferMarketSearchScreenSearchFinishedAction>
    OnTransferMarketSearchScreenSearchStarted(TransferMarketSearchScreenSearchStartedAction action);
    Task<std::optional<TransferMarketFlowErrorAction>>
    OnTransferMarketSearchScreenSearchFinished(TransferMarketSearchScreenSearchFinishedAction action);

    /// Each of these three answers only the latest of its requests: an older one that finishes later is dropped.
    Task<std::optional<SearchLeaguesUpdateAction>> OnSearchLeaguesIdsRequested(SearchLeaguesIdsRequestedAction action);
    Task<std::optional<SearchTeamsUpdateAction>> OnSearchTeamsIdsRequested(SearchTeamsRequestedAction action);
    Task<std::optional<SearchNationsUpdateAction>> OnSearchNationsIdsRequested(SearchNationsRequestedAction action);
    SearchContinentsUpdateAction OnSearchContinentsIdsRequested() const;
    SearchTraitsUpdateAction OnSearchTraitsRequested() const;
    SearchTeamColorPopupDataUpdateAction OnSearchTeamColorPopupRequested() const;

    int _leaguesRequest = 0;
    int _teamsRequest = 0;
    int _nationsRequest = 0;
};

} // namespace VEXO::Game
