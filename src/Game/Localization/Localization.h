#pragma once

#include "Core/ServiceLocator.h"
#include "Engine/Base/Enum.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Text/StringTables.h"
#include "Engine/Text/TextFormat.h"

#include <optional>

namespace VEXO::inline Engine {
class BigInteger;
}

namespace VEXO::Game {

struct CurrencyFormatConfig;
struct GameConfig;
struct ManagerDirectory;
enum class LocalizationFallbackStrategy : std::int32_t;

/// The string collections. The first two hold the general texts and are searched in this order.
VEXO_ENUM(LocalizationTables, MLanguageString, LanguageString, LeagueNames, ManagerNames, MissionDescription,
          NationNames, StadiumNames, TeamColorBoostDescs, TeamColorBoostNames, TeamNames, TrainingCoachNames);

/// Every text that the user reads, by key. A text may hold markup and "{0}" placeholders. Where a result is optional,
/// no entry differs from an empty one.
///
/// A *message* is a text that is either shown as it is or, when it starts with '$', names a key.
class Localization final : public Core::IService, public Lifetime {
public:
    /// Selects the configured language. `GameConfig` must be registered.
    Localization();
    ~Localization() override;

    /// From the two general collections.
    std::string GetString(const std::string& key, const std::optional<std::string>& fallback = {}) const;
    /// The text of a message; empty when it names a key that has none.
    std::string GetStringByPrefix(const std::string& defaultMessage) const;
    /// The first non-empty text among the collections, or else what the last one holds.
    std::optional<std::string> GetStringFromTable(LocalizationTables table, const std::string& key,
                                                  std::initializer_list<LocalizationTables> fallbackTables = {}) const;

    std::optional<std::string> GetLeagueName(std::int64_t leagueId) const;
    std::optional<std::string> GetNationName(std::int64_t nationId) const;
    std::optional<std::string> GetTeamName(std::int64_t teamId) const;
    /// The catalogue's name, licensed or not.
    std::optional<std::string> GetManagerNameRaw(std::int64_t managerId) const;
    /// The name to show: an unlicensed manager goes by his club. It is plain text.
    std::optional<std::string> GetManagerName(std::int64_t managerId, const ManagerDirectory& managers) const;
    std::optional<std::string> GetMissionDescription(const std::string& key) const;
    std::optional<std::string> GetStadiumName(const std::string& key) const;
    std::optional<std::string> GetTrainingCoachName(const std::string& key) const;
    std::optional<std::string> GetTeamColorBoostDesc(const std::string& key) const;
    std::string GetTeamColorBoostName(const std::string& key) const;
    std::string GetTeamColorAttributeName(const std::string& type) const;
    std::string GetDivisionName(int divisionId, const std::string& divisionType) const;
    std::string GetPlayerClassName(std::int64_t classId) const;
    std::optional<std::string> GetRecruitTeamName(int recruitTeamIndex) const;

    /// By player id, not spid. The first call reads all of them from the database; later ones complete at once.
    Task<std::optional<std::string>> GetPlayerShortName(int id);
    using ShortNames = std::unordered_map<int, std::string>;
    /// All of them in the current language, shared and never changed, so that a worker may read them.
    Task<Ref<const ShortNames>> GetPlayerShortNames();
    /// At least those of these players, for a caller that needs a few of them before all have been read: all of them
    /// once they are there, else only these, read on their own.
    Task<Ref<const ShortNames>> GetPlayerShortNames(std::vector<std::int64_t> ids);
    /// Starts reading all of them, unless that has started.
    void PreloadPlayerShortNames();
    /// Logs a name that `GetPlayerShortNames` lacks.
    static void ReportMissingShortName(std::int64_t id);

    /// Built from the static tables at its first use, and kept.
    const CurrencyFormatConfig& GetCurrencyFormatConfig();
    /// An amount with its currency's name. Only BP is shortened with units, and only without `forceShowAll`.
    std::string GetCurrencyName(std::int64_t currencyCode, const BigInteger& currencyCount, bool forceShowAll = false);

    const Locale& GetCurrentLocale() const { return _tables.SelectedLocale(); }
    const std::string& GetRegion() const;
    LocalizationFallbackStrategy GetLocalizationFallbackStrategy() const;
    StringTables& Tables() { return _tables; }
    /// Starts reading these collections on a worker, so that their first use finds them read.
    void ReadAhead(std::initializer_list<LocalizationTables> tables);

    /// Raised with a key that was asked for without a fallback and is in neither general collection.
    Event<std::string> StringMissed;

private:
    std::optional<std::string> Get(LocalizationTables table, const std::string& key) const;
    /// All of them, or those of `ids` alone.
    Task<Ref<const ShortNames>> LoadPlayerShortNames(std::optional<std::vector<std::int64_t>> ids = {}) const;
    void OnLocaleChanged();

    Ref<GameConfig> _gameConfig;
    StringTables _tables;
    std::optional<Task<Ref<const ShortNames>>> _playerShortNames;
    Ref<CurrencyFormatConfig> _formatConfig;
    Subscription _localeChanged;
};

/// The text of a message with its placeholders filled: `Localize("$M_COMMON_COUNT", {count})`.
/// The result is markup in which the arguments show literally (see `FormatMarkup`).
std::string Localize(const std::string& message, const TextArguments& arguments = {});

/// The same for a bare key.
std::string LocalizeKey(const std::string& key, const TextArguments& arguments = {});

} // namespace VEXO::Game
