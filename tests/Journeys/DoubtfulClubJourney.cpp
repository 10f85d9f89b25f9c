#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Crests/CrestsState.h"
#include "Game/Store/Jerseys/JerseysState.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Settings/SettingsState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/TrainingCoach/TrainingCoachAssignmentScrollItem.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/DoubtfulJourney.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using Card = Ref<PlayerExpanded>;

/// The club's staff, cards, locks, crest, kits and switches, each changed by a request whose answer may be lost.
class DoubtfulClubJourney : public DoubtfulJourney {
public:
    /// On the coach screen of an account with one coach, who trains nobody or a starter of each team's first squad.
    void EnterWithOneCoach(bool trainsNobody) {
        User = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(User.Id);
            auto& trainers = Sandbox::Coaches::EditTrainers(account);
            for (std::size_t index = trainsNobody ? 0 : 1; index < trainers.size(); ++index) {
                for (const auto& [squad, card] : trainers[index]->Train->Players.value())
                    Sandbox::Cards::Edit(account, card).TrainersInfo.erase(squad);
                trainers[index]->Train->Players.value().clear();
            }
            trainers.resize(1);
            Sandbox::Coaches::SetGrowthLuck(account, Sandbox::Coaches::GrowthLuck::AlwaysGrows);
        });
        EnterHub();
        Tap("managementTab");
        Tap("coachButton");
        WaitForScreen(ScreenNames::TrainingCoachScreen);
        ExpectOnTheAccount = [this](bool) { EXPECT_EQ(CoachesOnServer(), CoachesHeld()); };
    }
    void OpenCoachPopup(const std::string& button) {
        Tap("manageButton");
        Tap("managePanel/cardButton");
        Tap("managePanel/" + button);
        WaitForScreen(TrainingCoachManagementPopupConfig::PopupName);
    }
    void ComeToFire() {
        EnterWithOneCoach(true);
        OpenCoachPopup("fireButton");
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            EXPECT_EQ(CoachesOnServer(), CoachesHeld());
            // Under the notice, the popup has gone, and the staff's count is the server's.
            ConfirmNotices();
            ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::TrainingCoachScreen; }));
            EXPECT_TRUE(ShowsText(isCarriedOut ? "0 / 50" : "1 / 50"));
        };
    }
    void ComeToGrow() {
        EnterWithOneCoach(false);
        OpenCoachPopup("growthButton");
        Tap("growthContent/upButton");
        ASSERT_EQ(TextOf("growthContent/desiredLevelText"), "4");
    }
    /// In the question whether to take the coach off every player he trains.
    void ComeToTakeOffAll() {
        EnterWithOneCoach(false);
        OpenCoachPopup("fireButton");
        ASSERT_TRUE(ShowsText("Club 1/3"));
        Tap("removeAllButton");
        WaitForScreen(GenericInfoPopupConfig::PopupName);
        // The question is no notice of what came of it.
        MostNotices = 2;
    }
    /// In the list of free coaches, for the first player of the assignments.
    void ComeToAssign() {
        EnterWithOneCoach(true);
        Tap("manageButton");
        Tap("managePanel/cardButton");
        Tap("assignButton");
        WaitForText("0");
        Tap("rowButton");
        for (int frame = 0; frame < 30; ++frame)
            Step();
        Tap("assignPanel/assignButton");
        Tap("unAssignedCoachesButton");
        WaitForScreen(UnAssignedCoachesPopupConfig::PopupName);
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            EXPECT_EQ(CoachesOnServer(), CoachesHeld());
            ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::TrainingCoachScreen; }));
            EXPECT_EQ(TextOf("assignedCoachesCounter"), isCarriedOut ? "1" : "0");
        };
    }

    /// In the free coaches offered for the player whom the first coach trains, on an account that has a second coach,
    /// who trains nobody and may train anyone.
    void ComeToSwap() {
        User = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(User.Id);
            auto& trainers = Sandbox::Coaches::EditTrainers(account);
            for (std::size_t index = 1; index < trainers.size(); ++index) {
                for (const auto& [squad, card] : trainers[index]->Train->Players.value())
                    Sandbox::Cards::Edit(account, card).TrainersInfo.erase(squad);
                trainers[index]->Train->Players.value().clear();
            }
            trainers.resize(2);
            trainers[1]->Class.clear();
        });
        EnterHub();
        Tap("managementTab");
        Tap("coachButton");
        WaitForScreen(ScreenNames::TrainingCoachScreen);
        ChooseTheCoachedRow();
        Tap("assignPanel/swapButton");
        Tap("unAssignedCoachesButton");
        WaitForScreen(UnAssignedCoachesPopupConfig::PopupName);
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            EXPECT_EQ(CoachesOnServer(), CoachesHeld());
            // The second coach has taken the player over in the squad shown.
            EXPECT_EQ(CoachesOnTheServer().at(1)->Train->Players.value().empty(), !isCarriedOut);
            const auto& held = Stores().GetState<TrainingCoachState>().UnfilteredTrainers;
            ASSERT_EQ(held.size(), 2u);
            EXPECT_EQ(held.at(1)->Train->Players.value().empty(), !isCarriedOut)
                << "the staff shown is not the server's";
        };
    }
    std::vector<Ref<Server::Trainer>> CoachesOnTheServer() {
        std::vector<Ref<Server::Trainer>> coaches;
        LocalServer.Run([&](Sandbox::Backend& host) {
            for (const auto& coach : Sandbox::Coaches::TrainersOf(host.Accounts().At(User.Id)))
                coaches.push_back(MakeRef<Server::Trainer>(*coach));
        });
        return coaches;
    }
    /// Chooses, on the assignments, the row of the player whom a coach trains.
    void ChooseTheCoachedRow() {
        ASSERT_TRUE(RunUntil([&] { return IsShown("assignPanel/coachInfoDisplay"); }));
        const auto rows = Find("assignPanel/scroll").GetComponentsInChildren<UI::TrainingCoachAssignmentScrollItem>();
        const auto coached = std::ranges::find_if(rows, [](const auto& row) {
            return row->GetNode().IsActive() && row->GetNode().Find("coachInfoDisplay").IsActive();
        });
        ASSERT_NE(coached, rows.end());
        Tap((*coached)->GetNode().Find("rowButton"));
        Find("assignPanel/unAssignButton");
        Step(30);
    }
    /// On the assignments, the row of the player whom the only coach trains chosen.
    void ComeToTakeOff() {
        EnterWithOneCoach(false);
        ChooseTheCoachedRow();
        ASSERT_EQ(TextOf("assignedCoachesCounter"), "1");
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            EXPECT_EQ(CoachesOnServer(), CoachesHeld());
            ConfirmNotices();
            EXPECT_TRUE(RunUntil([&] { return TextOf("assignedCoachesCounter") == (isCarriedOut ? "0" : "1"); }))
                << TextOf("assignedCoachesCounter");
        };
    }
    /// In the upgrade of the second recruitment team, on an account whose teams are all at the first level.
    void ComeToUpgradeATeam() {
        EnterWithOneCoach(true);
        Tap("recruitButton");
        Tap("teamB/upgradeButton");
        WaitForScreen(RecruitmentTeamUpgradePopupConfig::PopupName);
        const BigInteger before = BpOnServer();
        ExpectOnTheAccount = [=, this](bool isCarriedOut) {
            EXPECT_EQ(BpOnServer() < before, isCarriedOut);
            ConfirmNotices();
            ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::TrainingCoachScreen; }));
            EXPECT_EQ(TextOf("teamB/recruitmentLevelLabel"), isCarriedOut ? "2" : "1");
        };
    }
    /// In the confirmation of a new slate bought at once.
    void ComeToBuyASlate() {
        EnterWithOneCoach(true);
        Tap("recruitButton");
        Tap("instantRecruitmentButton");
        WaitForScreen(InstantRecruitmentConfirmationPopupConfig::PopupName);
        const std::int64_t before = CoachingPointsOnServer();
        ExpectOnTheAccount = [=, this](bool isCarriedOut) {
            EXPECT_EQ(CoachingPointsOnServer() < before, isCarriedOut);
            EXPECT_EQ(Stores().GetState<AccountState>().Currency().CoachingPoint, CoachingPointsOnServer());
        };
    }
    BigInteger BpOnServer() {
        BigInteger bp;
        LocalServer.Run([&](Sandbox::Backend& host) { bp = Sandbox::BpOf(host.Accounts().At(User.Id)); });
        return bp;
    }
    std::int64_t CoachingPointsOnServer() {
        std::int64_t points = 0;
        LocalServer.Run([&](Sandbox::Backend& host) {
            points = host.Accounts().At(User.Id).Read<Sandbox::Profile>().Record.Currency->CoachingPoint;
        });
        return points;
    }

    static PlayerList Cards() { return *Stores().GetState<PlayersState>().ExpandedPlayers.Get(); }
    static PlayerLockState LockOf(const std::string& cardId) {
        const DateTime now = Stores().GetStore<SyncTimeState::Store>().SynchronizedDate();
        return PlayerLockHandler::GetLockState(FindPlayer(Cards(), cardId)->LockInfo(), now);
    }
    /// A reserve card of a player rated 60 to 70, which a lock or a release may take without a question.
    std::string GrantReserveCard() {
        std::string cardId;
        LocalServer.Run([&](Sandbox::Backend& host) {
            const auto spid = Sandbox::World::CardsRated(60, 70).front()->Spid;
            cardId = Sandbox::Cards::Grant(host, host.Accounts().At(User.Id),
                                           {.Spid = spid, .Grade = 1, .State = Sandbox::Cards::Reserve})
                         ->Id;
        });
        return cardId;
    }
    void ShowInformation(const std::string& cardId) {
        Stores().Dispatcher().Dispatch(ShowPlayerInformationPopupAction{FindPlayer(Cards(), cardId), {}});
        WaitForScreen("PlayerInfoPopup");
    }
    void EnterPin(const std::string& pin) {
        for (const char digit : pin)
            Tap(std::string("digit") + digit);
    }
    /// On the PIN pad that asks for the card's lock PIN.
    void ComeToThePad(const std::string& cardId) {
        ShowInformation(cardId);
        Tap("lockButton");
        WaitForScreen("PlayerLockInfoPopup");
        Tap("confirmButton");
        WaitForScreen("PlayerLockCertificationPopup");
    }
    /// The card's lock on the server and on the client are the same, and what the request was to make of it or not.
    void ExpectTheLock(const std::string& cardId, PlayerLockState changed, PlayerLockState unchanged) {
        ExpectOnTheAccount = [=, this](bool isCarriedOut) {
            bool isLockedOnServer = false;
            LocalServer.Run([&](Sandbox::Backend& host) {
                const auto card = Sandbox::Cards::Find(host.Accounts().At(User.Id), cardId);
                isLockedOnServer = card && card->Lockinfo && !card->Lockinfo->UnlockAt;
            });
            EXPECT_EQ(LockOf(cardId), isCarriedOut ? changed : unchanged);
            EXPECT_EQ(isLockedOnServer, LockOf(cardId) == PlayerLockState::Locked);
            // A change that was made leaves the PIN pad, as its answer would have; one that was not leaves it for
            // another try.
            if (isCarriedOut)
                EXPECT_TRUE(RunUntil([] { return Screens().GetTopScreenName() != "PlayerLockCertificationPopup"; }));
        };
    }
    /// Types the account's first lock PIN, twice, on the pad that the card's lock opens; the second is yet to be sent.
    void TypeAFirstPin(const std::string& cardId) {
        ComeToThePad(cardId);
        EnterPin("2580");
        Tap("singleButton");
        WaitForText("Type the same PIN once more.");
        EnterPin("2580");
    }
    void ComeToChooseAPin() {
        User = SeedClub(LocalServer);
        const std::string cardId = GrantReserveCard();
        EnterHub();
        TypeAFirstPin(cardId);
        ExpectTheLock(cardId, PlayerLockState::Locked, PlayerLockState::Unlocked);
        const auto lock = ExpectOnTheAccount;
        ExpectOnTheAccount = [this, lock](bool isCarriedOut) {
            lock(isCarriedOut);
            if (!isCarriedOut)
                return;
            // As after its answer, the report leads back to the card.
            Tap("confirmButton");
            WaitForScreen("PlayerInfoPopup");
        };
    }
    /// Locks one reserve card with a new PIN, and returns another one, which is not locked.
    std::string LockAFirstCard() {
        User = SeedClub(LocalServer);
        const std::string first = GrantReserveCard();
        const std::string second = GrantReserveCard();
        EnterHub();
        TypeAFirstPin(first);
        Tap("singleButton");
        WaitForText("PIN saved");
        Tap("confirmButton");
        WaitForScreen("PlayerInfoPopup");
        PressBack();
        Advance(500_ms);
        LockedCard = first;
        return second;
    }
    void ComeToLock() {
        const std::string cardId = LockAFirstCard();
        ComeToThePad(cardId);
        EnterPin("2580");
        ExpectTheLock(cardId, PlayerLockState::Locked, PlayerLockState::Unlocked);
    }
    void ComeToUnlock() {
        LockAFirstCard();
        ComeToThePad(LockedCard);
        EnterPin("2580");
        ExpectTheLock(LockedCard, PlayerLockState::UnlockWaiting, PlayerLockState::Locked);
    }
    /// In the release list of a reserve card, its agreement ticked.
    void ComeToRelease() {
        User = SeedClub(LocalServer);
        const std::string cardId = GrantReserveCard();
        EnterHub();
        ShowInformation(cardId);
        Tap("releaseButton");
        WaitForScreen("PlayerReleasePopup");
        Tap("agreement");
        ExpectOnTheAccount = [=](bool isCarriedOut) {
            EXPECT_EQ(FindPlayer(Cards(), cardId) == nullptr, isCarriedOut);
        };
    }

    /// On the crests and kits screen, the crests of the club's own league listed.
    void OpenCrestsAndKits() {
        User = SeedClub(LocalServer);
        EnterHub();
        Tap("managementTab");
        Tap("uniformButton");
        WaitForScreen(ScreenNames::CrestsJerseysScreen);
    }
    const std::string& LeagueName() { return Sandbox::World::FindLeague(SeededClub().LeagueId)->Name; }
    /// Lists the crests of the club's own league, and returns a club of it whose crest is not worn.
    std::int64_t ListTheLeague() {
        Tap("countriesButton");
        WaitForScreen("CrestsFilterPopup");
        TapText("All nations");
        Tap("leaguesButton");
        TapText(LeagueName());
        WaitForScreen(ScreenNames::CrestsJerseysScreen);
        return CrestsSelectors::SelectFilteredCrestInfos(Stores(), false).at(1).Id;
    }
    void ComeToSaveACrest() {
        OpenCrestsAndKits();
        const std::int64_t crest = ListTheLeague();
        const std::int64_t worn = Stores().GetState<CrestsState>().SavedCrest;
        ASSERT_NE(crest, worn);
        Tap("item" + std::to_string(crest));
        ExpectOnTheAccount = [=](bool isCarriedOut) {
            EXPECT_EQ(Stores().GetState<CrestsState>().SavedCrest.Get(), isCarriedOut ? crest : worn);
        };
    }
    void ComeToSaveKits() {
        OpenCrestsAndKits();
        const std::int64_t club = ListTheLeague();
        Tap("jerseyTab");
        Tap("leaguesButton");
        WaitForScreen("JerseysFilterPopup");
        TapText(LeagueName());
        const std::int64_t kit = Sandbox::Tables::KitCode(club, Sandbox::World::KitType::Away);
        Tap("item" + std::to_string(kit));
        Advance(1_s);
        ExpectOnTheAccount = [=](bool isCarriedOut) {
            EXPECT_EQ(std::ranges::count(Stores().GetState<JerseysState>().SavedJerseys.Get(), kit),
                      isCarriedOut ? 1 : 0);
        };
    }

    /// In the settings, to switch the match-end notices off.
    void ComeToSwitch() {
        User = EnterHub();
        Tap("settingsButton");
        WaitForScreen("SettingsPopup");
        ASSERT_TRUE(Stores().GetState<SettingsDerivativeState>().PushForMatch);
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            EXPECT_EQ(Stores().GetState<SettingsDerivativeState>().PushForMatch, !isCarriedOut);
            ASSERT_EQ(Screens().GetTopScreenName(), "SettingsPopup");
            // The switch shows what the server holds, whenever it took the change.
            EXPECT_EQ(Toggle(Find("matchEndNotificationToggle/toggle")).IsOn(), !isCarriedOut);
        };
    }

    std::size_t CoachesOnServer() {
        std::size_t coaches = 0;
        LocalServer.Run([&](Sandbox::Backend& host) {
            coaches = Sandbox::Coaches::TrainersOf(host.Accounts().At(User.Id)).size();
        });
        return coaches;
    }
    static std::size_t CoachesHeld() {
        const auto& coaches = Stores().GetState<TrainingCoachState>().TrainingCoaches;
        return coaches ? coaches->size() : 0;
    }

    /// The card that `LockAFirstCard` locked.
    std::string LockedCard;
};

/// A request that changes the club, where the journey sends it.
struct ClubRequest {
    const char* Name;
    void (DoubtfulClubJourney::*ComeThere)();
    DoubtfulRequest Request;

    friend void PrintTo(const ClubRequest& row, std::ostream* out) { *out << row.Name; }
};

const ClubRequest ClubRequests[] = {
    {"CoachFire", &DoubtfulClubJourney::ComeToFire, {"POST /trainer/delete", "fireButton", "0 / 50"}},
    {"CoachGrowth",
     &DoubtfulClubJourney::ComeToGrow,
     {"PUT /trainer/growth/{trainer}", "growButton", TrainingCoachGrowthResultPopupConfig::PopupName}},
    {"CoachOffEveryPlayer",
     &DoubtfulClubJourney::ComeToTakeOffAll,
     {"PUT /trainer/withdrawalall/{trainer}", "confirmButton", "Club 0/3"}},
    {"CoachAssignment",
     &DoubtfulClubJourney::ComeToAssign,
     {"PUT /trainer/appointment/{trainer}/{squad}", "coachList/rowButton", ""}},
    {"CoachTakenOff",
     &DoubtfulClubJourney::ComeToTakeOff,
     {"PUT /trainer/withdrawal/{trainer}/{squad}", "assignPanel/unAssignButton", ""}},
    {"CoachSwap",
     &DoubtfulClubJourney::ComeToSwap,
     {"PUT /trainer/exchange/{trainer}/{squad}", "coachList/rowButton", ""}},
    {"TeamUpgrade",
     &DoubtfulClubJourney::ComeToUpgradeATeam,
     {"PUT /trainer/recruit/growth/{team}", "upgradeButton", ""}},
    {"SlateBought", &DoubtfulClubJourney::ComeToBuyASlate, {"POST /trainer/candidates", "confirmButton", ""}},
    {"LockPin", &DoubtfulClubJourney::ComeToChooseAPin, {"POST /player/lock/password", "singleButton", "PIN saved"}},
    {"Lock", &DoubtfulClubJourney::ComeToLock, {"PUT /player/lock", "rightButton", ""}},
    {"Unlock", &DoubtfulClubJourney::ComeToUnlock, {"PUT /player/unlock", "rightButton", "Unlocking"}},
    {"Release", &DoubtfulClubJourney::ComeToRelease, {"POST /players/delete", "confirmButton", "Players released: 1"}},
    {"Crest",
     &DoubtfulClubJourney::ComeToSaveACrest,
     {"POST /team/crestcode", "saveButton", ScreenNames::FantasyManagementScreen}},
    {"Kits",
     &DoubtfulClubJourney::ComeToSaveKits,
     {"POST /team/jerseycode", "saveButton", ScreenNames::FantasyManagementScreen}},
    {"Switch", &DoubtfulClubJourney::ComeToSwitch, {"POST /account/option", "matchEndNotificationToggle/toggle", ""}},
};

class DoubtfulClubCases : public DoubtfulClubJourney,
                          public testing::WithParamInterface<std::tuple<ClubRequest, LostAnswer>> {};

/// The client finds out from what the server holds whether it did what was asked, and then shows it as the lost answer
/// would have; of a request never carried out it shows nothing, and the old state stays on screen.
TEST_P(DoubtfulClubCases, WhatTheServerDidIsShownAsItsAnswerWouldHave) {
    const auto& [row, lost] = GetParam();
    (this->*row.ComeThere)();
    TryLosing(row.Request, lost);
}

/// While a dismissal whose answer did not come is looked into, the coach is still listed; firing him again sends
/// nothing, so that no refusal of the second is told as the outcome of the first.
TEST_F(DoubtfulClubJourney, AnotherDismissalWaitsForWhatCameOfALostOne) {
    constexpr auto Route = "POST /trainer/delete";
    ComeToFire();
    LocalServer.Stall(Route, 1);
    PressNow("fireButton");
    ASSERT_TRUE(RunWhileStalled(1, 10_s, [&] { return LocalServer.Requests(Route).size() == 1; }));
    Skip(31_s);
    ASSERT_TRUE(RunWhileStalled(1, 5_s, [this] { return IsNoticeUp() && IsReadyForInput(); }));
    PressNow("confirmButton");
    ASSERT_TRUE(RunWhileStalled(1, 5_s, [] { return !IsNoticeUp(); }));
    ASSERT_TRUE(ShowsText("1 / 50")) << "the coach is gone before the server let him go";

    // The staff that the reloads bring rebuild the list under the player's taps: the card may close, or move.
    const auto isPopupUp = [] { return Screens().GetTopScreenName() == TrainingCoachManagementPopupConfig::PopupName; };
    for (int attempt = 0; attempt < 3 && !isPopupUp(); ++attempt) {
        RunWhileStalled(1, 1_s);
        if (!IsShown("managePanel/fireButton")) {
            PressNow("managePanel/cardButton");
            RunWhileStalled(1, 1_s);
        }
        PressNow("managePanel/fireButton");
        RunWhileStalled(1, 2_s, isPopupUp);
    }
    ASSERT_TRUE(isPopupUp());
    PressNow("fireButton");
    RunWhileStalled(1, 2_s);
    LocalServer.Heal();
    ASSERT_TRUE(RunUntil([&] { return ShowsText("0 / 50"); }, 60_s));
    EXPECT_EQ(LocalServer.Requests(Route).size(), 1u);
    EXPECT_FALSE(IsNoticeUp());
    EXPECT_EQ(CoachesHeld(), 0u);
    TakeLogs("");
}

INSTANTIATE_TEST_SUITE_P(Requests, DoubtfulClubCases,
                         testing::Combine(testing::ValuesIn(ClubRequests), testing::ValuesIn(LostAnswers)),
                         DoubtfulCaseName<ClubRequest>);

} // namespace
} // namespace VEXO::Tests
