#pragma once

#include <string>

namespace VEXO::Game {

struct GameConfig;

/// Names the columns of the local database that differ by region. They are safe to write into SQL: a region for
/// which the database has no columns throws `ArgumentError`.
class DatabaseLocalization {
public:
    /// For the registered `GameConfig`.
    DatabaseLocalization();
    explicit DatabaseLocalization(const GameConfig& gameConfig);

    /// The configured region, except that the English-speaking ones share "en".
    std::string GetLicenseRegion() const;
    std::string GetLicenseColumnName() const { return "license" + GetLicenseRegion(); }
    std::string GetRecommendedTeamColumnName() const { return "rt" + GetLicenseRegion(); }
    std::string GetBlacklistColumnName() const { return "blacklist" + GetLicenseRegion(); }
    std::string GetHistoryPlayerIdColumnName() const { return "playerid_" + GetLicenseRegion(); }
    static std::string GetWorldwideColumnName() { return "ww"; }

private:
    std::string _region;
};

} // namespace VEXO::Game
