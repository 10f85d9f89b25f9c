#pragma once

#include "Game/Cdn/CdnManager.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/MainMenu/HubView.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"

namespace VEXO::Game::UI {

/// The registered and reserve tabs of a screen that lists the user's cards, with their counters, icons and row pool:
/// the player list and the market's owned tab bind the same ids in their layouts.
struct PlayerTabsLayout {
    explicit PlayerTabsLayout(Component* owner)
        : TabNavigation{owner, "tabNavigation"},
          RegisteredTabButton{owner, "registeredTabButton"},
          ReserveTabButton{owner, "reserveTabButton"},
          RegisteredTab{owner, "registeredTab"},
          ReserveTab{owner, "reserveTab"},
          RegisteredTabCounter{owner, "registeredTabCounter"},
          ReserveTabCounter{owner, "reserveTabCounter"},
          RegisteredTabClubIcon{owner, "registeredTabClubIcon"},
          RegisteredTabSalaryIcon{owner, "registeredTabSalaryIcon"},
          ReserveTabIcon{owner, "reserveTabIcon"},
          RowTemplate{owner, "rowTemplate"},
          PoolParent{owner, "poolParent"},
          FocusedPlayerCompareIcon{owner, "focusedPlayerCompareIcon"},
          SalaryOverCapTextColor{owner, "salaryOverCapTextColor"},
          NumberOfPlayersOverCapTextColor{owner, "numberOfPlayersOverCapTextColor"},
          SpareRows{owner, "spareRows", IfPresent} {}

    /// The crest the team wears, as the hub shows it, not that of the club it was founded on: light over the
    /// registered cards, dark over the reserve.
    void ShowCrest(const Ref<Server::Team>& team, bool reserveOpen) const {
        HubView::ShowTeamLogo(**RegisteredTabClubIcon, team, TeamCrestSize::Large,
                              reserveOpen ? TeamCrestBrightness::Dark : TeamCrestBrightness::Light);
    }

    Bound<UI::TabNavigation> TabNavigation;
    Bound<TabButton> RegisteredTabButton;
    Bound<TabButton> ReserveTabButton;
    Bound<PlayerManagementTab> RegisteredTab;
    Bound<PlayerManagementTab> ReserveTab;
    Bound<Text> RegisteredTabCounter;
    Bound<Text> ReserveTabCounter;
    Bound<CdnImage> RegisteredTabClubIcon;
    Bound<Image> RegisteredTabSalaryIcon;
    Bound<Image> ReserveTabIcon;
    Bound<Template> RowTemplate;
    Bound<Node> PoolParent;
    Bound<Sprite> FocusedPlayerCompareIcon;
    Bound<Color> SalaryOverCapTextColor;
    Bound<Color> NumberOfPlayersOverCapTextColor;
    /// Rows of the template that were built with the layout, if it has them.
    Bound<std::vector<PlayerManagementScrollItem>> SpareRows;
};

} // namespace VEXO::Game::UI
