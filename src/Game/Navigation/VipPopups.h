#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Base/DateTime.h"

namespace VEXO::Game {

/// Tells the user that a VIP grade has begun, will soon end, or has ended.
struct VipStatusExpirationInfoPopupConfig {
    static constexpr const char* PopupName = "VipStatusExpirationInfoPopup";

    enum class PopupType { Expired, ExpireSoon, AcquisitionSuccess };
    enum class ActionTaken { NoAction, SeeDetails, OpenVipTab };

    struct Result : Core::UI::PopupResult {
        ActionTaken Action = ActionTaken::NoAction;
    };

    PopupType Type = PopupType::Expired;
    std::int64_t VipLevel = 0;
    std::optional<DateTime> ExpirationDate;
};

/// Explains the VIP grades and their benefits.
struct VipBoostPageConfig {
    static constexpr const char* PopupName = "VipBoostPage";
};

} // namespace VEXO::Game
