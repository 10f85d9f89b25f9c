#pragma once

#include "Game/ConstantData/FilterConstants.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/SQL/Players/PlayerConditions.h"
#include "SQLite/PlayerRows.h"

namespace VEXO::Server {
struct StaticTRADE_CONFIG;
}

namespace VEXO::Game {

class TeamColorFilter;

/// One search of the transfer market over the local database. Each filter narrows it; none can be taken back.
class PlayersQuery {
public:
    /// The positions that the search offers.
    static constexpr std::array AllPositionsForFilter = TransferMarketConstants::SearchPositions;

    /// Classes with a price alias in the trade configuration, which may be empty, are never found.
    PlayersQuery(const Server::BlackList& blackList, CraftRewards playerCraftReward,
                 const Ref<Server::StaticTRADE_CONFIG>& staticTradeConfig, bool isLpTableReady);

    PlayersQuery& AddNameFilter(const std::string& input);
    PlayersQuery& AddClassFilter(const std::vector<std::int64_t>& classes);
    PlayersQuery& AddPositionFilter(const std::vector<PlayerPosition>& positions);
    /// Cards that reach the rating at some grade of the range.
    PlayersQuery& AddOvrAndCraftLevelFilter(FilterRange ovr, FilterRange craftLevel);
    PlayersQuery& AddSalaryFilter(FilterRange salary);
    PlayersQuery& AddHeightFilter(FilterRange height);
    PlayersQuery& AddWeightFilter(FilterRange weight);
    PlayersQuery& AddBodyTypeFilter(BodyTypeFilter bodyType);
    /// In years.
    PlayersQuery& AddDateOfBirthFilter(FilterRange birthdate);
    PlayersQuery& AddSkillFilter(int skill);
    /// A card needs every one of them.
    PlayersQuery& AddTraitsFilter(const std::vector<int>& traits);
    /// The values are those at grade 1.
    PlayersQuery& AddAttributeFilter(const OrderedMap<PlayerAttributeId, FilterRange>& attributes);
    /// Each foot's rating from 1 to 5, or open. The preferred foot is always a 5.
    PlayersQuery& AddFootFilter(int leftValue, int rightValue);
    PlayersQuery& AddTeamColorBoostFilter(const TeamColorFilter& teamColorFilter);
    PlayersQuery& AddConfederationNationFilter(std::int64_t confederationId, std::int64_t nationId);
    /// Players of any of the clubs; the league counts only without clubs.
    PlayersQuery& AddTeamsAndLeagueFilter(const std::vector<std::int64_t>& selectedTeamsIds,
                                          std::int64_t selectedLeagueId);

    PlayersQuery& SetOrder(const char* order);
    PlayersQuery& SetLimit(int limit);
    void SetSilentCraftLevelFilterValue(FilterRange craftLevel) { _craftLevelFilterValue = craftLevel; }

    FilterRange OvrFilterValue() const { return _ovrFilterValue; }
    FilterRange CraftLevelFilterValue() const { return _craftLevelFilterValue; }

    Sql ToSql() const;
    /// The strongest first, and at most 500, unless that has been changed.
    Task<Rows<SQLite::PlayerLp>> Execute() const;

private:
    PlayersQuery& Where(const Sql& condition);
    FilterRange AtGradeZero(FilterRange shown, FilterRange grades) const;

    std::string _playersTable;
    CraftRewards _playerCraftReward;
    Sql _where;
    /// The blacklist and the classes never found. SQLite tests a row's conditions in their order, reading the row as
    /// far as the column asked about; the blacklist's is near the row's end and turns almost no card away, so these
    /// come after the filters.
    Sql _exclusions;
    std::string _order = "overallrating DESC, spid";
    int _limit = 500;
    FilterRange _ovrFilterValue;
    FilterRange _craftLevelFilterValue{1, 1};
};

/// The search of a pack whose player the user chooses. Ratings are those at grade 1.
class PlayerDraftPackSearchQuery {
public:
    PlayerDraftPackSearchQuery(const Server::BlackList& blackList, CraftRewards playerCraftReward,
                               bool useLivePerformance);

    PlayerDraftPackSearchQuery& AddLicenseCondition();
    /// For these two, an empty list finds nothing.
    PlayerDraftPackSearchQuery& AddPlayerClassFilter(const std::vector<std::int64_t>& classList);
    PlayerDraftPackSearchQuery& AddSpIdsFilter(const std::vector<std::int64_t>& spIds);
    PlayerDraftPackSearchQuery& AddPositionFilter(const std::vector<PlayerPosition>& positions);
    /// An open side is the limit.
    PlayerDraftPackSearchQuery& AddOvrFilter(FilterRange ovr, int minOvr, int maxOvr);
    PlayerDraftPackSearchQuery& AddSalaryFilter(FilterRange salary);
    /// A club's past and present players, or else a league's present ones.
    PlayerDraftPackSearchQuery& AddTeamsAndLeagueFilter(std::int64_t selectedTeamId, std::int64_t selectedLeagueId);
    PlayerDraftPackSearchQuery& AddConfederationNationFilter(std::int64_t nationId);
    PlayerDraftPackSearchQuery& AddNameFilter(const std::string& input);

    /// Brings the given bounds within the limits, and into order.
    static FilterRange ValidateMinMax(FilterRange range, int minLimit, int maxLimit);

    FilterRange OvrFilterValue;

    Sql ToSql() const;
    /// The strongest 500, with only their spids filled.
    Task<Rows<SQLite::PlayerLp>> Execute() const;

private:
    PlayerDraftPackSearchQuery& Where(const Sql& condition);

    std::string _playersTable;
    CraftRewards _playerCraftReward;
    Sql _where;
    /// The licence and the blacklist, whose columns are near the row's end and which turn almost no card away: after
    /// the filters, as the market's search has them.
    Sql _exclusions;
};

} // namespace VEXO::Game
