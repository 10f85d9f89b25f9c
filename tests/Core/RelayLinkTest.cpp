/*
 * Checks the relay protocol from the bytes up: the stream and memory block, the packet with its
 * scrambling, the ordered frame queue, the timeout estimate, and then a whole connection. The
 * connection tests talk to a scripted relay over an in-memory network and move the clock by hand.
 * A test sends from the relay, calls Update so that the connection reads what arrived, and then
 * looks at what reached the message callbacks or takes what the connection sent.
 */
#include "Core/Network/RUdpConnection.h"
#include "Engine/Net/Dns.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/ScriptedRelay.h"

#include <gmock/gmock.h>

#include <limits>

namespace VEXO::Tests {
namespace {

using namespace Core::VexNetwork;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto MaxInt = std::numeric_limits<std::int32_t>::max();

// Lists the frames in the order in which the packet holds them. The walk ends quietly at a
// malformed frame, so a short list shows where parsing stopped.
std::vector<std::int32_t> FrameNumbersOf(const UdpPacket& packet) {
    std::vector<std::int32_t> numbers;
    packet.ForEachFrame([&](std::int32_t seq, ByteView) { numbers.push_back(seq); });
    return numbers;
}

TEST(RelayStream, OverwritesInsideGrowsBeyondAndRefusesAShortRead) {
    VexMemoryStream stream;
    stream.Write(Hex("00 01 02 03 04 05"));
    stream.SetPosition(1);
    stream.WriteT<std::int16_t>(-2);
    // An offset from the end counts backwards: 6 bytes less 2 is 4. The four bytes of the float
    // then replace the last two and add two more, which makes 8.
    EXPECT_EQ(stream.SetPosition(2, VexMemoryStream::PositionOrigin::End), 4u);
    stream.WriteT(1.0f);
    EXPECT_EQ(BytesOf(stream.GetData()), Hex("00 feff 03 0000803f"));

    stream.SetPosition(-3, VexMemoryStream::PositionOrigin::Current);
    // From 5 there are three bytes left of 8, and the read needs four. A refused read must leave
    // the position where it was.
    EXPECT_THROW(stream.ReadT<std::int32_t>(), EndOfStreamError);
    EXPECT_EQ(stream.GetPosition(), 5u);
    stream.SetSize(4);
    EXPECT_EQ(stream.GetPosition(), 4u);
    stream.SetPosition(3);
    EXPECT_TRUE(stream.ReadT<bool>());
}

TEST(RelayStream, ABlockDoublesThenGrowsInStepsAndKeepsItsContent) {
    MemBlock block;
    // Capacity doubles from 64 up to 65536 and then grows by 65536 at a time: 131073 bytes take
    // three steps, 196608, where doubling would have given 262144.
    for (const auto [asked, capacity] :
         {std::pair{1, 64}, {65, 128}, {65536, 65536}, {65537, 131072}, {131073, 196608}}) {
        block.Allocate(asked);
        EXPECT_EQ(block.AllocSize(), capacity);
    }
    block.Resize(3);
    std::ranges::copy(Hex("010203"), block.GetData().begin());
    block.Insert(1, 2);
    block.Delete(0, 3);
    EXPECT_EQ(BytesOf(block.GetData()), Hex("0203"));
    EXPECT_THROW(block.Delete(1, 2), ArgumentError);
    EXPECT_THROW(block.Delete(3, 0), ArgumentError);
    EXPECT_EQ(BytesOf(block.GetData()), Hex("0203"));
}

TEST(RelayPacket, HasItsHeaderChecksumAndScrambleByteForByte) {
    UdpPacket packet({.FromSlot = 1,
                      .Session = 0x0102030405060708,
                      .Seq = 2,
                      .Ack = 3,
                      .Key = 0xAABBCCDD,
                      .PacketType = PacketType::Echo});
    packet.Write(Hex("f0f1f2f3f4"));
    // The header takes 28 bytes, its numbers little-endian: two bytes that stay zero here, two for
    // the seed, then slot, session, sequence, acknowledgement, key and type. The five bytes of the
    // body follow.
    const Bytes plain = Hex("0000 0000 01 00 0807060504030201 02000000 03000000 ddccbbaa 0540 f0f1f2f3f4");
    const Bytes wire = Hex("8f38341213e3a82e182f172e1453155b165a115b125a1d551355135a1c5a1c3f2d");

    Bytes buffer(Constants::MaxBufferSize);
    EXPECT_EQ(BytesOf(packet.EncryptTo(buffer, 0x1234)), wire);
    EXPECT_EQ(BytesOf(packet.GetData()), plain);

    UdpPacket received;
    ASSERT_TRUE(received.Decrypt(wire));
    // The wire has the seed 0x1234 as 34 12 in its third and fourth bytes, and decrypting sets
    // them back to zero. The first two bytes, 8f 38 on the wire, are left out of the comparison.
    EXPECT_EQ(BytesOf(received.GetData().subspan(2)), Bytes(plain.begin() + 2, plain.end()));
    Bytes corrupt = wire;
    corrupt.back() ^= 1;
    EXPECT_FALSE(received.Decrypt(corrupt));
    EXPECT_FALSE(received.Decrypt(std::span(wire).first(27)));
}

TEST(RelayPacket, SurvivesTheWireAtEveryLengthAndOnlyUnscrambledBeyond) {
    NetworkHandler network;
    UdpPacket packet;
    UdpPacket received;
    Bytes buffer(Constants::NetworkBufsize);
    while (packet.GetSize() <= Constants::MaxBufferSize) {
        ASSERT_TRUE(received.Decrypt(packet.EncryptTo(buffer, network.NextPacketSeed())));
        ASSERT_EQ(BytesOf(received.GetBody()), BytesOf(packet.GetBody()));
        packet.WriteT(static_cast<std::uint8_t>(network.GetRandomUint32Uniform(256)));
    }
    // The loop ends with the packet one byte over MaxBufferSize. At that size a seed of 1 fails to
    // decrypt, while a seed of 0, which leaves the bytes unscrambled, still passes.
    EXPECT_FALSE(received.Decrypt(packet.EncryptTo(buffer, 1)));
    EXPECT_TRUE(received.Decrypt(packet.EncryptTo(buffer, 0)));
    EXPECT_THROW(packet.EncryptTo(std::span(buffer).first(Constants::MaxBufferSize), 1), ArgumentError);
}

TEST(RelayPacket, AMalformedFatBodyYieldsTheFramesBeforeTheFault) {
    // A body is one flag byte, then frames of a four-byte number, a two-byte length and the
    // payload. The second case ends in a valid empty frame. The next three claim more bytes than
    // are left or break off inside the frame's head, so frame 2 is lost and frame 1 stays. A flag
    // of 1 means compressed, and these bytes do not unpack.
    const std::pair<const char*, std::vector<std::int32_t>> cases[] = {
        {"", {}},
        {"00 01000000 0100 aa 02000000 0000", {1, 2}},
        {"00 01000000 0100 aa 02000000 ffff bb", {1}},
        {"00 01000000 0100 aa 02000000 0200 bb", {1}},
        {"00 01000000 0100 aa 0200", {1}},
        {"01 01000000 0100 aa", {}},
    };
    for (const auto& [body, expected] : cases) {
        UdpPacket packet({.Seq = MaxInt, .PacketType = PacketType::Fat});
        packet.Write(Hex(body));
        EXPECT_EQ(FrameNumbersOf(packet), expected) << body;
    }
}

TEST(RelayPacket, AQueueKeepsTheFirstCopyOfAFrameAndRefusesTheDeliveredTheFarAheadAndTheOversized) {
    PacketQueue queue;
    EXPECT_FALSE(queue.SetPacket(2, 1, Bytes(Constants::RudpSegmentSize + 1)));
    EXPECT_TRUE(queue.SetPacket(2, 1, Hex("aa")));
    EXPECT_FALSE(queue.SetPacket(2, 3, Hex("bb")));
    EXPECT_FALSE(queue.SetPacket(2 + Constants::MaxFramesAhead, 1, Hex("cc")));
    // The queue waits for frame 1 and its window counts from there: 1 + MaxFramesAhead is the last
    // number taken, and one more was refused above. The payload has the largest size allowed.
    EXPECT_TRUE(queue.SetPacket(1 + Constants::MaxFramesAhead, 1, Bytes(Constants::RudpSegmentSize)));
    PacketQueue::Frame frame;
    EXPECT_FALSE(queue.TakeHead(frame));
    EXPECT_EQ(queue.GetAckIdx(), 0);

    EXPECT_TRUE(queue.SetPacket(1, 1, Hex("dd")));
    for (const auto& [slot, payload] : {std::pair{1, "dd"}, {1, "aa"}}) {
        ASSERT_TRUE(queue.TakeHead(frame));
        EXPECT_EQ(frame.FromSlot, slot);
        EXPECT_EQ(frame.Payload, Hex(payload));
    }
    EXPECT_FALSE(queue.SetPacket(1, 1, Hex("ee")));
    EXPECT_EQ(queue.Head(), 3);
}

TEST(RelayPacket, TheRoundTripEstimateComesDownFromItsCap) {
    RTTInfo latency;
    latency.Update(40);
    // One sample of 40 does not pull the timeout under its cap of 100; it takes a run of samples
    // to bring it down.
    EXPECT_EQ(latency.CalculateRto(), 100u);
    for (int sample = 0; sample < 100; ++sample)
        latency.Update(50);
    EXPECT_NEAR(latency.CalculateRto(), 50, 1);
}

// The fixture is the connection's message processor itself, so whatever the relay gets through
// lands in GameData or Commands while Update runs.
class RelayConnection : public EngineTest, public IMessageProcessor {
protected:
    RelayConnection() {
        // Half a second before the 32-bit millisecond clock wraps.
        Clock().SetUnixNow(TimeSpan::FromMilliseconds(400.0 * 0x1'0000'0000 - 500));
        Connection.Connect(MemoryNetwork::At(ScriptedRelay::Port), 0, 1, ScriptedRelay::MatchId);
    }

    void OnGameMessage(std::uint8_t, ByteView data) override { GameData.push_back(BytesOf(data)); }

    void OnCommandMessage(MessageType type) override {
        Commands.push_back(static_cast<int>(type));
        if (type == MessageType::RelayCloseFin)
            Connection.Disconnect();
    }

    /// A frame that holds one empty message, whose type is 2000 + `seq`.
    static Bytes Marker(std::int32_t seq) { return BytesOf(Message(static_cast<MessageType>(2000 + seq)).GetData()); }
    void SendMarker(std::int32_t seq) { Relay.Send(ScriptedRelay::Header(PacketType::Single, seq), Marker(seq)); }

    void Update(TimeSpan after = {}) {
        Clock().Advance(after);
        Connection.Update();
    }

    // Gives the connection its key in a message of type 0x0100 with four little-endian bytes. The
    // message goes out before Relay.Key changes, so it still travels under the old key. It uses up
    // frame 1, and the relay's next frame is 2.
    void Join() {
        Relay.SendFrame(Hex("0400 0001 78563412"));
        Relay.Key = 0x12345678;
        Update();
    }

    MemoryNetwork Network;
    ScriptedRelay Relay{Network};
    RUdpConnection Connection{*this, Network.CreateSocket(), MakeRef<NetworkHandler>()};
    std::vector<Bytes> GameData;
    std::vector<int> Commands;
};

TEST_F(RelayConnection, JoinsAndSendsGameDataByteForByte) {
    Connection.SendInitPacket(2, 52, 0);
    EXPECT_EQ(BytesOf(Relay.Take(PacketType::Fat).at(0).GetData().subspan(4)),
              Hex("01 00 0807060504030201 01000000 00000000 00000000 0200"
                  "00 01000000 1500 1100 0001 0807060504030201 02 01 00 01 03 34000000"));

    auto answer = ScriptedRelay::Header(PacketType::Single, 1);
    // Acknowledging frame 1 keeps it out of the packet compared below, since unacknowledged frames
    // are repeated.
    answer.Ack = 1;
    Relay.Send(answer, Hex("0400 0001 78563412"));
    Update();
    EXPECT_TRUE(Connection.RelayInited());
    EXPECT_THAT(Commands, ElementsAre(256));

    Connection.SendGamePacket(Connection.PeerSlot(), Hex("aa"));
    Connection.SendGamePacket(Connection.PeerSlot(), Hex("bbcc"));
    // The last packet repeats frames 2 and 3, which the connection sent on its own once it had the
    // key, and then holds both game messages. The header's number is 4 while the newest frame is
    // 5, so the two are counted apart. The game messages carry a running count, 0 and then 1, and
    // a length that includes a leading 00: 2 for aa, 3 for bbcc.
    EXPECT_EQ(BytesOf(Relay.Take(PacketType::Fat).back().GetData().subspan(14)),
              Hex("04000000 01000000 78563412 0200 00"
                  "02000000 0500 0100 0004 01"
                  "03000000 0500 0100 0003 01"
                  "04000000 0f00 0b00 0501 01 00 00000000 01 0200 00 aa"
                  "05000000 1000 0c00 0501 01 00 01000000 01 0300 00 bbcc"));
}

TEST_F(RelayConnection, RepeatsTheNewestUnacknowledgedFramesThatFit) {
    // 1300 bytes need four frames. Nothing is acknowledged, so the second packet repeats the first
    // three, and once frame 5 comes the oldest has to make room.
    Connection.SendGamePacket(0, Bytes(1300));
    const auto sent = Relay.Take(PacketType::Fat);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(FrameNumbersOf(sent[0]), ElementsAre(1, 2, 3));
    EXPECT_THAT(FrameNumbersOf(sent[1]), ElementsAre(1, 2, 3, 4));
    Connection.SendGamePacket(0, Bytes(100));
    EXPECT_THAT(FrameNumbersOf(Relay.Take(PacketType::Fat).back()), ElementsAre(2, 3, 4, 5));

    // The pings are frames 6 to 21, and the last packet holds the newest fifteen. Frame 6 has
    // dropped out although it was not acknowledged.
    for (int ping = 0; ping < 16; ++ping)
        Connection.SendPingPacket();
    const auto numbers = FrameNumbersOf(Relay.Take(PacketType::Fat).back());
    EXPECT_EQ(numbers.front(), 7);
    EXPECT_EQ(numbers.back(), 21);
}

TEST_F(RelayConnection, AnAbsurdAckOrRangeReachesNoFurtherThanTheFramesSent) {
    Connection.SendPingPacket();
    auto request = ScriptedRelay::Header(PacketType::RetransmitRequest);
    request.Ack = MaxInt;
    const Bytes everything = Hex("00000080 ffffff7f");
    Relay.Send(request, everything);
    Update();
    Relay.Send(request, everything);
    Update(20_ms);
    const auto replies = Relay.Take(PacketType::RetransmitReply);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_THAT(FrameNumbersOf(replies[0]), ElementsAre(1));

    // The acknowledgement of MaxInt counted for frame 1, which is not repeated, but not for number
    // 2, which had yet to be used.
    Connection.SendPingPacket();
    EXPECT_THAT(FrameNumbersOf(Relay.Take(PacketType::Fat).at(0)), ElementsAre(2));
}

TEST_F(RelayConnection, AsksForAGapOncePerTimeOutAndThenDeliversInOrder) {
    for (const int seq : {2, 1, 1, 4})
        SendMarker(seq);
    Update();
    Update(100_ms);
    EXPECT_THAT(Commands, ElementsAre(2001, 2002));
    const auto requests = Relay.Take(PacketType::RetransmitRequest);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(BytesOf(requests[0].GetBody()), Hex("03000000 04000000"));

    // Frame 2 is a late copy. Once 3 arrives the queue waits for 5, so 5 + MaxFramesAhead + 1 is
    // one past its window. Had either far frame been kept, the second that follows would bring a
    // request for the gap before it.
    for (const int seq : {2, 3})
        SendMarker(seq);
    Relay.Send(ScriptedRelay::Header(PacketType::Single, 5 + Constants::MaxFramesAhead + 1), Marker(0));
    Relay.Send(ScriptedRelay::Header(PacketType::Single, MaxInt), Marker(0));
    Update(1_s);
    EXPECT_THAT(Commands, ElementsAre(2001, 2002, 2003, 2004));
    EXPECT_THAT(Relay.Take(PacketType::RetransmitRequest), IsEmpty());
}

TEST_F(RelayConnection, EchoesEverySecondAcrossTheWrapAndAnswersEchoesOnlyWithoutAKey) {
    for (int frame = 0; frame < 30; ++frame)
        Update(100_ms);
    EXPECT_EQ(Relay.Take(PacketType::Echo).size(), 3u);

    Relay.Send(ScriptedRelay::Header(PacketType::Echo), Hex("0102"));
    Relay.Send(ScriptedRelay::Header(PacketType::Echo), Hex("01020304"));
    Join();
    Relay.Send(ScriptedRelay::Header(PacketType::Echo), Hex("05060708"));
    Update();
    // Of the three echoes one is answered, with its own bytes: the first has two bytes instead of
    // four, and the last comes after the key was given.
    const auto replies = Relay.Take(PacketType::EchoReply);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(BytesOf(replies[0].GetBody()), Hex("01020304"));
}

TEST_F(RelayConnection, HearsOnlyItsRelayAndIsNotStarvedByJunk) {
    Join();
    // Frame 2 is the one the connection awaits after Join, so a forgery let through would be
    // delivered at once as 2009 and take the true frame's place.
    const auto header = ScriptedRelay::Header(PacketType::Single, 2);
    auto otherMatch = header, otherKey = header, otherSlot = header;
    otherMatch.Session = 7;
    otherKey.Key = 99;
    otherSlot.FromSlot = 5;
    for (const auto& forged : {otherMatch, otherKey, otherSlot})
        Relay.Send(forged, Marker(9));
    // Anybody can send a key of 0, so once the relay has given one, a packet without it is not the relay's.
    UdpPacket keyless(header);
    keyless.Write(Marker(9));
    Relay.Send(keyless);
    ScriptedRelay(Network, 7000).Send(header, Marker(9));
    for (const std::size_t size : {0, 27, 100, 5000})
        Relay.SendDatagram(Bytes(size, 0x55));

    SendMarker(2);
    Update();
    EXPECT_THAT(Commands, ElementsAre(256, 2002));
}

TEST_F(RelayConnection, UnpacksACompressedPacketOfManyFrames) {
    Message message;
    message.InitGamePacket(20, 1, 0, Bytes(20'000, 0x42));
    message.FinalizeBody();
    FatBuffer frames;
    std::int32_t seq = 0;
    // The frames have to be numbered from 1 without a gap, or the queue would hold the message
    // back.
    for (const ByteView segment : message.Segments())
        frames.Add(++seq, segment);
    UdpPacket packet(ScriptedRelay::Header(PacketType::Fat));
    frames.WriteTo(packet);
    ASSERT_EQ(packet.GetBody().front(), 1);

    Relay.Send(packet);
    Update();
    EXPECT_THAT(GameData, ElementsAre(Bytes(20'000, 0x42)));
    EXPECT_THAT(NetworkHandler::UncompressBuffer(NetworkHandler::CompressBuffer(Bytes(65'537))), IsEmpty());
}

TEST_F(RelayConnection, DropsAMalformedMessageOnceAndGoesOn) {
    // The last message begins here with 0c00 05 and goes on in the next frame with 01, so its
    // length of 12 and its type 0x0105 must be pieced together across the two. The first message
    // has the key's type but one byte in place of four, and leaves the relay uninited.
    Relay.SendFrame(Hex("0100 0001 aa"
                        "0200 0501 c8 00"
                        "0200 1400 0000"
                        "0c00 05"));
    Relay.SendFrame(Hex("01 02 0001 0000000000000000 77"
                        "0000 0701"));
    Update();
    Update();
    EXPECT_EQ(TakeLogs("Dropped a message"), 2);
    EXPECT_FALSE(Connection.RelayInited());
    EXPECT_THAT(GameData, ElementsAre(Hex("77")));
    EXPECT_THAT(Commands, ElementsAre(263));
}

TEST_F(RelayConnection, DeliversNothingMoreOnceAHandlerHasDisconnected) {
    Relay.SendFrame(Hex("0000 f000 0000 0701"));
    SendMarker(2);
    Update();
    EXPECT_THAT(Commands, ElementsAre(240));
    EXPECT_FALSE(Connection.IsConnected());
}

TEST_F(RelayConnection, SendsNothingToNoAddress) {
    Connection.Disconnect();
    Connection.Connect({IPAddress::None(), ScriptedRelay::Port}, 0, 1, ScriptedRelay::MatchId);
    Connection.SendInitPacket(2, 52, 0);
    EXPECT_THAT(Relay.Take(PacketType::Fat), IsEmpty());
}

TEST_F(RelayConnection, TriesEachLocalAddressUntilOneAnswersAndThenTalksToThatOneAlone) {
    RUdpConnection local{*this, Network.CreateSocket(), MakeRef<NetworkHandler>()};
    // The relay holds its port, so the socket binds to a free one and the relay's answers go there.
    local.ConnectLocal({IPAddress{0x7F000002}, IPAddress::None(), IPAddress::Loopback()}, ScriptedRelay::Port, 0, 1,
                       ScriptedRelay::MatchId);
    const auto step = [&](TimeSpan after) {
        Clock().Advance(after);
        local.Update();
        return Relay.Take(PacketType::Echo).size();
    };
    EXPECT_EQ(step({}), 2u);
    EXPECT_EQ(step(499_ms), 0u);
    EXPECT_EQ(step(1_ms), 2u);
    local.SendPingPacket();
    EXPECT_EQ(Relay.Take(PacketType::Fat).size(), 2u);

    ScriptedRelay(Network, 7000).Send(ScriptedRelay::Header(PacketType::EchoReply), Hex("00000000"));
    SendMarker(1);
    Relay.Send(ScriptedRelay::Header(PacketType::EchoReply), Hex("00000000"));
    // With one address settled, an echo goes out once a second instead of twice: one now, none
    // after 500 ms, one after 500 more.
    EXPECT_EQ(step(500_ms), 1u);
    EXPECT_THAT(Commands, ElementsAre(2001));
    EXPECT_EQ(step(500_ms), 0u);
    EXPECT_EQ(step(500_ms), 1u);
    local.SendPingPacket();
    EXPECT_EQ(Relay.Take(PacketType::Fat).size(), 1u);

    // The next link forgets the address that answered.
    local.Connect({IPAddress::None(), ScriptedRelay::Port}, 0, 1, ScriptedRelay::MatchId);
    local.SendPingPacket();
    EXPECT_THAT(Relay.Take(PacketType::Fat), IsEmpty());
}

TEST_F(RelayConnection, WithNoLocalAddressOrPortItSendsNothing) {
    for (const auto& [addresses, port] : {std::pair{std::vector{IPAddress::None()}, ScriptedRelay::Port},
                                          std::pair{std::vector{IPAddress::Loopback()}, std::uint16_t{0}}}) {
        RUdpConnection local{*this, Network.CreateSocket(), MakeRef<NetworkHandler>()};
        local.ConnectLocal(addresses, port, 0, 1, ScriptedRelay::MatchId);
        local.Update();
        local.SendPingPacket();
        EXPECT_THAT(Relay.Take(PacketType::Echo), IsEmpty());
        EXPECT_THAT(Relay.Take(PacketType::Fat), IsEmpty());
    }
}

class HostNames : public EngineTest {};

TEST_F(HostNames, ResolveToIPv4AddressesOnly) {
    // The address is one number with its first part in the highest byte: 10 * 2^24 + 5 is
    // 0x0A000005.
    EXPECT_THAT(Await(Dns::GetHostAddresses("10.0.0.5")), ElementsAre(IPAddress{0x0A000005}));
    EXPECT_THAT(Await(Dns::GetHostAddresses("localhost")), testing::Contains(IPAddress::Loopback()));
    EXPECT_FALSE(IPAddress::TryParse("::1"));
    EXPECT_THROW(Await(Dns::GetHostAddresses("")), Dns::ResolutionError);
}

} // namespace
} // namespace VEXO::Tests
