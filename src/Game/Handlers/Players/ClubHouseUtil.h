#pragma once

#include "Game/Store/StaticData/StaticDataState.h"

namespace VEXO::Game::ClubHouseUtil {

/// How many intensive trainings a card of that grade may have. Reward rows count by their place in the table.
inline std::int64_t GetMaxIntensiveTrainingCount(std::int64_t grade, const StaticDataState& staticDataState) {
    std::int64_t count = staticDataState.ClubHouseInfo->IntensiveTrainingMax->Value;
    const auto rewards = staticDataState.PlayerCraftReward->Values();
    for (std::int64_t position = 0; position <= grade && position < std::ssize(rewards); ++position)
        count += rewards.at(position)->IntensiveTrainingStatIncrease;
    return count;
}

} // namespace VEXO::Game::ClubHouseUtil
