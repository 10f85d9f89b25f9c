/*
 * Ties the columns of the team, league, kit, colour and manager queries to the members of their
 * row structs. As elsewhere in this folder, an entry pairs a column name with the member it fills,
 * and a column that the query leaves out keeps its member's default. Several structs describe
 * results of different queries over the same columns, so a column such as "teamid" or "leagueid"
 * appears in more than one table. The one piece of logic is the check at the end, which tells
 * whether a manager row is complete enough to use.
 */
#include "SQLite/TeamRows.h"

#include "Engine/Json/Record.h"

namespace VEXO::SQLite {

// Renaming a column means changing each table that lists it: "overallrating", for one, is in both
// `Teams` and `TeamsJoinCreationSortTeam`. `TeamTheme` has the same columns as `TeamFeColor`
// except "teamid", so its rows do not tell which team they belong to. Colours come as separate
// red, green and blue columns, and their spelling varies: the third team colour is "teamcolortert"
// plus a letter, but the third number colours use "ter". The columns "formationname_1" to
// "formationname_3" fill members called `FormationId1` to `FormationId3`. A wrong string in any of
// these compiles and shows only as a default value.
VEXO_RECORD(Teams, Key("teamid", &Teams::TeamId), Key("overallrating", &Teams::OverallRating),
            Key("attackrating", &Teams::AttackRating), Key("midfieldrating", &Teams::MidfieldRating),
            Key("defenserating", &Teams::DefenseRating))

VEXO_RECORD(TeamTactic, Key("offensivestyle", &TeamTactic::OffensiveStyle),
            Key("offensivewidth", &TeamTactic::OffensiveWidth), Key("defensivedepth", &TeamTactic::DefensiveDepth),
            Key("defensivestyle", &TeamTactic::DefensiveStyle), Key("defensivewidth", &TeamTactic::DefensiveWidth),
            Key("playersinboxcorner", &TeamTactic::PlayersInBoxCorner),
            Key("playersinboxcross", &TeamTactic::PlayersInBoxCross),
            Key("playersinboxfk", &TeamTactic::PlayersInBoxFk))

VEXO_RECORD(TeamPlayerLink, Key("playerid", &TeamPlayerLink::PlayerId), Key("position", &TeamPlayerLink::Position),
            Key("spid", &TeamPlayerLink::SpId), Key("jerseynumber", &TeamPlayerLink::JerseyNumber))

VEXO_RECORD(League, Key("leagueid", &League::LeagueId), Key("level", &League::Level),
            Key("countryid", &League::CountryId), Key("iswithintransferwindow", &League::IsWithinTransferWindow),
            Key("leaguetimeslice", &League::LeagueTimeSlice), Key("leagueround", &League::LeagueRound),
            Key("isvisible", &League::IsVisible), Key("ball", &League::Ball),
            Key("languageregion", &League::LanguageRegion), Key("teamfilterorder", &League::TeamFilterOrder),
            Key("leaguename", &League::LeagueName))

VEXO_RECORD(TeamKits, Key("teamtechid", &TeamKits::TeamTechId), Key("teamkittypetechid", &TeamKits::TeamKitTypeTechId),
            Key("year", &TeamKits::Year), Key("teamkitid", &TeamKits::TeamKitId),
            Key("hasadvertisingkit", &TeamKits::HasAdvertisingKit), Key("teamcolorprimr", &TeamKits::TeamColorPrimR),
            Key("teamcolorprimg", &TeamKits::TeamColorPrimG), Key("teamcolorprimb", &TeamKits::TeamColorPrimB),
            Key("teamcolorsecr", &TeamKits::TeamColorSecR), Key("teamcolorsecg", &TeamKits::TeamColorSecG),
            Key("teamcolorsecb", &TeamKits::TeamColorSecB), Key("teamcolortertr", &TeamKits::TeamColorTertR),
            Key("teamcolortertg", &TeamKits::TeamColorTertG), Key("teamcolortertb", &TeamKits::TeamColorTertB),
            Key("chestbadge", &TeamKits::ChestBadge), Key("jerseyrightsleevebadge", &TeamKits::JerseyRightSleeveBadge),
            Key("jerseyleftsleevebadge", &TeamKits::JerseyLeftSleeveBadge), Key("jerseyfit", &TeamKits::JerseyFit),
            Key("jerseybacknamefontcase", &TeamKits::JerseyBackNameFontCase),
            Key("jerseybacknameplacementcode", &TeamKits::JerseyBackNamePlacementCode),
            Key("jerseyfrontnumberplacementcode", &TeamKits::JerseyFrontNumberPlacementCode),
            Key("jerseynamefonttype", &TeamKits::JerseyNameFontType),
            Key("jerseynamelayouttype", &TeamKits::JerseyNameLayoutType),
            Key("jerseynamecolorr", &TeamKits::JerseyNameColorR), Key("jerseynamecolorg", &TeamKits::JerseyNameColorG),
            Key("jerseynamecolorb", &TeamKits::JerseyNameColorB),
            Key("jerseycollargeometrytype", &TeamKits::JerseyCollarGeometryType),
            Key("shortstyle", &TeamKits::ShortStyle), Key("shortsnumberfonttype", &TeamKits::ShortsNumberFontType),
            Key("shortsnumberplacementcode", &TeamKits::ShortsNumberPlacementCode),
            Key("renderingmaterialtype", &TeamKits::RenderingMaterialType),
            Key("isinheritbasedetailmap", &TeamKits::IsInheritBaseDetailMap),
            Key("jerseyrenderingdetailmaptype", &TeamKits::JerseyRenderingDetailMapType),
            Key("shortsnumbercolorprimr", &TeamKits::ShortsNumberColorPrimR),
            Key("shortsnumbercolorprimg", &TeamKits::ShortsNumberColorPrimG),
            Key("shortsnumbercolorprimb", &TeamKits::ShortsNumberColorPrimB),
            Key("shortsnumbercolorsecr", &TeamKits::ShortsNumberColorSecR),
            Key("shortsnumbercolorsecg", &TeamKits::ShortsNumberColorSecG),
            Key("shortsnumbercolorsecb", &TeamKits::ShortsNumberColorSecB),
            Key("shortsnumbercolorterr", &TeamKits::ShortsNumberColorTerR),
            Key("shortsnumbercolorterg", &TeamKits::ShortsNumberColorTerG),
            Key("shortsnumbercolorterb", &TeamKits::ShortsNumberColorTerB),
            Key("shortsrenderingdetailmaptype", &TeamKits::ShortsRenderingDetailMapType),
            Key("jerseyshapestyle", &TeamKits::JerseyShapeStyle), Key("numberfonttype", &TeamKits::NumberFontType),
            Key("jerseynumbercolorprimr", &TeamKits::JerseyNumberColorPrimR),
            Key("jerseynumbercolorprimg", &TeamKits::JerseyNumberColorPrimG),
            Key("jerseynumbercolorprimb", &TeamKits::JerseyNumberColorPrimB),
            Key("jerseynumbercolorsecr", &TeamKits::JerseyNumberColorSecR),
            Key("jerseynumbercolorsecg", &TeamKits::JerseyNumberColorSecG),
            Key("jerseynumbercolorsecb", &TeamKits::JerseyNumberColorSecB),
            Key("jerseynumbercolorterr", &TeamKits::JerseyNumberColorTerR),
            Key("jerseynumbercolorterg", &TeamKits::JerseyNumberColorTerG),
            Key("jerseynumbercolorterb", &TeamKits::JerseyNumberColorTerB), Key("dlc", &TeamKits::Dlc),
            Key("isembargoed", &TeamKits::IsEmbargoed), Key("islocked", &TeamKits::IsLocked),
            Key("powid", &TeamKits::PowId))

VEXO_RECORD(CreationSortNation, Key("nationid", &CreationSortNation::NationId))

VEXO_RECORD(CreationSortTeam, Key("teamid", &CreationSortTeam::TeamId), Key("leagueid", &CreationSortTeam::LeagueId))

VEXO_RECORD(TeamsJoinCreationSortTeam, Key("teamid", &TeamsJoinCreationSortTeam::TeamId),
            Key("rivalteam", &TeamsJoinCreationSortTeam::RivalTeam),
            Key("overallrating", &TeamsJoinCreationSortTeam::OverallRating),
            Key("leagueid", &TeamsJoinCreationSortTeam::LeagueId),
            Key("attackrating", &TeamsJoinCreationSortTeam::AttackRating),
            Key("midfieldrating", &TeamsJoinCreationSortTeam::MidfieldRating),
            Key("defenserating", &TeamsJoinCreationSortTeam::DefenseRating))

VEXO_RECORD(FilterTeam, Key("teamid", &FilterTeam::TeamId), Key("leagueid", &FilterTeam::LeagueId))

VEXO_RECORD(FilterJersey, Key("teamtechid", &FilterJersey::TeamTechId),
            Key("teamkittypetechid", &FilterJersey::TeamKitTypeTechId), Key("leagueid", &FilterJersey::LeagueId))

VEXO_RECORD(TeamFeColor, Key("teamid", &TeamFeColor::TeamId), Key("bgcolorr", &TeamFeColor::BackgroundColorRed),
            Key("bgcolorg", &TeamFeColor::BackgroundColorGreen), Key("bgcolorb", &TeamFeColor::BackgroundColorBlue),
            Key("fontcolorr", &TeamFeColor::FontColorRed), Key("fontcolorg", &TeamFeColor::FontColorGreen),
            Key("fontcolorb", &TeamFeColor::FontColorBlue), Key("uselightteamcrest", &TeamFeColor::UseLightTeamCrest),
            Key("uselightleaguecrest", &TeamFeColor::UseLightLeagueCrest))

VEXO_RECORD(TeamTheme, Key("bgcolorr", &TeamTheme::BackgroundColorR), Key("bgcolorg", &TeamTheme::BackgroundColorG),
            Key("bgcolorb", &TeamTheme::BackgroundColorB), Key("fontcolorr", &TeamTheme::FontColorR),
            Key("fontcolorg", &TeamTheme::FontColorG), Key("fontcolorb", &TeamTheme::FontColorB),
            Key("uselightteamcrest", &TeamTheme::UseLightTeamCrest),
            Key("uselightleaguecrest", &TeamTheme::UseLightLeagueCrest))

VEXO_RECORD(ManagerAbility, Key("abilityid", &ManagerAbility::AbilityId),
            Key("abilityeffect", &ManagerAbility::AbilityEffect))

VEXO_RECORD(ManagerJoinsManagerSystem, Key("managerid", &ManagerJoinsManagerSystem::ManagerId),
            Key("leagueid", &ManagerJoinsManagerSystem::LeagueId), Key("teamid", &ManagerJoinsManagerSystem::TeamId),
            Key("formationname_1", &ManagerJoinsManagerSystem::FormationId1),
            Key("formationname_2", &ManagerJoinsManagerSystem::FormationId2),
            Key("formationname_3", &ManagerJoinsManagerSystem::FormationId3),
            Key("islicensekr", &ManagerJoinsManagerSystem::IsLicensedInKorea),
            Key("islicensecn", &ManagerJoinsManagerSystem::IsLicensedInChina),
            Key("islicenseth", &ManagerJoinsManagerSystem::IsLicensedInThailand),
            Key("islicensevn", &ManagerJoinsManagerSystem::IsLicensedInVietnam),
            Key("managereffect_1", &ManagerJoinsManagerSystem::ManagerEffectStringKey1),
            Key("managereffect_2", &ManagerJoinsManagerSystem::ManagerEffectStringKey2))

bool ManagerJoinsManagerSystem::IsValid() const {
    // All ten listed members must test true, and the test stops at the first that does not. The
    // two effect string keys are left out on purpose of the result: a row without
    // "managereffect_2" can still be valid, while one without "formationname_3" is not. The table
    // above does not include this check, so code that needs the ids or licence members has to ask
    // for it first. A column added to the table has no influence on validity until it is added
    // here as well.
    return ManagerId && LeagueId && TeamId && FormationId1 && FormationId2 && FormationId3 && IsLicensedInKorea &&
           IsLicensedInChina && IsLicensedInThailand && IsLicensedInVietnam;
}

} // namespace VEXO::SQLite
