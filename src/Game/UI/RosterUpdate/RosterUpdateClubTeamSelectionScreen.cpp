/*
 * Lets the user pick a club by nation and league, with the stores as the link between the two
 * components. The filter panel shows the current nation and league and opens the pickers that
 * change them. The screen fills its grid when the store's list of clubs changes, and sends each
 * choice back as an action. The chosen club is kept in RosterUpdateState, so the next step's
 * action carries no id.
 */
#include "Game/Store/ClubTeamCreation/ClubTeamCreationState.h"
#include "Game/Store/RosterUpdate/RosterUpdateState.h"
#include "Game/UI/CommonComponents/FilterButtons.h"
#include "Game/UI/CrestsJerseys/GridItems.h"
#include "Game/UI/Popups/ClubTeamCreation/ClubTeamCreationPicker.h"
#include "Game/UI/RosterUpdate/RosterUpdateStepScreen.h"

namespace VEXO::Game::UI {

/// Reads "recommended", with the league button locked, until the user has picked a nation.
class RosterUpdateClubTeamFilterPanel final : public NationLeagueFilterPanel {
    void Start() override {
        // Both handlers listen to both states, because each title depends on a value in
        // ClubTeamCreationState and on the unlock flag in RosterUpdateState.
        Subscribe<ClubTeamCreationState, RosterUpdateState>(&RosterUpdateClubTeamFilterPanel::OnNationFilterIdChange);
        Subscribe<ClubTeamCreationState, RosterUpdateState>(&RosterUpdateClubTeamFilterPanel::OnLeagueFilterIdChange);
    }

    static bool IsUnlocked() { return GetState<RosterUpdateState>().ClubTeamFiltersUnlocked; }

    void OnNationFilterIdChange() override {
        if (IsUnlocked())
            ChangeNationFilterTitle(GetState<ClubTeamCreationState>().CurrentNation.value_or(NoNation));
        else
            _openCountriesFilterButtonText->SetTable(LocalizationTables::MLanguageString)
                .SetKey("$CREATE_FIRST_RECOMMEND");
    }

    void OnLeagueFilterIdChange() override {
        // The button follows the flag alone. Once unlocked it can be pressed even while no league
        // is chosen and the title still reads "recommended".
        _openLeaguesFilterButton->SetInteractable(IsUnlocked());
        const std::int64_t leagueId = GetState<ClubTeamCreationState>().CurrentLeague.value_or(NothingChosen);
        if (IsUnlocked() && leagueId != NothingChosen)
            _openLeaguesFilterButtonText->SetTable(LocalizationTables::LeagueNames).SetKey(std::to_string(leagueId));
        else
            _openLeaguesFilterButtonText->SetTable(LocalizationTables::MLanguageString)
                .SetKey("$CREATE_FIRST_RECOMMEND_LEAGUE");
    }

    // Every club can be chosen, so the layout leaves the toggle out.
    void OnToggleValueChanged(bool) override {}
    void OnOpenCountriesFilterButtonPressed() override { OpenPicker(PopupType::Nations); }
    void OnOpenLeaguesFilterButtonPressed() override { OpenPicker(PopupType::Leagues); }

    // The picker is not awaited. The token ties it to this component, so it is cancelled when the
    // component is destroyed.
    void OpenPicker(PopupType type) { ShowClubTeamCreationPicker(type, DestroyCancellationToken()).Forget(); }
};

/// Step 3: the clubs of a league as a grid of crests. Each new list starts with its first club chosen.
class RosterUpdateClubTeamSelectionScreen final : public RosterUpdateStepScreen {
    void OnCreate() override { Dispatch(RequestLoadNationIdsAction{.IsRosterUpdateClubFirstTime = true}); }

    void Start() override {
        Subscribe<ClubTeamCreationState>(&RosterUpdateClubTeamSelectionScreen::OnClubsChanged);
        Subscribe<RosterUpdateState>(&RosterUpdateClubTeamSelectionScreen::ShowSelection);
    }

    void OnNextStep() override { Dispatch(RosterUpdateClubTeamSelectedAction{}); }
    // The key is not used up, and so leads back to the step's introduction.
    void OnAndroidBackButton() override {}

    static std::int64_t ChosenClub() { return GetState<RosterUpdateState>().ClubTeam; }

    void OnClubsChanged() {
        const auto& listedClubs = GetState<ClubTeamCreationState>().CurrentLeagueClubTeamIds;
        // The state also changes for other reasons than a new list. Without the comparison, each
        // such change would put the choice back to the first club and scroll to the top. An empty
        // list leaves the old grid standing.
        if (listedClubs.empty() || listedClubs == _listedClubs)
            return;
        // The unfiltered list is kept, since that is what the next comparison sees. Were the
        // filtered one kept, a list with a nameless club would look new each time.
        _listedClubs = listedClubs;

        std::vector<std::int64_t> clubs = listedClubs;
        // Clubs without a localized name are dropped: if 22 has none, 11, 22, 33 is shown as 11,
        // 33 and 11 is chosen.
        std::erase_if(clubs, [this](std::int64_t club) { return !_localization->GetTeamName(club); });
        // Dispatched before the grid is filled, because each item compares itself with
        // ChosenClub() when it gets its data.
        Dispatch(NewClubTeamSelectedAction{clubs.empty() ? NothingChosen : clubs.front()});
        _scroll->Show<CrestGridItem>(std::move(clubs), [](CrestGridItem& item, std::int64_t club) {
            item.SetData({.Id = club}, [club] { Dispatch(NewClubTeamSelectedAction{club}); }, club == ChosenClub());
        });
        _scroll->SetPosition(0);
        // What a subscriber dispatches is not announced.
        ShowSelection();
    }

    void ShowSelection() {
        _nextStepButton->SetInteractable(ChosenClub() != NothingChosen);
        // Only the visible items need updating; one that scrolls in later gets its mark from the
        // callback given to Show.
        for (const auto& item : _scroll->GetVisibleItems<CrestGridItem>())
            item->SetSelected(item->Code() == ChosenClub());
    }

    Core::Inject<Localization> _localization;
    Bound<GridAdaptiveScroll> _scroll{this, "grid"};
    std::vector<std::int64_t> _listedClubs;
};

VEXO_COMPONENT(RosterUpdateClubTeamFilterPanel)
VEXO_SCREEN(RosterUpdateClubTeamSelectionScreen)

} // namespace VEXO::Game::UI
