#pragma once

#include "Game/ConstantData/TacticConstants.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Server/TeamRecords.h"

namespace VEXO::Game {

/// One choice that a position offers, with its options in display order.
struct InstructionGroup {
    Game::InstructionGroupType InstructionGroupType{};
    std::vector<InstructionType> InstructionTypes;
};

struct PlayerPositionGroupInstructions {
    Game::PlayerPositionGroup PlayerPositionGroup{};
    std::vector<InstructionGroup> InstructionGroups;
};

/// Which personal instructions a position offers. Goalkeepers and those off the pitch have none.
class InstructionsHandler {
public:
    static PlayerPositionGroupInstructions GetInstructionLocalizationKeys(PlayerPosition position);
    static PlayerPositionGroupInstructions GetInstructionLocalizationKeys(PlayerPositionGroup playerPositionGroup);
    static Color GetInstructionGroupColor(InstructionGroupType instructionGroupType);

    /// The record's member for a group.
    static std::optional<std::int64_t> Server::Instructions::* MemberOf(InstructionGroupType instructionGroupType);
    /// The stored number of every group; 0 where there is none.
    static OrderedMap<InstructionGroupType, int> GetInstructionsFromPosition(const Server::Position& position);
    /// Every number present, and 0.
    static Ref<Server::Instructions> GetDefaultInstruction();
};

} // namespace VEXO::Game
