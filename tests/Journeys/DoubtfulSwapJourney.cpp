#include "Engine/Device/Device.h"
#include "Engine/Json/Record.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/PlayerSwap/PlayerSwapFlow.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/Survey/SurveyInfoState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Server/UserProfileRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/World/World.h"
#include "tests/Support/DoubtfulJourney.h"
#include "tests/Support/SeedClub.h"

#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;

constexpr auto SquadSaveRoute = "POST /teamsquadlist/{tid}/{squad}";
constexpr auto RegistryRoute = "PUT /players/registry/replace";
constexpr auto SurveyStartRoute = "POST /survey/start/{id}";

/// The swaps of the player list, the copy of another user's formation and the start of a survey, with answers that are
/// lost on the way.
class DoubtfulSwapJourney : public DoubtfulJourney {
public:
    DoubtfulSwapJourney() { User = SeedClub(LocalServer); }

    /// On the player list, with an outfield substitute picked to take an outfield starter's place.
    void ComeToASwapOnTheBench() {
        OpenPlayers();
        const auto squad = Stores().GetState<CurrentTeamDerivativeState>().Squad;
        const std::string starter = Starter = OutfieldCard(squad->PlayerIds(), 1, 11);
        const std::string substitute = Substitute = OutfieldCard(squad->PlayerIds(), 11, 18);
        const PlayerPosition slot = PositionOf(starter);
        Tap(CardRowOf("registeredTab", substitute));
        Advance(500_ms);
        Tap("registeredTab/swapButton");
        Advance(1_s);
        Pressed = [this, starter] { return CardRowOf("registeredTab", starter); };
        ExpectSwap([substitute, slot](bool isCarriedOut) { EXPECT_EQ(PositionOf(substitute) == slot, isCarriedOut); });
    }
    /// On the player list, with a card of the reserve picked to take a registered starter's place.
    void ComeToASwapWithTheReserve() {
        const auto [leaving, joining] = SeedAStarterOfTheClubOnlyAndAReserveCard();
        OpenPlayers();
        Tap("reserveTabButton");
        Advance(1_s);
        Tap(CardRowOf("reserveTab", joining));
        Advance(500_ms);
        Tap("reserveTab/swapButton");
        Advance(1_s);
        Pressed = [this, leaving] { return CardRowOf("registeredTab", leaving); };
        ExpectSwap([leaving, joining](bool isCarriedOut) {
            const auto& cards = Stores().GetState<PlayersState>().Cards();
            EXPECT_EQ(FindPlayer(cards, leaving)->IsReserve(), isCarriedOut);
            EXPECT_EQ(FindPlayer(cards, joining)->IsReserve(), !isCarriedOut);
        });
    }
    /// On the copy popup of a rival's formation, which is to go into the first slot of the club's first squad.
    void ComeToACopiedFormation() {
        EnterHub();
        Tap("userInfoButton");
        WaitForScreen(ScreenNames::UserInfoScreen);
        ASSERT_TRUE(WaitFor([&] { return !ShownName().empty(); }));
        const std::string own = ShownName();
        Tap("rankingInfoTab");
        WaitForText("Manager mode");
        Tap("leaderboardDropdown");
        TapText("2 vs 2");
        ASSERT_TRUE(
            WaitFor([] { return static_cast<bool>(Stores().GetState<RankState>().TwoVsTwoRankingInformation); }));
        Step(30);
        Tap(ScrollRect(Find("rankingRows/scrollView")).Content().Children().at(0));
        ASSERT_TRUE(WaitFor([&] { return !ShownName().empty() && ShownName() != own; }));
        Tap("fantasyTeamInfoPanel/detailsButton");
        WaitForScreen(ScreenNames::TeamDetailsScreen);
        ASSERT_TRUE(WaitFor(
            [] { return static_cast<bool>(Stores().GetState<CurrentTeamInfoDerivativeState>().CurrentTeamTactic); }));
        // The details open on the formation.
        Step(20);
        Tap("formationPanel/tacticsCopyButton");
        WaitForScreen("TacticCopyPopup");
        const Json before = ToJson(*CopiedSlot());
        ExpectOnTheAccount = [this, before](bool isCarriedOut) {
            EXPECT_TRUE(RunUntil([&] { return SquadsApart().empty(); }, 5_s)) << SquadsApart();
            EXPECT_EQ(ToJson(*CopiedSlot()) != before, isCarriedOut);
        };
    }
    /// On the list of surveys, whose one survey is to be opened.
    void ComeToASurvey() {
        EnterHub();
        ASSERT_TRUE(RunUntil([&] { return IsShown("surveyButton"); }));
        Tap("surveyButton");
        WaitForScreen("SurveyPopup");
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            // The page opens whatever came of the report; the button stays only for a survey never started.
            EXPECT_EQ(SimulatedDevice.LastOpenedUrl, LocalServer.Url() + "/survey/page");
            EXPECT_TRUE(RunUntil([&] { return IsShown("surveyButton") != isCarriedOut; }, 5_s));
        };
    }

protected:
    /// The starter whose place the bench swap is to give, and the substitute who is to take it.
    std::string Starter, Substitute;

    void OpenPlayers() {
        SignIn();
        Tap("clubTeamButton");
        WaitForScreen(ScreenNames::ClubTeamMainScreen);
        Tap("playersButton");
        WaitForScreen(ScreenNames::PlayerManagementScreen);
        Advance(1_s);
    }

    /// Of a swap: the client's squads are the server's, the list plays its swap exactly when the server made it, and
    /// `check` holds the cards to their places.
    void ExpectSwap(std::function<void(bool isCarriedOut)> check) {
        ExpectOnTheAccount = [this, check](bool isCarriedOut) {
            EXPECT_TRUE(RunUntil([&] { return SquadsApart().empty(); }, 5_s)) << SquadsApart();
            EXPECT_EQ(Stores().GetState<PlayerSwapState>().IsSwapSuccessful, isCarriedOut);
            check(isCarriedOut);
            if (isCarriedOut)
                Screenshot(std::string("AfterALostAnswer-") +
                           testing::UnitTest::GetInstance()->current_test_info()->name());
        };
    }

    static PlayerPosition PositionOf(const std::string& cardId) {
        const auto card = FindPlayer(Stores().GetState<PlayersState>().Cards(), cardId);
        return PlayerPositionHandler::GetPlayerPositionInSquad(*card,
                                                               Stores().GetState<CurrentTeamDerivativeState>().Squad);
    }

    /// The first outfield card among the squad's places `from` to `to`.
    static std::string OutfieldCard(const std::vector<std::string>& cardIds, int from, int to) {
        const auto& cards = Stores().GetState<PlayersState>().Cards();
        for (int index = from; index < to; ++index) {
            if (!FindPlayer(cards, cardIds.at(index))->IsGoalKeeper())
                return cardIds.at(index);
        }
        ADD_FAILURE() << "No outfield card there.";
        return {};
    }

    /// An outfield starter of the club whom the other team does not list, so that no warning comes between the tap and
    /// the request, and an outfield card of a person new to the club, in the reserve.
    std::pair<std::string, std::string> SeedAStarterOfTheClubOnlyAndAReserveCard() {
        std::pair<std::string, std::string> ids;
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Account& account = host.Accounts().At(User.Id);
            const auto isOutfield = [&](const std::string& cardId) {
                return Sandbox::World::GetCard(Sandbox::Cards::Find(account, cardId)->Spid).Position != 0;
            };
            const auto club = Sandbox::Teams::GetSquad(account, Sandbox::Teams::TeamType::Club, 0);
            std::set<std::string> listedElsewhere;
            for (const auto& squad : Sandbox::Teams::Squads(account)) {
                if (squad->Tid != club.Tid)
                    listedElsewhere.insert(squad->Pids.begin(), squad->Pids.end());
            }
            const auto leaving =
                std::ranges::find_if(club.Pids.begin() + 1, club.Pids.begin() + 11,
                                     [&](const auto& id) { return isOutfield(id) && !listedElsewhere.contains(id); });
            ASSERT_NE(leaving, club.Pids.begin() + 11);

            std::set<Sandbox::World::Id> people;
            for (const auto& card : Sandbox::Cards::All(account))
                people.insert(card->Spid % Sandbox::World::SpidsPerClass);
            const auto& world = Sandbox::World::Cards();
            const auto fresh = std::ranges::find_if(world, [&](const Sandbox::World::Card& card) {
                return card.Position != 0 && !people.contains(card.PersonId());
            });
            ids = {*leaving,
                   Sandbox::Cards::Grant(host, account, {.Spid = fresh->Spid, .State = Sandbox::Cards::Reserve})->Id};
        });
        return ids;
    }

    /// The tactic slot into which the popup's first choices copy.
    static Ref<Server::Tactic> CopiedSlot() {
        return Stores().GetState<TeamState>().FindTeam(static_cast<TeamType>(0))->FindSquad(0)->Tactics.at(0);
    }

    static std::string ShownName() {
        const auto& profile = Stores().GetState<UserInfoState>().UserProfile;
        return profile && profile->AccountSummary ? profile->AccountSummary->Name : std::string();
    }
};

struct DoubtfulSwapStep {
    const char* Name;
    void (DoubtfulSwapJourney::*ComeThere)();
    DoubtfulRequest Request;

    friend void PrintTo(const DoubtfulSwapStep& step, std::ostream* out) { *out << step.Name; }
};

const DoubtfulSwapStep DoubtfulSwapSteps[] = {
    {"BenchSwap", &DoubtfulSwapJourney::ComeToASwapOnTheBench, {SquadSaveRoute, nullptr, ""}},
    {"ReserveSwap", &DoubtfulSwapJourney::ComeToASwapWithTheReserve, {RegistryRoute, nullptr, ""}},
    {"FormationCopy",
     &DoubtfulSwapJourney::ComeToACopiedFormation,
     {SquadSaveRoute, "confirmButton", "Formation copied to your squad."}},
    {"SurveyStart", &DoubtfulSwapJourney::ComeToASurvey, {SurveyStartRoute, "openButton", ""}},
};

class DoubtfulSwapCases : public DoubtfulSwapJourney,
                          public testing::WithParamInterface<std::tuple<DoubtfulSwapStep, LostAnswer>> {};

/// The client finds out from what the server holds whether it swapped, copied or started, and then shows it as the
/// lost answer would have; of a request never carried out it shows nothing but the notice.
TEST_P(DoubtfulSwapCases, WhatTheServerDidIsShownAsItsAnswerWouldHave) {
    const auto& [step, lost] = GetParam();
    (this->*step.ComeThere)();
    ASSERT_FALSE(HasFatalFailure());
    TryLosing(step.Request, lost);
}

/// While the client finds out what came of a swap whose answer was lost, a swap tried again is no second request: it
/// would start from squads that may no longer be the server's.
TEST_F(DoubtfulSwapJourney, NoOtherSwapIsSentWhileALostSwapsOutcomeIsLookedInto) {
    ComeToASwapOnTheBench();
    ASSERT_FALSE(HasFatalFailure());
    const auto ids = Stores().GetState<CurrentTeamDerivativeState>().Squad->PlayerIds();
    const auto next = std::ranges::find(ids, Starter) + 1;
    const std::string other = OutfieldCard(ids, static_cast<int>(next - ids.begin()), 11);

    LocalServer.Stall(SquadSaveRoute, 1);
    PressNow(Pressed());
    ASSERT_TRUE(RunWhileStalled(1, 10_s, [&] { return LocalServer.Requests(SquadSaveRoute).size() == 1; }));
    Skip(31_s);
    ASSERT_TRUE(RunUntil([&] { return IsNoticeUp() && IsReadyForInput(); }));
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return !IsNoticeUp(); }));
    Tap(CardRowOf("registeredTab", Substitute));
    Advance(500_ms);
    Tap("registeredTab/swapButton");
    Advance(1_s);
    Tap(CardRowOf("registeredTab", other));
    Advance(1_s);
    EXPECT_EQ(LocalServer.Requests(SquadSaveRoute).size(), 1u);
    EXPECT_FALSE(IsNoticeUp());

    // The server makes the first swap late, and the list shows it once the reloads bring it.
    LocalServer.Heal();
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<PlayerSwapState>().IsSwapSuccessful; }, 60_s));
    EXPECT_TRUE(RunUntil([&] { return SquadsApart().empty(); }, 5_s)) << SquadsApart();
    EXPECT_EQ(LocalServer.Requests(SquadSaveRoute).size(), 1u);
    TakeLogs("");
}

INSTANTIATE_TEST_SUITE_P(Requests, DoubtfulSwapCases,
                         testing::Combine(testing::ValuesIn(DoubtfulSwapSteps), testing::ValuesIn(LostAnswers)),
                         DoubtfulCaseName<DoubtfulSwapStep>);

} // namespace
} // namespace VEXO::Tests
