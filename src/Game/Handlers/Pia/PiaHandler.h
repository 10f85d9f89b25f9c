#pragma once

#include "Engine/Base/DateTime.h"
#include "Game/GameConfig.h"
#include "Game/PublisherAccountInfo.h"

namespace VEXO::Game {

/// The personal-information agreement, which only users of the Dorvane edition's messenger login are asked for.
class PiaHandler {
public:
    using AccountInfo = PublisherAccountInfo;

    static bool IsZyLogin(const AccountInfo& accountInfo);
    static bool IsPiaEnabled(const AccountInfo& accountInfo, SDK sdk);

    /// Takes a W3C date, and ignores anything else.
    void SetUpdatedAgreementTime(std::string_view updateAt);
    /// Whether the agreement has changed since the user last confirmed it.
    bool ShowRedDot(const AccountInfo& accountInfo, SDK sdk, std::optional<DateTime> agreementConfirmedAt) const;

private:
    std::optional<DateTime> _updatedAgreementTime;
};

} // namespace VEXO::Game
