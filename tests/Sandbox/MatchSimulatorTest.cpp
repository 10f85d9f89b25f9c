#include "sandbox/Relay/MatchSimulator.h"
#include "Game/ManagerMode/ManagerModeData.h"
#include "tests/Support/LineUps.h"

#include <gmock/gmock.h>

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
    MatchSimulator simulator(EvenMatch(7));
    while (!simulator.IsOver()) {
        const std::array before{simulator.Side(0), simulator.Side(1)};
        simulator.Step();
        for (const int side : {0, 1}) {
            for (int slot = 0; slot < Feed::PlayersPerSide; ++slot) {
                const Vector2 position = simulator.Side(side).Players[slot].Position;
                ASSERT_LT(Pitch::Distance(before[side].Players[slot].Position, position), 3);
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
        MatchSimulator simulator(setup);
        Play(simulator);
        const auto& [home, away] = simulator.Facts();
        goals += home.Score() + away.Score();
        wins += home.Score() > away.Score();
        defeats += home.Score() < away.Score();
    }
    EXPECT_NEAR(static_cast<double>(goals) / Matches, 3, 1);
    EXPECT_GT(wins, 2 * defeats);
}

TEST(MatchSimulator, AnAttackingMentalityPushesTheSideUpThePitch) {
    const auto meanDepthWith = [](std::uint8_t mentality) {
        MatchSimulator simulator(EvenMatch(3));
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

TEST(MatchSimulator, MakesOnlyLawfulSubstitutionsAndFormations) {
    MatchSetup setup = EvenMatch(1);
    setup.MaxSubstitutions = 2;
    MatchSimulator simulator(setup);
    Play(simulator, 100);
    simulator.TakeFeed();
    // Lawful, back on, from the other bench, from nowhere, lawful, and one too many.
    const std::vector<SwapPlayerDef> swaps{{9, 12}, {12, 9}, {8, 30}, {-1, 13}, {8, 13}, {7, 14}};
    simulator.Command(0, Q7FeEventCommandSwapPlayer({.Num = 200, .SwapPlayers = RefOf(swaps)}));
    simulator.Step();

    const auto packets = Decode(simulator.TakeFeed());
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
        EXPECT_EQ(simulator.Facts()[0].Players[12].Position, PlayerPosition::CAM);
    }
}

} // namespace
} // namespace VEXO::Tests
