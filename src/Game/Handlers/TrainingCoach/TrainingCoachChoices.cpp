/*
 * Holds the stateless decisions behind choosing a coach: the grade range, the desired level, the
 * outcome, the state of a row and the trait filter.
 */
#include "Game/Handlers/TrainingCoach/TrainingCoachChoices.h"

#include <algorithm>

namespace VEXO::Game {

std::pair<int, int> TrainingCoachChoices::TapGrade(std::pair<int, int> range, int grade) {
    // A range that spans grades restarts at the tapped one, and a single grade stretches: from (3,
    // 3), tapping 5 gives (3, 5), then tapping 4 gives (4, 4).
    if (range.first != range.second)
        return {grade, grade};
    if (grade < range.first)
        return {grade, range.second};
    if (grade > range.second)
        return {range.first, grade};
    return range;
}

bool TrainingCoachChoices::CanRaiseDesiredLevel(std::int64_t baseLevel, std::int64_t maxLevel,
                                                std::int64_t desiredLevel) {
    // From `SingleStepLevel` upward, only the first step above the base level is allowed.
    return desiredLevel < maxLevel && (desiredLevel < SingleStepLevel || desiredLevel == baseLevel);
}

TraitGrowthResult TrainingCoachChoices::GrowthResultOf(std::int64_t previousLevel, std::int64_t desiredLevel,
                                                       std::int64_t currentLevel) {
    // Partial growth is a success too: aiming from 2 to 5 and reaching 3 counts.
    if (currentLevel - previousLevel >= 1)
        return TraitGrowthResult::Success;
    return currentLevel < desiredLevel ? TraitGrowthResult::Failure : TraitGrowthResult::NotAffected;
}

CoachSelectionRowState TrainingCoachChoices::SelectionRowState(bool rowHasCoach, bool rowIsTheWaitingPlayer,
                                                               bool waitingHasCoach, bool waitingCoachFitsRow,
                                                               bool rowCoachFitsWaiting) {
    // The waiting player's own row, and a row that has no coach to give or take, take no tap.
    if ((rowHasCoach && rowIsTheWaitingPlayer) || (!rowHasCoach && !waitingHasCoach))
        return {.IsEnabled = false, .IsDimmed = true};
    // A poor fit only dims the row, which still takes the tap.
    return {.IsEnabled = true, .IsDimmed = !waitingCoachFitsRow || !rowCoachFitsWaiting};
}

void TrainingCoachChoices::ToggleFilterTrait(std::vector<int>& chosen, int traitId) {
    if (std::erase(chosen, traitId) > 0)
        return;
    // When the list is full, a new trait is ignored until another is removed.
    if (chosen.size() < MaxFilterTraits)
        chosen.push_back(traitId);
}

} // namespace VEXO::Game
