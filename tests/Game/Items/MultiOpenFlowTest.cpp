/*
 * Runs whole batch openings against the sandbox server, from the request through the confirmation
 * popup, the server call, the loading screen and the animation to the result list. The fixture
 * puts in a server route that answers each pack unit with a numbered card, so the tests can tell
 * units apart. Popups come one after another, and each must be answered before the flow goes on.
 * The loading step also depends on the test clock, which has to be moved forward before playback
 * starts. Other tests cover refusals, a useless server answer, a second run after an early close
 * and the ban list.
 */
#include "Game/Store/Items/MultiOpen/MultiOpenFlow.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/MultiOpenPopups.h"
#include "Game/Rest/Items/IItemsApiErrorHandler.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Items/MultiOpen/MultiOpenState.h"
#include "Game/Store/LivePerformance/LivePerformanceActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "sandbox/Server/Call.h"
#include "tests/Support/ClubTest.h"

#include <gmock/gmock.h>

namespace VEXO::Game {
namespace {

using testing::ElementsAre;
using Info = GenericInfoPopupConfig;

// This is the route's pattern, under which the server files its requests; the real path, with the
// version filled in, is found in a request's Target.
constexpr auto MultiUseRoute = "POST /item/use/multi/{lp}";

/// Leaves every refusal to the central handler, which the fixture records.
struct NoItemNotices final : IItemsApiErrorHandler {
    bool TryInterceptItemUseError(const ApiError&) override { return false; }
    bool TryInterceptItemMultiUseError(const ApiError&) override { return false; }
};

class MultiOpenFlowTest : public Tests::ClubTest {
protected:
    MultiOpenFlowTest() {
        registry.RegisterStores<AccountState, ItemsState, TrainingCoachState, MultiOpenState>();
        registry.RegisterFlows<MultiOpenFlow>();
        Core::ServiceLocator::Register<IItemsApiErrorHandler>(MakeRef<NoItemNotices>());
        SignIn();
        // This value comes back in the request path, which the first test expects to be
        // /item/use/multi/w12.
        Do(LivePerformanceVersionClientAction{RefOf(Server::LivePerformanceVersionClient{.CurrVer = "w12"})});
        // Each unit of a pack gives one card, whose spid is the unit's number in the batch.
        server.AddRoutes([](Sandbox::Routes& routes) {
            routes.Post("/item/use/multi/{lp}", [](Sandbox::Call& call) {
                const auto request = call.Body<Server::MultiOpenRequest>();
                // Numbering starts from the request's position in the batch, so it would run on
                // across several requests: one with Current at 5 hands out spids 6 and 7. Distinct
                // spids also keep the cards from being folded together in the result.
                std::int64_t unit = request.Progress.Current;
                for (const auto& entry : request.Items) {
                    Json::Array cards;
                    for (std::int64_t given = 0; given < entry.Count; ++given)
                        cards.push_back(Server::ItemUseResult_PlayerPack{.Grade = 1, .Level = 1, .Spid = ++unit});
                    // The cards are sent under the item code of their entry. The two packs in the
                    // first test have different codes, so their cards go under separate keys.
                    call.SendAt(Server::ResourceEnums::MultiItemUseResult, std::to_string(entry.ItemData->Itemcode),
                                Json(cards));
                }
            });
        });
    }

    /// Leaves this many places free in the reserve.
    void FreeReservePlaces(std::int64_t places) {
        // The limit is the present reserve plus the places wanted, so a reserve of 20 with 5
        // places gives 25. It must be set before the run is requested, since that is when the
        // quantity is cut or refused.
        const auto reserve = PlayersHandler::GetReservePlayers(*StateOf<PlayersState>().ExpandedPlayers.Get());
        auto limits = MakeRef<Server::StaticRows<Server::StaticValue<std::int64_t>>>();
        limits->insert_or_assign("group_res_max_players",
                                 RefOf(Server::StaticValue<std::int64_t>{std::ssize(reserve) + places}));
        Do(TeamManagementUpdatedAction{limits});
    }

    // Makes a pack that is not part of the signed-in inventory. Its count of 9 covers every
    // quantity the tests ask for, the largest being 4, and its static row holds only default
    // values.
    static Ref<ItemExpanded> Pack(const std::string& id, std::int64_t code = 100200001) {
        return MakeRef<ItemExpanded>(RefOf(Server::Item{.Id = id, .Itemcode = code, .Count = 9}),
                                     RefOf(Server::StaticITEM{}));
    }

    // Answers the information popup that is open now. The flow may open the next one in response,
    // so two calls in a row can answer two different popups.
    void Confirm() { Answer<Info>(Info::Result{.Action = InfoPopupAction::Confirmed}); }

    const MultiOpenState& State() const { return StateOf<MultiOpenState>(); }
};

TEST_F(MultiOpenFlowTest, APackRunBeyondTheFreePlacesOpensOnlyThoseAndEndsOnTheResult) {
    FreeReservePlaces(5);
    // Seven units are asked for with five places free, so the run has to be cut by two.
    Do(MultiOpenRequestedAction{{Pack("A"), Pack("B", 100200002)}, {{"A", 3}, {"B", 4}}});

    ASSERT_TRUE(screens.OpenedPopup<Info>());
    // The first popup tells of the cut and names the free places; the second is the usual
    // confirmation, already with the reduced number.
    EXPECT_EQ(screens.OpenedPopup<Info>()->PopupDescription, "$M_TRADE_MARKETING_PACKOPENERROR_DESC");
    EXPECT_EQ(screens.OpenedPopup<Info>()->PopupDescriptionParam, "5");
    Confirm();
    ASSERT_TRUE(screens.OpenedPopup<Info>());
    EXPECT_EQ(screens.OpenedPopup<Info>()->PopupTitle, "$M_MULTI_ITEM_USE_CONFIRM_POPUP_TITLE");
    EXPECT_EQ(screens.OpenedPopup<Info>()->PopupDescriptionParam, "5");
    Confirm();

    ASSERT_TRUE(screens.OpenedPopup<MultiOpenLoadingScreenConfig>());
    // Both packs travel in one request. The cut falls on the end of the selection: A keeps its 3
    // units and B gets the remaining 2 of its 4.
    const auto requests = server.Requests(MultiUseRoute);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Target, "/item/use/multi/w12") << "the week's form version rides in the path";
    const auto sent = ParseJson<Server::MultiOpenRequest>(requests[0].Body);
    EXPECT_EQ(sent.Progress.Total, 5);
    ASSERT_EQ(sent.Items.size(), 2u);
    EXPECT_EQ(sent.Items[0].Count, 3);
    EXPECT_EQ(sent.Items[1].ItemId, "B");
    EXPECT_EQ(sent.Items[1].Count, 2);
    EXPECT_EQ(State().Opener->OpenItemCount(), 5);
    // Playback is still off right after the request went out; it turns on only once the clock has
    // moved on and pending work has settled.
    EXPECT_FALSE(State().PlayFX);

    Advance(1500_ms);
    Settle();
    EXPECT_TRUE(State().PlayFX);
    EXPECT_EQ(State().Progress, 1.f);
    // The loading screen's own result decides whether the animation follows, so the test has to
    // pass the flag for the next popup to open.
    Answer<MultiOpenLoadingScreenConfig>({.OpenMultiOpenAnimationScreen = true});
    ASSERT_TRUE(screens.OpenedPopup<MultiOpenAnimationScreenConfig>());
    Do(MultiOpenFinishedAction{});

    EXPECT_FALSE(State().IsMultiOpenEnabled);
    EXPECT_FALSE(State().PlayFX);
    EXPECT_EQ(screens.Requests.back(), "PlayerPackResultScreen");
    const auto& result = StateOf<ItemsState>().OpenedItemResult.Get();
    ASSERT_TRUE(result && result->OpenedTeamPackPlayers);
    // Five units gave five different spids, so nothing is folded and each card keeps its own
    // element.
    EXPECT_EQ(result->OpenedTeamPackPlayers->size(), 5u);
    EXPECT_TRUE(result->IsFromMultiOpen);
}

TEST_F(MultiOpenFlowTest, TheResultCountsOnlyGrantsOfOnePlayerAtOneGradeAndLevelAsOne) {
    FreeReservePlaces(50);
    // Answers the same path as the fixture's route, and the test relies on this later one being
    // used. All its cards share one spid and level, leaving the grade as the only difference.
    server.AddRoutes([](Sandbox::Routes& routes) {
        routes.Post("/item/use/multi/{lp}", [](Sandbox::Call& call) {
            const auto request = call.Body<Server::MultiOpenRequest>();
            Json::Array cards;
            for (const int grade : {1, 5, 1})
                cards.push_back(Server::ItemUseResult_PlayerPack{.Grade = grade, .Level = 1, .Spid = 42});
            call.SendAt(Server::ResourceEnums::MultiItemUseResult,
                        std::to_string(request.Items.at(0).ItemData->Itemcode), Json(cards));
        });
    });
    // With 50 places free there is no notice about a cut, so a single confirmation starts the run.
    Do(MultiOpenRequestedAction{{Pack("A")}, {{"A", 3}}});
    Confirm();
    Advance(1500_ms);
    Answer<MultiOpenLoadingScreenConfig>({.OpenMultiOpenAnimationScreen = true});
    Do(MultiOpenFinishedAction{});

    const auto& result = StateOf<ItemsState>().OpenedItemResult.Get();
    ASSERT_TRUE(result && result->OpenedTeamPackPlayers);
    std::vector<std::pair<std::int64_t, int>> grades;
    for (const auto& element : *result->OpenedTeamPackPlayers)
        grades.emplace_back(element->Result->Grade, element->Count);
    // The third card joins the first although a card of grade 5 came between them, and the order
    // follows the first appearance of each grade.
    EXPECT_THAT(grades, ElementsAre(std::pair<std::int64_t, int>{1, 2}, std::pair<std::int64_t, int>{5, 1}));
}

TEST_F(MultiOpenFlowTest, ClosingTheAnimationEarlyLetsTheNextRunWaitForItsAnswers) {
    FreeReservePlaces(50);
    // Both passes do the same; the second one shows whether the first left anything behind.
    for (int run = 0; run < 2; ++run) {
        Do(MultiOpenRequestedAction{{Pack("A")}, {{"A", 2}}});
        Confirm();
        if (run == 1) {
            // The first run's animation was closed: nothing may play before this run's answers are in.
            EXPECT_FALSE(State().PlayFX);
            // Progress is already full here while PlayFX is still off. The two are separate, and a
            // full progress alone does not start playback.
            EXPECT_EQ(State().Progress, 1.f);
        }
        Advance(1500_ms);
        Settle();
        ASSERT_TRUE(State().PlayFX);
        Answer<MultiOpenLoadingScreenConfig>({.OpenMultiOpenAnimationScreen = true});
        // Ends the run by the sequence action and by closing the animation popup, instead of by
        // MultiOpenFinishedAction as the tests above do. This way out must clear the playback
        // flag, the progress and the items to open as well.
        Do(ItemOpenSequenceFinishedAction{});
        Answer<MultiOpenAnimationScreenConfig>();
        EXPECT_FALSE(State().PlayFX);
        EXPECT_EQ(State().Progress, 0.f);
        EXPECT_FALSE(State().ItemsToOpen);
    }
}

TEST_F(MultiOpenFlowTest, ARequestWithoutAUsableAnswerFailsTheRunAndSendsNoMore) {
    FreeReservePlaces(50);
    // The answer looks successful, with status 200 and a true result, but its resource list holds
    // nothing for the pack. The run must take that as a failure. It has to be set up before the
    // confirmation sends the request.
    server.Answer(MultiUseRoute, {.Status = 200, .Body = R"({"result":true,"resources":[]})"});
    Do(MultiOpenRequestedAction{{Pack("A")}, {{"A", 2}}});
    Confirm();
    // The failure shows without moving the clock, so it does not wait for the loading time to
    // pass.
    EXPECT_TRUE(State().MultiOpenFailed);
    EXPECT_EQ(State().Progress, 0.f);
    EXPECT_FALSE(State().ItemsToOpen);
    // A repeated attempt would show up here as a second request.
    EXPECT_EQ(server.Requests(MultiUseRoute).size(), 1u);
}

TEST_F(MultiOpenFlowTest, APatchOfTheBanListTakesItsGroupOutOfTheNextInventory) {
    const auto pack = Pack("p1");
    Do(ExpandedItemsUpdatedAction{{pack}});
    // The pack is listed at first, which proves that the empty list at the end is the work of the
    // ban.
    ASSERT_EQ(State().MultiOpenItems->size(), 1u);
    ASSERT_TRUE(State().MultiOpenItems->front() == pack);

    // Patched in place, the list stays the same object; an empty list of conditions bans the whole group.
    auto table = StateOf<StaticDataState>().MultiItemUseBlackList;
    ASSERT_TRUE(table);
    table->insert_or_assign(pack->StaticItem->Group, {});
    Do(MultiItemUseBlackListUpdatedAction{table});
    // The same inventory is dispatched again because the ban is checked on the list built after
    // it.
    Do(ExpandedItemsUpdatedAction{{pack}});
    EXPECT_TRUE(State().MultiOpenItems->empty());
}

TEST_F(MultiOpenFlowTest, RefusalsSendNothing) {
    // With no place free the run is refused outright, before any question about the quantity. The
    // confirmation below only dismisses that notice.
    FreeReservePlaces(0);
    Do(MultiOpenRequestedAction{{Pack("A")}, {{"A", 2}}});
    ASSERT_TRUE(screens.OpenedPopup<Info>());
    EXPECT_EQ(screens.OpenedPopup<Info>()->PopupDescription, "$M_TRADE_MARKETING_NOPLAYER_DESC");
    Confirm();

    // Makes room again, so that the next refusals cannot come from a full reserve.
    FreeReservePlaces(50);
    const auto expired = Pack("old");
    // One second in the past by the sandbox server's clock, so the result does not depend on the
    // time of the machine running the test.
    expired->ServerItem->ExpireAt = server.Now().AddSeconds(-1);
    Do(MultiOpenRequestedAction{{expired}, {{"old", 1}}});
    EXPECT_EQ(screens.OpenedPopup<Info>()->PopupDescription, "$M_MULTI_ITEM_USE_EXPIRE_ERROR_POPUP_DESC");
    Confirm();

    // A team package has no batch opener.
    Do(MultiOpenRequestedAction{{Pack("team", 102500001)}, {{"team", 1}}});
    // Unlike the two refusals above, this one comes after the question: this call confirms the
    // run, and the popup read next is the error.
    Confirm();
    EXPECT_EQ(screens.OpenedPopup<Info>()->PopupDescription, "$M_MULTI_ITEM_USE_NETWORK_ERROR_ALL_POPUP_DESC");
    Confirm();

    // Checked once at the end, so it covers all three refusals together.
    EXPECT_TRUE(server.Requests(MultiUseRoute).empty());
    EXPECT_FALSE(State().ItemsToOpen);
}

} // namespace
} // namespace VEXO::Game
