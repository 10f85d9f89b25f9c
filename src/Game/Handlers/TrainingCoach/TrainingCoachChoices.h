#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace VEXO::Game {

/// How a trait came out of a growth request.
enum class TraitGrowthResult { NotAffected, Success, Failure };

/// How a player's row looks while another player waits for a coach: whether it takes a tap, and whether it is washed
/// over because the two coaches cannot be exchanged.
struct CoachSelectionRowState {
    bool IsEnabled = true;
    bool IsDimmed = false;
    bool operator==(const CoachSelectionRowState&) const = default;
};

/// The rules of what the user picks in the coach popups: a range of grades, levels to grow to, traits to filter by.
class TrainingCoachChoices {
public:
    /// From this level on a trait grows by one level a request; below it several levels can be asked for at once.
    static constexpr std::int64_t SingleStepLevel = 5;
    /// The most traits that a coach list can be filtered by.
    static constexpr std::size_t MaxFilterTraits = 3;

    /// A tap on a range of several grades starts a new one of that grade; on a single grade it widens the range.
    static std::pair<int, int> TapGrade(std::pair<int, int> range, int grade);
    /// Whether the level asked for can rise once more.
    static bool CanRaiseDesiredLevel(std::int64_t baseLevel, std::int64_t maxLevel, std::int64_t desiredLevel);
    /// Grown when it rose; failed when it stayed below the level asked for; else it was not part of the request.
    static TraitGrowthResult GrowthResultOf(std::int64_t previousLevel, std::int64_t desiredLevel,
                                            std::int64_t currentLevel);
    /// For a row whose player may have a coach, while the waiting player may have one. A coach "fits" a player he may
    /// train; a missing coach fits anyone.
    static CoachSelectionRowState SelectionRowState(bool rowHasCoach, bool rowIsTheWaitingPlayer, bool waitingHasCoach,
                                                    bool waitingCoachFitsRow, bool rowCoachFitsWaiting);
    /// A tap takes a chosen trait out, or adds one while fewer than the most are chosen.
    static void ToggleFilterTrait(std::vector<int>& chosen, int traitId);
};

} // namespace VEXO::Game
