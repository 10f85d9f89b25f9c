/*
 * Ties the columns of the player, name, career and crafting tables to the members of their row
 * structs. Each table entry pairs a column name with a pointer to the member it fills, so the code
 * that reads rows needs no knowledge of the single structs. `PlayerLp` adds two columns to those
 * of `Player` and names it as its base instead of repeating the list. Apart from these tables
 * there is only the text form of the crafting requirement factors.
 */
#include "SQLite/PlayerRows.h"

#include "Engine/Json/Record.h"

#include <fmt/format.h>

namespace VEXO::SQLite {

// The string must equal the column's name in the query result, while the member may be named
// otherwise: "gkdiving" fills `GoalkeeperDiving`, "internationalrep" fills
// `InternationalReputation`, and "tpcraftlv_weight" fills `TpCaftlvWeight`. A renamed member fails
// to compile, but a mistyped column name does not; its member just keeps the default. For the
// optional members that default is empty and so differs from a stored 0, but `SpId` and the
// `ClubHistory` numbers are plain integers, where a column left out looks the same as 0. A new
// member needs an entry here as well as its declaration.
VEXO_RECORD(
    Player, Key("spid", &Player::SpId), Key("clubteamid", &Player::ClubTeamId),
    Key("clubleagueid", &Player::ClubLeagueId), Key("nationalteamid", &Player::NationalTeamId),
    Key("playerid", &Player::PlayerId), Key("preferredposition1", &Player::PreferredPosition1),
    Key("preferredposition2", &Player::PreferredPosition2), Key("preferredposition3", &Player::PreferredPosition3),
    Key("preferredposition4", &Player::PreferredPosition4), Key("acceleration", &Player::Acceleration),
    Key("aggression", &Player::Aggression), Key("agility", &Player::Agility), Key("balance", &Player::Balance),
    Key("ballcontrol", &Player::BallControl), Key("composure", &Player::Composure), Key("crossing", &Player::Crossing),
    Key("curve", &Player::Curve), Key("dribbling", &Player::Dribbling), Key("finishing", &Player::Finishing),
    Key("freekickaccuracy", &Player::FreeKickAccuracy), Key("gkdiving", &Player::GoalkeeperDiving),
    Key("gkhandling", &Player::GoalkeeperHandling), Key("gkkicking", &Player::GoalkeeperKicking),
    Key("gkpositioning", &Player::GoalkeeperPositioning), Key("gkreflexes", &Player::GoalkeeperReflexes),
    Key("headingaccuracy", &Player::HeadingAccuracy), Key("jumping", &Player::Jumping),
    Key("longpassing", &Player::LongPassing), Key("longshots", &Player::LongShots), Key("marking", &Player::Marking),
    Key("penalties", &Player::Penalties), Key("positioning", &Player::Positioning),
    Key("reactions", &Player::Reactions), Key("shortpassing", &Player::ShortPassing),
    Key("shotpower", &Player::ShotPower), Key("slidingtackle", &Player::SlidingTackle),
    Key("sprintspeed", &Player::SprintSpeed), Key("stamina", &Player::Stamina),
    Key("standingtackle", &Player::StandingTackle), Key("strength", &Player::Strength),
    Key("interceptions", &Player::Interceptions), Key("vision", &Player::Vision), Key("volleys", &Player::Volleys),
    Key("salary", &Player::Salary), Key("height", &Player::Height), Key("weight", &Player::Weight),
    Key("bodytypecode", &Player::BodyTypeCode), Key("bodytypecode_9", &Player::BodyTypeCode9),
    Key("nationality", &Player::Nationality), Key("clubjerseynumber", &Player::ClubJerseyNumber),
    Key("preferredfoot", &Player::PreferredFoot), Key("weakfootabilitytypecode", &Player::WeakFootAbilityTypeCode),
    Key("birthdate", &Player::Birthdate), Key("skillmoves", &Player::SkillMoves),
    Key("internationalrep", &Player::InternationalReputation), Key("overallrating", &Player::OverallRating),
    Key("trait1", &Player::Trait1), Key("trait2", &Player::Trait2), Key("licensekr", &Player::LicenseKr),
    Key("licensecn", &Player::LicenseCn), Key("licenseth", &Player::LicenseTh), Key("licensevn", &Player::LicenseVn),
    Key("licenseid", &Player::LicenseId), Key("licenseen", &Player::LicenseEn), Key("licenseru", &Player::LicenseRu),
    Key("licensetr", &Player::LicenseTr), Key("licensepl", &Player::LicensePl))

VEXO_DERIVED_RECORD(PlayerLp, Player, Key("currweeklp", &PlayerLp::CurrWeekLp),
                    Key("lpweekdiff", &PlayerLp::LpWeekDiff))

VEXO_RECORD(PlayerNameShort, Key("id", &PlayerNameShort::Id), Key("eng", &PlayerNameShort::English),
            Key("kor", &PlayerNameShort::Korean), Key("chi", &PlayerNameShort::SimplifiedChinese),
            Key("tha", &PlayerNameShort::Thai), Key("vie", &PlayerNameShort::Vietnamese),
            Key("ind", &PlayerNameShort::Indonesian), Key("rus", &PlayerNameShort::Russian),
            Key("tur", &PlayerNameShort::Turkish), Key("pol", &PlayerNameShort::Polish))

VEXO_RECORD(ClubHistory, Key("playerid", &ClubHistory::PlayerId), Key("teamid", &ClubHistory::TeamId),
            Key("joinedyear", &ClubHistory::JoinedYear), Key("endyear", &ClubHistory::EndYear),
            Key("loan", &ClubHistory::Loan))

VEXO_RECORD(PlayerClubHistory, Key("clubleagueid", &PlayerClubHistory::Clubleagueid),
            Key("clubteamid", &PlayerClubHistory::Clubteamid))

VEXO_RECORD(AttributePrefPositionFormula, Key("position", &AttributePrefPositionFormula::Position),
            Key("attribute", &AttributePrefPositionFormula::Attribute),
            Key("percentage", &AttributePrefPositionFormula::Percentage))

VEXO_RECORD(CraftingRequirementPointsFactors, Key("tp_offsetvalue", &CraftingRequirementPointsFactors::TpOffsetValue),
            Key("tpovr_weight", &CraftingRequirementPointsFactors::TpOvrWeight),
            Key("tpcraftlv_weight", &CraftingRequirementPointsFactors::TpCaftlvWeight),
            Key("rpoint_correction", &CraftingRequirementPointsFactors::RPointCorrection))

VEXO_RECORD(CraftingMaterialPointsFactors, Key("mp_offsetvalue", &CraftingMaterialPointsFactors::MpOffsetValue),
            Key("mpovr_weight", &CraftingMaterialPointsFactors::MpOvrWeight),
            Key("mpcraftlv_weight", &CraftingMaterialPointsFactors::MpCraftLvWeight),
            Key("mpoint_correction", &CraftingMaterialPointsFactors::MPointCorrection))

VEXO_RECORD(SQLiteMaster, Key("sql", &SQLiteMaster::Sql))

std::string CraftingRequirementPointsFactors::ToString() const {
    // An absent factor becomes empty text, so it can be told from a stored zero, which prints as
    // "0". This also keeps the function from dereferencing an empty optional.
    const auto text = [](std::optional<double> factor) { return factor ? fmt::to_string(*factor) : ""; };
    // The labels are the column names, and the arguments must keep their order, as the
    // placeholders are filled by position. With only the first factor present, at 1.5, the text
    // starts "tp_offsetvalue: 1.5, tpovr_weight: , tpcraftlv_weight: ".
    return fmt::format("tp_offsetvalue: {}, tpovr_weight: {}, tpcraftlv_weight: {}, rpoint_correction: {}",
                       text(TpOffsetValue), text(TpOvrWeight), text(TpCaftlvWeight), text(RPointCorrection));
}

} // namespace VEXO::SQLite
