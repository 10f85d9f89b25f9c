#include "Core/UI/ComponentEx.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/SquadManagement/SquadManagementActions.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/UI/FieldManagement/Field.h"
#include "Game/UI/FieldManagement/ShownSquad.h"

namespace VEXO::Game::UI {

namespace {

/// Leads from the squad screen to another screen of the team. The squad's edits are saved first, as when the screen is
/// left, and a save that fails keeps the user with the edits.
class SquadPlayersButton final : public Core::UI::ComponentEx {
    void Start() override {
        Button(GetNode()).OnClick([this] {
            if (!Screens().IsNavigating() && !Screens().IsAnyPopupOpened())
                SaveAndGo().Forget();
        });
    }

    static bool HasEdits() {
        return GetState<ModifiedTeamSquadDataState>().HasEditsOf(GetState<CurrentTeamDerivativeState>().Squad);
    }

    Task<> SaveAndGo() {
        const auto team = GetState<CurrentTeamDerivativeState>().Team;
        if (team && HasEdits()) {
            _field->FinishAnimations();
            Dispatch(SaveFormationRequestedAction{ShownSquad::Own().Squad, team->Tid()});
            const auto& overlay = Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>().IsOverlayActive();
            co_await NextFrame();
            co_await WaitUntil([&overlay] { return !overlay.Value(); });
            if (HasEdits())
                co_return;
        }
        Navigate(*_screen);
    }

    Bound<FieldBase> _field{this, "field"};
    Bound<std::string> _screen{this, "screen"};
};

} // namespace

VEXO_COMPONENT(SquadPlayersButton)

} // namespace VEXO::Game::UI
