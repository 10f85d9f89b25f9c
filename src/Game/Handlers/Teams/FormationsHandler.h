#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace VEXO::SQLite {
struct Formation;
}

namespace VEXO::Game {

/// The rules of formations.
class FormationsHandler {
public:
    /// Such as "4-2-3-1": the size of each line, less the empty lines of the midfield.
    static std::string GetFormationName(const SQLite::Formation& formation);
    /// The goalkeeper and those off the pitch count nowhere.
    static std::string GetFormationName(std::span<const std::int64_t> positions);
    static std::string GetFormationName(int defenders, int defensiveMidfielders, int midfielders,
                                        int attackingMidfielders, int forwards);
};

} // namespace VEXO::Game
