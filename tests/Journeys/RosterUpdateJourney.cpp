#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Crests/CrestsState.h"
#include "Game/Store/Jerseys/JerseysState.h"
#include "Game/Store/Managers/ManagersState.h"
#include "Game/Store/RosterUpdate/RosterUpdateState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CrestsJerseys/GridItems.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Roster.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"

#include <fmt/format.h>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace ScreenNames;

constexpr auto ConfirmationPopup = "RosterUpdateNationalTeamConfirmationPopup";

class RosterUpdateJourney : public Journey {
protected:
    RosterUpdateJourney() {
        LocalServer.Edit(user.Id, Sandbox::Roster::Outdate);
        RememberMember(LocalServer, 1001);
    }

    /// Taps the grid's cell at that place, and gives its crest or kit.
    std::int64_t TapCell(int index) {
        const auto grid = Find("grid").GetComponent<UI::GridAdaptiveScroll>();
        EXPECT_TRUE(RunUntil([&] { return grid->GetCreatedItems().contains(index); }));
        const auto cell = grid->GetCreatedItems().at(index).As<UI::CatalogueGridItem>();
        Tap(cell->GetNode());
        return cell->Code();
    }

    void RefuseOnce(const char* route) { LocalServer.Refuse(route, Sandbox::Refusal::BadRequest("Not now."), 1); }

    void DismissRefusal() {
        Tap("confirmButton");
        TakeLogs("Not now.");
    }

    void Photograph(const std::string& name) {
        Step(20);
        Screenshot(name);
    }

    bool CanTap(const std::string& button) { return Button(Find(button)).IsInteractable(); }
    static const RosterUpdateState& Wizard() { return Stores().GetState<RosterUpdateState>(); }
    static Ref<TeamExpanded> Team(TeamType type) { return Stores().GetState<TeamState>().FindTeam(type); }

    const Sandbox::TestUser user = SeedClub(LocalServer);
};

TEST_F(RosterUpdateJourney, LeadsIntoTheNewSeasonAndResumesAfterARestart) {
    Launch();
    WaitForScreen(RosterUpdateIntroScreen);
    WaitForScreen(RosterUpdatePlayerScreen);
    EXPECT_FALSE(CanTap("nextStepButton"));
    // The reward stays out of sight until the update has ended.
    EXPECT_EQ(Find("bpImage").Alpha(), 0);

    Advance(3_s);
    PressBack();
    Step(5);
    const std::string paused = TextOf("percentageText");
    Advance(1_s);
    EXPECT_EQ(TextOf("percentageText"), paused);
    Tap("cancelButton");
    WaitForText("100%");
    EXPECT_TRUE(RunUntil([&] { return Find("bpImage").Alpha() == 1; }));
    Photograph("RosterUpdatePlayerScreen-done");
    Tap("nextStepButton");
    WaitForScreen(RosterUpdateNationalTeamScreen);
    Tap("nextStepButton");
    WaitForScreen(RosterUpdateNationalTeamSelectionScreen);
    EXPECT_FALSE(CanTap("selectButton") || CanTap("jerseyTab") || IsShown("previousButton"));

    TapCell(1);
    Tap("selectButton");
    Tap("previousButton");
    Find("crestPanel");
    const std::int64_t crest = TapCell(2);
    Photograph("RosterUpdateNationalTeamSelectionScreen-crest");
    EXPECT_TRUE(IsShown("crestPanel") && CanTap("jerseyTab") && !CanTap("managerTab"));
    Tap("selectButton");

    Find("jerseyPanel");
    KitSlots kits{TapCell(1), TapCell(2)};
    Photograph("RosterUpdateNationalTeamSelectionScreen-kits");
    EXPECT_FALSE(CanTap("selectButton"));
    kits[2] = TapCell(3);
    Tap("selectButton");

    Find("managerPanel");
    Photograph("RosterUpdateNationalTeamSelectionScreen-noManager");
    Tap(Find("managerPanel").GetComponentInChildren<UI::AdaptiveScroll>()->GetCreatedItems().at(1)->GetNode());
    Photograph("RosterUpdateNationalTeamSelectionScreen-manager");
    const std::int64_t manager = Wizard().NationalManager;
    {
        // The card of the chosen manager shows his club's large light crest, as his picked row does.
        const std::string light = fmt::format("common/crests/light/large/l{}.png",
                                              Stores().GetState<ManagersState>().FindManager(manager)->ClubId);
        EXPECT_TRUE(RunUntil([&] {
            int shown = 0;
            for (const Node& image : Node::Canvas().FindAll("clubImage"))
                shown += image.IsActive() && image.GetComponent<UI::CdnImage>()->RelativePath() == light;
            return shown == 2;
        }));
    }
    Tap("selectButton");
    WaitForScreen(ConfirmationPopup);
    EXPECT_TRUE(TextOf("salary").ends_with("/280"));
    PressBack();
    Tap("selectButton");
    EXPECT_TRUE(LocalServer.Requests("PUT /team/groupranked/confirm").empty());
    Tap("confirmButton");
    WaitForScreen(RosterUpdateClubTeamScreen);

    Quit();
    LocalServer.Restart();
    Launch();
    WaitForScreen(RosterUpdateIntroScreen);
    bool isPlayerStepShown = false;
    EXPECT_TRUE(RunUntil([&] {
        const std::string top = Screens().GetTopScreenName();
        isPlayerStepShown |= top == RosterUpdatePlayerScreen || top == RosterUpdateNationalTeamScreen;
        return top == RosterUpdateClubTeamScreen;
    }));
    EXPECT_FALSE(isPlayerStepShown) << "The steps done before the restart are not shown again.";
    WaitForScreen(RosterUpdateClubTeamScreen);
    PressBack();
    Tap("cancelButton");
    Tap("nextStepButton");
    WaitForScreen(RosterUpdateClubTeamSelectionScreen);
    EXPECT_FALSE(CanTap("leaguesButton"));
    const std::int64_t club = TapCell(4);
    Tap("countriesButton");
    Tap("closeButton");
    WaitForScreen(RosterUpdateClubTeamSelectionScreen);
    Tap("nextStepButton");
    WaitForScreen(RosterUpdateClubTeamCompletedScreen);
    EXPECT_EQ(TextOf("clubName"), Sandbox::World::GetTeam(club).Name);
    Tap("nextStepButton");
    WaitForScreen(RosterUpdateFinalScreen);
    EXPECT_TRUE(ShowsText("Weekly ranking reward: 120,000 BP"));
    Tap("tooltipButton");
    WaitForText("cut short");
    Photograph("RosterUpdateFinalScreen-tooltip");
    TapAt({540, 1500});
    Tap("nextStepButton");
    WaitForScreen(GameModeSelectionScreen);

    EXPECT_EQ(Team(TeamType::Club)->ManagerId(), Sandbox::World::GetTeam(club).ManagerId);
    EXPECT_EQ(Team(TeamType::Group)->ManagerId(), manager);
    EXPECT_EQ(Team(TeamType::Group)->CrestCode(), crest);
    EXPECT_EQ(JerseysHandler::GetKitSlots(*Team(TeamType::Group)), kits);
}

TEST_F(RosterUpdateJourney, AFailedStepStopsTheWizardUntilItIsTriedAgain) {
    RefuseOnce("PUT /account/roster/update");
    Launch();
    DismissRefusal();
    EXPECT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == RosterUpdateIntroScreen; }));
    Tap("nextStepButton");
    Find("percentageText");

    LocalServer.Ask("PUT /team/groupranked/confirm", user);
    WaitForScreen(RosterUpdatePlayerScreen);
    Visit(RosterUpdateClubTeamSelectionScreen);
    const std::string nation = Sandbox::World::Nations().at(1).Name;
    Tap("countriesButton");
    TapText(nation);
    EXPECT_TRUE(RunUntil([&] { return CanTap("leaguesButton") && TextOf("countriesButton") == nation; }));

    RefuseOnce("POST /team/club/change");
    Tap("nextStepButton");
    DismissRefusal();
    EXPECT_TRUE(LocalServer.Requests("PUT /team/{tid}/manager/{manager}").empty());
    EXPECT_TRUE(LocalServer.Requests("PUT /team/club/confirm").empty());
    Tap("nextStepButton");
    WaitForScreen(RosterUpdateClubTeamCompletedScreen);
    EXPECT_NE(Team(TeamType::Club)->TeamId(), SeededClub().TeamId);
}

/// The national team's crest, kits and manager, each save's answer lost after the server ran it: each notice names
/// its save, the next tab opens by itself as the answer would have opened it, and nothing is saved twice.
TEST_F(RosterUpdateJourney, TheNationalTeamsSavesWhoseAnswersWereLostLeadOnToTheNextTab) {
    constexpr int PlayersUpdated = 1;
    LocalServer.Edit(user.Id, [](Sandbox::Account& account) {
        account.Edit<Sandbox::Profile>().Record.Roster->Step = PlayersUpdated;
    });
    constexpr const char* Saves[] = {"POST /team/crestcode", "POST /team/jerseycode", "POST /team/managerid"};
    for (const char* route : Saves)
        LocalServer.DropAnswer(route, 1);
    Launch();
    WaitForScreen(RosterUpdateNationalTeamScreen);
    Tap("nextStepButton");
    WaitForScreen(RosterUpdateNationalTeamSelectionScreen);
    const auto save = [&](const std::string& named, const char* nextPanel) {
        Tap("selectButton");
        const std::string told = named + " may have gone through";
        ASSERT_TRUE(RunUntil([&] { return ShowsText(told); }, 10_s)) << "the notice does not say: " << told;
        EXPECT_FALSE(ShowsText("try again"));
        ASSERT_TRUE(RunUntil([&] { return nextPanel ? IsShown(nextPanel) : IsShown(ConfirmationPopup); }, 60_s))
            << "the top screen is " << Screens().GetTopScreenName();
    };
    const std::int64_t crest = TapCell(2);
    save("Your new crest", "jerseyPanel");
    KitSlots kits{TapCell(1), TapCell(2), TapCell(3)};
    save("Your new kit", "managerPanel");
    Tap(Find("managerPanel").GetComponentInChildren<UI::AdaptiveScroll>()->GetCreatedItems().at(1)->GetNode());
    const std::int64_t manager = Wizard().NationalManager;
    save("Appointing the manager", nullptr);
    for (const char* route : Saves)
        EXPECT_EQ(LocalServer.Requests(route).size(), 1u) << route << " went out again";
    EXPECT_EQ(Team(TeamType::Group)->CrestCode(), crest);
    EXPECT_EQ(JerseysHandler::GetKitSlots(*Team(TeamType::Group)), kits);
    EXPECT_EQ(Team(TeamType::Group)->ManagerId(), manager);
    TakeLogs("");
}

/// A request of the club's step, and how the notice of its lost answer names it.
struct ClubStepRequest {
    const char* Route;
    const char* Named;

    friend void PrintTo(const ClubStepRequest& request, std::ostream* out) { *out << request.Route; }
};

class LostClubSteps : public RosterUpdateJourney, public testing::WithParamInterface<ClubStepRequest> {};

/// Each request of the club's step whose answer is lost after the server ran it is named in the notice, which says
/// that it may have gone through; the wizard then comes to the club's completion and sends none of them twice.
TEST_P(LostClubSteps, NameTheStepAndLeadOnToTheClubsCompletion) {
    const ClubStepRequest& request = GetParam();
    constexpr int NationalTeamConfirmed = 2;
    LocalServer.Edit(user.Id, [](Sandbox::Account& account) {
        account.Edit<Sandbox::Profile>().Record.Roster->Step = NationalTeamConfirmed;
    });
    Launch();
    WaitForScreen(RosterUpdateClubTeamScreen);
    Tap("nextStepButton");
    WaitForScreen(RosterUpdateClubTeamSelectionScreen);
    TapCell(4);
    LocalServer.DropAnswer(request.Route, 1);
    Tap("nextStepButton");
    const std::string told = std::string(request.Named) + " may have gone through";
    ASSERT_TRUE(RunUntil([&] { return ShowsText(told); }, 10_s)) << "the notice does not say: " << told;
    EXPECT_FALSE(ShowsText("try again"));
    // The player goes on as a player would: past a notice, and with the button again should the wizard stop.
    EXPECT_TRUE(RunUntil(
        [&] {
            if (Screens().GetTopScreenName() == RosterUpdateClubTeamCompletedScreen)
                return true;
            if (IsReadyForInput() && Screens().GetTopScreenName() == RosterUpdateClubTeamSelectionScreen &&
                IsShown("nextStepButton") && CanTap("nextStepButton"))
                Tap("nextStepButton");
            return false;
        },
        90_s))
        << "the top screen is " << Screens().GetTopScreenName();
    for (const char* route : {"POST /team/club/change", "PUT /team/{tid}/manager/{manager}"})
        EXPECT_EQ(LocalServer.Requests(route).size(), 1u) << route << " went out again";
    TakeLogs("");
}

INSTANTIATE_TEST_SUITE_P(Requests, LostClubSteps,
                         testing::Values(ClubStepRequest{"POST /team/club/change", "Changing your club"},
                                         ClubStepRequest{"PUT /team/{tid}/manager/{manager}", "Appointing the manager"},
                                         ClubStepRequest{"PUT /team/club/confirm", "Confirming your club team"}),
                         [](const testing::TestParamInfo<ClubStepRequest>& info) {
                             std::string name;
                             for (const char c : std::string_view(info.param.Named))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

/// The intro has no button until a step has failed, and the back key does nothing there. A request of another feature,
/// made as the boot ends, times out while the intro plays; the player update must wait for its notice rather than be
/// refused.
TEST_F(RosterUpdateJourney, TheIntroLeadsOnOnceANoticeOverItIsDismissed) {
    LocalServer.Stall("GET /survey", 1);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return !LocalServer.Requests("GET /survey").empty(); }));
    ASSERT_TRUE(RunWhileStalled(1, 10_s, [] { return Screens().GetTopScreenName() == RosterUpdateIntroScreen; }));
    Skip(31_s);
    WaitForText("can't reach the server");
    Advance(4_s);
    EXPECT_EQ(LocalServer.Requests("PUT /account/roster/update").size(), 1u) << "The intro plays on under the notice.";
    Tap("confirmButton");
    // On a busy machine another request may still be under way when the clock jumps, and time out with it.
    EXPECT_GE(TakeLogs("Request timeout"), 1);
    WaitForScreen(RosterUpdatePlayerScreen);
}

TEST_F(RosterUpdateJourney, TheQuestionWhetherToQuitAskedDuringTheLoadingGoesWithItAndIsAskedAgainInTheWizard) {
    LocalServer.Stall("GET /m/playguide", 1);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return !LocalServer.Requests("GET /m/playguide").empty(); }));
    // The back key on the held loading screen asks whether to quit, and the loading leads on into the wizard.
    ASSERT_TRUE(RunWhileStalled(1, 10_s, [] { return Screens().GetTopScreenName() == DataPreloadingScreen; }));
    Window.PressKey(Stage::Key::Back);
    ASSERT_TRUE(RunWhileStalled(1, 10_s, [] { return Screens().GetTopScreenName() == "GenericInfoPopup"; }));
    LocalServer.Heal();
    WaitForScreen(RosterUpdatePlayerScreen);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    // The wizard's own back key asks again, and takes its question back.
    PressBack();
    WaitForText("Do you want to close the game?");
    PressBack();
    ASSERT_TRUE(RunUntil([] { return !Screens().IsAnyPopupOpened(); }));
    EXPECT_EQ(Screens().GetTopScreenName(), RosterUpdatePlayerScreen);
}

/// A start after the club's step, whose end the server holds, leads to the last screen, and its button home.
TEST_F(RosterUpdateJourney, AStartAfterTheClubsStepResumesOnTheLastScreen) {
    constexpr int ClubConfirmed = 3;
    LocalServer.Edit(user.Id, [](Sandbox::Account& account) {
        account.Edit<Sandbox::Profile>().Record.Roster->Step = ClubConfirmed;
    });
    Launch();
    WaitForScreen(RosterUpdateFinalScreen);
    EXPECT_EQ(LocalServer.Requests("PUT /account/roster/confirm").size(), 1);
    Tap("nextStepButton");
    WaitForScreen(GameModeSelectionScreen);
    EXPECT_TRUE(LocalServer.Requests("PUT /team/club/confirm").empty());

    // The confirmation belongs to the wizard's flow, which awaits its answer: reached by its name alone, it says so
    // and answers no tap.
    Screens().Navigate(ConfirmationPopup);
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ConfirmationPopup; }));
    Step(10);
    EXPECT_EQ(TakeLogs("RosterUpdateNationalTeamConfirmationPopup opened without config!"), 1);
    Tap("confirmButton");
    Step(5);
    EXPECT_EQ(Screens().GetTopScreenName(), ConfirmationPopup);
    EXPECT_TRUE(LocalServer.Requests("PUT /team/groupranked/confirm").empty());
}

} // namespace
} // namespace VEXO::Tests
