#include "Core/Utils/ColorExtensions.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/TutorialPopups.h"
#include "Game/Rest/Tutorial/TutorialApi.h"
#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/Events/EventsActions.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Missions/MissionsActions.h"
#include "Game/Store/Missions/MissionsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Tutorial/TutorialState.h"
#include "sandbox/Endpoints/Guides.h"
#include "sandbox/Endpoints/Profile.h"
#include "tests/Support/Holdings.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/ShortMatches.h"

#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;

class ChallengesJourney : public Journey {
protected:
    void OpenChallenges() {
        Tap("challengeButton");
        WaitForScreen("ChallengesScreen");
    }

    void Swipe(float distance, const std::string& expectedTitle) {
        Drag("eventName", {distance, 0});
        Advance(300_ms);
        ASSERT_EQ(TextOf("eventName"), expectedTitle);
    }

    // Every label at or below the node that is drawn with some text.
    static std::vector<Node> LabelsOnShow(const Node& node) {
        std::vector<Node> labels;
        if (!node.IsActive())
            return labels;
        if (node.Has("markup") && !Text(node).GetText().empty() && node.Alpha() > 0)
            labels.push_back(node);
        for (const Node& child : node.Children())
            for (Node& label : LabelsOnShow(child))
                labels.push_back(std::move(label));
        return labels;
    }

    /// Goes from the hub to the match squad screen, with the guide unseen and the fault armed on the way.
    void OpenMatchSquadWithUnseenGuide(std::int64_t guideId, const std::function<void()>& arm) {
        const auto user = EnterHub();
        LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::Guides::Forget(host.Accounts().At(user.Id), guideId); });
        Await(Core::ServiceLocator::Get<TutorialApi>().RequestTutorialStateRefresh());
        Tap("playButton");
        WaitForScreen(ScreenNames::PlacementMatchDashboardScreen);
        arm();
        Tap("proceedButton");
    }

    void ExpectTheMatchSquadUsable() {
        EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::PreMatchScreen);
        EXPECT_FALSE(Screens().OpenConfig<TutorialBlackScreenConfig>());
        EXPECT_FALSE(Screens().IsNavigationBlocked());
        EXPECT_FALSE(Stores().GetState<MatchupState>().IsTutorialActive);
        EXPECT_TRUE(Button(Find("proceedButton")).IsInteractable());
    }

    void SeedUnseenGuide(std::int64_t guideId) {
        const auto user = SignIn();
        LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::Guides::Forget(host.Accounts().At(user.Id), guideId); });
        Await(Core::ServiceLocator::Get<TutorialApi>().RequestTutorialStateRefresh());
    }
};

TEST_F(ChallengesJourney, MissionsFillTheGauge) {
    const auto user = EnterHub();
    OpenChallenges();
    WaitForText("Play three ranked matches (0/3)");
    EXPECT_EQ(TextOf("acquisitionCounterText") + TextOf("acquisitionMaximumText"), "15/100");
    Advance(1500_ms);
    const auto timeLeft = TextOf("timeLeftText");
    Advance(1_s);
    EXPECT_NE(TextOf("timeLeftText"), timeLeft);
    const float barLength = Find("progressBar").Rect().Width();
    EXPECT_GT(barLength, Find("first").Rect().LocalPosition().X);
    EXPECT_LT(barLength, Find("second").Rect().LocalPosition().X);
    // What is done sinks below what is not.
    EXPECT_TRUE(TextOf("missionsScroll").starts_with("Play a ranked match (0/1)"));

    {
        // A reward that the server gives no count shows no points, and the bar passes it by on its way to the next.
        auto gauge = MakeRef<Server::MissionGauges>(*Stores().GetState<MissionsState>().MissionGauge);
        const Ref<Server::MissionGauges> shown = Stores().GetState<MissionsState>().MissionGauge;
        gauge->Rewards.at(0) = MakeRef<Server::MissionGaugesReward>(*gauge->Rewards.at(0));
        gauge->Rewards.at(0)->Count.reset();
        gauge->PreviousPoint = gauge->MyPoint;
        Stores().Dispatch(MissionGaugeUpdatedAction{gauge});
        ASSERT_TRUE(RunUntil([&] { return TextOf("first/pointsText").empty(); }));
        EXPECT_LT(Find("progressBar").Rect().Width(), Find("first").Rect().LocalPosition().X);
        Screenshot("ChallengesScreen-uncountedReward");
        Stores().Dispatch(MissionGaugeUpdatedAction{shown});
        ASSERT_TRUE(RunUntil([&] { return !TextOf("first/pointsText").empty(); }));
    }

    Tap("second/tooltipButton");
    EXPECT_EQ(TextOf("rewardTooltip"), "Reward 2 | Bronze Player Pack | x3");
    Screenshot("ChallengesScreen-reward");
    Tap("currencyTooltipButton");
    EXPECT_TRUE(IsShown("vellCashTooltip"));
    EXPECT_FALSE(IsShown("rewardTooltip"));
    // The back key closes the tooltip before it may leave, and the tooltip opens again at the next tap.
    PressBack();
    Advance(500_ms);
    EXPECT_EQ(Screens().GetTopScreenName(), "ChallengesScreen");
    EXPECT_FALSE(IsShown("vellCashTooltip"));
    Tap("second/tooltipButton");
    Advance(100_ms);
    EXPECT_TRUE(IsShown("rewardTooltip"));

    // What the server no longer sends leaves the list and its sums, even when the countdown ticks in the same frame.
    auto missions = Stores().GetState<MissionsState>().Missions;
    std::erase_if(missions, [](const Ref<Server::Mission>& mission) { return mission->Count >= mission->MaxCount; });
    std::int64_t points = 0;
    for (const auto& mission : missions)
        points += mission->Point;
    Stores().Dispatch(MissionsUpdatedAction{missions});
    Stores().Dispatch(MissionTimerUpdatedAction{Stores().GetState<MissionsState>().ResetTimeLeft});
    EXPECT_TRUE(RunUntil([&] { return TextOf("acquisitionMaximumText") == "/" + std::to_string(points); }));
    EXPECT_EQ(TextOf("acquisitionCounterText"), "0");
    EXPECT_FALSE(ShowsText("Sign in today (1/1)"));

    // The arrow leaves as the back key does.
    Tap("backButton");
    WaitForScreen("FantasyTeamMainScreen");

    // The next day's gauge, and what the server paid meanwhile, must replace what the store still holds.
    LocalServer.AdvanceClock(24_h);
    LocalServer.Edit(
        user.Id, [](Sandbox::Account& account) { account.Edit<Sandbox::Profile>().Record.Currency->Vellcash += 15; });
    Tap("challengeButton");
    Advance(2_s);
    EXPECT_EQ(TextOf("currencyAmountText"), "30");
}

TEST_F(ChallengesJourney, MissionsAnsweredAfterTheClientGaveUpOnThemLeaveTheBalancesAsTheServerHoldsThem) {
    const auto user = EnterHub();
    // The day's sign-in has paid its mission, and the load of the account that follows every sign-in has shown it.
    EXPECT_EQ(Holdings::OnClient().Balances.at("vellcash"), "15");

    // The server holds the look at the missions longer than the client waits for it, and only then carries it out.
    LocalServer.Stall("GET /mission", 1);
    Tap("challengeButton");
    ASSERT_TRUE(RunWhileStalled(1, 6_s, [&] { return LocalServer.Requests("GET /mission").size() == 1; }));
    Skip(31_s);
    WaitForText("can't reach the server");
    EXPECT_GE(TakeLogs("Request timeout"), 1);
    LocalServer.Heal();
    Advance(1_s);

    const std::string differences = HoldingsApartAfter(user.Id, 45_s);
    EXPECT_TRUE(differences.empty()) << differences;
}

TEST_F(ChallengesJourney, EventsAnsweredAfterTheClientGaveUpOnThemLeaveTheInboxAsTheServerHoldsIt) {
    const auto user = EnterHub();
    const auto waitingOnServer = [&] { return LocalServer.Ask("GET /inbox/count", user)["count"].AsInt64(); };
    const auto waitingOnClient = [&] { return Stores().GetState<ItemsState>().InboxItemsCount->value_or(-1); };
    ASSERT_EQ(waitingOnClient(), waitingOnServer());

    // On the next day, the server holds a look at the events longer than the client waits for it, and only then
    // carries it out.
    LocalServer.AdvanceClock(24_h);
    LocalServer.ForgetRequests();
    LocalServer.Stall("GET /events", 1);
    Stores().Dispatch(RequestEventDataAction{});
    ASSERT_TRUE(RunWhileStalled(1, 20_s, [&] { return LocalServer.Requests("GET /events").size() == 1; }));
    Skip(31_s);
    WaitForText("can't reach the server");
    EXPECT_GE(TakeLogs("Request timeout"), 1);
    LocalServer.Heal();
    Advance(5_s);
    EXPECT_EQ(waitingOnClient(), waitingOnServer());
}

TEST_F(ChallengesJourney, EventsAdvanceWithPlayAndAreSwipedThrough) {
    const auto user = SeedClub(LocalServer);
    ShortMatches(LocalServer).Play(user, Clock());
    EnterHub();
    OpenChallenges();
    WaitForText("Play three ranked matches (1/3)");
    Advance(1500_ms);
    Screenshot("ChallengesScreen");
    Tap("eventsTabButton");
    WaitForText("Matchday Marathon");
    Advance(500_ms);
    Screenshot("ChallengesScreen-events");
    {
        // A greyed mobile VIP chip reads on its plate, even at the plate's lightest corner.
        const Color inactivePlate = Core::ConvertToColor32(0xFF485366);
        const auto chips = Node::Canvas().FindAll("mobileVipText");
        EXPECT_FALSE(chips.empty());
        for (const Node& chip : chips)
            EXPECT_GE(ContrastOn(chip, inactivePlate), 4.5);
    }

    TapText("A Week at the Training Ground");
    WaitForScreen("EventDetailsScreen");
    EXPECT_EQ(TextOf("accumulatedDaysText"), "Days signed in: 1");
    Tap("previewRewardButton");
    WaitForText("You receive all of these.");
    // The back key hides the hint and leaves the screen as well.
    PressBack();
    WaitForScreen("ChallengesScreen");
    EXPECT_FALSE(ShowsText("You receive all of these."));
    TapText("A Week at the Training Ground");
    WaitForScreen("EventDetailsScreen");

    Swipe(-100, "A Week at the Training Ground");
    Swipe(-200, "Matchday Marathon");
    EXPECT_EQ(TextOf("accumulatedText"), "Matches played: 1");
    {
        // With the first step reached, the line's head stands at the end of its segment and on none still to begin;
        // every column but the first marks where its step begins.
        std::vector<Node> columns;
        for (const Node& mask : Node::Canvas().FindAll("imageMask"))
            if (mask.IsActive())
                columns.push_back(mask.Parent());
        std::ranges::sort(columns, {}, [](const Node& column) { return column.Rect().WorldBounds().Min.X; });
        ASSERT_GE(columns.size(), 2u);
        EXPECT_EQ(columns[0].Find("imageMask").GetColor().A, 0);
        EXPECT_GT(columns[1].Find("imageMask").GetColor().A, 0);
        EXPECT_TRUE(columns[0].Find("arrowCap").IsActive());
        EXPECT_GT(columns[0].Find("arrowCap").Rect().WorldBounds().Min.X,
                  columns[0].Find("fillingLine").Rect().WorldBounds().Center().X);
        EXPECT_FALSE(columns[1].Find("arrowCap").IsActive());
    }
    Screenshot("EventDetailsScreen-track");
    Swipe(-200, "Time on the Touchline");
    Swipe(-200, "Upgrade Festival");
    Advance(1_s);
    EXPECT_EQ(TextOf("remainingNumberText"), "Today: 3 left of 3 a day");
    Screenshot("EventDetailsScreen-boost");
    Swipe(-200, "Safety Net Week");
    Swipe(-200, "VIP Weekend");
    EXPECT_EQ(TextOf("eventDays"), "Sat,Sun");
    Screenshot("EventDetailsScreen-vip");
    Swipe(-200, "The Winning Habit");
    EXPECT_TRUE(IsShown("platformText"));
    Swipe(-200, "Welcome to the Dugout");
    Screenshot("EventDetailsScreen-login");
    Swipe(-200, "A Week at the Training Ground");
    // The last day collected names its reward in its own colour too.
    const Node lastDay = Find("dayNumText").Parent().Parent();
    EXPECT_EQ(lastDay.Find("rewardName").GetColor(), Find("dayNumText").GetColor());
    Swipe(200, "Welcome to the Dugout");
    for (const auto& [arrow, title] : {std::pair{"nextButton", "A Week at the Training Ground"},
                                       std::pair{"previousButton", "Welcome to the Dugout"}}) {
        Tap(arrow);
        Advance(300_ms);
        EXPECT_EQ(TextOf("eventName"), title);
    }

    PressBack();
    WaitForText("Matchday Marathon");
    EXPECT_TRUE(IsShown("eventsPanel"));

    // A new list of the same length must not leave the old rows standing.
    auto events = Stores().GetState<EventsState>().ServerEvents;
    events.front()->Meta->Title = "A New Programme";
    Stores().Dispatch(EventsUpdateAction{events});
    WaitForText("A New Programme");

    PressBack();
    WaitForScreen("FantasyTeamMainScreen");
    EXPECT_FALSE(Stores().GetState<EventsState>().IsEventLastTab);
}

/// A sign-in event whose reward the item table lacks shows no reward card, while the next one shows its own.
TEST_F(ChallengesJourney, ASignInRewardThatTheTableLacksShowsNoCard) {
    SeedClub(LocalServer);
    EnterHub();
    OpenChallenges();
    Tap("eventsTabButton");
    WaitForText("Welcome to the Dugout");

    auto events = Stores().GetState<EventsState>().ServerEvents;
    for (const auto& event : events)
        if (event->Meta->Title == "Welcome to the Dugout")
            for (const auto& step : event->Meta->Reward)
                for (const auto& item : step->Rewarddata->Staticitems)
                    item->Itemcode = 987654321;
    Stores().Dispatch(EventsUpdateAction{events});
    ASSERT_TRUE(RunUntil([&] { return !Stores().GetState<EventsState>().ExpandedEvents.empty(); }));
    for (const auto& event : Stores().GetState<EventsState>().ExpandedEvents)
        if (event->EventInstance->Meta->Title == "Welcome to the Dugout")
            Stores().Dispatch(EventDetailsScreenOpenedAction{event});
    WaitForScreen("EventDetailsScreen");
    EXPECT_EQ(TextOf("eventName"), "Welcome to the Dugout");
    // Below the facts only the filler stands.
    EXPECT_EQ(ActiveChildren(Find("eventDetailsTransform")).size(), 1u);
    Screenshot("EventDetailsScreen-unknownReward");
    Swipe(-200, "A Week at the Training Ground");
    EXPECT_EQ(ActiveChildren(Find("eventDetailsTransform")).size(), 2u);
}

/// However many classes a boost is for, each of their icons is drawn whole within the row beside its label.
TEST_F(ChallengesJourney, ABoostForManyClassesShowsEveryClassWithinItsRow) {
    SeedClub(LocalServer);
    EnterHub();
    OpenChallenges();
    Tap("eventsTabButton");
    WaitForText("Upgrade Festival");

    std::vector<std::int64_t> classes;
    for (const auto& card : *Stores().GetState<PlayersState>().ExpandedPlayers.Get())
        if (classes.size() < 12)
            classes.push_back(card->ClassId);
    ASSERT_EQ(classes.size(), 12u);
    auto events = Stores().GetState<EventsState>().ServerEvents;
    const auto festival =
        std::ranges::find(events, "Upgrade Festival", [](const auto& event) { return event->Meta->Title; });
    ASSERT_NE(festival, events.end());
    (*festival)->Meta->CraftBoost->ClassList = classes;
    Stores().Dispatch(EventsUpdateAction{events});
    ASSERT_TRUE(RunUntil([&] { return !Stores().GetState<EventsState>().ExpandedEvents.empty(); }));
    for (const auto& event : Stores().GetState<EventsState>().ExpandedEvents)
        if (event->EventInstance->Meta->Title == "Upgrade Festival")
            Stores().Dispatch(EventDetailsScreenOpenedAction{event});
    WaitForScreen("EventDetailsScreen");
    Advance(1_s);

    const Node row = Find("classIcons");
    const Bounds room = row.Rect().WorldBounds();
    std::vector<Bounds> icons;
    for (const Node& icon : row.Children())
        if (icon.IsActive())
            icons.push_back(icon.Rect().WorldBounds());
    ASSERT_EQ(icons.size(), classes.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_GE(icons[i].Min.X, room.Min.X - 0.5f) << "icon " << i;
        EXPECT_LE(icons[i].Max.X, room.Max.X + 0.5f) << "icon " << i;
        if (i > 0)
            EXPECT_GT(icons[i].Min.X, icons[i - 1].Min.X) << "icon " << i << " lies on the one before it";
    }
    Screenshot("EventDetailsScreen-manyClasses");
}

TEST_F(ChallengesJourney, TheEventsProgressBarsEndOnOneLineWhateverTheirCounts) {
    const auto user = SeedClub(LocalServer);
    ShortMatches(LocalServer).Play(user, Clock());
    EnterHub();
    OpenChallenges();
    Tap("eventsTabButton");
    WaitForText("Matchday Marathon");
    Advance(500_ms);
    std::vector<Bounds> bars;
    std::set<std::string> counts;
    for (const Node& bar : Node::Canvas().FindAll("progressLine")) {
        if (!bar.IsActive())
            continue;
        bars.push_back(bar.Rect().WorldBounds());
        counts.insert(Text(bar.Parent().Find("eventStatus")).GetText());
    }
    ASSERT_GE(bars.size(), 2u);
    EXPECT_GE(counts.size(), 2u) << "counts of one length would prove nothing";
    for (const Bounds& bar : bars) {
        EXPECT_FLOAT_EQ(bar.Min.X, bars.front().Min.X);
        EXPECT_FLOAT_EQ(bar.Max.X, bars.front().Max.X);
    }
    Screenshot("ChallengesScreen-eventBars");
}

/// An event's row tells an open burning window, a close end and a start still to come apart from a plain one.
TEST_F(ChallengesJourney, EventRowsMarkABurningWindowAnEndingEventAndOneNotYetStarted) {
    SeedClub(LocalServer);
    EnterHub();
    OpenChallenges();
    Tap("eventsTabButton");
    WaitForText("Matchday Marathon");

    const DateTime now = EventsState::Store::Now();
    auto events = Stores().GetState<EventsState>().ServerEvents;
    for (const auto& event : events) {
        auto& meta = *event->Meta;
        if (meta.Title == "Matchday Marathon") {
            event->Count = 2;
            meta.BurningStart = now.AddHours(-1).ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
            meta.BurningEnd = now.AddHours(1).ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
        } else if (meta.Title == "Time on the Touchline") {
            meta.EndAt = now + 5_min;
        } else if (meta.Title == "A Week at the Training Ground") {
            meta.StartAt = now.AddDays(1);
            meta.Status = static_cast<int>(EventEnums::ServerEventStatus::NotStarted);
        } else if (meta.Title == "VIP Weekend") {
            meta.Status = static_cast<int>(EventEnums::ServerEventStatus::Finished);
        }
    }
    Stores().Dispatch(EventsUpdateAction{events});
    Advance(500_ms);

    struct Expected {
        std::string Title;
        std::string Status;
        bool ShowsTime;
        bool IsBurning;
        bool IsUrgent;
    };
    for (const auto& [title, status, showsTime, isBurning, isUrgent] : {
             Expected{"Matchday Marathon", "Started", true, true, true},
             Expected{"Time on the Touchline", "Started", true, false, true},
             Expected{"A Week at the Training Ground", "NotStarted", false, false, false},
             Expected{"Upgrade Festival", "Started", true, false, false},
             Expected{"VIP Weekend", "Finished", true, false, false},
         }) {
        const Node row = Find("Event: " + title);
        EXPECT_EQ(row.Get("status").ToText(), status) << title;
        const Node time = row.Find("timeContainer");
        EXPECT_EQ(time.IsActive(), showsTime) << title;
        if (!showsTime)
            continue;
        EXPECT_EQ(time.Find("burningImage").IsActive(), isBurning) << title;
        EXPECT_EQ(time.Get("urgent").ToBool(), isUrgent) << title;
    }
    Screenshot("ChallengesScreen-eventStates");

    // Its details give the burning hours, in local time, beside the period.
    TapText("Matchday Marathon");
    WaitForScreen("EventDetailsScreen");
    EXPECT_TRUE(IsShown("burnTimeContainer"));
    EXPECT_TRUE(Find("timeContainer").Find("burningImage").IsActive());
    EXPECT_EQ(TextOf("eventBurningTime"), now.AddHours(-1).ToLocalTime().ToString("HH:mm") + " - " +
                                              now.AddHours(1).ToLocalTime().ToString("HH:mm"));
    // Two matches of the three that the second step asks for: the first segment full, the second half, the rest
    // empty.
    std::vector<Node> lines = Node::Canvas().FindAll("fillingLine");
    std::erase_if(lines, [](const Node& line) { return !line.IsActive(); });
    std::ranges::sort(lines, {}, [](const Node& line) { return line.Rect().WorldBounds().Min.X; });
    std::vector<float> fills;
    for (const Node& line : lines)
        fills.push_back(Image(line).FillAmount());
    ASSERT_GE(fills.size(), 3u);
    EXPECT_FLOAT_EQ(fills[0], 1);
    EXPECT_FLOAT_EQ(fills[1], 0.5f);
    EXPECT_FLOAT_EQ(fills[2], 0);
    Screenshot("EventDetailsScreen-burning");
}

TEST_F(ChallengesJourney, ANewOwnerIsGuidedRoundTheMainScreenOnce) {
    SeedUnseenGuide(3);
    Tap("fantasyTeamButton");
    Find("Tutorial_3_1");
    Tap("fullScreenButton");
    Advance(1_s);
    EXPECT_TRUE(IsShown("Tutorial_3_1")) << "The first step takes no tap for a second.";
    EXPECT_EQ(LocalServer.Requests("POST /m/playguide/start/3").size(), 1u);

    for (const std::string step : {"1", "2", "3", "4"}) {
        // The arrow keeps to the text's panel: it covers neither the target nor any label of the dimmed screen.
        const std::string screen = "Tutorial_3_" + step;
        Find(screen);
        for (int frame = 0; frame < 10; ++frame) {
            const Node arrow = Find(screen + "/arrow");
            ASSERT_TRUE(arrow.IsActive()) << "step " << step;
            const Bounds bounds = arrow.Rect().WorldBounds();
            EXPECT_FALSE(bounds.Overlaps(Find(screen + "/ring").Rect().WorldBounds())) << "step " << step;
            EXPECT_TRUE(Find(screen + "/panel").Rect().WorldBounds().Contains(bounds.Center())) << "step " << step;
            for (const Node& label : LabelsOnShow(Find("FantasyTeamMainScreen")))
                EXPECT_FALSE(bounds.Overlaps(label.Rect().WorldBounds()))
                    << "step " << step << " covers \"" << Text(label).GetText() << '"';
            Advance(50_ms);
        }
        // The step's title stands out in bold over its text, as a heading does.
        EXPECT_TRUE(Find(screen + "/stepText").Get("text").ToText().starts_with("<font size=\"4\"><b>")) << step;
        Screenshot("TutorialRealScreen-" + step);
        PressBack();
        Tap("fullScreenButton");
    }
    WaitForScreen("FantasyTeamMainScreen");
    EXPECT_EQ(LocalServer.Requests("POST /m/playguide/end/3").size(), 1u);
    EXPECT_EQ(Stores().GetState<TutorialState>().PlayerManagementPreFetchedDataMap->size(), 3u);

    OpenChallenges();
    PressBack();
    WaitForScreen("FantasyTeamMainScreen");
    Advance(1_s);
    EXPECT_EQ(Screens().GetTopScreenName(), "FantasyTeamMainScreen");
}

TEST_F(ChallengesJourney, AnIllustratedGuideHoldsUpTheMatchUntilItIsClosed) {
    SeedUnseenGuide(4);
    Stores().Dispatch(ManagerModePreMatchScreenUpdateFinished{});
    WaitForText("Player condition");
    Advance(1_s);
    WaitForScreen("TutorialImagePopupScreen");
    EXPECT_TRUE(Stores().GetState<MatchupState>().IsTutorialActive);

    Tap("gotItButton");
    WaitForScreen("GameModeSelectionScreen");
    EXPECT_FALSE(Stores().GetState<MatchupState>().IsTutorialActive);
}

// However the report of the guide's start or end is lost or refused, and whether its notice comes before the guide's
// own popup or after it, the match squad screen is left usable: the guide is shown or skipped, and the search can
// start.
TEST_F(ChallengesJourney, ALostGuideReportLeavesTheMatchSquadUsable) {
    struct Fault {
        std::string Name;
        std::function<void()> Arm;
        /// For a stalled start: how long the screen waits before the request is lost.
        std::optional<TimeSpan> LostAfter;
    };
    const std::string start = "POST /m/playguide/start/4";
    const std::string end = "POST /m/playguide/end/4";
    std::vector<Fault> faults{
        {"start dropped", [&] { LocalServer.Drop(start, 1); }, {}},
        {"start's answer dropped", [&] { LocalServer.DropAnswer(start, 1); }, {}},
        {"start refused", [&] { LocalServer.Refuse(start, Sandbox::Refusal::BadRequest("no"), 1); }, {}},
        {"end dropped", [&] { LocalServer.Drop(end, 1); }, {}},
    };
    for (const TimeSpan after : {0_ms, 17_ms, 50_ms, 200_ms, 500_ms, 1_s, 3_s})
        faults.push_back({"start lost after " + std::to_string(after.WholeMilliseconds()) + " ms",
                          [&] { LocalServer.Stall(start, 1); }, after});

    for (const auto& [name, arm, lostAfter] : faults) {
        if (name != faults.front().Name)
            Quit();
        OpenMatchSquadWithUnseenGuide(4, arm);
        if (lostAfter) {
            ASSERT_TRUE(WaitFor([&] { return !LocalServer.Requests(start).empty(); }));
            RunWhileStalled(1, *lostAfter);
            LocalServer.HealDropping();
        }
        ConfirmNoticesAndGuides();
        ExpectTheMatchSquadUsable();
        // Each lost or refused report has been logged as it was noticed.
        (void)TakeLogs("");
    }
}

// The guide's start report refused at once, and never sent again, brings a notice over the guide as it opens: once that
// is confirmed, nothing of the guide is left over the screen.
TEST_F(ChallengesJourney, AGuideReportResetAtOnceLeavesTheMatchSquadUsable) {
    OpenMatchSquadWithUnseenGuide(4, [&] { LocalServer.ResetEverySending("POST /m/playguide/start/4"); });
    EXPECT_EQ(ConfirmNoticesAndGuides(), 1);
    EXPECT_EQ(LocalServer.Requests("POST /m/playguide/start/4").size(), 1u) << "a change goes once";
    ExpectTheMatchSquadUsable();
    ExpectAWayHome();
    (void)TakeLogs("");
}

// Whether a step points at the screen or plays an illustration, and whatever guide it belongs to, its text reads from
// the left, as the rest of the game's panels do.
TEST_F(ChallengesJourney, EveryGuideSetsItsTextFromTheLeft) {
    constexpr double AlignLeft = 1; // Qt::AlignLeft
    struct Guide {
        std::int64_t Id;
        std::function<void()> Raise;
        std::string Text;
    };
    const std::vector<Guide> guides{
        {3, [&] { Tap("fantasyTeamButton"); }, "Tutorial_3_1/stepText"},
        {7,
         [&] {
             Stores().Dispatch(ChangeGameModeAction{{GameMode::ClubTeam}});
             WaitForScreen(ScreenNames::ClubTeamMainScreen);
             Stores().Dispatch(CrestsJerseysScreenOpenRequestAction{.SelectJerseyTabOnStart = true});
         },
         "Tutorial_7_1/stepText"},
        {4, [&] { Stores().Dispatch(ManagerModePreMatchScreenUpdateFinished{}); }, "contentText"},
    };
    for (const auto& [id, raise, text] : guides) {
        if (id != guides.front().Id)
            Quit();
        SeedUnseenGuide(id);
        raise();
        Find(text);
        Advance(1_s);
        Screenshot("Guide-" + std::to_string(id));
        EXPECT_EQ(Find(text).Get("horizontalAlignment").ToNumber(), AlignLeft) << TextOf(text);
    }
}

} // namespace
} // namespace VEXO::Tests
