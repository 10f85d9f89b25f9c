#pragma once

#include "Core/Store/BaseFlow.h"
#include "Server/RankedRecords.h"

#include <map>

namespace VEXO::Game {

/// Keeps `RankState` filled. The server renews a leaderboard only once in each refresh period, so after receiving one
/// the flow holds further requests back until the next is due.
class RankFlow final : public Core::Store::BaseFlow {
public:
    /// What tells one mode's leaderboard from another's.
    struct Leaderboard;

private:
    struct RankingInfoRefreshContext {
        bool IsHeld = false;
        /// Of the last snapshot received.
        std::int64_t SequenceId = 0;
        std::optional<TimeSpan> CachedRefreshPeriod;
    };

    void OnActivated() override;
    void InitializeRuntimeState() override { _contexts.clear(); }

    Task<> RequestRanking(const Leaderboard* board);
    void OnRankingReceived(const Leaderboard* board, const Ref<Server::GroupRankedChampionsTop100>& ranking);
    TimeSpan TimeToNextSnapshot(const Leaderboard* board);
    void Hold(const Leaderboard* board, TimeSpan duration);

    std::map<const Leaderboard*, RankingInfoRefreshContext> _contexts;
};

} // namespace VEXO::Game
