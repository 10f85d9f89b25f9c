/*
 * Names, fingerprints, matches and draws formations, keeping no state between calls. A stored
 * formation is first turned into the slot list of a tactic, so that both kinds go through the same
 * comparison. Naming works on position codes alone, while matching also looks at where the slots
 * lie on the pitch. Drawing takes the offsets as plain arrays, which can be read from a tactic
 * here.
 */
#include "Game/Handlers/Teams/FormationsHandler.h"

#include "Engine/Scene/Node.h"
#include "Game/ConstantData/TacticConstants.h"
#include "Game/ConstantData/TeamConstants.h"
#include "Game/Teams/Manager.h"

#include <cmath>

namespace VEXO::Game {

namespace {

using namespace SquadConstants;

// A formation's offsets are floats and a tactic's are read as doubles, so equal places can differ
// slightly: 0.1f widened to double is about 0.0000000015 off 0.1.
constexpr double PositionTolerance = 0.0001;

// A slot whose Starting is too short for the axis reads as 0. The bench slots from
// GetPositionsFromFormation have no Starting at all.
double OffsetOf(const Server::Position& position, int axis) {
    return axis < std::ssize(position.Starting) ? position.Starting[axis] : 0;
}

FormationsHandler::Offsets OffsetsOf(const Server::Tactic& tactic, int axis) {
    FormationsHandler::Offsets offsets{};
    for (std::size_t slot = 0; tactic.Positions && slot < std::min(offsets.size(), tactic.Positions->size()); ++slot)
        offsets[slot] = static_cast<float>(OffsetOf(*(*tactic.Positions)[slot], axis));
    return offsets;
}

// Adding makes the order of the slots irrelevant, but unlike line-ups can share a sum: x 0.5 with
// y 0.1 gives 1.5, and so does x 0.4 with y 0.11. Equal fingerprints alone therefore prove
// nothing.
double Fingerprint(const PositionList& positions) {
    double fingerprint = 0;
    for (const auto& slot : positions) {
        if (slot->Pos < PlayerConstants::PitchPositionCount)
            fingerprint += OffsetOf(*slot, PositionXIndex) + 10 * OffsetOf(*slot, PositionYIndex) + 100.0 * slot->Pos;
    }
    return fingerprint;
}

bool IsSameSpot(const Ref<Server::Position>& a, const Ref<Server::Position>& b) {
    const auto isNear = [&](int axis) { return std::abs(OffsetOf(*a, axis) - OffsetOf(*b, axis)) < PositionTolerance; };
    return a->Pos == b->Pos && isNear(PositionXIndex) && isNear(PositionYIndex);
}

} // namespace

std::string FormationsHandler::GetFormationName(const SQLite::Formation& formation) {
    return GetFormationName(formation.Positions());
}

std::string FormationsHandler::GetFormationName(std::span<const std::int64_t> positions) {
    using enum PlayerPosition;
    // The ranges are inclusive and depend on the numeric order of PlayerPosition: an enumerator
    // moved across one of the bounds changes the names.
    const auto count = [positions](PlayerPosition first, PlayerPosition last) {
        return static_cast<int>(std::ranges::count_if(positions, [=](std::int64_t position) {
            return position >= static_cast<int>(first) && position <= static_cast<int>(last);
        }));
    };
    return GetFormationName(count(SW, LWB), count(RDM, LDM), count(RM, LM), count(RAM, LAM), count(RF, LW));
}

std::string FormationsHandler::GetFormationName(int defenders, int defensiveMidfielders, int midfielders,
                                                int attackingMidfielders, int forwards) {
    std::string midfield;
    for (const int line : {defensiveMidfielders, midfielders, attackingMidfielders}) {
        if (line != 0)
            midfield += "-" + std::to_string(line);
    }
    // Lines of 4, 2, 0, 3 and 1 give "4-2-3-1". Without any midfielder a "-0" stands in, so 4, 0,
    // 0, 0 and 6 give "4-0-6", and a name never has fewer than three numbers.
    return std::to_string(defenders) + (midfield.empty() ? "-0" : midfield) + "-" + std::to_string(forwards);
}

std::string FormationsHandler::GetFormationNameFromTactic(const Server::Tactic& tactic) {
    if (!tactic.Positions)
        return {};
    std::vector<std::int64_t> positions;
    for (const auto& slot : *tactic.Positions)
        positions.push_back(slot->Pos);
    return GetFormationName(positions);
}

double FormationsHandler::HashFormation(const SQLite::Formation& formation) {
    return Fingerprint(GetPositionsFromFormation(formation));
}

double FormationsHandler::HashTacticPositions(const Server::Tactic& tactic) {
    return tactic.Positions ? Fingerprint(*tactic.Positions) : 0;
}

int FormationsHandler::FindFormation(const std::vector<Ref<SQLite::Formation>>& formations,
                                     const Server::Tactic& tactic) {
    // The std::equal below reads NumStartingLineup slots from the tactic without checking for its
    // end, so a shorter list must be turned away first.
    if (!tactic.Positions || std::ssize(*tactic.Positions) < NumStartingLineup)
        return -1;
    const double fingerprint = HashTacticPositions(tactic);
    for (int index = 0; index < std::ssize(formations); ++index) {
        const PositionList slots = GetPositionsFromFormation(*formations[index]);
        // The sum is a quick first test. The walk after it is still needed, since it rejects equal
        // sums from other places and the same places in another slot order.
        if (std::abs(Fingerprint(slots) - fingerprint) <= PositionTolerance &&
            std::equal(slots.begin(), slots.begin() + NumStartingLineup, tactic.Positions->begin(), IsSameSpot))
            return index;
    }
    return -1;
}

PositionList FormationsHandler::GetPositionsFromFormation(const SQLite::Formation& formation) {
    constexpr double WorkRate = TacticConstants::DefaultParticipation;
    const auto codes = formation.Positions();
    const Offsets x = formation.OffsetX();
    const Offsets y = formation.OffsetY();

    PositionList positions;
    // Idx equals the slot number, so slot n points at entry n of the squad's player list.
    for (int slot = 0; slot < NumStartingLineup; ++slot)
        positions.push_back(RefOf(Server::Position{slot, codes[slot], {WorkRate, WorkRate, x[slot], y[slot]}}));
    for (int slot = NumStartingLineup; slot < MaxPlayerCount; ++slot)
        positions.push_back(RefOf(Server::Position{slot, static_cast<int>(PlayerPosition::SUB)}));
    return positions;
}

FormationsHandler::Offsets FormationsHandler::GetOffsetsXFromTactic(const Server::Tactic& tactic) {
    return OffsetsOf(tactic, PositionXIndex);
}

FormationsHandler::Offsets FormationsHandler::GetOffsetsYFromTactic(const Server::Tactic& tactic) {
    return OffsetsOf(tactic, PositionYIndex);
}

bool FormationsHandler::IsManagerFavourite(const Ref<Manager>& manager, const std::string& formationName) {
    return manager && std::ranges::count(manager->Formations, formationName, &FormationsData::FormationName) > 0;
}

// Needs at least as many offsets as markers, because at() throws past the end.
void FormationsHandler::RenderPlayersPositions(const Offsets& offsetsX, const Offsets& offsetsY,
                                               const std::vector<RectTransform>& markers,
                                               const RectTransform& container) {
    constexpr float GoalkeeperShift = -0.15f;
    constexpr float OutfieldShift = -0.10f;
    const Vector2 pitch = container.Size();

    std::vector<std::pair<float, std::size_t>> heights;
    for (std::size_t slot = 0; slot < markers.size(); ++slot) {
        // The width is reduced by one marker: with a pitch of 110 and a marker of 10, the offsets
        // 0, 0.5 and 1 give -50, 0 and 50.
        const float x = (pitch.X - markers.front().Size().X) * (offsetsX.at(slot) - 0.5f);
        const float shift = slot == 0 ? GoalkeeperShift : OutfieldShift;
        const float y = pitch.Y * (shift + offsetsY.at(slot) - 0.5f) + markers[slot].Size().Y;
        markers[slot].SetAnchoredPosition({x, y});
        heights.emplace_back(y, slot);
    }

    // Highest first, so that the lowest marker gets the last sibling index and is drawn on top.
    // Markers of equal height stay in slot order.
    std::ranges::stable_sort(heights, std::greater(), [](const auto& height) { return height.first; });
    int siblingIndex = container.SiblingIndex();
    for (const auto& [y, slot] : heights)
        markers[slot].SetSiblingIndex(++siblingIndex);
}

} // namespace VEXO::Game
