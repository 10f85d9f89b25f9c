#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

enum class IntensiveMarketResetReason;

/// Resets the card's intensive training under the loading overlay, before the card is sold, released or spent, and
/// tells whether it was reset. After an answer lost on its way it waits for the account's reloads, which bring the
/// card without its training if the server reset it: the caller goes on as the answer would have let it, and never asks
/// again.
Task<bool> ResetIntensiveTraining(Ref<PlayerExpanded> card, IntensiveMarketResetReason reason, CancellationToken token);

} // namespace VEXO::Game
