/*
 * Shows one manager's summary beside the buttons that save or leave the screen. The item starts
 * from the managers' store and then follows the picked index in `ManagerSelectionState`. The
 * buttons change nothing themselves but dispatch actions.
 */
#include "Core/UI/Slice.h"
#include "Game/Store/ManagerSelection/ManagerSelectionState.h"
#include "Game/Store/Managers/ManagersState.h"
#include "Game/UI/ManagerSelection/ManagerSummary.h"

namespace VEXO::Game::UI {
namespace {

// With nobody appointed the result is `NoManager`, so callers need no optional.
std::int64_t AppointedManager(const Core::Store::StoreRegistry& registry) {
    return ManagersSelectors::SelectAppointedManagerIndex(registry).Current().value_or(NoManager);
}

} // namespace

/// Opens on the appointed manager, and then shows whoever was picked last.
class ManagerSelectionManagerItem final : public Core::UI::ComponentEx {
    void Start() override {
        _summary->SetManager(AppointedManager(Registry()));
        // `NoManager` here means that nothing is picked yet; passing it on would replace the
        // appointed manager with a vacant post.
        Observe(GetStore<ManagerSelectionState::Store>().SelectCurrentManagerIndex(), [this](std::int64_t picked) {
            if (picked != NoManager)
                _summary->SetManager(picked);
        });
    }

    Bound<ManagerSummary> _summary{this, "chosenManager"};
};
VEXO_COMPONENT(ManagerSelectionManagerItem)

/// Appoints the manager of the game mode's team.
class ManagerSelectionMainScreen final : public Core::UI::Slice {
    void Start() override {
        _cancelButton->OnClick([this] { OnAndroidBackButton(); });
        _saveButton->OnClick([] { Dispatch(ManagerSaveRequestedAction{AppointedManager(Registry())}); });
        // While an answer is awaited the button is dead, so a second press cannot send the request
        // again.
        Observe(GetStore<ManagerSelectionState::Store>().SelectCurrentlyAwaitingServerResponse(),
                [this](bool isWaiting) { _saveButton->SetInteractable(!isWaiting); });
    }

    void OnAndroidBackButton() override { Dispatch(ManagerSelectionMainScreenClosedAction{}); }

    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _saveButton{this, "saveButton"};
};
VEXO_SCREEN(ManagerSelectionMainScreen)

} // namespace VEXO::Game::UI
