#pragma once

#include "Game/Navigation/GenericPopups.h"
#include "Game/Rest/Items/IItemsApiErrorHandler.h"

namespace VEXO::Game {

/// Replaces the central popup with a notice about the item. The notice opens once the current navigation is over,
/// and the failed call does not wait for it.
class ItemsApiErrorHandler final : public IItemsApiErrorHandler, public Lifetime {
public:
    ~ItemsApiErrorHandler() override { EndLifetime(); }

    /// Takes every server error.
    bool TryInterceptItemUseError(const ApiError& error) override;
    /// Takes only the refusal of a restricted item.
    bool TryInterceptItemMultiUseError(const ApiError& error) override;

private:
    Task<> Show(GenericInfoPopupConfig notice);

    Core::Inject<Core::UI::IScreenManager> _screenManager;
};

} // namespace VEXO::Game
