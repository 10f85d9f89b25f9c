#pragma once

#include "Game/ConstantData/StaticTables.h"
#include "Game/Players/PlayerExpanded.h"
#include "Server/Static/ClubRows.h"

#include <cmath>

namespace VEXO::Game::ClubHouseUtil {

/// How many intensive trainings a card of that grade may have. Reward rows count by their place in the table.
inline std::int64_t GetMaxIntensiveTrainingCount(std::int64_t grade, const IStaticTables& staticTables) {
    std::int64_t count = staticTables.ClubHouse()->IntensiveTrainingMax->Value;
    const auto rewards = staticTables.CraftRewards()->Values();
    for (std::int64_t position = 0; position <= grade && position < std::ssize(rewards); ++position)
        count += rewards.at(position)->IntensiveTrainingStatIncrease;
    return count;
}

/// What comes back of a card's intensive training when it is reset: the refunded share of the price of all of its
/// points, rounded up. Values missing from the table count as 0.
inline std::int64_t GetIntensiveTrainingRefund(const PlayerExpanded& player, const Server::StaticCLUBHOUSE_INFO& info) {
    std::int64_t points = 0;
    for (const auto& [attribute, boost] : player.IntensiveTraining.value_or(TrainingBoosts{}))
        points += boost;
    const std::int64_t price = info.IntensiveTrainingPrice ? info.IntensiveTrainingPrice->Value : 0;
    const double share = info.IntensiveTrainingRefunds ? info.IntensiveTrainingRefunds->Value : 0;
    // A rate such as 0.07 has no exact binary form, and its product lands a hair above the whole number it stands
    // for; the product is settled to a millionth before it is rounded up, so that 7% of 100 is 7 and not 8.
    const double refund = std::round(share * static_cast<double>(points * price) * 1e6) / 1e6;
    return static_cast<std::int64_t>(std::ceil(refund));
}

} // namespace VEXO::Game::ClubHouseUtil
