#pragma once

#include "Engine/Base/DateTime.h"

#include <cstdint>
#include <optional>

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

} // namespace VEXO::Game
