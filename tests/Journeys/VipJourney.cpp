#include "Game/GameConfig.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "sandbox/Endpoints/Profile.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

class VipJourney : public Journey {
protected:
    struct Grades {
        OrderedMap<std::string, DateTime> Top;
        OrderedMap<std::string, DateTime> Mobile;
        bool ShowsMobileVip = false;
    };

    void EnterWith(const Grades& grades) {
        const auto user = SeedClub(LocalServer);
        LocalServer.Edit(user.Id, [&](Sandbox::Account& account) {
            auto& record = account.Edit<Sandbox::Profile>().Record;
            record.Vip = grades.Top;
            record.Mvip = grades.Mobile;
            record.VipDisplay = true;
            record.MvipDisplay = grades.ShowsMobileVip;
        });
        EnterHub();
    }

    void OpenBoostPage() {
        Tap("vipBoostPageButton");
        WaitForScreen("VipBoostPage");
    }

    /// The texts of the effect cells, in the order shown.
    std::vector<std::string> EffectCells() {
        std::vector<std::string> cells;
        for (const Node& cell : Node::Canvas().FindAll("gridScroll")) {
            for (const Node& row : cell.FindAll("summary")) {
                if (row.IsActive())
                    cells.push_back(Text(row).GetText());
            }
        }
        return cells;
    }

    DateTime InDays(int days) const { return LocalServer.Now().AddDays(days); }
};

TEST_F(VipJourney, TheBoostPageSumsTheGradesHeldAndExplainsEachGrade) {
    EnterWith({.Top = {{"2", InDays(30)}}});
    OpenBoostPage();
    // Both platforms' benefits before those of the PC alone, each group by its id.
    EXPECT_EQ(EffectCells(), (std::vector<std::string>{"Market fee", "Trades a day", "Match pay", "Owner experience",
                                                       "New fans", "Player experience"}));
    EXPECT_EQ(TextOf("gridScroll/benefitValue"), "-10%");
    EXPECT_FALSE(IsShown("noEffectsContainer"));
    // Each cell reads its benefit whole, the longest names included.
    for (const Node& summary : Find("gridScroll").FindAll("summary"))
        EXPECT_FALSE(summary.Get("truncated").ToBool()) << Text(summary).GetText();

    // The grade held starts selected, with its time left; the others are greyed out.
    const std::vector<Node> rows = {Find("grade1"), Find("grade2"), Find("grade3"), Find("grade4")};
    EXPECT_TRUE(rows[1].Get("selected").ToBool());
    EXPECT_TRUE(rows[1].Get("active").ToBool());
    EXPECT_FALSE(rows[2].Get("active").ToBool());
    EXPECT_NE(Text(rows[1].Find("text")).GetText().find("29 d"), std::string::npos);
    EXPECT_FALSE(IsShown("vipShopTabButtonContainer"));

    Tap(rows[2]);
    EXPECT_TRUE(rows[2].Get("selected").ToBool());
    EXPECT_FALSE(rows[1].Get("selected").ToBool());
    Tap(rows[3].Find("toolTipButton"));
    ASSERT_TRUE(RunUntil([&] { return IsShown("vipTooltip"); }));
    EXPECT_EQ(TextOf("vipTooltip/title"), "VIP S");
    EXPECT_NE(TextOf("vipTooltip/description").find("Match pay +20%"), std::string::npos);
    // Its lines keep a hint's padding from the card's edges, the last one included.
    const Bounds card = Find("vipTooltip/panel").Rect().WorldBounds();
    const Bounds title = Find("vipTooltip/title").Rect().WorldBounds();
    const Bounds lines = Find("vipTooltip/description").Rect().WorldBounds();
    EXPECT_GE(std::min(title.Min.X, lines.Min.X) - card.Min.X, 40);
    EXPECT_GE(card.Max.X - std::max(title.Max.X, lines.Max.X), 40);
    EXPECT_GE(card.Max.Y - title.Max.Y, 32);
    EXPECT_GE(lines.Min.Y - card.Min.Y, 32);
    Screenshot("VipBoostPageTooltip");
    // The tap that closes the tooltip also selects the row beneath it.
    TapAt(rows[0].Rect().WorldBounds().Center());
    ASSERT_TRUE(RunUntil([&] { return !IsShown("vipTooltip"); }));
    EXPECT_TRUE(rows[0].Get("selected").ToBool());
}

TEST_F(VipJourney, TheMobileListOpensOneGradeAtATimeAndSellsTheMobileGradeInTheShop) {
    EnterWith({.Top = {{"1", InDays(3)}}, .Mobile = {{"201", InDays(7)}}, .ShowsMobileVip = true});
    OpenBoostPage();
    EXPECT_TRUE(IsShown("effectLabel"));
    ASSERT_TRUE(RunUntil([&] { return IsShown("scroll/grade1"); }));
    Screenshot("VipBoostPageMobile");

    const auto rowOf = [&](int grade) { return Find("scroll/grade" + std::to_string(grade)); };
    // A grade held reads its time and "Active" in green, a grade not held greyed out.
    const auto timeColor = [&](int grade) { return rowOf(grade).Find("leftText").Get("color").ToColor(); };
    const auto isGreen = [](Color color) { return color.G > 1.5F * color.R && color.G > 1.5F * color.B; };
    EXPECT_TRUE(isGreen(timeColor(1)));
    EXPECT_EQ(rowOf(1).Find("rightText").Get("color").ToColor(), timeColor(1));
    EXPECT_FALSE(isGreen(timeColor(3)));
    Tap(rowOf(3));
    ASSERT_TRUE(RunUntil([&] { return rowOf(3).Get("selected").ToBool(); }));
    EXPECT_NE(TextOf("scroll").find("Not held"), std::string::npos);
    Tap(rowOf(201));
    ASSERT_TRUE(RunUntil([&] { return rowOf(201).Get("selected").ToBool(); }));
    EXPECT_FALSE(rowOf(3).Get("selected").ToBool());
    EXPECT_NE(TextOf("scroll").find("Active"), std::string::npos);
    EXPECT_TRUE(isGreen(timeColor(201)));
    EXPECT_NE(timeColor(201), timeColor(1));
    Screenshot("VipBoostPageMobileOpened");
    // The top grade has no small picture of its own, and shows no other grade's in the row that held one before.
    EXPECT_FALSE(Image(rowOf(4).Find("smallImage")).GetSprite());
    EXPECT_TRUE(Image(rowOf(2).Find("smallImage")).GetSprite());

    Tap("mvipBuyButton");
    WaitForScreen("ShopCurrencyTabScreen");
    EXPECT_EQ(Stores().GetState<ShopState>().CustomVipBuySource, CashShopSource::VipBoostPage);
}

TEST_F(VipJourney, AGradeEndingSoonIsAnnouncedAndOnceEndedLeavesThePageEmpty) {
    // The check at sign-in reports the coming end; the main screen then shows the warning, once.
    EnterWith({.Top = {{"2", LocalServer.Now().AddSeconds(30)}}});
    WaitForScreen("VipStatusExpirationInfoPopup");
    // The time left reads whole in every form, "Under a minute" included.
    EXPECT_EQ(TextOf("description").rfind("Time left on your VIP grade: ", 0), 0u) << TextOf("description");
    EXPECT_EQ(TextOf("confirmButton"), "Later");
    Screenshot("VipStatusExpirationInfoPopupSoon");
    Tap("confirmButton");
    OpenBoostPage();
    EXPECT_EQ(EffectCells().size(), 6u);
    PressBack();
    Tap("managementTab");
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());

    // Once it has ended, the next main screen says so, once, and the page has nothing left to list.
    Advance(30_s);
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<VipSystemState>().Current.VipLevel == 0; }));
    Tap("mainTab");
    WaitForScreen("VipStatusExpirationInfoPopup");
    EXPECT_NE(TextOf("description").find("has ended"), std::string::npos);
    Screenshot("VipStatusExpirationInfoPopupExpired");
    // Its cross closes it as its one button does.
    Tap("closeButton");
    Tap("managementTab");
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    OpenBoostPage();
    EXPECT_TRUE(IsShown("noEffectsContainer"));
    EXPECT_TRUE(EffectCells().empty());
    Screenshot("VipBoostPageEmpty");
}

TEST_F(VipJourney, APartnerEditionSellsTheGradesOnTheVipTab) {
    EnterWith({.Top = {{"1", InDays(2)}}});
    // Only a partner's edition sells the top grades.
    Config->SDK = SDK::Selmir;
    OpenBoostPage();
    Tap("vipShopTabButton");
    // The grades come in one after another.
    ASSERT_TRUE(RunUntil([&] { return IsShown("grid/product7101"); }));
    EXPECT_FALSE(IsShown("grid/product7103"));
    WaitForScreen("ShopVipTabScreen");
    EXPECT_TRUE(IsShown("grid/product7103"));
    EXPECT_EQ(TextOf("directorAmount"), "+40%");
    EXPECT_EQ(TextOf("bpAmount"), "+20%");
    EXPECT_TRUE(IsShown("vipTabButton"));
    Screenshot("ShopVipTabScreen");

    // A grade bought waits in the inbox, and starts once it is received.
    Tap("grid/product7102");
    WaitForScreen("ShopPurchasePopup");
    EXPECT_EQ(Stores().GetState<ShopState>().CustomVipBuySource, CashShopSource::VipBoostPage);
    EXPECT_NE(TextOf("contents").find("PC · Match pay +10%"), std::string::npos);
    Screenshot("ShopPurchasePopupVip");
    Tap("confirmButton");
    WaitForScreen("ShopPurchaseConfirmationPopup");
    Tap("secondaryButton");
    WaitForScreen(ScreenNames::ItemScreen);
    int entry = -1;
    ASSERT_TRUE(RunUntil([&] {
        const auto& expanded = Stores().GetState<ItemsState>().ExpandedInboxItems.Get();
        if (!expanded)
            return false;
        const auto& entries = expanded->ItemsExpanded;
        const auto found = std::ranges::find_if(
            entries, [](const auto& each) { return each->FirstItem() && each->FirstItem()->ItemCode == "101000002"; });
        entry = found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
        return entry >= 0;
    }));
    ASSERT_TRUE(RunUntil([&] { return IsShown("inboxPanel/list/entry" + std::to_string(entry)); }));
    Tap("inboxPanel/list/entry" + std::to_string(entry));
    WaitForScreen("InboxReceivePopup");
    Tap("confirmButton");
    WaitForScreen("VipStatusExpirationInfoPopup");
    EXPECT_EQ(TextOf("vipTitle"), "VIP+");
    Screenshot("VipStatusExpirationInfoPopupAcquired");
    EXPECT_EQ(Stores().GetState<VipSystemState>().Current.VipLevel, 2);
    Tap("confirmButton");
    WaitForScreen("VipBoostPage");
    EXPECT_TRUE(Find("grade2").Get("active").ToBool());
    EXPECT_TRUE(Find("grade2").Get("selected").ToBool());
}

} // namespace
} // namespace VEXO::Tests
