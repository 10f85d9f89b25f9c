/*
 * Packs instructions into words with the client's own code, reads them back with the sandbox's
 * reader and compares the two as JSON. The positions, groups and options come from the game's
 * constant tables, so the cases follow those tables.
 */
#include "sandbox/Matches/PlayedSquads.h"

#include "Game/ConstantData/TacticConstants.h"
#include "Game/Handlers/Players/InstructionsHandler.h"
#include "Game/Store/ManagerModeMatch/MatchTactics.h"

#include <gtest/gtest.h>

namespace VEXO::Sandbox {
namespace {

namespace Instructions = Game::InstructionConstants;

/// Every option of every instruction at every pitch position, with each option of each other instruction there,
/// comes back from the words that the client packs as the client stored it.
TEST(PlayedSquadsTest, TheInstructionWordsReadBackAsTheClientStoredThem) {
    // Turns an instruction's name into a pointer to its field through the index table; at() throws
    // on a name that the table lacks.
    const auto member = [](const std::string& code) {
        return Game::InstructionsHandler::MemberOf(
            Game::InstructionGroupType(Instructions::InstructionToIndex().at(code)));
    };
    for (std::int64_t pos = 0; pos < Game::PlayerConstants::PitchPositionCount; ++pos) {
        const int group = Instructions::PosToGroup.at(static_cast<std::size_t>(pos));
        if (group == Instructions::None) {
            // A position without a group has no instructions, so the reader gives null and not an
            // empty object.
            EXPECT_EQ(PlayedSquads::InstructionsOf(pos, 0, 0), nullptr);
            continue;
        }
        const auto& menu = Instructions::GROUPs().at(static_cast<std::size_t>(group));
        for (const auto& [one, oneOptions] : menu) {
            for (const auto& [other, otherOptions] : menu) {
                for (std::size_t i = 0; i < oneOptions.size(); ++i) {
                    for (std::size_t j = 0; j < otherOptions.size(); ++j) {
                        // A new object for each case leaves every other instruction unset. Where
                        // both names are the same, the second write repeats i, so that j does not
                        // overwrite the option under test.
                        Server::Position slot{.Pos = pos, .Instructions = MakeRef<Server::Instructions>()};
                        (*slot.Instructions).*member(one) = static_cast<std::int64_t>(i);
                        (*slot.Instructions).*member(other) = static_cast<std::int64_t>(one == other ? i : j);
                        const auto words = Game::MatchTactics::GetPlayerInstructionsBitArray(slot);
                        const auto read = PlayedSquads::InstructionsOf(pos, static_cast<std::int32_t>(words[0]),
                                                                       static_cast<std::int32_t>(words[1]));
                        ASSERT_NE(read, nullptr);
                        // Comparing the whole objects also catches an option that was read back
                        // under an instruction that was not set.
                        EXPECT_EQ(ToJson(*read), ToJson(*slot.Instructions))
                            << pos << " " << one << i << " " << other << j;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace VEXO::Sandbox
