#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/PlayerTooltip/PlayerTooltipState.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/TransferMarket/TransferMarketFlow.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/World/World.h"
#include "tests/Support/ClubTest.h"

namespace VEXO::Game {
namespace {

constexpr auto HistoryRoute = "GET /trade/daily/price/history/{spid}/{grade}";

class TransferMarketPriceTest : public Tests::ClubTest {
protected:
    TransferMarketPriceTest() {
        registry.RegisterStores<TransferMarketState, TransferMarketPriceState, PreviewPlayerInfoState,
                                PlayerTooltipState>();
        registry.RegisterFlows<TransferMarketFlow>();
        SignIn();
    }

    const TransferMarketPriceState& Prices() const { return StateOf<TransferMarketPriceState>(); }

    /// The spid and grade of a history.
    static std::pair<std::int64_t, std::int64_t> Of(const PriceHistory& history) {
        return history ? std::pair(history->Spid, history->Grade) : std::pair<std::int64_t, std::int64_t>(0, 0);
    }

    std::vector<std::string> AskedHistories() const {
        std::vector<std::string> urls;
        for (const auto& request : server.Requests(HistoryRoute))
            urls.push_back(request.Path().substr(request.Path().find("/history/")));
        return urls;
    }
};

TEST_F(TransferMarketPriceTest, TheInformationGraphFollowsThePreviewedGradeAndAFailureLeavesNoGraph) {
    const Ref<PlayerExpanded> card = Cards().at(0);
    const Ref<PlayerExpanded> other = Cards().at(1);
    Do(ShowPlayerInformationPopupAction{card, {.Grade = 5}});
    EXPECT_EQ(Of(Prices().TradeHistory), std::pair(card->SpId(), std::int64_t{5}));
    EXPECT_EQ(Prices().TradeHistory->Price, Sandbox::World::PriceOf(Sandbox::World::GetCard(card->SpId()), 5));
    EXPECT_EQ(Prices().TradeHistory->History.size(), 30u);

    Do(PlayerInfoTooltipPopupConfirmedAction{
        .ServerPlayerId = card->ServerPlayerId(), .SpId = card->SpId(), .Grade = 7});
    EXPECT_EQ(Of(Prices().TradeHistory), std::pair(card->SpId(), std::int64_t{7}));

    // A player shown without a grade has no price, and is not asked for.
    Do(PlayerInfoTooltipPopupConfirmedAction{.ServerPlayerId = "", .SpId = card->SpId(), .Grade = 0});
    EXPECT_FALSE(Prices().TradeHistory);
    EXPECT_EQ(server.Requests(HistoryRoute).size(), 2u);

    server.Refuse(HistoryRoute, Sandbox::Refusal::BadRequest("NO"));
    Do(ShowPlayerInformationPopupAction{other, {}});
    EXPECT_FALSE(Prices().TradeHistory);

    // Closing goes back to the previewed card at its own grade, for the screen below.
    server.Heal();
    Do(PlayerInfoPopupClosedAction{});
    EXPECT_EQ(Of(Prices().TradeHistory), std::pair(other->SpId(), other->Grade()));
}

TEST_F(TransferMarketPriceTest, AComparisonAsksForTheFirstCardFirstAndKeepsWhatEachSideGot) {
    const Ref<PlayerExpanded> card = Cards().at(0);
    const std::string spid = std::to_string(card->SpId());
    Do(TradeBaseComparisonPriceHistoryRequestAction{card, 2, card, 6});
    EXPECT_EQ(AskedHistories(), (std::vector<std::string>{"/history/" + spid + "/2", "/history/" + spid + "/6"}));
    ASSERT_TRUE(Prices().ComparisonData);
    EXPECT_EQ(Of(Prices().ComparisonData->TradeHistory), std::pair(card->SpId(), std::int64_t{2}));
    EXPECT_EQ(Of(Prices().ComparisonData->TradeHistory2), std::pair(card->SpId(), std::int64_t{6}));
    EXPECT_FALSE(Prices().TradeHistory);

    server.Refuse("GET /trade/daily/price/history/{spid}/6", Sandbox::Refusal::BadRequest("NO"));
    Do(TradeBaseComparisonPriceHistoryRequestAction{card, 3, card, 6});
    EXPECT_EQ(Of(Prices().ComparisonData->TradeHistory), std::pair(card->SpId(), std::int64_t{3}));
    EXPECT_FALSE(Prices().ComparisonData->TradeHistory2);
}

} // namespace
} // namespace VEXO::Game
