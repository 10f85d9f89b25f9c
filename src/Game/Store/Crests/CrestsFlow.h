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
    Task<CrestSaveResultAction> Save();
    Task<CrestExpiredAction> OnExpirationTimerElapsed();

    const CrestsState& State() const { return GetState<CrestsState>(); }
};

} // namespace VEXO::Game
