/*
 * Holds the names of picker lists and the popup settings that go with them. One configuration can
 * serve several lists, since it carries a list of names, and the popup manager searches the
 * registry's configurations by name.
 */
#pragma once

#include <string>
#include <vector>

namespace VEXO::inline Engine {
// Declared only, which is enough for the references returned below.
class Schema;
}

namespace VEXO::Game::UI {

namespace ScrollableListsNames {

// A name finds its configuration only if `Names` holds exactly the same text, upper and lower case
// included.
inline constexpr auto ClubTeamCreationNationFilter = "ClubTeamCreationNationFilter";
inline constexpr auto ClubTeamCreationLeagueFilter = "ClubTeamCreationLeagueFilter";
inline constexpr auto ClubTeamCreationClubFilter = "ClubTeamCreationClubFilter";
inline constexpr auto DesignatedPlayersSearchClubFilter = "DesignatedPlayersSearchClubFilter";
inline constexpr auto DesignatedPlayersSearchLeagueFilter = "DesignatedPlayersSearchLeagueFilter";
inline constexpr auto DesignatedPlayersSearchNationFilter = "DesignatedPlayersSearchNationFilter";
inline constexpr auto TransferMarketSearchTeamsAndLeagueFilter = "TransferMarketSearchTeamsAndLeagueFilter";
inline constexpr auto TransferMarketSearchNationAndContinentFilter = "TransferMarketSearchNationAndContinentFilter";
inline constexpr auto TransferMarketSearchTraitsFilter = "TransferMarketSearchTraitsFilter";
inline constexpr auto TransferMarketSearchTeamColorFilter = "TransferMarketSearchTeamColorFilter";

} // namespace ScrollableListsNames

/// How the list popup is arranged for some lists. The paddings leave room for the list body's own controls.
struct ScrollableListConfiguration {
    std::vector<std::string> Names;
    double TitleBarHeight = 112;
    double ViewportPaddingTop = 0;
    double ViewportPaddingBottom = 0;
    double PaddingRight = 0;
    // When true, the area that closes the popup on a click is made non-interactable.
    bool IgnoreBackgroundClick = false;

    static const Schema& Keys();
};

struct ScrollableListRegistry {
    /// Reads content/config/ScrollableLists.json.
    static ScrollableListRegistry Load();

    // The order counts: if two configurations hold the same name, the first one is used.
    std::vector<ScrollableListConfiguration> ScrollableListConfigurations;

    static const Schema& Keys();
};

} // namespace VEXO::Game::UI
