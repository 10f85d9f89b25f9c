/*
 * Checks how managers are shown, filtered and appointed, from the taps on screen to the request at
 * the sandbox server and back into the stores. The fixture reads the catalogue, the current pick
 * and the teams straight from the stores, while the sandbox's world data supplies the names and
 * ids to expect. A pick lives in the selection state and becomes the team's manager once a save
 * has been answered. Several tests therefore hold back or refuse that answer, to see that the pick
 * survives and that the screens do not move a step too far.
 */
#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/Managers/ManagersHandler.h"
#include "Game/Navigation/ManagerPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/ManagerSelection/ManagerSelectionState.h"
#include "Game/Store/Managers/ManagersState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamInfo/TeamInfoActions.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Teams.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <fmt/format.h>

namespace VEXO::Tests {
namespace {

using namespace Game;
namespace World = Sandbox::World;

class ManagerJourney : public Journey {
protected:
    static const ManagersState& Catalogue() { return Stores().GetState<ManagersState>(); }
    static const ManagerSelectionState& Selection() { return Stores().GetState<ManagerSelectionState>(); }
    // Runs the selector afresh on each call, so the ids follow the filters set at that moment. A
    // test that needs the same manager later has to keep the id.
    static std::vector<std::int64_t> Listed() { return ManagerSelectionSelectors::SelectFilteredManagers(Stores()); }
    // The result of the lookup is used unchecked, so the id must be one that the sandbox's world
    // knows.
    static const std::string& NameOf(std::int64_t managerId) { return World::FindManager(managerId)->Name; }

    // The team type serves as the index into the server's teams. A vacant post has no id, and
    // value() would throw for it, so this is for teams that have a manager.
    static std::int64_t ManagerOf(TeamType type) {
        return Stores().GetState<TeamState>().ServerTeams->at(static_cast<int>(type))->Managerid.value();
    }

    void OpenAppointments() {
        // The button is on a management screen, which the caller has to open first.
        Tap("manageButton");
        WaitForScreen(ScreenNames::ManagerSelectionMainScreen);
    }

    // Goes once through a filter popup: open it, choose by the text shown, and return. The button
    // must then carry the choice as its label, so the choice has to be spelled as the popup shows
    // it.
    void Filter(const std::string& button, const std::string& popup, const std::string& choice) {
        Tap(button);
        WaitForScreen(popup);
        Screenshot("ManagerFilter_" + button);
        TapText(choice);
        WaitForScreen(ScreenNames::ManagerSelectionMainScreen);
        EXPECT_EQ(TextOf(button), choice);
    }

    void ShowInformation(const ManagerInformationPopupConfig& config) {
        // The result of opening is let go, and the wait for the popup's name tells when it is up.
        Screens().OpenPopup(config).Forget();
        WaitForScreen(ManagerInformationPopupConfig::PopupName);
    }
};

TEST_F(ManagerJourney, AVacantPostAndMissingFormationsShowAsSuch) {
    const auto user = SeedClub(LocalServer);
    // The server turns the first id down and takes the second, and the selection screen below then
    // shows the post as vacant.
    EXPECT_EQ(LocalServer.Ask("POST /team/managerid", user, {{"managerid", 7}})["result"], Json(false));
    EXPECT_EQ(LocalServer.Ask("POST /team/managerid", user, {{"managerid", 99999}})["result"], Json(true));
    SignIn();

    ShowInformation({.ManagerId = ManagerOf(TeamType::Club), .ShowAppointedDate = true});
    EXPECT_TRUE(IsShown("appointment"));
    // This manager has an appointment to show but no formations, so the pitch must stay away
    // instead of standing empty.
    EXPECT_FALSE(IsShown("pitch"));
    PressBack();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);

    ShowInformation({.ManagerId = NoManager, .ShowAppointedDate = true});
    Screenshot("ManagerInformationVacant");
    EXPECT_EQ(TextOf("managerName"), "No manager");
    PressBack();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);

    Visit(ScreenNames::ManagerSelectionMainScreen);
    EXPECT_EQ(TextOf("chosenManager/managerName"), "No manager");
    EXPECT_FALSE(IsShown("appointedMark"));
}

/// Another user's team without a manager offers its vacant post, as its button does for one with a manager.
TEST_F(ManagerJourney, AnotherTeamWithoutAManagerShowsTheVacantPost) {
    const auto& club = World::Teams().front();
    std::string owner;
    // The owner's id is copied out of the server's run, because the actions below need it on the
    // client's side.
    LocalServer.Run([&](Sandbox::Backend& host) { owner = Sandbox::Teams::Opponent(host, club.TeamId).Id(); });
    SignIn();
    Stores().Dispatch(TeamInfoTeamDetailsOpenRequestedAction{owner, TeamIndex::Club});
    WaitForScreen(ScreenNames::TeamDetailsScreen);
    Stores().Dispatch(TeamInfoSwitchSquadRequestedAction{owner, TeamIndex::Club, 1});
    // The profile arrives some frames after the request. Both it and its team must be there before
    // the manager is taken out below.
    ASSERT_TRUE(RunUntil([] {
        const auto& profile = Stores().GetState<CurrentTeamInfoDerivativeState>().CurrentTeamProfile;
        return profile && profile->Team;
    }));
    // The vacancy is made in the client's state alone; the server still has a manager for this
    // team.
    Stores().GetState<CurrentTeamInfoDerivativeState>().CurrentTeamProfile->Team->Managerid.reset();
    const Node page = ShowSource("import Vexo\nScreenFrame { FieldButtonsBar { viewed: true } }");
    // The test's own page has to lie above the details screen to receive the tap.
    page.SetSortingOrder(1000);

    Tap("managerInfoButton");
    EXPECT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ManagerInformationPopupConfig::PopupName; }));
    EXPECT_EQ(TextOf("managerName"), "No manager");
    EXPECT_FALSE(IsShown("appointment"));
    // The page would otherwise cover the popup in the picture.
    page.Destroy();
    Advance(300_ms);
    Screenshot("ManagerInformationVacant-otherTeam");
}

TEST_F(ManagerJourney, ARefusedSaveKeepsThePickAndAnUnchangedOneSendsNothing) {
    SignIn();
    Visit(ScreenNames::ManagerSelectionMainScreen);
    const std::int64_t appointed = ManagerOf(TeamType::Group);
    // The last manager listed stands for a pick other than the appointed one; the filter below can
    // only move the pick back if the two differ.
    const std::int64_t other = Listed().back();
    Stores().Dispatch(NewManagerSelectedAction{other});

    // A filter that the appointed manager passes moves the pick back to him.
    const auto ability = std::ranges::find(World::ManagerAbilities(), World::FindManager(appointed)->AbilityIds[0],
                                           &World::ManagerAbility::AbilityId);
    Filter("attributesButton", ManagerSelectionCustomizableListPopupConfig::PopupName, std::string(ability->Name));
    EXPECT_EQ(Selection().CurrentManagerIndex, appointed);
    Tap("saveButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    // The pick is the appointed manager again, so saving closes the screen without a request.
    EXPECT_TRUE(LocalServer.Requests("POST /team/managerid").empty());

    Visit(ScreenNames::ManagerSelectionMainScreen);
    Stores().Dispatch(NewManagerSelectedAction{other});
    // One refusal is enough: the first save fails and leaves screen and pick as they were, and the
    // second goes through with the same pick.
    LocalServer.Refuse("POST /team/managerid", Sandbox::Refusal(Server::ErrorCodeGameServer::PROFILE_NOT_FOUND), 1);
    Tap("saveButton");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::ManagerSelectionMainScreen);
    EXPECT_EQ(Selection().CurrentManagerIndex, other);
    Tap("saveButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    // The refused request is number 0 in the record, so the successful one is number 1.
    EXPECT_EQ(LocalServer.Requests("POST /team/managerid").at(1).Body, "{\"managerid\":" + std::to_string(other) + "}");
    EXPECT_EQ(ManagerOf(TeamType::Group), other);
}

TEST_F(ManagerJourney, AManagerIsFoundByFiltersAppointedAndKept) {
    SignIn();
    Tap("clubTeamButton");
    Tap("managementTab");
    OpenAppointments();
    EXPECT_EQ(TextOf("chosenManager/managerName"), NameOf(ManagerOf(TeamType::Club)));

    // The league comes from the filter list itself, so its name is sure to be among the popup's
    // choices.
    const World::League& league = *World::FindLeague(Catalogue().Filters.SortedLeagueFilterIds.at(2));
    const std::string shape = Stores().GetState<TeamState>().PresetFormations.at(1)->FormationName;
    Filter("leaguesButton", ManagerSelectionCustomizableListPopupConfig::PopupName, league.Name);
    // Choosing a league also sets the country filter to the league's nation.
    EXPECT_EQ(TextOf("countriesButton"), World::FindNation(league.NationId)->Name);
    // Each cell goes by its formation, and the cells take two shades in a checkerboard.
    Tap("formationsButton");
    WaitForScreen(ManagerSelectionGridPopupConfig::PopupName);
    const auto& presets = Stores().GetState<TeamState>().PresetFormations;
    const auto cellOf = [this](const std::string& name, std::int64_t id) {
        return Find(fmt::format("Formation: {}({})", name, id));
    };
    EXPECT_FALSE(cellOf("", -1).Get("alternate").ToBool());
    EXPECT_TRUE(cellOf(presets.at(0)->FormationName, presets.at(0)->FormationId).Get("alternate").ToBool());
    PressBack();
    WaitForScreen(ScreenNames::ManagerSelectionMainScreen);
    Filter("formationsButton", ManagerSelectionGridPopupConfig::PopupName, shape);

    // The chosen league's row shows its dark emblem, every other row the light one.
    Tap("leaguesButton");
    WaitForScreen(ManagerSelectionCustomizableListPopupConfig::PopupName);
    // Gathers the league pictures of the rows in view. Inactive nodes and pictures from other
    // folders are left out, since they would spoil the comparison below.
    const auto emblems = [] {
        std::vector<std::string> paths;
        for (const Node& emblem : Node::Canvas().FindAll("emblem")) {
            const std::string& path = emblem.GetComponent<UI::CdnImage>()->RelativePath();
            if (emblem.IsActive() && path.starts_with("common/league/"))
                paths.push_back(path);
        }
        return paths;
    };
    // With a single emblem there would be no other row to compare the chosen one with.
    ASSERT_TRUE(RunUntil([&] { return emblems().size() > 1; }));
    // A row goes by the name that it shows.
    EXPECT_EQ(TextOf(league.Name + "/label"), league.Name);
    for (const std::string& path : emblems())
        EXPECT_EQ(path.find("/light/") == std::string::npos,
                  path == fmt::format("common/league/dark/hc/d{}.png", league.LeagueId))
            << path;
    Tap("closeButton");
    WaitForScreen(ScreenNames::ManagerSelectionMainScreen);

    // Taken after the league and formation filters are set, so this manager passes both.
    const std::int64_t wanted = Listed().at(0);
    // Each row goes by its manager and his club.
    const std::int64_t wantedClub = Catalogue().FindManager(wanted)->ClubId;
    EXPECT_TRUE(IsShown(fmt::format("Manager: {}({}). Club: {}({})", NameOf(wanted), wanted,
                                    World::GetTeam(wantedClub).Name, wantedClub)));
    // Only the picked row offers its manager's details.
    EXPECT_FALSE(IsShown("infoButton"));
    TapText(NameOf(wanted));
    EXPECT_EQ(TextOf("chosenManager/managerName"), NameOf(wanted));
    Tap("infoButton");
    WaitForScreen(ManagerInformationPopupConfig::PopupName);
    EXPECT_EQ(TextOf("managerName"), NameOf(wanted));
    EXPECT_FALSE(IsShown("appointment"));
    // The popup shows the manager's club and league in their light pictures.
    const auto shown = Catalogue().FindManager(wanted);
    const auto pictureOf = [](const Node& image) { return image.GetComponent<UI::CdnImage>()->RelativePath(); };
    const Node popup = Find(ManagerInformationPopupConfig::PopupName);
    EXPECT_EQ(pictureOf(popup.Find("clubImage")), fmt::format("common/crests/light/large/l{}.png", shown->ClubId));
    EXPECT_EQ(pictureOf(popup.Find("leagueLogo")), fmt::format("common/league/light/hc/l{}.png", shown->LeagueId));
    Screenshot(ManagerInformationPopupConfig::PopupName);
    Tap("closeButton");
    WaitForScreen(ScreenNames::ManagerSelectionMainScreen);
    // The panel above and the picked row show the club's light crest, every other row its dark one.
    const auto crests = [&] {
        std::pair<int, int> lightAndDark;
        for (const Node& image : Node::Canvas().FindAll("clubImage"))
            if (image.IsActive() && !pictureOf(image).empty())
                ++(pictureOf(image).find("/light/") == std::string::npos ? lightAndDark.second : lightAndDark.first);
        return lightAndDark;
    };
    // Two light crests are the panel's and the picked row's. The pictures may change some frames
    // after the tap, so the count is repeated until it fits.
    ASSERT_TRUE(RunUntil([&] { return crests().first == 2 && crests().second > 0; }))
        << crests().first << " light, " << crests().second << " dark";
    EXPECT_EQ(pictureOf(Find("chosenManager/clubImage")),
              fmt::format("common/crests/light/large/l{}.png", shown->ClubId));
    Screenshot("ManagerSelectionMainScreen-picked");

    // Were the back key to work during the save, its success would leave a second screen.
    LocalServer.Stall("PUT /team/{tid}/manager/{manager}");
    // The action names the manager still in office; the one to appoint comes from the selection,
    // as the last check of this test shows.
    Stores().Dispatch(ManagerSaveRequestedAction{ManagerOf(TeamType::Club)});
    Window.PressKey(Stage::Key::Back);
    // Thirty frames give the back key time to take effect while the save is still unanswered.
    for (int frame = 0; frame < 30; ++frame)
        Skip(FrameLength);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::ManagerSelectionMainScreen);
    LocalServer.Heal();
    WaitForScreen(ScreenNames::ClubManagementScreen);

    OpenAppointments();
    // The filters do not outlive the screen: opened again, both buttons show their plain labels.
    EXPECT_EQ(TextOf("leaguesButton"), "League");
    EXPECT_EQ(TextOf("formationsButton"), "Formation");
    EXPECT_EQ(Text(Find("appointedMark").Parent()).GetText(), NameOf(wanted));

    Quit();
    // Game and server both start anew, so the appointment must have been stored and not just held
    // in memory.
    LocalServer.Restart();
    Launch();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(ManagerOf(TeamType::Club), wanted);
}

/// The flow goes back one step to close a filter popup or the screen; a choice or a save that comes once the user has
/// gone on must not take him a step further.
TEST_F(ManagerJourney, AChoiceOrASaveThatComesLateLeavesNoOtherScreen) {
    EnterHub();
    Tap("managementTab");
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    OpenAppointments();
    Tap("leaguesButton");
    WaitForScreen(ManagerSelectionCustomizableListPopupConfig::PopupName);
    Tap("closeButton");
    WaitForScreen(ScreenNames::ManagerSelectionMainScreen);
    // The popup is closed already, so this choice has none to close and must not close the
    // selection screen in its place.
    Stores().Dispatch(ManagerSelectionLeagueFilterSelectedAction{{.SelectedFilterId = ManagerFilters::Off}});
    Step(30);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::ManagerSelectionMainScreen);

    // Another request's failure takes the loading overlay down while the save waits for the server.
    Stores().Dispatch(NewManagerSelectedAction{Listed().back()});
    LocalServer.Stall("POST /team/managerid");
    Stores().Dispatch(ManagerSaveRequestedAction{ManagerOf(TeamType::Group)});
    Skip(FrameLength);
    Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>().ForceRemoveAllOverlays();
    // With the overlay gone, Back does leave the selection screen, unlike during the save in the
    // test before.
    Window.PressKey(Stage::Key::Back);
    for (int frame = 0; frame < 60; ++frame)
        Skip(FrameLength);
    ASSERT_EQ(Screens().GetTopScreenName(), ScreenNames::FantasyManagementScreen);
    LocalServer.Heal();
    // The cleared flag tells that the late answer has been handled. Checking the screen earlier
    // would prove nothing, as the step back could still come.
    ASSERT_TRUE(RunUntil([&] { return !Selection().CurrentlyAwaitingServerResponse; }));
    Step(30);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::FantasyManagementScreen);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
}

} // namespace
} // namespace VEXO::Tests
