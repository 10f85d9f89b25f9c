#pragma once

#include "Core/UI/Slice.h"

namespace VEXO::Game::UI {

/// Stands in for a screen or popup that has no view yet: its title and a way back.
class EmptyScreen final : public Core::UI::Slice {
public:
    /// Registers it under each name in content/config/UnbuiltScreens.txt that no view has taken.
    static void StandInForUnbuiltScreens(Core::UI::ScreensRegistry& registry);

private:
    void OnShow() override;

    Bound<Text> _title{this, "title"};
};

} // namespace VEXO::Game::UI
