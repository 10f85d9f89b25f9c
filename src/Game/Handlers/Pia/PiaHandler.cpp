/*
 * Decides whether the agreement applies to an account and whether its red dot is shown, from the
 * last update time that could be parsed.
 */
#include "Game/Handlers/Pia/PiaHandler.h"

#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Base/Unicode.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"

namespace VEXO::Game {

bool PiaHandler::IsZyLogin(const AccountInfo& accountInfo) {
    return Unicode::EqualsIgnoreCase(accountInfo.Dorvane.AuthType, "zy");
}

bool PiaHandler::IsPiaEnabled(const AccountInfo& accountInfo, SDK sdk) {
    // The edition is tested first, so the feature set is not looked up for any other.
    return sdk == SDK::Dorvane &&
           Core::ServiceLocator::Get<FeatureSetHandler>().CheckFeatureById(
               FeatureSetConstants::FeatureSetIdPartnerService) &&
           IsZyLogin(accountInfo);
}

void PiaHandler::SetUpdatedAgreementTime(std::string_view updateAt) {
    // Text that does not parse leaves the earlier time in place.
    if (const auto time = Core::DateTimeUtils::TryParseW3Cdtf(updateAt))
        _updatedAgreementTime = time;
}

bool PiaHandler::ShowRedDot(const AccountInfo& accountInfo, SDK sdk,
                            std::optional<DateTime> agreementConfirmedAt) const {
    // An empty optional orders before any date: an agreement never confirmed shows the dot once an
    // update time is known, and with no update time there is no dot.
    return IsPiaEnabled(accountInfo, sdk) && _updatedAgreementTime > agreementConfirmedAt;
}

} // namespace VEXO::Game
