#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

class TrainingCoachJourney : public Journey {
protected:
    /// An account whose first coaches have been let go, and whose cards have no coach.
    void EnterHubWithoutCoaches() {
        const auto user = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(user.Id);
            for (const auto& coach : Sandbox::Coaches::TrainersOf(account))
                for (const auto& [squad, card] : coach->Train->Players)
                    Sandbox::Cards::Edit(account, card).TrainersInfo.clear();
            Sandbox::Coaches::EditTrainers(account).clear();
        });
        EnterHub();
    }
    void OpenCoachScreen() {
        Tap("managementTab");
        Tap("coachButton");
        WaitForScreen(ScreenNames::TrainingCoachScreen);
    }
    static std::int64_t CoachingPoints() { return Stores().GetState<AccountState>().Currency().CoachingPoint; }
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
    Screenshot("TrainingCoachScreen-Recruitment");
    Tap("recruitOddsLink");
    EXPECT_EQ(SimulatedDevice.LastOpenedUrl, LocalServer.Url() + "/notice/odds/coaches");

    const auto pointsBefore = CoachingPoints();
    Tap("teamA/card0/hireButton");
    WaitForScreen(TrainingCoachHirePopupConfig::PopupName);
    Tap("confirmButton");
    WaitForScreen(TrainingCoachHireSuccessPopupConfig::PopupName);
    EXPECT_EQ(CoachCount(), 1U);
    EXPECT_LT(CoachingPoints(), pointsBefore);
    Tap("toAssignButton");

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
    Screenshot("TrainingCoachScreen-Selection");
    Tap("chooseButton");
    WaitForText("1");
    EXPECT_EQ(TextOf("assignedCoachesCounter"), "1");
    EXPECT_FALSE(IsShown("assignmentSelectionTab"));
    EXPECT_TRUE(IsShown("coachInfoDisplay"));
    Screenshot("TrainingCoachScreen-Assigned");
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
    Tap("confirmButton");
    WaitForScreen(GenericInfoPopupConfig::PopupName);
    Tap("confirmButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);
    EXPECT_EQ(CoachCount(), 0U);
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
    Tap("closeButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);

    Tap("coachPointTooltipButton");
    Find("coachingPointTooltip");
    Screenshot("TrainingCoachScreen-CoachingPoints");
    Tap("coachingPointTooltip/closeButton");
    EXPECT_FALSE(IsShown("coachingPointTooltip"));

    const auto pointsBefore = CoachingPoints();
    const auto slateBefore = Stores().GetState<TrainingCoachState>().CurrentCandidate;
    Tap("instantRecruitmentButton");
    WaitForScreen(InstantRecruitmentConfirmationPopupConfig::PopupName);
    EXPECT_EQ(TextOf("priceLabel"), "50");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);
    EXPECT_EQ(CoachingPoints(), pointsBefore - 50);
    EXPECT_NE(Stores().GetState<TrainingCoachState>().CurrentCandidate, slateBefore);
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
    Screenshot("TrainingCoachScreen-Management");

    // A tapped card is drawn from the selected template; it offers no button that leads nowhere.
    Tap("managePanel/cardButton");
    Find("managePanel/gridScroll");
    EXPECT_FALSE(IsShown("managePanel/growthButton"));
    EXPECT_FALSE(IsShown("managePanel/fireButton"));
    Screenshot("TrainingCoachScreen-ManagementSelected");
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

} // namespace
} // namespace VEXO::Tests
