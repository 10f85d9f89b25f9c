/*
 * Pins down the engine's basic value types by known answers: dates, big integers, shared
 * references, text helpers, Unicode and encodings. Each test stands alone and shares no state, so
 * a failure points at one type. The inputs sit mostly at edges, such as the ends of the calendar,
 * the limits of 64 bits and the block size of a digest, where an error of one shows.
 */
#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Base/Encoding.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace VEXO {
namespace {

TEST(DateTime, IsoTextRoundTripsOverTheWholeRange) {
    // The text comes back exactly: no zone stays no zone, ".12" gains no zeros, and seven digits
    // of a second are kept.
    for (const auto text :
         {"0001-01-01T00:00:00", "1582-10-14T00:00:00Z", "2024-02-29T10:20:30.12Z", "9999-12-31T23:59:59.9999999Z"})
        EXPECT_EQ(DateTime::Parse(text).ToIsoString(), text);
    // One o'clock at nine hours ahead is 16:00 of the day before in UTC.
    EXPECT_EQ(DateTime::Parse("2024-03-05T01:00:00+09:00").ToIsoString(), "2024-03-04T16:00:00Z");
    // Nine hours before the first moment lies outside the range, so the result stops at the
    // minimum instead of failing.
    EXPECT_EQ(DateTime::Parse("0001-01-01T00:00:00+09:00"), DateTime::MinValue());
    // In turn: nothing, a 29 February outside a leap year, hour 24, a letter too many, year 0 and
    // free text.
    for (const auto text : {"", "2023-02-29", "2024-03-05T24:00:00Z", "2024-03-05T10:00:00Zx", "0000-01-01", "5 March"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(DateTime, FollowsTheCalendarAndPatterns) {
    const auto date = DateTime::FromUnixMilliseconds(1'706'695'445'007);
    EXPECT_EQ(date.ToString("yyyy-MM-dd HH:mm:ss.fff M/d yy"), "2024-01-31 10:04:05.007 1/31 24");
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Wednesday);
    // 31 January has no counterpart in February, so the day falls back to the month's last, the
    // 29th in the leap year 2024.
    EXPECT_EQ(date.AddMonths(1), DateTime(2024, 2, 29, 10, 4, 5, 7));
    // Going to local time changes how the moment is shown, not the moment, whatever zone the test
    // runs in.
    EXPECT_EQ(date.ToLocalTime().ToUnixMilliseconds(), 1'706'695'445'007);
    EXPECT_EQ(DateTime::ParseExact("202403051030", "yyyyMMddHHmm"), DateTime(2024, 3, 5, 10, 30));
    EXPECT_EQ(DateTime::ParseExact("05.03.24", "dd.MM.yy"), DateTime(2024, 3, 5));
    // Eleven digits cannot fill a pattern of twelve; the last minute digit is missing.
    EXPECT_THROW(DateTime::ParseExact("20240305103", "yyyyMMddHHmm"), FormatError);
    EXPECT_THROW(DateTime::MaxValue().AddDays(1), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixMilliseconds(INT64_MAX), std::out_of_range);
}

TEST(DateTime, WritesTheCultureFormsWithoutAZone) {
    const DateTime moment(2024, 3, 5, 14, 7, 9);
    struct Case {
        const char* Culture;
        CultureForm Form;
        const char* Text;
    };
    const Case cases[] = {
        {"en-US", CultureForm::LongDate, "Tuesday, March 5, 2024"},
        {"en-US", CultureForm::LongTime, "2:07:09 PM"},
        {"en-US", CultureForm::ShortTime, "2:07 PM"},
        {"de-DE", CultureForm::LongDate, "Dienstag, 5. M\u00e4rz 2024"},
        {"de-DE", CultureForm::LongTime, "14:07:09"},
        {"de-DE", CultureForm::ShortTime, "14:07"},
        {"C", CultureForm::LongTime, "14:07:09"},
        {"C", CultureForm::ShortTime, "14:07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moment.ToCultureString(c.Form, c.Culture), c.Text) << c.Culture << " " << int(c.Form);
    // The device's culture differs between machines, so no more than the presence of a text can be
    // checked.
    EXPECT_FALSE(moment.ToCultureString(CultureForm::LongDate).empty()) << "the device's culture";
}

TEST(BigInteger, CrossesThe64BitBoundaryBothWays) {
    // This is 2^63, the first number that a signed 64-bit integer cannot hold; the checks below
    // step over that limit and back.
    const BigInteger beyond = BigInteger(INT64_MAX) + 1;
    EXPECT_EQ(beyond.ToString(), "9223372036854775808");
    EXPECT_EQ((beyond - 1).TryToInt64(), INT64_MAX);
    // In plain 64-bit arithmetic this division overflows, as the positive result is one above
    // INT64_MAX.
    EXPECT_EQ(BigInteger(INT64_MIN) / -1, beyond);
    EXPECT_EQ(BigInteger(UINT64_MAX), beyond * 2 - 1);
    // The number is -(10^20 + 7) behind leading zeros, and the remainder takes the sign of the
    // dividend: -7.
    EXPECT_EQ(BigInteger::Parse("-000100000000000000000007") % BigInteger::Pow(10, 20), -7);
    EXPECT_EQ(BigInteger::FromDouble(-1e20).ToString(), "-100000000000000000000");
    EXPECT_LT(-beyond * 2, 0);
    // Signs are checked for small numbers and for those beyond 64 bits, on both sides of zero.
    const std::pair<BigInteger, int> signs[] = {{-beyond, -1}, {-7, -1}, {0, 0}, {7, 1}, {beyond, 1}};
    for (const auto& [number, sign] : signs)
        EXPECT_EQ(number.Sign(), sign) << number.ToString();
    EXPECT_THROW(beyond.ToInt64(), std::overflow_error);
    EXPECT_THROW(beyond / 0, std::domain_error);
    for (const auto text : {"", "-", "1.5", "0x10", "1e30"})
        EXPECT_FALSE(BigInteger::TryParse(text)) << text;
}

TEST(Ref, SharesOneOwnerAcrossConversionsAndCasts) {
    // The base that is not first sits at another address than the object, so each conversion must move the pointer.
    struct First {
        virtual ~First() = default;
        int A = 1;
    };
    struct Second {
        virtual ~Second() = default;
        int B = 2;
    };
    struct Both : First, Second {};

    const Ref<Both> both = MakeRef<Both>();
    const Ref<Second> second = both;
    const Ref<const Second> constant = second;
    EXPECT_EQ(second.Get(), static_cast<Second*>(both.Get()));
    EXPECT_EQ(constant->B, 2);
    EXPECT_EQ(second.As<Both>(), both);
    // First and Second know nothing of each other, so this cast has to go through the whole
    // object.
    EXPECT_EQ(second.As<First>().Get(), static_cast<First*>(both.Get()));
    // A plain Second is no Both, so the cast gives an empty reference.
    EXPECT_FALSE(MakeRef<Second>().As<Both>());
    // The holders are both, second and constant; those made by the casts above are gone again.
    EXPECT_EQ(both.UseCount(), 3);

    // The standard pointer joins the same count rather than starting its own, which would destroy
    // the object twice.
    const std::shared_ptr<Second> shared = second.Shared();
    EXPECT_EQ(shared.get(), second.Get());
    EXPECT_EQ(both.UseCount(), 4);

    Ref<Both> moved = both;
    const Ref<Both> taken = std::move(moved);
    EXPECT_EQ(taken, both);
    EXPECT_FALSE(moved);
    EXPECT_EQ(moved.Get(), nullptr);
    // Using an emptied reference throws instead of reading through a null pointer.
    EXPECT_THROW(static_cast<void>(moved->A), NullReferenceError);
    EXPECT_EQ(Ref<Both>().UseCount(), 0);
    EXPECT_FALSE(Ref<Second>(std::shared_ptr<Both>()));
}

TEST(Strings, SplitsTrimsAndParsesStrictly) {
    // The empty parts between two commas and after the last one are kept: a, nothing, b, nothing.
    // Skipping them leaves two.
    EXPECT_EQ(Strings::Join(Strings::Split("a,,b,", ","), "|"), "a||b|");
    EXPECT_EQ(Strings::Split("a,,b,", ",", Strings::EmptyParts::Skip).size(), 2u);
    // The wide space and the no-break space go from the ends, but the space inside the word stays.
    EXPECT_EQ(Strings::Trim("\u3000 축 구\u00A0\n"), "축 구");
    EXPECT_TRUE(Strings::IsBlank("\u3000"));
    EXPECT_EQ(Strings::TryParseInt(" +042 "), 42);
    // The last text is 2^31, one more than an int holds.
    for (const auto text : {"", "+-1", "4x", "2147483648"})
        EXPECT_FALSE(Strings::TryParseInt(text)) << text;
}

TEST(Unicode, CountsFoldsAndOrdersCharacters) {
    // The emoji counts as two, as in UTF-16: 1 + 1 + 2 = 4.
    EXPECT_EQ(Unicode::Length("a축😀"), 4);
    EXPECT_EQ(Unicode::CategoryOf(U'축'), Unicode::Category::OtherLetter);
    // Normalizing turns the full-width m into a plain one before the letters are raised.
    EXPECT_EQ(Unicode::ToUpper(Unicode::NormalizeKC("ｍüller")), "MÜLLER");
    // The position is counted in characters: the two-byte ö before the match would make it 6 in
    // bytes.
    EXPECT_EQ(Unicode::IndexOfIgnoreCase("Jörg Ünal", "üN"), 5);
    // By bytes é would come after Z; collation puts it with e.
    EXPECT_LT(Unicode::Collate("élan", "Zed"), 0);
    EXPECT_EQ(Unicode::CollateIgnoreCase("abc", "ABC"), 0);
}

TEST(Encoding, MatchesKnownValues) {
    EXPECT_EQ(Encoding::ToBase64(Encoding::Sha1("abc")), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    EXPECT_FALSE(Encoding::FromBase64("a*b="));
    // The é is written as its two UTF-8 bytes and the space as %20, while ~ stays as it is.
    EXPECT_EQ(Encoding::PercentEncode("a/b ?é~"), "a%2Fb%20%3F%C3%A9~");
}

/// Bytes that differ from their neighbours, so that a word read in the wrong order changes the digest.
std::string Pattern(std::size_t length) {
    // The bytes run 3, 10, 17 and so on, and repeat after 251, which is no multiple of the 64-byte
    // block, so neighbouring blocks differ.
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) % 251);
    return bytes;
}

/// The content bundles' digests: nothing, a part of a block, two blocks, and many blocks with a remainder; then lengths
/// on each side of where the padding's length no longer fits in the last block, and of whole blocks.
TEST(Encoding, Sha256GivesTheStandardDigests) {
    // Padding takes one byte and eight for the length: 55 + 9 = 64 fills one block, while 56 needs
    // a second. In the same way 119 + 9 = 128 fits in two and 120 needs a third.
    const struct {
        std::string Bytes;
        const char* Digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {Pattern(55), "1deace58c745f3ecadde68a5923f494c3703fa73f0306483ccb898a5826e8d70"},
        {Pattern(56), "06dbe23685750e4d3881ded95047abaf93fa8f9c5d3501dc57c717a72ff1398e"},
        {Pattern(63), "47fb38b12335c9298d09280515c0666489a189d1554bb0ac1a0740806ce9d8b6"},
        {Pattern(64), "dfa798724b1a8014994f363e5da7474ed26ce3757fb29e07aa47ad5a9352d37b"},
        {Pattern(65), "dd2eab5a5507d7717c63ce953d9ac61752c21e664425ad1227054722a0d97f69"},
        {Pattern(119), "c6e0f435df5d7d265baacca31e0602c00aa22fa6d3819aed664649294c743756"},
        {Pattern(120), "17eb8960823a644bde3065620bb9d45931fe8993fd8eb692a17aff0fd725db6a"},
        {Pattern(128), "3a9c1e22e20578eebe442238f431befd688bd56698eb7c77d95d3f97d8f58207"},
        {Pattern(1'000'003), "cfac01d21a4a2bf8dc11816e3b83d63d19e7f04b1921d5ae47379a08cf856cdd"},
    };
    for (const auto& [bytes, digest] : cases)
        EXPECT_EQ(Encoding::ToHex(Encoding::Sha256(bytes)), digest) << bytes.size() << " bytes";
}

} // namespace
} // namespace VEXO
