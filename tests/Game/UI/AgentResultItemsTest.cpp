#include "Game/Store/Players/PlayersState.h"
#include "Game/UI/AgentSystem/AgentSystemResultItems.h"
#include "tests/Game/UI/WidgetPage.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

/// The card and the row that an agent's result shows for each thing that came of it.
class AgentResultItemsTest : public WidgetPage {
protected:
    void SetUp() override {
        SignIn();
        _page = ShowSource("import Vexo\nColumn { width: 1000\n"
                           "AgentSystemResultCarouselItem { id: rewardCard; width: 480; height: 668 }\n"
                           "AgentSystemResultPlayerRewardItem { id: rewardRow; width: 1000 } }");
        Step();
        // Both rename their nodes after what they show, so they are held from the start.
        _row = _page.Find("rewardRow");
        _card = _page.Find("rewardCard");
    }

    static AgentRewardViewData APlayer() {
        return AgentRewardViewData::Of(Stores().GetState<PlayersState>().Cards().front());
    }
    static AgentRewardViewData AnItem(std::int64_t id, std::int64_t count) {
        return AgentRewardViewData::Of(RefOf(Server::StaticITEM{.ItemId = id, .Name = "Coaching Point Card"}), count);
    }

    Node Within(const std::string& path) const {
        const auto slash = path.find('/');
        return (path.starts_with("rewardRow") ? _row : _card).Find(path.substr(slash + 1));
    }
    std::string TextIn(const std::string& path) const { return Within(path).Get("text").ToText(); }
    AgentSystemResultPlayerRewardItem& Row() const { return *_row.GetComponent<AgentSystemResultPlayerRewardItem>(); }
    AgentSystemResultCarouselItem& Card() const { return *_card.GetComponent<AgentSystemResultCarouselItem>(); }

    Node _page;
    Node _row;
    Node _card;
};

/// The row's quantity is the entry's count times the repeats, of which fewer than two count as one; a currency names
/// its amount and counts once per repeat.
TEST_F(AgentResultItemsTest, ARowMultipliesItsQuantityByTheRepeatsAndACurrencyNamesItsAmount) {
    const struct {
        const char* Entry;
        AgentRewardViewData Data;
        std::int64_t Repeats;
        const char* Quantity;
        bool NamesTheItem;
    } cases[] = {
        {"player, no repeat", APlayer(), 0, "x1", false},
        {"player, once", APlayer(), 1, "x1", false},
        {"player, five times", APlayer(), 5, "x5", false},
        {"item of 4, three times", AnItem(100300001, 4), 3, "x12", true},
        {"1,000 BP, three times", AnItem(1, 1000), 3, "x3", false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Entry);
        Row().Setup(entry.Data, entry.Repeats);
        EXPECT_EQ(TextIn("rewardRow/quantity"), entry.Quantity);
        EXPECT_TRUE(Within("rewardRow/icon").IsActive());
        EXPECT_EQ(Within("rewardRow/playerClassTransform").IsActive(), entry.Data.Player != nullptr);
        if (entry.NamesTheItem)
            EXPECT_EQ(TextIn("rewardRow/name"), "Coaching Point Card");
    }
    EXPECT_NE(TextIn("rewardRow/name").find("1,000"), std::string::npos) << TextIn("rewardRow/name");
    Step(2);
    Screenshot("AgentSystemResultPlayerRewardItem-currency");
}

/// A card shows the player, the currency with its amount, or the item's picture, one at a time.
TEST_F(AgentResultItemsTest, ACardShowsOneOfAPlayerACurrencyOrAnItem) {
    const struct {
        const char* Entry;
        AgentRewardViewData Data;
        const char* Shown;
    } cases[] = {
        {"player", APlayer(), "playerCardContainer"},
        {"1,000 BP", AnItem(1, 1000), "currencyCard"},
        {"item of 4", AnItem(100300001, 4), "icon"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Entry);
        Card().SetData(0, entry.Data, AgentCategoryType::Normal, {}, {}, {});
        for (const char* view : {"playerCardContainer", "currencyCard", "icon"})
            EXPECT_EQ(Within(std::string("rewardCard/") + view).IsActive(), std::string(view) == entry.Shown) << view;
    }
    // The currency's card tells the amount, and not the row's quantity.
    Card().SetData(0, AnItem(1, 1000), AgentCategoryType::Normal, {}, {}, {});
    Row().Setup(AnItem(1, 1000), 3);
    Step(2);
    EXPECT_TRUE(ShowsText("1,000"));
    Screenshot("AgentSystemResultCarouselItem-currency");
}

/// An entry with neither a player nor an item leaves both views empty, and each says so once.
TEST_F(AgentResultItemsTest, AnEntryOfNothingLeavesBothViewsEmptyAndIsLogged) {
    Row().Setup(AnItem(100300001, 4), 3);
    Card().SetData(0, AnItem(100300001, 4), AgentCategoryType::Normal, {}, {}, {});
    Row().Setup(AgentRewardViewData{}, 3);
    Card().SetData(0, AgentRewardViewData{}, AgentCategoryType::Normal, {}, {}, {});
    EXPECT_EQ(TakeLogs("PlayerExchangePlayerRewardItem: malformed data received"), 1);
    EXPECT_EQ(TakeLogs("PlayerExchangeResultCarouselItem: malformed data received"), 1);
    EXPECT_EQ(TextIn("rewardRow/name"), "");
    EXPECT_EQ(TextIn("rewardRow/quantity"), "");
    EXPECT_FALSE(Within("rewardRow/icon").IsActive());
    for (const char* view : {"playerCardContainer", "currencyCard", "icon"})
        EXPECT_FALSE(Within(std::string("rewardCard/") + view).IsActive()) << view;
}

} // namespace
} // namespace VEXO::Tests
