#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Teams/TeamModel.h"

namespace VEXO::Game {

struct SetTacticsAction {
    TacticList Tactics;
    int SelectedTacticIndex = 0;
};
struct SetSelectedTacticAction {
    int TacticIndex = 0;
};

/// A choice among a squad's tactics that only filters a view, and is not saved.
struct TacticsFilterState : Core::Store::BaseState {
    class Store;

    TacticList Tactics;
    /// It may lie outside the list.
    int SelectedTacticIndex = 0;
};

class TacticsFilterState::Store final : public Core::Store::BaseStore<TacticsFilterState> {
public:
    Observable<TacticList> SelectTactics(CancellationToken token = {}) const;
    /// Never null.
    Observable<Ref<Server::Tactic>> SelectSelectedTactic(CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
