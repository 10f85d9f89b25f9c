#pragma once

#include "Core/UI/ApplicationActions.h"
#include "Core/UI/ComponentEx.h"
#include "Engine/Device/Device.h"

namespace VEXO::Core::UI {

/// Turns every pause and resumption of the application into an action.
class PauseNotificator final : public ComponentEx {
    void OnCreate() override {
        Observe(Device::PauseChanged(), [](bool isPaused) { Dispatch(AppPauseStatusChangedAction{isPaused}); });
    }
};

} // namespace VEXO::Core::UI
