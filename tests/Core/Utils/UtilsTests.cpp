/*
 * Exercises the small helpers of the core: dates, markup, delayed calls, layouts, keyboard height,
 * look-ups, validation and decorated handlers. Many tests are tables of inputs with exact results,
 * so edge cases such as rounding and odd spacing are pinned down along with the plain ones. Time
 * and frames move only when a test calls Advance, Step or Await, so the order of those calls
 * decides which pending work has run by each check.
 */
#include "Core/Utils/BigIntegerUtils.h"
#include "Core/Utils/Collections.h"
#include "Core/Utils/ColorExtensions.h"
#include "Core/Utils/CustomValidation/ValidationAttributes.h"
#include "Core/Utils/DateTimeUtils.h"
#include "Core/Utils/Debouncer.h"
#include "Core/Utils/DecoratedHandler.h"
#include "Core/Utils/RichTextConverter.h"
#include "Core/Utils/TouchScreenKeyboardUtils.h"
#include "Core/Utils/UIUtils.h"
#include "Core/Utils/ValidationUtils.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestStage.h"

namespace VEXO::Core {
namespace {

using namespace DateTimeUtils;
using Utils = Tests::EngineTest;

TEST_F(Utils, ReadsTheServersAndTheDatabasesDates) {
    // Hour 24 is accepted and rolls over to the next day, here from 29 February of a leap year to
    // 1 March.
    EXPECT_EQ(ParseSimpleDateString("202402292400"), DateTime(2024, 3, 1));
    EXPECT_EQ(ParseSimpleDateString("202403050000"), DateTime(2024, 3, 5));
    EXPECT_EQ(ParseW3Cdtf("2024-03-05T10:00:00.250Z").ToIsoString(), "2024-03-05T10:00:00.25Z");
    // The fraction of a second is required: the same instant without it is refused.
    EXPECT_THROW(ParseW3Cdtf("2024-03-05T10:00:00Z"), FormatError);
    // Day numbers count from 15 October 1582, which is day 1. The time of day is dropped on the
    // way, so 23:00 still gives the same date, and month and day are written without padding.
    EXPECT_EQ(ConvertDate2Int(1582, 10, 15), 1);
    EXPECT_EQ(ConvertInt2DateString(ConvertDate2Int(DateTime(2000, 1, 1, 23)), "."), "2000.1.1");
}

TEST_F(Utils, ComparesInstantsAndSchedules) {
    const auto friday = DateTime::Utc(2024, 3, 8, 23);
    // The start belongs to the range and the end does not. A local time is compared as the instant
    // it stands for.
    EXPECT_TRUE(IsBetween(friday.ToLocalTime(), friday, friday + 1_ms));
    EXPECT_FALSE(IsBetween(friday, friday - 1_ms, friday));

    // Indexed by weekday with Sunday as 0, so the 1 opens Friday only. The hours 22 to 2 wrap past
    // midnight: Friday 23:00 is inside, Friday 02:00 is out because the end hour is excluded, and
    // Saturday 01:00 is out because Friday's opening does not carry over to the next day.
    const std::vector<int> days = {0, 0, 0, 0, 0, 1};
    EXPECT_TRUE(IsInSchedule(friday, days, 22, 2));
    EXPECT_FALSE(IsInSchedule(friday - 21_h, days, 22, 2));
    EXPECT_FALSE(IsInSchedule(friday + 2_h, days, 22, 2));

    // Days and hours round down, so 47 hours are 1 day, while minutes round up: 1 ms gives 1, and
    // just under an hour gives 60 rather than 1 hour. A negative span gives 0.
    const std::pair<TimeSpan, SimplifiedTime> cases[] = {
        {47_h, {1, DateTimeUnit::Days}},
        {24_h - 1_min, {23, DateTimeUnit::Hours}},
        {1_h - 1_ms, {60}},
        {1_ms, {1}},
        {-59_s, {0}},
    };
    for (const auto& [span, expected] : cases)
        EXPECT_EQ(GetSimplifiedTime(span), expected) << span.TotalSeconds();
}

TEST_F(Utils, ConvertsTheServersMarkup) {
    // A closing font tag always becomes both closing tags, even when only a colour was opened. The
    // backslashes in the second row are part of the input, since the literal is raw. A lone < that
    // starts no tag stays as text, while spaces and capitals inside a tag are tolerated.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<FONT COLOR = "#FF0000" size="30">Red</font>)", "<color=#ff0000><size=30>Red</color></size>"},
        {R"(<font color=\"red\">x< / font >)", "<color=#red>x</color></size>"},
        {"<p>One</p><p> </p>", "\nOne\n\n"},
        {"1 < 2 < B > <EM>É</EM> 3 > 2", "1 < 2 <b> <i>É</i> 3 > 2"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(RichTextConverter::ConvertRichTextTags(text), expected);
}

TEST_F(Utils, DebouncerRunsOnlyTheLastCallAndNoneAfterItsEnd) {
    int runs = 0;
    const auto count = [&runs] {
        ++runs;
        return CompletedTask();
    };
    auto debouncer = std::make_unique<Debouncer>();
    const Task<> first = debouncer->Debounce(count, 500_ms);
    // The first call was due at 500 ms, but the second arrives at 300 ms and moves the run to 800
    // ms. At 700 ms nothing has run, and at 900 ms the count is 1.
    Advance(300_ms);
    debouncer->Debounce(count, 500_ms).Forget();
    Advance(400_ms);
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_EQ(runs, 0);
    Advance(200_ms);
    EXPECT_EQ(runs, 1);

    debouncer->Debounce(count, 500_ms).Forget();
    // Destroying the debouncer drops the call still waiting, so the count stays at 1.
    debouncer.reset();
    Advance(1_s);
    EXPECT_EQ(runs, 1);
}

TEST_F(Utils, RebuildingLayoutsReportsAFrameAfterTheLastUnlessCancelled) {
    std::string finished;
    CancellationSource closed;
    UIUtils::RebuildLayouts({{}, {}}, [&] { finished += "together "; }, {}).Forget();
    UIUtils::RebuildLayouts({{}, {}}, [&] { finished += "in turn"; }, {}, true).Forget();
    // Even an empty list does not call back at once, so cancelling before the first frame is still
    // in time.
    UIUtils::RebuildLayouts({}, [&] { finished += "cancelled"; }, closed.Token()).Forget();
    closed.Cancel();
    // Two layouts rebuilt together have reported after two frames. Rebuilt in turn they need a
    // third.
    Step(2);
    EXPECT_EQ(finished, "together ");
    Step();
    EXPECT_EQ(finished, "together in turn");
}

struct Keyboard : testing::Test, Tests::TestStage {};

TEST_F(Keyboard, IsMeasuredInTheRootsUnitsAndAssumedHalfTheScreenWhenItCannotBe) {
    auto& device = SimulatedDevice;
    device.ScreenHeight = 2400;
    device.KeyboardHeight = 600;
    const RectTransform root(Node::Canvas());
    // With a root of zero height the comparison below would pass whatever the keyboard measured.
    ASSERT_GT(root.Height(), 0);
    // The keyboard takes 600 of 2400 device pixels, a quarter of the screen, and so a quarter of
    // the root's height.
    EXPECT_FLOAT_EQ(TouchScreenKeyboardUtils::GetKeyboardHeight(root), root.Height() / 4);
    EXPECT_TRUE(Logs().empty());

    device.KeyboardHeight.reset();
    EXPECT_FLOAT_EQ(TouchScreenKeyboardUtils::GetTouchScreenKeyboardHeightInDevicePixels(), 1200);
    EXPECT_EQ(TakeLogs("Error while calculating mobile keyboard height: the keyboard cannot be measured"), 1);
}

TEST_F(Utils, LookUpsWarnOnceForEachMiss) {
    const std::vector<int> list = {4, 0, 6};
    const OrderedMap<std::string, int> map = {{"a", 1}};
    EXPECT_EQ(ElementAtOrDefaultAndLog(list, 2) + ElementAtOrDefaultAndLog(map, "a"), 7);
    EXPECT_TRUE(Logs().empty());
    // Each call answers false, so || goes on to the next and all three leave a message. A true
    // would skip the calls after it.
    EXPECT_FALSE(IndexExistsAndLog(list, -1) || IndexExistsAndLog(list, 3) || TryGetValueOrDefaultAndLog(list, 1));
    EXPECT_EQ(TakeLogs("was not present in the list"), 3);
    EXPECT_FALSE(ContainsKeyAndLog(map, "b"));
    EXPECT_EQ(TakeLogs("The given key 'b'"), 1);
}

struct Row {
    std::optional<int> Id;
    std::optional<std::string> Name;
    static const Schema& Keys();
};
VEXO_RECORD(Row, Key("id", &Row::Id), Key("name", &Row::Name))

TEST_F(Utils, ChecksValues) {
    EXPECT_TRUE(ValidationUtils::AreAnyNullablesNull(Row{.Name = "x"}));
    // An Id of 0 is a value, not a null. The unset Name does not count either, so a missing string
    // goes unreported here.
    EXPECT_FALSE(ValidationUtils::AreAnyNullablesNull(Row{.Id = 0}));
    EXPECT_NO_THROW(ValidationUtils::ThrowWhenNull(std::optional(0), "Port", "Invalid"));
    // An empty string counts as missing, whereas the optional holding 0 above does not.
    EXPECT_THROW(ValidationUtils::ThrowWhenNull(std::string(), "Address", "Invalid"), ArgumentError);
    // With crossed bounds the lower one wins: 1 is raised to 9 although the upper bound is 5.
    EXPECT_EQ(BigIntegerUtils::Clamp(1, 9, 5), 9);
    // The top byte 0x12 is replaced by the given alpha. The rest reads as red FF, green 80 and
    // blue 00.
    EXPECT_EQ(ConvertToColor32ForcingAlpha(0x12FF8000, 255), (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_THROW(ValidationUtils::AssertNotNull(Ref<int>(), "Row", "Missing"), ArgumentError);
    const ValidationUtils::UnreachableException unreachable("no such kind", std::make_exception_ptr(FormatError("7")));
    EXPECT_STREQ(unreachable.what(), "no such kind");
    EXPECT_EQ(MessageOf(unreachable.Inner), "7");
}

TEST_F(Utils, ChecksOfAuthoredFieldsGiveTheirVerdictAndMessage) {
    using namespace CustomValidation;
    const auto existing = [](const std::string& key) { return key == "crest"; };
    const ValidateInsideAttribute inner({{"name", {Check<NonEmptyStringAttribute>()}}});
    // A passing check may still leave a message, as the second row shows, so callers must go by
    // the verdict and not by whether the text is empty.
    const struct {
        std::shared_ptr<const ValidationAttribute> Attribute;
        Json Value;
        bool Passes;
        std::string Message;
    } cases[] = {
        {Check<ArrayCantBeEmptyAttribute>(), Json::Array{}, false, "Array can not be empty"},
        {Check<ArrayCantBeEmptyAttribute>(), Json::Array{1}, true, "Array can not be empty"},
        {Check<ArrayCantBeEmptyAttribute>(), nullptr, false, "Array can not be null"},
        {Check<ArrayCantBeEmptyAttribute>(), "x", false,
         "ArrayCantBeEmptyAttribute can not be used with non Array types"},
        {Check<ArraySizeValidationAttribute>(5), Json::Array{1, 2, 3}, false,
         "Array should contain 5 elements, but only has 3"},
        {Check<ArraySizeValidationAttribute>(2), Json::Array{1, 2}, true,
         "Array should contain 2 elements, but only has 2"},
        {Check<ArraySizeValidationAttribute>(2), "xy", false, ""},
        {Check<CantBeNullAttribute>(), Json(), false, "Value can not be null"},
        {Check<CantBeNullAttribute>(existing), "crest", true, ""},
        {Check<CantBeNullAttribute>(existing), "gone", false, "Value can not be null"},
        {Check<CantBeNullAttribute>(), 3, false, "Attribute CantBeNullAttribute can not be applied to value type"},
        {Check<CantBeNullAttribute>(), Json::Array{"a", nullptr}, false, "Array Value can not be null"},
        {Check<CantBeNullAttribute>(), Json::Array{"a"}, true, ""},
        {Check<NonEmptyStringAttribute>(), "   ", false, "String can not be empty"},
        {Check<NonEmptyStringAttribute>(), 1, false,
         "Attribute of type NonEmptyStringAttribute Can not validate non string value"},
        {Check<ValidateInsideAttribute>(inner), nullptr, false, "Trying to validate inside null object"},
    };
    for (const auto& [attribute, value, passes, message] : cases) {
        // Starts non-empty to prove that Validate overwrites the message each time, even when the
        // result is an empty one.
        std::string said = "stale";
        EXPECT_EQ(attribute->Validate(value, said), passes) << value.Dump();
        EXPECT_EQ(said, message) << value.Dump();
    }

    // The first failing field decides, and a later one is not looked at.
    int looked = 0;
    // Passes everything and counts its calls in the test's own variable, which shows which fields
    // were reached.
    struct Counting final : ValidationAttribute {
        explicit Counting(int& looked) : Looked(looked) {}
        bool Validate(const Json&, std::string& message) const override {
            ++Looked;
            message.clear();
            return true;
        }
        int& Looked;
    };
    const ValidateInsideAttribute outer({
        {"id", {Check<Counting>(looked), Check<CantBeNullAttribute>()}},
        {"team", {Check<ValidateInsideAttribute>(inner)}},
        {"tags", {Check<Counting>(looked)}},
    });
    std::string message;
    EXPECT_FALSE(outer.Validate(Json{{"id", "7"}, {"team", {{"name", " "}}}}, message));
    EXPECT_EQ(message, "String can not be empty");
    EXPECT_EQ(looked, 1);
    EXPECT_FALSE(outer.Validate(Json{{"team", {{"name", "A"}}}}, message));
    EXPECT_EQ(message, "Value can not be null");
    EXPECT_TRUE(outer.Validate(Json{{"id", "7"}, {"team", {{"name", "A"}}}}, message));
    EXPECT_EQ(message, "");
    // The first run counts id only, as team fails before tags. The second stops at the missing id
    // after counting it, making 2. The third counts id and tags, making 4, so a field absent from
    // the object is still checked.
    EXPECT_EQ(looked, 4);
}

struct Echo final : AbstractDecoratedHandler<std::string, std::string> {
    using AbstractDecoratedHandler::AbstractDecoratedHandler;
    using AbstractDecoratedHandler::InvokeRecursive;

    Task<std::string> SendAsyncRequest(std::string context, CancellationToken) override { co_return context + "H"; }
};

// Calls the rest of the chain twice with a frame between, so next must remain usable after the
// coroutine has been suspended.
struct Twice final : Echo::Decorator {
    Task<std::string> SendAsyncRequest(std::string context, CancellationToken token, Next next) override {
        const std::string first = co_await next(context + "a", token);
        co_await NextFrame();
        co_return first + " " + co_await next(context + "b", token);
    }
};

TEST_F(Utils, EachCallOfNextRunsTheRestOfTheChainWhileTheHandlerLives) {
    const auto twice = MakeRef<Twice>();
    auto handler = MakeRef<Echo>(std::vector<Ref<Echo::Decorator>>{twice, twice});
    // The outer decorator adds the first letter and the inner the second. The outer "a" yields
    // "aaH abH", then its "b" yields "baH bbH".
    EXPECT_EQ(Await(handler->InvokeRecursive("", {})), "aaH abH baH bbH");

    const auto orphan = handler->InvokeRecursive("", {});
    handler = nullptr;
    // The full chain waits for three frames, so it would have finished by now had the handler
    // lived.
    Step(3);
    EXPECT_TRUE(orphan.IsCanceled());
}

} // namespace
} // namespace VEXO::Core
