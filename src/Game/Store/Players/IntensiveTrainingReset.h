#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

enum class IntensiveMarketResetReason;

/// Ends a card's intensive training before the card is spent, under the loading overlay, and tells whether it ended.
/// After an answer that was lost, it ended once the account's reloads bring the card without it: the card then goes
/// on to where it was taken, as after the answer.
Task<bool> EndIntensiveTraining(Ref<PlayerExpanded> card, IntensiveMarketResetReason reason, CancellationToken token);

} // namespace VEXO::Game
