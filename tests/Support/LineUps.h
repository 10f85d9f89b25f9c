#pragma once

#include "sandbox/Relay/MatchSetup.h"

namespace VEXO::Tests {

/// A 4-4-2 of equally good players, whose ids count up from `firstId`.
inline Sandbox::LineUp EvenLineUp(std::int32_t firstId, int rating = 80) {
    using enum Game::PlayerPosition;
    constexpr std::array Positions{GK, RB, RCB, LCB, LB, RM, RCM, LCM, LM, RS, LS};
    Sandbox::LineUp lineUp;
    for (int place = 0; place < Game::Feed::SquadSize; ++place)
        lineUp.Players[place] = {firstId + place, rating, place < std::ssize(Positions) ? Positions[place] : SUB};
    return lineUp;
}

/// A user at home against the computer.
inline Sandbox::MatchSetup EvenMatch(std::uint64_t seed, TimeSpan length = 3_min) {
    Sandbox::MatchSetup setup{.Sides = {EvenLineUp(100), EvenLineUp(200)}, .Seed = seed, .Length = length};
    setup.Sides[1].IsComputer = true;
    return setup;
}

} // namespace VEXO::Tests
