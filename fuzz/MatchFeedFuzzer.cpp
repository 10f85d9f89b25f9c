// Takes the input for feed payloads, and plays whatever decodes as the pitch would read it.

#include "Engine/Base/Console.h"
#include "Engine/Base/Time.h"
#include "Game/ManagerMode/ManagerSimUpdater.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

using namespace VEXO;
using namespace VEXO::Game;

namespace {

void RequireFinite(float value) {
    // A NaN or an infinity in any term leaves the whole sum not finite, so callers add up several
    // figures and check once.
    if (!std::isfinite(value))
        Console::Crash();
}

void Draw(const ManagerSimUpdater& playback) {
    RequireFinite(playback.BallPosition().X + playback.BallPosition().Y + playback.BallPosition().Z);
    for (const int team : {0, 1}) {
        for (int index = 0; index < playback.PlayerLeft(team); ++index) {
            // The result is dropped: the call is there to run the lookup for every index that the
            // playback reports.
            playback.GetPlayerData(team, index);
            RequireFinite(playback.PlayerPosition(team, index).Length() + playback.PlayerFaceAngle(team, index));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Time::TestClock clock;
    FuzzedDataProvider input(data, size);
    const auto feed = MakeRef<ManagerModeDataManager>(input.ConsumeIntegralInRange(0, 2));
    ManagerSimUpdater playback(feed);
    for (const Q7FeEventTypes kind : EnumValues<Q7FeEventTypes>())
        feed->RegisterFeEvent(kind, [](const Q7FeEvent& event) { event.ToString(); }).Detach();

    while (input.remaining_bytes() > 0) {
        try {
            // The length is drawn first and ConsumeBytes gives at most what is left, so the last
            // payload may be shorter than drawn, or empty.
            feed->OnReceive(input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(1, 1024)));
        } catch (const FormatError&) {
            // The connection drops the message and goes on, and so do we.
        }
        feed->RetrieveFeEvent(Q7FeEventTypes::MatchEventConfigData);
        // Each payload, refused or not, is followed by 400 ms of play in four steps. The clock
        // moves before the frame begins, so that the update sees the new time.
        for (int step = 0; step < 4; ++step) {
            clock.Advance(100_ms);
            Time::BeginFrame();
            playback.Update30Hz();
            Draw(playback);
        }
    }
    return 0;
}
