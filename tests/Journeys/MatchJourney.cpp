#include "Engine/Base/BigInteger.h"
#include "Engine/Scene/LayoutValue.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Game/Handlers/CrestsJerseys/Ownership.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Teams/FormationsHandler.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/MatchPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/ManagerModeMatch/FeEventActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchStates.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/FieldManagement/Field.h"
#include "Game/UI/FieldManagement/FieldGrid.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/RankedFantasyManagerMode/Hud/GameField.h"
#include "Server/MatchFactRecords.h"
#include "sandbox/Endpoints/Matches.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Endpoints/Wardrobe.h"
#include "sandbox/Matches/PlayLimit.h"
#include "sandbox/Matches/TeamSheet.h"
#include "sandbox/Relay/MatchRelay.h"
#include "sandbox/Relay/MatchSimulator.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/SeedLadder.h"
#include "tests/Support/ShortMatches.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <map>
#include <ranges>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

/// What the HUD's banners and goal cards have shown, frame by frame. A card that is shown twice in a row stays on
/// screen for twice its time, so a goal is known by its time and by how long its card stayed.
class NoticeLog {
public:
    NoticeLog() : _watching(FrameLoop::OnPhase(FramePhase::LateUpdate, [this] { Look(); })) {}

    /// "half in play" banners.
    int Banners = 0;
    /// The banners that open a half, each with the clock when it came on: "Kick-off at 00:00".
    std::vector<std::string> HalfStarts;
    /// The time on each goal card, once for each time it came on screen.
    std::vector<std::string> GoalCards;
    TimeSpan LongestCard;
    /// The added time beside the clock, with the clock when it came on: "+3 at 45:00".
    std::vector<std::string> AddedTimes;

private:
    static std::string Label(const std::string& id) {
        for (const Node& node : Node::Canvas().FindAll(id)) {
            if (node.IsActive()) {
                const auto labels = Stage::LabelsIn(node);
                return labels.empty() ? std::string() : labels.front().GetText();
            }
        }
        return {};
    }

    void Look() {
        const std::string banner = Label("kickoffText");
        if (banner != _banner && banner.find("half in play") != std::string::npos)
            ++Banners;
        if (banner != _banner && (banner == "Kick-off" || banner == "Second half"))
            HalfStarts.push_back(banner + " at " + Label("matchTime"));
        _banner = banner;

        const std::string added = Label("extraMinutes");
        if (added != _added && !added.empty())
            AddedTimes.push_back(added + " at " + Label("matchTime"));
        _added = added;

        const std::string card = Label("goalTime");
        const TimeSpan now = Time::RealtimeSinceStartup();
        if (card != _card) {
            _cardSince = now;
            if (!card.empty())
                GoalCards.push_back(card);
        }
        if (!card.empty())
            LongestCard = std::max(LongestCard, now - _cardSince);
        _card = card;
    }

    std::string _banner;
    std::string _added;
    std::string _card;
    TimeSpan _cardSince;
    Subscription _watching;
};

class MatchJourney : public Journey {
protected:
    static const MatchupPlayersState& Sides() { return Stores().GetState<MatchupPlayersState>(); }

    void OpenPreMatch(const char* dashboard = ScreenNames::PlacementMatchDashboardScreen) {
        EnterHub();
        Tap("playButton");
        WaitForScreen(dashboard);
        Tap("proceedButton");
        WaitForScreen(ScreenNames::PreMatchScreen);
    }

    /// Short matches are mostly goalless, so a journey that needs a goal picks its luck.
    void SetLuck(std::uint64_t seed) {
        LocalServer.Run([=](Sandbox::Backend& host) { host.Dice() = Random(seed); });
    }

    void KickOff() {
        Tap("proceedButton");
        WaitForScreen(ScreenNames::MatchmakingScreen);
        WaitForText("Opponent found");
        Advance(600_ms);
        Screenshot("MatchmakingScreen_Matched");
        // The stadium's picture reaches the edges of its card.
        const Bounds stadium = Find("stadiumImage").Rect().WorldBounds();
        for (const float x : {stadium.Min.X + 4, stadium.Max.X - 4})
            EXPECT_NE(Window.PixelAt({x, stadium.Center().Y}).ToHex(), ThemeColor("card").ToHex());
        WaitForScreen(ScreenNames::MatchLoadingScreen);
        WaitForScreen(ScreenNames::RankedManagerHudScreen);
    }

    /// A short match from the placement's dashboard, whose experience takes the account to level 2.
    void KickOffToANewLevel() {
        LocalServer.Run([&](Sandbox::Backend& host) {
            host.Accounts().At(user.Id).Edit<Sandbox::Profile>().Record.Levelinfo->Exp = 99;
        });
        matches.emplace(LocalServer, 4_s);
        OpenPreMatch();
        KickOff();
    }

    void BootIntoMatch(TimeSpan length) {
        matches.emplace(LocalServer, length);
        RememberMember(LocalServer, 1001);
        matches->Start(user);
        Launch();
        WaitForScreen(ScreenNames::RankedManagerHudScreen);
    }

    /// The first of the screens that follow a match.
    std::string AwaitResult() {
        EXPECT_TRUE(
            RunUntil([] { return Screens().GetTopScreenName() != ScreenNames::RankedManagerHudScreen; }, 1_min));
        const std::string screen = Screens().GetTopScreenName();
        WaitForScreen(screen);
        return screen;
    }

    std::string ShownScore() { return TextOf("homeTeamScore") + ":" + TextOf("opponentTeamScore"); }

    /// With the user's goals first.
    static std::string ServerScore() {
        const auto result = Stores().GetState<MatchupState>().CurrentMatch->Result;
        return Sides().IsPlayerHomeTeam ? fmt::format("{}:{}", result->Homescore, result->Awayscore)
                                        : fmt::format("{}:{}", result->Awayscore, result->Homescore);
    }

    /// Follows the HUD to the final whistle, and gives its last score.
    std::string WatchToTheEnd() {
        EXPECT_TRUE(
            RunUntil([] { return Stores().GetState<MatchupState>().HalfType == MatchHalfType::EndOfGame; }, 1_min));
        Step(2);
        return ShownScore();
    }

    std::vector<Vector2> TokenPositions() {
        std::vector<Vector2> positions;
        for (const auto& token : Find("gameField").GetComponentsInChildren<PlayerGoStone>()) {
            if (token->IsActiveSelf())
                positions.push_back(token->Rect().WorldPosition());
        }
        return positions;
    }

    template <class Command>
    std::size_t Sent() const {
        return matches->Commands<Command>().size();
    }

    template <class Config>
    void OpenTab(const std::string& tab) {
        Tap(tab);
        WaitForScreen(Config::PopupName);
        EXPECT_TRUE(Find(tab).Get("selected").ToBool());
    }

    /// Drags the first outfield substitute onto the first outfield starter in the HUD's squad tab, and gives the
    /// player who is to come on.
    auto SubstituteAnOutfielder() {
        OpenTab<ManagerModeMatchFormationConfig>("formationTab");
        const auto isOutfield = [](const auto& widget) { return !widget->GetPlayerData()->IsGoalKeeper(); };
        const auto starters = Find("field").GetComponent<FieldBase>()->FieldPlayers();
        const auto bench = Find("bench").GetComponent<FieldGridBase>()->ActiveGridPlayers();
        const auto starter = *std::ranges::find_if(starters, isOutfield);
        const auto substitute = *std::ranges::find_if(bench, isOutfield);
        auto incoming = substitute->GetPlayerData();
        Drag(substitute->GetDragCenter(), starter->GetDragCenter());
        return incoming;
    }

    /// The place of each starter of the squad being played, by the index that the match's feed gives him.
    static std::map<int, std::int64_t> PlacesShown() {
        const auto squad = Stores().GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData;
        const auto& matchup = Stores().GetState<MatchupPlayersState>();
        std::map<int, std::int64_t> places;
        for (const auto& slot : squad->LatestTactic()->Positions.value()) {
            if (slot->Pos >= PlayerConstants::PitchPositionCount)
                continue;
            const std::string& cardId = squad->PlayerIds().at(slot->Idx.value());
            const auto card = std::ranges::find(matchup.OurPlayers, cardId, &PlayerExpanded::ServerPlayerId);
            places[matchup.IdMapOf(Sides().IsPlayerHomeTeam ? 0 : 1).at((*card)->Id)] = slot->Pos;
        }
        return places;
    }

    /// The same, as the sandbox's match plays them.
    std::map<int, std::int64_t> PlacesInMatch() {
        const std::int64_t matchId = Stores().GetState<MatchupState>().CurrentMatch->Matchid;
        const int side = Sides().IsPlayerHomeTeam ? 0 : 1;
        std::map<int, std::int64_t> places;
        LocalServer.Run([&](Sandbox::Backend& host) {
            if (const auto* match = host.Service<Sandbox::MatchRelay>().Server().FindMatch(matchId)) {
                for (const auto& player : match->Side(side).Players)
                    places[player.Index] = static_cast<std::int64_t>(player.Role);
            }
        });
        return places;
    }

    Sandbox::TestUser user = SeedClub(LocalServer);
    std::optional<ShortMatches> matches;
};

TEST_F(MatchJourney, AWholeMatchIsWatchedAndItsScoreAgreesEverywhere) {
    matches.emplace(LocalServer, 20_s);
    EnterHub();
    Tap("playButton");
    WaitForScreen(ScreenNames::PlacementMatchDashboardScreen);
    EXPECT_TRUE(ShowsText("Up next"));
    EXPECT_FALSE(ShowsText(" - "));
    Tap("proceedButton");
    WaitForScreen(ScreenNames::PreMatchScreen);
    // Each slot plays its own formation, so the list says which before a slot is chosen.
    Tap("tacticsDropdown");
    Advance(300_ms);
    const auto& highPress = *Stores().GetState<CurrentTeamDerivativeState>().Squad->Tactics.at(2);
    EXPECT_TRUE(ShowsText("High press"));
    EXPECT_TRUE(ShowsText(FormationsHandler::GetFormationNameFromTactic(highPress)));
    Screenshot("PreMatchScreen_Tactics");
    // The back key shuts the list before it leaves the screen.
    PressBack();
    Advance(300_ms);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::PreMatchScreen);
    // The arrow answers as the back key does.
    Tap("backButton");
    WaitForScreen(ScreenNames::PlacementMatchDashboardScreen);
    Tap("proceedButton");
    WaitForScreen(ScreenNames::PreMatchScreen);
    Tap("personalTacticsTab");
    Advance(300_ms);
    // The arrow here is the weekly form, not the match-day condition that the pitch shows, and it says so.
    EXPECT_EQ(TextOf("weeklyFormLegend"), "Weekly form");
    Screenshot("PreMatchScreen_Instructions");
    SetLuck(9);
    const BigInteger balanceBefore = BigInteger::Parse(Stores().GetState<AccountState>().Currency().Money);
    const NoticeLog notices;
    KickOff();
    WaitForText("Kick-off");

    const auto kickOff = TokenPositions();
    ASSERT_EQ(kickOff.size(), 22u);
    Advance(4_s);
    EXPECT_NE(TokenPositions(), kickOff);
    const Bounds grass = Find("pitch").Rect().WorldBounds();
    EXPECT_TRUE(std::ranges::all_of(TokenPositions(), [&](Vector2 position) { return grass.Contains(position); }));
    EXPECT_NE(TextOf("matchTime"), "00:00");
    Screenshot(ScreenNames::RankedManagerHudScreen);

    ASSERT_TRUE(RunUntil([&] { return IsShown("goalTitle"); }, 20_s));
    Advance(400_ms);
    Screenshot("RankedManagerHudScreen_Goal");
    EXPECT_NE(ShownScore(), "0:0");

    // The added time comes on beside the clock as the half's regular time runs out.
    ASSERT_TRUE(RunUntil([&] { return IsShown("extraMinutes"); }, 20_s));
    Screenshot("RankedManagerHudScreen_AddedTime");
    const std::string liveScore = WatchToTheEnd();
    // Goals and restarts raise no banner of their own.
    EXPECT_THAT(notices.HalfStarts, testing::ElementsAre("Kick-off at 00:00", "Second half at 45:00"));
    // A short match's feed cuts ahead over quiet stretches, so the clock may pass the regular end by a few minutes.
    EXPECT_THAT(notices.AddedTimes, testing::ElementsAre(testing::MatchesRegex(R"(\+[1-9] at 4[5-9]:[0-5][0-9])"),
                                                         testing::MatchesRegex(R"(\+[1-9] at 9[0-4]:[0-5][0-9])")));
    ASSERT_EQ(AwaitResult(), ScreenNames::MatchFactsAndRewardsScreen);
    EXPECT_EQ(liveScore, ServerScore());
    EXPECT_EQ(ShownScore(), ServerScore());
    EXPECT_EQ(TextOf("endLabel"), "Full time");
    EXPECT_TRUE(TextOf("pay/value").ends_with("BP"));
    // The pay is the whole of what the balance gains; the tickets are a part of it, not added to it.
    const auto digitsOf = [](std::string text) {
        std::erase_if(text, [](char character) { return character < '0' || character > '9'; });
        return BigInteger::Parse(text);
    };
    const BigInteger balanceAfter = BigInteger::Parse(Stores().GetState<AccountState>().Currency().Money);
    EXPECT_EQ(balanceAfter - balanceBefore, digitsOf(TextOf("pay/value")));
    EXPECT_EQ(TextOf("pay/caption"), "Match pay, in all");
    EXPECT_LT(digitsOf(TextOf("ticket/value")), digitsOf(TextOf("pay/value")));
    // Below, the pay is broken down into what made it, in full, and the parts add up to it.
    BigInteger parts;
    int shownParts = 0;
    for (const char* line : {"possessionPay", "passPay", "interceptPay", "keeperPay", "cornerPay", "freeKickPay",
                             "goalPay", "cleanSheetPay", "firstGoalPay", "ticketPay", "vipPay"}) {
        if (!IsShown(line))
            continue;
        parts = parts + digitsOf(Text(Find(line).Find("value")).GetText());
        ++shownParts;
    }
    EXPECT_GE(shownParts, 2);
    EXPECT_EQ(parts, balanceAfter - balanceBefore);
    // A reward's card is as tall as what it shows.
    for (const char* reward : {"point", "pay", "fanEvaluation"})
        EXPECT_NEAR(Find(reward).Rect().Height(), Find(reward).Get("implicitHeight").ToNumber(), 1) << reward;

    Tap("factsTab");
    WaitForText("Pass accuracy");
    Screenshot("MatchFactsAndRewardsScreen_Facts");
    Tap("playersTab");
    WaitForText(Sides().OurPlayers.front()->Name);
    Screenshot("MatchFactsAndRewardsScreen_Players");
    // The toggles name their sides, the user's first as on the score board; and no column is cut at the edge.
    const char* ours = Sides().IsPlayerHomeTeam ? "homeTeamButton" : "awayTeamButton";
    EXPECT_EQ(TextOf(ours), TextOf("homeTeamName") + (Sides().IsPlayerHomeTeam ? " · Home" : " · Away"));
    EXPECT_EQ(Find(ours).SiblingIndex(), 0);
    const Bounds view = Find("sideways").Rect().WorldBounds();
    for (const Node& heading : Find("statsHeader").Children()) {
        const Bounds cell = heading.Rect().WorldBounds();
        if (cell.Overlaps(view))
            EXPECT_TRUE(cell.Min.X >= view.Min.X - 1 && cell.Max.X <= view.Max.X + 1) << Text(heading).GetText();
    }
    // A substitute who never came on has no rating, rather than a golden 0.0.
    std::vector<Text> ratings;
    for (const Node& row : Find("stats").Children())
        if (row.IsActive())
            ratings.emplace_back(row.Children().front());
    EXPECT_TRUE(std::ranges::none_of(ratings, [](const Text& rating) { return rating.GetText() == "0.0"; }));
    const auto unrated = std::ranges::find_if(ratings, [](const Text& rating) { return rating.GetText() == "-"; });
    ASSERT_NE(unrated, ratings.end());
    EXPECT_EQ(unrated->GetColor(), ThemeColor("muted"));
    Tap(Sides().IsPlayerHomeTeam ? "awayTeamButton" : "homeTeamButton");
    WaitForText(Sides().OpponentPlayers.front()->Name);

    // The first row of the placement now holds the match, and the second is the next.
    std::string rowScore = ServerScore();
    rowScore.replace(rowScore.find(':'), 1, " - ");
    Tap("proceedButton");
    WaitForScreen(ScreenNames::PlacementMatchDashboardScreen);
    WaitForText(rowScore);
    EXPECT_TRUE(ShowsText("Up next"));
    EXPECT_TRUE(ShowsText("Still to come"));
    EXPECT_FALSE(Stores().GetState<LivePerformanceState>().IsLock);
}

TEST_F(MatchJourney, AWideWindowShowsTheWholePitchAndTheCommentaryHidesNoPlayer) {
    Window.Resize(900, 700);
    SetLuck(9);
    BootIntoMatch(20_s);
    ASSERT_TRUE(RunUntil([&] { return IsShown("commentary"); }, 20_s));
    Advance(300_ms);
    const Bounds view = Find("gameField").Rect().WorldBounds();
    const Bounds pitch = Find("pitch").Rect().WorldBounds();
    EXPECT_NEAR(pitch.Min.Y, view.Min.Y, 1);
    EXPECT_NEAR(pitch.Max.Y, view.Max.Y, 1);
    EXPECT_NEAR(pitch.Size().Y / pitch.Size().X, 1.3f, 0.02f);
    EXPECT_FALSE(Find("commentary").Rect().WorldBounds().Overlaps(pitch));
    Screenshot("RankedManagerHudScreen_Wide");

    // The final whistle has the pitch to itself.
    ASSERT_TRUE(RunUntil([&] { return IsShown("kickoffText") && ShowsText("Full time"); }, 40_s));
    Advance(600_ms);
    EXPECT_FALSE(IsShown("commentary"));
}

TEST_F(MatchJourney, TheWorldsLongestClubNameFitsTheScoreBoard) {
    auto clubs = Sandbox::World::Teams() | std::views::filter(&Sandbox::World::Team::IsClub);
    const std::string longest =
        std::ranges::max(clubs, {}, [](const Sandbox::World::Team& club) { return club.Name.size(); }).Name;
    // Whichever club the squad can be drawn against goes by that name.
    LocalServer.Run([&](Sandbox::Backend& host) {
        const Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto side = Sandbox::TeamSheet::RequestedSide(account, {.SquadId = 0, .TacticId = 0}, host.Now());
        for (const std::int64_t club : Sandbox::TeamSheet::Contenders(host, account, *side))
            Sandbox::SetOwnerName(Sandbox::Teams::Opponent(host, club), longest);
    });
    const auto expectWhole = [&] {
        const Node name = Find("opponentTeamName");
        EXPECT_EQ(Text(name).GetText(), longest);
        EXPECT_FALSE(name.Get("truncated").ToBool()) << longest;
    };
    BootIntoMatch(4_s);
    expectWhole();
    Screenshot("RankedManagerHudScreen_LongName");
    ASSERT_EQ(AwaitResult(), ScreenNames::MatchFactsAndRewardsScreen);
    expectWhole();
    Screenshot("MatchFactsAndRewardsScreen_LongName");
}

// The choice of what the tokens show folds away when a half begins, as it does after a choice.
TEST_F(MatchJourney, TheOpenChoiceOfWhatTheTokensShowFoldsWhenTheSecondHalfBegins) {
    BootIntoMatch(8_s);
    ASSERT_EQ(Stores().GetState<MatchupState>().HalfType, MatchHalfType::First);
    Tap("detailPicker");
    ASSERT_TRUE(IsShown("detailOptions"));
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<MatchupState>().HalfType == MatchHalfType::Second; }, 1_min));
    Step(2);
    EXPECT_FALSE(IsShown("detailOptions"));
    EXPECT_TRUE(IsShown("detailPicker/iconImage"));
}

TEST_F(MatchJourney, EveryPanelOfTheMatchOpensBelowTheScoreAndTheSquadPanelHoldsItsPlayersWhole) {
    BootIntoMatch(2_min);
    Advance(2_s);
    const float scoreBottom = Find("score").Rect().WorldBounds().Min.Y;
    const auto within = [](const Bounds& outer, const Bounds& inner) {
        return inner.Min.X >= outer.Min.X && inner.Max.X <= outer.Max.X && inner.Min.Y >= outer.Min.Y &&
               inner.Max.Y <= outer.Max.Y;
    };
    const auto expectBelowTheScore = [&](const char* tab) {
        EXPECT_TRUE(IsShown("score")) << tab;
        EXPECT_LE(Find("panel").Rect().WorldBounds().Max.Y, scoreBottom) << tab;
    };

    OpenTab<ManagerModeMatchFormationConfig>("formationTab");
    Advance(1_s);
    expectBelowTheScore("formationTab");
    const Bounds panel = Find("panel").Rect().WorldBounds();
    EXPECT_FALSE(Find("field").GetComponent<FieldBase>()->FieldPlayers().empty());
    for (const auto& token : Find("field").GetComponent<FieldBase>()->FieldPlayers())
        EXPECT_TRUE(within(panel, token->Rect().WorldBounds())) << token->GetPlayerData()->Name;
    const auto bench = Find("bench").GetComponent<FieldGridBase>()->ActiveGridPlayers();
    EXPECT_FALSE(bench.empty());
    for (const auto& substitute : bench)
        EXPECT_TRUE(within(panel, substitute->Rect().WorldBounds())) << substitute->GetPlayerData()->Name;
    OpenTab<RankedHudTeamTacticsPopupConfig>("teamTacticsTab");
    expectBelowTheScore("teamTacticsTab");
    OpenTab<ManagerModeMatchPersonalTacticsConfig>("personalTacticsTab");
    expectBelowTheScore("personalTacticsTab");
    OpenTab<ManagerModeMatchFactsConfig>("matchFactsTab");
    expectBelowTheScore("matchFactsTab");
}

/// The instructions tab tells of the player on top what the feed reports: how much running he has left, and a booking
/// or an injury, with a bar between the two when he has both.
TEST_F(MatchJourney, TheInstructionsShowTheStaminaBookingAndInjuryOfThePlayerOnTop) {
    SetLuck(9);
    BootIntoMatch(2_min);
    const int side = Stores().GetState<MatchDerivativeState>().TeamSide;
    // An outfielder of ours in play (the panel lists neither the keeper nor the bench) whom the feed has booked or
    // hurt.
    const auto marked = [&]() -> Ref<PlayerExpanded> {
        const auto squad = Stores().GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData;
        if (!squad)
            return nullptr;
        std::set<std::string> outfield;
        for (const auto& slot : squad->LatestTactic()->Positions.value()) {
            if (slot->Pos > static_cast<int>(PlayerPosition::GK) && slot->Pos < PlayerConstants::PitchPositionCount)
                outfield.insert(squad->PlayerIds().at(slot->Idx.value()));
        }
        for (const auto& player : Sides().OurPlayers) {
            const PlayersInMatchInfo info = Sides().InfoOf(side, player->Id);
            if (outfield.contains(player->ServerPlayerId()) && (info.YellowCard != 0 || info.Injury != 0))
                return player;
        }
        return nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return marked() != nullptr; }, 1_min)) << "no booking or injury in the match";
    const Ref<PlayerExpanded> player = marked();
    OpenTab<ManagerModeMatchPersonalTacticsConfig>("personalTacticsTab");
    Step(10);
    for (const Node& block : ActiveChildren(Find("players"))) {
        if (TextOf(block).find(player->Name) != std::string::npos) {
            Tap(block);
            break;
        }
    }
    WaitForScreen("PersonalTacticalSettingsHalfPopup");
    Tap("closeButton");
    WaitForScreen("RankedManagerHudPersonalTacticsPopup");
    Step(5);
    ASSERT_NE(TextOf("topPlayer").find(player->Name), std::string::npos);
    const PlayersInMatchInfo info = Sides().InfoOf(side, player->Id);
    EXPECT_EQ(IsShown("topPlayerInMatch/yellowCard"), info.YellowCard != 0);
    EXPECT_EQ(IsShown("topPlayerInMatch/injury"), info.Injury != 0);
    EXPECT_EQ(IsShown("topPlayerInMatch/separator"), info.YellowCard != 0 && info.Injury != 0);
    const auto stamina = Find("topPlayerInMatch").GetComponentsInChildren<PlayerStaminaDisplay>();
    ASSERT_EQ(stamina.size(), 1u);
    EXPECT_NEAR(Image(stamina.front()->GetNode()).FillAmount(), std::clamp(info.Stamina / 100.0f, 0.0f, 1.0f), 0.01f);
    // The line stands with his card, not under the list of the others.
    const Bounds card = Find("topPlayer").Rect().WorldBounds();
    const Bounds line = Find("topPlayerInMatch").Rect().WorldBounds();
    EXPECT_TRUE(card.Min.Y <= line.Min.Y && line.Max.Y <= card.Max.Y && card.Min.X <= line.Min.X &&
                line.Max.X <= card.Max.X);
    Screenshot("RankedManagerHudPersonalTacticsPopup_Booked");
    // Left open while the match goes on, the line follows the feed.
    ASSERT_TRUE(RunUntil([&] { return Sides().InfoOf(side, player->Id).Stamina != info.Stamina; }, 20_s));
    Step(2);
    EXPECT_NEAR(Image(stamina.front()->GetNode()).FillAmount(),
                std::clamp(Sides().InfoOf(side, player->Id).Stamina / 100.0f, 0.0f, 1.0f), 0.01f);

    // His token on the squad tab tells the same.
    OpenTab<ManagerModeMatchFormationConfig>("formationTab");
    Advance(1_s);
    const Node token = Find("FieldPlayer: " + player->Name);
    const PlayersInMatchInfo now = Sides().InfoOf(side, player->Id);
    EXPECT_EQ(token.Find("yellowCard").IsActive(), now.YellowCard != 0);
    EXPECT_EQ(token.Find("injury").IsActive(), now.Injury != 0);
    const auto tokenStamina = token.GetComponentsInChildren<PlayerStaminaDisplay>();
    ASSERT_EQ(tokenStamina.size(), 1u);
    EXPECT_NEAR(Image(tokenStamina.front()->GetNode()).FillAmount(), std::clamp(now.Stamina / 100.0f, 0.0f, 1.0f),
                0.01f);
    Screenshot("RankedManagerHudFormationSettingsPopup_Booked");
}

TEST_F(MatchJourney, TheMatchSquadWearsTheCrestThatTheTeamHasChosen) {
    const auto& teams = Sandbox::World::Teams();
    const auto nation = std::ranges::find(teams, LeagueId::LeagueInternational, &Sandbox::World::Team::LeagueId) + 1;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Wardrobe::GrantCrest(host, host.Accounts().At(user.Id), nation->TeamId, 1_h);
    });
    LocalServer.Ask("POST /team/crestcode", user, {{"crestcode", nation->TeamId}});
    matches.emplace(LocalServer, 1_min);
    OpenPreMatch();
    Step(5);
    const auto crest = Find("clubCrest").GetComponent<CdnImage>();
    EXPECT_EQ(crest->GetSprite(),
              Await(CdnManager::GetTeamCrestMediumDark(nation->TeamId).Execute({}, crest->ShownPixels())));
}

TEST_F(MatchJourney, WhatTheManagerChangesReachesTheMatchWhicheverWayAPopupIsLeft) {
    BootIntoMatch(2_min);
    Advance(2_s);
    const auto savedMentality = [] {
        return Stores().GetState<CurrentTeamDerivativeState>().Squad->LatestTactic()->Teamtactics->Teammentality;
    };
    const auto mentalityBefore = savedMentality();
    const std::size_t sentBefore = Sent<Q7FeEventCommandMentality>();
    Tap("defensive");
    Tap("attacking");
    Advance(2_s);
    ASSERT_EQ(Sent<Q7FeEventCommandMentality>(), sentBefore + 1);
    EXPECT_EQ(savedMentality(), mentalityBefore);

    const auto incoming = SubstituteAnOutfielder();

    OpenTab<RankedHudTeamTacticsPopupConfig>("teamTacticsTab");
    EXPECT_EQ(Sent<Q7FeEventCommandSwapPlayer>(), 1u);
    Tap("defenceWidth/rightArrow");
    Tap("closeButton");
    ASSERT_TRUE(RunUntil([&] { return IsShown("playerIn"); }, 40_s));
    EXPECT_NE(TextOf("playerIn").find(incoming->Name), std::string::npos);
    EXPECT_EQ(Sent<Q7FeEventCommandTactic>(), 1u);
    EXPECT_FALSE(Find("teamTacticsTab").Get("selected").ToBool());

    Stores().Dispatch(PlayerGoStoneClickedAction{});
    const std::string numberIcon = Image(Find("detailPicker/iconImage")).GetSprite().Name();
    Tap("detailPicker");
    const std::string positionIcon = Image(Find("positionButton/glyph")).GetSprite().Name();
    ASSERT_NE(positionIcon, numberIcon);
    Tap("positionButton");
    // The picker folds, and wears the icon of what the tokens now show.
    Advance(300_ms);
    EXPECT_FALSE(IsShown("detailOptions"));
    EXPECT_EQ(Image(Find("detailPicker/iconImage")).GetSprite().Name(), positionIcon);
    EXPECT_NE(TextOf("gameField").find("GK"), std::string::npos);
    Tap("detailPicker");
    Advance(300_ms);
    Screenshot("RankedManagerHudScreen_Substitution");
    // However the players crowd, no two names overprint.
    std::vector<Bounds> names;
    for (const Node& plate : Find("gameField").FindAll("nameAndStamina"))
        if (plate.IsActive())
            names.push_back(plate.Rect().WorldBounds());
    EXPECT_GE(names.size(), 5u);
    for (std::size_t one = 0; one < names.size(); ++one)
        for (std::size_t other = one + 1; other < names.size(); ++other)
            EXPECT_FALSE(names[one].Overlaps(names[other]));
    const auto name =
        Await(Core::ServiceLocator::Get<Localization>().GetPlayerShortName(static_cast<int>(incoming->Id)));
    EXPECT_NE(TextOf("gameField").find(name.value()), std::string::npos);
    EXPECT_NE(TextOf("gameField").find("GK"), std::string::npos);

    const std::size_t squadCommands = Sent<Q7FeEventCommandChangeSquadSetting>();
    OpenTab<ManagerModeMatchPersonalTacticsConfig>("personalTacticsTab");
    Tap(Find("players").Children().front());
    WaitForScreen("PersonalTacticalSettingsHalfPopup");
    Tap("defenceBar/level3");
    PressBack();
    OpenTab<ManagerModeMatchFactsConfig>("matchFactsTab");
    EXPECT_EQ(Sent<Q7FeEventCommandChangeSquadSetting>(), squadCommands + 1);
}

/// What the manager changed in play is what the screen shows, and what the match plays, after the game is started
/// again and the match rejoined.
TEST_F(MatchJourney, TheMentalityAndTacticsChosenInPlayOutliveARestart) {
    BootIntoMatch(2_min);
    Advance(2_s);
    const auto widthShown = [&] {
        OpenTab<RankedHudTeamTacticsPopupConfig>("teamTacticsTab");
        const int width = static_cast<int>(Find("defenceWidth").Get("value").ToNumber());
        Tap("closeButton");
        return width;
    };
    const int width = widthShown() + 1;
    const std::size_t tacticsBefore = Sent<Q7FeEventCommandTactic>();
    OpenTab<RankedHudTeamTacticsPopupConfig>("teamTacticsTab");
    Tap("defenceWidth/rightArrow");
    Tap("closeButton");
    ASSERT_EQ(Sent<Q7FeEventCommandTactic>(), tacticsBefore + 1);
    const std::size_t sentBefore = Sent<Q7FeEventCommandMentality>();
    Tap("ultraAttacking");
    Advance(2_s);
    ASSERT_EQ(Sent<Q7FeEventCommandMentality>(), sentBefore + 1);
    Advance(3_s);

    Quit();
    Launch();
    WaitForScreen(ScreenNames::RankedManagerHudScreen);
    Advance(2_s);
    Screenshot("RankedManagerHudScreen_Rejoined");
    EXPECT_TRUE(Find("ultraAttacking").Get("isOn").ToBool());
    EXPECT_FALSE(Find("balanced").Get("isOn").ToBool());
    EXPECT_EQ(widthShown(), width);

    const std::int64_t matchId = Stores().GetState<MatchupState>().CurrentMatch->Matchid;
    const int side = Sides().IsPlayerHomeTeam ? 0 : 1;
    LocalServer.Run([&](Sandbox::Backend& host) {
        const auto* match = host.Service<Sandbox::MatchRelay>().Server().FindMatch(matchId);
        ASSERT_TRUE(match);
        EXPECT_EQ(match->Side(side).Mentality, 5);
        // The slider counts from 1, the tactic from 0.
        EXPECT_EQ(match->Side(side).Style.DefensiveWidth, width - 1);
    });
}

/// The places, work rates and instructions set in play are the screen's, and the match's, after the game is started
/// again and the match rejoined.
TEST_F(MatchJourney, ThePlacesAndPersonalTacticsSetInPlayOutliveARestart) {
    BootIntoMatch(2_min);
    Advance(2_s);
    // Each starter's place, work rates and instructions, by card.
    const auto played = [] {
        const auto squad = Stores().GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData;
        std::map<std::string, std::string> starters;
        for (const auto& slot : squad->LatestTactic()->Positions.value()) {
            if (slot->Pos >= PlayerConstants::PitchPositionCount)
                continue;
            const Json instructions = ToJson(slot->Instructions ? *slot->Instructions : Server::Instructions());
            starters[squad->PlayerIds().at(slot->Idx.value())] =
                fmt::format("{} {}/{} {}", slot->Pos, slot->Starting.at(0), slot->Starting.at(1), instructions.Dump());
        }
        return starters;
    };
    const auto kickOff = played();

    OpenTab<ManagerModeMatchFormationConfig>("formationTab");
    std::vector<FieldBase::Token> outfield;
    for (const auto& starter : Find("field").GetComponent<FieldBase>()->FieldPlayers())
        if (!starter->GetPlayerData()->IsGoalKeeper())
            outfield.push_back(starter);
    Drag(outfield.front()->GetDragCenter(), outfield.back()->GetDragCenter());
    Tap("closeButton");
    const std::size_t squadCommands = Sent<Q7FeEventCommandChangeSquadSetting>();
    ASSERT_GE(squadCommands, 1u);

    OpenTab<ManagerModeMatchPersonalTacticsConfig>("personalTacticsTab");
    Tap(Find("players").Children().front());
    WaitForScreen("PersonalTacticalSettingsHalfPopup");
    const int defence = Find("defenceBar").Get("level").ToNumber() == 3 ? 1 : 3;
    Tap(fmt::format("defenceBar/level{}", defence));
    Tap(Find("instructions").Children().front());
    Advance(300_ms);
    Tap(Find("options").Children().at(1));
    PressBack();
    OpenTab<ManagerModeMatchFactsConfig>("matchFactsTab");
    Tap("closeButton");
    ASSERT_EQ(Sent<Q7FeEventCommandChangeSquadSetting>(), squadCommands + 1);
    const auto changed = played();
    ASSERT_NE(changed, kickOff);
    Advance(3_s);

    Quit();
    Launch();
    WaitForScreen(ScreenNames::RankedManagerHudScreen);
    Advance(2_s);
    EXPECT_EQ(played(), changed);
    OpenTab<ManagerModeMatchPersonalTacticsConfig>("personalTacticsTab");
    Tap(Find("players").Children().front());
    WaitForScreen("PersonalTacticalSettingsHalfPopup");
    EXPECT_EQ(Find("defenceBar").Get("level").ToNumber(), defence);
    PressBack();
    OpenTab<ManagerModeMatchFormationConfig>("formationTab");
    Screenshot("RankedManagerHudFormationSettingsPopup_Rejoined");
    Tap("closeButton");

    // The match plays the eleven in the places that it was sent, which the rejoined client sends back.
    EXPECT_EQ(PlacesInMatch(), PlacesShown());
}

/// A tactic chosen in play, with its formation, is the one that the match plays, and that the screen shows after the
/// game is started again and the match rejoined.
TEST_F(MatchJourney, ATacticChosenInPlayOutlivesARestart) {
    // The high press plays with three at the back.
    LocalServer.Edit(user.Id, [](Sandbox::Account& account) {
        auto& tactic = Sandbox::Teams::EditSquad(account, Sandbox::Teams::TeamType::Group, 0).Tactics.at("2");
        tactic = RefOf(DeepCopy(*tactic));
        for (const auto& slot : tactic->Positions.value())
            slot->Pos =
                slot->Pos == static_cast<int>(PlayerPosition::RCB) ? static_cast<int>(PlayerPosition::CM) : slot->Pos;
    });
    BootIntoMatch(2_min);
    Advance(2_s);
    const auto edited = [] { return Stores().GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData; };
    const std::string kickOff = FormationsHandler::GetFormationNameFromTactic(*edited()->LatestTactic());
    ASSERT_NE(edited()->LatestTacticId(), 2);
    OpenTab<ManagerModeMatchFormationConfig>("formationTab");
    Tap("tacticsDropdown");
    Advance(300_ms);
    TapText("High press");
    ASSERT_TRUE(RunUntil([&] { return edited()->LatestTacticId() == 2; }));
    const std::string formation = FormationsHandler::GetFormationNameFromTactic(*edited()->LatestTactic());
    ASSERT_NE(formation, kickOff);
    Tap("closeButton");
    ASSERT_TRUE(RunUntil([&] { return PlacesInMatch() == PlacesShown(); }));

    Quit();
    Launch();
    WaitForScreen(ScreenNames::RankedManagerHudScreen);
    Advance(2_s);
    EXPECT_EQ(edited()->LatestTacticId(), 2);
    OpenTab<ManagerModeMatchFormationConfig>("formationTab");
    EXPECT_TRUE(ShowsText(formation));
    Screenshot("RankedManagerHudFormationSettingsPopup_TacticRejoined");
    Tap("closeButton");
    Advance(2_s);
    EXPECT_EQ(PlacesInMatch(), PlacesShown());
}

TEST_F(MatchJourney, AShortMatchsKickOffBannerCoversNoPlayerAndTheUsersOwnSubstitutionShowsItsCard) {
    matches.emplace(LocalServer, 1_min);
    OpenPreMatch();
    // With this luck the opponent substitutes at the same stoppage, after a goal.
    SetLuck(4);
    KickOff();
    WaitForText("Kick-off");
    Advance(300_ms);
    // Both sides stand up to the halfway line, and the banner covers none of them.
    const Bounds banner = Find("kickoffNotice").Rect().WorldBounds();
    int onThePitch = 0;
    for (const auto& token : Find("gameField").GetComponentsInChildren<PlayerGoStone>()) {
        onThePitch += token->IsActiveSelf();
        EXPECT_FALSE(token->IsActiveSelf() && token->Rect().WorldBounds().Overlaps(banner));
    }
    EXPECT_GE(onThePitch, 22);
    ASSERT_TRUE(RunUntil([&] { return TextOf("matchTime") >= "48:00"; }, 1_min));
    const auto incoming = SubstituteAnOutfielder();
    Tap("closeButton");
    ASSERT_EQ(Sent<Q7FeEventCommandSwapPlayer>(), 1u);
    // The cards of one stoppage queue behind the goal's, the one for the lowest-rated player going off first; the
    // user's own comes in its turn.
    const auto namesIncoming = [&] {
        return IsShown("playerIn") && TextOf("playerIn").find(incoming->Name) != std::string::npos;
    };
    ASSERT_TRUE(RunUntil(namesIncoming, 40_s));
}

TEST_F(MatchJourney, ThePlayerTakenOffStaysOffAndTheOthersStayFreeWhenTheSquadIsOpenedAgain) {
    matches.emplace(LocalServer, 1_min);
    OpenPreMatch();
    KickOff();
    const auto incoming = SubstituteAnOutfielder();
    Tap("closeButton");
    ASSERT_EQ(Sent<Q7FeEventCommandSwapPlayer>(), 1u);
    const auto& swapped = Stores().GetState<ManagerModeSwappedPlayersState>();
    ASSERT_EQ(swapped.RequestedSubstitutionsOut.size(), 1u);
    const std::int64_t outgoing = *swapped.RequestedSubstitutionsOut.begin();

    // Opened while the match has yet to make the substitution, and kept open until it has.
    OpenTab<ManagerModeMatchFormationConfig>("formationTab");
    // The tabs read from the team's tactics to the players' instructions, the squad and the facts.
    std::vector<float> tabs;
    for (const char* tab : {"teamTacticsTab", "personalTacticsTab", "formationTab", "matchFactsTab"})
        tabs.push_back(Find(tab).Rect().WorldBounds().Center().X);
    EXPECT_TRUE(std::ranges::is_sorted(tabs)) << fmt::format("{}", fmt::join(tabs, ", "));
    const auto expectChoosable = [&](bool isIncomingChoosable) {
        const auto bench = Find("bench").GetComponent<FieldGridBase>()->ActiveGridPlayers();
        ASSERT_FALSE(bench.empty());
        for (const auto& entry : bench)
            EXPECT_EQ(entry->IsSelectable(), entry->GetPlayerData()->Id != outgoing) << entry->GetPlayerData()->Name;
        for (const auto& token : Find("field").GetComponent<FieldBase>()->FieldPlayers()) {
            const bool isIncoming = token->GetPlayerData()->Id == incoming->Id;
            EXPECT_EQ(token->IsSelectable(), !isIncoming || isIncomingChoosable) << token->GetPlayerData()->Name;
        }
    };
    expectChoosable(false);
    // The player coming on cannot be picked yet: his avatar alone is faded, and nothing else fades his token.
    const auto tokens = Find("field").GetComponent<FieldBase>()->FieldPlayers();
    const auto comingOn =
        *std::ranges::find(tokens, incoming->Id, [](const auto& token) { return token->GetPlayerData()->Id; });
    comingOn->SetDragTransparency(true);
    comingOn->SetTransparentMode(true);
    Step(2);
    EXPECT_DOUBLE_EQ(comingOn->GetNode().Get("tokenPresence").As<double>(), 1);
    EXPECT_DOUBLE_EQ(comingOn->GetNode().Find("avatar").Get("opacity").As<double>(), 0.5);
    Screenshot(std::string(ManagerModeMatchFormationConfig::PopupName) + "_ComingOn");
    ASSERT_TRUE(RunUntil([&] { return swapped.ConfirmedSubstitutionsOut.contains(outgoing); }, 40_s));
    Step(2);
    expectChoosable(true);
}

/// Watches, frame by frame, whether a card or banner of the HUD covers a player who stands in a penalty area.
class AreaWatch {
public:
    AreaWatch() : _watching(FrameLoop::OnPhase(FramePhase::LateUpdate, [this] { Look(); })) {}

    /// The frames on which a card was shown while a player stood in an area.
    int Looked = 0;
    /// What was covered, as "goalNotice over 7 at 12:25".
    std::set<std::string> Covered;

private:
    /// The active node of that name, searched for on the canvas only when the one found last is gone or inactive: a
    /// search on every frame would cost more than the match.
    static const Node& Active(Node& found, const char* name) {
        if (!found || !found.IsActive())
            found = Node::Canvas().Find(name);
        return found;
    }

    void Look() {
        const Node& notices = Active(_notices, "notifications");
        if (!notices)
            return;
        std::vector<Node> shown;
        for (const Node& card : notices.Children()) {
            if (card.IsActive() && card.Alpha() > 0)
                shown.push_back(card);
        }
        if (shown.empty())
            return;
        const Node& field = Active(_field, "gameField");
        if (!field || !field.IsActive())
            return;
        std::vector<Bounds> areas;
        for (const Node& area : field.FindAll("penaltyArea"))
            areas.push_back(area.Rect().WorldBounds());
        std::vector<const PlayerGoStone*> inAreas;
        for (const auto& token : field.GetComponentsInChildren<PlayerGoStone>()) {
            const Vector2 at = token->Rect().WorldBounds().Center();
            if (token->IsActiveSelf() &&
                std::ranges::any_of(areas, [&](const Bounds& area) { return area.Contains(at); }))
                inAreas.push_back(&*token);
        }
        if (inAreas.empty())
            return;
        for (const Node& card : shown) {
            ++Looked;
            const Bounds cover = card.Rect().WorldBounds();
            for (const PlayerGoStone* token : inAreas) {
                if (token->Rect().WorldBounds().Overlaps(cover))
                    Covered.insert(fmt::format("{} over {} at {}", card.Name(),
                                               Stage::LabelsIn(token->GetNode()).front().GetText(),
                                               Stage::LabelsIn(Node::Canvas().Find("matchTime")).front().GetText()));
            }
        }
    }

    Node _notices;
    Node _field;
    Subscription _watching;
};

TEST_F(MatchJourney, NoCardOrBannerCoversAPlayerInAPenaltyArea) {
    SetLuck(4);
    const AreaWatch watch;
    BootIntoMatch(1_min);
    // A few seconds without feed bring on the notice that the match is loading.
    Advance(3_s);
    matches->SetFaults({.Loss = 1});
    ASSERT_TRUE(RunUntil([&] { return Find("loadingNotice").Alpha() > 0.5f; }, 15_s));
    matches->SetFaults({});
    ASSERT_TRUE(RunUntil([&] { return TextOf("matchTime") >= "30:00"; }, 1_min));
    SubstituteAnOutfielder();
    Tap("closeButton");
    EXPECT_NE(WatchToTheEnd(), "0:0");
    EXPECT_GT(watch.Looked, 0);
    EXPECT_THAT(watch.Covered, testing::IsEmpty());
}

TEST_F(MatchJourney, AMatchSurvivesAnOutageAKilledClientAndPacketLoss) {
    SetLuck(6);
    BootIntoMatch(50_s);
    Advance(3_s);
    matches->SetFaults({.Loss = 1});
    Advance(11_s);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::RankedManagerHudScreen);
    std::optional<NoticeLog> notices{std::in_place};
    matches->SetFaults({});
    WaitForText("half in play");
    Advance(5_s);
    EXPECT_EQ(notices->Banners, 1);

    Quit();
    notices.emplace();
    Launch();
    WaitForScreen(ScreenNames::RankedManagerHudScreen);
    matches->SetFaults({.Loss = 0.2});
    WaitForText("half in play");
    const std::string liveScore = WatchToTheEnd();
    ASSERT_EQ(AwaitResult(), ScreenNames::MatchFactsAndRewardsScreen);
    EXPECT_EQ(liveScore, ServerScore());
    EXPECT_NE(liveScore, "0:0");

    // One banner for the rejoined half, and one card for each goal scored since.
    EXPECT_EQ(notices->Banners, 1);
    auto cards = notices->GoalCards;
    std::ranges::sort(cards);
    EXPECT_EQ(std::ranges::adjacent_find(cards), cards.end()) << fmt::format("{}", fmt::join(cards, ", "));
    EXPECT_LT(notices->LongestCard, 4_s);
}

/// A server whose relay runs on the player's own machine names it by its port alone. The client finds it there, and
/// finds it again when it comes back into the match.
TEST_F(MatchJourney, ARelayNamedByItsPortAloneIsFoundOnThisMachineAlsoOnReturn) {
    LocalServer.Run([](Sandbox::Backend& host) { host.Service<Sandbox::MatchRelay>().SetNamesHost(false); });
    matches.emplace(LocalServer, 30_s);
    OpenPreMatch();
    KickOff();
    WaitForText("Kick-off");
    Advance(3_s);

    Quit();
    Launch();
    WaitForScreen(ScreenNames::RankedManagerHudScreen);
    WaitForText("half in play");
    const std::string liveScore = WatchToTheEnd();
    ASSERT_EQ(AwaitResult(), ScreenNames::MatchFactsAndRewardsScreen);
    EXPECT_EQ(liveScore, ServerScore());
    EXPECT_GE(TakeLogs("names no relay host"), 2);
}

/// A restart ends the server's live matches without a result. The client, which cannot ask while the server is away,
/// must take the server's word once it is back, and show no result that the server never gave.
TEST_F(MatchJourney, AMatchVoidedByALongOutageIsNotShownAsFinished) {
    BootIntoMatch(1_min);
    Advance(3_s);
    std::vector<std::string> screens;
    const Subscription watching = FrameLoop::OnPhase(FramePhase::LateUpdate, [&] {
        if (const std::string top = Screens().GetTopScreenName(); screens.empty() || screens.back() != top)
            screens.push_back(top);
    });
    LocalServer.Stop();
    for (int second = 0; second < 18; ++second)
        Advance(1_s);
    LocalServer.Start();

    WaitForScreen("GenericInfoPopup");
    EXPECT_EQ(TextOf("text"), "We can't reach the server. Check your connection and try again.");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::PreMatchScreen);
    Advance(15_s);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::PreMatchScreen);
    using testing::AnyOf;
    EXPECT_THAT(screens, testing::Each(AnyOf(ScreenNames::RankedManagerHudScreen, "ModalOverlay", "GenericInfoPopup",
                                             ScreenNames::PreMatchScreen)))
        << "a result was shown: " << fmt::format("{}", fmt::join(screens, ", "));
    EXPECT_EQ(
        Sandbox::ResourceIn(LocalServer.Ask("GET /match/state", user), Server::ResourceEnums::MobileManagerMatchState),
        Json({{"state", "not_in_match"}}));
    EXPECT_GE(TakeLogs("Connection refused"), 1);
}

/// The buttons count the day's matches as the server does: the last is warned of, none is left once it is played,
/// and the next day's refill gives them all back.
TEST_F(MatchJourney, TheButtonsCountTheDaysMatchesDownToTheLimitAndTheNextDayGivesThemBack) {
    LocalServer.Run([](Sandbox::Backend& host) { Sandbox::PlayLimit::SetAllowance(host, 2); });
    LocalServer.Edit(user.Id,
                     [](Sandbox::Account& account) { account.Edit<Sandbox::Profile>().Record.Playlimit = nullptr; });
    matches.emplace(LocalServer, 4_s);
    matches->Play(user, Clock());

    EnterHub();
    Tap("playButton");
    WaitForScreen(ScreenNames::PlacementMatchDashboardScreen);
    WaitForText("Play a match (1/2)");
    Tap("proceedButton");
    WaitForScreen(ScreenNames::PreMatchScreen);
    WaitForText("Find an opponent (1/2)");
    // The warning shows while the match is sought, until the match's screens take its place.
    bool warned = false;
    const Subscription watching = FrameLoop::OnPhase(FramePhase::LateUpdate, [&] {
        warned = warned || ShowsText("Matches left before you reach the play limit: 1.");
    });
    Tap("proceedButton");
    WaitForScreen(ScreenNames::MatchFactsAndRewardsScreen, 2_min);
    EXPECT_TRUE(warned);

    Tap("proceedButton");
    WaitForScreen(ScreenNames::PlacementMatchDashboardScreen);
    ASSERT_TRUE(RunUntil([&] { return TextOf("proceedButton").starts_with("More matches in"); }));
    EXPECT_FALSE(Button(Find("proceedButton")).IsInteractable());
    EXPECT_FALSE(ShowsText("Something went wrong"));

    Quit();
    LocalServer.AdvanceClock(LocalServer.Now().Date().AddDays(1) - LocalServer.Now());
    EnterHub();
    Tap("playButton");
    WaitForScreen(ScreenNames::PlacementMatchDashboardScreen);
    WaitForText("Play a match (2/2)");
    EXPECT_TRUE(Button(Find("proceedButton")).IsInteractable());
}

/// The dashboard reads the limit of plays each time it opens. A read that fails, here unsent behind the search's
/// requests that a silent server left unanswered, keeps the limit known before: the match squad still counts the plays
/// and still finds an opponent, rather than waiting for the limit with its button dead.
TEST_F(MatchJourney, AFailedReadOfThePlayLimitLeavesFindAnOpponentCountingAndLive) {
    matches.emplace(LocalServer, 1_min);
    OpenPreMatch();
    WaitForText("Find an opponent (100/100)");
    constexpr int AnyNumberHeld = 1000;
    LocalServer.Stall("");
    const Vector2 proceed = Find("proceedButton").Rect().WorldBounds().Center();
    Window.PressPointer(proceed);
    Skip(FrameLength);
    Window.ReleasePointer(proceed);
    RunWhileStalled(AnyNumberHeld, 2_s);
    // The player stops waiting and goes back to the dashboard, which asks for the limit behind the search.
    Window.PressKey(Stage::Key::Back);
    ASSERT_TRUE(RunWhileStalled(AnyNumberHeld, 10_s, [] {
        return Screens().GetTopScreenName() == ScreenNames::PlacementMatchDashboardScreen;
    }));
    ASSERT_TRUE(RunWhileStalled(AnyNumberHeld, 40_s,
                                [] { return Screens().GetTopScreenName() == GenericInfoPopupConfig::PopupName; }));
    LocalServer.Heal();
    ConfirmNotices();
    EXPECT_GE(TakeLogs("Request timeout"), 1);

    Tap("proceedButton");
    WaitForScreen(ScreenNames::PreMatchScreen);
    WaitForText("Find an opponent (100/100)");
    EXPECT_TRUE(Button(Find("proceedButton")).IsInteractable());
    Tap("proceedButton");
    WaitForScreen(ScreenNames::MatchmakingScreen);
}

/// With no play left the button counts down to the refill in hours and minutes, then in minutes, then a moment. A
/// refill that passes leads the countdown on to the next one: the plays come back with the update of the account that
/// brings them, whatever the clock says.
TEST_F(MatchJourney, ThePlaysCountdownReadsHoursThenMinutesThenAMomentAndThePlaysComeWithTheAccount) {
    // Refilled at ten; the clock stands 20 s after half past eight.
    const DateTime start = LocalServer.Now().Date().AddDays(1).AddHours(10) - 90_min + 20_s;
    LocalServer.AdvanceClock(start - LocalServer.Now());
    LocalServer.AddRoutes([](Sandbox::Routes& routes) {
        routes.Get("/match/managermode/time/reset",
                   [](Sandbox::Call& call) { call.Answer({{"play_count", 5}, {"reset_time", std::vector{10}}}); });
    });
    LocalServer.Edit(user.Id, [&](Sandbox::Account& account) {
        account.Edit<Sandbox::Profile>().Record.Playlimit = RefOf(Server::RawAccount_Playlimit{start, 0});
    });
    EnterHub();
    Tap("playButton");
    WaitForScreen(ScreenNames::PlacementMatchDashboardScreen);
    WaitForText("More matches in 1 h 29 min");
    EXPECT_FALSE(Button(Find("proceedButton")).IsInteractable());
    Advance(1_h);
    WaitForText("More matches in 29 min");
    Advance(29_min + 10_s);
    WaitForText("More matches in a moment");
    EXPECT_FALSE(Button(Find("proceedButton")).IsInteractable());
    Advance(1_min);
    WaitForText("More matches in 23 h 59 min");
    EXPECT_FALSE(Button(Find("proceedButton")).IsInteractable());
    EXPECT_FALSE(ShowsText("Play a match (5/5)"));

    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        Server::Account& record = account.Edit<Sandbox::Profile>().Record;
        record.Playlimit = RefOf(Server::RawAccount_Playlimit{host.Now(), 3});
        record.ManagerMode = RefOf(Server::Account_ManagerMode{RefOf(Server::Account_Mobile{3, host.Now()})});
        Sandbox::ResourceList news;
        Sandbox::SendProfile(news, account);
        host.Push(user.Id, news);
    });
    WaitForText("Play a match (3/5)");
    EXPECT_TRUE(Button(Find("proceedButton")).IsInteractable());
    // The countdown has ended with the plays, and writes over them no more.
    Advance(2_min);
    EXPECT_EQ(TextOf("proceedButton"), "Play a match (3/5)");
}

/// The matches are played out elsewhere while the client still counts one left: the server's refusal is the one
/// message, and it says why. The count comes with it, so the button offers no match until the refill.
TEST_F(MatchJourney, AMatchBeyondThePeriodsLimitIsRefusedInOneTrueMessage) {
    OpenPreMatch();
    LocalServer.Edit(user.Id, [](Sandbox::Account& account) {
        Server::Account& record = account.Edit<Sandbox::Profile>().Record;
        record.Playlimit->Count = 0;
        record.ManagerMode->Mobile->PlayCount = 0;
    });
    int notices = 0;
    std::string top;
    const Subscription watching = FrameLoop::OnPhase(FramePhase::LateUpdate, [&] {
        if (const std::string now = Screens().GetTopScreenName(); now != std::exchange(top, now))
            notices += now == "GenericInfoPopup" ? 1 : 0;
    });
    Tap("proceedButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_EQ(TextOf("text"), "You have played all of your matches for now.");
    Tap("confirmButton");
    Advance(3_s);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::PreMatchScreen);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(Button(Find("proceedButton")).IsInteractable());
}

/// Each fault of the squad holds the search back with its own notice, in the order of the checks, until it is put
/// right. A salary right at the cap is no fault, and a squad without a captain is held back without a word.
TEST_F(MatchJourney, EachFaultOfTheSquadHoldsTheSearchBackWithItsOwnNotice) {
    OpenPreMatch();
    const auto squad = Stores().GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData;
    ASSERT_TRUE(squad);
    Server::TeamSquadList& list = *squad->TeamSquadList;
    const auto& cards = Stores().GetState<PlayersState>().Cards();
    const std::int64_t fullSalary = PlayersHandler::GetTeamSalary(cards, squad);
    std::int64_t& cap = Stores().GetState<StaticDataState>().TeamManagement->at("salary_cap")->Value;
    const Ref<Server::Account> account = Stores().GetState<AccountState>().Account;
    const Ref<PlayerExpanded> starter = *std::ranges::find(cards, list.Pids.at(0), &PlayerExpanded::ServerPlayerId);
    const std::string captain = list.Captain;
    const std::string secondPlayer = list.Pids.at(1);

    struct Fault {
        const char* Name;
        std::function<void()> Spoil;
        std::function<void()> Mend;
        /// The notice and what its label says; no notice for a refusal without a word.
        std::string Notice;
        std::string Label;
        std::function<std::string()> Says;
    };
    const std::string info = GenericInfoPopupConfig::PopupName;
    const std::vector<Fault> faults = {
        // A squad that gives one card two places cannot be weighed, and does not get as far as the salary.
        {"a player twice", [&] { list.Pids.at(1) = list.Pids.at(0); }, [&] { list.Pids.at(1) = secondPlayer; }, info,
         "text", [] { return std::string("A match needs 18 different players on the pitch and the bench."); }},
        {"a salary over the cap", [&] { cap = fullSalary - 1; }, [&] { cap = fullSalary; },
         "SalaryOverCapMatchStartPopup", "teamSalaryText", [&] { return fmt::format("{}/{}", fullSalary, cap); }},
        {"no matches left",
         [&] {
             const TimeSpan since = TimeSpan::FromDays(2) + 3_h + 4_min + 30_s;
             account->Playlimit = RefOf(Server::RawAccount_Playlimit{LocalServer.Now() - since, 0});
         },
         [&] { account->Playlimit->Count = 11; }, info, "text",
         [] { return std::string("You have played all of your matches for now. Reset time: 2 d 3 h 4 min."); }},
        {"no captain", [&] { list.Captain.clear(); }, [&] { list.Captain = captain; }, {}, {}, {}},
        {"a loan that has run out",
         [&] {
             starter->ServerPlayer->IsTimeLimited = true;
             starter->ServerPlayer->TimeLimitedInfo = RefOf(Server::TimeLimitedInfo{.MatchCount = 0});
         },
         [] {}, info, "text",
         [] { return std::string("A loan in your squad has run out. Replace the player before the match."); }},
    };
    // All at once, so that each check must stop before those after it.
    for (const Fault& fault : faults)
        fault.Spoil();
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.Name);
        Tap("proceedButton");
        if (!fault.Notice.empty()) {
            WaitForScreen(fault.Notice);
            EXPECT_EQ(TextOf(fault.Label), fault.Says());
            Tap("confirmButton");
        }
        Advance(1_s);
        EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::PreMatchScreen);
        EXPECT_EQ(Stores().GetState<MatchupState>().MatchingState, MatchupStates::NotInMatchNotWaiting);
        EXPECT_TRUE(Button(Find("proceedButton")).IsInteractable());
        fault.Mend();
    }
}

/// An opponent who gives the match up hands the user a win by forfeit: a notice comes first, and the facts screen only
/// once it is confirmed, with the forfeit's score and no figures.
TEST_F(MatchJourney, AnOpponentWhoGivesUpLeavesTheUserAWinByForfeitAndItsNoticeFirst) {
    matches.emplace(LocalServer, 1_min);
    OpenPreMatch();
    KickOff();
    Advance(3_s);
    LocalServer.Run(
        [&](Sandbox::Backend& host) { Sandbox::Matches::OpponentGivesUp(host, host.Accounts().At(user.Id)); });

    WaitForScreen(GenericInfoPopupConfig::PopupName);
    EXPECT_TRUE(ShowsText("Win by forfeit"));
    EXPECT_TRUE(ShowsText("Your opponent has left the match, so the win is yours."));
    EXPECT_TRUE(Stores().GetState<MatchupState>().MatchEndedByForfeit);
    Screenshot("ManagerModeForfeitWinPopup");
    // Nothing of the results opens behind the notice.
    Advance(2_s);
    EXPECT_EQ(Screens().GetTopScreenName(), GenericInfoPopupConfig::PopupName);
    Tap("confirmButton");

    WaitForScreen(ScreenNames::MatchFactsAndRewardsScreen);
    EXPECT_EQ(ShownScore(), ServerScore());
    const auto& result = *Stores().GetState<MatchupState>().CurrentMatch->Result;
    const auto [ours, theirs] = Sides().IsPlayerHomeTeam ? std::pair(result.Homescore, result.Awayscore)
                                                         : std::pair(result.Awayscore, result.Homescore);
    EXPECT_GE(ours, 3);
    EXPECT_EQ(theirs, 0);
    EXPECT_EQ(TextOf("endLabel"), "Win by forfeit") << "the match ended before its whistle";
    Advance(1_s);
    Screenshot("MatchFactsAndRewardsScreen_ForfeitWinRewards");
    Tap("playersTab");
    EXPECT_EQ(TextOf("stats").find_first_not_of("- |"), std::string::npos) << "a match given up has no figures";
    Screenshot("MatchFactsAndRewardsScreen_ForfeitWin");
    LocalServer.Run([&](Sandbox::Backend& host) {
        EXPECT_EQ(host.Accounts().At(user.Id).Read<Sandbox::Profile>().Record.TotalForfeitureMatchCount, 0)
            << "the user gave nothing up";
    });

    Tap("proceedButton");
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() != ScreenNames::MatchFactsAndRewardsScreen; }));
}

TEST_F(MatchJourney, NeitherCancellingNorAbandoningLeavesThePlayButtonDead) {
    matches.emplace(LocalServer, 1_min);
    OpenPreMatch();
    Tap("proceedButton");
    WaitForScreen(ScreenNames::MatchmakingScreen);
    Tap("cancelButton");
    WaitForScreen(ScreenNames::PreMatchScreen);
    // The back key cancels the search as the button does.
    Tap("proceedButton");
    WaitForScreen(ScreenNames::MatchmakingScreen);
    PressBack();
    WaitForScreen(ScreenNames::PreMatchScreen);

    Tap("presetB");
    KickOff();
    EXPECT_EQ(Sides().OurSide->SquadIdx, 1);
    // In the match the back key folds the picker of what the tokens show first, then shows the way out, and hides it
    // again.
    Tap("detailPicker");
    ASSERT_TRUE(IsShown("detailOptions"));
    PressBack();
    Advance(1_s);
    EXPECT_FALSE(IsShown("detailOptions"));
    EXPECT_FALSE(Toggle(Find("abandonToggle")).IsOn());
    for (const bool shown : {true, false}) {
        PressBack();
        Advance(1_s);
        EXPECT_EQ(Toggle(Find("abandonToggle")).IsOn(), shown);
        EXPECT_EQ(IsShown("abandonButton"), shown);
    }
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::RankedManagerHudScreen);

    // An own goal counts for the side credited, and once however often it is reported.
    const Q7FeEventPlayerEventGoalEvent ownGoal({.Side = Sides().IsPlayerHomeTeam ? 0 : 1, .IsOwnGoal = true});
    Stores().Dispatch(Q7FeEventGoalEventReceivedAction{ownGoal});
    Stores().Dispatch(Q7FeEventGoalEventReceivedAction{ownGoal});
    Step(2);
    EXPECT_EQ(ShownScore(), "1:0");

    Tap("abandonToggle");
    Advance(1_s);
    Screenshot("RankedManagerHudScreen_Abandon");
    Tap("abandonButton");
    WaitForScreen(GenericInfoPopupConfig::PopupName);
    Screenshot("RankedManagerHudAbandonPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::MatchFactsAndRewardsScreen);
    EXPECT_EQ(ShownScore(), ServerScore());
    EXPECT_EQ(TextOf("endLabel"), "Forfeited");
    Tap("playersTab");
    EXPECT_EQ(Find("names").Children().size(), 18u);
    EXPECT_EQ(TextOf("stats").find_first_not_of("- |"), std::string::npos);
    // A match given up has no figures and its rows stand empty, but its sides are still named. Each row marks the
    // place of its name and of its overall rating.
    const std::string names = TextOf("names");
    EXPECT_EQ(names.find(Sides().OurPlayers.front()->Name), std::string::npos);
    EXPECT_EQ(names.find_first_not_of("- |"), std::string::npos) << names;
    EXPECT_EQ(std::ranges::count(names, '-'), 2 * 18) << names;
    EXPECT_EQ(TextOf(Sides().IsPlayerHomeTeam ? "homeTeamButton" : "awayTeamButton"),
              TextOf("homeTeamName") + (Sides().IsPlayerHomeTeam ? " · Home" : " · Away"));
    Screenshot("MatchFactsAndRewardsScreen_Abandoned");

    Tap("proceedButton");
    WaitForScreen(ScreenNames::PlacementMatchDashboardScreen);
    Tap("proceedButton");
    WaitForScreen(ScreenNames::PreMatchScreen);
    EXPECT_TRUE(Button(Find("proceedButton")).IsInteractable());
    // The weekly form of the players may change again.
    EXPECT_FALSE(Stores().GetState<LivePerformanceState>().IsLock);
}

TEST_F(MatchJourney, ADoubleTapOnFindAnOpponentLeavesTheSearchRunning) {
    matches.emplace(LocalServer, 1_min);
    OpenPreMatch();
    const Vector2 spot = Find("proceedButton").Rect().WorldBounds().Center();
    Tap("proceedButton");
    // The second tap lands where the cancel button now lies, as soon as the new screen takes taps.
    ASSERT_TRUE(
        RunUntil([&] { return Screens().GetTopScreenName() == ScreenNames::MatchmakingScreen && IsReadyForInput(); }));
    TapAt(spot);
    Advance(1_s);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::MatchmakingScreen);
    EXPECT_EQ(Stores().GetState<MatchupState>().MatchingState, MatchupStates::InMatchNotWaiting);
    // Once it is in view, the button calls the search off.
    Tap("cancelButton");
    WaitForScreen(ScreenNames::PreMatchScreen);
}

TEST_F(MatchJourney, AMatchCalledOffWhileItLoadsFreesTheUserAndThePlayersForm) {
    matches.emplace(LocalServer, 1_min);
    OpenPreMatch();
    matches->SetFaults({.Loss = 1});
    Tap("proceedButton");
    WaitForScreen(ScreenNames::MatchLoadingScreen);
    WaitForText("Getting ready for kick-off…");
    EXPECT_TRUE(Stores().GetState<LivePerformanceState>().IsLock);

    Sandbox::ResourceList news;
    news.Send(Server::ResourceEnums::MobileManagerMatchState, Server::MobileManagerMatchState{"not_in_match"});
    LocalServer.Push(user.Id, news);
    WaitForScreen(ScreenNames::PreMatchScreen);
    Step(2);
    EXPECT_FALSE(Stores().GetState<LivePerformanceState>().IsLock);
    EXPECT_TRUE(Button(Find("proceedButton")).IsInteractable());
}

TEST_F(MatchJourney, ANewLevelAndTheVerdictOnACycleComeBeforeTheFacts) {
    SeedMatches(LocalServer, user, "WLL");
    LocalServer.Ask("GET /groupranked/managerleague", user);
    SeedMatches(LocalServer, user, "WDLWDLWDL");
    LocalServer.Run([&](Sandbox::Backend& host) {
        host.Accounts().At(user.Id).Edit<Sandbox::Profile>().Record.Levelinfo->Exp = 99;
    });
    matches.emplace(LocalServer, 4_s);
    OpenPreMatch(ScreenNames::ManagerModeOwnerRankingScreen);
    KickOff();

    ASSERT_EQ(AwaitResult(), ScreenNames::OwnerLevelUpScreen);
    EXPECT_EQ(TextOf("ownerLevelGaugeText"), "1");
    Advance(2500_ms);
    EXPECT_EQ(TextOf("ownerLevelGaugeText"), "2");
    EXPECT_EQ(Find("rewardItemContainer").Children().size(), 1u);
    // The card names the item that the new level brings, as the inbox does, with its large picture and no amount.
    EXPECT_EQ(TextOf("rewardItemContainer/itemName"), "Silver BP Card");
    const std::string picture = Find("rewardItemContainer/image").GetComponent<CdnImage>()->RelativePath();
    EXPECT_TRUE(picture.ends_with(".png") && !picture.ends_with("_s.png")) << picture;
    EXPECT_FALSE(IsShown("rewardItemContainer/amountDisplay"));
    // The gauge has come to rest once the button takes a tap.
    ASSERT_TRUE(RunUntil([this] { return Button(Find("proceedButton")).IsInteractable(); }));
    // The gauge closes its card, with no band of nothing under it.
    EXPECT_LT(Find("ownerLevelGauge").Rect().WorldBounds().Min.Y - Find("levelCard").Rect().WorldBounds().Min.Y, 120);
    Screenshot(ScreenNames::OwnerLevelUpScreen);
    Tap("proceedButton");
    WaitForScreen(ScreenNames::LeagueRelegationScreen);
    Tap("proceedButton");
    WaitForScreen(ScreenNames::MatchFactsAndRewardsScreen);
}

// A cycle that goes up sets its new emblem on a glow, and one that goes down greys it; whatever the last match.
TEST_F(MatchJourney, TheVerdictOnACycleGlowsForAPromotionAndGreysARelegation) {
    const auto verdictAfter = [&](const std::string& cycle) {
        SeedMatches(LocalServer, user, cycle);
        matches.emplace(LocalServer, 4_s);
        OpenPreMatch(ScreenNames::ManagerModeOwnerRankingScreen);
        // Once placed, the match squad names the division that the match is played in.
        const auto rank = Stores().GetState<RankState>().RankManagerInformation.Get();
        EXPECT_EQ(TextOf("PreMatchScreen/tierName"), ManagerDivisionName(rank->Division));
        Screenshot("PreMatchScreen_Placed");
        KickOff();
        if (AwaitResult() == ScreenNames::OwnerLevelUpScreen) {
            ASSERT_TRUE(RunUntil([this] { return Button(Find("proceedButton")).IsInteractable(); }));
            Tap("proceedButton");
        }
        WaitForScreen(ScreenNames::LeagueRelegationScreen);
        Advance(1_s);
    };
    const auto emblemTint = [&] { return Find("divisionIconContainer/emblem").GetColor().WithAlpha(1).ToHex(); };

    // Nine wins: the cycle's last match cannot keep it from the promotion.
    verdictAfter("WWW WWWWWWWWW");
    EXPECT_TRUE(TextOf("tierTitle").starts_with("Promoted to ")) << TextOf("tierTitle");
    EXPECT_TRUE(IsShown("tierLogoBackground"));
    EXPECT_NE(emblemTint(), ThemeColor("muted").ToHex());
    Screenshot("LeagueRelegationScreen_Promotion");
    Quit();

    // Nine defeats: the last match cannot save it.
    verdictAfter("LLLLLLLLL");
    EXPECT_TRUE(TextOf("tierTitle").starts_with("Relegated to ")) << TextOf("tierTitle");
    EXPECT_FALSE(IsShown("tierLogoBackground"));
    EXPECT_EQ(emblemTint(), ThemeColor("muted").ToHex());
    Screenshot("LeagueRelegationScreen_Relegation");
}

// A new level that brings seven items shows the first five, and tells of coaching points when a card of them is among
// those five.
TEST_F(MatchJourney, ANewLevelShowsFiveOfItsItemsAndTellsOfCoachingPointsAmongThem) {
    constexpr std::int64_t BpCard = 100300002;
    constexpr std::int64_t CoachingPoints = 102300001;
    const auto levelUpWith = [&](std::size_t coachingPointsAt) {
        SignIn();
        Server::MatchReward reward{
            .Account = RefOf(Server::MatchAccount{
                .Exp = RefOf(Server::MatchAccountExperience{
                    .Addend = 50, .Levelinfo = RefOf(Server::LevelInfo{.Level = 3, .Exp = 10})})})};
        std::vector<std::string> codes;
        for (std::size_t index = 0; index < 7; ++index) {
            const std::int64_t code = index == coachingPointsAt ? CoachingPoints : BpCard;
            reward.Levelupitems.push_back(RefOf(Server::StandardRewardItem{code, 1}));
            codes.push_back(std::to_string(code));
        }
        Stores().Dispatch(MatchInformationReceivedAction{RefOf(Server::Match{.Reward = RefOf(reward)})});
        Await(Core::ServiceLocator::Get<StaticDataApiWrapper>().FetchStaticItems(
            Stores().GetState<StaticDataState>().Items, codes, false));
        Visit(ScreenNames::OwnerLevelUpScreen);
        ASSERT_TRUE(RunUntil([&] { return Find("rewardItemContainer").Children().size() == 5; }));
        Advance(1_s);
    };

    levelUpWith(4);
    // Side by side, all five stay within their card.
    const Bounds row = Find("rewardItemContainer").Parent().Rect().WorldBounds();
    for (const Node& card : Find("rewardItemContainer").Children()) {
        const Bounds bounds = card.Rect().WorldBounds();
        EXPECT_TRUE(bounds.Min.X >= row.Min.X && bounds.Max.X <= row.Max.X) << bounds.Min.X << " to " << bounds.Max.X;
    }
    EXPECT_TRUE(IsShown("cpLabel"));
    EXPECT_TRUE(ShowsText("Coaching Point Card"));
    Screenshot("OwnerLevelUpScreen_CoachingPoints");
    Quit();
    levelUpWith(5);
    EXPECT_FALSE(IsShown("cpLabel"));
    EXPECT_FALSE(ShowsText("Coaching Point Card"));
}

TEST_F(MatchJourney, ANewLevelsGaugeEndsInItsTimeAndFreesContinueEvenAfterTheGameWasHeldUp) {
    KickOffToANewLevel();
    ASSERT_EQ(AwaitResult(), ScreenNames::OwnerLevelUpScreen);
    EXPECT_EQ(TextOf("ownerLevelGaugeText"), "1");
    EXPECT_FALSE(Button(Find("proceedButton")).IsInteractable());

    // Held up for longer than the whole animation, the game shows its end with the next frame.
    Clock().Advance(4_s);
    Step();
    EXPECT_EQ(TextOf("ownerLevelGaugeText"), "2");
    EXPECT_TRUE(Button(Find("proceedButton")).IsInteractable());
    const auto& experience = *Stores().GetState<MatchupState>().CurrentMatch->Reward->Account->Exp->Levelinfo;
    EXPECT_NEAR(Find("ownerLevelGauge").Get("fillAmount").ToNumber(),
                static_cast<double>(experience.Exp) / experience.Requiredexp.value_or(1), 0.01);
    Tap("proceedButton");
    WaitForScreen(ScreenNames::MatchFactsAndRewardsScreen);
}

// The gauge waits for its screen to come into view, however long the frames that build it and bring it in take: the
// old level fills first, from the share that the account held before the match.
TEST_F(MatchJourney, ANewLevelsGaugeStartsOnceItsScreenIsInView) {
    KickOffToANewLevel();
    ASSERT_TRUE(
        RunUntil([this] { return IsShown("ownerLevelGaugeText") && !TextOf("ownerLevelGaugeText").empty(); }, 1_min));
    Clock().Advance(4_s);
    Step();
    EXPECT_EQ(TextOf("ownerLevelGaugeText"), "1");
    EXPECT_GT(Find("ownerLevelGauge").Get("fillAmount").ToNumber(), 0.9);
    ASSERT_TRUE(RunUntil([this] { return Button(Find("proceedButton")).IsInteractable(); }));
    EXPECT_EQ(TextOf("ownerLevelGaugeText"), "2");
}

} // namespace
} // namespace VEXO::Tests
