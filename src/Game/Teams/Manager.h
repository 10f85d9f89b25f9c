#pragma once

#include "Engine/Base/Ref.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace VEXO::Game {

/// In place of a manager's id: nobody.
inline constexpr std::int64_t NoManager = -1;

struct FormationsData {
    std::int64_t FormationId = 0;
    /// The shape, such as "4-2-3-1".
    std::string FormationName;
};

/// An entry of the catalogue, which holds it under the manager's id. Nothing changes it once the boot has loaded it.
struct Manager {
    static constexpr int NumberOfFavouriteFormations = 3;
    static constexpr int NumberOfAttributes = 2;

    std::int64_t LeagueId = 0;
    std::int64_t ClubId = 0;
    std::array<FormationsData, NumberOfFavouriteFormations> Formations;
    /// The ids of his abilities, ascending.
    std::array<std::int64_t, NumberOfAttributes> EffectStringKeyIds{};
    /// He may be offered, and shown under his own name, in this region.
    bool IsLicensed = false;
};

using ManagerCatalogue = std::map<std::int64_t, Ref<Manager>>;

/// The catalogue with its lookup: what the rules and texts read of the managers.
struct ManagerDirectory {
    ManagerCatalogue AllManagers;

    /// Null for an id that the catalogue lacks, such as that of a vacant post.
    Ref<Manager> FindManager(std::int64_t managerId) const {
        const auto found = AllManagers.find(managerId);
        return found == AllManagers.end() ? nullptr : found->second;
    }
};

/// By ability id: the key of its name, in upper case and without the "$".
using AbilityKeys = std::map<std::int64_t, std::string>;

/// What a list of managers is narrowed to.
struct ManagerFilters {
    static constexpr std::int64_t Off = -1;

    std::int64_t NationId = Off;
    std::int64_t LeagueId = Off;
    std::int64_t AbilityId = Off;
    /// A preset formation, which stands for every formation of its shape.
    std::int64_t FormationId = Off;

    bool operator==(const ManagerFilters&) const = default;
};

} // namespace VEXO::Game
