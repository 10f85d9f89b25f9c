#pragma once

#include "Server/PlayerRecords.h"

namespace VEXO::Game {

/// By spid in decimal: this week's form, then its change since last week.
using LivePerformanceTable = OrderedMap<std::string, std::vector<std::int64_t>>;

struct LivePerformanceVersionClientAction {
    Ref<Server::LivePerformanceVersionClient> Data;
};
struct CheckLpVersionAction {
    Ref<Server::CheckLPVersion> Data;
};
struct StaticLivePerformanceAction {
    Ref<const LivePerformanceTable> Data;
};
struct LivePerformanceTableReadyAction {
    bool IsReady = false;
};
/// The week, or a postponement, has run out.
struct NeedUpdateLivePerformanceAction {};
/// Runs the update if one is due.
struct CheckLpUpdateConditionAction {};
struct LivePerformanceUpdatePostponedAction {};
struct LivePerformanceUpdateStartedAction {};
/// Holds updates back while a ranked match is on.
struct LivePerformanceLockUpdateAction {
    bool IsLock = false;
};

} // namespace VEXO::Game
