#pragma once

#include "Game/Store/Crests/CatalogueFlow.h"
#include "Game/Store/Jerseys/JerseysState.h"

namespace VEXO::Game {

/// Keeps the owned kits current, reads the catalogue under the filters, and saves the three chosen kits.
class JerseysFlow final : public CatalogueFlow {
    void OnActivated() override;

    Task<FilterJerseyUpdatedAction> OnJerseysUpdated(JerseysUpdatedAction action);
    Task<FilterJerseyUpdatedAction> UpdateFilterJerseys();
    Task<Core::Store::AnyAction> Save();
    Task<JerseyExpiredAction> OnExpirationTimerElapsed();

    const JerseysState& State() const { return GetState<JerseysState>(); }

    /// A save is under way, or its lost answer is being looked into.
    bool _isSaving = false;
};

} // namespace VEXO::Game
