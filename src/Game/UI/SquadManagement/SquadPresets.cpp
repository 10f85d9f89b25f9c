#include "Game/UI/SquadManagement/SquadPresets.h"

#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/UI/CommonComponents/Buttons.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(SquadPresets)

void SquadPresets::Start() {
    _radioButtons->SetRadioButtonsForPresets([this](int preset) { OnPresetSelected(preset); }, 0);
    Subscribe<CurrentTeamDerivativeState, SquadManagementState, ModifiedTeamSquadDataState>(&SquadPresets::Refresh);
}

void SquadPresets::Refresh() const {
    const auto& current = GetState<CurrentTeamDerivativeState>();
    // Locked only while refused edits remain: once they are undone nothing is left to lose, and the failed flag,
    // which only a later successful save lowers, would keep the presets shut, on later visits too.
    const bool hasRefusedEdits = GetState<SquadManagementState>().IsSaveFailed &&
                                 GetState<ModifiedTeamSquadDataState>().HasEditsOf(current.Squad);
    for (int preset = 0; preset < _radioButtons->Count(); ++preset) {
        const bool exists = current.Team && preset < std::ssize(current.Team->SquadIds());
        _radioButtons->At(preset).SetInteractable(exists && !hasRefusedEdits);
        if (exists && preset == current.Team->SelectedSquad())
            _radioButtons->At(preset).SetIsOnWithoutNotify(true);
    }
}

void SquadPresets::OnPresetSelected(int preset) const {
    const auto team = GetState<CurrentTeamDerivativeState>().Team;
    if (!team || preset == team->SelectedSquad())
        return;
    Leaving.Invoke();
    Dispatch(ChangeTeamPresetAction{preset, team});
    Refresh();
}

} // namespace VEXO::Game::UI
