#include "Engine/Scene/Stage.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TacticsFilter/TacticsFilterState.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/Store/TrainingCoach/TrainingCoachFiltersState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/TraitsDisplay.h"
#include "Game/UI/TrainingCoach/TacticsFilterDropdown.h"
#include "Game/UI/TrainingCoach/TrainingCoachAssignmentScrollItem.h"
#include "Game/UI/TrainingCoach/TrainingCoachManagementTab.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>

namespace VEXO::Tests {
namespace {

using namespace Game;

class TrainingCoachJourney : public Journey {
protected:
    /// An account whose first coaches have been let go, and whose cards have no coach.
    void EnterHubWithoutCoaches() {
        const auto user = SeedClub(LocalServer);
        LocalServer.Edit(user.Id, Sandbox::Coaches::DismissAll);
        EnterHub();
    }
    void OpenCoachScreen() {
        Tap("managementTab");
        Tap("coachButton");
        WaitForScreen(ScreenNames::TrainingCoachScreen);
    }
    /// An account with one coach: grade 3, finishing at 3 and crossing at 2, training a starter of the first squad of
    /// both teams, with two coach books for the growths that need one. `edit` changes him first.
    void EnterHubWithOneCoach(Sandbox::Coaches::GrowthLuck luck,
                              const std::function<void(Server::Trainer&)>& edit = nullptr) {
        const auto user = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(user.Id);
            auto& trainers = Sandbox::Coaches::EditTrainers(account);
            for (std::size_t index = 1; index < trainers.size(); ++index)
                for (const auto& [squad, card] : trainers[index]->Train->Players.value())
                    Sandbox::Cards::Edit(account, card).TrainersInfo.erase(squad);
            trainers.resize(1);
            if (edit)
                edit(*trainers.front());
            Sandbox::Items::Give(host, account, GrowthBook, 2);
            Sandbox::Coaches::SetGrowthLuck(account, luck);
        });
        EnterHub();
    }
    /// Opens the choice of a coach for a player of the list who has none, and names him.
    std::string OpenTheChoiceForAPlayerWithoutCoach() {
        const auto rows = Find("assignPanel/scroll").GetComponentsInChildren<UI::TrainingCoachAssignmentScrollItem>();
        const auto waiting = std::ranges::find_if(rows, [](const auto& row) {
            return row->GetNode().IsActive() && !row->GetNode().Find("coachInfoDisplay").IsActive();
        });
        if (waiting == rows.end())
            return {};
        const std::string player = (*waiting)->PlayerId();
        Tap((*waiting)->GetNode().Find("rowButton"));
        Find("assignPanel/assignButton");
        Step(30);
        Tap("assignPanel/assignButton");
        Find("assignmentSelectionTab");
        Advance(500_ms);
        return player;
    }
    /// The management popup of the only coach, on the tab that the selected card's button leads to.
    void OpenManagementPopup(const std::string& button) {
        OpenCoachScreen();
        Tap("manageButton");
        Tap("managePanel/cardButton");
        Tap("managePanel/" + button);
        WaitForScreen(TrainingCoachManagementPopupConfig::PopupName);
    }
    static Ref<Server::Trainer> OnlyCoach() {
        const auto& coaches = Stores().GetState<TrainingCoachState>().TrainingCoaches;
        return coaches && coaches->size() == 1 ? coaches->front() : nullptr;
    }
    static constexpr std::int64_t GrowthBook = 101800004;

    static std::string TacticsFilterDropdownNameOf(int index) {
        const auto& filter = Stores().GetState<TacticsFilterState>();
        return UI::TacticsFilterDropdownController::TacticName(*filter.Tactics.at(index), index);
    }
    /// Takes the only coach off every player he trains, from the management popup's fire tab, which he may then leave.
    void TakeTheCoachOffHisPlayers() {
        Tap("removeAllButton");
        WaitForScreen(GenericInfoPopupConfig::PopupName);
        Tap("confirmButton");
        WaitForScreen(TrainingCoachManagementPopupConfig::PopupName);
        WaitForText("Club 0/3");
    }
    /// Taps the button of the popup whose request the server is to refuse, and reads the refusal's notice, which must
    /// uncover the coach screen: the popup has gone under it.
    void ConfirmARefusalFrom(const std::string& button, const std::string& popup) {
        Tap(button);
        WaitForScreen(GenericInfoPopupConfig::PopupName);
        ConfirmTheNoticeOverClosed(popup);
        WaitForScreen(ScreenNames::TrainingCoachScreen);
    }
    static std::int64_t CoachingPoints() { return Stores().GetState<AccountState>().Currency().CoachingPoint; }
    /// Buys a new slate at once, for the price that the confirmation names and the sandbox charges.
    void BuyASlateAtOnce(std::int64_t price) {
        const auto pointsBefore = CoachingPoints();
        Tap("instantRecruitmentButton");
        WaitForScreen(InstantRecruitmentConfirmationPopupConfig::PopupName);
        EXPECT_EQ(TextOf("priceLabel"), std::to_string(price));
        Tap("confirmButton");
        WaitForScreen(ScreenNames::TrainingCoachScreen);
        EXPECT_EQ(CoachingPoints(), pointsBefore - price);
    }
    static std::size_t CoachCount() {
        const auto& coaches = Stores().GetState<TrainingCoachState>().TrainingCoaches;
        return coaches ? coaches->size() : 0;
    }
};

TEST_F(TrainingCoachJourney, AHiredCandidateIsAssignedToAPlayerAndShowsInHisRow) {
    EnterHubWithoutCoaches();
    OpenCoachScreen();
    for (const char* team : {"teamA", "teamB", "teamC"})
        EXPECT_TRUE(IsShown(std::string(team) + "/card0")) << team;
    EXPECT_FALSE(TextOf("remainingTime").empty());
    // A team's candidates and its upgrade stay within its panel's padding.
    const Bounds panel = Find("teamA").Rect().WorldBounds();
    const auto padding = static_cast<float>(Find("teamA").Get("padding").ToNumber());
    for (const char* part : {"teamA/card0", "teamA/card2", "teamA/upgradeButton", "teamA/guaranteeCheckbox"}) {
        const Bounds bounds = Find(part).Rect().WorldBounds();
        EXPECT_GE(bounds.Min.X, panel.Min.X + padding - 1) << part;
        EXPECT_LE(bounds.Max.X, panel.Max.X - padding + 1) << part;
    }
    // Each candidate is at least of the first grade and, one time in five, of the second: the chances are of
    // "or better", so that 100% and 20% stand together.
    EXPECT_EQ(TextOf("teamA/firstCoachChanceLabel"), "Grade 1 or better");
    EXPECT_EQ(TextOf("teamA/firstCoachChancePercent"), "100%");
    EXPECT_EQ(TextOf("teamA/secondCoachChanceLabel"), "Grade 2 or better");
    EXPECT_EQ(TextOf("teamA/secondCoachChancePercent"), "20%");
    Screenshot("TrainingCoachScreen-Recruitment");
    // "Recruit now" is the tab's one main action; each candidate's hire button is a secondary one.
    EXPECT_EQ(Find("instantRecruitmentButton").GetColor().ToHex(), ThemeColor("accent").ToHex());
    for (const Node& hire : Node::Canvas().FindAll("hireButton"))
        EXPECT_NE(hire.GetColor().ToHex(), ThemeColor("accent").ToHex());
    Tap("recruitOddsLink");
    EXPECT_EQ(SimulatedDevice.LastOpenedUrl, LocalServer.Url() + "/notice/odds/coaches");

    const auto pointsBefore = CoachingPoints();
    Tap("teamA/card0/hireButton");
    WaitForScreen(TrainingCoachHirePopupConfig::PopupName);
    // The price and the points held are each named where they stand, so that neither reads as the other.
    EXPECT_THAT(TextOf("price"), testing::MatchesRegex("Coaching points it costs \\| [1-9][0-9]*"));
    EXPECT_THAT(TextOf("heldCoachingPoints"), testing::StartsWith("Coaching points you hold"));
    EXPECT_THAT(TextOf("heldCoachingPoints"), testing::HasSubstr(std::to_string(pointsBefore)));
    Screenshot("TrainingCoachHirePopup");
    Tap("confirmButton");
    WaitForScreen(TrainingCoachHireSuccessPopupConfig::PopupName);
    EXPECT_EQ(CoachCount(), 1U);
    EXPECT_LT(CoachingPoints(), pointsBefore);
    // The new coach's card says in full that he trains nobody yet.
    Tap("toManageButton");
    ASSERT_TRUE(RunUntil([&] { return IsShown("managePanel/noPlayerInfoParent"); }));
    Advance(500_ms);
    const Node nobody = Find("managePanel/noPlayerInfoParent").Children().back();
    EXPECT_FALSE(nobody.Get("truncated").ToBool());
    EXPECT_LE(nobody.Get("paintedHeight").ToNumber(), nobody.Rect().Height() + 1);
    Tap("assignButton");

    WaitForText("0");
    EXPECT_EQ(TextOf("assignedCoachesCounter"), "0");
    Screenshot("TrainingCoachScreen-Assignment");
    Tap("rowButton");
    // The selected row grows into place before its buttons hold still.
    Find("assignPanel/assignButton");
    for (int frame = 0; frame < 30; ++frame)
        Step();
    Tap("assignPanel/assignButton");
    Find("assignmentSelectionTab");
    EXPECT_TRUE(IsShown("noCoachHeader"));
    Screenshot("TrainingCoachScreen-Selection");
    Tap("unAssignedCoachesButton");
    WaitForScreen(UnAssignedCoachesPopupConfig::PopupName);
    EXPECT_EQ(TextOf("gradeText"), "1 ~ 10");
    // The popup is as tall as its one free coach, not the screen.
    Advance(500_ms);
    EXPECT_NEAR(Find("coachList").Rect().Height(), 220, 1);
    Screenshot("UnAssignedCoachesPopup");
    Tap("coachList/rowButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);
    WaitForText("1");
    EXPECT_EQ(TextOf("assignedCoachesCounter"), "1");
    EXPECT_FALSE(IsShown("assignmentSelectionTab"));
    EXPECT_TRUE(IsShown("coachInfoDisplay"));
    Screenshot("TrainingCoachScreen-Assigned");

    // The hired candidate has left his team's slate: its last card gives way to an empty place.
    Tap("recruitButton");
    ASSERT_TRUE(RunUntil([&] { return IsShown("teamA/placeholder2"); }));
    EXPECT_FALSE(IsShown("teamA/card2"));
    EXPECT_TRUE(IsShown("teamA/card1"));
    EXPECT_FALSE(IsShown("teamB/placeholder2"));
    Step(30);
    Screenshot("TrainingCoachScreen-AfterAHire");
}

// A coach who trains only another class of player is listed among the free ones, but cannot be chosen.
TEST_F(TrainingCoachJourney, AFreeCoachOfAnotherClassIsListedButCannotBeChosen) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        auto& trainers = Sandbox::Coaches::EditTrainers(account);
        for (const auto& coach : trainers)
            for (const auto& [squad, card] : coach->Train->Players.value())
                Sandbox::Cards::Edit(account, card).TrainersInfo.erase(squad);
        trainers.resize(1);
        trainers.front()->Train->Players.value().clear();
        trainers.front()->Class = {999};
    });
    EnterHub();
    OpenCoachScreen();
    Tap("rowButton");
    Find("assignPanel/assignButton");
    for (int frame = 0; frame < 30; ++frame)
        Step();
    Tap("assignPanel/assignButton");
    Tap("unAssignedCoachesButton");
    WaitForScreen(UnAssignedCoachesPopupConfig::PopupName);
    Advance(500_ms);
    EXPECT_TRUE(IsShown("coachList/whiteOverlay"));
    // The grade filter opens in its light look over the popup, and each of its buttons has a face of its own.
    Tap("gradeFilter");
    WaitForScreen("TrainingCoachGradeFilterPopup");
    const std::string panelFace = Find("panel").GetColor().ToHex();
    for (const char* button : {"cancelButton", "confirmButton"})
        EXPECT_NE(Find(button).GetColor().ToHex(), panelFace) << button;
    PressBack();
    WaitForScreen(UnAssignedCoachesPopupConfig::PopupName);
    EXPECT_EQ(TextOf("gradeText"), "1 ~ 10");
    Tap("coachList/rowButton");
    Advance(1_s);
    EXPECT_TRUE(IsShown("coachList")) << "the popup stays open";
    EXPECT_TRUE(LocalServer.Requests("PUT /trainer/appointment/{trainer}/{squad}").empty());
}

TEST_F(TrainingCoachJourney, APriceAndThePointsHeldEndOnOneLineWhereverTheyStandTogether) {
    EnterHubWithoutCoaches();
    OpenCoachScreen();
    // The figures' right edges: a price is a plain label, the points held a label inside their picture's row.
    const auto expectOneEdge = [&](const std::string& price, const std::string& where) {
        const float held = Find("heldCoachingPoints/label").Rect().WorldBounds().Max.X;
        EXPECT_NEAR(Find(price).Rect().WorldBounds().Max.X, held, 1) << where;
    };
    expectOneEdge("instantRecruitmentCost", "the recruitment tab");
    Tap("teamA/card0/hireButton");
    WaitForScreen(TrainingCoachHirePopupConfig::PopupName);
    Advance(500_ms);
    expectOneEdge("price/value", "the hire popup");
    Screenshot("TrainingCoachHirePopupFigures");
    Tap("cancelButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);
    Tap("instantRecruitmentButton");
    WaitForScreen(InstantRecruitmentConfirmationPopupConfig::PopupName);
    Advance(500_ms);
    expectOneEdge("priceLabel", "the instant recruitment popup");
}

TEST_F(TrainingCoachJourney, OnlyAFullStaffEndsAHireInTheCoachLimitPopup) {
    EnterHubWithoutCoaches();
    OpenCoachScreen();
    LocalServer.AddRoutes([](Sandbox::Routes& routes) {
        routes.Post("/trainer", [](Sandbox::Call&) {
            throw Sandbox::Refusal(Server::ErrorCodeGameServer::MAXIMUM_OF_TRAINERS_EXCEEDED);
        });
    });
    Tap("teamA/card0/hireButton");
    WaitForScreen(TrainingCoachHirePopupConfig::PopupName);
    Tap("confirmButton");
    WaitForScreen(TrainingCoachHireFailPopupConfig::PopupName);
    EXPECT_TRUE(ShowsText("50"));
    Tap("confirmButton");

    LocalServer.AddRoutes([](Sandbox::Routes& routes) {
        routes.Post("/trainer", [](Sandbox::Call&) { throw Sandbox::Refusal::BadRequest("NO_SUCH_CANDIDATE"); });
    });
    Tap("teamA/card0/hireButton");
    WaitForScreen(TrainingCoachHirePopupConfig::PopupName);
    // Every other refusal's notice is the last word: what it uncovers is the coach screen.
    ConfirmARefusalFrom("confirmButton", TrainingCoachHirePopupConfig::PopupName);
    EXPECT_EQ(CoachCount(), 0U);
}

// A refused slate or firing is told in a notice, and what the notice uncovers is the coach screen: the popup that it
// was confirmed in went under the notice. The points and the staff stay as they were.
TEST_F(TrainingCoachJourney, ARefusedSlateOrFiringClosesItsPopupUnderTheNotice) {
    EnterHubWithOneCoach(Sandbox::Coaches::GrowthLuck::Dice);
    OpenManagementPopup("fireButton");
    TakeTheCoachOffHisPlayers();
    LocalServer.Refuse("POST /trainer/delete", Sandbox::Refusal::BadRequest("NO_SUCH_TRAINER"), 1);
    ConfirmARefusalFrom("fireButton", TrainingCoachManagementPopupConfig::PopupName);
    EXPECT_EQ(CoachCount(), 1U);

    Tap("recruitButton");
    const auto pointsBefore = CoachingPoints();
    const auto slateBefore = Stores().GetState<TrainingCoachState>().CurrentCandidate;
    LocalServer.Refuse("POST /trainer/candidates", Sandbox::Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_ITEM), 1);
    Tap("instantRecruitmentButton");
    WaitForScreen(InstantRecruitmentConfirmationPopupConfig::PopupName);
    ConfirmARefusalFrom("confirmButton", InstantRecruitmentConfirmationPopupConfig::PopupName);
    EXPECT_EQ(CoachingPoints(), pointsBefore);
    EXPECT_EQ(Stores().GetState<TrainingCoachState>().CurrentCandidate, slateBefore);
}

TEST_F(TrainingCoachJourney, ARefusedTeamUpgradeRestoresTheLevel) {
    EnterHubWithoutCoaches();
    OpenCoachScreen();
    LocalServer.AddRoutes([](Sandbox::Routes& routes) {
        routes.Put("/trainer/recruit/growth/{team}",
                   [](Sandbox::Call&) { throw Sandbox::Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_BP); });
    });
    Tap("teamB/upgradeButton");
    WaitForScreen(RecruitmentTeamUpgradePopupConfig::PopupName);
    Tap("upgradeButton");
    WaitForScreen(GenericInfoPopupConfig::PopupName);
    Tap("confirmButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);
    const auto& levels = Stores().GetState<TrainingCoachState>().TrainerTeamInfos->RecruiterTeamLevels;
    EXPECT_EQ(levels, (std::vector<std::int64_t>{1, 1, 1}));
    EXPECT_EQ(TextOf("teamB/recruitmentLevelLabel"), "1");
}

TEST_F(TrainingCoachJourney, ABoughtSlateReplacesTheCandidatesForTheBasePrice) {
    EnterHubWithoutCoaches();
    OpenCoachScreen();
    Tap("teamA/recruitmentAbilityInfoButton");
    WaitForScreen(RecruitmentAbilityPopupConfig::PopupName);
    EXPECT_TRUE(ShowsText("Grade 4 or 5"));
    EXPECT_TRUE(ShowsText("Grade 5")) << "a level of one grade names it as a grade, not as a bare number";
    // Every candidate of a slate is drawn alike: of the level's grade, or by chance of the higher one, which level 5
    // does not have.
    EXPECT_TRUE(ShowsText("By chance"));
    EXPECT_TRUE(ShowsText("None"));
    const auto counts = Node::Canvas().FindAll("recruitableCount");
    EXPECT_FALSE(counts.empty());
    for (const Node& count : counts)
        EXPECT_FALSE(count.Get("truncated").ToBool()) << Text(count).GetText();
    Screenshot("RecruitmentAbilityPopup");
    // The list ends under its last level, with no room left for another: five levels of 160.
    const Bounds levels = Find("scroll").Rect().WorldBounds();
    EXPECT_LE(levels.Max.Y - levels.Min.Y, 5 * 160 + 1);
    Tap("closeButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);

    Tap("coachPointTooltipButton");
    Find("coachingPointTooltip");
    Screenshot("TrainingCoachScreen-CoachingPoints");
    Tap("coachingPointTooltip/closeButton");
    EXPECT_FALSE(IsShown("coachingPointTooltip"));

    // The price and the points held share the coaching point's picture, so each is named where it stands.
    EXPECT_EQ(TextOf("instantRecruitmentPrice"), "Coaching points it costs | 50");
    EXPECT_THAT(TextOf("heldCoachingPoints"), testing::StartsWith("Coaching points you hold"));
    Screenshot("TrainingCoachScreen-InstantRecruitment");
    const auto slateBefore = Stores().GetState<TrainingCoachState>().CurrentCandidate;
    BuyASlateAtOnce(50);
    EXPECT_NE(Stores().GetState<TrainingCoachState>().CurrentCandidate, slateBefore);
}

// A team raised to the guarantee's level offers it; each guaranteed team adds its price to the slate bought at once,
// the sandbox charges the price that the tab and the popup showed, and the team's first candidate is of grade 5.
TEST_F(TrainingCoachJourney, AGuaranteedTeamAddsItsPriceToTheSlateBoughtAtOnce) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        Sandbox::AddBp(account, 10'000'000);
        account.Edit<Sandbox::Profile>().Record.Currency->CoachingPoint = 1'000;
    });
    EnterHub();
    OpenCoachScreen();
    Tap("recruitButton");
    EXPECT_TRUE(IsShown("teamA/guaranteeLock"));
    EXPECT_FALSE(Toggle(Find("teamA/guaranteeCheckbox")).IsInteractable()) << "a team below the level has no guarantee";
    EXPECT_EQ(Find("teamA/guaranteeCheckbox/box").GetColor().ToHex(), ThemeColor("line").ToHex())
        << "its box shows that it takes no taps";
    Screenshot("TrainingCoachScreen-NoGuarantee");
    for (const char* level : {"2", "3", "4"}) {
        Tap("teamA/upgradeButton");
        WaitForScreen(RecruitmentTeamUpgradePopupConfig::PopupName);
        Tap("upgradeButton");
        WaitForScreen(ScreenNames::TrainingCoachScreen);
        EXPECT_EQ(TextOf("teamA/recruitmentLevelLabel"), level);
    }
    EXPECT_FALSE(IsShown("teamA/guaranteeLock"));
    EXPECT_EQ(TextOf("teamA/guaranteeCostText"), "300");
    EXPECT_EQ(TextOf("instantRecruitmentCost"), "50");
    Tap("teamA/guaranteeCheckbox");
    EXPECT_EQ(TextOf("instantRecruitmentCost"), "350");
    Tap("teamA/guaranteeCheckbox");
    EXPECT_EQ(TextOf("instantRecruitmentCost"), "50") << "switching the guarantee off takes its price back off";
    Tap("teamA/guaranteeCheckbox");
    Screenshot("TrainingCoachScreen-Guarantee");

    BuyASlateAtOnce(350);
    const auto& slate = Stores().GetState<TrainingCoachState>().CurrentCandidate;
    ASSERT_TRUE(slate && !slate->A.empty());
    EXPECT_EQ(slate->A.front()->Grade, 5);
    EXPECT_EQ(TextOf("teamA/card0/grade"), "5");

    // At the highest level the team names it in place of the upgrade.
    EXPECT_FALSE(IsShown("teamA/maxLevelTextContainer"));
    Tap("teamA/upgradeButton");
    WaitForScreen(RecruitmentTeamUpgradePopupConfig::PopupName);
    Tap("upgradeButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);
    ASSERT_TRUE(RunUntil([&] { return IsShown("teamA/maxLevelTextContainer"); }));
    EXPECT_EQ(TextOf("teamA/recruitmentLevelLabel"), "5");
    EXPECT_FALSE(IsShown("teamA/upgradeButton"));
    EXPECT_TRUE(IsShown("teamB/upgradeButton"));
    Step(30);
    Screenshot("TrainingCoachScreen-MaxLevel");
}

/// Both lists of coaches are of one squad at a time, and each offers the team's three squads to choose from.
TEST_F(TrainingCoachJourney, BothCoachListsSwitchTheSquadTheyShow) {
    EnterHubWithOneCoach(Sandbox::Coaches::GrowthLuck::Dice);
    OpenCoachScreen();
    const auto selectedSquad = [] { return Stores().GetState<CurrentTeamDerivativeState>().Team->SelectedSquad(); };
    for (const std::string buttons : {"squadRadioButtons", "managePanel/squadButtons"}) {
        if (buttons.starts_with("managePanel"))
            Tap("manageButton");
        EXPECT_EQ(TextOf(buttons), "A | B | C") << buttons;
        Tap(Find(buttons).Children().at(1));
        EXPECT_TRUE(RunUntil([&] { return selectedSquad() == 1; })) << buttons;
        Tap(Find(buttons).Children().at(0));
        EXPECT_TRUE(RunUntil([&] { return selectedSquad() == 0; })) << buttons;
    }
    // The coach trains a starter of the first squad only, so the second shows his card without a player.
    EXPECT_TRUE(RunUntil([&] { return IsShown("managePanel/playerInfoParent"); }));
    Tap(Find("managePanel/squadButtons").Children().at(1));
    EXPECT_TRUE(RunUntil([&] { return IsShown("managePanel/noPlayerInfoParent"); }));
    EXPECT_FALSE(IsShown("managePanel/playerInfoParent"));
    Screenshot("TrainingCoachScreen-SecondSquad");
}

TEST_F(TrainingCoachJourney, TheManagementTabShowsEveryCoachWithThePlayerHeTrains) {
    EnterHub();
    OpenCoachScreen();
    Tap("manageButton");
    Find("managePanel/gridScroll");
    WaitForText("3 / 50");
    EXPECT_EQ(TextOf("trainersCountLabel"), "3 / 50");
    EXPECT_EQ(TextOf("gradeText"), "1 ~ 10");
    // Each seeded coach trains a starter of the first squad, so the cards show players and no empty slot.
    const auto& coaches = Stores().GetState<TrainingCoachState>().TrainingCoaches;
    ASSERT_TRUE(coaches);
    const auto& localization = Core::ServiceLocator::Get<Localization>();
    for (const auto& coach : *coaches)
        EXPECT_TRUE(ShowsText(localization.GetTrainingCoachName(std::to_string(coach->Code)).value_or("?")))
            << coach->Code;
    EXPECT_TRUE(IsShown("managePanel/playerInfoParent"));
    EXPECT_FALSE(IsShown("managePanel/noPlayerInfoParent"));
    EXPECT_EQ(TextOf("managePanel/ratingsLegend"), "Ratings here leave out team colours.");
    // A trait's level sits on its corner and leaves most of its small picture in sight.
    int traitsSeen = 0;
    for (const auto& trait : Find("managePanel/gridScroll").GetComponentsInChildren<UI::TraitButton>()) {
        const Node node = trait->GetNode();
        if (!node.Get("shown").ToBool())
            continue;
        const Bounds icon = node.Find("button").Rect().WorldBounds();
        const Bounds level = node.Find("levelText").Rect().WorldBounds();
        const float across = std::max(0.f, std::min(icon.Max.X, level.Max.X) - std::max(icon.Min.X, level.Min.X));
        const float down = std::max(0.f, std::min(icon.Max.Y, level.Max.Y) - std::max(icon.Min.Y, level.Min.Y));
        EXPECT_LE(across * down, icon.Size().X * icon.Size().Y / 4);
        ++traitsSeen;
    }
    EXPECT_GT(traitsSeen, 0);
    // A card rates the player he trains as the card itself stands, while the Assign tab adds the squad's team
    // colours.
    const auto squad = Stores().GetState<CurrentTeamDerivativeState>().Squad;
    const auto colours = Stores().GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData;
    ASSERT_TRUE(squad && colours);
    const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    std::vector<std::string> shown;
    for (const auto& card :
         Find("managePanel/gridScroll").GetComponentsInChildren<UI::TrainingCoachManagementScrollItem>())
        for (const Text& label : Stage::LabelsIn(card->GetNode()))
            shown.push_back(label.GetText());
    int raisedByColours = 0;
    for (const auto& player : Stores().GetState<PlayersState>().Cards()) {
        if (!TrainingCoachHandler::GetSquadAssignedTrainerInfo(*player, squad->Id()))
            continue;
        const auto name = std::ranges::find(shown, player->Name);
        ASSERT_NE(name, shown.end()) << player->Name;
        const int plain = calculator.GetDisplayOvrForPlayer(*player, {}, squad);
        const int coloured = calculator.GetDisplayOvrForPlayer(*player, {.TeamColorBoostData = colours}, squad);
        ASSERT_GE(shown.end() - name, 3);
        EXPECT_EQ(name[2], std::to_string(plain)) << player->Name;
        raisedByColours += coloured > plain;
    }
    EXPECT_GT(raisedByColours, 0) << "a trained player is one whom the squad's team colours raise";
    Screenshot("TrainingCoachScreen-Management");

    // A tapped card is drawn from the selected template, with the buttons to grow and to fire its coach.
    Tap("managePanel/cardButton");
    Find("managePanel/gridScroll");
    EXPECT_TRUE(IsShown("managePanel/growthButton"));
    EXPECT_TRUE(IsShown("managePanel/fireButton"));
    Screenshot("TrainingCoachScreen-ManagementSelected");
}

TEST_F(TrainingCoachJourney, AGrownTraitShowsItsGapAndAFiredCoachLeavesTheStaff) {
    EnterHubWithOneCoach(Sandbox::Coaches::GrowthLuck::AlwaysGrows);
    OpenManagementPopup("growthButton");
    Tap("infoTabButton");
    EXPECT_TRUE(IsShown("infoContent"));
    EXPECT_FALSE(IsShown("growthContent"));
    EXPECT_TRUE(IsShown("assignedPlayer"));
    EXPECT_TRUE(IsShown("noClasses"));
    Screenshot("TrainingCoachManagementPopup-Info");
    Tap("infoContent/traits/button");
    WaitForScreen(TraitInfoPopupConfig::PopupName);
    EXPECT_TRUE(ShowsText("Finishing"));
    EXPECT_TRUE(ShowsText("Level 3"));
    EXPECT_TRUE(ShowsText("Improves attacking play"));
    Screenshot("TraitInfoPopup");
    Tap("closeButton");
    WaitForScreen(TrainingCoachManagementPopupConfig::PopupName);
    Tap("growthTabButton");
    EXPECT_TRUE(IsShown("growthContent"));
    EXPECT_FALSE(IsShown("releaseContent"));
    EXPECT_EQ(TextOf("growthContent/desiredLevelText"), "3");
    EXPECT_TRUE(IsShown("noMaterial"));
    EXPECT_FALSE(Button(Find("growButton")).IsInteractable());
    // Beside costs as short as these it would sit on their line, and under longer ones below it: it has a line of its
    // own under them, whatever their length.
    const Bounds cost = Find("bpCounter").Rect().WorldBounds();
    const Bounds note = Find("noMaterial").Rect().WorldBounds();
    EXPECT_LE(note.Max.Y, cost.Min.Y);
    EXPECT_EQ(note.Min.X, Find("cpCounter").Rect().WorldBounds().Min.X);

    // Finishing from 3 to 5: levels 4 and 5 cost 90 points, 205 000 BP and the book that level 5 needs.
    const auto pointsBefore = CoachingPoints();
    Tap("growthContent/upButton");
    Tap("growthContent/upButton");
    EXPECT_EQ(TextOf("growthContent/desiredLevelText"), "5");
    EXPECT_TRUE(IsShown("materialACounter"));
    EXPECT_FALSE(IsShown("noMaterial"));
    EXPECT_EQ(TextOf("cpCounter"), "90");
    Screenshot("TrainingCoachManagementPopup-Growth");
    Tap("growButton");

    WaitForScreen(TrainingCoachGrowthResultPopupConfig::PopupName);
    EXPECT_TRUE(ShowsText("+2"));
    EXPECT_TRUE(ShowsText("The coach has grown."));
    // Each trait's outcome comes in with its own motion: the grown one and the untouched one, nothing failed.
    const auto played = [](const char* reveal) {
        return std::ranges::count_if(Node::Canvas().FindAll(reveal),
                                     [](const Node& sequence) { return Sequence(sequence).Progress() > 0; });
    };
    EXPECT_EQ(played("successReveal"), 1);
    EXPECT_EQ(played("notAffectedReveal"), 1);
    EXPECT_EQ(played("failureReveal"), 0);
    EXPECT_EQ(CoachingPoints(), pointsBefore - 90);
    ASSERT_TRUE(OnlyCoach());
    EXPECT_EQ(OnlyCoach()->Train->Traits.at("1"), 5);
    Screenshot("TrainingCoachGrowthResultPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);

    // He trains a card in both teams: only once he is taken off them all can he go.
    Tap("managePanel/cardButton");
    Tap("managePanel/fireButton");
    WaitForScreen(TrainingCoachManagementPopupConfig::PopupName);
    EXPECT_TRUE(IsShown("releaseContent"));
    EXPECT_FALSE(Button(Find("fireButton")).IsInteractable());
    EXPECT_TRUE(ShowsText("Club 1/3"));
    Screenshot("TrainingCoachManagementPopup-Fire");
    TakeTheCoachOffHisPlayers();
    EXPECT_TRUE(Button(Find("fireButton")).IsInteractable());
    Tap("fireButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);
    WaitForText("0 / 50");
    EXPECT_EQ(CoachCount(), 0U);
}

/// Every coach is given four traits, so the first card holds one of them: ball control, of the longest names, among
/// them.
TEST_F(TrainingCoachJourney, ACoachOfFourTraitsKeepsTheGrowButtonInsideThePopupAndTheirNamesWhole) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& trainers = Sandbox::Coaches::EditTrainers(host.Accounts().At(user.Id));
        std::vector<std::string> traits{"8"};
        for (const auto& trainer : trainers)
            for (const auto& [trait, level] : trainer->Train->Traits)
                if (traits.size() < 4 && std::ranges::count(traits, trait) == 0)
                    traits.push_back(trait);
        ASSERT_EQ(traits.size(), 4u);
        for (const auto& trainer : trainers)
            for (const std::string& trait : traits) {
                trainer->Train->Traits[trait] = 1;
                trainer->MaxLevels[trait] = 10;
            }
    });
    EnterHub();
    OpenCoachScreen();
    Tap("manageButton");
    Tap("managePanel/cardButton");
    Tap("managePanel/growthButton");
    WaitForScreen(TrainingCoachManagementPopupConfig::PopupName);
    Advance(500_ms);
    const Bounds panel = Find("panel").Rect().WorldBounds();
    const Bounds grow = Find("growButton").Rect().WorldBounds();
    EXPECT_GE(grow.Min.Y, panel.Min.Y);
    EXPECT_LE(grow.Max.Y, panel.Max.Y);
    std::vector<std::string> names;
    for (const Node& text : Find("traitRows").FindAll("traitNameText"))
        names.push_back(Text(text).GetText());
    EXPECT_EQ(std::ranges::count(names, "Ball control"), 1);
    for (const char* label : {"traitNameText", "traitTypeText"}) {
        for (const Node& text : Find("traitRows").FindAll(label))
            EXPECT_FALSE(text.Get("truncated").ToBool()) << Text(text).GetText();
    }
    Screenshot("TrainingCoachManagementPopup-FourTraits");
}

TEST_F(TrainingCoachJourney, AFailedGrowthSpendsThePriceAndSaysThatNoTraitGrew) {
    EnterHubWithOneCoach(Sandbox::Coaches::GrowthLuck::NeverGrows);
    OpenManagementPopup("growthButton");
    const auto pointsBefore = CoachingPoints();
    Tap("growthContent/upButton");

    // A refused request shows why and leaves the plan, the points and the coach as they were.
    LocalServer.Refuse("PUT /trainer/growth/{trainer}", Sandbox::Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_ITEM),
                       1);
    Tap("growButton");
    WaitForScreen(GenericInfoPopupConfig::PopupName);
    Tap("confirmButton");
    WaitForScreen(TrainingCoachManagementPopupConfig::PopupName);
    EXPECT_EQ(TextOf("growthContent/desiredLevelText"), "4");
    EXPECT_EQ(CoachingPoints(), pointsBefore);

    Tap("growButton");
    WaitForScreen(TrainingCoachGrowthResultPopupConfig::PopupName);
    EXPECT_TRUE(ShowsText("No trait grew this time."));
    EXPECT_TRUE(ShowsText("Failed"));
    EXPECT_FALSE(ShowsText("+1"));
    Step(30);
    Screenshot("TrainingCoachGrowthResultPopup-Failed");
    EXPECT_EQ(CoachingPoints(), pointsBefore - 40);
    EXPECT_EQ(OnlyCoach()->Train->Traits.at("1"), 3);
}

// The first coaches are of grades 3, 4 and 2; only the grade-4 one has marking.
TEST_F(TrainingCoachJourney, TheManagementTabIsNarrowedByGradeAndByTrait) {
    EnterHub();
    OpenCoachScreen();
    Tap("manageButton");
    WaitForText("3 / 50");
    const auto nameOf = [](std::int64_t code) {
        return Core::ServiceLocator::Get<Localization>().GetTrainingCoachName(std::to_string(code)).value_or("?");
    };
    EXPECT_TRUE(ShowsText(nameOf(8)));

    Tap("gradeFilter");
    WaitForScreen("TrainingCoachGradeFilterPopupDark");
    const auto grades = Find("gradeButtons").Children();
    ASSERT_EQ(grades.size(), 10U);
    Tap(grades.at(2));
    Tap(grades.at(3));
    EXPECT_EQ(TextOf("gradeText"), "3 ~ 4");
    Screenshot("TrainingCoachGradeFilterPopupDark");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);
    EXPECT_EQ(TextOf("gradeText"), "3 ~ 4");
    EXPECT_FALSE(ShowsText(nameOf(8)));
    EXPECT_TRUE(ShowsText(nameOf(1)));
    EXPECT_EQ(TextOf("trainersCountLabel"), "3 / 50");

    Tap("traitsFilter");
    WaitForScreen(TrainingCoachTraitsFilterPopupConfig::PopupName);
    // Every trait's name stands whole in its tile, broken between words only.
    Advance(500_ms);
    const auto names = Find("traitsGrid").FindAll("name");
    EXPECT_GE(names.size(), 8U);
    for (const Node& name : names) {
        const std::string text = Text(name).GetText();
        EXPECT_FALSE(name.Get("truncated").ToBool()) << text;
        EXPECT_LE(name.Get("paintedWidth").ToNumber(), name.Rect().Width() + 1) << text;
        EXPECT_LE(name.Get("paintedHeight").ToNumber(), name.Rect().Height() + 1) << text;
        EXPECT_LE(name.Get("lineCount").ToNumber(), std::ranges::count(text, ' ') + 1) << text;
    }
    Screenshot("TrainingCoachTraitsFilterPopup-AllTraits");
    // Many names offered under the field scroll within their panel, and each new list opens at its first name. A
    // press on a name picks it, so the list is moved as a mouse wheel moves it.
    Type("searchInput", "in");
    const auto offeredNames = [this] { return ActiveChildren(Find("autocompleteContent")); };
    const auto liesInThePanel = [this](const Node& name) {
        const Bounds panel = Find("autocompletePanel").Rect().WorldBounds();
        const Bounds bounds = name.Rect().WorldBounds();
        return bounds.Min.Y >= panel.Min.Y - 1 && bounds.Max.Y <= panel.Max.Y + 1;
    };
    ASSERT_GE(offeredNames().size(), 5U);
    EXPECT_FALSE(liesInThePanel(offeredNames().back())) << "more names than the panel holds";
    ScrollRect(Find("autocompleteScroll")).SetNormalizedPosition(0);
    Advance(200_ms);
    EXPECT_TRUE(liesInThePanel(offeredNames().back())) << "the last name offered is out of reach";
    Screenshot("TrainingCoachTraitsFilterPopup-Suggestions");
    Type("searchInput", "g");
    ASSERT_GE(offeredNames().size(), 5U);
    EXPECT_TRUE(liesInThePanel(offeredNames().front())) << "the new list opened where the last was scrolled to";
    Tap("searchResetButton");
    EXPECT_FALSE(IsShown("autocompletePanel"));
    Type("searchInput", "mark");
    // The only trait whose name holds the text is offered under the field.
    Find("autocompletePanel");
    Tap("autocompleteContent");
    EXPECT_FALSE(IsShown("autocompletePanel"));
    Tap("traitsGrid/traitButton");
    Screenshot("TrainingCoachTraitsFilterPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);
    EXPECT_TRUE(ShowsText(nameOf(5)));
    EXPECT_FALSE(ShowsText(nameOf(1)));
    EXPECT_FALSE(ShowsText(nameOf(8)));

    // Reached by its name alone, the popup knows no list to narrow: it says so, and its confirm stores nothing.
    const auto chosen =
        Stores().GetState<TrainingCoachFiltersState>().GetSelectedTraitIds(CoachFilterSource::CoachManagementTab);
    Screens().Navigate(TrainingCoachTraitsFilterPopupConfig::PopupName);
    ASSERT_TRUE(
        RunUntil([] { return Screens().GetTopScreenName() == TrainingCoachTraitsFilterPopupConfig::PopupName; }));
    Step(10);
    EXPECT_GE(TakeLogs("Config for the TrainingCoachTraitsFilterPopup should not be null"), 1);
    Tap("traitsGrid/traitButton");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);
    EXPECT_EQ(TakeLogs("Config for the TrainingCoachTraitsFilterPopup should not be null"), 1);
    EXPECT_EQ(Stores().GetState<TrainingCoachFiltersState>().GetSelectedTraitIds(CoachFilterSource::CoachManagementTab),
              chosen);
}

TEST_F(TrainingCoachJourney, ACoachedPlayerInTheChoiceOfACoachKeepsHisMarkersClearOfTheCoach) {
    EnterHubWithOneCoach(Sandbox::Coaches::GrowthLuck::Dice);
    OpenCoachScreen();
    ASSERT_TRUE(RunUntil([&] { return IsShown("assignPanel/coachInfoDisplay"); }));
    // A player without a coach waits for one; the choice lists the coached player beside him, in a narrower row.
    ASSERT_FALSE(OpenTheChoiceForAPlayerWithoutCoach().empty());
    const Node choice = Find("assignmentSelectionTab");
    Screenshot("TrainingCoachScreen-SelectionWithCoach");
    // Its rows rate the players without the team colours that the squad adds, and it says so.
    EXPECT_EQ(TextOf("assignmentSelectionTab/ratingsLegend"), "Ratings here leave out team colours.");
    int coached = 0;
    for (const auto& row : choice.GetComponentsInChildren<UI::TrainingCoachAssignmentScrollItem>()) {
        const Node coach = row->GetNode().Find("coachInfoDisplay");
        if (!row->GetNode().IsActive())
            continue;
        const Node name = row->GetNode().Find("playerName");
        EXPECT_FALSE(name.Get("truncated").ToBool()) << Text(name).GetText();
        if (!coach.IsActive())
            continue;
        const Bounds face = coach.Find("portrait").Rect().WorldBounds();
        for (const auto& markers : row->GetNode().GetComponentsInChildren<UI::AdditionalPlayerIconContainer>())
            EXPECT_LE(markers->Rect().WorldBounds().Max.X, face.Min.X);
        ++coached;
    }
    EXPECT_EQ(coached, 1);
}

TEST_F(TrainingCoachJourney, TheAssignmentListFollowsTheTacticChosenForIt) {
    EnterHub();
    OpenCoachScreen();
    Find("assignPanel/scroll");
    const auto& filter = Stores().GetState<TacticsFilterState>();
    ASSERT_GT(filter.Tactics.size(), 1U);
    const int other = filter.SelectedTacticIndex == 1 ? 0 : 1;
    const std::string otherName = TacticsFilterDropdownNameOf(other);
    const auto rowsHeld = [&] {
        return Find("tacticsFilterDropdown").GetComponentsInChildren<UI::TacticScrollItem>().size();
    };
    const std::size_t rowsBefore = rowsHeld();
    Tap("tacticsFilterDropdown");
    Step(12);
    Screenshot("TrainingCoachScreen-Tactics");
    TapText(otherName);
    EXPECT_TRUE(RunUntil([&] { return Stores().GetState<TacticsFilterState>().SelectedTacticIndex == other; }));
    EXPECT_EQ(TextOf("tacticsFilterDropdown/dropdownButton"), otherName);
    // Listed again for the new choice, the tactics take the rows that they gave back.
    EXPECT_EQ(rowsHeld(), rowsBefore);
}

TEST_F(TrainingCoachJourney, TheAssignmentListRatesEachPlayerAsHisSquadDoesTeamColoursIncluded) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        for (const auto& card : Sandbox::Cards::All(account))
            Sandbox::Cards::Edit(account, card->Id).Grade = 4;
    });
    EnterHub();
    OpenCoachScreen();
    ASSERT_TRUE(RunUntil([&] { return IsShown("assignPanel/coachInfoDisplay"); }));
    const auto squad = Stores().GetState<CurrentTeamDerivativeState>().Squad;
    const auto colours = Stores().GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData;
    ASSERT_TRUE(squad && colours);
    const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    int raisedByColours = 0;
    for (const auto& row :
         Find("assignPanel/scroll").GetComponentsInChildren<UI::TrainingCoachAssignmentScrollItem>()) {
        if (!row->GetNode().IsActive())
            continue;
        const auto card = FindPlayer(Stores().GetState<PlayersState>().Cards(), row->PlayerId());
        ASSERT_TRUE(card);
        const int inSquad = calculator.GetDisplayOvrForPlayer(*card, {.TeamColorBoostData = colours}, squad);
        EXPECT_EQ(Text(row->GetNode().Find("playerOvr")).GetText(), std::to_string(inSquad)) << card->Name;
        raisedByColours += inSquad > calculator.GetDisplayOvrForPlayer(*card, {}, squad);
    }
    EXPECT_GT(raisedByColours, 0) << "the seeded squad has a player whom its team colours raise";
}

TEST_F(TrainingCoachJourney, ASpecialCoachsLongNameSwingsInHisPlayersRowInsteadOfBeingCut) {
    EnterHubWithOneCoach(Sandbox::Coaches::GrowthLuck::Dice, [](Server::Trainer& coach) {
        coach.Code = 3;
        coach.Type = "special_train";
    });
    // A coach who trains a player opens the screen on the assignments.
    OpenCoachScreen();
    ASSERT_TRUE(RunUntil([&] { return IsShown("assignPanel/coachInfoDisplay"); }));
    Advance(500_ms);
    const Node window = Find("assignPanel/coachInfoDisplay/nameWindow");
    const Node name = Find("assignPanel/coachInfoDisplay/nameWindow/label");
    EXPECT_EQ(Text(name).GetText(), "Callum Wrenfield");
    EXPECT_FALSE(name.Get("truncated").ToBool());
    ASSERT_GT(window.Get("overflow").ToNumber(), 0) << "the name is longer than its room";
    Screenshot("TrainingCoachScreen-LongName");
    const double start = window.Get("offset").ToNumber();
    Advance(1_s);
    EXPECT_NE(window.Get("offset").ToNumber(), start);
}

TEST_F(TrainingCoachJourney, TheManagementTabOfAClubWithoutCoachesShowsItsEmptyState) {
    EnterHubWithoutCoaches();
    OpenCoachScreen();
    Tap("manageButton");
    WaitForText("0 / 50");
    EXPECT_TRUE(ShowsText("No coaches to show"));
    EXPECT_FALSE(IsShown("managePanel/cardButton"));
    Screenshot("TrainingCoachScreen-ManagementEmpty");
}

TEST_F(TrainingCoachJourney, BackClosesTheTacticsListFirstAndEveryVisitOpensOnTheAssignments) {
    EnterHub();
    OpenCoachScreen();
    EXPECT_EQ(Stores().GetState<TrainingCoachState>().OpenedTab, TrainingCoachScreenTab::Assignment);
    Tap("tacticsFilterDropdown");
    Step(12);
    ASSERT_TRUE(IsShown("tacticsFilterDropdown/dropdown"));
    // The first back closes the list alone; the second leaves.
    PressBack();
    Advance(500_ms);
    EXPECT_FALSE(IsShown("tacticsFilterDropdown/dropdown"));
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::TrainingCoachScreen);
    PressBack();
    ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() != ScreenNames::TrainingCoachScreen; }));

    // A visit left on the coach list does not make the next one open there.
    Tap("coachButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);
    Tap("manageButton");
    EXPECT_EQ(Stores().GetState<TrainingCoachState>().OpenedTab, TrainingCoachScreenTab::Management);
    Tap("backButton");
    ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() != ScreenNames::TrainingCoachScreen; }));
    Tap("coachButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);
    EXPECT_EQ(Stores().GetState<TrainingCoachState>().OpenedTab, TrainingCoachScreenTab::Assignment);
    EXPECT_TRUE(IsShown("assignPanel/scroll"));
}

// Another tab and back: the assignments open with no row selected, as the selection was forgotten on the way.
TEST_F(TrainingCoachJourney, ComingBackToTheAssignmentsClosesTheRowLeftOpen) {
    EnterHub();
    OpenCoachScreen();
    Find("assignPanel/scroll");
    Tap("rowButton");
    for (int frame = 0; frame < 30; ++frame)
        Step();
    ASSERT_TRUE(IsShown("assignPanel/playerInfoButton"));
    // The open row's buttons stand inside its border, clear of its foot.
    const Node info = Find("assignPanel/playerInfoButton");
    Node row = info;
    while (row && !row.GetComponent<UI::TrainingCoachAssignmentScrollItem>())
        row = row.Parent();
    ASSERT_TRUE(row);
    constexpr float FootClearance = 16;
    EXPECT_GE(info.Rect().WorldBounds().Min.Y, row.Rect().WorldBounds().Min.Y + FootClearance);
    Screenshot("TrainingCoachScreen-RowSelected");
    Tap("manageButton");
    Advance(500_ms);
    Tap("assignButton");
    Advance(1_s);
    EXPECT_FALSE(IsShown("assignPanel/playerInfoButton")) << "the row selected on the last visit still stands open";
    // A tap still opens a row.
    Tap("rowButton");
    for (int frame = 0; frame < 30; ++frame)
        Step();
    EXPECT_TRUE(IsShown("assignPanel/playerInfoButton"));
}

// A coach moved to the open row's player leaves that row open, now with the buttons of a coached player.
TEST_F(TrainingCoachJourney, ACoachMovedToTheOpenRowLeavesItOpen) {
    EnterHubWithOneCoach(Sandbox::Coaches::GrowthLuck::Dice);
    OpenCoachScreen();
    ASSERT_TRUE(RunUntil([&] { return IsShown("assignPanel/coachInfoDisplay"); }));
    const std::string player = OpenTheChoiceForAPlayerWithoutCoach();
    ASSERT_FALSE(player.empty());
    const Node choice = Find("assignmentSelectionTab");
    const auto choices = choice.GetComponentsInChildren<UI::TrainingCoachAssignmentScrollItem>();
    const auto coached = std::ranges::find_if(choices, [](const auto& row) {
        return row->GetNode().IsActive() && row->GetNode().Find("coachInfoDisplay").IsActive();
    });
    ASSERT_NE(coached, choices.end());
    Tap((*coached)->GetNode().Find("rowButton"));
    ASSERT_TRUE(RunUntil([&] { return !IsShown("assignmentSelectionTab"); }));
    ASSERT_TRUE(RunUntil([&] { return IsShown("assignPanel/unAssignButton"); }))
        << "the row of the player who gained the coach closed";
    Node open = Find("assignPanel/unAssignButton");
    while (open && !open.GetComponent<UI::TrainingCoachAssignmentScrollItem>())
        open = open.Parent();
    ASSERT_TRUE(open);
    EXPECT_EQ(open.GetComponent<UI::TrainingCoachAssignmentScrollItem>()->PlayerId(), player);
    // It greets its new coach as any row does.
    EXPECT_TRUE(RunUntil([&] { return open.Find("assignGlow").Get("opacity").ToNumber() > 0.5; }));
    Screenshot("TrainingCoachScreen-CoachMovedToOpenRow");
}

// The header counts the coach books and the hint on coaching points pictures them: three books while they stand apart,
// the one book once they are merged into it.
TEST_F(TrainingCoachJourney, TheBooksCountedAndPicturedFollowWhetherTheyAreMerged) {
    EnterHubWithoutCoaches();
    for (const bool merged : {false, true}) {
        if (merged) {
            Json table = Stores().GetState<StaticDataState>().FeatureSet;
            table["book"] = Json::Parse(R"({"integrated": true})");
            Core::ServiceLocator::Get<FeatureSetHandler>().Initialize(std::move(table));
            Tap("coachButton");
            WaitForScreen(ScreenNames::TrainingCoachScreen);
        } else {
            OpenCoachScreen();
        }
        EXPECT_TRUE(IsShown("trainingMaterialCounter")) << merged;
        EXPECT_EQ(IsShown("trainingMaterialBCounter"), !merged);
        EXPECT_EQ(IsShown("trainingMaterialCCounter"), !merged);
        EXPECT_FALSE(IsShown("coachingPointTooltip"));
        Tap("coachPointTooltipButton");
        ASSERT_TRUE(IsShown("coachingPointTooltip")) << merged;
        EXPECT_EQ(IsShown("coachingPointTooltip/integratedMaterialIcon"), merged);
        EXPECT_EQ(IsShown("coachingPointTooltip/nonIntegratedMaterialIcon"), !merged);
        Step(30);
        Screenshot(merged ? "TrainingCoachScreen-PointsHintMerged" : "TrainingCoachScreen-PointsHint");
        Tap("coachingPointTooltip/closeButton");
        EXPECT_FALSE(IsShown("coachingPointTooltip")) << merged;
        PressBack();
        WaitForScreen(ScreenNames::FantasyManagementScreen);
    }
}

} // namespace
} // namespace VEXO::Tests
