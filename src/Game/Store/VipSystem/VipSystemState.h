#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Vip/VipGrades.h"

namespace VEXO::Server {
struct StaticVIP_BENEFITS;
}

namespace VEXO::Game {

/// Follows every update of the account.
struct VipInformationUpdatedAction {
    VipSystemStateData Grades;
};

struct VipSystemState : Core::Store::BaseState {
    class Store;

    VipSystemStateData Current;
    /// Before the latest update.
    VipSystemStateData Previous;
};

class VipSystemState::Store final : public Core::Store::BaseStore<VipSystemState> {
    void OnActivated() override;
};

/// The grades that exist, from the static table of benefits.
struct VipSystemDerivativeState : Core::Store::BaseState {
    class Store;

    std::int64_t MaxVipLevel = 0;
    std::int64_t MaxMobileVipLevel = 0;
    /// The benefits of playing in an internet game room.
    Ref<Server::StaticVIP_BENEFITS> Igr;
};

class VipSystemDerivativeState::Store final : public Core::Store::BaseDerivativeStore<VipSystemDerivativeState> {
    void OnActivated() override;
    void OnRawDataUpdated() override;
};

} // namespace VEXO::Game
