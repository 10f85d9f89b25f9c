/*
 * Checks the texts players read: item names and tooltips, remaining times, dates, shop and event
 * labels, and the initials that names are filed under. The item tests sign in to a sandbox account
 * and go through the item flow's stores where the result depends on server data, and otherwise
 * call the text builders directly with made-up records. The spelling test needs neither account
 * nor stores. Expected strings are written out in full, so a change to a localized text or to a
 * rounding rule shows up here.
 */
#include "Engine/Scene/Markup.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Handlers/Shop/ShopLocalization.h"
#include "Game/Localization/ChallengesLocalization.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/SpellingHandler.h"
#include "Game/Localization/TimeLocalization.h"
#include "Game/Store/Account/AccountFlow.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsFlow.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Theme/ColorTheme.h"
#include "Server/EventRecords.h"
#include "Server/MissionRecords.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Static/Tables.h"
#include "tests/Support/ClubTest.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

class ItemsTest : public ClubTest {
protected:
    // Stores and flows come before SignIn, so that they are in place when the account's data
    // arrive.
    ItemsTest() {
        registry.RegisterStores<ItemsState, AccountState>();
        registry.RegisterFlows<ItemsFlow, AccountFlow>();
        SignIn();
    }
};

TEST_F(ItemsTest, TheItemsScreenOpensOnTheInboxOnlyWhenSomethingWaitsThere) {
    Do(InboxItemsCountRequestedAction{});
    // A fresh account already has something in its inbox; its number is kept as the base for the
    // counts below rather than written as a constant.
    const int welcome = StateOf<ItemsState>().InboxItemsCount.Get().value();
    EXPECT_GT(welcome, 0);
    EXPECT_EQ(StateOf<ItemsState>().ItemsScreenTab.Get(), ItemsScreenTab::Inbox);

    server.Run([&](Sandbox::Backend& host) {
        // One sending is one inbox entry whatever its amount, so 5000 units raise the count by 1.
        Sandbox::Items::SendToInbox(host, host.FindOrCreateAccount("1001"), 1, 5000, AcquisitionPathFilter::Reward);
    });
    Do(InboxItemsCountRequestedAction{});
    EXPECT_EQ(StateOf<ItemsState>().InboxItemsCount.Get(), welcome + 1);

    // Opening everything empties the inbox, and the next count, now 0, is what moves the screen's
    // tab to the inventory.
    Do(InboxOpenAllRequestedAction{});
    Do(InboxItemsCountRequestedAction{});
    EXPECT_EQ(StateOf<ItemsState>().InboxItemsCount.Get(), 0);
    EXPECT_EQ(StateOf<ItemsState>().ItemsScreenTab.Get(), ItemsScreenTab::Inventory);
}

TEST_F(ItemsTest, TheInventoryKeepsWhatHasARowAndHasNotExpired) {
    const auto item = [](std::int64_t code, std::optional<DateTime> expiry) {
        return RefOf(Server::Item{.Itemcode = code, .Count = 1'234'567'890, .ExpireAt = expiry});
    };
    // Of the three items the second ran out a second ago and the third has a code with no row, so
    // just the first is kept. Its 1,234,567,890 units read as 1.234B: the digits after the third
    // decimal are cut, since rounding would give 1.235B.
    Do(ServerItemsReceivedAction{{item(1, {}), item(1, server.Now() - 1_s), item(999'999'999, {})}});
    ASSERT_EQ(StateOf<ItemsState>().ExpandedItems->size(), 1u);
    EXPECT_EQ(ItemLocalization::GetItemName(*StateOf<ItemsState>().ExpandedItems->front()), "1.234B BP");
}

TEST_F(ItemsTest, TooltipsHaveALineForEachTerm) {
    Core::ServiceLocator::Emplace<ColorTheme>();
    // 0.29 is a deliberate rate: in binary floating point 0.29 * 100 comes to slightly under 29,
    // so a plain cut to an integer would print 28%.
    const auto row = RefOf(Server::StaticITEM{.RetryCount = 2, .DiscountRate = 0.29, .DiscountMax = 1'000'000});
    // A constraint with just a minimum reads "or higher", while one with both ends reads as a
    // range.
    row->Constraints = RefOf(
        Server::Constraints{.Ovr = RefOf(Server::Constraint{.Min = 80}), .Grade = RefOf(Server::Constraint{1, 5})});
    const std::string coupon = Markup::ToPlainText(TradeCouponLocalization::GetDescription(*row));
    EXPECT_EQ(coupon, "\n\n29% off the fee\nUp to 1,000,000 BP\nOVR 80 or higher\nGrades 1 to 5");

    // An expiry in the year 9999 stands for none and gets no line. The row is the same as for the
    // coupon, but this description shows the retries and leaves the discount out.
    const ItemExpanded forever(RefOf(Server::Item{.ExpireAt = DateTime(9999, 1, 1)}), row);
    EXPECT_EQ(Markup::ToPlainText(ItemLocalization::GetCraftItemFullDesc(forever)),
              "\nRetries: 2\nOVR 80 or higher\nGrades 1 to 5");
}

TEST_F(ItemsTest, EveryLabelAndTitleHasItsText) {
    // Fails the test with the key's name whenever a lookup finds no text. The subscription is held
    // in a variable so that it covers the calls below to the end of the test.
    const auto watch = Core::ServiceLocator::Get<Localization>().StringMissed.Subscribe(
        [](const std::string& key) { ADD_FAILURE() << key; });
    // The returned labels are ignored on purpose: asking for each pairing of group and type is
    // enough for a missing key to be reported by the watcher.
    for (const auto group : EnumValues<ItemGroup>()) {
        ItemLocalization::GetGroupLabel(group);
        for (const auto type : EnumValues<ItemType>())
            ItemLocalization::GetItemOpenTitle(type, RefOf(Server::StaticITEM{.Group = static_cast<int>(group)}),
                                               false);
    }

    // Expects std::out_of_range with a message that starts with the parameter's name and a colon.
    // A call that returns normally is a failure too, and is reported under that name.
    const auto outOfRange = [](const auto& call, std::string_view parameter) {
        try {
            call();
            ADD_FAILURE() << parameter;
        } catch (const std::out_of_range& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(std::string(parameter) + ": ")) << error.what();
        }
    };
    outOfRange([] { ItemLocalization::GetFilterLabelByCategory(AcquisitionPathFilter{99}); }, "category");
    outOfRange([] { VipLocalization::GetPlatformStringKey(VipAffectingPlatform{99}); }, "platform");

    // Smaller units are dropped, not rounded: 90 s is 1 min, and 49 h is two days with an hour
    // over. The 49 h and 30 h cases keep clear of a day's edge because the clock moves on between
    // building the date and reading it. Events count hours past a day while a clock time is shown,
    // so 26 h 10 min stays "26h 10m left". Overdrawn values stop at the bottom: -90 s gives "0m
    // left", and 1200 bought of 1000 gives 0 left.
    const std::pair<std::string, const char*> cases[] = {
        {PlayerLocalization::GetRemainTimeString(-5_s), "Expired"},
        {PlayerLocalization::GetRemainTimeString(59_s), "59 s"},
        {PlayerLocalization::GetRemainTimeString(90_s), "1 min"},
        {PlayerLocalization::GetTimeLimitedPlayerExpireConditionString(25_h + 30_min, 3), "3 matches / 1 d 1 h 30 min"},
        {PlayerLocalization::GetTimeLimitedPlayerExpireConditionString({}, 3), "3 matches"},
        {VipLocalization::GetVipRemainTimeString(1_h), "1 h 0 min"},
        {CraftingLocalization::GetExpirationTimeString(DateTime::UtcNow() + 49_h), "2 d left"},
        {CraftingLocalization::GetExpirationTimeString(DateTime::UtcNow() + 30_h), "1 d left"},
        {ShopLocalization::CalculateLeftTime(server.Now() + 51_h, server.Now()), "2d 3h"},
        {ShopLocalization::GetTimeString(0_s), ""},
        // A unit's text carries the blank before the next number, which the text's end does not keep.
        {ShopLocalization::GetTimeString(51_h + 20_min), "2d 3h"},
        {ShopLocalization::GetTimeString(3_h + 20_min), "3h 20min"},
        {EventsLocalization::GetEventRemainingTimeString({}, 99_h, true, true, 26_h), "26h"},
        {ShopLocalization::GetChainTimeLimit(DateTime::Utc(2027, 1, 9, 5, 0)), "On sale until 1/9/2027 at 5:00"},
        {EventsLocalization::GetEventRemainingTimeString({}, 99_h, true, true, 26_h + 10_min), "26h 10m left"},
        {EventsLocalization::GetEventRemainingTimeString({}, 99_h, true, true, 1_h + 5_min), "1h 5m left"},
        {EventsLocalization::GetEventRemainingTimeString({}, 29_h, true, false, {}), "1d left"},
        {EventsLocalization::GetEventRemainingTimeString({}, -90_s, true, false, {}), "0m left"},
        {MissionLocalization::GetMissionResetInfoText(
             {.MissionResetTime = "2330", .MissionResetDay = 3, .MissionResetDate = 1, .GaugeResetInterval = 1}),
         "Resets every Wednesday at 23:30"},
        {ShopLocalization::ItemRemainInfoToText({.MaxCount = 1000, .CurrentCount = 1200, .IsRemaining = true}),
         "0 of 1,000 left"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

// The filter number of each row is cast directly to ItemGroup, so a new row under a number without
// a label is reported here with its name.
TEST_F(ItemsTest, EveryItemTheServerDescribesSitsUnderANamedInventoryFilter) {
    // The filter dropdown and the multi-open counter show the filter's name: an unnamed one is an empty row and a
    // counter that starts with its colon.
    for (const auto& [code, row] : Sandbox::Tables::Rows().Staticitem)
        EXPECT_NE(ItemLocalization::GetGroupLabel(static_cast<ItemGroup>(row->InventoryFilterId)), "")
            << row->Name << " under filter " << row->InventoryFilterId;
}

TEST_F(ItemsTest, ADateWithAClockHasTwoDigitMinutesInItsTextsOrder) {
    // Passes the formatted moment through a real text, so both the clock's format and its place in
    // the sentence are checked.
    const auto until = [](DateTime moment) {
        return LocalizeKey("M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EVENT_POPUP_DESC_4_1",
                           CraftingLocalization::DateAndClock(moment));
    };
    // Only the minutes are padded: 9:05 keeps a one-digit hour, midnight is 0:00, and month and
    // day have no leading zero. Seconds are cut, so 23:59:59 stays 23:59 on the same day.
    const std::pair<DateTime, const char*> cases[] = {
        {DateTime::Utc(2027, 1, 26), "Until 1/26/2027 0:00"},
        {DateTime::Utc(2027, 1, 26, 9, 5), "Until 1/26/2027 9:05"},
        {DateTime::Utc(2026, 12, 3, 23, 59, 59), "Until 12/3/2026 23:59"},
        {DateTime::Utc(2026, 7, 14, 12, 30), "Until 7/14/2026 12:30"},
    };
    for (const auto& [moment, expected] : cases)
        EXPECT_EQ(until(moment), expected);
    EXPECT_EQ(LocalizeKey("M_PLAYERCRAFT_ITEM_RETRY_POPUP_DATE_VALUE",
                          CraftingLocalization::DateAndClock(DateTime::Utc(2027, 3, 1, 8))),
              "3/1/2027 8:00");
}

TEST(SpellingTest, NamesAreFiledUnderTheirInitials) {
    using namespace SpellingHandler;
    // Doubled and compound consonants go under their plain first one, so 까 and ㄳ are both under ㄱ
    // and ㅉ is under ㅈ. A lone vowel goes to the last group, ㅎ. Latin letters are raised to upper
    // case, and anything else, including an empty name, falls under "#".
    const std::pair<const char*, const char*> letters[] = {{"까치", "ㄱ"}, {"힣", "ㅎ"}, {"ㄳ", "ㄱ"},
                                                           {"ㅉ", "ㅈ"},   {"ㅣ", "ㅎ"}, {"z가", "Z"},
                                                           {"é", "#"},     {"北", "#"},  {"", "#"}};
    for (const auto& [name, letter] : letters)
        EXPECT_EQ(GetSpellingForKorean(name), letter) << name;
    // Latin letters and digits pass through, and so do characters with no known reading, such as
    // the last two. With true each reading is cut to its initial, so 北京 gives BJ instead of
    // BeiJing.
    EXPECT_EQ(GetSpellingForChinese("A北京1擦座亍齄盄丂谸", false), "ABeiJing1CaZuoChuZhaBao丂谸");
    EXPECT_EQ(GetSpellingForChinese("A北京1", true), "ABJ1");
}

} // namespace
} // namespace VEXO::Tests
