// Sends a connection whatever packets the input describes. They get a valid checksum, and mostly the right match id,
// so that the fuzzer reaches the fat-packet, queue and message code behind those checks.

#include "Core/Network/RUdpConnection.h"
#include "Engine/Base/Console.h"
#include "Engine/Base/Time.h"
#include "Engine/Tasks/FrameLoop.h"
#include "tests/Support/ScriptedRelay.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace VEXO;
using namespace VEXO::Core::VexNetwork;
using Tests::ScriptedRelay;

namespace {

/// Answers what it is given, so that there are frames for the input to acknowledge and to ask for. Once a join
/// answer has given a key, the relay puts it on its packets, which the connection would not hear otherwise.
struct Answerer final : IMessageProcessor {
    void OnGameMessage(std::uint8_t slot, ByteView data) override { Connection->SendGamePacket(slot, data); }
    void OnCommandMessage(MessageType) override {
        Relay->Key = Connection->RelayKey();
        Connection->SendPingPacket();
    }

    RUdpConnection* Connection = nullptr;
    ScriptedRelay* Relay = nullptr;
};

void SendNext(FuzzedDataProvider& input, ScriptedRelay& relay) {
    constexpr std::size_t MaxBodySize = Constants::MaxBufferSize - UdpPktHeader::HeaderSize;
    auto header = ScriptedRelay::Header(
        input.PickValueInArray({PacketType::Single, PacketType::Fat, PacketType::RetransmitRequest,
                                PacketType::RetransmitReply, PacketType::Echo, PacketType::EchoReply}));
    header.Seq = input.ConsumeBool() ? input.ConsumeIntegral<std::int8_t>() : input.ConsumeIntegral<std::int32_t>();
    header.Ack = input.ConsumeIntegral<std::int32_t>();
    Tests::Bytes body = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, MaxBodySize));

    enum class Wrapping { None, Header, CompressedHeader, kMaxValue = CompressedHeader };
    switch (input.ConsumeEnum<Wrapping>()) {
    case Wrapping::None:
        return relay.SendDatagram(body);
    case Wrapping::CompressedHeader:
        body = NetworkHandler::CompressBuffer(body);
        body.insert(body.begin(), 1);
        body.resize(std::min(body.size(), MaxBodySize));
        [[fallthrough]];
    case Wrapping::Header:
        return relay.Send(header, body);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Console::SetPrinting(false);
    const Subscription failures = Console::MessageReceived().Subscribe([](const LogEntry& entry) {
        if (entry.Type == LogType::Exception)
            Console::Crash();
    });

    Time::TestClock clock;
    Tests::MemoryNetwork network;
    ScriptedRelay relay(network);
    Answerer answerer;
    RUdpConnection connection(answerer, network.CreateSocket(), MakeRef<NetworkHandler>());
    answerer.Connection = &connection;
    answerer.Relay = &relay;
    connection.Connect(Tests::MemoryNetwork::At(ScriptedRelay::Port), 1, 0, ScriptedRelay::MatchId);

    for (FuzzedDataProvider input(data, size); input.remaining_bytes() > 0;) {
        SendNext(input, relay);
        clock.Advance(40_ms);
        connection.Update();
    }
    FrameLoop::RunPosted();
    return 0;
}
