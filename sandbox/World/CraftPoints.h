#pragma once

#include <cmath>

namespace VEXO::Sandbox::World {

/// One side of the upgrade formula, as the client reads it from its database. An upgrade's chance is the materials'
/// points over the target's, so one material that equals a target of grade 1 gives about a half.
struct CraftFactors {
    double Offset;
    double OverallWeight;
    double GradeWeight;
    double Correction;

    /// Before the class's weight.
    double Points(int overall, int grade) const {
        return std::pow(overall - Offset, OverallWeight) * std::pow(grade, GradeWeight) * Correction;
    }
};

inline constexpr CraftFactors CraftTarget{20, 7, .6, 2e-8};
inline constexpr CraftFactors CraftMaterial{20, 7, .2, 1e-8};

} // namespace VEXO::Sandbox::World
