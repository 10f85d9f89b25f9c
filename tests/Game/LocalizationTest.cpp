/*
 * Checks the game's text layer, partly against the strings it ships and partly against small
 * tables written into the test's data folder. A lookup runs from a key through `Localization` to
 * `StringTables`, which lay the selected language over English key by key. Other tests cover the
 * keys built from game values, the filling of patterns and the shortening of amounts. The fixture
 * puts configuration and localization into the service locator, so a language selected through the
 * tables holds for the later lookups of the same test.
 */
#include "Game/Localization/Localization.h"
#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/Markup.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/ConstantData/FilterConstants.h"
#include "Game/ConstantData/TacticConstants.h"
#include "Game/GameConfig.h"
#include "Game/Handlers/Players/InstructionsHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Localization/RegionLocaleSelector.h"
#include "SQLite/PlayerRows.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestDatabase.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace VEXO::Tests {
namespace {

using namespace Game;

class LocalizationTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared, so the configuration is registered
    // before `Localization` is created. Both fields are references to what the locator returned.
    GameConfig& config = Core::ServiceLocator::Register(GameConfig::Load());
    Localization& localization = Core::ServiceLocator::Emplace<Localization>();
};

TEST_F(LocalizationTest, EveryCollectionExistsAndNoKeyIsGivenTwice) {
    // Maps collection and key to the first file that gives the key. As the collection is part of
    // the map's key, two collections may share a key without counting as a repeat.
    std::map<std::string, std::string> homes;
    for (const auto table : EnumValues<LocalizationTables>()) {
        const std::string collection = LocalizationKeys::LocalizationTableToStringKey(table);
        EXPECT_TRUE(localization.Tables().GetTable(collection)) << collection;
        for (const auto& path : Files::Find(Paths::Content() + "/strings/eng/" + collection)) {
            const Json entries = Json::Parse(Files::Read(path).value());
            for (const auto& entry : entries.Members()) {
                // `emplace` leaves an existing entry alone, so on a repeat `home->second` is still
                // the earlier file and the message can name both.
                const auto [home, isNew] = homes.emplace(collection + " " + entry.Key, path);
                EXPECT_TRUE(isNew) << entry.Key << " is in " << home->second << " and " << path;
            }
        }
    }
}

TEST_F(LocalizationTest, MessagesNameKeysOnlyWithTheirPrefix) {
    std::vector<std::string> missed;
    const auto watch = localization.StringMissed.Subscribe([&](const std::string& key) { missed.push_back(key); });

    EXPECT_EQ(Localize("$COMMON_HOME"), "Home");
    // Without the `$` the text is no key: it comes back unchanged and is not counted as missed.
    EXPECT_EQ(Localize("COMMON_HOME"), "COMMON_HOME");
    EXPECT_NE(Localize(LocalizationKeys::CommonNetworkError), "");
    EXPECT_EQ(Localize("$NO_SUCH_KEY"), "");
    // A lookup with a fallback and a team name that does not exist both stay silent. That is why
    // `missed` ends up with one entry, the key without its `$`.
    EXPECT_EQ(localization.GetString("NOR_THIS", "fallback"), "fallback");
    EXPECT_EQ(localization.GetTeamName(-5), std::nullopt);
    EXPECT_EQ(missed, std::vector<std::string>{"NO_SUCH_KEY"});
}

TEST_F(LocalizationTest, ALanguageFallsBackOnEnglishKeyByKey) {
    Files::Write(DataFolder() + "/eng/T/A.json", R"({"HOME": "Home", "AWAY": "Away"})");
    // The Korean file has a different name and lacks AWAY, so the merge has to go by key within
    // the folder T, not by file.
    Files::Write(DataFolder() + "/kor/T/B.json", R"({"HOME": "홈"})");
    StringTables tables({DataFolder()}, RegionLocaleSelector::AllLocales());
    EXPECT_EQ(tables.GetTable("T")->at("HOME"), "Home");
    // The English table has already been read at this point, so the switch must also replace a
    // table that was in use.
    tables.SelectLocale(tables.AvailableLocales().at(1));
    EXPECT_EQ(*tables.GetTable("T"), (StringTables::Table{{"HOME", "홈"}, {"AWAY", "Away"}}));
    EXPECT_FALSE(tables.GetTable("U"));
    // Only the languages with texts of their own are offered.
    std::vector<std::string> shipped;
    for (const Locale& locale : tables.ShippedLocales())
        shipped.push_back(locale.CustomFormatterCode);
    EXPECT_EQ(shipped, (std::vector<std::string>{"eng", "kor"}));
}

TEST_F(LocalizationTest, ATableReadAheadGivesWhatItsFirstUseWouldHaveRead) {
    Files::Write(DataFolder() + "/eng/T/A.json", R"({"HOME": "Home", "AWAY": "Away"})");
    Files::Write(DataFolder() + "/kor/T/B.json", R"({"HOME": "홈"})");
    // The text breaks off after the colon, so the table exists but cannot be parsed.
    Files::Write(DataFolder() + "/eng/Bad/A.json", R"({"HOME": )");
    // A table of many files, read side by side: of two files with the same key, the first in their order gives it,
    // and of two faulty ones the first is told.
    StringTables::Table many;
    // Each of the 24 files repeats FIRST and adds a key of its own; file 7, for example, is
    // `07.json` and gives KEY_07 the text "7". The doubled braces are how `fmt::format` writes a
    // single one.
    for (int file = 0; file < 24; ++file) {
        const std::string name = fmt::format("{:02}", file);
        Files::Write(fmt::format("{}/eng/Many/{}.json", DataFolder(), name),
                     fmt::format(R"({{"FIRST": "{}", "KEY_{}": "{}"}})", name, name, file));
        // `try_emplace` keeps the first value, so the expected FIRST is "00" however many files
        // follow.
        many.try_emplace("FIRST", name);
        many.try_emplace("KEY_" + name, std::to_string(file));
        // Files 07 and 17 hold a number where a text belongs. Two faults are needed to show that
        // the one reported does not depend on which worker finishes first.
        Files::Write(fmt::format("{}/eng/ManyBad/{}.json", DataFolder(), name),
                     file % 10 == 7 ? R"({"HOME": 1})" : R"({"HOME": "Home"})");
    }
    const auto koreanLocale = RegionLocaleSelector::AllLocales().at(1);
    // The same expectations run without and with reading ahead, which proves that it changes no
    // result or error.
    for (const bool isReadAhead : {false, true}) {
        SCOPED_TRACE(isReadAhead);
        StringTables tables({DataFolder()}, RegionLocaleSelector::AllLocales());
        tables.SelectLocale(koreanLocale);
        // The language is selected first, so the reading ahead is done for Korean. The missing
        // table U and the broken Bad are in the list on purpose: a failure must wait until
        // `GetTable` asks for that table.
        if (isReadAhead)
            tables.ReadAhead({"T", "U", "Bad", "Many", "ManyBad"});
        EXPECT_EQ(*tables.GetTable("T"), (StringTables::Table{{"HOME", "홈"}, {"AWAY", "Away"}}));
        EXPECT_FALSE(tables.GetTable("U"));
        EXPECT_THROW(tables.GetTable("Bad"), FormatError);
        EXPECT_EQ(*tables.GetTable("Many"), many);
        try {
            // Without an exception the catch block would never run, so the line after this one has
            // to fail the test itself.
            tables.GetTable("ManyBad");
            ADD_FAILURE() << "a faulty file was not told";
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("/ManyBad/07.json"));
        }
    }

    // The first use takes what the worker read, though the file changed since; another language is read anew.
    StringTables english({DataFolder()}, RegionLocaleSelector::AllLocales());
    StringTables korean({DataFolder()}, RegionLocaleSelector::AllLocales());
    // Both objects still have their starting language here, so English is what the workers read
    // for each of them.
    english.ReadAhead({"T"});
    korean.ReadAhead({"T"});
    // The file is overwritten next; without this wait a worker might read the new text and the
    // result would depend on timing.
    WorkerPool::Shared().WaitUntilIdle();
    Files::Write(DataFolder() + "/eng/T/A.json", R"({"HOME": "Home again", "AWAY": "Away again"})");
    // The switch comes after the reading ahead, so the English part is read again as well and AWAY
    // shows the new text.
    korean.SelectLocale(koreanLocale);
    EXPECT_EQ(english.GetTable("T")->at("HOME"), "Home");
    EXPECT_EQ(*korean.GetTable("T"), (StringTables::Table{{"HOME", "홈"}, {"AWAY", "Away again"}}));
}

TEST_F(LocalizationTest, TheLanguageDecidesTheLocaleAndElseTheRegion) {
    // Gives the code of the locale chosen at startup for one pair of configured language and
    // region. The local `config` hides the fixture's.
    const auto codeFor = [](const char* language, const char* region) {
        const GameConfig config{.Region = region, .DefaultLanguage = language};
        return RegionLocaleSelector::GetStartupLocale(config, RegionLocaleSelector::AllLocales())->CustomFormatterCode;
    };
    EXPECT_EQ(codeFor("eng", "kr"), "eng");
    EXPECT_EQ(codeFor("", "kr"), "kor");
    // Language codes are case-sensitive: "ENG" is unknown, so the region vn decides and one
    // warning is logged.
    EXPECT_EQ(codeFor("ENG", "vn"), "vie");
    EXPECT_EQ(TakeLogs("Unknown language value [language=ENG]"), 1);
}

TEST_F(LocalizationTest, ShortNamesRecoverFromAFailedLoadAndNeverMixLanguages) {
    auto& database = OpenTestDatabase();
    // The expected row is fetched while the connection is open, since the next step closes it.
    const auto row =
        Await(database.GetObjectsByQuery<SQLite::PlayerNameShort>({"SELECT * FROM playernameshort"})).First();
    database.CloseConnection();
    // The first load fails. The same call must succeed after `Connect`, so a failure may not be
    // kept as the result.
    EXPECT_THROW(Await(localization.GetPlayerShortName(*row->Id)), std::exception);

    database.Connect();
    // The request starts under English and is awaited after the switch to Korean. The answer must
    // follow the language selected by then.
    const auto name = localization.GetPlayerShortName(*row->Id);
    localization.Tables().SelectLocale(localization.Tables().AvailableLocales().at(1));
    EXPECT_EQ(Await(name), row->Korean);
    // `GetResult` without `Await` relies on the names having been loaded by the request above.
    EXPECT_EQ(localization.GetPlayerShortName(*row->Id).GetResult(), row->Korean);
    // An unknown id is no error: it gives an empty result and one log entry.
    EXPECT_EQ(localization.GetPlayerShortName(-1).GetResult(), std::nullopt);
    EXPECT_EQ(TakeLogs("was not found in the player short names"), 1);
}

TEST_F(LocalizationTest, AFewShortNamesAreReadAloneUntilAllAreThere) {
    auto& database = OpenTestDatabase();
    const auto rows = Await(database.GetObjectsByQuery<SQLite::PlayerNameShort>({"SELECT * FROM playernameshort"}));
    // With more than two rows the full table is sure to be larger than the two names asked for
    // below.
    ASSERT_GT(rows.size(), 2u);
    // The id -1 has no row and is simply left out, so three ids give two names.
    const std::vector<std::int64_t> asked{*rows.at(0)->Id, *rows.at(1)->Id, -1};
    const auto few = Await(localization.GetPlayerShortNames(asked));
    EXPECT_EQ(few->size(), 2u);
    for (const auto& row : {rows.at(0), rows.at(1)})
        EXPECT_EQ(few->at(*row->Id), row->English);

    localization.PreloadPlayerShortNames();
    const auto all = Await(localization.GetPlayerShortNames());
    EXPECT_GT(all->size(), few->size());
    // Once everything is loaded, the same three ids get the full table instead of a selection, so
    // callers must look names up by id and not go by the size.
    EXPECT_TRUE(Await(localization.GetPlayerShortNames(asked)) == all);
}

TEST(TextFormatTest, PatternsNeverThrowAndArgumentsCannotInjectMarkup) {
    // The argument "a{1}" is inserted as it stands and not expanded again. Doubled braces give
    // single ones, while an index without an argument, a name and a lone brace stay as written.
    EXPECT_EQ(FormatText("{1} {0} {{0}} {2} {x} {", {"a{1}", 2.5}), "2.5 a{1} {0} {2} {x} {");
    // A plain string is escaped, so its tags survive as visible text; `AsMarkup` lets its tags
    // through, and `ToPlainText` then removes them.
    const std::string markup = FormatMarkup("{0}{1}", {"<i>x</i>", AsMarkup{"<i>y</i>"}});
    EXPECT_EQ(Markup::ToPlainText(markup), "<i>x</i>y");
}

TEST(LocalizationKeysTest, KeysAreBuiltFromTheValues) {
    using namespace LocalizationKeys;
    // Some results carry the `$` and others do not, so callers have to know which form they get.
    // SUB is returned without a prefix, and reward code 30000747 has no message at all.
    const std::pair<std::string, const char*> cases[] = {
        {GetPlayerBodyTypeLocalizationKey(9, false), "PLAYERINFO_BODYTYPE_STOCKY"},
        {GetPlayerBodyTypeLocalizationKey(10, true), "BODYTYPE_NEW_CATEGORY_UNIQUE_2"},
        {GetPlayerPositionLocalizationKey(PlayerPosition::CB), "$COMMON_POSITION_5"},
        {GetPlayerPositionLocalizationKey(PlayerPosition::GROUP_MF), "$COMMON_POSITIONGROUP_MF"},
        {GetPlayerPositionLocalizationKey(PlayerPosition::SUB), "SUB"},
        {GetPlayerAttributeLocalizationKey(PlayerAttributeId::GoalkeeperReflexes), "M_COMMON_ATTRIBUTES_GKREFLEXES"},
        {GetInstructionTypeNameKey(InstructionGroupType::DS, InstructionType::ComeBackOnDefense),
         "M_INSTRUCTION_DEFENSIVE_SUPPORT_COME_BACK_ON_DEFENCE"},
        {InstructionTypeToString(InstructionType::StayOnEdgeOfBoxForCross), "STAY_ON_EDGE_OF_BOX_FOR_CROSS"},
        {GetInstructionAbbreviationKey(InstructionGroupType::IN, 2), "M_INSTRUCTION_INTERCEPTIONS_ABBR_2"},
        {GetBannerURLValidationFailedString(30000760), "$M_CASHSHOP_WEBMALL_FAIL_SALE_END"},
        {GetReceiveRewardErrorString(30000747), ""},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // The valid values are 1 to 3, the ones the next test walks through.
    EXPECT_THROW(GetParticipationFrequencyKey(4), ArgumentError);
}

// The keys built from values must all have a text: a screen shows a raw key for any that lacks one.
TEST_F(LocalizationTest, EveryValueThePlayerSeesHasAnEnglishText) {
    using namespace LocalizationKeys;
    std::vector<std::string> keys;
    for (const auto bodyType : EnumValues<BodyTypeFilter>())
        keys.push_back(GetPlayerBodyTypeFilterLocalizationKey(bodyType));
    for (int id = 0; id <= PlayerConstants::MaxPlayerBodyType; ++id)
        for (const bool unique : {false, true})
            keys.push_back(GetPlayerBodyTypeLocalizationKey(id, unique));
    for (int reputation = 0; reputation <= 5; ++reputation)
        keys.push_back(GetReputationLocalizationKey(reputation));
    for (const bool licensed : {false, true})
        keys.push_back(GetLicenceLocalizationKey(licensed));
    for (const auto status : EnumValues<PlayerStatus>())
        keys.push_back(GetPlayerStatusLocalizationKey(status, true));
    // Positions outside these two ranges are left out of the check.
    for (const auto position : EnumValues<PlayerPosition>())
        if ((position >= PlayerPosition::GK && position <= PlayerPosition::LW) || position >= PlayerPosition::GROUP_FW)
            keys.push_back(GetPlayerPositionLocalizationKey(position));
    for (const auto attribute : EnumValues<PlayerAttributeId>())
        if (attribute != PlayerAttributeId::None)
            keys.push_back(GetPlayerAttributeLocalizationKey(attribute));
    for (const auto unit : {Core::DateTimeUnit::Days, Core::DateTimeUnit::Hours, Core::DateTimeUnit::Minutes})
        keys.push_back(GetCrestJerseyTimeKey(unit));
    // `begin` and `end` come from two separate calls, so the function has to return the same
    // container both times.
    keys.insert(keys.end(), GetRecruitTeamNameKeys().begin(), GetRecruitTeamNameKeys().end());
    for (const auto group : EnumValues<PlayerPositionGroup>())
        for (const auto& [type, options] :
             InstructionsHandler::GetInstructionLocalizationKeys(group).InstructionGroups) {
            keys.push_back(GetInstructionGroupNameKey(type));
            keys.push_back(GetInstructionAbbreviationKey(type, 0));
            for (const auto option : options) {
                keys.push_back(GetInstructionTypeNameKey(type, option));
                keys.push_back(GetInstructionTypeDescriptionKey(type, option));
            }
        }
    for (int participation = 1; participation <= 3; ++participation)
        keys.push_back(GetParticipationFrequencyKey(participation));
    for (const auto continent : EnumValues<Continent>())
        keys.push_back(GetContinentKey(continent));
    // Zero is added by hand, as is -1 for the team colour type below, to cover values beyond those
    // the loops supply.
    keys.push_back(GetContinentKey(Continent{0}));
    for (const auto category : EnumValues<TeamColorCategoryEnum>())
        keys.push_back(GetTeamColorCategoryKey(category));
    for (const auto type : EnumValues<TeamColorTypesEnum>())
        keys.push_back(GetTeamColorTypeKey(type));
    keys.push_back(GetTeamColorTypeKey(TeamColorTypesEnum{-1}));
    // Kit 2 is left out; `value` throws if one of the others has no key.
    for (const int kit : {0, 1, 3})
        keys.push_back(GetJerseyTypeKey(kit).value());
    for (int code = 30000740; code <= 30000765; ++code) {
        keys.push_back(GetBannerURLValidationFailedString(code));
        keys.push_back(GetGachaValidationFailedString(code));
        // An empty string means the code has no reward message, as with 30000747, so it is
        // skipped. The other two functions must give a key for each code in the range.
        if (const std::string key = GetReceiveRewardErrorString(code); !key.empty())
            keys.push_back(key);
    }
    for (int reset = 1; reset <= 3; ++reset)
        keys.push_back(GetGachaRollsResetDescKey(reset));
    for (const char* day : RemainTimeDayOfWeek)
        keys.push_back(std::string(RemainTimeDayOfWeekPrefix) + day);

    for (const std::string& key : keys) {
        // `GetString` takes the bare key, so the prefix is removed where there is one.
        const std::string bare = key.starts_with('$') ? key.substr(1) : key;
        const std::string text = localization.GetString(bare);
        EXPECT_TRUE(!text.empty() && text != bare) << key;
    }
    for (const int difficulty : {1, 2, 3, 11, 12, 13, 14, 15, 16, 17, 31, 32, 33})
        EXPECT_NE(LeaguesLocalization::GetLeagueDifficultyName(difficulty), "INVALID_DIFFICULTY") << difficulty;
    EXPECT_EQ(LeaguesLocalization::GetLeagueDifficultyName(4), "INVALID_DIFFICULTY");
}

TEST_F(LocalizationTest, AmountsAreCutToTheRegionsUnits) {
    using enum CurrencyFormatConfig::UnitConversionType;
    // Four-digit units go up in steps of 10,000: 123456789 splits into 1, 2345 and 6789, and the
    // last part is dropped. 100000001 splits into 1, 0 and 1, and the zero part is skipped, giving
    // "1B 1". Three-digit amounts are cut, not rounded, so 1234999 gives 1.234M. The 23-digit
    // amount is too long for a 64-bit integer, yet its digits must come out exactly.
    const struct {
        CurrencyFormatConfig::UnitConversionType Type;
        int MaxUnitGroup;
        const char* Amount;
        const char* Shown;
    } cases[] = {
        {FourDigit, 3, "-123456789", "-1B 2,345M"},
        {FourDigit, 3, "100000000", "1B"},
        {FourDigit, 3, "100000001", "1B 1"},
        {FourDigit, 2, "1,234,567,890,123", "12,345B 6,789M"},
        {ThreeDigit, 2, "1234999", "1.234M"},
        {ThreeDigit, 2, "1200000", "1.2M"},
        {ThreeDigit, 2, "98765432109876543210987", "98,765,432,109,876.543B"},
        {ThreeDigit, 2, "123456", "123,456"},
        {ThreeDigit, 2, "+1234.67", "+1,234"},
    };
    for (const auto& [type, maxUnitGroup, amount, shown] : cases) {
        CurrencyFormatConfig format(type, maxUnitGroup, "10000");
        // The units depend on the type and the largest group, so they are fetched once the format
        // has both.
        format.Units = UnitLocalization::GetUnits(localization, format);
        EXPECT_EQ(CurrencyFormatHandler::Format(amount, format, false), shown);
    }
    // With the last argument true the amount is written in full, so no units have to be set.
    EXPECT_EQ(CurrencyFormatHandler::Format("123456789", {FourDigit, 3, "1"}, true), "123,456,789");

    // A unit the region does not allow is never written, even for an amount in its own range.
    CurrencyFormatConfig capped(FourDigit, 3, "10000");
    capped.Units = UnitLocalization::GetUnits(localization, capped);
    // The units were fetched for three groups and the limit is lowered afterwards. The amount
    // reaches the third group, but must be written as 12,345B.
    capped.MaxUnitGroup = 2;
    EXPECT_EQ(CurrencyFormatHandler::Format("1234567890123", capped, false), "12,345B 6,789M");
    // Text from a second decimal point onwards is dropped.
    EXPECT_EQ(CurrencyFormatHandler::AddThousandsSeparators("1234567.89.1"), "1,234,567.89");
    EXPECT_THROW(CurrencyFormatConfig(CurrencyFormatConfig::UnitConversionType{3}, 1, "1"), ArgumentError);
}

} // namespace
} // namespace VEXO::Tests
