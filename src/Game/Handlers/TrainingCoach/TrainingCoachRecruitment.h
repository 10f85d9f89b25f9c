#pragma once

#include "Engine/Base/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VEXO::Game {

/// A text key with its values.
struct KeyedText {
    std::string Key;
    std::vector<std::string> Values;
    bool operator==(const KeyedText&) const = default;
};

/// The rules of the recruitment tab's price and countdown.
class TrainingCoachRecruitment {
public:
    /// The base price and as much again as the guarantee costs for each team that has it.
    static std::int64_t InstantRecruitmentPrice(std::int64_t basePrice, std::int64_t guaranteePrice,
                                                std::size_t guaranteedTeams) {
        return basePrice + guaranteePrice * static_cast<std::int64_t>(guaranteedTeams);
    }

    /// Hours and minutes, minutes alone, or "seconds" under a minute. Whole days are left out of the hours.
    static KeyedText RemainingTimeText(TimeSpan remaining);
};

/// Decides when the slate on show has run out. The next slate takes over once for each reset time; without a next
/// slate a new one is asked for, once, and the tab waits for the server's answer.
class RecruitmentSlateClock {
public:
    enum class Step { Wait, Exchange, ExchangeAndRequest };

    Step OnFrame(std::optional<DateTime> resetAt, DateTime now, bool hasNextSlate);

private:
    std::optional<DateTime> _handledResetAt;
};

} // namespace VEXO::Game
