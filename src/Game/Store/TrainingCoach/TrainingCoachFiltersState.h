#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Navigation/TrainingCoachPopups.h"

#include <map>
#include <utility>
#include <vector>

namespace VEXO::Game {

struct TrainingCoachFiltersTraitsSelectedAction {
    CoachFilterSource Source{};
    std::vector<int> TraitIds;
};
struct TrainingCoachFiltersGradeRangeSelectedAction {
    CoachFilterSource Source{};
    CoachGradeRange GradeRange;
};
struct TrainingCoachFiltersClearedAction {
    CoachFilterSource Source{};
};

/// The traits and the grades that each coach list is narrowed to.
struct TrainingCoachFiltersState : Core::Store::BaseState {
    class Store;

    static constexpr CoachGradeRange DefaultGradeRange{1, 10};

    std::map<CoachFilterSource, std::vector<int>> SelectedTraitIds;
    std::map<CoachFilterSource, CoachGradeRange> GradeRange;

    /// No traits and every grade for a list that has no filter yet.
    std::vector<int> GetSelectedTraitIds(CoachFilterSource source) const;
    CoachGradeRange GetGradeRange(CoachFilterSource source) const;
};

class TrainingCoachFiltersState::Store final : public Core::Store::BaseStore<TrainingCoachFiltersState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
