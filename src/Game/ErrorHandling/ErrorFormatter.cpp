/*
 * Turns a failed call into text for the player. An error with a code is named through the server's
 * code tables and then localized, with its numbers added below; one without a code falls back to
 * its reason, and without that to a general message.
 */
#include "Game/ErrorHandling/ErrorFormatter.h"

#include "Engine/Base/Strings.h"
#include "Engine/Scene/Markup.h"
#include "Game/Localization/Localization.h"
#include "Server/ErrorCodes.h"

namespace VEXO::Game {

namespace {

/// Empty for a code that has no name.
std::string GetVariableName(int code) {
    // The first table that knows the code wins, so a number found in several takes its game server
    // name.
    for (const EnumTable* table : {&EnumTableOf(Server::ErrorCodeGameServer{}), &EnumTableOf(Server::ErrorCodeIsland{}),
                                   &EnumTableOf(Server::ErrorCodeETC{})}) {
        if (const auto* member = table->Find(code))
            return std::string(member->Name);
    }
    return {};
}

std::string GetTextByCode(const Localization& localization, const ApiError& error) {
    const std::string partner = error.ThirdPartyCode.empty() ? "" : "_" + Strings::Join(error.ThirdPartyCode, "_");
    // A code that the tables do not name still gets words; the numbers below them are for support.
    std::string message = localization.GetString("M_SERVER_ERROR_UNNAMED");
    // Goes from the particular to the general: the name with the partner's codes, such as
    // NAME_12_7, then the name alone, then the bare name as text.
    if (const std::string name = GetVariableName(error.Code); !name.empty())
        message = localization.GetString(name + partner, localization.GetString(name, name));
    // A hash below 1 is written as -1.
    return fmt::format("{}\n({}{}, {})", message, error.Code, Markup::Escape(partner),
                       error.Hash < 1 ? -1 : error.Hash);
}

} // namespace

std::string ErrorFormatter::GetFormattedApiError(const ApiError& apiError) {
    const auto& localization = Core::ServiceLocator::Get<Localization>();
    if (apiError.Code >= 1)
        return GetTextByCode(localization, apiError);
    if (apiError.Reason.empty())
        return localization.GetString("M_SEVER_ERROR_MESSAGE_2");
    // The reason serves as a key first; shown as it came, it is escaped, since the result is
    // markup.
    return localization.GetString(apiError.Reason, Markup::Escape(apiError.Reason));
}

} // namespace VEXO::Game
