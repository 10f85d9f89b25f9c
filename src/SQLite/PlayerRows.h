#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace VEXO::inline Engine {
class Schema;
} // namespace VEXO::inline Engine

namespace VEXO::SQLite {

/// A card, as a row of `players`. In every row record, a column that the query left out keeps its default.
struct Player {
    /// The class times 1,000,000, plus the person's id.
    std::int64_t SpId = 0;
    std::optional<std::int64_t> ClubTeamId;
    std::optional<std::int64_t> ClubLeagueId;
    std::optional<std::int64_t> NationalTeamId;
    std::optional<int> PlayerId;
    std::optional<int> PreferredPosition1;
    std::optional<int> PreferredPosition2;
    std::optional<int> PreferredPosition3;
    std::optional<int> PreferredPosition4;
    std::optional<int> Acceleration;
    std::optional<int> Aggression;
    std::optional<int> Agility;
    std::optional<int> Balance;
    std::optional<int> BallControl;
    std::optional<int> Composure;
    std::optional<int> Crossing;
    std::optional<int> Curve;
    std::optional<int> Dribbling;
    std::optional<int> Finishing;
    std::optional<int> FreeKickAccuracy;
    std::optional<int> GoalkeeperDiving;
    std::optional<int> GoalkeeperHandling;
    std::optional<int> GoalkeeperKicking;
    std::optional<int> GoalkeeperPositioning;
    std::optional<int> GoalkeeperReflexes;
    std::optional<int> HeadingAccuracy;
    std::optional<int> Jumping;
    std::optional<int> LongPassing;
    std::optional<int> LongShots;
    std::optional<int> Marking;
    std::optional<int> Penalties;
    std::optional<int> Positioning;
    std::optional<int> Reactions;
    std::optional<int> ShortPassing;
    std::optional<int> ShotPower;
    std::optional<int> SlidingTackle;
    std::optional<int> SprintSpeed;
    std::optional<int> Stamina;
    std::optional<int> StandingTackle;
    std::optional<int> Strength;
    std::optional<int> Interceptions;
    std::optional<int> Vision;
    std::optional<int> Volleys;
    std::optional<std::int64_t> Salary;
    std::optional<int> Height;
    std::optional<int> Weight;
    std::optional<int> BodyTypeCode;
    std::optional<int> BodyTypeCode9;
    std::optional<int> Nationality;
    std::optional<int> ClubJerseyNumber;
    /// 1 for the right, 2 for the left.
    std::optional<int> PreferredFoot;
    std::optional<int> WeakFootAbilityTypeCode;
    /// Days since 14 October 1582.
    std::optional<int> Birthdate;
    std::optional<int> SkillMoves;
    std::optional<int> InternationalReputation;
    /// At grade 0.
    std::optional<int> OverallRating;
    /// Bit n is trait n; bit n of `Trait2` is trait n + 30.
    std::optional<int> Trait1;
    std::optional<int> Trait2;
    std::optional<int> LicenseKr;
    std::optional<int> LicenseCn;
    std::optional<int> LicenseTh;
    std::optional<int> LicenseVn;
    std::optional<int> LicenseId;
    std::optional<int> LicenseEn;
    std::optional<int> LicenseRu;
    std::optional<int> LicenseTr;
    std::optional<int> LicensePl;

    static const Schema& Keys();
};

/// A row of `players_lp`, whose abilities include the week's form, or of `players`, which lacks these two.
struct PlayerLp : Player {
    std::optional<int> CurrWeekLp;
    std::optional<int> LpWeekDiff;

    static const Schema& Keys();
};

struct PlayerNameShort {
    /// The person's id.
    std::optional<int> Id;
    std::string English;
    std::string Korean;
    std::string SimplifiedChinese;
    std::string Thai;
    std::string Vietnamese;
    std::string Indonesian;
    std::string Russian;
    std::string Turkish;
    std::string Polish;

    bool IsValid() const { return Id.has_value(); }
    static const Schema& Keys();
};

/// One spell of a person's career.
struct ClubHistory {
    std::int64_t PlayerId = 0;
    std::int64_t TeamId = 0;
    std::int64_t JoinedYear = 0;
    /// 0 while the spell lasts.
    std::int64_t EndYear = 0;
    std::int64_t Loan = 0;

    static const Schema& Keys();
};

/// Where a person played when an action shot was taken.
struct PlayerClubHistory {
    std::int64_t Clubleagueid = 0;
    std::int64_t Clubteamid = 0;

    static const Schema& Keys();
};

/// An attribute's weight in the rating at a position.
struct AttributePrefPositionFormula {
    std::optional<int> Position;
    std::optional<int> Attribute;
    std::optional<int> Percentage;

    static const Schema& Keys();
};

struct CraftingRequirementPointsFactors {
    std::optional<double> TpOffsetValue;
    std::optional<double> TpOvrWeight;
    std::optional<double> TpCaftlvWeight;
    std::optional<double> RPointCorrection;

    std::string ToString() const;
    static const Schema& Keys();
};

struct CraftingMaterialPointsFactors {
    std::optional<double> MpOffsetValue;
    std::optional<double> MpOvrWeight;
    std::optional<double> MpCraftLvWeight;
    std::optional<double> MPointCorrection;

    static const Schema& Keys();
};

/// A row of SQLite's own catalogue.
struct SQLiteMaster {
    std::string Sql;

    static const Schema& Keys();
};

} // namespace VEXO::SQLite
