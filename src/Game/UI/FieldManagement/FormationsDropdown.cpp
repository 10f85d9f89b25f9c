/*
 * Names the formation of a squad on a button and offers others in a popup of small pitches. The
 * dropdown and the popup both follow `SelectManagedSquad`, so each redraws when the edited squad
 * or its manager changes. A tapped tile only dispatches the choice; the label and the selected
 * tile follow once a new squad comes through that stream. The variant for team info opens nothing
 * and reads the viewed team from a state of its own.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/Teams/FormationsHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/SquadPopups.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Managers/ManagersState.h"
#include "Game/Store/SquadManagement/SquadManagementActions.h"
#include "Game/Store/SquadManagement/SquadManagementSelectors.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/FieldManagement/ShownSquad.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Pitch/TeamFormationPitch.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {

namespace {

/// The squad that is being edited, and the manager of its team, who may be null.
struct ManagedSquad {
    Ref<TeamSquadData> Squad;
    Ref<Game::Manager> Manager;
};

// Emits once both sources have a value, and again whenever either changes, each time with the
// latest of both. A null manager counts as a value, so a team without one is still shown.
Observable<ManagedSquad> SelectManagedSquad(const Core::Store::StoreRegistry& registry) {
    return SquadManagementSelectors::SelectCurrentModifiedTeamSquadData(registry).CombineLatest(
        ManagersSelectors::SelectAppointedManager(registry),
        [](const Ref<TeamSquadData>& squad, const Ref<Manager>& manager) { return ManagedSquad{squad, manager}; });
}

/// Names a formation on a `DropdownButton`, with a star if it is one of the manager's favourites.
class FormationsDropdownBase : public Core::UI::ComponentEx {
protected:
    void UpdateData(const Server::Tactic& tactic, const Ref<Manager>& manager) const {
        const std::string name = FormationsHandler::GetFormationNameFromTactic(tactic);
        // Looked up by the name found from the tactic, whichever text the label shows in the end.
        GetNode().Set("favourite", FormationsHandler::IsManagerFavourite(manager, name));

        const auto& clubFormation = GetState<TeamState>().ClubTeamFormation;
        // The list holds the club's formation alone, so index 0 means that the tactic matches it.
        // The check for null comes first, which keeps an empty reference out of the list.
        if (*_showDefaultString && clubFormation && FormationsHandler::FindFormation({clubFormation}, tactic) == 0)
            _formationText->SetKey("$M_GROUPMGT_FORMATION_DEFAULT");
        else
            _formationText->SetText(name);
    }

private:
    Bound<LocalizedText> _formationText{this, "label"};
    Bound<bool> _showDefaultString{this, "showDefaultString", false};
};

class FormationsDropdown final : public FormationsDropdownBase {
    void Start() override {
        _button->SetButtonAction([this] { OpenFormations().Forget(); });
        // The squad and its latest tactic are dereferenced, so neither may be null when the stream
        // emits.
        Observe(SelectManagedSquad(Registry()),
                [this](const ManagedSquad& shown) { UpdateData(*shown.Squad->LatestTactic(), shown.Manager); });
    }

    // The arrow stays turned for as long as the popup's task runs, and turns back when the
    // coroutine resumes.
    Task<> OpenFormations() {
        _button->SetArrowOrientation(true);
        co_await OpenPopup(FormationsGridScrollPopupConfig{});
        _button->SetArrowOrientation(false);
    }

    Bound<DropdownButton> _button{this, "button"};
};

class FormationsDropdownTeamInfo final : public FormationsDropdownBase {
    void Start() override {
        Subscribe<CurrentTeamInfoDerivativeState>([this] {
            const auto& viewed = GetState<CurrentTeamInfoDerivativeState>();
            const auto team = viewed.CurrentTeamProfile ? viewed.CurrentTeamProfile->Team : nullptr;
            // The team, its manager's id and the tactic are all needed. If one is missing the
            // label keeps what it last showed.
            if (team && team->Managerid && viewed.CurrentTeamTactic)
                UpdateData(*viewed.CurrentTeamTactic, GetState<ManagersState>().FindManager(*team->Managerid));
        });
    }
};

class FormationScrollItem final : public Component {
public:
    void SetData(const SQLite::Formation& formation, PitchKit kit, std::function<void()> onClicked) const {
        _pitch->Render(formation, kit.TeamId, kit.UniformTypeId);
        // A formation called "4-4-2" with the id 7 names its node "Formation: 4-4-2(7)".
        GetNode().SetName(fmt::format("Formation: {}({})", formation.FormationName, formation.FormationId));
        Button(GetNode()).SetOnClick(std::move(onClicked));
    }

    void SetSelected(bool isSelected) const { GetNode().Set("selected", isSelected); }
    /// Two columns of tiles in alternating shades, as a checkerboard: 1, 2 / 2, 1 / 1, 2 ...
    void SetBackgroundColor(int index) const { GetNode().Set("shaded", (index + 1) / 2 % 2 == 1); }
    void SetManagerIconActive(bool isActive) const { GetNode().Set("favourite", isActive); }

private:
    Bound<TeamFormationPitch> _pitch{this, "pitch"};
};

/// The club's own formation and then the preset ones, each on a small pitch.
class FormationsGridScrollPopup final : public Core::UI::HalfPopupOf<FormationsGridScrollPopupConfig> {
    void Start() override { Observe(SelectManagedSquad(Registry()), &FormationsGridScrollPopup::ShowFormations); }

    // Runs anew for each change of the squad or manager, and builds the whole list again.
    void ShowFormations(const ManagedSquad& shown) {
        const auto team = GetState<CurrentTeamDerivativeState>().Team;
        // The kit is taken from the team, so without one there is nothing to draw the tiles with.
        if (!team)
            return _gridScroll->ShowLoading();
        // A copy of the state's list, so that the insertion below does not alter the store.
        std::vector<Ref<SQLite::Formation>> formations = GetState<TeamState>().PresetFormations;
        // Put in front, which moves each preset up by one: preset 0 becomes tile 1. The
        // relabelling in `bind` relies on the club's formation being at index 0.
        if (const auto& clubFormation = GetState<TeamState>().ClubTeamFormation)
            formations.insert(formations.begin(), clubFormation);
        // Negative if the tactic matches none of them, and then no tile is marked as selected.
        const int selected = FormationsHandler::FindFormation(formations, *shown.Squad->LatestTactic());

        const bool hasClubFormation = static_cast<bool>(GetState<TeamState>().ClubTeamFormation);
        // Captures by value, because the scroll may keep it and fill cells after this method has
        // returned. It sets every property of a cell, so nothing remains from an index that the
        // cell showed before.
        const auto bind = [=, kit = PitchKit::Of(*team)](FormationScrollItem& cell, int index) {
            const auto& formation = formations.at(index);
            // The club's own formation may share its lines with a preset: its tile says whose it is.
            SQLite::Formation shownFormation = *formation;
            // Only the copy is renamed. The action and the favourite test below use the original,
            // under its own name.
            if (hasClubFormation && index == 0)
                shownFormation.FormationName = Localize("$M_SQUAD_CLUB_FORMATION", {formation->FormationName});
            // Holds its own references to the squad and the formation, so a tap does not depend on
            // the list or its indices.
            cell.SetData(shownFormation, kit, [squad = shown.Squad, formation] {
                Close();
                Dispatch(SquadFormationSelectedAction{squad, formation});
            });
            // Whole-number division makes the pattern: index 1 gives 1 and index 2 gives 1, both
            // odd and shaded, while index 3 gives 2 and index 4 gives 2, both even and plain.
            cell.SetBackgroundColor(index);
            cell.SetSelected(index == selected);
            cell.SetManagerIconActive(FormationsHandler::IsManagerFavourite(shown.Manager, formation->FormationName));
        };
        _gridScroll->Show<FormationScrollItem>(static_cast<int>(formations.size()), bind);
        // Each change of the squad brings its formation back into view; with none of them it starts at the top.
        _gridScroll->GoToPosition(std::max(selected, 0));
    }

    Bound<GridAdaptiveScroll> _gridScroll{this, "gridScroll"};
};

} // namespace

VEXO_COMPONENT(FormationsDropdown)
VEXO_COMPONENT(FormationsDropdownTeamInfo)
VEXO_COMPONENT(FormationScrollItem)
VEXO_SCREEN(FormationsGridScrollPopup)

} // namespace VEXO::Game::UI
