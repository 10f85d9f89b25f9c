/*
 * Fills the small pitch and the player rows of the personal tactics panels from a tactic's slots.
 * `SetDotPositions` turns the slots into a sorted list of dots, and `PlaceDots` pairs that list by
 * index with the layout's fixed items, again when the pitch is resized. `SetSelectedDot` uses the
 * same pairing, so it has to follow `SetDotPositions`. A row shows the work rates as stored, while
 * `ParticipationOf` turns them into a valid level or the default.
 */
#include "Game/UI/MatchTactics/PersonalTactics/PersonalTacticsViews.h"

#include "Game/ConstantData/TeamConstants.h"
#include "Game/Handlers/Players/InstructionsHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/UI/FieldManagement/ShownSquad.h"
#include "Game/UI/Pitch/TrapezoidField.h"

#include <cmath>
#include <limits>

namespace VEXO::Game::UI {

VEXO_COMPONENT(PitchDotAnimationController)
VEXO_COMPONENT(PersonalTacticsField)
VEXO_COMPONENT(InstructionCard)
VEXO_COMPONENT(PersonalTacticsPlayerInfoDisplay)

namespace {

// A slot whose `Starting` is too short for the index reads as 0, which `ParticipationOf` turns
// into the default and `RateText` shows as it is.
double RateOf(const Server::Position& slot, bool isAttack) {
    const int index = isAttack ? TacticConstants::AttackParticipationIndex : TacticConstants::DefenseParticipationIndex;
    return index < std::ssize(slot.Starting) ? slot.Starting[index] : 0;
}

/// The rate as stored, cut to a whole number: the panel shows what the server holds, even out of the three levels.
std::string RateText(const Server::Position& slot, bool isAttack) {
    const double rate = RateOf(slot, isAttack);
    if (!std::isfinite(rate))
        return "0";
    // Converting a double beyond the range of int is undefined, so the rate is clamped before the
    // cast; 2.9 then becomes 2.
    constexpr double Limit = std::numeric_limits<int>::max();
    return std::to_string(static_cast<int>(std::clamp(rate, -Limit, Limit)));
}

} // namespace

int ParticipationOf(const Server::Position& slot, bool isAttack) {
    const double rate = RateOf(slot, isAttack);
    // The upper bound is one past the highest level because the cast cuts fractions: with levels 1
    // to 3, 3.7 counts as 3, while 4 and 0.5 give the default. NaN fails the comparisons and gives
    // it too.
    const bool isValid = rate >= SquadConstants::PlayerWorkRateLow && rate < SquadConstants::PlayerWorkRateHigh + 1;
    return isValid ? static_cast<int>(rate) : TacticConstants::DefaultParticipation;
}

void PersonalTacticsField::OnCreate() {
    Keep(_trapezoidField->Resized.Subscribe([this] { PlaceDots(); }));
}

void PersonalTacticsField::SetDotPositions(const Server::Tactic& tactic) {
    _dots.clear();
    for (const auto& slot : tactic.Positions.value_or(PositionList())) {
        const auto position = PlayerPosition(slot->Pos);
        // Slots beyond the number of layout items are dropped, which keeps `at` in
        // `SetSelectedDot` within range.
        if (PlayerPositionHandler::IsFieldPlayerPosition(position) && _dots.size() < _dotItems->size())
            _dots.push_back({position, SpotOf(*slot)});
    }
    // Nearer dots come later, and so are drawn on top.
    std::ranges::stable_sort(_dots, std::greater(), [](const Dot& dot) { return dot.Spot.Y; });
    PlaceDots();
}

void PersonalTacticsField::PlaceDots() const {
    for (std::size_t index = 0; index < _dotItems->size(); ++index) {
        const RectTransform& item = _dotItems->at(index);
        item.SetActive(index < _dots.size());
        if (index < _dots.size())
            item.SetLocalPosition(_trapezoidField->GetTrapezoidPosition(_dots[index].Spot.X, _dots[index].Spot.Y));
    }
}

void PersonalTacticsField::SetSelectedDot(PlayerPosition playerPosition) const {
    for (std::size_t index = 0; index < _dots.size(); ++index)
        _dotItems->at(index).Set("selected", _dots[index].Position == playerPosition);
}

void InstructionCard::SetData(InstructionGroupType group, int instructionIndex) const {
    const std::string abbreviation = LocalizeKey(LocalizationKeys::GetInstructionAbbreviationKey(group, 0));
    Text(GetNode()).SetText(instructionIndex == 0 ? abbreviation : abbreviation + std::to_string(instructionIndex));
    GetNode().Set("color", InstructionsHandler::GetInstructionGroupColor(group));
}

void PersonalTacticsPlayerInfoDisplay::SetData(const Ref<PlayerExpanded>& player, const Server::Position& position,
                                               const Ref<TeamSquadData>& squadData) {
    RefreshComponents(player, squadData);
    _attackText->SetText(RateText(position, true));
    _defenceText->SetText(RateText(position, false));

    // The old cards go back to the pool before new ones are taken, so that they can be used again.
    for (const auto& card : std::exchange(_instructionCards, {}))
        _pool.Release(card);
    for (const auto& [group, index] : InstructionsHandler::GetInstructionsFromPosition(position)) {
        if (index == 0)
            continue;
        _instructionCards.push_back(_pool.Get());
        _instructionCards.back()->SetData(group, index);
    }
}

} // namespace VEXO::Game::UI
