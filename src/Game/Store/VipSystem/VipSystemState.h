#pragma once

#include "Core/Store/BaseStore.h"
#include "Engine/Base/DateTime.h"

namespace VEXO::Server {
struct StaticVIP_BENEFITS;
}

namespace VEXO::Game {

enum class VipTypes { TopVip, ZyVip, MobileVip };

/// The VIP grades that an account holds at one moment. A level of 0 is none.
struct VipSystemStateData {
    std::int64_t VipLevel = 0;
    /// A grade that has run out leaves its date here.
    std::optional<DateTime> VipExpirationDate;
    std::int64_t MobileVipLevel = 0;
    std::optional<DateTime> MobileVipExpirationDate;
    /// The partner's own VIP.
    bool IsZyVipHolder = false;
    std::optional<DateTime> ZyVipExpirationDate;
};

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
