#pragma once

#include "Game/Store/Crests/CatalogueFlow.h"
#include "Game/Store/Crests/CrestsState.h"

namespace VEXO::Game {

/// Keeps the owned crests current, opens and closes the crests and jerseys screen, and saves the crest.
class CrestsFlow final : public CatalogueFlow {
    void OnActivated() override;

    Task<CrestsFilterTeamsUpdatedAction> OnCrestsUpdated(CrestsUpdatedAction action);
    Task<CrestsFilterTeamsUpdatedAction> OpenScreen();
    Task<CrestsFilterTeamsUpdatedAction> UpdateFilterTeams();
    void CloseScreen();
    /// Nothing while an earlier save is under way or looked into.
    Task<std::optional<CrestSaveResultAction>> Save();
    Task<CrestExpiredAction> OnExpirationTimerElapsed();

    const CrestsState& State() const { return GetState<CrestsState>(); }

    /// A save is under way, or its lost answer is being looked into.
    bool _isSaving = false;
};

} // namespace VEXO::Game
