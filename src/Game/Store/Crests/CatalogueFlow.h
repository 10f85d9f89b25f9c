#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Handlers/CrestsJerseys/Ownership.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

/// Base of the crests flow and the jerseys flow, whose owned items can be new and can expire.
class CatalogueFlow : public Core::Store::BaseFlow {
protected:
    DateTime Now() const { return GetStore<SyncTimeState::Store>().SynchronizedDate(); }

    /// Replaces the one timer by one that dispatches `ElapsedAction` at the next expiry, if there is any.
    template <class ElapsedAction, class Items>
    void UpdateExpirationTimer(const Items& items) {
        _expirationTimer.Cancel();
        _expirationTimer = {};
        if (const auto remaining = Ownership::GetTimeToNextExpiry(items, Now()))
            Timer(*remaining, [] { return ElapsedAction{}; }, _expirationTimer.Token());
    }

    /// The marks go only when the server sends the items again.
    template <class Items>
    void MarkViewed(const Ref<Items>& items, LockerRoomViewedType type) {
        if (items && std::ranges::any_of(*items, [](const auto& item) { return item->IsNew; }))
            _teamApi->MarkLockerRoomViewed(type).Forget();
    }

    Core::Inject<TeamApi> _teamApi;

private:
    CancellationSource _expirationTimer;
};

} // namespace VEXO::Game
