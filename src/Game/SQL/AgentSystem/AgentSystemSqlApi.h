#pragma once

#include "Game/SQL/Players/PlayerConditions.h"
#include "SQLite/PlayerRows.h"
#include "Server/AgentRecords.h"
#include "Server/PlayerRecords.h"

namespace VEXO::Game {

enum class GradeInfoStats { NotMatched, MatchFirstTime, NeedRetry };

/// What to look for on behalf of an agent's request.
struct AgentPlayerSearch {
    Ref<Server::RequestPlayerCondition> Condition;
    Server::BlackList BlackList;
    bool IsLpTableReady = false;
    /// The user's own bounds, which replace those of the condition's "ovr".
    std::optional<std::pair<std::int64_t, std::int64_t>> OvrFilter;
};

/// Finds the cards that meet an agent's condition, the weakest first. An unknown attribute or a negative limit fails
/// with `ArgumentError`.
class AgentSystemSqlApi final : public SqlApi {
public:
    /// Needed before any condition that depends on the grade.
    void Initialize(CraftRewards playerCraftRewards) { _playerCraftRewards = std::move(playerCraftRewards); }

    /// Among the given spids, if there are any.
    Sql ConditionQuery(const AgentPlayerSearch& search, int grade, int limit,
                       const std::vector<std::int64_t>& spids = {}) const;
    Task<Rows<SQLite::PlayerLp>> GetDbPlayersForCondition(AgentPlayerSearch search, int grade, int limit,
                                                          std::vector<std::int64_t> spids = {}) const;
    /// The lowest allowed grade at which any card meets the condition; -1 when there is none.
    Task<std::pair<GradeInfoStats, int>> GetGradeInfoToMatchCondition(AgentPlayerSearch search) const;
    /// The cards of an exchange's spids that can be traded.
    Task<Rows<SQLite::PlayerLp>> GetDbPlayersForExchange(std::vector<std::int64_t> unboundSpids, bool isLpTableReady,
                                                         int limit) const;

private:
    Sql ConditionToSql(const AgentPlayerSearch& search, int grade) const;
    static Sql DoQueryImpl(const Sql& where, const Server::BlackList& blackList, bool isLpTableReady, int limit);

    CraftRewards _playerCraftRewards = MakeRef<CraftRewards::element_type>();
};

} // namespace VEXO::Game
