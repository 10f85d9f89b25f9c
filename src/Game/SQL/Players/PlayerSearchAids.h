#pragma once

#include "Game/SQL/Players/PlayerConditions.h"

#include <limits>
#include <map>

namespace VEXO::Game {

/// One suggestion under a search box.
struct AutocompleteEntry {
    std::string Name;
    int Ovr = 0;
    /// What the user had typed.
    std::string QueryInput;
};

/// Suggests players for a part of a name.
class AutocompletePlayersName final : public SqlApi {
public:
    /// At most 30 persons, each with his best rating, the best first. `whiteListIds` are person ids.
    Task<std::vector<AutocompleteEntry>>
    GetAutocompleteEntries(const std::string& input, const Server::BlackList& blackList, bool useLivePerformance,
                           std::optional<std::vector<std::int64_t>> whiteListIds = {}) const;

    /// The query behind it, for a text that is not blank.
    static Sql LoadPlayerNamesSql(const std::string& text, const Server::BlackList& blackList, bool useLivePerformance);

private:
    Task<std::vector<AutocompleteEntry>> Suggest(std::string input, Sql query,
                                                 std::optional<std::vector<std::int64_t>> whiteListIds) const;
};

/// The range that each numeric search filter may span. Each is read once, from whichever table is in use then.
/// Without an answer from the database it logs an error and gives `DefaultOnError`.
class PlayerSearchFilterLimits final : public SqlApi {
public:
    static constexpr FilterRange DefaultOnError{0, std::numeric_limits<int>::max()};
    static constexpr FilterRange MinMaxAttributeAsConstantize{40, 200};

    /// From the lowest rating at grade 1.
    Task<FilterRange> GetMinMaxOVR(CraftRewards playerCraftReward, bool isLpTableReady);
    /// In years.
    Task<FilterRange> GetMinMaxBirthdate(bool isLpTableReady);
    Task<FilterRange> GetMinMaxSalary(bool isLpTableReady) { return Read("salary", "salary", isLpTableReady); }
    Task<FilterRange> GetMinMaxHeight(bool isLpTableReady) { return Read("height", "height", isLpTableReady); }
    Task<FilterRange> GetMinMaxWeight(bool isLpTableReady) { return Read("weight", "weight", isLpTableReady); }
    Task<FilterRange> GetMinMaxAttribute(PlayerAttributeId attribute, bool isLpTableReady);

private:
    Task<FilterRange> Read(std::string column, std::string filterName, bool isLpTableReady);

    std::map<std::string, FilterRange> _rangesByColumn;
};

} // namespace VEXO::Game
