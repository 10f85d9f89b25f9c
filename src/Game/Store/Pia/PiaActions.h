#pragma once

#include <optional>
#include <string>

namespace VEXO::Game {

struct PiaAgreementUpdateRequestedAction {};
struct PiaAgreementTimeUpdatedAction {
    /// None when the server did not say.
    std::optional<std::string> UpdatedAt;
};
struct PiaAgreementConfirmedAction {};

} // namespace VEXO::Game
