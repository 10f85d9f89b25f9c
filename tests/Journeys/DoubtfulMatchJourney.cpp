#include "Engine/Json/Record.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/UI/FieldManagement/FieldGrid.h"
#include "sandbox/Endpoints/Teams.h"
#include "tests/Support/DoubtfulJourney.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

constexpr auto SquadSaveRoute = "POST /teamsquadlist/{tid}/{squad}";
constexpr auto PresetRoute = "PUT /teamsquadlist/{tid}/{squad}";
constexpr auto TacticRoute = "PUT /team/{tid}/tactic/{slot}";
constexpr auto RenameRoute = "PUT /teamsquadlist/{tid}/{squad}/{slot}/name";
constexpr auto InstructionsRoute = "POST /teamsquadlist/{tid}/{squad}/instructions";
/// The slot chosen outside a match, and the squad and slot chosen for the ranked match.
constexpr auto SlotChoiceRoute = "PUT /team/{tid}/tacticidx/{matchType}";
constexpr auto MatchChoiceRoute = SlotChoiceRoute;
constexpr auto RegisterRoute = "POST /m/match/register/rank";
constexpr auto CancelRoute = "POST /match/cancel";

/// The squads, tactics and the ranked match's search, with answers that are lost on the way.
class DoubtfulMatchJourney : public DoubtfulJourney {
public:
    DoubtfulMatchJourney() {
        User = SeedClub(LocalServer);
        // The search goes on for the whole case, so that the player sees the search and what came of its own
        // requests, not a match that the sandbox has found meanwhile.
        LocalServer.Run([](Sandbox::Backend& host) { host.SetMatchmakingTime(1_h); });
    }

    void ComeToTheSquad() {
        EnterHub();
        Tap("squadButton");
        WaitForScreen(ScreenNames::SquadManagementScreen);
        Advance(500_ms);
    }
    /// On the squad, with the first outfield substitute dragged onto the first starter's place.
    void ComeToAnEditedSquad() {
        ComeToTheSquad();
        const auto bench = Find("bench").GetComponent<FieldGridBase>()->ActiveGridPlayers();
        const auto starters = Find("field").GetComponent<FieldBase>()->FieldPlayers();
        const auto isOutfield = [](const auto& widget) { return !widget->GetPlayerData()->IsGoalKeeper(); };
        Drag((*std::ranges::find_if(bench, isOutfield))->GetDragCenter(),
             (*std::ranges::find_if(starters, isOutfield))->GetDragCenter());
        Advance(500_ms);
        const Json before = ToJson(*Stored()->TeamSquadList);
        ExpectSquad(
            [before](bool isCarriedOut) { EXPECT_EQ(ToJson(*Stored()->TeamSquadList) != before, isCarriedOut); });
    }
    /// On the squad, whose second preset is to be chosen.
    void ComeToThePresets() {
        ComeToTheSquad();
        ExpectSquad([](bool isCarriedOut) {
            EXPECT_EQ(Stores().GetState<TeamState>().FindTeam(TeamType::Group)->SelectedSquad(), isCarriedOut ? 1 : 0);
        });
    }
    void ComeToTheTactics() {
        EnterHub();
        Tap("tacticsButton");
        WaitForScreen(ScreenNames::MatchTacticsScreen);
    }
    /// On the team tactics, with the defence one step wider.
    void ComeToAWiderDefence() {
        ComeToTheTactics();
        const std::int64_t width = SavedWidth();
        Tap("defenceWidth/rightArrow");
        ExpectSquad([width](bool isCarriedOut) { EXPECT_EQ(SavedWidth(), width + (isCarriedOut ? 1 : 0)); });
    }
    /// On the personal tactics' tab, with the first player's attacking work rate at its third step.
    void ComeToAnInstruction() {
        ComeToTheTactics();
        Tap("personalTacticsTab");
        Tap(Find("players").Children().front());
        WaitForScreen("PersonalTacticalSettingsHalfPopup");
        Tap("attackBar/level3");
        Tap("closeButton");
        WaitForScreen(ScreenNames::MatchTacticsScreen);
        ExpectSquad([](bool isCarriedOut) {
            const auto& slots = *Stored()->LatestTactic()->Positions;
            EXPECT_EQ(
                std::ranges::any_of(
                    slots, [](const auto& slot) { return !slot->Starting.empty() && slot->Starting.front() == 3; }),
                isCarriedOut);
        });
    }
    /// With the list of tactic slots open, whose fifth is to be chosen.
    void ComeToTheSlots() {
        ComeToTheTactics();
        Tap("tacticsDropdown");
        Advance(500_ms);
        ExpectSquad([](bool isCarriedOut) { EXPECT_EQ(Stored()->LatestTacticId(), isCarriedOut ? 4 : 0); });
    }
    /// Renaming the tactic in use, with the new name typed.
    void ComeToARename() {
        ComeToTheTactics();
        const std::string before = TextOf("tacticsDropdown");
        Tap("renameButton");
        Tap("eraseButton");
        Type("nameField", "Wide");
        ExpectSquad([this, before](bool isCarriedOut) {
            EXPECT_EQ(Stored()->LatestTactic()->Name == "Wide", isCarriedOut);
            EXPECT_EQ(TextOf("tacticsDropdown"), isCarriedOut ? "Wide" : before);
        });
    }
    void ComeToThePreMatch() {
        EnterHub();
        Tap("playButton");
        WaitForScreen(ScreenNames::PlacementMatchDashboardScreen);
        Tap("proceedButton");
        WaitForScreen(ScreenNames::PreMatchScreen);
        // The button comes on once the plays left are known.
        ASSERT_TRUE(RunUntil([&] { return Button(Find("proceedButton")).IsInteractable(); }));
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            EXPECT_EQ(IsSearching(), isCarriedOut);
            if (isCarriedOut)
                return;
            // What was never done may be asked for again at once, and then goes out.
            const std::size_t sent = LocalServer.Requests(RegisterRoute).size();
            Tap("proceedButton");
            WaitForScreen(ScreenNames::MatchmakingScreen);
            EXPECT_EQ(LocalServer.Requests(RegisterRoute).size(), sent + 1);
            EXPECT_TRUE(IsSearching());
        };
    }
    /// On the pre-match screen, with the second preset chosen for the match.
    void ComeToAnotherChoice() {
        ComeToThePreMatch();
        Tap("presetB");
        Advance(500_ms);
    }
    void ComeToTheSearch() {
        ComeToThePreMatch();
        Tap("proceedButton");
        WaitForScreen(ScreenNames::MatchmakingScreen);
        Advance(1_s);
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            EXPECT_EQ(IsSearching(), !isCarriedOut);
            EXPECT_EQ(Screens().GetTopScreenName(),
                      isCarriedOut ? ScreenNames::PreMatchScreen : ScreenNames::MatchmakingScreen);
            // The search is registered once, by its first tap.
            EXPECT_EQ(LocalServer.Requests(RegisterRoute).size(), 1u);
        };
    }

protected:
    static Ref<TeamSquadData> Stored() {
        const auto& teams = Stores().GetState<TeamState>();
        const auto team = teams.FindTeam(TeamType::Group);
        return team->SelectedTeamSquadData();
    }
    static std::int64_t SavedWidth() { return Stored()->LatestTactic()->Teamtactics->Defwidth; }

    /// Of a squad's or tactic's save: the client's squads are the server's, and `check` holds the saved squad to what
    /// the server did.
    void ExpectSquad(std::function<void(bool isCarriedOut)> check) {
        ExpectOnTheAccount = [this, check](bool isCarriedOut) {
            EXPECT_TRUE(RunUntil([&] { return SquadsApart().empty(); }, 5_s)) << SquadsApart();
            check(isCarriedOut);
        };
    }

    /// The first squad of the client whose record is not the server's, or nothing.
    std::string SquadsApart() {
        std::string apart;
        LocalServer.Run([&](Sandbox::Backend& host) {
            for (const auto& served : Sandbox::Teams::Squads(host.Accounts().At(User.Id))) {
                const auto& held = *Stores().GetState<TeamState>().TeamSquadLists;
                const auto kept = std::ranges::find(held, served->Id, [](const auto& squad) { return squad->Id; });
                if (kept == held.end() || ToJson(**kept) != ToJson(*served))
                    apart = "squad " + served->Id + " differs from the server's";
            }
        });
        return apart;
    }

    bool IsSearching() {
        const Json state = Sandbox::ResourceIn(LocalServer.Ask("GET /match/state", User),
                                               Server::ResourceEnums::MobileManagerMatchState);
        return state["state"] == Json(MatchServerState::InMatchMaking);
    }
};

struct DoubtfulMatchStep {
    const char* Name;
    void (DoubtfulMatchJourney::*ComeThere)();
    DoubtfulRequest Request;
    /// A failure that its flow tells with a notice of its own, after the lost connection's.
    bool TellsItsFailure = false;

    friend void PrintTo(const DoubtfulMatchStep& step, std::ostream* out) { *out << step.Name; }
};

const DoubtfulMatchStep DoubtfulMatchSteps[] = {
    {"SquadSave", &DoubtfulMatchJourney::ComeToAnEditedSquad, {SquadSaveRoute, "backButton", "Formation saved."}},
    {"Preset", &DoubtfulMatchJourney::ComeToThePresets, {PresetRoute, "presetB", ""}},
    {"TeamTactic", &DoubtfulMatchJourney::ComeToAWiderDefence, {TacticRoute, "backButton", ""}, true},
    {"Instruction", &DoubtfulMatchJourney::ComeToAnInstruction, {InstructionsRoute, "teamTacticsTab", ""}},
    {"TacticSlot", &DoubtfulMatchJourney::ComeToTheSlots, {SlotChoiceRoute, "Long ball TacticButton", ""}},
    {"TacticName", &DoubtfulMatchJourney::ComeToARename, {RenameRoute, "renameButton", ""}},
    {"MatchChoice",
     &DoubtfulMatchJourney::ComeToAnotherChoice,
     {MatchChoiceRoute, "proceedButton", ScreenNames::MatchmakingScreen}},
    {"Registration",
     &DoubtfulMatchJourney::ComeToThePreMatch,
     {RegisterRoute, "proceedButton", ScreenNames::MatchmakingScreen}},
    {"Cancel", &DoubtfulMatchJourney::ComeToTheSearch, {CancelRoute, "cancelButton", ScreenNames::PreMatchScreen}},
};

class DoubtfulMatchCases : public DoubtfulMatchJourney,
                           public testing::WithParamInterface<std::tuple<DoubtfulMatchStep, LostAnswer>> {};

/// The client finds out from what the server holds whether it saved, entered or called off, and then shows it as the
/// lost answer would have; of a request never carried out it shows nothing, and the player may ask again.
TEST_P(DoubtfulMatchCases, WhatTheServerDidIsShownAsItsAnswerWouldHave) {
    const auto& [step, lost] = GetParam();
    (this->*step.ComeThere)();
    if (step.TellsItsFailure && !lost.IsCarriedOut)
        ++MostNotices;
    TryLosing(step.Request, lost);
}

INSTANTIATE_TEST_SUITE_P(Requests, DoubtfulMatchCases,
                         testing::Combine(testing::ValuesIn(DoubtfulMatchSteps), testing::ValuesIn(LostAnswers)),
                         DoubtfulCaseName<DoubtfulMatchStep>);

} // namespace
} // namespace VEXO::Tests
