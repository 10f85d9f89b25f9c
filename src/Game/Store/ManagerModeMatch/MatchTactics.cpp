/*
 * Turns a squad's stored tactics into the narrow records the running match takes, and works out
 * the players' work rates after a change of mentality. The two conversions read one team tactic or
 * one slot each, and the slot's also packs the player's instructions into bits. For a mentality,
 * the code first picks the positions that follow it, then finds each one's slot in a cloned list
 * and moves its two rates. No state is kept between calls, and the squads passed in are only read.
 */
#include "Game/Store/ManagerModeMatch/MatchTactics.h"

#include "Core/Utils/Collections.h"
#include "Game/Handlers/Players/InstructionsHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"

#include <algorithm>

namespace VEXO::Game::MatchTactics {

using InstructionConstants::AttackRate;
using InstructionConstants::DefenseRate;

namespace {

// These index a slot's `Starting` list, which also holds the two work rates at `AttackRate` and
// `DefenseRate`.
constexpr int OffsetXIndex = 2;
constexpr int OffsetYIndex = 3;

// A target of 0 in a mentality's table means that the rate stays as it is.
constexpr int NoTarget = 0;

// Keeps the low eight bits and does not clamp: 256 becomes 0 and -1 becomes 255.
std::uint8_t LowByte(std::int64_t value) {
    return static_cast<std::uint8_t>(value);
}

// Gives the first slot with this position, or null when the list has none.
Ref<Server::Position> SlotAt(const PositionList& slots, PlayerPosition position) {
    const auto found =
        std::ranges::find_if(slots, [=](const auto& slot) { return slot->Pos == static_cast<int>(position); });
    return found == slots.end() ? nullptr : *found;
}

/// The target, unless that would move the rate against the direction of the change.
int MovedRate(int current, int target, bool mayRise) {
    if (target == NoTarget)
        return current;
    // With a current rate of 3 and a target of 2, a rate that may rise stays at 3, and one that
    // may fall becomes 2.
    return mayRise ? std::max(current, target) : std::min(current, target);
}

bool IsForward(PlayerPosition position) {
    return PlayerPositionHandler::GetPositionGroup(position) == PlayerPosition::GROUP_FW;
}

// Relies on the enumerators from `RCB` to `LCB` being contiguous and holding just the centre
// backs.
bool IsCentreBack(PlayerPosition position) {
    return position >= PlayerPosition::RCB && position <= PlayerPosition::LCB;
}

/// The outfield positions that follow a mentality. When defending, one of several forwards drops back and the others
/// stay up; when very attacking, only one centre back goes forward.
std::vector<PlayerPosition> AffectedPositions(const TeamSquadData& squad, const PlayerList& players, int level) {
    std::vector<PlayerPosition> outfield;
    std::vector<PlayerPosition> forwards;
    std::optional<PlayerPosition> firstCentreBack;
    for (const auto& player : players) {
        const PlayerPosition position = PlayerPositionHandler::GetPlayerPosition(*player, squad);
        // The comparison goes by the enumerators' order, so it drops the goalkeeper, the
        // substitutes and whatever is numbered beyond them.
        if (position <= PlayerPosition::GK || position >= PlayerPosition::SUB)
            continue;
        outfield.push_back(position);
        if (IsForward(position))
            forwards.push_back(position);
        // The first in the order of `players`, not the lowest position.
        if (IsCentreBack(position) && !firstCentreBack)
            firstCentreBack = position;
    }

    // The forward with the lowest enumerator drops back. A lone forward is not chosen, so when
    // defending he is left out of the result and keeps his rates.
    const PlayerPosition droppingForward = forwards.size() > 1 ? std::ranges::min(forwards) : PlayerPosition::None;
    std::erase_if(outfield, [&](PlayerPosition position) {
        if (level <= Mentality::Defensive)
            return IsForward(position) && position != droppingForward;
        // For the levels between the two extremes this is false, and the whole outfield follows
        // the mentality.
        return level == Mentality::VeryAttacking && IsCentreBack(position) && position != firstCentreBack;
    });
    return outfield;
}

} // namespace

// The mentality goes out as it is stored, without the step of one that `GetUpdatedPositions` adds
// for its levels.
TeamTacticSlotDef ToSlotDef(const Server::TeamTacticData& teamTactics) {
    return {.DefensiveStyle = LowByte(teamTactics.Defensivestyle),
            .DefWidth = LowByte(teamTactics.Defwidth),
            .DefDepth = LowByte(teamTactics.Defdepth),
            .OffensiveStyle = LowByte(teamTactics.Offensivestyle),
            .OffWidth = LowByte(teamTactics.Offwidth),
            .OffPlayerInBox = LowByte(teamTactics.Offplayerinbox),
            .OffCornerKick = LowByte(teamTactics.Offcornerkick),
            .OffFreeKick = LowByte(teamTactics.Offfreekick),
            .TeamMentality = LowByte(teamTactics.Teammentality)};
}

SquadPlayerInfoDef ToPlayerInfoDef(const Server::Position& position) {
    const auto starting = [&](int index) { return Core::ElementAtOrDefaultAndLog(position.Starting, index); };
    // Clamped before the cast, because converting a double outside the range of the byte is
    // undefined. So 300 gives 255, -5 gives 0, and 2.9 is cut to 2.
    const auto rate = [&](int index) { return static_cast<std::uint8_t>(std::clamp(starting(index), 0.0, 255.0)); };
    const std::uint8_t attack = rate(AttackRate);
    const std::uint8_t defence = rate(DefenseRate);
    const auto instructions = GetPlayerInstructionsBitArray(position);
    // The record has separate rates for the position and for the player; both are filled from the
    // slot's one pair.
    return {.Pos = LowByte(position.Pos),
            .OffsetX = static_cast<float>(starting(OffsetXIndex)),
            .OffsetY = static_cast<float>(starting(OffsetYIndex)),
            .PosAtkWorkRate = attack,
            .PosDefWorkRate = defence,
            .PlayerAtkWorkRate = attack,
            .PlayerDefWorkRate = defence,
            .Instruction1 = static_cast<std::int32_t>(instructions[0]),
            .Instruction2 = static_cast<std::int32_t>(instructions[1])};
}

std::array<std::uint32_t, 2> GetPlayerInstructionsBitArray(const Server::Position& position) {
    const int group = InstructionConstants::PosToGroup.at(position.Pos);
    if (!position.Instructions || group == InstructionConstants::None)
        return {};

    std::vector<std::string> names;
    for (const auto& [code, options] : InstructionConstants::GROUPs().at(group)) {
        const auto groupType = InstructionGroupType(InstructionConstants::InstructionToIndex().at(code));
        const std::optional<std::int64_t> chosen = (*position.Instructions).*InstructionsHandler::MemberOf(groupType);
        if (!chosen)
            continue;
        // A choice of 2 adds options 0 and 2, while a choice of 0 adds option 0 alone. A group
        // with no choice adds nothing.
        names.push_back(options.front());
        // The test for more than 0 keeps the first option from being added twice and a negative
        // choice from being used as an index. A choice past the end is logged and leaves just the
        // first option.
        if (*chosen > 0 && Core::IndexExistsAndLog(options, *chosen))
            names.push_back(options[*chosen]);
    }
    return InstructionConstants::Pack(names);
}

PositionList GetUpdatedPositions(const TeamSquadData& squad, const TeamSquadData& kickOffSquad,
                                 const PlayerList& players, std::int64_t previousMentality) {
    const std::int64_t mentality = squad.LatestTactic()->Teamtactics->Teammentality;
    const Mentality::WorkRates& targets = *Mentality::Groups().at(mentality);
    // Stored mentalities count from one less than the `Mentality` levels, so a stored 2 is level
    // 3. The table of targets is looked up by the stored number.
    const int level = static_cast<int>(mentality) + 1;
    // A change is judged by its direction, not by where it ends: going from 4 to 3 is towards
    // defence. When the mentality is unchanged, its side of neutral decides.
    const bool towardsAttack =
        mentality == previousMentality ? level > Mentality::Neutral : mentality > previousMentality;

    // The rates are written in place below, so the slots are cloned to leave the squad's own as
    // they were.
    PositionList slots = TeamsHandler::ClonePositionsList(squad.LatestTactic()->Positions.value());
    for (const PlayerPosition position : AffectedPositions(squad, players, level)) {
        // The reference stays valid after the temporary handle is gone, because `slots` holds the
        // same slot. Each affected position needs a slot here, whereas the kick-off squad may lack
        // one.
        std::vector<double>& rates = SlotAt(slots, position)->Starting;
        const auto kickOff = SlotAt(kickOffSquad.LatestTactic()->Positions.value(), position);
        for (const int rate : {AttackRate, DefenseRate}) {
            // A position that was not in the kick-off line-up has nothing to restore, so it moves
            // towards the neutral targets instead.
            if (kickOff && level == Mentality::Neutral) {
                rates.at(rate) = kickOff->Starting.at(rate);
            } else {
                // Towards attack, the attack rate may only rise and the defence rate only fall;
                // towards defence it is the reverse. With targets of 3 and 1, rates of 1 and 3
                // become 3 and 1 on the way to attack, but stay 1 and 3 on the way to defence.
                const bool mayRise = (rate == AttackRate) == towardsAttack;
                rates.at(rate) = MovedRate(static_cast<int>(rates.at(rate)), targets.at(position).at(rate), mayRise);
            }
        }
    }
    return slots;
}

} // namespace VEXO::Game::MatchTactics
