/*
 * Turns the reason of a refused coupon into a message: the number at its end picks a localized
 * text, and the default text steps in when there is no number or no text for it.
 */
#include "Game/Handlers/Coupon/CouponHandler.h"

#include "Core/ServiceLocator.h"
#include "Engine/Base/Strings.h"
#include "Game/Localization/Localization.h"

namespace VEXO::Game {

std::optional<int> CouponHandler::ErrorCodeOf(const std::string& reason) {
    const auto separator = reason.rfind('_');
    // A reason that ends in "_" has no digits to parse; "ERROR_12" goes on and yields 12.
    if (separator == std::string::npos || separator + 1 == reason.size())
        return std::nullopt;
    return Strings::TryParseInt(std::string_view(reason).substr(separator + 1));
}

std::string CouponHandler::ErrorMessageOf(const std::optional<std::string>& reason) {
    const auto& localization = Core::ServiceLocator::Get<Localization>();
    if (const auto code = reason ? ErrorCodeOf(*reason) : std::nullopt) {
        std::string text = localization.GetString("M_OPTION_COUPON_ERRORCODE_" + std::to_string(*code), std::string());
        if (!text.empty())
            return text;
    }
    return localization.GetString("M_OPTION_COUPON_ERRORCODE_DEFAULT");
}

} // namespace VEXO::Game
