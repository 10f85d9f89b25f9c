/*
 * Runs the agent requests from end to end without a user interface: actions go through the stores
 * and AgentSystemFlow to a sandbox server, and the tests read the resulting state, the screens
 * asked for and the requests that the server received. Server and client hold separate copies of
 * the account, so a change made through server.Run shows in the client only after a fetch, by Open
 * or ReloadAccount. Each test calls Open before it looks up or fills a request. Materials are
 * chosen per request and slot, and Send submits the request that was opened last.
 */
#include "Game/Store/AgentSystem/AgentSystemFlow.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/World/World.h"
#include "tests/Support/ClubTest.h"

#include <fmt/format.h>

namespace VEXO::Game {
namespace {

using enum AgentSummaryState;

class AgentSystemFlowTest : public Tests::ClubTest {
protected:
    // The stores are registered before the flow, and the sign-in comes last so that it runs with
    // both in place.
    AgentSystemFlowTest() {
        registry.RegisterStores<AccountState, VipSystemState, ItemsState, TrainingCoachState, AgentSystemState>();
        registry.RegisterFlows<AgentSystemFlow>();
        SignIn();
    }

    const AgentSystemState& Agents() const { return StateOf<AgentSystemState>(); }

    // Looks in the current state at each call, so a test sees the request as the latest action
    // left it. Null means that the list does not hold the id.
    Ref<AgentSummaryExpanded> Request(const std::string& id) const {
        for (const auto& summary : Agents().SummariesExpanded.Get()) {
            if (summary->Id() == id)
                return summary;
        }
        return nullptr;
    }

    // Needs a request that is in the list, so Open has to come first.
    AgentSummaryState StateOfRequest(const std::string& id) const { return Request(id)->State(); }

    void Open() { Do(AgentSystemScreenOpenedAction{}); }

    // Sets the cooldown on the server alone, counted from the server's clock. Set before Open, it
    // arrives with the list; set later, the client does not know of it until the next fetch and
    // can still send the request.
    void CoolDown(const std::string& id, TimeSpan span) {
        server.Run([&](Sandbox::Backend& host) {
            Sandbox::Agents::StartCooldown(host.Accounts().At(user.Id), id, host.Now() + span);
        });
    }

    /// Gives the user a card that the striker's request takes: a forward over 90.
    Ref<PlayerExpanded> StarCard() {
        // Takes the first card that fits, so two calls can grant the same spid. Each grant has an
        // id of its own, and the tests tell the cards apart by that.
        const auto star = std::ranges::find_if(Sandbox::World::Cards(), [](const auto& card) {
            return card.Overall >= 90 && Sandbox::Agents::Plays(card.Position, Sandbox::Agents::Forwards);
        });
        std::string id;
        server.Run([&](Sandbox::Backend& host) {
            id = Sandbox::Cards::Grant(host, host.Accounts().At(user.Id),
                                       {.Spid = star->Spid, .State = Sandbox::Cards::Reserve})
                     ->Id;
        });
        // The card was granted on the server, so the client has to load the account again before
        // Card can find it.
        ReloadAccount();
        return Card(id);
    }

    Server::AgentSubmitRequest::AgentItem Material(std::int64_t code, std::int64_t count) {
        Server::AgentSubmitRequest::AgentItem item{.Count = count, .ItemCode = code};
        server.Run([&](Sandbox::Backend& host) {
            // Only a held item that expires gives the material its id; otherwise ItemId keeps its
            // default. If several entries of the code expire, the last one counts.
            for (const auto& held : host.Accounts().At(user.Id).Edit<Sandbox::Items::Inventory>().Items) {
                if (held->Itemcode == code && held->ExpireAt)
                    item.ItemId = held->Id;
            }
        });
        return item;
    }

    /// As the condition screen does, once the request is open and filled.
    void Send(std::int64_t repeat = 1) { Do(AgentSystemQuestSubmissionRequestedAction{repeat}); }

    // Asks whether the request has an entry, not whether a slot is filled: an entry whose last
    // card was taken out is still there and counts. Chosen coaches are not looked at.
    bool HasMaterials(const std::string& id) const {
        return Agents().MaterialPlayers.contains(id) || Agents().MaterialItems.contains(id);
    }

    // The first action only notes the new pin in the state; closing the information screen is what
    // sends it. Without the second action nothing is saved.
    void Pin(const std::string& id, bool pinned) {
        Do(AgentQuestPinStateChangedAction{id, pinned});
        Do(AgentQuestInfoScreenClosedAction{});
    }
};

TEST_F(AgentSystemFlowTest, OpeningTheListFetchesTheRequestsOfEveryKindAndTheirCategories) {
    Open();
    const auto asked = server.Requests("GET /agent");
    ASSERT_EQ(asked.size(), 1U);
    // The encoded %5B%5D is "[]", so the kinds 0, 1 and 3 go out as one list in a single fetch.
    EXPECT_EQ(asked.front().Target, "/agent?types%5B%5D=0&types%5B%5D=1&types%5B%5D=3");
    EXPECT_EQ(server.Requests("GET /agent/category").size(), 1U);

    // Categories are checked by position, so the order in which they are listed is part of what is
    // expected.
    ASSERT_EQ(Agents().CategoriesExpanded.Get().size(), 4U);
    EXPECT_EQ(Agents().CategoriesExpanded.Get()[1]->Type(), AgentCategoryType::Special);
    EXPECT_EQ(Agents().CategoriesExpanded.Get()[3]->Type(), AgentCategoryType::Exchange);
    ASSERT_EQ(Agents().SummariesExpanded.Get().size(), 6U);
    EXPECT_FALSE(Agents().AgentItemConditionCodes.empty());
    EXPECT_EQ(Agents().Config->UsageDays, 7);

    // The record that the state lists carries the pin and order that the expansion wrote into it.
    const auto striker = Request(Sandbox::Agents::StrikerRequest);
    // Compares addresses, not contents. Both have to be the very same record, or a pin written
    // through one would not show in the other.
    EXPECT_EQ(striker->Record().Get(), Agents().Summaries.front().Get());
    EXPECT_EQ(Agents().Summaries.front()->Pin, std::optional(false));
    EXPECT_EQ(striker->IndividualRemainCount(), 3);
    // The material type is a set of flags. The striker's request takes cards and items, and the
    // keeper's has Bound in place of Player.
    EXPECT_EQ(striker->MaterialType(), AgentSystemMaterialType::Player | AgentSystemMaterialType::Item);
    EXPECT_EQ(Request(Sandbox::Agents::KeeperRequest)->MaterialType(),
              AgentSystemMaterialType::Bound | AgentSystemMaterialType::Item);
    EXPECT_EQ(Request(Sandbox::Agents::BronzeRequest)->IsRepeatable(), true);

    // A special request opens the information of requests bought through the market.
    Do(AgentSummarySelectedAction{Sandbox::Agents::KeeperRequest});
    EXPECT_EQ(screens.Requests.back(), ScreenNames::AgentSystemTmAcqInfoScreen);
    // Opening a request also selects one of its sub-requests, without an action of its own.
    EXPECT_EQ(Agents().CurrentlySelectedSubRequestId, std::optional<std::string>("6600000000000000000000c5"));
}

TEST_F(AgentSystemFlowTest, WithUsageDaysEachRequestCarriesItsUseAndTheSortByUseOrdersByIt) {
    Open();
    ASSERT_GT(Agents().Config->UsageDays, 0) << "the sort by use is offered";
    // A request's use is its place by use, so that the sort, which puts the lowest first, puts the most used first.
    std::vector<std::int64_t> places;
    for (const auto& summary : Agents().SummariesExpanded.Get())
        places.push_back(summary->Use().value_or(0));
    // A request without a use counts as 0 and would sort to the front, where 1 is expected. The
    // loop thus shows both that each request has a use and that the places run 1, 2, 3 and so on
    // without gaps or ties.
    std::ranges::sort(places);
    for (std::size_t index = 0; index < places.size(); ++index)
        EXPECT_EQ(places[index], static_cast<std::int64_t>(index) + 1);
    const auto& category = *Agents().CategoriesExpanded.Get().front();
    const DateTime now = registry.GetStore<SyncTimeState::Store>().SynchronizedDate();
    const auto sorted = AgentSystemHandler::GetFilteredSortedPinnedAgentList(
        {.Sort = QuestListSortType::UseRate}, category, Agents().SummariesExpanded.Get(), now);
    // With fewer than two requests there would be no neighbours to compare, and the loop would
    // prove nothing about the order.
    ASSERT_GE(sorted.size(), 2U);
    for (std::size_t index = 0; index < sorted.size(); ++index) {
        // Stops the test if the use is absent, because the comparison below reads its value.
        ASSERT_TRUE(sorted[index]->Use()) << sorted[index]->Title();
        if (index > 0)
            EXPECT_LE(*sorted[index - 1]->Use(), *sorted[index]->Use());
    }
}

TEST_F(AgentSystemFlowTest, MaterialsThatHaveGoneAreForgottenWhenTheRequestIsOpenedAgain) {
    using Sandbox::Agents::StrikerRequest;
    Open();
    const auto star = StarCard();
    Do(AgentMaterialPlayerSelectedAction{StrikerRequest, 0, star});
    // The card is still there, so opening the request keeps the choice. This shows that the later
    // loss comes from the card's removal and not from the opening itself.
    Do(AgentSummarySelectedAction{StrikerRequest});
    EXPECT_TRUE(HasMaterials(StrikerRequest));

    // The card leaves the server's copy of the account here and the client's with the reload. The
    // slots are looked at after the next opening.
    server.Run(
        [&](Sandbox::Backend& host) { Sandbox::Cards::Remove(host.Accounts().At(user.Id), star->ServerPlayerId()); });
    ReloadAccount();
    Do(AgentSummarySelectedAction{StrikerRequest});
    EXPECT_FALSE(HasMaterials(StrikerRequest));
}

TEST_F(AgentSystemFlowTest, ACardLockedAfterItWasChosenLeavesTheSlotsOfEveryRequest) {
    using Sandbox::Agents::DefendersRequest;
    using Sandbox::Agents::StrikerRequest;
    Open();
    const auto star = StarCard();
    const auto other = StarCard();
    Do(AgentMaterialPlayerSelectedAction{StrikerRequest, 0, star});
    Do(AgentMaterialPlayerSelectedAction{DefendersRequest, 0, other});
    // The star sits in slot 0 of one request and in slot 1 of the other, where slot 0 holds a
    // different card. It therefore has to be found by its id; clearing by slot number would take
    // the wrong card.
    Do(AgentMaterialPlayerSelectedAction{DefendersRequest, 1, star});

    // The lock is dated 5 seconds back, so it has already begun when the client reads it.
    server.Run([&](Sandbox::Backend& host) {
        Sandbox::Cards::Edit(host.Accounts().At(user.Id), star->ServerPlayerId()).Lockinfo =
            RefOf(Server::Lock{.LockedAt = host.Now() - 5_s});
    });
    ReloadAccount();
    // No request is opened after the reload, so the new account data alone takes the card out. The
    // entry itself stays, with no slots in it; had it been removed, at would throw.
    EXPECT_TRUE(Agents().MaterialPlayers.at(StrikerRequest)->empty());
    const auto& defenders = *Agents().MaterialPlayers.at(DefendersRequest);
    EXPECT_EQ(defenders.size(), 1U);
    EXPECT_EQ(defenders.ValueOr(0), other->ServerPlayerId()) << "the other card stays where it was";
}

TEST_F(AgentSystemFlowTest, ACoachThatHasGoneEmptiesTheRequestsSlotsOnceTheCoachesAreKnown) {
    using Sandbox::Agents::StrikerRequest;
    Open();
    // The list comes with the action itself, so the test decides when the coaches become known and
    // which of them there are.
    const auto coaches = [this](std::vector<std::string> ids) {
        TrainerList trainers;
        for (auto& id : ids)
            trainers.push_back(RefOf(Server::Trainer{.Id = std::move(id)}));
        Do(FilteredCoachesDataUpdatedAction{trainers, TrainerList()});
    };
    Do(AgentMaterialCoachSelectedAction{StrikerRequest, 0, "coach-b"});
    // Before the coaches have come nothing tells that the chosen one has gone.
    Do(AgentSummarySelectedAction{StrikerRequest});
    EXPECT_TRUE(Agents().MaterialCoaches.contains(StrikerRequest));

    // Now the coaches are known and the chosen one is among them, so the choice has to survive the
    // opening.
    coaches({"coach-a", "coach-b"});
    Do(AgentSummarySelectedAction{StrikerRequest});
    EXPECT_TRUE(Agents().MaterialCoaches.contains(StrikerRequest));

    // With the chosen coach missing from the known ones, opening the request drops its whole
    // entry, not just slot 0.
    coaches({"coach-a"});
    Do(AgentSummarySelectedAction{StrikerRequest});
    EXPECT_FALSE(Agents().MaterialCoaches.contains(StrikerRequest));
}

TEST_F(AgentSystemFlowTest, CooldownsThatEndAtTheSameSecondBothEndThenWithoutAnotherFetch) {
    // Set before Open so that all three arrive with the one fetch. Two end together after 10
    // seconds and the third after 20, so a timer that ended only one request, or did not start
    // again for the next end, would be noticed.
    CoolDown(Sandbox::Agents::StrikerRequest, 10_s);
    CoolDown(Sandbox::Agents::DefendersRequest, 10_s);
    CoolDown(Sandbox::Agents::BronzeRequest, 20_s);
    Open();
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::StrikerRequest), CooldownTime);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::DefendersRequest), CooldownTime);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::KeeperRequest), Enabled);

    // Counted from Open, 9 seconds is before the first end, 9 + 2 = 11 lies between the two, and
    // 11 + 10 = 21 is past both.
    Advance(9_s);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::StrikerRequest), CooldownTime);
    Advance(2_s);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::StrikerRequest), Enabled);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::DefendersRequest), Enabled);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::BronzeRequest), CooldownTime);
    Advance(10_s);
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::BronzeRequest), Enabled);
    // The one fetch is the one that Open made, so the requests were enabled by the client's own
    // timer.
    EXPECT_EQ(server.Requests("GET /agent").size(), 1U);
}

TEST_F(AgentSystemFlowTest, AResetThatHasComeBeforeTheTimerStartsIsEndedAtOnce) {
    CoolDown(Sandbox::Agents::StrikerRequest, 5_s);
    Open();
    ASSERT_EQ(StateOfRequest(Sandbox::Agents::StrikerRequest), CooldownTime);
    // The list comes again after the reset, but the copy it is built from is still the old one.
    Skip(6_s);
    // Sends in the same list, which still says CooldownTime. The reset was due after 5 seconds and
    // 6 have passed, so no time is left to wait for, and the flow has to enable the request during
    // this very action.
    Do(AgentSystemSummariesExpandedUpdatedAction{Agents().SummariesExpanded.Get()});
    EXPECT_EQ(StateOfRequest(Sandbox::Agents::StrikerRequest), Enabled);
}

TEST_F(AgentSystemFlowTest, APinTakesTheNextPlaceAndIsKeptByTheServer) {
    Open();
    Pin(Sandbox::Agents::KeeperRequest, true);
    Pin(Sandbox::Agents::BronzeRequest, true);
    // Places follow the order of pinning and start at 1. The noted pin is gone from CachedPinData
    // once it has been saved.
    EXPECT_EQ(Request(Sandbox::Agents::KeeperRequest)->Order(), std::optional<std::int64_t>(1));
    EXPECT_EQ(Request(Sandbox::Agents::BronzeRequest)->Order(), std::optional<std::int64_t>(2));
    EXPECT_FALSE(Agents().CachedPinData);

    // A toggle that ends where it began sends nothing.
    Do(AgentQuestPinStateChangedAction{Sandbox::Agents::StrikerRequest, true});
    // The action before turned the pin on without closing the screen; this turns it off and
    // closes. The count therefore stays at the 2 saves from above.
    Pin(Sandbox::Agents::StrikerRequest, false);
    EXPECT_EQ(server.Requests("POST /agent/pin").size(), 2U);

    // Unpinning clears the place as well as the pin. The remaining pin does not move up: the
    // bronze request still has place 2 after the next fetch.
    Pin(Sandbox::Agents::KeeperRequest, false);
    EXPECT_EQ(Request(Sandbox::Agents::KeeperRequest)->Pin(), std::optional(false));
    EXPECT_EQ(Request(Sandbox::Agents::KeeperRequest)->Order(), std::nullopt);

    // Fetches again, so the values below are those that the server kept and not just what the
    // client wrote into its own state.
    Open();
    EXPECT_EQ(Request(Sandbox::Agents::BronzeRequest)->Pin(), std::optional(true));
    EXPECT_EQ(Request(Sandbox::Agents::BronzeRequest)->Order(), std::optional<std::int64_t>(2));
    EXPECT_EQ(Request(Sandbox::Agents::KeeperRequest)->Pin(), std::optional(false));

    // A failed save leaves the pin as it was.
    server.Refuse("POST /agent/pin", Sandbox::Refusal::BadRequest("closed"));
    Pin(Sandbox::Agents::StrikerRequest, true);
    EXPECT_EQ(Request(Sandbox::Agents::StrikerRequest)->Pin(), std::optional(false));
    TakeLogs("closed");
}

TEST_F(AgentSystemFlowTest, ASentRequestShowsItsResultAndMovesOnOnlyAtTheNextFetch) {
    using Sandbox::Agents::StrikerRequest;
    Open();
    const auto star = StarCard();
    ASSERT_TRUE(star);
    Do(AgentSummarySelectedAction{StrikerRequest});
    EXPECT_EQ(screens.Requests.back(), ScreenNames::AgentSystemQuestInfoScreen);
    Do(AgentMaterialPlayerSelectedAction{StrikerRequest, 0, star});
    Do(AgentMaterialItemSelectedAction{StrikerRequest, 0, Material(Sandbox::Items::Codes::BronzeBpCard, 1)});
    // Puts the same card into a second request, which is not sent, to see what becomes of it
    // there.
    Do(AgentMaterialPlayerSelectedAction{Sandbox::Agents::DefendersRequest, 1, star});
    Send();

    const auto submission = Agents().SubmissionData;
    ASSERT_TRUE(submission);
    EXPECT_TRUE(submission->AgentSubmitResult->Success);
    EXPECT_EQ(submission->AgentSubmitResult->Requestid, StrikerRequest);
    // The submission keeps its own record of the materials, so the card sent can still be read
    // after the request's slots have been emptied.
    EXPECT_EQ(submission->MaterialPlayers->ValueOr(0), star->ServerPlayerId());
    EXPECT_EQ(submission->AgentSubmitResult->Selectedplayer.size(), 1U);
    EXPECT_EQ(screens.Requests.back(), ScreenNames::AgentSystemQuestResultScreen);
    // The card sent is taken from every other request's slots too.
    EXPECT_FALSE(HasMaterials(StrikerRequest));
    // The sent request loses its entry altogether, while this one keeps an entry that is merely
    // empty.
    EXPECT_TRUE(Agents().MaterialPlayers.at(Sandbox::Agents::DefendersRequest)->empty());
    EXPECT_EQ(server.Requests("POST /agent/submit/{request}").front().Target,
              std::string("/agent/submit/") + StrikerRequest + "?lpver=");

    Open();
    // The server started the cooldown when it took the request, and the client sees it with this
    // fetch. The remaining count goes from the 3 of a fresh list to 2.
    EXPECT_EQ(StateOfRequest(StrikerRequest), CooldownTime);
    EXPECT_EQ(Request(StrikerRequest)->IndividualRemainCount(), 2);
}

TEST_F(AgentSystemFlowTest, ARefusedSubmissionShowsOnePopupAndEmptiesTheSlotsAndAnUnansweredOneNone) {
    using Sandbox::Agents::StrikerRequest;
    struct Case {
        const char* Name;
        // Runs inside the loop just before the request is opened, so what it sets up on the server
        // meets that case's own submission.
        std::function<void()> Arrange;
        std::string Description;
        std::string Title = "$M_AGENT_MAIN_POPUP_TITLE";
    };
    // A refusal gives its reason, and an answer that came unreadable where to see what came of it. None shows the
    // agents' title in place of a description.
    const Case cases[] = {
        {"no materials", [] {}, "$M_AGENT_CONDITION_NOT_MATCHED"},
        {"cooling down", [&] { CoolDown(StrikerRequest, 1_h); }, "$M_AGENT_REQUEST_ON_COOLDOWN"},
        {"an unknown reason",
         [&] { server.Refuse("POST /agent/submit/{request}", Sandbox::Refusal(39000400, "CLOSED_FOR_LUNCH"), 1); },
         "CLOSED_FOR_LUNCH"},
        {"a result without a body",
         [&] {
             // The answer claims success and names the resource, but there is no body from which a
             // result could be read.
             server.Answer(
                 "POST /agent/submit/{request}",
                 {.Body = R"({"result": true, "timestamp": 1, "resources": [{"resource": "AgentSubmitResult"}]})"}, 1);
         },
         "$M_AGENT_SUBMIT_UNREADABLE"},
        {"a result that cannot be read",
         [&] {
             // Here the body is present, but success is a string where a truth value is expected,
             // so reading it fails. The player gets the same text as for the absent body.
             server.Answer("POST /agent/submit/{request}", {.Body = R"({"result": true, "timestamp": 1,
                                        "resources": [{"resource": "AgentSubmitResult", "body": {"success": "yes"}}]})"},
                           1);
         },
         "$M_AGENT_SUBMIT_UNREADABLE"},
    };
    Open();
    for (const auto& [name, arrange, description, title] : cases) {
        arrange();
        // Opened and filled afresh in each round, because the refusal in the round before emptied
        // the slots and led back to the list.
        Do(AgentSummarySelectedAction{StrikerRequest});
        Do(AgentMaterialItemSelectedAction{StrikerRequest, 0, Material(Sandbox::Items::Codes::BronzeBpCard, 1)});
        Send();
        const auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
        ASSERT_TRUE(popup) << name;
        EXPECT_EQ(popup->PopupDescription, description) << name;
        EXPECT_EQ(popup->PopupTitle, title) << name;
        // Answered before the next round, where a popup still open could be taken for the new one.
        Answer<GenericInfoPopupConfig>();
        EXPECT_EQ(screens.Requests.back(), ScreenNames::AgentSystemQuestListScreen) << name;
        EXPECT_FALSE(HasMaterials(StrikerRequest)) << name;
        EXPECT_FALSE(Agents().SubmissionData) << name;
    }

    // An answer that never came has no popup of its own: the notice of the finding out speaks, over the list.
    server.Drop("POST /agent/submit/{request}", 1);
    Do(AgentSummarySelectedAction{StrikerRequest});
    Do(AgentMaterialItemSelectedAction{StrikerRequest, 0, Material(Sandbox::Items::Codes::BronzeBpCard, 1)});
    Send();
    EXPECT_FALSE(screens.OpenedPopup<GenericInfoPopupConfig>());
    EXPECT_EQ(screens.Requests.back(), ScreenNames::AgentSystemQuestListScreen);
    TakeLogs("SubmitRequest");
    TakeLogs("AgentSystemFlow: success");
}

TEST_F(AgentSystemFlowTest, ARepeatedRequestWaitsOnTheLoadingScreenAndCountsItsRepetitions) {
    using Sandbox::Agents::BronzeRequest;
    Open();
    Do(AgentSummarySelectedAction{BronzeRequest});
    Do(AgentMaterialItemSelectedAction{BronzeRequest, 0, Material(Sandbox::Items::Codes::BronzeBpCard, 4)});
    // With 5 repetitions the loading screen comes first, whereas a single request goes straight to
    // its result.
    Send(5);
    ASSERT_TRUE(Agents().SubmissionData);
    EXPECT_EQ(Agents().SubmissionData->AgentSubmitResult->Count->Requests, 5);
    EXPECT_TRUE(Agents().IsRepeatRequestInProgress.Get());
    EXPECT_EQ(screens.Requests.back(), ScreenNames::AgentSystemMultiRequestLoadingScreen);

    // The answer starts the count afresh, and each check reports more of it done.
    ASSERT_TRUE(Agents().MultiRequestProgress.Get());
    EXPECT_EQ(Agents().MultiRequestProgress->Curr, 0);
    EXPECT_EQ(Agents().MultiRequestProgress->Total, 5);
    Do(AgentQuestRepeatRequestCheckAction{});
    // The first check takes the count from 0 to 2. Three more bring it to 5, where it stops at the
    // total.
    EXPECT_EQ(Agents().MultiRequestProgress->Curr, 2);
    for (int check = 0; check < 3; ++check)
        Do(AgentQuestRepeatRequestCheckAction{});
    EXPECT_EQ(Agents().MultiRequestProgress->Curr, 5);

    // The loading screen hands the answer on once the repetitions are done.
    Do(AgentSystemSubmissionResponseSuccessfullyReceivedAction{Agents().SubmissionData});
    EXPECT_EQ(screens.Requests.back(), ScreenNames::AgentSystemQuestResultScreen);
    // No repetition failed here, so these two actions open no popup. The next test sends the same
    // two after an answer that counts failures and does get one.
    Do(AgentQuestRepeatRequestFinishedAction{false});
    Do(AgentQuestRepeatRequestCheckFailedAction{});
    EXPECT_FALSE(screens.OpenedPopup<GenericInfoPopupConfig>());
}

TEST_F(AgentSystemFlowTest, ARepeatThatTheServerCutsShortSaysSoWhereItStopsOrOnTheResult) {
    using Sandbox::Agents::BronzeRequest;
    // The server's own count of the repetitions it took and of those that failed.
    const auto answerCounting = [&](int requests, int failures) {
        server.Answer("POST /agent/submit/{request}",
                      {.Body = fmt::format(R"({{"result": true, "timestamp": 1, "resources": [
                                              {{"resource": "AgentSubmitResult",
                                               "body": {{"success": true, "requestid": "{}",
                                                        "count": {{"requests": {}, "failures": {}}}}}}}]}})",
                                           BronzeRequest, requests, failures)},
                      1);
    };
    // Both rounds start from the same opened request and filled slot, so that they differ in the
    // server's counts and not in what was sent.
    const auto fill = [&] {
        Do(AgentSummarySelectedAction{BronzeRequest});
        Do(AgentMaterialItemSelectedAction{BronzeRequest, 0, Material(Sandbox::Items::Codes::BronzeBpCard, 4)});
    };
    Open();

    // None taken: the player is told and stays where he sent it from.
    fill();
    answerCounting(0, 0);
    // Remembers how many screens had been asked for, so that the check below sees just those that
    // came with the answer. A popup is recorded there under its name, which is why one entry is
    // still expected.
    const auto sentFrom = screens.Requests.size();
    Send(5);
    auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupTitle, "$M_AGENT_GROWTH_UX_REPEAT_017");
    EXPECT_EQ(popup->PopupDescription, "$M_AGENT_GROWTH_UX_REPEAT_018");
    EXPECT_EQ(popup->ConfirmButtonText, "$M_AGENT_GROWTH_UX_REPEAT_020");
    Answer<GenericInfoPopupConfig>();
    // Nothing was taken, so no repetition may count as running, although 5 were asked for.
    EXPECT_FALSE(Agents().IsRepeatRequestInProgress.Get());
    EXPECT_EQ(std::vector(screens.Requests.begin() + static_cast<std::ptrdiff_t>(sentFrom), screens.Requests.end()),
              std::vector<std::string>{GenericInfoPopupConfig::PopupName})
        << "no screen opens";

    // Some failed: the result screen says so once it opens.
    Do(AgentSystemRewardScreenWasHiddenAction{});
    fill();
    // Now 5 were taken and 2 of them failed. Repetitions are under way, so the loading screen
    // opens as it does when none fails, and the failures are not told until the result is shown.
    answerCounting(5, 2);
    Send(5);
    EXPECT_EQ(screens.Requests.back(), ScreenNames::AgentSystemMultiRequestLoadingScreen);
    Do(AgentSystemSubmissionResponseSuccessfullyReceivedAction{Agents().SubmissionData});
    EXPECT_EQ(screens.Requests.back(), ScreenNames::AgentSystemQuestResultScreen);
    // These follow the opening of the result screen, as in the test before. This time the counted
    // failures bring up a popup, with a description other than the one for a repeat of which
    // nothing was taken.
    Do(AgentQuestRepeatRequestFinishedAction{false});
    Do(AgentQuestRepeatRequestCheckFailedAction{});
    popup = screens.OpenedPopup<GenericInfoPopupConfig>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupDescription, "$M_AGENT_GROWTH_UX_REPEAT_019");
    EXPECT_EQ(popup->ConfirmButtonText, "$M_AGENT_GROWTH_UX_REPEAT_020");
}

} // namespace
} // namespace VEXO::Game
