#include "Game/Localization/Localization.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/Markup.h"
#include "Game/ConstantData/TacticConstants.h"
#include "Game/GameConfig.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Localization/RegionLocaleSelector.h"
#include "SQLite/PlayerRows.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestDatabase.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

class LocalizationTest : public EngineTest {
protected:
    GameConfig& config = Core::ServiceLocator::Register(GameConfig::Load());
    Localization& localization = Core::ServiceLocator::Emplace<Localization>();
};

TEST_F(LocalizationTest, EveryCollectionExistsAndNoKeyIsGivenTwice) {
    std::map<std::string, std::string> homes;
    for (const auto table : EnumValues<LocalizationTables>()) {
        const std::string collection = LocalizationKeys::LocalizationTableToStringKey(table);
        EXPECT_TRUE(localization.Tables().GetTable(collection)) << collection;
        for (const auto& path : Files::Find(Paths::Content() + "/strings/eng/" + collection)) {
            const Json entries = Json::Parse(Files::Read(path).value());
            for (const auto& entry : entries.Members()) {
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
    EXPECT_EQ(Localize("COMMON_HOME"), "COMMON_HOME");
    EXPECT_NE(Localize(LocalizationKeys::CommonNetworkError), "");
    EXPECT_EQ(Localize("$NO_SUCH_KEY"), "");
    EXPECT_EQ(localization.GetString("NOR_THIS", "fallback"), "fallback");
    EXPECT_EQ(localization.GetTeamName(-5), std::nullopt);
    EXPECT_EQ(missed, std::vector<std::string>{"NO_SUCH_KEY"});
}

TEST_F(LocalizationTest, ALanguageFallsBackOnEnglishKeyByKey) {
    Files::Write(DataFolder() + "/eng/T/A.json", R"({"HOME": "Home", "AWAY": "Away"})");
    Files::Write(DataFolder() + "/kor/T/B.json", R"({"HOME": "홈"})");
    StringTables tables({DataFolder()}, RegionLocaleSelector::AllLocales());
    EXPECT_EQ(tables.GetTable("T")->at("HOME"), "Home");
    tables.SelectLocale(tables.AvailableLocales().at(1));
    EXPECT_EQ(*tables.GetTable("T"), (StringTables::Table{{"HOME", "홈"}, {"AWAY", "Away"}}));
    EXPECT_FALSE(tables.GetTable("U"));
    // Only the languages with texts of their own are offered.
    std::vector<std::string> shipped;
    for (const Locale& locale : tables.ShippedLocales())
        shipped.push_back(locale.CustomFormatterCode);
    EXPECT_EQ(shipped, (std::vector<std::string>{"eng", "kor"}));
}

TEST_F(LocalizationTest, TheLanguageDecidesTheLocaleAndElseTheRegion) {
    const auto codeFor = [](const char* language, const char* region) {
        const GameConfig config{.Region = region, .DefaultLanguage = language};
        return RegionLocaleSelector::GetStartupLocale(config, RegionLocaleSelector::AllLocales())->CustomFormatterCode;
    };
    EXPECT_EQ(codeFor("eng", "kr"), "eng");
    EXPECT_EQ(codeFor("", "kr"), "kor");
    EXPECT_EQ(codeFor("ENG", "vn"), "vie");
    EXPECT_EQ(TakeLogs("Unknown language value [language=ENG]"), 1);
}

TEST_F(LocalizationTest, ShortNamesRecoverFromAFailedLoadAndNeverMixLanguages) {
    auto& database = OpenTestDatabase();
    const auto row =
        Await(database.GetObjectsByQuery<SQLite::PlayerNameShort>({"SELECT * FROM playernameshort"})).First();
    database.CloseConnection();
    EXPECT_THROW(Await(localization.GetPlayerShortName(*row->Id)), std::exception);

    database.Connect();
    const auto name = localization.GetPlayerShortName(*row->Id);
    localization.Tables().SelectLocale(localization.Tables().AvailableLocales().at(1));
    EXPECT_EQ(Await(name), row->Korean);
    EXPECT_EQ(localization.GetPlayerShortName(*row->Id).GetResult(), row->Korean);
    EXPECT_EQ(localization.GetPlayerShortName(-1).GetResult(), std::nullopt);
    EXPECT_EQ(TakeLogs("was not found in the player short names"), 1);
}

TEST(TextFormatTest, PatternsNeverThrowAndArgumentsCannotInjectMarkup) {
    EXPECT_EQ(FormatText("{1} {0} {{0}} {2} {x} {", {"a{1}", 2.5}), "2.5 a{1} {0} {2} {x} {");
    const std::string markup = FormatMarkup("{0}{1}", {"<i>x</i>", AsMarkup{"<i>y</i>"}});
    EXPECT_EQ(Markup::ToPlainText(markup), "<i>x</i>y");
}

TEST(LocalizationKeysTest, KeysAreBuiltFromTheValues) {
    using namespace LocalizationKeys;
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
    EXPECT_THROW(GetParticipationFrequencyKey(4), ArgumentError);
}

TEST_F(LocalizationTest, AmountsAreCutToTheRegionsUnits) {
    using enum CurrencyFormatConfig::UnitConversionType;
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
        format.Units = UnitLocalization::GetUnits(localization, format);
        EXPECT_EQ(CurrencyFormatHandler::Format(amount, format, false), shown);
    }
    EXPECT_EQ(CurrencyFormatHandler::Format("123456789", {FourDigit, 3, "1"}, true), "123,456,789");
    EXPECT_THROW(CurrencyFormatConfig(CurrencyFormatConfig::UnitConversionType{3}, 1, "1"), ArgumentError);
}

} // namespace
} // namespace VEXO::Tests
