/*
 * Plays shortened matches against a local sandbox server and checks that the client gets from the
 * HUD to the result screens whatever the manager has open. A test first edits the account on the
 * server, then BootIntoMatch seeds the dice, starts the match and launches the client into it;
 * relay faults can be set only after that. PlayTheManagersMatch or a popup case then leaves the
 * HUD's tabs in use while the match ends, and FollowTheResults taps through to the screen beyond
 * the facts.
 */
#include "Game/Navigation/MatchPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/UI/FieldManagement/Field.h"
#include "Game/UI/FieldManagement/FieldGrid.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Backend.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/ShortMatches.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

/// The end of a match with the manager at work: the HUD's popups open while the match ends, and while the screens
/// after it take over.
class MatchEndJourney : public Journey {
protected:
    // The match is already started on the server when the client launches, so the HUD comes up
    // without matchmaking. The dice are seeded before that, because the luck decides whether a
    // short match has a goal at all.
    void BootIntoMatch(TimeSpan length, std::uint64_t luck = 9) {
        LocalServer.Run([=](Sandbox::Backend& host) { host.Dice() = Random(luck); });
        matches.emplace(LocalServer, length);
        RememberMember(LocalServer, 1001);
        matches->Start(user);
        Launch();
        WaitForScreen(ScreenNames::RankedManagerHudScreen);
    }

    /// The first match of a new manager brings the second level.
    void NearTheNextLevel() {
        // Called before BootIntoMatch, so that the client launches with an account that already
        // holds this experience.
        LocalServer.Run([&](Sandbox::Backend& host) {
            host.Accounts().At(user.Id).Edit<Sandbox::Profile>().Record.Levelinfo->Exp = 99;
        });
    }

    void Substitute() {
        Tap("formationTab");
        WaitForScreen(ManagerModeMatchFormationConfig::PopupName);
        const auto isOutfield = [](const auto& widget) { return !widget->GetPlayerData()->IsGoalKeeper(); };
        const auto starters = Find("field").GetComponent<FieldBase>()->FieldPlayers();
        const auto bench = Find("bench").GetComponent<FieldGridBase>()->ActiveGridPlayers();
        // Both searches are dereferenced unchecked, so the bench and the pitch must each hold an
        // outfielder.
        Drag((*std::ranges::find_if(bench, isOutfield))->GetDragCenter(),
             (*std::ranges::find_if(starters, isOutfield))->GetDragCenter());
        // Leaving the popup is what sends the substitution to the match.
        Tap("closeButton");
        Advance(500_ms);
    }

    void PlayTheManagersMatch();

    static MatchHalfType Half() { return Stores().GetState<MatchupState>().HalfType; }
    // True on every screen but the facts, the level-up screen and the dashboard included.
    // FollowTheResults uses it to tell that the facts have been left.
    static bool IsInPlay() { return Screens().GetTopScreenName() != ScreenNames::MatchFactsAndRewardsScreen; }

    /// Taps the tab where it can be reached: a result screen that has taken over leaves it alone.
    void TapTab(const std::string& tab) {
        if (IsShown(tab))
            Tap(tab);
    }

    /// Goes through the screens after the match, whichever of them come, to the one that closes the sequence.
    void FollowTheResults() {
        // A HUD popup may still be on top at first, so the wait lasts until either result screen
        // replaces it. A failed assertion here ends this helper only, not the test that called it.
        ASSERT_TRUE(RunUntil(
            [] {
                const std::string top = Screens().GetTopScreenName();
                return top == ScreenNames::OwnerLevelUpScreen || top == ScreenNames::MatchFactsAndRewardsScreen;
            },
            1_min));
        if (Screens().GetTopScreenName() == ScreenNames::OwnerLevelUpScreen) {
            WaitForScreen(ScreenNames::OwnerLevelUpScreen);
            // The button takes no tap until the level's gauge has come to rest.
            Advance(2500_ms);
            Tap("proceedButton");
        }
        WaitForScreen(ScreenNames::MatchFactsAndRewardsScreen);
        Tap("proceedButton");
        ASSERT_TRUE(RunUntil([] { return IsInPlay(); }));
        Advance(1_s);
    }

    Sandbox::TestUser user = SeedClub(LocalServer);
    // Empty until BootIntoMatch, since each test chooses its own length.
    std::optional<ShortMatches> matches;
};

TEST_F(MatchEndJourney, TheMatchFactsOpenAtTheFinalWhistleAfterASubstitutionAndTwoMentalitiesOnTheWayToANewLevel) {
    NearTheNextLevel();
    BootIntoMatch(20_s);
    PlayTheManagersMatch();
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::PlacementMatchDashboardScreen);
}

/// A member's match ends with each boost beside what it boosts, as the server paid it: the experience, the pay and the
/// gate receipts.
TEST_F(MatchEndJourney, AMembersMatchEndsWithTheBoostsOfItsGradeBesideWhatTheyBoost) {
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& record = host.Accounts().At(user.Id).Edit<Sandbox::Profile>().Record;
        record.Vip.insert_or_assign("3", host.Now().AddDays(3));
        // Raises the fans to 500 but never lowers them: 120 becomes 500, 800 stays 800.
        record.Fan->Number = std::max<std::int64_t>(record.Fan->Number, 500);
    });
    BootIntoMatch(20_s);
    // The account is not put near a new level here, so the facts are awaited directly; a level-up
    // screen would hold this wait up.
    ASSERT_TRUE(
        RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::MatchFactsAndRewardsScreen; }, 1_min));
    WaitForScreen(ScreenNames::MatchFactsAndRewardsScreen);

    const auto& reward = *Stores().GetState<MatchupState>().CurrentMatch->Reward;
    const auto& money = *reward.Account->Money;
    // Keeps the digits alone, so "+1,250 BP" reads as 1250. A text without digits gives zero and
    // is never parsed.
    const auto digitsOf = [](std::string text) {
        std::erase_if(text, [](char character) { return character < '0' || character > '9'; });
        return text.empty() ? BigInteger() : BigInteger::Parse(text);
    };
    // An empty label reads as zero, so a bonus of zero could match a label that shows nothing.
    ASSERT_GT(money.Vip, BigInteger());
    ASSERT_GT(money.Details->TicketSellingReward->Vip, 0);
    // The list needs pairs of one type, hence the BigInteger around the other two bonuses.
    for (const auto& [line, bonus] : {std::pair("pay/bonus", money.Vip),
                                      std::pair("ticket/bonus", BigInteger(money.Details->TicketSellingReward->Vip)),
                                      std::pair("experience/bonus", BigInteger(reward.Account->Exp->Details->Vip))}) {
        EXPECT_TRUE(IsShown(line)) << line;
        EXPECT_EQ(digitsOf(TextOf(line)), bonus) << line << ": " << TextOf(line);
    }
    EXPECT_TRUE(IsShown("vipPay"));
    // The breakdown of the pay repeats the amount that stands beside the pay itself.
    EXPECT_EQ(digitsOf(Text(Find("vipPay").Find("value")).GetText()), money.Vip);
    Screenshot("MatchFactsAndRewardsScreen_Member");
}

struct RelayTiming {
    // Becomes the end of the test's name, so it must be unique and without spaces.
    const char* Name;
    Sandbox::LinkFaults Faults;
    std::uint64_t Luck;
};

class MatchEndOverTheRelay : public MatchEndJourney, public testing::WithParamInterface<RelayTiming> {};

TEST_P(MatchEndOverTheRelay, TheManagersMatchEndsInItsResults) {
    NearTheNextLevel();
    BootIntoMatch(20_s, GetParam().Luck);
    // The faults start once the HUD is up, so they disturb the play and the results but not the
    // launch.
    matches->SetFaults(GetParam().Faults);
    PlayTheManagersMatch();
}

// Loss and duplication are shares: 0.2 loses about one packet in five. Fields left out keep their
// defaults.
INSTANTIATE_TEST_SUITE_P(Timings, MatchEndOverTheRelay,
                         testing::Values(RelayTiming{"Lossy", {.Loss = 0.2, .Duplication = 0.1}, 3},
                                         RelayTiming{"Jittery", {.Delay = 150_ms, .Jitter = 400_ms}, 5},
                                         RelayTiming{"Late", {.Delay = 1200_ms}, 7},
                                         RelayTiming{
                                             "LateAndLossy", {.Loss = 0.3, .Delay = 600_ms, .Jitter = 600_ms}, 11}),
                         [](const testing::TestParamInfo<RelayTiming>& info) { return std::string(info.param.Name); });

/// The sequence that a manager plays most: a substitution, the mentality twice, and the facts at the end.
void MatchEndJourney::PlayTheManagersMatch() {
    Advance(1_s);
    Substitute();
    Tap("defensive");
    // Mentality taps without a pause between them go out as one command, so time passes after
    // each.
    Advance(1_s);
    Tap("attacking");
    Advance(1_s);
    // This popup is left open on purpose, for the match to end beneath it.
    Tap("matchFactsTab");
    WaitForScreen(ManagerModeMatchFactsConfig::PopupName);
    FollowTheResults();
}

// NameOf indexes its names by these values, so both lists must keep the same order.
enum class Moment { FullTime, HalfTime, GoalBanner, ResultNavigation };

struct PopupAtAMoment {
    const char* Tab;
    Moment When;
};

class MatchEndPopups : public MatchEndJourney, public testing::WithParamInterface<PopupAtAMoment> {};

TEST_P(MatchEndPopups, AHudPopupOpenAsTheMatchMovesOnLeadsToTheResults) {
    const auto [tab, moment] = GetParam();
    BootIntoMatch(20_s);
    Advance(1_s);
    switch (moment) {
    case Moment::FullTime:
        // Opened early in the match and left alone, so the popup is already up when full time
        // comes.
        Tap(tab);
        break;
    case Moment::HalfTime:
        ASSERT_TRUE(RunUntil([] { return Half() >= MatchHalfType::Second; }, 40_s));
        Tap(tab);
        break;
    case Moment::GoalBanner:
        // Relies on the default luck to bring a goal; without one this wait runs out.
        ASSERT_TRUE(RunUntil([&] { return IsShown("goalTitle"); }, 40_s));
        Tap(tab);
        break;
    case Moment::ResultNavigation:
        // From one tab to another while the match ends and its results open.
        ASSERT_TRUE(RunUntil([] { return Half() == MatchHalfType::EndOfGame; }, 40_s));
        // For "formationTab" this taps team tactics, formation, facts and formation again, two
        // frames apart. The results may take over between any two taps, which is why TapTab checks
        // first.
        for (const char* other : {"teamTacticsTab", tab, "matchFactsTab", tab}) {
            TapTab(other);
            Step(2);
        }
        break;
    }
    FollowTheResults();
}

// Four tabs at four moments make sixteen cases.
std::vector<PopupAtAMoment> EveryTabAtEveryMoment() {
    std::vector<PopupAtAMoment> cases;
    for (const char* tab : {"teamTacticsTab", "personalTacticsTab", "formationTab", "matchFactsTab"}) {
        for (const Moment moment : {Moment::FullTime, Moment::HalfTime, Moment::GoalBanner, Moment::ResultNavigation})
            cases.push_back({tab, moment});
    }
    return cases;
}

std::string NameOf(const testing::TestParamInfo<PopupAtAMoment>& info) {
    constexpr std::array Moments = {"FullTime", "HalfTime", "GoalBanner", "ResultNavigation"};
    // "formationTab" at Moment::HalfTime becomes "formationTabAtHalfTime"; a moment without a name
    // here makes at() throw.
    return std::string(info.param.Tab) + "At" + Moments.at(static_cast<std::size_t>(info.param.When));
}

INSTANTIATE_TEST_SUITE_P(EveryTab, MatchEndPopups, testing::ValuesIn(EveryTabAtEveryMoment()), NameOf);

} // namespace
} // namespace VEXO::Tests
