/*
 * Shows one section of the viewed team at a time. Start wires each tab button to ChangeTab and
 * opens on the formation; ChangeTab then asks for open popups to be closed and activates just the
 * panels that belong to the chosen tab. The panels get no data from here.
 */
#include "Core/UI/Slice.h"
#include "Game/Store/SquadManagement/SquadManagementActions.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/UI/CommonComponents/TabNavigation.h"

namespace VEXO::Game::UI {

/// Another user's team in depth: its tactics, formation, instructions, recent matches and, for the fantasy team,
/// its ranked seasons.
class TeamDetailsScreen final : public Core::UI::Slice {
    enum class TeamDetailsTab { TeamTactics, Formation, IndividualTactics, RecentRecord, SeasonRating };

    void Start() override {
        const bool isClub = GetState<TeamDetailsMenuState>().TeamIndex == TeamIndex::Club;
        _titleText->SetKey(isClub ? "$M_USERINFO_DETAIL_CLUB_TITLE" : "$M_USERINFO_DETAIL_FANTASY_TITLE");
        // The tab is captured by value, because the click comes long after Start has returned.
        const auto bind = [this](const Handle<TabButton>& button, TeamDetailsTab tab) {
            button->AddOnClickAction([this, tab] { ChangeTab(tab); });
        };
        bind(*_teamTacticsButton, TeamDetailsTab::TeamTactics);
        bind(*_formationButton, TeamDetailsTab::Formation);
        bind(*_individualTacticsButton, TeamDetailsTab::IndividualTactics);
        bind(*_recentRecordButton, TeamDetailsTab::RecentRecord);
        // For a club the button is hidden and gets no action, so ChangeTab is never called with
        // SeasonRating.
        _seasonRatingButton->SetActive(!isClub);
        if (!isClub)
            bind(*_seasonRatingButton, TeamDetailsTab::SeasonRating);
        _tabNavigation->SetSelectedButton(*_formationButton);
        ChangeTab(TeamDetailsTab::Formation);
    }

    void OnAndroidBackButton() override {
        Dispatch(TeamInfoTeamDetailsCloseRequestedAction{});
        Dispatch(FieldSelectionModeUpdatedAction{FieldSelectionMode::None});
    }

    void ChangeTab(TeamDetailsTab tab) {
        // The task is not awaited: the panels switch at once, even while popups are still closing.
        CloseAllPopups().Forget();
        _teamTacticsPanel->SetActive(tab == TeamDetailsTab::TeamTactics);
        _formationPanel->SetActive(tab == TeamDetailsTab::Formation);
        // The dropdown is a node apart from the formation panel, so it has to be switched along
        // with it.
        _formationsDropdown->SetActive(tab == TeamDetailsTab::Formation);
        _personalTacticsPanel->SetActive(tab == TeamDetailsTab::IndividualTactics);
        _recentRecordPanel->SetActive(tab == TeamDetailsTab::RecentRecord);
        _seasonRatingPanel->SetActive(tab == TeamDetailsTab::SeasonRating);
    }

    /// A second call while the first runs ends at once. A popup that cannot be closed now, under a change of screen
    /// or a notice that blocks navigation, is left open.
    Task<> CloseAllPopups() {
        // The exchange sets the flag and tests its old value in one step, so just the first caller
        // reaches the loop.
        if (std::exchange(_alreadyClosingAllPopups, true))
            co_return;
        // Each round goes back by one step and waits for it. A refused step yields false and ends
        // the loop, which would otherwise spin for as long as that popup stayed open.
        while (Screens().IsAnyPopupOpened() && co_await Screens().NavigateBackAwait()) {
        }
        // Without this reset, later tab changes would no longer close any popups.
        _alreadyClosingAllPopups = false;
    }

    Bound<LocalizedText> _titleText{this, "title"};
    Bound<TabNavigation> _tabNavigation{this, "tabs"};
    Bound<TabButton> _teamTacticsButton{this, "teamTacticsTab"};
    Bound<TabButton> _formationButton{this, "formationTab"};
    Bound<TabButton> _individualTacticsButton{this, "individualTacticsTab"};
    Bound<TabButton> _recentRecordButton{this, "recentRecordTab"};
    Bound<TabButton> _seasonRatingButton{this, "seasonRatingTab"};
    Bound<Node> _teamTacticsPanel{this, "teamTacticsPanel"};
    Bound<Node> _formationPanel{this, "formationPanel"};
    Bound<Node> _formationsDropdown{this, "formationsDropdown"};
    Bound<Node> _personalTacticsPanel{this, "personalTacticsPanel"};
    Bound<Node> _recentRecordPanel{this, "recentRecordPanel"};
    Bound<Node> _seasonRatingPanel{this, "seasonRatingPanel"};
    bool _alreadyClosingAllPopups = false;
};
VEXO_SCREEN(TeamDetailsScreen)

} // namespace VEXO::Game::UI
