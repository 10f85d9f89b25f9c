#include "Core/UI/ComponentEx.h"
#include "Game/Navigation/ScreenNames.h"

namespace VEXO::Game::UI {

/// Leads to the preparation of a craft from wherever it is placed, keeping the way back.
class CraftButton final : public Core::UI::ComponentEx {
    void Start() override {
        _button->OnClick([] {
            if (Screens().IsNavigating() || Screens().IsAnyPopupOpened())
                return;
            Navigate(ScreenNames::CraftingPreparationScreen);
        });
    }

    Bound<Button> _button{this, "button"};
};
VEXO_COMPONENT(CraftButton)

} // namespace VEXO::Game::UI
