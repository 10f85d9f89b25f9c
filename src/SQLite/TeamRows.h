#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace VEXO::inline Engine {
class Schema;
} // namespace VEXO::inline Engine

namespace VEXO::SQLite {

struct Teams {
    std::int64_t TeamId = 0;
    std::optional<int> OverallRating;
    std::optional<int> AttackRating;
    std::optional<int> MidfieldRating;
    std::optional<int> DefenseRating;

    static const Schema& Keys();
};

/// A team's default tactic, from the same table as `Teams`.
struct TeamTactic {
    int OffensiveStyle = 0;
    int OffensiveWidth = 0;
    int DefensiveDepth = 0;
    int DefensiveStyle = 0;
    int DefensiveWidth = 0;
    int PlayersInBoxCorner = 0;
    int PlayersInBoxCross = 0;
    int PlayersInBoxFk = 0;

    static const Schema& Keys();
};

/// A place in a team's squad.
struct TeamPlayerLink {
    std::optional<int> PlayerId;
    std::optional<int> Position;
    std::optional<int> SpId;
    std::optional<int> JerseyNumber;

    bool IsValid() const { return PlayerId && Position && SpId && JerseyNumber; }
    static const Schema& Keys();
};

struct League {
    std::optional<std::int64_t> LeagueId;
    std::optional<std::int64_t> Level;
    std::optional<std::int64_t> CountryId;
    std::optional<std::int64_t> IsWithinTransferWindow;
    std::optional<std::int64_t> LeagueTimeSlice;
    std::optional<std::int64_t> LeagueRound;
    std::optional<std::int64_t> IsVisible;
    std::optional<std::int64_t> Ball;
    std::optional<std::int64_t> LanguageRegion;
    /// 0 keeps the league out of the team filter.
    std::optional<std::int64_t> TeamFilterOrder;
    std::string LeagueName;

    bool IsValid() const { return LeagueId.has_value(); }
    static const Schema& Keys();
};

/// A team's kit, in its colours and the codes that draw it. The queries read only some of its columns.
struct TeamKits {
    std::optional<int> TeamTechId;
    std::optional<int> TeamKitTypeTechId;
    std::optional<int> Year;
    std::optional<int> TeamKitId;
    std::optional<int> HasAdvertisingKit;
    std::optional<int> TeamColorPrimR;
    std::optional<int> TeamColorPrimG;
    std::optional<int> TeamColorPrimB;
    std::optional<int> TeamColorSecR;
    std::optional<int> TeamColorSecG;
    std::optional<int> TeamColorSecB;
    std::optional<int> TeamColorTertR;
    std::optional<int> TeamColorTertG;
    std::optional<int> TeamColorTertB;
    std::optional<int> ChestBadge;
    std::optional<int> JerseyRightSleeveBadge;
    std::optional<int> JerseyLeftSleeveBadge;
    std::optional<int> JerseyFit;
    std::optional<int> JerseyBackNameFontCase;
    std::optional<int> JerseyBackNamePlacementCode;
    std::optional<int> JerseyFrontNumberPlacementCode;
    std::optional<int> JerseyNameFontType;
    std::optional<int> JerseyNameLayoutType;
    std::optional<int> JerseyNameColorR;
    std::optional<int> JerseyNameColorG;
    std::optional<int> JerseyNameColorB;
    std::optional<int> JerseyCollarGeometryType;
    std::optional<int> ShortStyle;
    std::optional<int> ShortsNumberFontType;
    std::optional<int> ShortsNumberPlacementCode;
    std::optional<int> RenderingMaterialType;
    std::optional<int> IsInheritBaseDetailMap;
    std::optional<int> JerseyRenderingDetailMapType;
    std::optional<int> ShortsNumberColorPrimR;
    std::optional<int> ShortsNumberColorPrimG;
    std::optional<int> ShortsNumberColorPrimB;
    std::optional<int> ShortsNumberColorSecR;
    std::optional<int> ShortsNumberColorSecG;
    std::optional<int> ShortsNumberColorSecB;
    std::optional<int> ShortsNumberColorTerR;
    std::optional<int> ShortsNumberColorTerG;
    std::optional<int> ShortsNumberColorTerB;
    std::optional<int> ShortsRenderingDetailMapType;
    std::optional<int> JerseyShapeStyle;
    std::optional<int> NumberFontType;
    std::optional<int> JerseyNumberColorPrimR;
    std::optional<int> JerseyNumberColorPrimG;
    std::optional<int> JerseyNumberColorPrimB;
    std::optional<int> JerseyNumberColorSecR;
    std::optional<int> JerseyNumberColorSecG;
    std::optional<int> JerseyNumberColorSecB;
    std::optional<int> JerseyNumberColorTerR;
    std::optional<int> JerseyNumberColorTerG;
    std::optional<int> JerseyNumberColorTerB;
    std::optional<int> Dlc;
    std::optional<int> IsEmbargoed;
    std::optional<int> IsLocked;
    std::optional<int> PowId;

    static const Schema& Keys();
};

struct CreationSortNation {
    std::optional<std::int64_t> NationId;

    bool IsValid() const { return NationId.has_value(); }
    static const Schema& Keys();
};

struct CreationSortTeam {
    std::optional<int> TeamId;
    std::optional<int> LeagueId;

    static const Schema& Keys();
};

struct TeamsJoinCreationSortTeam {
    std::optional<std::int64_t> TeamId;
    std::optional<std::int64_t> RivalTeam;
    std::optional<std::int64_t> OverallRating;
    std::optional<std::int64_t> LeagueId;
    std::optional<std::int64_t> AttackRating;
    std::optional<std::int64_t> MidfieldRating;
    std::optional<std::int64_t> DefenseRating;

    bool IsValid() const { return TeamId.has_value(); }
    static const Schema& Keys();
};

struct FilterTeam {
    int TeamId = 0;
    int LeagueId = 0;

    static const Schema& Keys();
};

struct FilterJersey {
    int TeamTechId = 0;
    int TeamKitTypeTechId = 0;
    std::optional<int> LeagueId;

    static const Schema& Keys();
};

/// A team's colours on screen. Channels run from 0 to 255.
struct TeamFeColor {
    std::optional<int> TeamId;
    std::optional<int> BackgroundColorRed;
    std::optional<int> BackgroundColorGreen;
    std::optional<int> BackgroundColorBlue;
    std::optional<int> FontColorRed;
    std::optional<int> FontColorGreen;
    std::optional<int> FontColorBlue;
    std::optional<int> UseLightTeamCrest;
    std::optional<int> UseLightLeagueCrest;

    static const Schema& Keys();
};

/// The same, for a reader that takes a missing value as 0.
struct TeamTheme {
    int BackgroundColorR = 0;
    int BackgroundColorG = 0;
    int BackgroundColorB = 0;
    int FontColorR = 0;
    int FontColorG = 0;
    int FontColorB = 0;
    int UseLightTeamCrest = 0;
    int UseLightLeagueCrest = 0;

    static const Schema& Keys();
};

struct ManagerAbility {
    std::optional<std::int64_t> AbilityId;
    std::string AbilityEffect;

    bool IsValid() const { return AbilityId.has_value(); }
    static const Schema& Keys();
};

struct ManagerJoinsManagerSystem {
    std::optional<std::int64_t> ManagerId;
    std::optional<std::int64_t> LeagueId;
    std::optional<std::int64_t> TeamId;
    std::optional<std::int64_t> FormationId1;
    std::optional<std::int64_t> FormationId2;
    std::optional<std::int64_t> FormationId3;
    std::optional<std::int64_t> IsLicensedInKorea;
    std::optional<std::int64_t> IsLicensedInChina;
    std::optional<std::int64_t> IsLicensedInThailand;
    std::optional<std::int64_t> IsLicensedInVietnam;
    std::string ManagerEffectStringKey1;
    std::string ManagerEffectStringKey2;

    /// True when every number is present.
    bool IsValid() const;
    static const Schema& Keys();
};

} // namespace VEXO::SQLite
