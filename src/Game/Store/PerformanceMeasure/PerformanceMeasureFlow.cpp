/*
 * Decides when trouble with the relay link is worth a report to the log server. The start of a
 * wait is stamped into the state by an action, and the relay's answer is measured against it;
 * empty keyframes are counted one by one. Each check ends in a SendLogAction, through which the
 * state's reducers learn the outcome, as the flow itself changes no measurement. Thresholds come
 * from the server's log configuration, with a default until it is there.
 */
#include "Game/Store/PerformanceMeasure/PerformanceMeasureFlow.h"

#include "Core/Utils/PlatformUtil.h"
#include "Game/Rest/ClientLogApi.h"
#include "Game/Rest/ServerInfo/ServerInfoApi.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Publisher/PublisherState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

namespace VEXO::Game {

using namespace PerformanceMeasureConstants;
using Core::ServiceLocator;

namespace {

constexpr int DefaultLogConfigValue = 5;
constexpr double MillisecondsPerSecond = 1000;

} // namespace

void PerformanceMeasureFlow::OnActivated() {
    Register<ServerDataLoadingRequestedAction>(&PerformanceMeasureFlow::FetchLogConfig);
    Register([this](const StartRelayServerAction& action) { return RelayServerStartTimeAction{action.Key, Now()}; });
    Register(&PerformanceMeasureFlow::OnRelayServerInit);
    Register<KeyFrameDataEmptyAction>(&PerformanceMeasureFlow::OnKeyFrameDataEmpty);
}

Task<> PerformanceMeasureFlow::FetchLogConfig() {
    const auto result = co_await ServiceLocator::Get<ServerInfoApi>().GetInfoLogConfig();
    // A failed fetch leaves the thresholds as they were.
    if (result.IsSuccess)
        _logConfig = result.Data;
}

SendLogAction PerformanceMeasureFlow::OnRelayServerInit(const RelayServerInitAction& action) {
    const std::string key = action.IsReentry ? Reconnect : Connect;
    const double startTime = Measurement(key).Value;
    // A start time of 0 means that no wait was begun. With a threshold of 5 seconds and a start at
    // 10000, an answer at 15000 is still in time and one at 15001 is slow.
    const bool wasSlow = startTime > 0 && Now() - startTime > ThresholdOf(key) * MillisecondsPerSecond;
    // The action goes out for a quick answer too: with IsValue left false, the reducer sets the
    // start time back to 0 and so ends the wait.
    return {.Key = key, .IsSend = wasSlow && SendReport(key)};
}

std::optional<SendLogAction> PerformanceMeasureFlow::OnKeyFrameDataEmpty() {
    const auto& state = GetState<PerformanceMeasureState>();
    // Nothing is answered here, so these empty keyframes are not counted either.
    if (state.IsAppResume)
        return std::nullopt;
    // The stored count does not include the present keyframe yet, hence the 1. With a threshold of
    // 5, the sixth empty keyframe is the first to be due.
    const bool isDue =
        !state.IsSendedBufferUnderRunLog && Measurement(BufferUnderrun).Value + 1 > ThresholdOf(BufferUnderrun);
    return SendLogAction{.Key = BufferUnderrun,
                         .IsValue = true,
                         .IsBufferUnderRunLog = isDue,
                         .IsSend = isDue && SendReport(BufferUnderrun)};
}

const PerformanceMeasureState::ManagerModeDataInfo& PerformanceMeasureFlow::Measurement(const std::string& key) const {
    return GetState<PerformanceMeasureState>().ManagerModeData.at(key);
}

int PerformanceMeasureFlow::ThresholdOf(const std::string& key) const {
    if (!_logConfig)
        return DefaultLogConfigValue;
    const OrderedMap<std::string, int> thresholds = {{"connectDelaySec", _logConfig->ConnectDelaySec},
                                                     {"reconnectDelaySec", _logConfig->ReconnectDelaySec},
                                                     {"commandDelaySec", _logConfig->CommandDelaySec},
                                                     {"bufferRunCount", _logConfig->BufferRunCount}};
    // The lookup goes by the measurement's Condition, not by its key; a name that is not in the
    // table gets the default.
    return thresholds.ValueOr(Measurement(key).Condition, DefaultLogConfigValue);
}

bool PerformanceMeasureFlow::SendReport(const std::string& key) const {
    const bool isUnderReview =
        Core::PlatformUtil::GetPlatformName() == Core::PlatformUtil::IOS && GetState<PublisherState>().IsReviewServer;
    // Sent is only read here. It is set by the reducer once the caller's SendLogAction arrives.
    if (Measurement(key).Sent || isUnderReview)
        return false;
    const auto& log = ServiceLocator::Get<ClientLogApi>();
    log.SendLog(log.DescribeClient({{"type", Measurement(key).Type}}));
    return true;
}

double PerformanceMeasureFlow::Now() const {
    return static_cast<double>(GetStore<SyncTimeState::Store>().SynchronizedDate().ToUnixMilliseconds());
}

} // namespace VEXO::Game
