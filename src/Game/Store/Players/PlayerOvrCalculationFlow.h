#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"

namespace VEXO::Game {

struct PlayerOvrPositionAttributeFormulasUpdatedAction {
    OvrFormulas Formulas;
};

/// The formulas could not be read, or their table holds none: no card can be rated.
struct PlayerOvrPositionAttributeFormulasFailedAction {
    std::string Reason;
};

struct PlayerOvrCalculationState : Core::Store::BaseState {
    class Store;

    OvrFormulas PositionAttributeFormulas;
    /// Why the last reading of the formulas gave none; empty while they are read and once they are in.
    std::string FormulasFailure;
};

class PlayerOvrCalculationState::Store final : public Core::Store::BaseStore<PlayerOvrCalculationState> {
    void OnActivated() override;
};

/// Gives the `PlayerOvrCalculator` its tables and formulas once the static data has loaded.
class PlayerOvrCalculationFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    void InitializeCalculator();
    Task<Core::Store::AnyAction> LoadFormulas();

    Core::Inject<PlayerOvrCalculator> _calculator;
};

} // namespace VEXO::Game
