/*
 * Maps the configured region to the one whose database columns hold its texts.
 */
#include "Game/Localization/DatabaseLocalization.h"

#include "Core/ServiceLocator.h"
#include "Game/GameConfig.h"

#include <algorithm>
#include <array>

namespace VEXO::Game {

DatabaseLocalization::DatabaseLocalization() : DatabaseLocalization(Core::ServiceLocator::Get<GameConfig>()) {}

DatabaseLocalization::DatabaseLocalization(const GameConfig& gameConfig) : _region(gameConfig.Region) {}

std::string DatabaseLocalization::GetLicenseRegion() const {
    constexpr std::array englishSpeaking{"sg", "my", "us"};
    constexpr std::array withColumns{"kr", "cn", "th", "vn", "id", "en", "ru", "tr", "pl"};
    // Singapore, Malaysia and the United States share the English columns.
    if (std::count(englishSpeaking.begin(), englishSpeaking.end(), _region) > 0)
        return "en";
    // The comparison is exact, so an empty region or one in capitals throws too instead of reading
    // columns that do not exist.
    if (std::count(withColumns.begin(), withColumns.end(), _region) == 0)
        throw ArgumentError("The database has no columns for the region " + _region);
    return _region;
}

} // namespace VEXO::Game
