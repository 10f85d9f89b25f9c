#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Account/AccountActions.h"
#include "Game/Store/Shop/ShopActions.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/VipSystem/VipSystemState.h"

namespace VEXO::Game {

/// Works out the account's VIP grades, and watches them run out.
///
/// A check tells the server that a popup is due. The server notes it in the account; the next main screen to open
/// shows the popup, and the server is told that it has been shown.
class VipSystemFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    void InitializeRuntimeState() override;

    VipInformationUpdatedAction OnAccountUpdated(const AccountUpdatedAction& action) const;
    void OnVipInformationUpdated();
    void OnVipExpirationCheckRequested();
    void OnMobileVipExpirationCheckRequested();
    void OnZyVipExpirationCheckRequested();
    /// Asks ahead for the item rows of the grades' pictures, which name their art.
    void OnVipBenefitsUpdated(const VipBenefitsUpdatedAction& action) const;
    /// Shows at most one popup, for the highest grade that has one due.
    Task<std::optional<GoToVipShopTabAction>> OnMainMenuShowed();

    /// The highest level still held, with its expiry; when none is, level 0 with the expiry of the highest that lapsed.
    std::pair<std::int64_t, std::optional<DateTime>>
    CheckVipInformation(const OrderedMap<std::string, DateTime>& grades) const;
    /// What the server last noted about the level's popups.
    std::optional<VipSystemEventType> NoticeOf(std::int64_t level) const;
    bool HasExpired(const std::optional<DateTime>& expiry) const;
    DateTime Now() const;

    CancellationSource _vipInterval;
    CancellationSource _mobileVipInterval;
    CancellationSource _zyVipInterval;
};

} // namespace VEXO::Game
