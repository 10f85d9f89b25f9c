#pragma once

#include "Core/Store/BaseFlow.h"

#include <cstdint>

namespace VEXO::Game {

/// Hires a candidate of the current slate.
struct TrainingCoachHireConfirmedAction {
    std::int64_t TrainerCandidateCode = 0;
    /// Set when the client has promoted the next slate itself, since it holds none.
    bool IsReplaced = false;
};

/// Sends a hire and closes the hire popup with its outcome. The new coach arrives with the server's trainer list.
class TrainingCoachHireFlow final : public Core::Store::BaseFlow {
private:
    void OnActivated() override;
    Task<> OnHireConfirmed(TrainingCoachHireConfirmedAction action);

    bool _isHiring = false;
};

} // namespace VEXO::Game
