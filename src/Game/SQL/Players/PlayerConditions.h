#pragma once

#include "Game/ConstantData/PlayerConstants.h"
#include "Game/SQL/SqlApi.h"
#include "Server/Static/CraftRows.h"

namespace VEXO::Server {
struct BlackList;
}

namespace VEXO::Game {

/// A filter's inclusive bounds.
struct FilterRange {
    static constexpr int Open = -1;

    int Min = Open;
    int Max = Open;

    bool operator==(const FilterRange&) const = default;
};

/// By grade in decimal.
using CraftRewards = Ref<Server::StaticRows<Server::StaticPLAYERCRAFTREWARD>>;

/// The database holds ratings at grade 0; this is what a grade adds to them, or 0 for an unknown grade.
int GetOvrIncFromZeroToGrade(const CraftRewards& playerCraftReward, int grade);

/// Conditions on the rows of a players table. None needs a join, so any of them can be combined without a row
/// appearing twice or a column becoming ambiguous. One that restricts nothing is empty.
namespace PlayerConditions {

/// Appends " AND condition" unless the condition is empty; an empty `where` becomes the condition.
void Require(Sql& where, const Sql& condition);

/// Not hidden in the region, and of no blacklisted class or spid.
Sql GetBlackListCondition(const Server::BlackList& blackList, const std::string& table);
Sql GetSpidCondition(const std::vector<std::int64_t>& spids);
Sql SqlMinMaxCondition(const std::string& column, FilterRange range);

/// The short or full name, in the selected language or its worldwide form, contains the text.
Sql NameContains(const std::string& text);
/// The same, of a person who has a row in both name tables.
Sql BothNamesAndOneContains(const std::string& text);
/// A class is the range of spids from the class times `ClassIdMultiplier`, which SQLite reads from the table's key
/// alone where it would divide every row's spid. An empty list admits nothing.
Sql InClasses(const std::vector<std::int64_t>& classes);
/// By first preferred position. A central position admits its left and right neighbours too. Neighbouring codes are
/// asked as a range, which SQLite tests in two comparisons where it looks a list's values up.
Sql InPositions(const std::vector<PlayerPosition>& positions);
/// Ever played for any of the clubs, by the history that the region uses.
Sql PlayedFor(const std::vector<std::int64_t>& teamIds);
/// A nation of `AnyId` is any of the confederation's.
Sql OfNation(std::int64_t nationId, std::int64_t confederationId = AnyId);

/// The name tables' column for the selected language.
std::string LanguageColumn();
/// Has a LIKE with `ESCAPE '\'` take the text literally.
std::string AddEscape(std::string_view source);

} // namespace PlayerConditions

} // namespace VEXO::Game
