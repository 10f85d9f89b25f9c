/*
 * Decides whether a failed use of an item gets a notice of its own. Each entry point returns true
 * when it has taken the error and false when it leaves it to the caller; the notice itself is
 * started without being awaited, so the answer comes back before the popup has closed.
 */
#include "Game/ErrorHandling/ItemsApiErrorHandler.h"

#include "Server/ErrorCodes.h"

namespace VEXO::Game {

namespace {

using Server::ErrorCodeGameServer;

GenericInfoPopupConfig Notice(const char* description, const char* title = "$M_COMMON_NOTICE_TITLE",
                              const char* confirmText = "$COMMON_CONFIRM") {
    return {.PopupTitle = title,
            .PopupDescription = description,
            .ConfirmButtonText = confirmText,
            .EnabledButtons = InfoButtons::Confirm};
}

// Picks the words by code; only some cases replace the default title, and only the restricted item
// also replaces the button's text.
GenericInfoPopupConfig NoticeOf(ErrorCodeGameServer code) {
    switch (code) {
    case ErrorCodeGameServer::ITEM_IS_EXPIRED:
        return Notice("$M_NOTICE_ITEM_EXPIRATION");
    case ErrorCodeGameServer::PLAYER_COUNT_IS_OVER:
        return Notice("$PLAYER_COUNT_IS_OVER");
    case ErrorCodeGameServer::COACH_COUNT_IS_OVER:
        return Notice("$COACH_COUNT_IS_OVER");
    case ErrorCodeGameServer::RECRUIT_COUNT_IS_OVER:
        return Notice("$RECRUIT_COUNT_IS_OVER");
    case ErrorCodeGameServer::INVALID_DAILY_BASE_PRICE_INFO:
        return Notice("$M_DRAFTPACK_PLAYERLIST_POPUP_DESC", "$M_DRAFTPACK_PLAYERLIST_POPUP_TITLE");
    case ErrorCodeGameServer::RESTRICTED_ITEM:
        return Notice("$M_BAN_USE_ITEM_POPUP_DESC", "$M_BAN_USE_ITEM_POPUP_TITLE", "$M_BAN_USE_ITEM_POPUP_OK");
    default:
        // Any other code ends here, so a server error is never left without a notice.
        return Notice("$ITEM_COMMON_ERROR_INFO");
    }
}

} // namespace

bool ItemsApiErrorHandler::TryInterceptItemUseError(const ApiError& error) {
    if (error.Type != ApiErrorType::Server)
        return false;
    // The cast is unchecked: a number that matches no case simply reaches the default notice.
    Show(NoticeOf(static_cast<ErrorCodeGameServer>(error.Code))).Forget();
    return true;
}

bool ItemsApiErrorHandler::TryInterceptItemMultiUseError(const ApiError& error) {
    // With several items, other server errors are left to the caller, unlike in the single use
    // above.
    if (error.Type != ApiErrorType::Server || !error.HasCode(ErrorCodeGameServer::RESTRICTED_ITEM))
        return false;
    Show(Notice("$M_BAN_USE_ITEM_FAIL_POPUP_DESC", "$M_BAN_USE_ITEM_FAIL_POPUP_TITLE", "$M_BAN_USE_ITEM_FAIL_POPUP_OK"))
        .Forget();
    return true;
}

Task<> ItemsApiErrorHandler::Show(GenericInfoPopupConfig notice) {
    // Waits out a change of screen, so that the popup is not requested in the middle of one.
    co_await WaitWhile([this] { return _screenManager->IsNavigating(); });
    co_await _screenManager->OpenPopup(std::move(notice));
}

} // namespace VEXO::Game
