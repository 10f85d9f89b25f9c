#include "Game/Store/UserInfo/UserInfoFlowBase.h"

#include "Game/Navigation/GenericPopups.h"
#include "Server/ErrorCodes.h"

namespace VEXO::Game {

Task<> UserInfoFlowBase::OpenErrorPopup(ApiResult<> response) {
    // A request that got no answer has no reason to show. The central handler has told of it already, and waited for
    // the connection, unless the request kept it quiet; a cancelled one is no failure to tell of.
    const ApiError& error = *response.Error;
    if (error.Type == ApiErrorType::Network &&
        (!error.HandlingConfig.SuppressNetworkErrors || (error.Cause && IsCancellation(error.Cause))))
        co_return;
    std::string reason = response.GetErrorReason();
    // An answer without a reason still says that the server could not be asked, rather than open an empty popup.
    if (reason.empty())
        reason = "$M_SEVER_ERROR_MESSAGE_2";
    // Any other failure has no title of its own; the popup then shows its usual one.
    GenericInfoPopupConfig popup{
        .PopupTitle = "", .PopupDescription = std::move(reason), .EnabledButtons = InfoButtons::Confirm};
    // A searched name that cannot be sent, such as "..", is not an account name either.
    if (response.Error->HasCode(Server::ErrorCodeGameServer::PROFILE_NOT_FOUND) ||
        error.Reason == ApiError::UnsafePathReason) {
        popup.PopupTitle = "$M_COMMON_POPUP_TITLE";
        popup.PopupDescription = "$M_UESRINFO_PROFILE_REGISTER_NOTEXIST";
    } else if (response.Error->HasCode(Server::ErrorCodeGameServer::PROFILE_BLOCKED)) {
        popup.PopupTitle = "$M_USERINFOBLOCK_POPUP_TITLE";
        popup.PopupDescription = "$M_USERINFOBLOCK_POPUP_CONTENT";
    }
    co_await OpenPopup(std::move(popup));
}

} // namespace VEXO::Game
