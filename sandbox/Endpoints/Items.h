#pragma once

#include "Game/ConstantData/ItemConstants.h"
#include "sandbox/Server/Routes.h"

namespace VEXO::Sandbox::Items {

/// The items that features give away.
struct Codes {
    static constexpr std::int64_t BronzePlayerPack = 100200001;
    static constexpr std::int64_t SilverPlayerPack = 100200002;
    static constexpr std::int64_t GoldPlayerPack = 100200003;
    static constexpr std::int64_t ElitePlayerPack = 100200004;
    static constexpr std::int64_t BronzeBpCard = 100300001;
    static constexpr std::int64_t SilverBpCard = 100300002;
    static constexpr std::int64_t GoldBpCard = 100300003;
    static constexpr std::int64_t EliteBpCard = 100300004;
    static constexpr std::int64_t SeasonBox = 101700001;
    static constexpr std::int64_t CoachingPointCard = 102300001;
};

/// Puts a reward into the account's inbox.
void SendToInbox(Backend& host, Account& account, std::int64_t itemCode, std::int64_t count,
                 Game::AcquisitionPathFilter category);

} // namespace VEXO::Sandbox::Items
