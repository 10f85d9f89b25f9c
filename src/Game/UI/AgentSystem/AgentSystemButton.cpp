#include "Core/UI/ComponentEx.h"
#include "Core/UI/PopupManager.h"
#include "Game/Navigation/ScreenNames.h"

namespace VEXO::Game::UI {
namespace {

/// Opens the agents' request list, unless a navigation or a popup is under way.
class AgentSystemButton final : public Core::UI::ComponentEx {
    void Start() override {
        _button->OnClick([] {
            if (!Screens().IsNavigating() && !Core::ServiceLocator::Get<Core::UI::PopupManager>().IsAnyPopupOpened())
                Navigate(ScreenNames::AgentSystemQuestListScreen);
        });
    }

    Bound<Button> _button{this, "button"};
};
VEXO_COMPONENT(AgentSystemButton)

} // namespace
} // namespace VEXO::Game::UI
