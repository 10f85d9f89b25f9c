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

    Task<AnyAction> OnCraftingProcessStarted();
    Task<AnyAction> OnCraftingRetryProcessStarted();
    Task<> OnCraftRetryItemSelected(CraftRetryItemSelectedAction action) const;

    /// The version behind the craft paths, empty without live-performance data.
    std::string LivePerformanceVersion() const;
    static Task<> ShowErrorPopup(std::string title, std::string description, std::string confirmText = {});
    /// Opens the result screen over the result, which the returned action stores.
    AnyAction ShowResult(const Ref<Server::PlayerCraftResult>& result) const;

    /// After a craft whose answer never came: finds out from the reloaded cards whether the server carried it out (its
    /// materials gone) and, where it did, shows its result as far as the cards tell it. The answer's context, which a
    /// retry names, comes with no reload, so such a result offers no retry.
    Task<AnyAction> FindOutWhatWasCrafted(CraftOrder order);
    /// The same for a retry, which the retry item's stack tells of, and its grade of the outcome.
    Task<AnyAction> FindOutWhatWasRetried(std::string itemId, std::int64_t heldBefore,
                                          Ref<Server::PlayerCraftRetryResult> known);
    /// The notice of the lost answer goes first; then whether the preparation still waits for this craft's target.
    Task<bool> WaitToShowResultOf(std::string targetId);

    Core::Inject<CraftingApi> _craftingApi;
    /// Set while the outcome of a craft or retry whose answer was lost is looked into: a second tap then sends nothing.
    bool _isFindingOut = false;
};

} // namespace VEXO::Game
