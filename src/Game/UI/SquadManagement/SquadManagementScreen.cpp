/*
 * Lets the user arrange the squad on a pitch and bench, and supplies the button that leads there
 * with its formation preview. The back button closes an open dropdown first; otherwise it starts
 * `SaveAndLeave`, which settles the field, asks about an exceeded salary cap and dispatches the
 * save. One flag, `_alreadyNavigatedBack`, keeps a second press from starting another save while
 * the first is under way. The button redraws its preview from `CurrentTeamDerivativeState`.
 */
#include "Core/UI/Slice.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/SquadPopups.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/SquadManagement/SquadManagementSelectors.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/FieldManagement/Field.h"
#include "Game/UI/FieldManagement/FieldGrid.h"
#include "Game/UI/FieldManagement/TacticsDropdown.h"
#include "Game/UI/MainMenu/HubView.h"
#include "Game/UI/Pitch/TeamFormationPitch.h"
#include "Game/UI/SquadManagement/SquadPresets.h"

namespace VEXO::Game::UI {

namespace {

/// Where the user arranges the squad. Leaving it saves.
class SquadManagementScreen final : public Core::UI::Slice {
    void Start() override {
        Observe(_tacticsDropdown->TacticPressed, [this] { _field->FinishAnimations(); });
        // `Leaving` fires before the preset change is dispatched, so the animations finish while
        // the old preset is still the current one.
        Observe(_presets->Leaving, [this] { _field->FinishAnimations(); });
        // The bench takes its cards a frame after the pitch; until then the page stays under its entrance's veil.
        DataInitialized = _bench->IsFollowing();
        Observe(_bench->Followed, [this] { DataInitialized = true; });
    }

    void OnShow() override {
        Slice::OnShow();
        // The flag stays set after a confirmed leave; without this reset the back button would do
        // nothing on the next visit.
        _alreadyNavigatedBack = false;
        if (_tacticsDropdown->IsOpen())
            _tacticsDropdown->Close();
    }

    void OnAndroidBackButton() override {
        // `std::exchange` sets the flag and returns its old value, so only the first press gets
        // through.
        if (_tacticsDropdown->IsOpen())
            _tacticsDropdown->Close();
        else if (!std::exchange(_alreadyNavigatedBack, true))
            SaveAndLeave().Forget();
    }

    Task<> SaveAndLeave() {
        _field->FinishAnimations();
        if (IsOverSalaryCap()) {
            const auto answer = co_await OpenPopup(SalaryOverCapInSquadManagementConfirmationPopupConfig{});
            // A refusal lowers the flag again, so that a later press can ask once more.
            _alreadyNavigatedBack = answer.WasConfirmed;
            if (!answer.WasConfirmed)
                co_return;
        }
        // With a team, going back is left to the save action's success; without one there is
        // nothing to save.
        if (const auto team = GetState<CurrentTeamDerivativeState>().Team)
            Dispatch(
                SaveFormationRequestedAction{ShownSquad::Own().Squad, team->Tid(), /*NavigateBackOnSuccess=*/true});
        else
            NavigateBack();
    }

    static bool IsOverSalaryCap() {
        // An unknown salary counts as 0. The comparison is strict: with a cap of 100, a salary of
        // 100 passes and 101 asks.
        const auto salary = SquadManagementSelectors::SelectCurrentModifiedTeamSalary(Registry()).Current();
        return GetState<MenuState>().GameMode == GameMode::FantasyTeam &&
               salary.value_or(0) > GetStore<StaticDataState::Store>().GetSalaryCap();
    }

    Bound<FieldBase> _field{this, "field"};
    Bound<FieldGridBase> _bench{this, "bench"};
    Bound<TacticsDropdownController> _tacticsDropdown{this, "tacticsDropdown"};
    Bound<SquadPresets> _presets{this, "presets"};
    bool _alreadyNavigatedBack = false;
};

/// The way to the squad screen, with a preview of the saved formation.
class SquadManagementButton final : public Core::UI::ComponentEx {
    void Start() override {
        HubView::OnGuardedClick(Button(GetNode()), [] { Navigate(ScreenNames::SquadManagementScreen); });
        Subscribe<CurrentTeamDerivativeState>([this] {
            const auto& current = GetState<CurrentTeamDerivativeState>();
            if (!current.Team || !current.Squad)
                return;
            const PitchKit kit = PitchKit::Of(*current.Team);
            _pitch->Render(*current.Squad->LatestTactic(), kit.TeamId, kit.UniformTypeId);
            _formation->SetText(FormationsHandler::GetFormationNameFromTactic(*current.Squad->LatestTactic()));
        });
    }

    Bound<TeamFormationPitch> _pitch{this, "pitch"};
    Bound<Text> _formation{this, "formation"};
};

} // namespace

VEXO_SCREEN(SquadManagementScreen)
VEXO_COMPONENT(SquadManagementButton)

} // namespace VEXO::Game::UI
