#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Rest/Crafting/CraftingApi.h"
#include "Game/Store/Crafting/CraftingState.h"

namespace VEXO::Game {

/// Sends a craft and a retry, and turns the answer into the result or into a popup and a change of the preparation.
class CraftingResultFlow final : public Core::Store::BaseFlow {
public:
    using AnyAction = Core::Store::AnyAction;

private:
    void OnActivated() override;

    Task<AnyAction> OnCraftingProcessStarted() const;
    Task<AnyAction> OnCraftingRetryProcessStarted() const;
    Task<> OnCraftRetryItemSelected(CraftRetryItemSelectedAction action) const;

    /// The version behind the craft paths, empty without live-performance data.
    std::string LivePerformanceVersion() const;
    static Task<> ShowErrorPopup(std::string title, std::string description, std::string confirmText = {});

    Core::Inject<CraftingApi> _craftingApi;
};

} // namespace VEXO::Game
