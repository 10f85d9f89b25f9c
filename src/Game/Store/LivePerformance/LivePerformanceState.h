#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/LivePerformance/LivePerformanceActions.h"

namespace VEXO::Game {

/// The players' weekly form.
struct LivePerformanceState : Core::Store::BaseState {
    class Store;

    Ref<Server::LivePerformanceVersionClient> LpData;
    Ref<Server::CheckLPVersion> LpVersionData;
    /// The week's table of every player, shared with the action that brought it, since it is replaced whole; null
    /// before the first.
    Ref<const LivePerformanceTable> LpStaticData;
    /// The week's table is in the local database, and player queries should read it.
    bool IsLpTableReady = false;
    /// The last version record repeated the one before it.
    bool IsSameVersionWithLocal = false;
    bool IsLock = false;

    /// The version that requests carry: the week's, or empty without the data, so that the server goes by its own.
    std::string CurrentVersion() const { return LpData ? LpData->CurrVer : std::string(); }
    /// How a card's form has changed since last week.
    std::int64_t GetLivePerformanceDiff(std::int64_t spid) const;
};

class LivePerformanceState::Store final : public Core::Store::BaseStore<LivePerformanceState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
