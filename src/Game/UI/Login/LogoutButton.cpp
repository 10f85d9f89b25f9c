/*
 * Turns a click on the component's own node into a logout request, and keeps no state itself.
 */
#include "Core/UI/ComponentEx.h"
#include "Engine/Scene/Widgets.h"
#include "Game/Store/Login/LoginActions.h"

namespace VEXO::Game::UI {
namespace {

class LogoutButton final : public Core::UI::ComponentEx {
    void Start() override {
        Button(GetNode()).OnClick([] { Dispatch(LogoutRequestedAction{}); });
    }
};

VEXO_COMPONENT(LogoutButton)

} // namespace
} // namespace VEXO::Game::UI
