/*
 * Looks up the user's texts by key in string collections, fills their placeholders, and reads
 * players' short names from the local database. `Get` is the base of the lookups:
 * `GetStringFromTable` chains it over fallback collections, `GetString` fixes that chain to the
 * two general ones, and `GetStringByPrefix` adds the '$' convention on top. Short names follow the
 * selected locale and are kept as one shared task, which a locale change drops so that the next
 * request reads the new language's column. The free functions at the end reach the registered
 * `Localization` through the service locator, so it must be registered before they are called.
 */
#include "Game/Localization/Localization.h"

#include "Core/Database/DatabaseProvider.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Game/ConstantData/LocalizationConstants.h"
#include "Game/ConstantData/StaticTables.h"
#include "Game/ConstantData/TeamConstants.h"
#include "Game/GameConfig.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Localization/RegionLocaleSelector.h"
#include "Game/Logger/Loggers.h"
#include "Game/Teams/Manager.h"
#include "SQLite/PlayerRows.h"

#include <fmt/core.h>

namespace VEXO::Game {

using enum LocalizationTables;

namespace {

constexpr char LocalizedStringPrefix = '$';

// Without arguments the text bypasses `FormatMarkup`, so a "{0}" in it stays as written.
std::string Filled(std::string text, const TextArguments& arguments) {
    return arguments.empty() ? text : FormatMarkup(text, arguments);
}

} // namespace

// The startup locale is chosen from the intersection of configuration and what the tables offer,
// so the tables must be built first. When there is none, the tables keep their own selection.
Localization::Localization()
    : _gameConfig(Core::ServiceLocator::GetShared<GameConfig>()),
      _tables({Paths::Content() + "/strings", Paths::Generated() + "/strings"}, RegionLocaleSelector::AllLocales()) {
    if (const auto locale = RegionLocaleSelector::GetStartupLocale(*_gameConfig, _tables.AvailableLocales()))
        _tables.SelectLocale(*locale);
    // Subscribed after the startup selection, which therefore doesn't run `OnLocaleChanged`; no
    // names have been read by then.
    _localeChanged = _tables.SelectedLocaleChanged.Subscribe([this](const Locale&) { OnLocaleChanged(); });
}

Localization::~Localization() {
    // This runs while the members still exist. `_localeChanged`, whose callback holds `this`, is
    // declared last and so is the first member destroyed; keep it last.
    EndLifetime();
}

void Localization::ReadAhead(std::initializer_list<LocalizationTables> tables) {
    std::vector<std::string> collections;
    for (const LocalizationTables table : tables)
        collections.push_back(LocalizationKeys::LocalizationTableToStringKey(table));
    _tables.ReadAhead(collections);
}

// The names hold one language's column only, so they are useless after a switch. Nothing is read
// here: the next request or preload starts the new read.
void Localization::OnLocaleChanged() {
    _playerShortNames.reset();
}

std::optional<std::string> Localization::Get(LocalizationTables table, const std::string& key) const {
    const auto* entries = _tables.GetTable(LocalizationKeys::LocalizationTableToStringKey(table));
    if (!entries)
        Loggers::DefaultLogger.LogFatal("Missing translation table: " + EnumName(table));
    const auto entry = entries->find(key);
    return entry == entries->end() ? std::nullopt : std::optional(entry->second);
}

// Each fallback replaces the result as long as that is missing or empty, even with a missing one.
// If the first collection holds "" and the only fallback lacks the key, the result is no value,
// not "".
std::optional<std::string>
Localization::GetStringFromTable(LocalizationTables table, const std::string& key,
                                 std::initializer_list<LocalizationTables> fallbackTables) const {
    auto text = Get(table, key);
    for (const auto fallbackTable : fallbackTables) {
        if (!text || text->empty())
            text = Get(fallbackTable, key);
    }
    return text;
}

std::string Localization::GetString(const std::string& key, const std::optional<std::string>& fallback) const {
    // An entry that is found but empty counts as a hit here: it is returned as "", and neither
    // `fallback` nor the event comes into play.
    if (auto text = GetStringFromTable(MLanguageString, key, {LanguageString}))
        return std::move(*text);
    // Passing any fallback, even "", keeps a miss silent. Callers that probe for a key rely on
    // this.
    if (!fallback && !key.empty())
        StringMissed.Invoke(key);
    return fallback.value_or("");
}

std::string Localization::GetStringByPrefix(const std::string& defaultMessage) const {
    if (!defaultMessage.starts_with(LocalizedStringPrefix))
        return defaultMessage;
    const std::string key = defaultMessage.substr(1);
    const std::string text = GetString(key);
    // A text equal to its own key counts as untranslated, and the message comes back with its '$'.
    // For "$ABC", the text "ABC" gives "$ABC", while a key without an entry gives "".
    return text == key ? defaultMessage : text;
}

std::optional<std::string> Localization::GetLeagueName(std::int64_t leagueId) const {
    return Get(LeagueNames, std::to_string(leagueId));
}

std::optional<std::string> Localization::GetNationName(std::int64_t nationId) const {
    return Get(NationNames, std::to_string(nationId));
}

std::optional<std::string> Localization::GetTeamName(std::int64_t teamId) const {
    return Get(TeamNames, std::to_string(teamId));
}

std::optional<std::string> Localization::GetManagerNameRaw(std::int64_t managerId) const {
    return Get(ManagerNames, "MANAGERNAME_" + std::to_string(managerId));
}

// An unlicensed manager's name is a general text whose "{0}" is replaced by his club's name, or by
// nothing if the club has none. Plain replacement is used instead of `FormatMarkup`, since the
// result is not markup.
std::optional<std::string> Localization::GetManagerName(std::int64_t managerId,
                                                        const ManagerDirectory& managers) const {
    const Ref<Manager> manager = managers.FindManager(managerId);
    // The null test must come before `IsLicensed` is read. A manager whom the directory lacks is
    // treated like a licensed one and gets the catalogue's name.
    if (managerId == ManagerConstants::NoneManagerId || !manager || manager->IsLicensed)
        return GetManagerNameRaw(managerId);
    return Strings::Replace(GetString("MANAGERSYSTEM_ISNOTLICENSE_MANGER"), "{0}",
                            GetTeamName(manager->ClubId).value_or(""));
}

std::optional<std::string> Localization::GetMissionDescription(const std::string& key) const {
    return Get(MissionDescription, key);
}

std::optional<std::string> Localization::GetStadiumName(const std::string& key) const {
    return Get(StadiumNames, key);
}

std::optional<std::string> Localization::GetTrainingCoachName(const std::string& key) const {
    return Get(TrainingCoachNames, key);
}

std::optional<std::string> Localization::GetTeamColorBoostDesc(const std::string& key) const {
    return Get(TeamColorBoostDescs, key);
}

std::string Localization::GetTeamColorBoostName(const std::string& key) const {
    const std::string name = Get(TeamColorBoostNames, key).value_or("");
    // A missing or empty name shows as its full key, so key "7" gives "TEAMCOLORBOOSTNAMES_7".
    return name.empty() ? "TEAMCOLORBOOSTNAMES_" + key : name;
}

std::string Localization::GetTeamColorAttributeName(const std::string& type) const {
    const std::string suffix = Unicode::ToUpper(type);
    // The "" fallback keeps this first try from raising `StringMissed`, because most of the work
    // may still be done by the common key below. Only a miss there is reported.
    const std::string name = GetString("TEAMCOLOR_ATTRIBUTES_" + suffix, "");
    return name.empty() ? GetString("COMMON_ATTRIBUTES_" + suffix) : name;
}

// Any type other than the two named gets the general prefix: division 3 gives
// "M_DIVISIONNAME_MANAGER_NEW_3" for "manager" and "M_DIVISIONNAME_NEW_3" for an unknown type.
std::string Localization::GetDivisionName(int divisionId, const std::string& divisionType) const {
    const char* prefix = divisionType == "manager"   ? "M_DIVISIONNAME_MANAGER_NEW_"
                         : divisionType == "ssf4vs4" ? "DIVISIONNAME_TARVO_NEW_"
                                                     : "M_DIVISIONNAME_NEW_";
    return GetString(prefix + std::to_string(divisionId));
}

// Asks `LanguageString` alone, so an entry in `MLanguageString` has no effect and a miss raises no
// event.
std::string Localization::GetPlayerClassName(std::int64_t classId) const {
    return Get(LanguageString, "CLASS_NAME_" + std::to_string(classId)).value_or("");
}

// No value means that the index is past the last key. A key without a text gives an empty string
// instead.
std::optional<std::string> Localization::GetRecruitTeamName(int recruitTeamIndex) const {
    const auto& keys = LocalizationKeys::GetRecruitTeamNameKeys();
    if (recruitTeamIndex >= std::ssize(keys))
        return std::nullopt;
    return GetString(keys.at(recruitTeamIndex));
}

Task<Ref<const Localization::ShortNames>> Localization::GetPlayerShortNames() {
    PreloadPlayerShortNames();

    // Copied before the wait, because the locale may change during it. The names just read would
    // then be in the old language, so the method starts over.
    const std::string language = GetCurrentLocale().CustomFormatterCode;
    const Ref<const ShortNames> names = co_await *_playerShortNames;
    if (language != GetCurrentLocale().CustomFormatterCode)
        co_return co_await GetPlayerShortNames();
    co_return names;
}

Task<Ref<const Localization::ShortNames>> Localization::GetPlayerShortNames(std::vector<std::int64_t> ids) {
    // Beyond this many, reading them costs about as much as reading everybody's.
    constexpr std::size_t FewNames = 4096;
    // A full read that is still running is not waited for. The small read's result is not kept, so
    // a later call reads again.
    if ((_playerShortNames && _playerShortNames->IsSucceeded()) || ids.size() > FewNames)
        co_return co_await GetPlayerShortNames();
    co_return co_await LoadPlayerShortNames(std::move(ids));
}

void Localization::PreloadPlayerShortNames() {
    // A failed read is replaced by a new one; otherwise its failure would be handed to every later
    // caller until the locale changes.
    const bool hasFailed = _playerShortNames && _playerShortNames->IsCompleted() && !_playerShortNames->IsSucceeded();
    if (!_playerShortNames || hasFailed)
        _playerShortNames = LoadPlayerShortNames();
}

Task<std::optional<std::string>> Localization::GetPlayerShortName(int id) {
    const Ref<const ShortNames> names = co_await GetPlayerShortNames();
    if (const auto name = names->find(id); name != names->end())
        co_return name->second;
    ReportMissingShortName(id);
    co_return std::nullopt;
}

void Localization::ReportMissingShortName(std::int64_t id) {
    Loggers::DefaultLogger.LogError(
        fmt::format("{0} was not found in the player short names dictionary. This should not happen.", id));
}

Task<Ref<const Localization::ShortNames>>
Localization::LoadPlayerShortNames(std::optional<std::vector<std::int64_t>> ids) const {
    using namespace LocalizationConstants;
    using SQLite::PlayerNameShort;
    // Maps a locale's code to both the SQL column and the row member that receives it. It is
    // static, so the iterator that the query callback captures stays valid. A new language needs
    // an entry here.
    static const OrderedMap<std::string, std::string PlayerNameShort::*> columns = {
        {LanguageEnglish, &PlayerNameShort::English},           {LanguageKorean, &PlayerNameShort::Korean},
        {LanguageChinese, &PlayerNameShort::SimplifiedChinese}, {LanguageThai, &PlayerNameShort::Thai},
        {LanguageVietnamese, &PlayerNameShort::Vietnamese},     {LanguageIndonesian, &PlayerNameShort::Indonesian},
    };
    const auto column = columns.find(GetCurrentLocale().CustomFormatterCode);
    if (column == columns.end()) {
        throw ArgumentError("CustomFormatterCode: While trying to load localized player names from SQLite, encountered "
                            "a locale not in the SQLite database");
    }

    auto& database = Core::ServiceLocator::Get<Core::Database::IDatabaseProvider>();
    // The column name is taken from the map's key, so only names listed above can enter the SQL
    // text.
    Core::Database::Sql query{"SELECT id, " + column->first + " FROM playernameshort"};
    if (ids)
        query += Core::Database::Sql(" WHERE id IN ") + Core::Database::Sql::List(*ids);
    co_return co_await database.Evaluate<Ref<const ShortNames>>(
        [column, query = std::move(query)](Core::Database::Connection& connection) {
            ShortNames names;
            for (const auto& row : Core::Database::ReadRows<PlayerNameShort>(connection, query)) {
                // Checked before `Id` is dereferenced; invalid rows are left out. If an id occurs
                // twice, `emplace` keeps the first name.
                if (row->IsValid())
                    names.emplace(*row->Id, (*row).*column->second);
            }
            return RefOf(std::move(names));
        },
        Core::Database::IDatabaseProvider::Lane::Shipped);
}

const CurrencyFormatConfig& Localization::GetCurrencyFormatConfig() {
    if (!_formatConfig) {
        const auto row = CurrentStaticTables().UnitConversionRow();
        CurrencyFormatConfig config(static_cast<CurrencyFormatConfig::UnitConversionType>(row->Type->Value),
                                    static_cast<int>(row->Unit->Value), row->ConversionNumMin->Value);
        // The units need the rest of the configuration, so they are filled in last.
        // `_formatConfig` is still empty at this point: `GetUnits` must not call this method, or
        // it would recurse.
        config.Units = UnitLocalization::GetUnits(*this, config);
        _formatConfig = RefOf(std::move(config));
    }
    return *_formatConfig;
}

std::string Localization::GetCurrencyName(std::int64_t currencyCode, const BigInteger& currencyCount,
                                          bool forceShowAll) {
    constexpr std::int64_t Bp = 1;
    static const std::map<std::int64_t, const char*> otherKeys = {
        {2, "$STORAGE_PRODUCTNAME_FAN"},       {3, "$STORAGE_PRODUCTNAME_VC"},  {5, "$STORAGE_PRODUCTNAME_STARPOINT"},
        {6, "$STORAGE_PRODUCTNAME_MC"},        {7, "$STORAGE_PRODUCTNAME_CP"},  {8, "$STORAGE_PRODUCTNAME_EC"},
        {9, "$STORAGE_PRODUCTNAME_CS_TROPHY"}, {10, "$STORAGE_PRODUCTNAME_SC"}, {11, "$STORAGE_PRODUCTNAME_TC"},
        {1001, "$STORAGE_PRODUCTNAME_MC"},
    };
    const auto key = otherKeys.find(currencyCode);
    // A code without an entry takes BP's name, but only code 1 can have its amount shortened. Code
    // 4 would show BP's name with the full amount.
    return FormatText(GetStringByPrefix(key == otherKeys.end() ? "$STORAGE_PRODUCTNAME_BP" : key->second),
                      {CurrencyFormatHandler::FormatCurrency(currencyCount.ToString(), GetCurrencyFormatConfig(),
                                                             currencyCode != Bp || forceShowAll)});
}

const std::string& Localization::GetRegion() const {
    return _gameConfig->Region;
}

LocalizationFallbackStrategy Localization::GetLocalizationFallbackStrategy() const {
    return _gameConfig->LocalizationFallbackStrategy;
}

// Takes a message: without a leading '$' it is used as the text itself, and its placeholders are
// still filled.
std::string Localize(const std::string& message, const TextArguments& arguments) {
    return Filled(Core::ServiceLocator::Get<Localization>().GetStringByPrefix(message), arguments);
}

// Takes the key without '$'. A '$' would be looked up as part of the key and not be stripped.
std::string LocalizeKey(const std::string& key, const TextArguments& arguments) {
    return Filled(Core::ServiceLocator::Get<Localization>().GetString(key), arguments);
}

} // namespace VEXO::Game
