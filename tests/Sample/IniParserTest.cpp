/*
 * Pins down how KVPINIParser turns INI text into typed values and back. Tests load text from a
 * string or a file, often write a value as a plain string, then read it back as a number, flag,
 * byte array or date, so each table row shows one conversion or its fallback to the default. The
 * tests that use a file call Close before they look at the disk or open the same name again.
 */
#include "Sample/IniParser.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "tests/Support/EngineTest.h"

namespace VEXO::Sample {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Holds the awkward cases on purpose: a key before any section, spaces around an equals sign,
// stray quotes, and a line in [gone] that is neither key nor comment sign. Two tests depend on its
// exact bytes.
constexpr const char* Text = "top=1\n"
                             "[s]\n"
                             "; a comment\n"
                             "a = 5\n"
                             "q=\"x\"y\"\n"
                             "\n"
                             "[gone]\n"
                             "k=v\n"
                             "kept comment\n"
                             "[t]\n"
                             "b=2\n";

class IniFileTest : public Tests::EngineTest {};

TEST(IniParser, ReadsTypedValuesWithTheirDefaults) {
    KVPINIParser ini;
    ini.OpenFromString(Text);
    EXPECT_EQ(ini.ReadValue("s", "a", 0), 5);
    EXPECT_FALSE(ini.IsKeyExists("", "top"));
    // All three quotes in "x"y" are dropped on reading, the inner one too.
    EXPECT_EQ(ini.ReadValue("s", "q", std::string()), "xy");
    EXPECT_EQ(ini.ReadValue("s", "missing", std::string("d")), "d");

    // Brackets or a trailing minus make a number negative, and an exponent is accepted if the
    // result is whole: 1e3 gives 1000, while 1.5 gives the default 99.
    const std::pair<const char*, std::int64_t> numbers[] = {
        {"(1,234)", -1234}, {"12-", -12}, {" +7 ", 7}, {"1e3", 1000}, {"abc", 99}, {"1.5", 99}, {"", 99}};
    for (const auto& [text, expected] : numbers) {
        ini.WriteValue("n", "v", std::string(text));
        EXPECT_EQ(ini.ReadValue("n", "v", std::int64_t{99}), expected) << text;
    }
    // 99999999999 does not fit the int asked for, so the default 3 comes back rather than a
    // truncated number.
    ini.WriteValue("n", "big", std::string("99999999999"));
    EXPECT_EQ(ini.ReadValue("n", "big", 3), 3);

    const std::pair<const char*, bool> flags[] = {{"1", true}, {"0", false}, {"-2", true}, {"true", false}};
    for (const auto& [text, expected] : flags) {
        ini.WriteValue("f", "v", std::string(text));
        EXPECT_EQ(ini.ReadValue("f", "v", false), expected) << text;
    }
    ini.WriteValue("f", "w", true);
    EXPECT_EQ(ini.ReadValue("f", "w", std::string()), "1");

    ini.WriteValue("b", "v", Bytes{0x0a, 0xff});
    EXPECT_EQ(ini.ReadValue("b", "v", std::string()), "0aff");
    // A bad digit rejects the whole text and gives the default {9}. An odd last digit is just
    // dropped, so "abc" gives {0xab} and "a" gives an empty array, not the default.
    const std::pair<const char*, Bytes> hex[] = {{"0AFF", {0x0a, 0xff}}, {"0ag1", {9}}, {"abc", {0xab}}, {"a", {}}};
    for (const auto& [text, expected] : hex) {
        ini.WriteValue("b", "v", std::string(text));
        EXPECT_EQ(ini.ReadValue("b", "v", Bytes{9}), expected) << text;
    }
}

TEST_F(IniFileTest, WritesBackInPlaceKeepingCommentsAndDroppingWhatWasDeleted) {
    // The written form is read back from the file, since closing forgets the text.
    const std::string path = Paths::PersistentData() + "/written.ini";
    KVPINIParser file;
    file.Open(path);
    EXPECT_EQ(Files::Read(path), "");
    Files::Write(path, Text);
    // Opened again because the text was put on disk after the first Open.
    file.Open(path);
    file.WriteValue("s", "a", std::string("6"));
    file.WriteValue("s", "new", std::string("n"));
    file.SectionDelete("gone");
    file.WriteValue("fresh", "c", std::string("3"));
    file.WriteValue("t", "temporary", std::string("x"));
    file.KeyDelete("t", "temporary");
    file.Close();
    // Only touched lines change: "a = 5" loses its spaces as "a=6", while q keeps its raw quotes.
    // The new key goes after the last key of [s], ahead of the blank line, and a new section is
    // added at the end after a blank line.
    EXPECT_EQ(Files::Read(path), "top=1\n"
                                 "[s]\n"
                                 "; a comment\n"
                                 "a=6\n"
                                 "q=\"x\"y\"\n"
                                 "new=n\n"
                                 "\n"
                                 "kept comment\n"
                                 "[t]\n"
                                 "b=2\n"
                                 "\n"
                                 "[fresh]\n"
                                 "c=3\n");

    // Without a change, nothing is written.
    Files::Write(path, "[x]\ny=1\n\n\n");
    file.Open(path);
    file.Close();
    EXPECT_EQ(Files::Read(path), "[x]\ny=1\n\n\n");
}

TEST(IniParser, RefusesLineBreaksThatWouldAddLinesToTheFile) {
    KVPINIParser ini;
    ini.OpenFromString("[s]\na=1\n");
    for (const auto& [section, key, value] :
         {std::tuple{"s", "a", "1\n[evil]\nb=2"}, std::tuple{"s\r", "a", "1"}, std::tuple{"s", "a\nb", "1"}})
        EXPECT_THROW(ini.WriteValue(section, key, std::string(value)), ArgumentError) << value;
    // The refused write must leave the earlier value in place.
    EXPECT_EQ(ini.ReadValue("s", "a", std::string()), "1");
    EXPECT_FALSE(ini.IsSectionExists("evil"));
}

TEST_F(IniFileTest, AResourceIsKeptInsideTheDataFolder) {
    KVPINIParser ini;
    ini.Open(std::string("settings.ini"), "[s]\na=1\n");
    EXPECT_EQ(ini.FileName(), Paths::PersistentData() + "/settings.ini");
    EXPECT_EQ(ini.ReadValue("s", "a", 0), 1);
    ini.WriteValue("s", "a", std::int64_t{2});
    ini.Close();
    // The same starting text is passed again, yet 2 is read: saved contents win over it.
    ini.Open(std::string("settings.ini"), "[s]\na=1\n");
    EXPECT_EQ(ini.ReadValue("s", "a", 0), 2);

    KVPINIParser missing;
    missing.Open(std::nullopt, "");
    EXPECT_EQ(missing.error, 1);
    EXPECT_FALSE(missing.FileName());
}

TEST(IniParser, DatesAreWrittenMonthFirstAndReadInLocalTimeToTheSecond) {
    KVPINIParser ini;
    ini.OpenFromString("[d]\n");
    ini.WriteValue("d", "v", DateTime(2014, 9, 23, 10, 5, 20, 750));
    EXPECT_EQ(ini.ReadValue("d", "v", std::string()), "09/23/2014 10:05:20");
    const DateTime fallback(2020, 1, 2, 3, 4, 5, 600, DateTimeKind::Local);
    const std::pair<const char*, DateTime> dates[] = {
        {"09/23/2014 10:05:20", DateTime(2014, 9, 23, 10, 5, 20)},
        {" 9 / 23 /2014   10: 5:20 ", DateTime(2014, 9, 23, 10, 5, 20)},
        {"23/09/2014 10:05:20", fallback},
        {"10:05:20", fallback},
    };
    // Text that cannot be a date, such as month 23, returns the fallback with its 600 milliseconds
    // intact, unlike the missing key below.
    for (const auto& [text, expected] : dates) {
        ini.WriteValue("d", "v", std::string(text));
        const DateTime read = ini.ReadValue("d", "v", fallback);
        EXPECT_EQ(read, expected) << text;
        EXPECT_EQ(read.Kind(), DateTimeKind::Local) << text;
    }
    EXPECT_EQ(ini.ReadValue("d", "missing", fallback), fallback - TimeSpan::FromMilliseconds(600))
        << "a default passes through its written form";
}

TEST_F(IniFileTest, AFileIsReadInTheEncodingThatItsMarkNames) {
    const std::string path = Paths::PersistentData() + "/marked.ini";
    const auto utf16 = [](bool isBigEndian) {
        std::string bytes = isBigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t unit : std::u16string_view(u"[s]\na=\u00e9t\u00e9\n")) {
            const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
            bytes += isBigEndian ? std::string{high, low} : std::string{low, high};
        }
        return bytes;
    };
    // The letter t after \xA9 also ends the hex escape; a hex digit there would be taken into it.
    const std::pair<const char*, std::string> files[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF[s]\na=\xC3\xA9t\xC3\xA9\n"},
        {"UTF-8 without one", "[s]\na=\xC3\xA9t\xC3\xA9\n"},
        {"UTF-16, little end first", utf16(false)},
        {"UTF-16, big end first", utf16(true)},
    };
    for (const auto& [name, bytes] : files) {
        Files::Write(path, bytes);
        KVPINIParser ini;
        ini.Open(path);
        EXPECT_TRUE(ini.IsSectionExists("s")) << name;
        EXPECT_EQ(ini.ReadValue("s", "a", std::string()), "\xC3\xA9t\xC3\xA9") << name;
    }
}

} // namespace
} // namespace VEXO::Sample
