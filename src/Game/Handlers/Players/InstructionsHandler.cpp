/*
 * Lists the instruction choices for each position group and ties each choice to its colour and its
 * field in the server's record. A position is first reduced to its group, from which `GroupsOf`
 * builds the choices. Colours and record fields come from one table behind `FactsOf`, so reading
 * stored numbers and writing defaults go through the same mapping. Nothing is kept between calls,
 * and an undefined enum value ends in an `ArgumentError`.
 */
#include "Game/Handlers/Players/InstructionsHandler.h"

namespace VEXO::Game {

namespace {

using enum InstructionGroupType;
using enum InstructionType;

// What is fixed for a group, whatever the position: where its number is stored and how it is
// coloured.
struct GroupFacts {
    std::optional<std::int64_t> Server::Instructions::* Member;
    Color Tint;
};

const GroupFacts& FactsOf(InstructionGroupType type) {
    using Record = Server::Instructions;
    // Rows are found by the numeric value of `InstructionGroupType`, so their order has to follow
    // that enum. A new group needs its row here as well, as the check below only asks whether the
    // value is defined.
    static constexpr std::array<GroupFacts, 10> Facts = {{
        {&Record::Ar, InstructionConstants::AttackColor},
        {&Record::As, InstructionConstants::AttackColor},
        {&Record::Cc, InstructionConstants::AttackColor},
        {&Record::Db, InstructionConstants::DefenceColor},
        {&Record::Dp, InstructionConstants::DefenceColor},
        {&Record::Ds, InstructionConstants::DefenceColor},
        {&Record::In, InstructionConstants::InterceptionColor},
        {&Record::Pf, InstructionConstants::InterceptionColor},
        {&Record::Sc, InstructionConstants::SupportColor},
        {&Record::Sr, InstructionConstants::SupportColor},
    }};
    // Has to precede the array access, which does no bounds check of its own.
    if (!IsEnumDefined(type))
        throw ArgumentError("InstructionGroupEnum had not have a properly bound value: instructionGroupType " +
                            EnumName(type));
    return Facts[static_cast<std::size_t>(type)];
}

std::vector<InstructionGroup> GroupsOf(PlayerPositionGroup group) {
    // Choices that are the same for several position groups are built once here; those that differ
    // are written out in their case. The order within each list is the display order, so it
    // matters in both places.
    const InstructionGroup interceptions{IN, {NormalInterceptions, AggressiveInterceptions, ConservativeInterceptions}};
    const InstructionGroup defensiveSupport{DS, {BasicDefensiveSupport, ComeBackOnDefense, StayForward}};
    const InstructionGroup crosses{SC, {BalancedCrossingRuns, GetIntoTheBoxForCross, StayOnEdgeOfBoxForCross}};
    const InstructionGroup midfieldSupport{
        AS, {BalancedAttack, StayBackWhileAttacking, GetForward, DropBackBetweenDefenders}};
    const InstructionGroup midfieldCover{DP, {CoverWing, AlwaysCoverCenter}};
    const InstructionGroup freedom{PF, {StickToPosition, FreeRoam}};

    switch (group) {
    // No group means no choices, which is a valid answer and not an error.
    case PlayerPositionGroup::None:
        return {};
    case PlayerPositionGroup::Striker:
    case PlayerPositionGroup::Forward:
        return {{AR, {BalancedAttack, GetInBehind, TargetMan, False9}},
                {DP, {BasicDefenceSupport, ComeBackOnDefense, StayForward}},
                interceptions,
                {SR, {BalancedWidth, DriftWide, StayCentral}}};
    // Wide forwards get free roaming among their `CC` options, while wide midfielders below have
    // it in the separate `PF` group.
    case PlayerPositionGroup::WingerFw:
        return {{CC, {BalancedWidth, CutInside, StayWide, FreeRoam}},
                defensiveSupport,
                interceptions,
                crosses,
                {SR, {BalancedSupport, GetInBehind, ComeShort, TargetMan}}};
    case PlayerPositionGroup::WingerMid:
        return {{CC, {BalancedWidth, CutInside, StayWide}},     defensiveSupport, interceptions, freedom, crosses,
                {SR, {BalancedSupport, GetInBehind, ComeShort}}};
    case PlayerPositionGroup::AttackingMid:
        // The shared `freedom` group is not used here because this position also offers drifting
        // wide.
        return {defensiveSupport, interceptions, {PF, {StickToPosition, FreeRoam, DriftWide}}, crosses};
    case PlayerPositionGroup::CentralMid:
        return {midfieldSupport, midfieldCover, interceptions, freedom, crosses};
    case PlayerPositionGroup::DefensiveMid:
        return {midfieldSupport, {DB, {BalancedDefense, CutPassingLanes, ManMark}}, midfieldCover, interceptions};
    case PlayerPositionGroup::CentreBack:
        return {{AS, {StayBackWhileAttacking, JoinTheAttack, PlayAsStriker}}, interceptions};
    case PlayerPositionGroup::FullBack:
        return {{AR, {BalancedAttack, JoinTheAttack, StayBackWhileAttacking}},
                interceptions,
                {SR, {BasicDefensiveSupport, InvertedRun, OverlapRun}}};
    }
    // Reached only by a value that matches no case; a new position group fails here until it is
    // given one.
    throw ArgumentError("PlayerPositionGroupEnum had not have a properly bound value: playerPositionGroup " +
                        EnumName(group));
}

} // namespace

// Every position of one group gets the same choices, because only the group is passed on.
PlayerPositionGroupInstructions InstructionsHandler::GetInstructionLocalizationKeys(PlayerPosition position) {
    return GetInstructionLocalizationKeys(PlayerPositionHandler::PlayerPositionToGroup(position));
}

PlayerPositionGroupInstructions
InstructionsHandler::GetInstructionLocalizationKeys(PlayerPositionGroup playerPositionGroup) {
    return {playerPositionGroup, GroupsOf(playerPositionGroup)};
}

Color InstructionsHandler::GetInstructionGroupColor(InstructionGroupType instructionGroupType) {
    return FactsOf(instructionGroupType).Tint;
}

// Returns a pointer to member, which callers apply to a record with `.*` both to read a number and
// to set it.
std::optional<std::int64_t> Server::Instructions::*
InstructionsHandler::MemberOf(InstructionGroupType instructionGroupType) {
    return FactsOf(instructionGroupType).Member;
}

OrderedMap<InstructionGroupType, int>
InstructionsHandler::GetInstructionsFromPosition(const Server::Position& position) {
    // A position without instructions is read as a blank record, so the loop needs no null check.
    const auto stored = position.Instructions ? *position.Instructions : Server::Instructions();
    OrderedMap<InstructionGroupType, int> numbers;
    // Every group gets a key, so callers need not tell an absent number from a stored 0.
    for (const auto type : EnumValues<InstructionGroupType>())
        numbers[type] = static_cast<int>((stored.*MemberOf(type)).value_or(0));
    return numbers;
}

Ref<Server::Instructions> InstructionsHandler::GetDefaultInstruction() {
    Server::Instructions instructions;
    // Sets each field to a present 0. A newly made record would leave them empty, which
    // `GetInstructionsFromPosition` reads alike but the record itself keeps apart.
    for (const auto type : EnumValues<InstructionGroupType>())
        instructions.*MemberOf(type) = 0;
    return RefOf(instructions);
}

} // namespace VEXO::Game
