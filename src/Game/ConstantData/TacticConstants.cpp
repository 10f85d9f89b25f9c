/*
 * Builds the lookup tables for personal instructions and team mentality, and packs a player's
 * instructions into bits. Each table is a function-local static, made on the first call and then
 * returned by reference, so the references stay valid while the program runs. The tables lean on
 * the order of the constants in the header: instruction codes, position groups, the instruction
 * name table and PlayerPosition.
 */
#include "Game/ConstantData/TacticConstants.h"

#include <algorithm>

namespace VEXO::Game {

namespace InstructionConstants {

const OrderedMap<std::string, int>& InstructionToIndex() {
    static const auto indices = [] {
        OrderedMap<std::string, int> map;
        // The size is read before the insertion, so AR gets 0 and SR 9, the same as their places
        // in AbbrTEXTs. A repeated code would not be inserted, and later codes would then fall
        // behind their array index.
        for (const char* code : AbbrTEXTs)
            map.try_emplace(code, static_cast<int>(map.size()));
        return map;
    }();
    return indices;
}

// Options must be spelled as in INSTRUCTION_STRING_TABLE, since Pack skips a name it does not find
// there. One code can offer different options by group: DP is about defending for a Striker and
// about cover for a CentralMid.
static std::vector<Menu> MakeMenus() {
    using Options = std::vector<std::string>;
    const Options interceptions = {"NORMAL_INTERCEPTIONS", "AGGRESSIVE_INTERCEPTIONS", "CONSERVATIVE_INTERCEPTIONS"};
    const Options crosses = {"BALANCED_CROSSING_RUNS", "GET_INTO_THE_BOX_FOR_CROSS", "STAY_ON_EDGE_OF_BOX_FOR_CROSS"};
    const Options defensiveSupport = {"BASIC_DEFENSIVE_SUPPORT", "COME_BACK_ON_DEFENCE", "STAY_FORWARD"};
    const Options attackingSupport = {"BALANCED_ATTACK", "STAY_BACK_WHILE_ATTACKING", "GET_FORWARD",
                                      "DROP_BACK_BETWEEN_DEFENDERS"};
    const Options cover = {"COVER_WING", "ALWAYS_COVER_CENTER"};

    // FullBack is the highest group, which makes eight menus. The group None is -1, the
    // goalkeeper's in PosToGroup, and must not be used as an index.
    std::vector<Menu> menus(FullBack + 1);
    // The DP list is not `defensiveSupport`: BASIC_DEFENCE_SUPPORT packs to bit 6,
    // BASIC_DEFENSIVE_SUPPORT to bit 21.
    menus[Striker] = {
        {"SR", {"BALANCED_WIDTH", "DRIFT_WIDE", "STAY_CENTRAL"}},
        {"AR", {"BALANCED_ATTACK", "GET_IN_BEHIND", "TARGET_MAN", "FALSE9"}},
        {"IN", interceptions},
        {"DP", {"BASIC_DEFENCE_SUPPORT", "COME_BACK_ON_DEFENCE", "STAY_FORWARD"}},
    };
    menus[WingerFW] = {
        {"DS", defensiveSupport},
        {"CC", {"BALANCED_WIDTH", "CUT_INSIDE", "STAY_WIDE", "FREE_ROAM"}},
        {"SR", {"BALANCED_SUPPORT", "GET_IN_BEHIND", "COME_SHORT", "TARGET_MAN"}},
        {"SC", crosses},
        {"IN", interceptions},
    };
    menus[WingerMid] = {
        {"DS", defensiveSupport},
        {"CC", {"BALANCED_WIDTH", "CUT_INSIDE", "STAY_WIDE"}},
        {"SR", {"BALANCED_SUPPORT", "GET_IN_BEHIND", "COME_SHORT"}},
        {"SC", crosses},
        {"PF", {"STICK_TO_POSITION", "FREE_ROAM"}},
        {"IN", interceptions},
    };
    menus[AttackingMid] = {
        {"DS", defensiveSupport},
        {"SC", crosses},
        {"PF", {"STICK_TO_POSITION", "FREE_ROAM", "DRIFT_WIDE"}},
        {"IN", interceptions},
    };
    menus[CentralMid] = {
        {"AS", attackingSupport},
        {"SC", crosses},
        {"IN", interceptions},
        {"PF", {"STICK_TO_POSITION", "FREE_ROAM"}},
        {"DP", cover},
    };
    menus[DefensiveMid] = {
        {"DB", {"BALANCED_DEFENSE", "CUT_PASSING_LANES", "MAN_MARK"}},
        {"AS", attackingSupport},
        {"IN", interceptions},
        {"DP", cover},
    };
    menus[CentreBack] = {
        {"AS", {"STAY_BACK_WHILE_ATTACKING", "JOIN_THE_ATTACK", "PLAY_AS_STRIKER"}},
        {"IN", interceptions},
    };
    menus[FullBack] = {
        {"AR", {"BALANCED_ATTACK", "JOIN_THE_ATTACK", "STAY_BACK_WHILE_ATTACKING"}},
        {"IN", interceptions},
        {"SR", {"BASIC_DEFENSIVE_SUPPORT", "INVERTED_RUN", "OVERLAP_RUN"}},
    };
    return menus;
}

const std::vector<Menu>& GROUPs() {
    static const auto menus = MakeMenus();
    return menus;
}

std::array<std::uint32_t, 2> Pack(const std::vector<std::string>& names) {
    // Leaves out NO_INSTRUCTION, so JOIN_THE_ATTACK takes bit 0 and NO_INSTRUCTION is skipped like
    // an unknown name.
    const auto first = INSTRUCTION_STRING_TABLE.begin() + 1;
    std::array<std::uint32_t, 2> words{};
    for (const auto& name : names) {
        const auto found = std::find(first, INSTRUCTION_STRING_TABLE.end(), name);
        if (found == INSTRUCTION_STRING_TABLE.end())
            continue;
        const auto bit = found - first;
        // Each word uses its low 30 bits. NORMAL_INTERCEPTIONS is entry 34, so bit 33: word 1, bit
        // 3. A repeated name sets the same bit again, and `at` throws if the table outgrows two
        // words.
        words.at(bit / NUM_INSTRUCTIONS_PER_DATA_FIELD) |= 1u << bit % NUM_INSTRUCTIONS_PER_DATA_FIELD;
    }
    return words;
}

} // namespace InstructionConstants

namespace Mentality {

namespace {

struct RatesByLine {
    // Each pair is the attacking, then the defensive rate. The tables below fill these by
    // position, so the order of the members matters.
    std::array<int, 2> Keeper, Sweeper, FullBacks, CentreBacks, Midfield, Attack;
};

WorkRates Spread(const RatesByLine& lines) {
    using enum PlayerPosition;
    WorkRates rates;
    const auto fill = [&](PlayerPosition first, PlayerPosition last, std::array<int, 2> rate) {
        // Both ends are included, so the ranges below rely on the order of PlayerPosition.
        // Together they cover GK to LW without a gap.
        for (auto position = static_cast<int>(first); position <= static_cast<int>(last); ++position)
            rates[static_cast<PlayerPosition>(position)] = rate;
    };
    fill(GK, GK, lines.Keeper);
    fill(SW, SW, lines.Sweeper);
    // The full backs need two ranges because the centre backs lie between RB and LB in the enum.
    fill(RWB, RB, lines.FullBacks);
    fill(RCB, LCB, lines.CentreBacks);
    fill(LB, LWB, lines.FullBacks);
    fill(RDM, LAM, lines.Midfield);
    fill(RF, LW, lines.Attack);
    return rates;
}

} // namespace

const WorkRates& VeryDefensivePositions() {
    static const auto rates = Spread({{1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {2, 3}});
    return rates;
}

const WorkRates& DefensivePositions() {
    static const auto rates = Spread({{1, 3}, {1, 3}, {1, 3}, {1, 3}, {2, 3}, {3, 2}});
    return rates;
}

const WorkRates& NeutralPositions() {
    // Every position still gets an entry, so a lookup finds {0, 0} and not a missing key.
    static const auto rates = Spread({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    return rates;
}

const WorkRates& AttackingPositions() {
    static const auto rates = Spread({{1, 3}, {0, 0}, {2, 2}, {0, 0}, {3, 2}, {3, 1}});
    return rates;
}

const WorkRates& VeryAttackingPositions() {
    static const auto rates = Spread({{1, 3}, {0, 0}, {3, 2}, {3, 2}, {3, 1}, {3, 1}});
    return rates;
}

const std::array<const WorkRates*, 7>& Groups() {
    // Level 1 is at index 0 and level 7 at index 6. The two extreme levels at each end share a
    // table, and level 0 has no entry: less one, it would be -1.
    static const std::array groups = {&VeryDefensivePositions(), &VeryDefensivePositions(), &DefensivePositions(),
                                      &NeutralPositions(),       &AttackingPositions(),     &VeryAttackingPositions(),
                                      &VeryAttackingPositions()};
    return groups;
}

} // namespace Mentality

} // namespace VEXO::Game
