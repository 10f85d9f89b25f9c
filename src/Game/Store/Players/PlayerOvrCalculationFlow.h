#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"

namespace VEXO::Game {

struct PlayerOvrPositionAttributeFormulasUpdatedAction {
    OvrFormulas Formulas;
};

struct PlayerOvrCalculationState : Core::Store::BaseState {
    class Store;

    OvrFormulas PositionAttributeFormulas;
};

class PlayerOvrCalculationState::Store final : public Core::Store::BaseStore<PlayerOvrCalculationState> {
    void OnActivated() override;
};

/// Gives the `PlayerOvrCalculator` its tables and formulas once the static data has loaded.
class PlayerOvrCalculationFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    void InitializeCalculator();
    Task<PlayerOvrPositionAttributeFormulasUpdatedAction> LoadFormulas();

    Core::Inject<PlayerOvrCalculator> _calculator;
};

} // namespace VEXO::Game
