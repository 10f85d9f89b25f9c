#pragma once

#include "Game/Rest/Api.h"

namespace VEXO::Game {

/// The texts of failures, for popups and for the log.
class ErrorFormatter {
public:
    /// Markup: the text of the error's code, with "(code, hash)" on a line of its own; without a code, the text of
    /// its reason.
    static std::string GetFormattedApiError(const ApiError& apiError);
    /// For the log. A C++ failure carries no stack trace, so the text is its message alone.
    static std::string GetFormattedException(const std::exception_ptr& exception) { return MessageOf(exception); }
};

} // namespace VEXO::Game
