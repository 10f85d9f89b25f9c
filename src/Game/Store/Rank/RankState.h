#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Handlers/Rank/RankHandler.h"

namespace VEXO::Game {

/// The account's standing in the ranked modes, and their leaderboards. Everything is null until it has arrived.
struct RankState : Core::Store::BaseState {
    class Store;

    static constexpr auto ManagerModeRankingDataGroup = "ManagerModeRanking";
    static constexpr auto RankManagerDataGroup = "RankManager";
    static constexpr auto ManagerModeResetTimeGroup = "ManagerModeResetTime";

    Ref<Server::GroupRankedLeague> RankInformationRaw;
    Ref<Server::GroupRankedManagerLeague> RankManagerInformationRaw;
    Ref<Server::GroupRankedLeague2vs2> RankInformation2VS2Raw;

    Ref<RankData> RankInformation;
    DataGroup<Ref<RankData>> RankManagerInformation{this, RankManagerDataGroup};
    Ref<RankData> RankInformation2VS2;

    DataGroup<Ref<Server::GroupRankedManagerChampionsTop100>> ManagerModeRankingInformation{
        this, ManagerModeRankingDataGroup};
    Ref<Server::GroupRankedChampionsTop100> OneVsOneRankingInformation;
    Ref<Server::GroupRanked2vs2ChampionsTop100> TwoVsTwoRankingInformation;

    Ref<Server::GroupRankedManagerChampionsStatus> ManagerModeChampionsStatus;
    Ref<Server::GroupRankedManagerDivisionDistribution> ManagerModeRankingDistribution;
    DataGroup<Ref<Server::ManagerModeResetTimeResponse>> ManagerModeResetTime{this, ManagerModeResetTimeGroup};
};

/// The standing in a cycle of ten matches, as the points bar shows it.
struct RankProgress {
    std::int64_t Score = 0;
    std::int64_t StayScore = 0;
    std::int64_t PromoteScore = 0;
    std::int64_t PlayedGames = 0;
    std::int64_t CurrentDivision = 0;

    static RankProgress Of(const Server::GroupRankedDivisions& cycle, std::int64_t division);
};

/// What the rank graph draws.
struct ManagerModeDivisionHistory {
    std::int64_t CurrentDivision = 0;
    MatchResults CurrentResults;
    DivisionChanges PreviousResults;
};

/// The share of managers by division.
using DivisionShares = OrderedMap<std::string, double>;

/// A selector passes nothing while what it reads is absent.
class RankState::Store final : public Core::Store::BaseStore<RankState> {
public:
    Observable<Ref<RankData>> SelectRankInfo(CancellationToken token = {}) const;
    Observable<Ref<RankData>> SelectManagerRankInfo(CancellationToken token = {}) const;
    Observable<Ref<RankData>> SelectRank2VS2(CancellationToken token = {}) const;

    Observable<std::int64_t> SelectManagerSeasonId(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectManagerRankDivision(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectManagerModeMaxDivision(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectManagerModeMaxRanking(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectManagerModeFinalRank(CancellationToken token = {}) const;
    Observable<double> SelectManagerModeElo(CancellationToken token = {}) const;
    Observable<Ref<Server::GroupRankedSeasonRecords>> SelectManagerSeasonRecords(CancellationToken token = {}) const;
    Observable<DivisionChanges> SelectManagerDivisionChange(CancellationToken token = {}) const;
    Observable<MatchResults> SelectManagerCycleResults(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectManagerDivisionsScore(CancellationToken token = {}) const;

    Observable<Ref<Server::GroupRankedManagerChampionsTop100>>
    SelectManagerModeRankingInformation(CancellationToken token = {}) const;
    Observable<DivisionShares> SelectManagerModeRankingDistribution(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectChampionsRank(CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

namespace RankSelectors {

/// The best of the three modes' ranks, once all have arrived. Of equals, 1 vs 1 comes before the manager mode and that
/// before 2 vs 2.
Observable<Ref<RankData>> SelectHighestRank(Core::Store::StoreRegistry& storeRegistry, CancellationToken token = {});

} // namespace RankSelectors

} // namespace VEXO::Game
