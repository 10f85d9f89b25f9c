#pragma once

#include "Game/Cdn/CdnManager.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/MainMenu/HubView.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"

namespace VEXO::Game::UI {

/// The two counted tabs, laid out once in `PlayerTabsBar`. Their ids belong to that layout, so a screen reaches them
/// through this component on the bar.
class PlayerTabsBar : public Component {
public:
    Bound<TabButton> RegisteredTabButton{this, "registeredTabButton"};
    Bound<TabButton> ReserveTabButton{this, "reserveTabButton"};
    Bound<Text> RegisteredTabCounter{this, "registeredTabCounter"};
    Bound<Text> ReserveTabCounter{this, "reserveTabCounter"};
    Bound<CdnImage> RegisteredTabClubIcon{this, "registeredTabClubIcon"};
    Bound<Image> RegisteredTabSalaryIcon{this, "registeredTabSalaryIcon"};
    Bound<Image> ReserveTabIcon{this, "reserveTabIcon"};
};

/// The registered and reserve tabs of a screen that lists the user's cards, with their lists and row pool: the player
/// list and the market's owned tab bind the same ids in their layouts, the bar's being `tabNavigation`.
struct PlayerTabsLayout {
    explicit PlayerTabsLayout(Component* owner)
        : TabNavigation{owner, "tabNavigation"},
          Bar{owner, "tabNavigation"},
          RegisteredTab{owner, "registeredTab"},
          ReserveTab{owner, "reserveTab"},
          RowTemplate{owner, "rowTemplate"},
          PoolParent{owner, "poolParent"},
          FocusedPlayerCompareIcon{owner, "focusedPlayerCompareIcon"},
          SalaryOverCapTextColor{owner, "salaryOverCapTextColor"},
          NumberOfPlayersOverCapTextColor{owner, "numberOfPlayersOverCapTextColor"},
          SpareRows{owner, "spareRows", IfPresent} {}

    /// The crest the team wears, as the hub shows it, not that of the club it was founded on: light over the
    /// registered cards, dark over the reserve.
    void ShowCrest(const Ref<Server::Team>& team, bool reserveOpen) const {
        HubView::ShowTeamLogo(**Bar->RegisteredTabClubIcon, team, TeamCrestSize::Large,
                              reserveOpen ? TeamCrestBrightness::Dark : TeamCrestBrightness::Light);
    }

    Bound<UI::TabNavigation> TabNavigation;
    Bound<PlayerTabsBar> Bar;
    Bound<PlayerManagementTab> RegisteredTab;
    Bound<PlayerManagementTab> ReserveTab;
    Bound<Template> RowTemplate;
    Bound<Node> PoolParent;
    Bound<Sprite> FocusedPlayerCompareIcon;
    Bound<Color> SalaryOverCapTextColor;
    Bound<Color> NumberOfPlayersOverCapTextColor;
    /// Rows of the template that were built with the layout, if it has them.
    Bound<std::vector<PlayerManagementScrollItem>> SpareRows;
};

} // namespace VEXO::Game::UI
