#pragma once

#include "Core/Store/BaseStore.h"

namespace VEXO::Game {

struct TeamTacticStylesInitializedAction {
    int DefensiveStyle = 0;
    int OffensiveStyle = 0;
    int TeamMentality = 0;
};
struct TeamTacticDefensiveStyleUpdatedAction {
    int DefensiveStyle = 0;
};
struct TeamTacticOffensiveStyleUpdatedAction {
    int OffensiveStyle = 0;
};
struct TeamTacticTeamMentalityUpdatedAction {
    int TeamMentality = 0;
};

/// The three values of the tactic being edited that are chosen from lists, each as its entry's index.
struct TeamTacticStylesState : Core::Store::BaseState {
    class Store;

    int DefensiveStyle = 0;
    int OffensiveStyle = 0;
    int TeamMentality = 0;
};

class TeamTacticStylesState::Store final : public Core::Store::BaseStore<TeamTacticStylesState> {
public:
    /// Each emits only when its value changes.
    Observable<int> SelectDefensiveStyle(CancellationToken token = {}) const;
    Observable<int> SelectOffensiveStyle(CancellationToken token = {}) const;
    Observable<int> SelectTeamMentality(CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
