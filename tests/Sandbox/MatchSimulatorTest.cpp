#include "sandbox/Relay/MatchSimulator.h"
#include "Game/ManagerMode/ManagerModeData.h"
#include "sandbox/Relay/MatchFigures.h"
#include "tests/Support/LineUps.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <future>
#include <map>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Sandbox;

void Play(MatchSimulator& simulator, int steps = 1'000'000) {
    for (; steps > 0 && !simulator.IsOver(); --steps)
        simulator.Step();
}

std::vector<ManagerModeData> Decode(const ManagerModePacket& feed) {
    std::vector<ManagerModeData> packets;
    for (Core::VexNetwork::ByteView rest = feed.GetData(); !rest.empty();)
        packets.push_back(TakeFeedPacket(rest));
    return packets;
}

/// The last value of each statistic, by type and player index.
std::map<std::pair<Q7FeEventTypes, int>, int> TotalsOf(const std::vector<ManagerModeData>& packets) {
    std::map<std::pair<Q7FeEventTypes, int>, int> totals;
    for (const ManagerModeData& packet : packets) {
        if (const auto* statistic = dynamic_cast<const Q7FeEventPlayerEventBase*>(packet.FeEvent.Get()))
            totals[{packet.FeEvent->Type(), statistic->IndexOfPlayerDbId}] = statistic->Value;
    }
    return totals;
}

int ClockOf(const ManagerModeData& keyframe) {
    return dynamic_cast<const Q7FeEventKeyframeSeconds&>(*keyframe.FeEvent).Seconds;
}

TEST(MatchSimulator, TheFeedAndALateIntroductionAgreeWithTheFacts) {
    using enum Q7FeEventTypes;
    const std::pair<Q7FeEventTypes, int PlayerFacts::*> statistics[] = {
        {PlayerEventGoal, &PlayerFacts::Goals},
        {PlayerEventRating, &PlayerFacts::Rating},
        {PlayerEventFatigue, &PlayerFacts::Stamina},
        {PlayerEventShotAttempts, &PlayerFacts::ShotAttempts},
        {PlayerEventShotsOnGoal, &PlayerFacts::ShotsOnGoal},
        {PlayerEventPassAttempts, &PlayerFacts::PassAttempts},
        {PlayerEventPassCompleted, &PlayerFacts::PassCompleted},
        {PlayerEventTackle, &PlayerFacts::Tackles},
        {PlayerEventFoul, &PlayerFacts::Fouls},
        {PlayerEventOffside, &PlayerFacts::Offsides},
        {PlayerEventCorners, &PlayerFacts::Corners},
        {PlayerEventYellowCard, &PlayerFacts::YellowCards},
        {PlayerEventRedCard, &PlayerFacts::RedCards},
        {PlayerEventInjury, &PlayerFacts::Injuries},
    };
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        MatchSimulator simulator(EvenMatch(seed));
        ManagerModePacket feed = simulator.Introduction();
        Play(simulator);
        feed.Write(simulator.TakeFeed().GetData());
        const auto packets = Decode(feed);
        const MatchFacts& facts = simulator.Facts();

        for (auto totals : {TotalsOf(packets), TotalsOf(Decode(simulator.Introduction()))}) {
            for (int index = 0; index < Feed::PlayerCount; ++index) {
                const PlayerFacts& player = facts[index / Feed::SquadSize].Players[index % Feed::SquadSize];
                for (const auto& [type, counter] : statistics)
                    ASSERT_EQ((totals[{type, index}]), player.*counter) << EnumName(type) << " of " << index;
            }
        }
        const auto isGoalCard = [](const ManagerModeData& packet) { return packet.IsSameEvent(PlayerEventGoalEvent); };
        EXPECT_EQ(std::ranges::count_if(packets, isGoalCard), facts[0].Score() + facts[1].Score());
        EXPECT_TRUE(packets.back().IsLastPacket());
        EXPECT_NEAR(packets.back().TimeStamp / Feed::TicksPerSecond, 180, 8);
    }
}

TEST(MatchSimulator, PlayersRunAndNeverLeapAndKeepNearThePitch) {
    MatchEngine simulator(EvenMatch(7), 30, false);
    while (!simulator.IsOver()) {
        const std::array before{simulator.Side(0), simulator.Side(1)};
        simulator.Step();
        for (const int side : {0, 1}) {
            for (int slot = 0; slot < Feed::PlayersPerSide; ++slot) {
                const Vector2 position = simulator.Side(side).Players[slot].Position;
                ASSERT_LT(Pitch::Distance(before[side].Players[slot].Position, position), 1.5);
                ASSERT_LT(Pitch::Distance(Pitch::Inside(position, 0), position), 3);
            }
        }
    }
}

TEST(MatchSimulator, ScoresLikeFootballAndFavoursTheStrongerSquad) {
    constexpr int Matches = 24;
    int goals = 0, wins = 0, defeats = 0;
    for (int seed = 1; seed <= Matches; ++seed) {
        MatchSetup setup = EvenMatch(seed);
        setup.Sides[0] = EvenLineUp(100, 92);
        MatchEngine simulator(setup, 0, false);
        simulator.PlayToEnd();
        const auto& [home, away] = simulator.Facts();
        goals += home.Score() + away.Score();
        wins += home.Score() > away.Score();
        defeats += home.Score() < away.Score();
    }
    // A little more than between even sides, whose figures the test below checks.
    EXPECT_NEAR(static_cast<double>(goals) / Matches, 3, 1);
    EXPECT_GT(wins, 2 * defeats);
}

/// Loose bounds around the figures of professional leagues, for few matches.
TEST(MatchSimulator, FiguresFallInTheRangesOfProfessionalLeagues) {
    constexpr int Matches = 12;
    const MatchFigures even = PlayMatches({.Sides = {AverageLineUp(), AverageLineUp()}, .Seed = 5}, Matches);
    for (const SideFigures& side : even.Sides) {
        EXPECT_THAT(side.Goals, testing::AllOf(testing::Ge(0.7), testing::Le(2.3)));
        EXPECT_THAT(side.Shots, testing::AllOf(testing::Ge(8), testing::Le(18)));
        EXPECT_THAT(side.ShotsOnTarget / side.Shots, testing::AllOf(testing::Ge(0.2), testing::Le(0.5)));
        EXPECT_THAT(side.Passes, testing::AllOf(testing::Ge(330), testing::Le(620)));
        EXPECT_THAT(side.PassAccuracy, testing::AllOf(testing::Ge(72), testing::Le(90)));
        EXPECT_THAT(side.Tackles, testing::AllOf(testing::Ge(10), testing::Le(30)));
        EXPECT_THAT(side.Fouls, testing::AllOf(testing::Ge(7), testing::Le(16)));
        EXPECT_THAT(side.Corners, testing::AllOf(testing::Ge(2), testing::Le(8)));
        EXPECT_THAT(side.Offsides, testing::AllOf(testing::Ge(0.5), testing::Le(4.5)));
        EXPECT_THAT(side.Possession, testing::AllOf(testing::Ge(40), testing::Le(60)));
    }
}

/// Each change to the home side against the same opponents, and what it must do to the home side's figures.
TEST(MatchSimulator, StrengthAndTacticsMoveTheFiguresTheirWay) {
    // Enough that a lucky run of home wins between even sides does not hide the margin of the stronger one.
    constexpr int Matches = 40;
    LineUp attacking = AverageLineUp();
    attacking.Mentality = 6;
    LineUp defensive = AverageLineUp();
    defensive.Mentality = 0;
    LineUp keeping = AverageLineUp();
    keeping.Style.OffensiveStyle = 0;
    LineUp longBalls = AverageLineUp();
    longBalls.Style.OffensiveStyle = 2;
    LineUp pressing = AverageLineUp();
    pressing.Style.DefensiveStyle = 4;
    // Each on a thread of its own.
    std::vector<std::future<MatchFigures>> plays;
    for (const LineUp& home :
         {AverageLineUp(), AverageLineUp(83), attacking, defensive, keeping, longBalls, pressing}) {
        plays.push_back(std::async(std::launch::async, [home] {
            return PlayMatches({.Sides = {home, AverageLineUp()}, .Seed = 11}, Matches);
        }));
    }
    std::vector<MatchFigures> all;
    for (auto& play : plays)
        all.push_back(play.get());
    // The goal difference says more than the wins of so few matches.
    const auto margin = [](const MatchFigures& figures) { return figures.Sides[0].Goals - figures.Sides[1].Goals; };
    EXPECT_GT(margin(all[1]), margin(all[0]) + 0.5);
    const auto& [even, strong, attack, defence, keeper, direct, press] =
        std::tie(all[0].Sides[0], all[1].Sides[0], all[2].Sides[0], all[3].Sides[0], all[4].Sides[0], all[5].Sides[0],
                 all[6].Sides[0]);

    EXPECT_GT(strong.Wins, even.Wins);
    EXPECT_GT(strong.Possession, even.Possession + 3);
    EXPECT_GT(attack.Shots, defence.Shots + 2);
    EXPECT_GT(keeper.Possession, direct.Possession + 4);
    EXPECT_GT(keeper.PassAccuracy, direct.PassAccuracy + 4);
    EXPECT_GT(press.Tackles, even.Tackles + 3);
}

TEST(MatchSimulator, TeamMatesKeepTheirDistanceAndTheKeeperHisArea) {
    // Seed 4 sends a player off, who stays listed where he was and is no longer shown.
    for (const std::uint64_t seed : {4, 9}) {
        MatchEngine engine(EvenMatch(seed), 30, false);
        // Steps for which each pair of team-mates has stood too close, and the most for any pair.
        std::array<int, 2 * Feed::PlayersPerSide * Feed::PlayersPerSide> crowding{};
        int longest = 0;
        std::string worst;
        while (!engine.IsOver()) {
            engine.Step();
            for (const int side : {0, 1}) {
                const auto& players = engine.Side(side).Players;
                const Vector2 keeper = engine.Side(side).Own(players[0].Position);
                ASSERT_LT(keeper.X, Pitch::BoxDepth - Pitch::HalfLength);
                ASSERT_LT(std::abs(keeper.Y), Pitch::HalfBoxWidth);
                for (int one = 0; one < Feed::PlayersPerSide; ++one) {
                    for (int other = one + 1; other < Feed::PlayersPerSide; ++other) {
                        const bool areOn = !players[one].IsSentOff && !players[other].IsSentOff;
                        const bool areClose = Pitch::Distance(players[one].Position, players[other].Position) < 2.0f;
                        int& run = crowding[(side * Feed::PlayersPerSide + one) * Feed::PlayersPerSide + other];
                        run = areOn && areClose ? run + 1 : 0;
                        if (run > longest)
                            worst = fmt::format("{}:{:02} and {} of side {}, {}", engine.MatchSeconds() / 60,
                                                engine.MatchSeconds() % 60, one, other, side);
                        longest = std::max(longest, run);
                    }
                }
            }
        }
        // A moment, as when two players go for the same ball or the keeper meets a defender on his line.
        EXPECT_LE(longest, 3 * Pitch::StepsPerSecond / 2) << "at " << worst << " with seed " << seed;
    }
}

TEST(MatchSimulator, TheFeedShowsEveryGoalAndKeepsToItsLength) {
    struct Match {
        TimeSpan Length;
        std::uint64_t Seed;
        /// Of the goal's run-up, what is shown at the pace of life.
        int RunUpSeconds = 3;
        std::array<int, 2> Ratings{80, 80};
    };
    // Seed 4 adds five minutes to the second half, which the feed must fit in too.
    // Seed 21 scores late in the first half of a short match, seeds 2 and 40 twice late in a half, seed 59 four
    // times in the second half, and seed 12 when its half's feed is nearly spent. Seeds 23, 50 and 57 score five or
    // six goals, 57 five of them in the first half, more than a half of a short feed has room for: the last of them
    // come with their last second alone. Between a side of 99 and one of 40, seeds 37, 47 and 51 score 8 to 11.
    const Match matches[] = {{60_s, 21},
                             {3_min, 21},
                             {40_s, 4},
                             {3_min, 2},
                             {60_s, 40},
                             {3_min, 59},
                             {90_s, 12},
                             {40_s, 23, 1},
                             {40_s, 50, 1},
                             {40_s, 57, 1},
                             {60_s, 50},
                             {60_s, 57},
                             {3_min, 57},
                             {40_s, 59},
                             {60_s, 56},
                             {40_s, 37, 1, {99, 40}},
                             {40_s, 47, 1, {99, 40}},
                             {40_s, 51, 1, {99, 40}},
                             {60_s, 37, 1, {99, 40}}};
    for (const auto& [length, seed, runUpSeconds, ratings] : matches) {
        SCOPED_TRACE(fmt::format("seed {} over {} s, {} against {}", seed, length / 1_s, ratings[0], ratings[1]));
        MatchSetup setup = EvenMatch(seed, length);
        for (const int side : {0, 1}) {
            for (auto& player : setup.Sides[side].Players)
                player.Rating = ratings[side];
        }
        MatchSimulator simulator(setup);
        ManagerModePacket feed = simulator.Introduction();
        Play(simulator);
        feed.Write(simulator.TakeFeed().GetData());
        const auto packets = Decode(feed);
        EXPECT_NEAR(packets.back().TimeStamp / Feed::TicksPerSecond, length / 1_s, 3);
        // The seconds before each goal are shown at the pace of life, however late in a half it falls.
        const std::size_t runUp = runUpSeconds * Pitch::StepsPerSecond;
        std::vector<int> clock;
        for (const ManagerModeData& packet : packets) {
            if (packet.IsKeyframe())
                clock.push_back(ClockOf(packet));
            if (packet.IsSameEvent(Q7FeEventTypes::PlayerEventGoalEvent)) {
                ASSERT_GE(clock.size(), runUp);
                EXPECT_LE(clock.back() - clock[clock.size() - runUp], runUpSeconds + 1) << "at " << clock.back();
            }
        }
        EXPECT_EQ(clock.front(), 0);
        EXPECT_GE(clock.back(), 90 * 60);
        const auto isGoalCard = [](const ManagerModeData& packet) {
            return packet.IsSameEvent(Q7FeEventTypes::PlayerEventGoalEvent);
        };
        EXPECT_EQ(std::ranges::count_if(packets, isGoalCard),
                  simulator.Facts()[0].Score() + simulator.Facts()[1].Score());
        if (ratings[0] != ratings[1])
            EXPECT_GE(simulator.Facts()[0].Score() + simulator.Facts()[1].Score(), 8);
    }
}

TEST(MatchSimulator, RatesMostPlayersAroundTheMiddleOfTheScale) {
    std::vector<int> ratings;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        MatchSimulator simulator(EvenMatch(seed, 60_s));
        Play(simulator);
        for (const SideFacts& side : simulator.Facts()) {
            for (const PlayerFacts& player : side.Players) {
                if (player.Position != PlayerPosition::SUB)
                    ratings.push_back(player.Rating);
            }
        }
    }
    std::ranges::sort(ratings);
    const auto share = [&](auto isIn) { return 1.0 * std::ranges::count_if(ratings, isIn) / std::ssize(ratings); };
    // In tenths: a good match is an 8, a man of the match a 9 or more, and 10 is for very few.
    EXPECT_THAT(ratings[ratings.size() / 2], testing::AllOf(testing::Ge(60), testing::Le(75)));
    EXPECT_LE(share([](int rating) { return rating >= 100; }), 0.03);
    EXPECT_LE(share([](int rating) { return rating >= 85; }), 0.2);
    EXPECT_GE(ratings.back() - ratings.front(), 20);
}

TEST(MatchSimulator, AnnouncesOnlyTheSetPlaysThatTheFeedShows) {
    // A short match passes over most restarts; whatever it announces is then taken in view.
    for (const std::uint64_t seed : {3, 21}) {
        SCOPED_TRACE(seed);
        MatchSimulator simulator(EvenMatch(seed, 60_s));
        Play(simulator);
        int announced = 0, taken = 0;
        std::optional<std::uint32_t> announcedAt;
        for (const ManagerModeData& packet : Decode(simulator.TakeFeed())) {
            if (packet.IsSameEvent(Q7FeEventTypes::TeamEventSetPlayReady)) {
                ASSERT_NE(packet.TimeStamp, announcedAt) << "two set plays announced at once";
                announcedAt = packet.TimeStamp;
                ++announced;
            }
            if (packet.IsSameEvent(Q7FeEventTypes::TeamEventSetPlayStarted)) {
                ASSERT_NE(packet.TimeStamp, announcedAt) << "announced and taken in one moment";
                ++taken;
            }
        }
        EXPECT_GT(taken, 2);
        EXPECT_THAT(announced - taken, testing::AllOf(testing::Ge(0), testing::Le(1)));
    }
}

TEST(MatchSimulator, AnAttackingMentalityPushesTheSideUpThePitch) {
    const auto meanDepthWith = [](std::uint8_t mentality) {
        MatchEngine simulator(EvenMatch(3), 30, false);
        simulator.Command(0, Q7FeEventCommandMentality({.Tactic = {.TeamMentality = mentality}}));
        float sum = 0;
        for (int step = 0; step < 1000; ++step) {
            simulator.Step();
            sum += simulator.Side(0).Players[2].Position.X;
        }
        return sum / 1000;
    };
    EXPECT_GT(meanDepthWith(6), meanDepthWith(0) + 6);
}

TEST(MatchSimulator, MakesOnlyLawfulSubstitutionsAtTheNextStoppage) {
    MatchSetup setup = EvenMatch(1);
    setup.MaxSubstitutions = 2;
    MatchSimulator simulator(setup);
    Play(simulator, 100);
    int lastSeconds = 0;
    for (const ManagerModeData& packet : Decode(simulator.TakeFeed())) {
        if (packet.IsKeyframe())
            lastSeconds = ClockOf(packet);
    }
    // Lawful, back on, from the other bench, from nowhere, lawful, and one too many.
    const std::vector<SwapPlayerDef> swaps{{9, 12}, {12, 9}, {8, 30}, {-1, 13}, {8, 13}, {7, 14}};
    simulator.Command(0, Q7FeEventCommandSwapPlayer({.Num = 200, .SwapPlayers = RefOf(swaps)}));
    const int askedAt = lastSeconds;
    std::vector<ManagerModeData> packets;
    int madeAt = -1;
    for (int afterwards = 2; afterwards > 0 && !simulator.IsOver(); afterwards -= madeAt < 0 ? 0 : 1) {
        simulator.Step();
        for (ManagerModeData& packet : Decode(simulator.TakeFeed())) {
            if (packet.IsKeyframe())
                lastSeconds = ClockOf(packet);
            if (packet.IsSameEvent(Q7FeEventTypes::TeamEventSwapPlayer) && madeAt < 0)
                madeAt = lastSeconds;
            if (madeAt >= 0 || !packets.empty())
                packets.push_back(std::move(packet));
        }
    }
    EXPECT_LE(madeAt - askedAt, 3 * 60);

    EXPECT_TRUE(*packets.front().FeEvent == Q7FeEventTeamEventSwapPlayer({0, 9, 12}));
    EXPECT_EQ(TotalsOf(packets).at({Q7FeEventTypes::PlayerEventFatigue, 12}), 100);
    const auto& onPitch = std::ranges::find_if(packets, &ManagerModeData::IsKeyframe)->KeyframeContent->PlayerId;
    EXPECT_THAT(std::span(onPitch).first(11), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 13, 12, 10));

    std::vector<SquadPlayerInfoDef> starters;
    for (const Footballer& player : simulator.Side(0).Players)
        starters.push_back({.Pos = static_cast<std::uint8_t>(player.Role)});
    for (const PlayerPosition role : {PlayerPosition::CAM, PlayerPosition::SUB, PlayerPosition::GK}) {
        starters[9].Pos = static_cast<std::uint8_t>(role);
        simulator.Command(0, Q7FeEventCommandChangeSquadSetting({.Flags = 1, .SquadPlayerInfos = RefOf(starters)}));
        // The feed reports it once it has shown the moment.
        Play(simulator, 200);
        EXPECT_EQ(simulator.Facts()[0].Players[12].Position, PlayerPosition::CAM);
    }
}

} // namespace
} // namespace VEXO::Tests
