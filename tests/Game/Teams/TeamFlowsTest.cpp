/*
 * Drives the squad-management, tactics, team-colour and team-info flows against an in-process
 * sandbox server and checks the stores, screens, toasts and requests that result. An action goes
 * through Do, or through Dispatch followed by Settle, to the flows, which keep edits in a copy of
 * the squad beside the stored one and send that copy when a save is asked for. Stored() reads the
 * saved squad, Copy() the edited one and Shown() what a screen would display, so the tests can
 * tell an edit from a save. Changes made directly on the sandbox reach the client's stores only
 * after ReloadAccount().
 */
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Teams/FormationsHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Menu/MenuFlow.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/PersonalTactics/PersonalTacticsFlow.h"
#include "Game/Store/PlayerSwap/PlayerSwapActions.h"
#include "Game/Store/Players/PlayerOvrCalculationFlow.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SquadManagement/SquadManagementFlow.h"
#include "Game/Store/SquadManagement/SquadManagementSelectors.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamColor/TeamColorBoostingFlow.h"
#include "Game/Store/TeamInfo/TeamInfoFlow.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/Store/TeamTactic/TeamTacticDataFlow.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Teams.h"
#include "tests/Support/ClubTest.h"
#include "tests/Support/SeedClub.h"

#include <set>

namespace VEXO::Game {
namespace {

namespace Teams = Sandbox::Teams;
namespace World = Sandbox::World;

// The two routes share one path and differ by verb alone: POST stores the edited squad, PUT
// switches to another preset. Counting them apart tells whether a switch was sent after a refused
// save.
constexpr auto SaveRoute = "POST /teamsquadlist/{tid}/{squad}";
constexpr auto PresetRoute = "PUT /teamsquadlist/{tid}/{squad}";

/// Counts the edits of a slot that changed nothing.
struct RedundantEditsFlow final : Core::Store::BaseFlow {
    // The lambda keeps a pointer to this flow, so the flow has to outlive its registration. The
    // fixture holds it in a Ref for that and to read Count.
    void OnActivated() override {
        Register<PersonalTacticsUpdateRedundantAction>([this] { ++Count; });
    }
    int Count = 0;
};

struct TeamFlowsTest : Tests::ClubTest {
    // The services go in before the stores and flows that work with them, and SignIn comes last,
    // so that the account's data arrive when the flows are already listening.
    TeamFlowsTest() {
        Core::ServiceLocator::Emplace<ColorTheme>();
        Core::ServiceLocator::Emplace<TeamColorBoosting>();
        Core::ServiceLocator::Emplace<TeamColorBoostingCalculator>();
        registry.RegisterStores<SquadManagementState, ModifiedTeamSquadDataState, PersonalTacticsState,
                                TeamColorBoostingState, TeamInfoTeamColorBoostingState, TeamInfoState,
                                TeamDetailsMenuState, CurrentTeamDerivativeState, TeamColorBoostingDerivativeState,
                                CurrentTeamInfoDerivativeState, TeamInfoTeamColorBoostingDerivativeState>();
        registry.RegisterFlows<SquadManagementFlow, TeamTacticDataFlow, PersonalTacticsFlow, TeamColorBoostingFlow,
                               TeamInfoFlow, TeamDetailsMenuFlow, MenuFlow>();
        // Registered as an instance rather than by type, because the tests read its count. The
        // member has its default initializer, so it exists before this constructor's body runs.
        registry.RegisterFlow(redundant);
        SignIn();
    }

    Ref<TeamExpanded> Team() const { return StateOf<CurrentTeamDerivativeState>().Team; }
    Ref<TeamSquadData> Stored() const { return StateOf<CurrentTeamDerivativeState>().Squad; }
    // Null while there is nothing unsaved, for instance after a successful save, so check it or
    // make an edit before dereferencing.
    Ref<TeamSquadData> Copy() const { return StateOf<ModifiedTeamSquadDataState>().ModifiedTeamSquadData; }
    Ref<RedundantEditsFlow> redundant = MakeRef<RedundantEditsFlow>();
    // The edited copy when the current team has one, otherwise the stored squad. The selector is
    // asked anew on each call, so a Ref kept from before an edit or a reload may be out of date.
    Ref<TeamSquadData> Shown() const {
        return SquadManagementSelectors::SelectCurrentModifiedTeamSquadData(registry).Current().value();
    }
    // Slots 0 to 10 are the starting eleven and 11 to 17 the substitutes. An index past the list
    // throws from at().
    Ref<PlayerExpanded> Member(int index) const { return Card(Shown()->PlayerIds().at(index)); }

    /// A registered outfield card that is in no squad of the fantasy team, and of nobody who is.
    Ref<PlayerExpanded> Outsider() const { return Card(StateOf<TeamState>().Teams()[0]->FindSquad(0)->PlayerIds()[5]); }

    // Edits without saving: the stored squad keeps its old player until a save goes through. The
    // positions and the outgoing card are both taken from the squad shown at this moment, so that
    // successive swaps build on one another. When the incoming card is itself a member, as
    // Member(12) is, the starter and the substitute trade places.
    void BringIn(const Ref<PlayerExpanded>& incoming, int index) {
        const auto positions = PlayerPositionHandler::GetPlayersPositionsInSquad(Cards(), Shown());
        Do(FieldAndSubPlayerPositionsSwappedAction{Shown(), positions, incoming, Member(index)});
    }

    // The action carries the stored squad, not the edited copy, and the flow still sends the
    // edits. With nothing edited for the current team no request goes out.
    void Save() { Do(SaveFormationRequestedAction{Stored(), Team()->Tid()}); }
    void Enter(GameMode mode) { Do(GameModeChangedAction{{mode}}); }

    // Null when no simulation could be made, so callers assert it before reading. It refers to the
    // store's own field, so a Ref has to be copied out to compare one record with a later one.
    const Ref<SimulatedTeamColorBoostData>& Colors() const {
        return StateOf<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData;
    }

    // Creates another account whose club plays a differently named formation from the current
    // team's. That difference matters to the copying test, where equal formations would hide a
    // copy that never happened. The search result is dereferenced at once, so the world's teams
    // must hold such a club.
    std::string SeedOpponent() {
        server.AddRoutes([](Sandbox::Routes& routes) {
            // The two history routes get handlers that leave the answer as it is, which is enough
            // for the details screen to open.
            routes.Get("/user/profile/match/{type}/history/{aid}", [](Sandbox::Call&) {});
            routes.Get("/user/profile/season/{type}/history/{aid}", [](Sandbox::Call&) {});
        });
        std::string id;
        server.Run([&](Sandbox::Backend& host) {
            const auto model = std::ranges::find_if(World::Teams(), [&](const World::Team& team) {
                return team.IsClub() && team.Formation.Name != World::GetTeam(Team()->TeamId()).Formation.Name;
            });
            id = Teams::Opponent(host, model->TeamId).Id();
        });
        return id;
    }
};

TEST_F(TeamFlowsTest, TheCurrentTeamFollowsTheModeAndHasItsFigures) {
    EXPECT_EQ(Team()->TeamType(), TeamType::Group);
    EXPECT_EQ(Team()->TeamSquadDataList.size(), 3u);

    TeamSelectors::ClubInfo expected;
    // Salary is summed over the eleven on the field alone, while base prices are summed for all
    // eighteen cards, split into field (0 to 10) and bench (11 to 17).
    for (int index = 0; index < 18; ++index) {
        expected.CurrentTeamSalary += index < 11 ? Member(index)->Salary() : 0;
        (index < 11 ? expected.FieldBp : expected.SubstituteBp) += Member(index)->BasePriceValue();
    }
    const auto info = SquadManagementSelectors::SelectModifiedClubInfo(registry).Current().value();
    EXPECT_EQ(info.CurrentTeamSalary, expected.CurrentTeamSalary);
    EXPECT_LE(info.CurrentTeamSalary, 280);
    EXPECT_EQ(info.FieldBp, expected.FieldBp);
    EXPECT_EQ(info.SubstituteBp, expected.SubstituteBp);

    Enter(GameMode::ClubTeam);
    EXPECT_EQ(Team()->TeamId(), Tests::SeededClub().TeamId);
    // No edit has been made in club mode, so what is shown must be the team's current squad.
    EXPECT_EQ(Shown()->Id(), Team()->GetCurrentSquadId());

    Do(ClubTeamInfoOpenedAction{});
    EXPECT_NE(StateOf<TeamState>().CurrentClubTeamTheme, TeamTheme());
    EXPECT_TRUE(StateOf<TeamState>().TeamThemeDictionary.contains(Team()->TeamId()));
}

// The client warns of the cap by its own sum, and the server refuses a match by its own: the same eleven gives both the
// same answer, on either side of the cap.
TEST_F(TeamFlowsTest, TheClientAndTheServerPutTheSameElevenOverTheCap) {
    const std::int64_t cap = registry.GetStore<StaticDataState::Store>().GetSalaryCap();
    // Copied as strings before the loop, since each pass changes the stored squad and reloads it,
    // and the places still refer to the original starters.
    const std::vector<std::string> starters(Stored()->PlayerIds().begin(), Stored()->PlayerIds().begin() + 11);

    // The world's dearest men, none of them in the squad already, take the starters' places one by one.
    std::set<World::Id> people;
    // Keyed by person rather than by card, because a squad may not hold two cards of one person.
    for (const std::string& id : Stored()->PlayerIds())
        people.insert(World::GetCard(Card(id)->SpId()).PersonId());
    std::vector<const World::Card*> dearest;
    for (const World::Card& card : World::Cards())
        dearest.push_back(&card);
    std::ranges::sort(dearest, std::greater(), &World::Card::Salary);
    // insert() reports false for a person already in the set, so this drops the squad's own people
    // and keeps just the first card of anyone else. The list is sorted by falling salary, so that
    // first card is the person's dearest: from cards of A, A and B, with B in the squad, only the
    // first A stays.
    std::erase_if(dearest, [&](const World::Card* card) { return !people.insert(card->PersonId()).second; });

    bool wasOver = false;
    bool wasUnder = false;
    for (std::size_t place = 0; place < starters.size(); ++place) {
        std::string incoming;
        // The card is granted and put in place directly on the server, past the client's own
        // editing and saving. The resource list that ReplacePlayer fills is dropped, so the client
        // learns of the change from the reload below.
        server.Run([&](Sandbox::Backend& host) {
            Sandbox::Account& account = host.Accounts().At(user.Id);
            incoming = Sandbox::Cards::Grant(host, account, {.Spid = dearest.at(place)->Spid})->Id;
            Sandbox::ResourceList unsent;
            Teams::ReplacePlayer(unsent, account, Stored()->Id(), starters[place], incoming);
        });
        ReloadAccount();
        // Both sums are meaningful only if client and server now hold the same eleven.
        ASSERT_TRUE(Stored()->HasPlayer(incoming));

        const std::int64_t salary = PlayersHandler::GetTeamSalary(Cards(), Stored());
        const Json answer = server.Ask("POST /m/match/register/rank", user, {{"squadidx", 0}, {"tacticidx", 0}});
        // The server must refuse exactly when the client's sum is above the cap; a salary equal to
        // the cap still has to be accepted.
        EXPECT_EQ(answer["result"] == Json(false), salary > cap) << "a salary of " << salary;
        // An accepted registration is cancelled at once, or the account would still be registered
        // when the next pass asks again.
        if (answer["result"] == Json(true))
            ASSERT_EQ(server.Ask("POST /match/cancel", user)["result"], Json(true));
        (salary > cap ? wasOver : wasUnder) = true;
    }
    // Without a pass on each side of the cap the comparison above could hold by never meeting the
    // other answer.
    EXPECT_TRUE(wasOver && wasUnder);
}

TEST_F(TeamFlowsTest, EditsSurviveARefusedAndAFailedSaveAndThenReachTheServer) {
    const std::string incoming = Outsider()->ServerPlayerId();
    const std::string outgoing = Member(5)->ServerPlayerId();
    BringIn(Outsider(), 5);
    EXPECT_EQ(Shown()->PlayerIds()[5], incoming);

    // The refusal and the 502 below are set for one request each, so the first save is refused,
    // the second fails and the third reaches the real handler.
    server.Refuse(SaveRoute, Sandbox::Refusal::BadRequest("No."), 1);
    Save();
    server.Answer(SaveRoute, {.Status = 502}, 1);
    Save();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_FALSE(toasts[0].IsSuccess || toasts[1].IsSuccess);
    EXPECT_TRUE(StateOf<SquadManagementState>().IsSaveFailed);
    // Neither failure may lose the edit or let it slip into the stored squad: the copy has the
    // incoming card in slot 5 while the stored one still has the outgoing card.
    EXPECT_EQ(Shown()->PlayerIds()[5], incoming);
    EXPECT_EQ(Stored()->PlayerIds()[5], outgoing);

    // The save that leaves the screen is asked for from the screen, and leaves it only from there.
    screens.Navigate("SquadManagementScreen");
    Do(SaveFormationRequestedAction{Stored(), Team()->Tid(), true});
    EXPECT_EQ(toasts.back(), (Toast{"Formation saved.", true}));
    EXPECT_EQ(screens.Requests.back(), "<back>");
    EXPECT_FALSE(Copy() || StateOf<SquadManagementState>().IsSaveFailed);
    EXPECT_EQ(Stored()->PlayerIds()[5], incoming);
    // The save takes the squad from one card's list and adds it to the other's, so the cards
    // themselves must be updated along with the team.
    EXPECT_EQ(Card(incoming)->Squads().size(), 4u);
    EXPECT_EQ(Card(outgoing)->Squads().size(), 2u);

    Save();
    // The three requests are the refused, the failed and the successful one. The fourth save finds
    // no copy and sends nothing, nor does it add a toast to the three already there.
    EXPECT_EQ(server.Requests(SaveRoute).size(), 3u) << "nothing is left to save";
    EXPECT_EQ(toasts.size(), 3u);
}

TEST_F(TeamFlowsTest, TheEditsOfOneTeamNeverShowInTheOtherOrAreSavedToIt) {
    // The edit is made while the club team is current and left unsaved when the mode changes.
    Enter(GameMode::ClubTeam);
    BringIn(Member(12), 5);
    Enter(GameMode::FantasyTeam);

    EXPECT_EQ(Shown()->Tid(), Team()->Tid());
    EXPECT_EQ(SquadManagementSelectors::SelectCurrentModifiedTeamSquadDataStatus(registry).Current(), false);
    // The colours have to be simulated for the team now shown, so its own first player must be
    // among the cards that earn them.
    EXPECT_TRUE(Colors()->FulfilledColorBoosts.contains(Stored()->PlayerIds()[0]));
    Save();
    EXPECT_TRUE(server.Requests(SaveRoute).empty());
}

TEST_F(TeamFlowsTest, APresetOrATacticIsLeftOnlyOnceItsEditsAreSaved) {
    const std::string substitute = Member(12)->ServerPlayerId();
    BringIn(Member(12), 5);
    // Two refusals, one for each of the actions below. Both save the pending edit first and must
    // stop there, which leaves the PUT unsent, the tactic at 0 and two toasts.
    server.Refuse(SaveRoute, Sandbox::Refusal::BadRequest("No."), 2);
    Do(ChangeTeamPresetAction{1, Team()});
    Do(SaveFormationAndChangeTacticRequestedAction{Team()->Tid(), Shown(), 4});
    EXPECT_TRUE(server.Requests(PresetRoute).empty());
    EXPECT_EQ(Stored()->LatestTacticId(), 0);
    EXPECT_EQ(toasts.size(), 2u);

    // The third attempt is not refused: the edit is stored in preset 0, and then preset 1 becomes
    // current. Slot 5 therefore holds the substitute in squad 0 but not in the squad now stored.
    Do(ChangeTeamPresetAction{1, Team()});
    Settle();
    EXPECT_EQ(server.Requests(PresetRoute).size(), 1u);
    EXPECT_EQ(Stored()->Index, 1);
    EXPECT_EQ(Team()->FindSquad(0)->PlayerIds()[5], substitute);
    EXPECT_NE(Stored()->PlayerIds()[5], substitute);

    Do(LoadPresetFormationsRequestedAction{});
    const auto formations = StateOf<TeamState>().PresetFormations;
    // Picks a formation that differs from the present one: index 1 if the tactic already has
    // formation 0, otherwise index 0. Choosing the same one would leave nothing to save.
    const int other = FormationsHandler::FindFormation(formations, *Shown()->LatestTactic()) == 0 ? 1 : 0;
    Do(SquadFormationSelectedAction{Shown(), formations.at(other)});
    // The new formation belongs to the tactic being left, so it must end up in tactic 0 and not in
    // tactic 4, which becomes the latest.
    Do(SaveFormationAndChangeTacticRequestedAction{Team()->Tid(), Shown(), 4});
    Settle();
    EXPECT_EQ(Stored()->LatestTacticId(), 4);
    EXPECT_EQ(FormationsHandler::FindFormation(formations, *Stored()->Tactics[0]), other);
    EXPECT_NE(FormationsHandler::FindFormation(formations, *Stored()->Tactics[4]), other);
}

TEST_F(TeamFlowsTest, MovesKeepInstructionsWithinAGroupAndASecondCardOfAMemberIsRefused) {
    const auto slot = [&] { return ToJson(Shown()->LatestTactic()->Positions->at(10)); };
    Do(PlayerPositionChangedAction{Shown(), Member(10), PlayerPosition::ST, 0.5f, 0.5f});
    // Written straight into the copy that the move above left behind, to give the slot values
    // other than the defaults and see which of them the next moves keep.
    Copy()->LatestTactic()->Positions->at(10)->Starting[0] = 3;
    Copy()->LatestTactic()->Positions->at(10)->Instructions = RefOf(Server::Instructions{.Ar = 1});
    // ST to LS stays within a position group: the 3 and the AR instruction survive, and just the
    // position and coordinates change. The move to CF after it leaves the group, so the pair goes
    // back to 2, 2 and the instructions vanish.
    Do(PlayerPositionChangedAction{Shown(), Member(10), PlayerPosition::LS, 0.25f, 0.75f});
    EXPECT_EQ(slot(),
              Json::Parse(R"({"idx": 10, "pos": 26, "starting": [3, 2, 0.25, 0.75], "instructions": {"AR": 1}})"));
    Do(PlayerPositionChangedAction{Shown(), Member(10), PlayerPosition::CF, 0.5f, 0.75f});
    EXPECT_EQ(slot(), Json::Parse(R"({"idx": 10, "pos": 21, "starting": [2, 2, 0.5, 0.75]})"));

    std::string twin;
    // The spid is read on the client before the callback runs, and the server grants another card
    // of it, a second card of the person in slot 3.
    server.Run([&, spid = Member(3)->SpId()](Sandbox::Backend& host) {
        twin = Sandbox::Cards::Grant(host, host.Accounts().At(user.Id), {.Spid = spid})->Id;
    });
    ReloadAccount();
    // In slot 4 the twin would stand beside the member in slot 3, so the swap is refused with a
    // popup and the squad stays as it was. In slot 3 it replaces that very member, no person is
    // doubled, and the same card is accepted.
    BringIn(Card(twin), 4);
    EXPECT_FALSE(Shown()->HasPlayer(twin));
    EXPECT_TRUE(screens.OpenedPopup<GenericInfoPopupConfig>());
    EXPECT_FALSE(StateOf<SquadManagementState>().HaveFieldAndSubPositionJustBeenSwapped);
    BringIn(Card(twin), 3);
    EXPECT_TRUE(Shown()->HasPlayer(twin));
    EXPECT_TRUE(StateOf<SquadManagementState>().HaveFieldAndSubPositionJustBeenSwapped);
}

TEST_F(TeamFlowsTest, TheOverCapPopupStaysUntilTheSaveSucceeds) {
    BringIn(Member(12), 5);
    // The popup's answer is not awaited; the test dispatches the save that follows from it itself.
    screens.OpenPopup(SalaryOverCapInSquadManagementConfirmationPopupConfig{}).Forget();
    server.Refuse(SaveRoute, Sandbox::Refusal::BadRequest("No."), 1);
    // The first request is refused and the popup must still be open for another try. The second
    // succeeds, clears the copy and leads to the management screen under its menu tab.
    Do(SaveFormationFromOverCapSalaryPopupRequestedAction{Shown(), Team()->Tid()});
    EXPECT_TRUE(screens.IsAnyPopupOpened());
    Do(SaveFormationFromOverCapSalaryPopupRequestedAction{Shown(), Team()->Tid()});
    EXPECT_EQ(screens.GetTopScreenName(), "FantasyManagementScreen");
    EXPECT_EQ(StateOf<MenuState>().MenuTab, MenuTab::ClubManagement);
    EXPECT_FALSE(Copy());
}

TEST_F(TeamFlowsTest, NamesValuesAndInstructionsOfATacticAreSaved) {
    Do(SaveTacticNameAction{Team()->Tid(), 0, Stored()->Id(), 3, "Diamond"});
    EXPECT_EQ(Shown()->Tactics[3]->Name, "Diamond");
    // A blank name is rejected and the earlier name stays. The popup is answered here so that the
    // one looked up further down can only come from the tactic save.
    Do(SaveTacticNameAction{Team()->Tid(), 0, Stored()->Id(), 3, " "});
    EXPECT_TRUE(StateOf<SquadManagementState>().IsTacticNameSaveFailed);
    Answer<GenericInfoPopupConfig>();

    // A depth of 9 is accepted and 99 is refused; after the reload the tactic must still have 9,
    // so the refused value overwrote nothing.
    Do(SaveTacticAction{Team()->Tid(), 0, 3, RefOf(Server::TeamTacticData{.Defdepth = 9})});
    Do(SaveTacticAction{Team()->Tid(), 0, 3, RefOf(Server::TeamTacticData{.Defdepth = 99})});
    EXPECT_EQ(screens.OpenedPopup<GenericInfoPopupConfig>()->PopupDescription, "Failed to save tactic");

    // The editing starts from cloned positions, so changing them cannot alter the stored squad
    // before the save.
    Do(PersonalTacticsInitializedAction{TeamsHandler::ClonePositionsList(*Stored()->LatestTactic()->Positions)});
    Do(ParticipationUpdatedAction{true, 2, 5});
    Do(ParticipationUpdatedAction{true, 3, 12});
    // Neither changed a slot, of which the second names none: each is answered as such, and nothing is sent.
    EXPECT_EQ(redundant->Count, 2);
    Do(PersonalTacticsSaveRequestedAction{Team(), Stored()});
    EXPECT_TRUE(server.Requests("POST /teamsquadlist/{tid}/{squad}/instructions").empty());
    // The flag picks which half of the slot's pair is set: false with 3 for slot 5 ends up as
    // Starting[1] == 3. The count of redundant edits stays at 2, since this edit and the next do
    // change something.
    Do(ParticipationUpdatedAction{false, 3, 5});
    Do(InstructionUpdatedAction{InstructionGroupType::DB, 2, 5});
    EXPECT_EQ(redundant->Count, 2);
    Do(PersonalTacticsSaveRequestedAction{Team(), Stored()});

    // Reloading makes the checks below read what the server stored rather than what the client
    // remembers. Tactic 1 is checked as well, since instructions edited for tactic 0 must not
    // spread to the others.
    ReloadAccount();
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(Stored()->Tactics[3]->Name, "Diamond");
    EXPECT_EQ(Stored()->Tactics[3]->Teamtactics->Defdepth, 9);
    EXPECT_EQ(Stored()->Tactics[0]->Positions->at(5)->Starting[1], 3);
    EXPECT_EQ(Stored()->Tactics[0]->Positions->at(5)->Instructions->Db, 2);
    EXPECT_FALSE(Stored()->Tactics[1]->Positions->at(5)->Instructions);
}

TEST_F(TeamFlowsTest, ColorsFollowEditsAndTheirDiscardingAndNeverFail) {
    const auto carries = [&](const std::string& cardId) { return Colors()->FulfilledColorBoosts.contains(cardId); };
    const std::string starter = Member(5)->ServerPlayerId();
    EXPECT_TRUE(carries(starter));
    BringIn(Member(12), 5);
    EXPECT_FALSE(carries(starter));
    Do(MatchTacticsFormationResetAction{});
    EXPECT_TRUE(carries(starter));

    // The starter still stands in the squad but no longer counts as registered. The simulation
    // then yields no record, and callers have to cope with a null here.
    server.Edit(user.Id, [&](Sandbox::Account& account) { Sandbox::Cards::Edit(account, starter).State = "reserve"; });
    ReloadAccount();
    EXPECT_FALSE(Colors());
}

// The reserve's rows are made of the colours' record: a change of the menu, which simulates them again, must hand on
// the same record, and a change of the squad a new one.
TEST_F(TeamFlowsTest, TheSameColoursStayOneRecordAndTheRowsMadeOfThemAreKept) {
    const auto reserve = MakeRef<const PlayerList>(Cards());
    UI::RememberedPlayerRows rows;
    // The card list and the time are the same on each call, so the number of rows made can grow
    // only when the squad or the colours' record differs from the last call.
    const auto rowsMade = [&] {
        rows.Of(reserve, Shown(), Colors(), DateTime::Utc(2026, 5, 1, 12));
        return rows.Made();
    };
    ASSERT_TRUE(Colors());
    ASSERT_EQ(rowsMade(), 1);

    // Renews states whether the step must put a new colours' record in the store. The steps run in
    // order on one state: the discard, for example, needs the swap before it.
    struct Step {
        const char* Name;
        std::function<void()> Take;
        bool Renews;
    };
    const std::vector<Step> steps{
        {"to the market", [&] { Do(ChangeMenuTabRequestedAction{MenuTab::Transfer}); }, false},
        {"home again", [&] { Do(ChangeMenuTabRequestedAction{MenuTab::Main}); }, false},
        {"the management screen left", [&] { Do(ManagementScreenLeftAction{GameMode::FantasyTeam, 120}); }, false},
        {"a starter swapped out", [&] { BringIn(Member(12), 5); }, true},
        {"the menu after the swap", [&] { Do(MenuShowTabAction{MenuTab::Main}); }, false},
        {"the swap discarded", [&] { Do(MatchTacticsFormationResetAction{}); }, true},
        // A swap with a reserve card is told apart: the same colours are earned by other cards.
        {"the menu after a starter's swap",
         [&] {
             // Dispatched without a simulation of its own being expected; the menu action after it
             // sets that off. A field player's swap must renew the record although the squad shown
             // is unchanged, and a substitute's must not.
             registry.Dispatch(PlayerSwapSucceededAction{.IsFieldPlayerSwap = true});
             Do(MenuShowTabAction{MenuTab::Main});
         },
         true},
        {"the menu after a substitute's swap",
         [&] {
             registry.Dispatch(PlayerSwapSucceededAction{.IsFieldPlayerSwap = false});
             Do(MenuShowTabAction{MenuTab::Main});
         },
         false},
    };
    // One set of rows exists already, and each renewing step adds one, so the counts after the
    // eight steps are 1, 1, 1, 2, 2, 3, 4 and 4.
    int made = 1;
    for (const Step& step : steps) {
        // A Ref by value, since Colors() returns a reference that would follow the store to the
        // new record. Holding the old record also keeps its address from being reused, so the
        // comparison by identity below can be trusted.
        const Ref<SimulatedTeamColorBoostData> before = Colors();
        step.Take();
        ASSERT_TRUE(Colors()) << step.Name;
        EXPECT_EQ(Colors() != before, step.Renews) << step.Name;
        made += step.Renews ? 1 : 0;
        EXPECT_EQ(rowsMade(), made) << step.Name;
    }
}

// On a start from the cache the colours can be ready before the rating formulas that weigh them: they are simulated
// again once the formulas come.
TEST_F(TeamFlowsTest, TheColorsAreSimulatedAgainOnceTheRatingFormulasCome) {
    const std::string starter = Member(5)->ServerPlayerId();
    ASSERT_TRUE(Colors());
    // Taken by value, because the empty update below clears the store's formulas and they are
    // handed back afterwards.
    const OvrFormulas formulas = StateOf<PlayerOvrCalculationState>().PositionAttributeFormulas;
    ASSERT_FALSE(formulas.empty());
    Do(PlayerOvrPositionAttributeFormulasUpdatedAction{});
    // The swap and its discarding force a new simulation while the formulas are gone; otherwise
    // the record made earlier could still be in place.
    BringIn(Member(12), 5);
    Do(MatchTacticsFormationResetAction{});
    EXPECT_FALSE(Colors()) << "nothing is weighed without the formulas";

    // Nothing but the formulas changes here, so their arrival alone must bring the colours back.
    Do(PlayerOvrPositionAttributeFormulasUpdatedAction{formulas});
    ASSERT_TRUE(Colors());
    EXPECT_TRUE(Colors()->FulfilledColorBoosts.contains(starter));
}

TEST_F(TeamFlowsTest, OnlyTheRegisteredCardsAreMatchedAgainstTheColors) {
    std::string reserve;
    // The reserve card shares its spid with the member in slot 3, so it would match the same
    // colours if it were not left out for its state.
    server.Run([&, spid = Member(3)->SpId()](Sandbox::Backend& host) {
        reserve = Sandbox::Cards::Grant(host, host.Accounts().At(user.Id), {.Spid = spid, .State = "reserve"})->Id;
    });
    ReloadAccount();
    ASSERT_TRUE(Card(reserve));

    std::set<std::string> matched;
    for (const auto& [cardId, colorIds] : StateOf<TeamColorBoostingState>().PlayerIdsToUnlockableTeamColors)
        matched.insert(cardId);
    std::set<std::string> registered;
    for (const auto& card : *StateOf<PlayersState>().RegisteredCards)
        registered.insert(card->ServerPlayerId());
    // Comparing whole sets catches both a reserve card let in and a registered card left out.
    EXPECT_EQ(matched, registered);
    EXPECT_FALSE(matched.contains(reserve));
    ASSERT_TRUE(Colors());
    EXPECT_TRUE(Colors()->FulfilledColorBoosts.contains(Member(5)->ServerPlayerId()));
}

TEST_F(TeamFlowsTest, AnotherUsersTeamIsShownAndItsTacticsCopied) {
    const std::string owner = SeedOpponent();
    Do(TeamInfoTeamDetailsOpenRequestedAction{owner, TeamIndex::Fantasy});
    Settle();
    EXPECT_EQ(screens.GetTopScreenName(), "TeamDetailsScreen");
    Do(TeamInfoSwitchSquadRequestedAction{owner, TeamIndex::Fantasy, 2});
    Do(TeamInfoSwitchTacticRequestedAction{2});

    // A reference into the store, so the checks follow what is shown at the time they run,
    // including the squad and tactic passed to the copy below.
    const auto& shown = StateOf<CurrentTeamInfoDerivativeState>();
    EXPECT_EQ(shown.CurrentTeamSquad->Index, 2);
    EXPECT_EQ(shown.CurrentTeamPlayers.size(), 18u);
    // Eighteen players are shown, but colours are credited to the eleven starters alone.
    EXPECT_EQ(
        StateOf<TeamInfoTeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData->FulfilledColorBoosts.size(),
        11u);

    // Both modes are answered with the same target, tactic 7 of squad 1 in the user's own team,
    // and each must report success.
    for (const auto mode : {TacticCopyMode::Squad, TacticCopyMode::Team}) {
        Do(TeamInfoTacticsCopyPopupOpenRequestedAction{owner, shown.CurrentTeamSquad, 2, shown.CurrentTeamTactic,
                                                       mode});
        Answer<UserInfoTacticCopyPopupConfig>({{}, true, 1, 1, 7});
        EXPECT_TRUE(toasts.back().IsSuccess);
    }
    const auto copied = Team()->FindSquad(1)->Tactics[7];
    EXPECT_EQ(ToJson(copied->Positions), ToJson(shown.CurrentTeamTactic->Positions));
    EXPECT_EQ(ToJson(copied->Teamtactics), ToJson(shown.CurrentTeamTactic->Teamtactics));
    // The neighbouring tactic keeps its own positions, which shows that the copy went to one
    // tactic and that the copied positions really differ from what the team had.
    EXPECT_NE(ToJson(Team()->FindSquad(1)->Tactics[6]->Positions), ToJson(copied->Positions));
}

TEST_F(TeamFlowsTest, DetailsDoNotOpenForAnUnknownOwnerOrAfterTheUserHasLeft) {
    Do(TeamInfoTeamDetailsOpenRequestedAction{"nobody", TeamIndex::Club});
    EXPECT_EQ(screens.OpenedPopup<GenericInfoPopupConfig>()->PopupDescription, "$M_UESRINFO_PROFILE_REGISTER_NOTEXIST");
    // Closes the popup, so that the later check for an absent popup is about the second opening.
    Answer<GenericInfoPopupConfig>();

    // A history lost on the way is the central handler's to tell of, once, and nothing opens.
    const std::string owner = SeedOpponent();
    server.Answer("GET /user/profile/match/{teamType}/history/{account}", {.Status = 502, .Body = "<html>"}, 1);
    // Errors from the earlier steps are dropped, so the single one expected belongs to the lost
    // history. Its 502 with a body that is not JSON counts as a network error.
    apiErrors.clear();
    Do(TeamInfoTeamDetailsOpenRequestedAction{owner, TeamIndex::Club});
    ASSERT_EQ(apiErrors.size(), 1u);
    EXPECT_EQ(apiErrors[0].Type, ApiErrorType::Network);
    EXPECT_FALSE(screens.OpenedPopup<GenericInfoPopupConfig>());
    EXPECT_NE(screens.GetTopScreenName(), "TeamDetailsScreen");

    // Dispatched and not settled, so the opening is still under way when the user goes to the
    // shop. Once its answers arrive, the details must not replace the screen the user chose.
    registry.Dispatch(TeamInfoTeamDetailsOpenRequestedAction{owner, TeamIndex::Club});
    screens.Navigate("ShopScreen");
    Settle();
    EXPECT_EQ(screens.GetTopScreenName(), "ShopScreen");
}

TEST_F(TeamFlowsTest, AnOwnColorEndsOnTimeWhateverElseIsFiltered) {
    // The table and the rows added to it are copies, so the store's own static data stay as they
    // were until the update is dispatched.
    const auto table = RefOf(*StateOf<StaticDataState>().TeamColorBoosts);
    for (const int minutes : {10, 20}) {
        const auto row = (*table)[std::to_string(minutes)] = RefOf(*table->at("1001"));
        row->Id = minutes;
        row->Conditions = {{"grade", {{"$gte", 0}}}};
        // The format stops at minutes, so the end is cut down to the full minute: 12:00:30 plus
        // ten minutes gives 12:10, never later than the ten minutes skipped below.
        row->EndDate = server.Now().AddMinutes(minutes).ToString("yyyyMMddHHmm");
    }
    // Both services have already taken in the old table at sign-in; they are reset so that the
    // actions below initialize them from the new one.
    Core::ServiceLocator::Get<TeamColorBoosting>().UnInitialize();
    Core::ServiceLocator::Get<TeamColorBoostingCalculator>().UnInitialize();
    Do(TeamColorBoostsUpdatedAction{table});
    Do(StaticDataLoadingFinishedAction{});

    registry.Dispatch(ExpandedTeamsUpdatedAction{StateOf<TeamState>().ExpandedTeams});
    Do(MatchInformationProcessedAction{.OpponentPlayers = {Member(0)}, .OpponentTeam = Stored()});
    // Looks the record up anew on each call, because a colour that ends causes another record to
    // be made.
    const auto enhancements = [&] { return Colors()->TeamColorBoostInfo[1].Data; };
    // Colour 10 is in force at first and colour 20 after it. Each pass skips 600 seconds, so the
    // first skip ends the former, the second the latter, and the list is then empty.
    for (const int colorId : {10, 20}) {
        EXPECT_EQ(enhancements().at(0).TeamColorBoostId, colorId);
        Skip(600_s);
        Settle();
    }
    EXPECT_TRUE(enhancements().empty());
}

} // namespace
} // namespace VEXO::Game
