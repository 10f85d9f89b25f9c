/*
 * Writes the tactics and line-ups that were sent for a match back into the squad's stored presets.
 * Presets are found by their number as text, and one that the squad lacks is skipped. CarryTactics
 * and CarrySquads change the presets themselves, while CarryPreset copies the preset in play over
 * the squad's own layout. Changes to the line-ups therefore have to be carried before it, or the
 * layout misses them. InstructionsOf unpacks a player's instructions from two words of bits.
 */
#include "sandbox/Matches/PlayedSquads.h"

#include "Game/ConstantData/TacticConstants.h"

#include <algorithm>
#include <array>

namespace VEXO::Sandbox::PlayedSquads {

namespace {

namespace Instructions = Game::InstructionConstants;

/// The settings of a team tactic besides its mentality, as the relay's slot names them.
constexpr std::array<std::pair<std::int64_t Server::TeamTacticData::*, std::uint8_t Game::TeamTacticSlotDef::*>, 8>
    SlotSettings = {{{&Server::TeamTacticData::Defensivestyle, &Game::TeamTacticSlotDef::DefensiveStyle},
                     {&Server::TeamTacticData::Defwidth, &Game::TeamTacticSlotDef::DefWidth},
                     {&Server::TeamTacticData::Defdepth, &Game::TeamTacticSlotDef::DefDepth},
                     {&Server::TeamTacticData::Offensivestyle, &Game::TeamTacticSlotDef::OffensiveStyle},
                     {&Server::TeamTacticData::Offwidth, &Game::TeamTacticSlotDef::OffWidth},
                     {&Server::TeamTacticData::Offplayerinbox, &Game::TeamTacticSlotDef::OffPlayerInBox},
                     {&Server::TeamTacticData::Offcornerkick, &Game::TeamTacticSlotDef::OffCornerKick},
                     {&Server::TeamTacticData::Offfreekick, &Game::TeamTacticSlotDef::OffFreeKick}}};

/// The record's member of each instruction code, in the order of `AbbrTEXTs`.
constexpr std::array<std::optional<std::int64_t> Server::Instructions::*, Instructions::AbbrTEXTs.size()> Members = {
    &Server::Instructions::Ar, &Server::Instructions::As, &Server::Instructions::Cc, &Server::Instructions::Db,
    &Server::Instructions::Dp, &Server::Instructions::Ds, &Server::Instructions::In, &Server::Instructions::Pf,
    &Server::Instructions::Sc, &Server::Instructions::Sr};

bool IsNamed(const std::string& name, std::array<std::uint32_t, 2> words) {
    // The table's first entry has no bit, so the second one is bit 0 of the first word.
    const auto first = Instructions::INSTRUCTION_STRING_TABLE.begin() + 1;
    const auto found = std::find(first, Instructions::INSTRUCTION_STRING_TABLE.end(), name);
    if (found == Instructions::INSTRUCTION_STRING_TABLE.end())
        return false;
    // Once a word's worth of entries is used up, the next entry is bit 0 of the second word. An
    // entry beyond both words makes the lookup throw.
    const auto bit = found - first;
    return (words.at(bit / Instructions::NUM_INSTRUCTIONS_PER_DATA_FIELD) >>
            bit % Instructions::NUM_INSTRUCTIONS_PER_DATA_FIELD) &
           1u;
}

void Write(Server::Position& slot, const Game::SquadPlayerInfoDef& sent) {
    slot.Pos = sent.Pos;
    // Filled by place: attacking work rate, defensive work rate, then the x and y offsets.
    slot.Starting = {static_cast<double>(sent.PlayerAtkWorkRate), static_cast<double>(sent.PlayerDefWorkRate),
                     static_cast<double>(sent.OffsetX), static_cast<double>(sent.OffsetY)};
    // A position without instructions gives null, and the slot then keeps those it had.
    if (auto instructions = InstructionsOf(sent.Pos, sent.Instruction1, sent.Instruction2))
        slot.Instructions = std::move(instructions);
}

// Finds the slot by its member index, not by its place in the list; a member that the tactic lacks
// is ignored.
void WriteMember(std::vector<Ref<Server::Position>>& slots, std::int64_t member, const Game::SquadPlayerInfoDef& sent) {
    const auto slot = std::ranges::find(slots, std::optional(member), [](const auto& slot) { return slot->Idx; });
    if (slot != slots.end())
        Write(**slot, sent);
}

} // namespace

void CarryTactics(Server::PresetSquad& squad, const std::map<int, Game::TeamTacticSlotDef>& sent) {
    for (const auto& [preset, slot] : sent) {
        const Ref<Server::Tactic> tactic = squad.Tactics.ValueOr(std::to_string(preset));
        if (!tactic || !tactic->Teamtactics)
            continue;
        Server::TeamTacticData& values = *tactic->Teamtactics;
        values.Teammentality = slot.TeamMentality;
        // A mentality sent alone, with widths of 0, leaves the rest as it was.
        if (slot.DefWidth != 0) {
            // The defensive width alone decides whether all eight settings are copied or none.
            for (const auto& [stored, carried] : SlotSettings)
                values.*stored = slot.*carried;
        }
    }
}

void CarrySquads(Server::PresetSquad& squad, const std::map<int, SentEleven>& sent) {
    std::vector<std::int64_t> members;
    // The order of the squad's own positions tells which member each sent place belongs to. A
    // position without an index still takes up its place, as -1, so that those after it do not
    // shift.
    for (const auto& slot : squad.Positions)
        members.push_back(slot->Idx.value_or(-1));
    for (const auto& [preset, eleven] : sent) {
        const Ref<Server::Tactic> tactic = squad.Tactics.ValueOr(std::to_string(preset));
        if (!tactic || !tactic->Positions)
            continue;
        // Stops at the shorter of the two lists. The third player sent goes to the member at the
        // squad's third position, wherever the tactic lists that member.
        for (std::size_t place = 0; place < eleven.size() && place < members.size(); ++place)
            WriteMember(*tactic->Positions, members[place], eleven[place]);
    }
}

void CarryPreset(Server::MatchSide& side, int preset) {
    Server::PresetSquad& squad = *side.Squad;
    // A preset that is missing or has no positions leaves the side on the tactic it had. That
    // tactic must then exist and have positions, since it is read below without a test.
    if (const auto tactic = squad.Tactics.ValueOr(std::to_string(preset)); tactic && tactic->Positions)
        side.Tacticidx = preset;
    // The squad's own layout mirrors the tactic in play.
    const Server::Tactic& inPlay = *squad.Tactics.at(std::to_string(side.Tacticidx));
    // A deep copy, so that later changes to the layout and to the tactic do not reach each other.
    squad.Positions = DeepCopy(*inPlay.Positions);
    // A tactic without a formation leaves the squad's as it was.
    squad.Formation = inPlay.Formation.value_or(squad.Formation);
}

Ref<Server::Instructions> InstructionsOf(std::int64_t position, std::int32_t first, std::int32_t second) {
    // The range is tested before the lookup, so an unknown position counts as having no group and
    // gives null.
    const int group = position >= 0 && position < std::ssize(Instructions::PosToGroup)
                          ? Instructions::PosToGroup.at(static_cast<std::size_t>(position))
                          : Instructions::None;
    if (group == Instructions::None)
        return nullptr;
    // Unsigned, so that shifting a word with its top bit set brings in zeros.
    const std::array words{static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second)};
    auto instructions = MakeRef<Server::Instructions>();
    // A code that is set names its first option, and the option chosen besides when it is another.
    for (const auto& [code, options] : Instructions::GROUPs().at(static_cast<std::size_t>(group))) {
        // A code whose first option is not set stays absent, which differs from 0, the first
        // option chosen, even if another of its options is set.
        if (!IsNamed(options.front(), words))
            continue;
        std::int64_t chosen = 0;
        // Stops at the first further option that is set. With the first and third set the result
        // is 2; with only the first it stays 0.
        for (std::size_t option = 1; option < options.size() && chosen == 0; ++option)
            chosen = IsNamed(options[option], words) ? static_cast<std::int64_t>(option) : 0;
        (*instructions).*Members.at(static_cast<std::size_t>(Instructions::InstructionToIndex().at(code))) = chosen;
    }
    return instructions;
}

} // namespace VEXO::Sandbox::PlayedSquads
