/*
 * Checks the match feed from its raw bytes to what is played back, and the commands that go the
 * other way. Packets are decoded into keyframes and event records; `ManagerModeDataManager` queues
 * them and `ManagerSimUpdater` takes them out at its own pace, moving the ball between keyframes
 * and firing the events. Commands are compared byte for byte with what a scripted relay receives.
 * The closing tests cover the pairing of players between keyframes and the table of players built
 * from squads and live values.
 */
#include "Core/Network/RUdpConnection.h"
#include "Game/ManagerMode/ManagerModeCommandDispatcher.h"
#include "Game/ManagerMode/ManagerModePlayerInfo.h"
#include "Game/ManagerMode/ManagerSimUpdater.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/ScriptedRelay.h"

#include <gmock/gmock.h>

#include <numeric>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Core::VexNetwork;
using testing::ElementsAre;
using testing::IsEmpty;

// Decodes one packet and checks that it was used up, so a record read too short fails here even if
// its fields are right.
ManagerModeData Decode(const Bytes& packet) {
    ByteView rest = packet;
    const ManagerModeData data = TakeFeedPacket(rest);
    EXPECT_TRUE(rest.empty());
    return data;
}

TEST(FeedFormat, EventsDecodeFromLiteralBytes) {
    // Each packet is a type byte, a kind byte, a little-endian stamp and the fields, so 78563412
    // is read as 0x12345678. The mentality flags 08010000 come out as 8, the lowest byte alone.
    const std::pair<const char*, std::string> cases[] = {
        {"01 01 78563412 03", "MatchEventExtraMinutes, Minutes = 3"},
        {"01 03 78563412 05", "MatchEventEndHalf, HalfType = 5"},
        {"02 00 78563412 01 13000000", "TeamEventSelectedPlayer, Side = 1, PlayerDbId = 19"},
        {"02 01 78563412 00 37", "TeamEventPossessionOverall, Side = 0, PossessionOverall = 55"},
        {"02 02 78563412 01 14000000 1e000000",
         "TeamEventSwapPlayer, Side = 1, IndexOfCurrentPlayerDbId = 20, IndexOfTargetPlayerDbId = 30"},
        {"02 04 78563412 01 04 09", "TeamEventSetPlayReady, Side = 1, SetPlayType = 4, GameState = 9"},
        {"03 04 78563412 00 07000000 c8", "PlayerEventRating, Side = 0, IndexOfPlayerDbId = 7, Value = 200"},
        {"03 11 78563412 01 09000000 8c0a 02",
         "PlayerEventGoalEvent, Side = 1, IndexOfPlayerDbId = 9, Second = 2700, IsOwnGoal = True"},
        {"0a 01 78563412 02 08010000 010203040506070809",
         "CommandMentality, SelectedIndex = 2, Flags = 8, Tactic = TeamTacticSlotDef"},
    };
    for (const auto& [packet, members] : cases) {
        const ManagerModeData data = Decode(Hex(packet));
        EXPECT_EQ(data.TimeStamp, 0x12345678u);
        // The text up to the first comma is both the name of the record and its `Type`, so each
        // case states it once.
        EXPECT_EQ(data.FeEvent->ToString(),
                  "Q7FeEvent" + members.substr(0, members.find(',')) + " { Type = " + members + " }");
    }
}

TEST(FeedFormat, EveryKindHasItsLengthAndItsRecord) {
    // Lengths include the kind byte and the stamp but not the type byte. A usual player event has
    // 1 + 4 + 1 + 4 + 1 = 11; the last kind has a two-byte second and a flag instead of the value,
    // so 13.
    std::vector<std::size_t> playerLengths(17, 11);
    playerLengths.push_back(13);
    const std::pair<std::uint8_t, std::vector<std::size_t>> types[] = {
        {1, {149, 6, 6, 6, 6}}, {2, {10, 7, 14, 7, 8}}, {3, playerLengths}, {10, {5, 19, 136, 54, 246}}};

    // The types are numbered in the order of this table. The counter must therefore rise by one
    // with each kind and end at the total, so a kind added to the enum has to be added here too.
    int expectedType = static_cast<int>(Q7FeEventTypes::MatchEventConfigData);
    for (const auto& [type, lengths] : types) {
        for (std::uint8_t kind = 0; kind < lengths.size(); ++kind) {
            Bytes packet{type, kind};
            packet.resize(1 + lengths[kind]);
            EXPECT_EQ(static_cast<int>(Decode(packet).FeEvent->Type()), expectedType++);
        }
        // The first kind number past the end of a type is refused.
        EXPECT_THROW(Decode({type, static_cast<std::uint8_t>(lengths.size()), 0, 0, 0, 0, 0}), FormatError);
    }
    EXPECT_EQ(expectedType, Q7FeEventTypeCount);
}

TEST(FeedFormat, AKeyframeScalesToThePitch) {
    // The raw value 32767 stands for the full scale of each axis, and 0180 is -32767. The second
    // player's id is -1, so side 0 has 10 of its 11 left; the slots padded with zeros still count
    // as players.
    Bytes packet = Hex("00 3c000000 8c0a ff7f ff7f 0180"
                       "23000000 0180 ff7f ff7f"
                       "ffffffff");
    // The 232 bytes after the type are 12 for stamp, clock and ball, and 22 players of 10 bytes
    // each.
    packet.resize(1 + 232);
    const auto content = Decode(packet).KeyframeContent;
    EXPECT_EQ(content->BallPosition, (PitchPoint{3369.6f, 6739.2f, -2246.4f}));
    EXPECT_EQ(content->PlayerId[0], 35);
    EXPECT_EQ(content->PlayerPositions[0], (Vector2{-3369.6f, 2246.4f}));
    EXPECT_EQ(content->FaceAngle[0], 3.1415927f);
    EXPECT_EQ(content->PlayerLeft(0), 10);
}

TEST(FeedFormat, RecordsCompareByTypeAndValueButListsByIdentity) {
    const Q7FeEventPlayerEventGoal goal({.Side = 1, .IndexOfPlayerDbId = 20, .Value = 1});
    // Built from the goal, so side, player and value agree and the type is the sole difference.
    // The reference keeps the temporary alive until the end of the test.
    const Q7FeEvent& shot = Q7FeEventPlayerEventShotAttempts(goal);
    EXPECT_TRUE(goal == *Decode(Hex("03 0a 00000000 01 14000000 01")).FeEvent);
    EXPECT_FALSE(goal == shot);
    EXPECT_FALSE(Q7FeEventCommandMentality({.Tactic = {.TeamMentality = 1}}) == Q7FeEventCommandMentality());

    const Q7FeEventMatchEventConfigData config({RefOf(std::vector{1, 2})});
    // A copy shares the list and is equal, whereas a new list with the same numbers is not.
    EXPECT_TRUE(config == Q7FeEventMatchEventConfigData(config));
    EXPECT_FALSE(config == Q7FeEventMatchEventConfigData({RefOf(std::vector{1, 2})}));
}

class FeedCommands : public EngineTest, public IMessageProcessor {
protected:
    FeedCommands() { Connection->Connect(MemoryNetwork::At(ScriptedRelay::Port), 1, 0, ScriptedRelay::MatchId); }

    void OnGameMessage(std::uint8_t, ByteView) override {}
    void OnCommandMessage(MessageType) override {}

    /// The newest frame, less the message header and the envelope.
    Bytes LastCommand() {
        Bytes command;
        // `at` throws if nothing has arrived since the last call. If the packet holds several
        // frames, the last one is returned.
        Relay.Take(PacketType::Fat).at(0).ForEachFrame([&](std::int32_t, ByteView frame) {
            EXPECT_EQ(frame[5], 1) << "It goes to the peer's slot";
            command = BytesOf(frame.subspan(14));
        });
        return command;
    }

    // Builds the expected packet from its first and last bytes, with zeros between them up to
    // `size`. The front must fit in what the back leaves over, or `resize` would cut it.
    static Bytes Padded(std::string_view front, std::size_t size, std::string_view back) {
        Bytes bytes = Hex(front);
        bytes.resize(size - Hex(back).size());
        std::ranges::copy(Hex(back), std::back_inserter(bytes));
        return bytes;
    }

    MemoryNetwork Network;
    ScriptedRelay Relay{Network};
    Ref<RUdpConnection> Connection = MakeRef<RUdpConnection>(*this, Network.CreateSocket(), MakeRef<NetworkHandler>());
    ManagerModeCommandDispatcher Dispatcher{Connection};
};

TEST_F(FeedCommands, GoOutByteForByte) {
    const TeamTacticSlotDef tactic{1, 2, 3, 4, 5, 6, 7, 8, 9};
    Dispatcher.DispatchCommandMentality(2, 8, tactic, 0);
    EXPECT_EQ(LastCommand(), Hex("0a 01 00000000 02 08000000 010203040506070809"));

    Dispatcher.DispatchCommandReentry(0x11223344);
    EXPECT_EQ(LastCommand(), Hex("0a 00 44332211"));

    std::vector<std::int32_t> flags(10);
    // Eleven presets are passed but ten are sent, so preset 9 forms the end of the packet: 7 bytes
    // of header and index, 10 flags of 4 and 10 presets of 9 make 137.
    std::vector<TeamTacticSlotDef> presets(11);
    flags[1] = 2;
    presets[9] = tactic;
    Dispatcher.DispatchCommandTactic(9, flags, presets, 0);
    EXPECT_EQ(LastCommand(), Padded("0a 02 00000000 09 00000000 02000000", 137, "010203040506070809"));

    const std::array<SwapPlayerDef, 6> swaps{{{9, 12}}};
    Dispatcher.DispatchCommandSwapPlayer(1, swaps, 0);
    EXPECT_EQ(LastCommand(), Padded("0a 03 00000000 01 09000000 0c000000", 55, ""));

    std::array<SquadPlayerInfoDef, 11> starters;
    starters[10] = {25, 1.0f, -2.0f, 1, 2, 1, 2, 0x10, -1};
    Dispatcher.DispatchCommandChangeSquadSetting(0, 3, 3, 0x25, starters, 0);
    EXPECT_EQ(LastCommand(),
              Padded("0a 04 00000000 00000000 03 03 25000000", 247, "19 0000803f 000000c0 01020102 10000000 ffffffff"));

    // Too few flags are refused before anything is sent; the empty relay at the end confirms it
    // for this call and for the one after `Dispose`.
    EXPECT_THROW(Dispatcher.DispatchCommandTactic(0, std::span(flags).first(9), presets, 0), std::out_of_range);
    Dispatcher.Dispose();
    EXPECT_THROW(Dispatcher.DispatchCommandReentry(0), NullReferenceError);
    EXPECT_THAT(Relay.Take(PacketType::Fat), IsEmpty());
}

/// Feeds a data manager with one second of buffer, and notes what it fires.
class Playback : public EngineTest {
protected:
    Playback() {
        for (const Q7FeEventTypes kind : EnumValues<Q7FeEventTypes>())
            Data->RegisterFeEvent(kind, [this](const Q7FeEvent& event) { Note(event); }).Detach();
    }

    // Clock events are noted by their seconds and others by the name of their type, so a list of
    // strings shows the order of keyframes and events alike.
    void Note(const Q7FeEvent& event) {
        const auto* clock = dynamic_cast<const Q7FeEventKeyframeSeconds*>(&event);
        Fired.push_back(clock ? std::to_string(clock->Seconds) : EnumName(event.Type()));
    }

    template <class... Arguments>
    void Receive(const Arguments&... arguments) {
        ManagerModePacket packet;
        packet.Append(arguments...);
        Data->OnReceive(packet.GetData());
    }

    /// Its clock shows the stamp, so that it can be told in `Fired`.
    void Keyframe(std::uint16_t stamp, std::int16_t ballX = 0) {
        Receive(KeyFramePacketDef{.TimeStamp = stamp, .Seconds = stamp, .BallPositionX = ballX});
    }
    void Tackle(std::uint32_t stamp) {
        Receive(ManagerModePlayerEventType::Tackle, stamp, StatisticPlayerEventPacketDef{});
    }
    void FinalWhistle(std::uint32_t stamp) {
        Receive(ManagerModeMatchEventType::EndHalf, stamp, ValueMatchEventPacketDef{5});
    }

    // Receiving the configuration is not enough; it has to be retrieved before playback can get
    // ready.
    void Configure() {
        Receive(ManagerModeMatchEventType::ConfigData, 0u, ConfigDataMatchEventPacketDef{});
        Data->RetrieveFeEvent(Q7FeEventTypes::MatchEventConfigData);
    }

    // Each step lets two frames of 1/60 second pass for one 30 Hz update, so the clock advances
    // two stamps at normal speed.
    void Play(int steps) {
        for (; steps > 0; --steps) {
            Step(2);
            Sim.Update30Hz();
        }
    }

    std::vector<std::string> TakeFired() { return std::exchange(Fired, {}); }

    Ref<ManagerModeDataManager> Data = MakeRef<ManagerModeDataManager>(1);
    ManagerSimUpdater Sim{Data};
    std::vector<std::string> Fired;
};

TEST_F(Playback, IsReadyOnceTheConfigurationIsRetrievedAndTheBufferIsFull) {
    Keyframe(1000);
    Keyframe(2000);
    EXPECT_FALSE(Data->IsReadyToPlay());
    Configure();
    // The buffer is measured from the first keyframe to the stamp of the packet just received.
    // With the start at 1000, 1059 is one short of a second and 1060 fills it. The later 1061 must
    // not announce it again.
    Tackle(999);
    Tackle(1059);
    EXPECT_FALSE(Data->IsReadyToPlay());
    Tackle(1060);
    Tackle(1061);
    EXPECT_THAT(Fired, ElementsAre("MatchEventConfigData", "ReadyToPlay"));

    // The first keyframe holds just its clock. The second holds its clock and the four tackles,
    // since events join the keyframe received last, even with a stamp like 999 that is older than
    // both.
    EXPECT_EQ(Data->GetNextKeyframe()->FeEvents.size(), 1u);
    EXPECT_EQ(Data->GetNextKeyframe()->FeEvents.size(), 5u);
    EXPECT_FALSE(Data->IsReadyToPlay()) << "A drained queue buffers again";
}

TEST_F(Playback, AMalformedPacketEndsItsPayloadButKeepsWhatCameBefore) {
    // The faults are a missing kind, a cut-off stamp, an unknown type and an unknown kind. After
    // the last one comes a well-formed event that must be lost, so the four payloads leave four
    // events.
    for (const char* fault : {"03", "03 09 00", "05 00", "03 c8 01 03 00000000 05"})
        EXPECT_THROW(Data->OnReceive(Hex(std::string("01 01 06000000 03") + fault)), FormatError) << fault;
    EXPECT_EQ(Data->TakeRemainingEvents().size(), 4u);
}

TEST_F(Playback, FiresEventsWithTheirKeyframeAndGlidesBetweenKeyframesUnlessTheBallJumps) {
    Configure();
    Keyframe(60, 0);
    Keyframe(90, 10'000);
    Tackle(90);
    Keyframe(120, -20'000);
    Keyframe(150);
    // Discards what was fired while the buffer filled, so the lists below contain playback alone.
    TakeFired();

    // Two steps pass before the clock runs. Six more cover 12 of the 30 stamps between 60 and 90,
    // hence 0.4 of the way. A raw 10,000 is 10,000 / 32,767 × 3369.6 = 1028.35, and the feed's X
    // appears here as Z.
    Play(2 + 6);
    ASSERT_TRUE(Sim.IsReady());
    EXPECT_THAT(TakeFired(), ElementsAre("60"));
    EXPECT_NEAR(Sim.BallPosition().Z, 0.4 * 1028.35, 1);

    // The clock is now at 102, between 90 and 120, but the ball has not moved: a jump from 10,000
    // to -20,000 is not interpolated, and it waits at the old place.
    Play(15);
    EXPECT_THAT(TakeFired(), ElementsAre("90", "PlayerEventTackle"));
    EXPECT_NEAR(Sim.BallPosition().Z, 1028.35, 0.1);

    Play(9 + 33);
    EXPECT_THAT(TakeFired(), ElementsAre("120", "KeyframeEmpty", "KeyframeEmpty"));
}

TEST_F(Playback, HurriesWhileItTrailsTheFeedByMoreThanFiveSeconds) {
    Configure();
    for (std::uint16_t stamp = 30; stamp <= 1230; stamp += 30)
        Keyframe(stamp);
    // At normal speed 30 steps would take the clock from 30 to 90. The feed is 1200 stamps ahead,
    // or 20 seconds, so it runs faster and gets to 240.
    Play(2 + 30);
    EXPECT_EQ(Fired.back(), "240");
}

TEST_F(Playback, KeepsTheEventsOfAKeyframeThatIsNotNewerAndEndsWithTheFinalWhistleOnce) {
    Keyframe(60);
    Keyframe(60, 100);
    Tackle(60);
    Keyframe(66, 200);
    // A stamp that goes back to 30 is still played in order of arrival, and so is the second 60
    // with its tackle.
    Keyframe(30, 300);
    Keyframe(72, 400);
    FinalWhistle(72);
    Play(90);
    EXPECT_THAT(Fired,
                ElementsAre("ReadyToPlay", "60", "60", "PlayerEventTackle", "66", "30", "72", "MatchEventEndHalf"));
    // The last keyframe decides the resting place: 400 / 32,767 × 3369.6 = 41.13.
    EXPECT_NEAR(Sim.BallPosition().Z, 41.13, 0.01);
}

TEST_F(Playback, AFinalWhistleThatArrivesAfterItsKeyframeWasTakenStillFires) {
    Configure();
    Keyframe(60);
    Keyframe(120);
    Play(60);
    TakeFired();
    // The keyframe with stamp 120 has already left the queue, so the whistle has none there to
    // join and must still be fired, once.
    FinalWhistle(120);
    Play(60);
    EXPECT_THAT(Fired, ElementsAre("ReadyToPlay", "120", "MatchEventEndHalf"));
}

TEST(Interpolation, PairsPlayersByIdAndTurnsTheShorterWay) {
    KeyframeContent before, after, between;
    std::iota(before.PlayerId.begin(), before.PlayerId.end(), 0);
    after.PlayerId = before.PlayerId;
    // Player 1 is sent off, and the rest of his side moves up.
    std::shift_left(after.PlayerId.begin() + 1, after.PlayerId.begin() + 11, 1);
    // Slots 1 to 9 now hold players 2 to 10, and the freed slot is marked -1. Pairing by slot
    // would mix up the players from here on.
    after.PlayerId[10] = -1;
    for (int slot = 0; slot < Feed::PlayersOnPitch; ++slot)
        after.PlayerPositions[slot].X = 10.0f * static_cast<float>(after.PlayerId[slot]);
    // The short way from 3 to -3 crosses half a turn and is about 0.28 long, so the middle is
    // 3.1416; a plain average would give 0.
    before.FaceAngle[0] = 3;
    after.FaceAngle[0] = -3;

    ManagerSimUpdater::KeyframeInterpolation(between, before, after, 0.5f);
    EXPECT_NEAR(between.FaceAngle[0], 3.1416, 0.001);
    // The result keeps the order of the earlier frame. Player 10 is found in slot 9 of the later
    // one and gets 50, half of 100, while player 1 has no partner and stays at 0.
    for (int slot = 1; slot < Feed::PlayersOnPitch; ++slot)
        EXPECT_EQ(between.PlayerPositions[slot].X, slot == 1 ? 0 : 5 * slot) << slot;
}

/// The user is away with players 1, 2 and 3 against player 9.
struct AwaySquads final : IMatchPlayers {
    bool HasModifiedSquad() const override { return true; }
    int TeamSide() const override { return 1; }
    std::vector<std::int64_t> GetPlayerIds(bool isMySide) const override {
        return isMySide ? std::vector<std::int64_t>{1, 2, 3} : std::vector<std::int64_t>{9};
    }
    LiveValues GetLiveValues(int side, std::int64_t playerId) const override {
        return side == 1 && playerId == 1 ? LiveValues{.Rating = 72, .Stamina = 40} : LiveValues{};
    }
    Card GetCard(bool isMySide, std::int64_t playerId) const override {
        return {.Jersey = static_cast<int>(playerId), .Ovr = isMySide ? 90 : 80};
    }
};

class PlayerTable : public EngineTest {};

TEST_F(PlayerTable, ShowsTheSubstitutesCardWithTheLeavingPlayersFormAndSkipsAnUnlistedPlayer) {
    const AwaySquads squads;
    // Player 2 replaces player 1, so index 18 shows the card of player 2 with the rating and
    // stamina of player 1. Player 3 has no index and is skipped. Without live values the rating is
    // 1.
    const ManagerModePlayerInfo info(
        squads, [](std::int64_t outId) { return outId == 1 ? std::optional<std::int64_t>(2) : std::nullopt; });
    EXPECT_THAT(info.ForAllPlayers({{9, 0}}, {{1, 18}, {2, 29}}),
                ElementsAre(ManagerModePlayer{.Index = 18, .Jersey = 2, .Ovr = 90, .Stamina = 40, .Rating = 72},
                            ManagerModePlayer{.Index = 29, .Jersey = 2, .Ovr = 90, .Rating = 1},
                            ManagerModePlayer{.Index = 0, .Jersey = 9, .Ovr = 80, .Rating = 1}));
    // Player 1 belongs to side 1, so asking for him on side 0 gives nothing.
    EXPECT_FALSE(info.ForPlayer(0, 0, 1));
}

TEST_F(PlayerTable, AGivenOverallRatingReplacesTheStoresOneAndKeepsTheMatchsForm) {
    const AwaySquads squads;
    const ManagerModePlayerInfo info(squads, [](std::int64_t) { return std::nullopt; });
    const OverallRatingOverrides ratings{{1, 93}};
    EXPECT_EQ(info.ForPlayer(1, 18, 1, &ratings),
              (ManagerModePlayer{.Index = 18, .Jersey = 1, .Ovr = 93, .Stamina = 40, .Rating = 72}));
    // Once ratings are given, a player missing from them is an error; the card's rating of 90 is
    // not used in its place.
    EXPECT_ANY_THROW(info.ForPlayer(1, 19, 2, &ratings));
}

} // namespace
} // namespace VEXO::Tests
