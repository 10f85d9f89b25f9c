/*
 * Keeps a separate trait selection and grade range per coach list, written by the three actions
 * and read through getters that fall back to defaults for a list without an entry.
 */
#include "Game/Store/TrainingCoach/TrainingCoachFiltersState.h"

namespace VEXO::Game {

std::vector<int> TrainingCoachFiltersState::GetSelectedTraitIds(CoachFilterSource source) const {
    // Uses find because operator[] would insert a missing key and cannot be called on a const map.
    const auto found = SelectedTraitIds.find(source);
    return found == SelectedTraitIds.end() ? std::vector<int>() : found->second;
}

CoachGradeRange TrainingCoachFiltersState::GetGradeRange(CoachFilterSource source) const {
    const auto found = GradeRange.find(source);
    return found == GradeRange.end() ? DefaultGradeRange : found->second;
}

void TrainingCoachFiltersState::Store::OnActivated() {
    Register([](const TrainingCoachFiltersTraitsSelectedAction& action, TrainingCoachFiltersState& state) {
        state.SelectedTraitIds[action.Source] = action.TraitIds;
    });
    Register([](const TrainingCoachFiltersGradeRangeSelectedAction& action, TrainingCoachFiltersState& state) {
        state.GradeRange[action.Source] = action.GradeRange;
    });
    Register([](const TrainingCoachFiltersClearedAction& action, TrainingCoachFiltersState& state) {
        // Stores defaults instead of erasing, so a cleared list reads like one never filtered.
        state.SelectedTraitIds[action.Source] = {};
        state.GradeRange[action.Source] = DefaultGradeRange;
    });
}

} // namespace VEXO::Game
