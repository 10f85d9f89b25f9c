#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace VEXO::Game {

/// The rules of training coaches.
class TrainingCoachHandler {
public:
    /// Empty for an unknown tendency.
    static std::string GetTendencyTranslationKeyById(std::int64_t tendencyId) {
        constexpr std::array Names = {"ATTACK", "COMMON", "DEFENSE", "GK"};
        if (tendencyId < 1 || tendencyId > std::ssize(Names))
            return {};
        return std::string("$TR_COACH_INFO_POPUP_TRAIT_TENDENCY_") + Names.at(tendencyId - 1);
    }
};

} // namespace VEXO::Game
