#pragma once

namespace VEXO::Game {

/// The guide is over, or there was none to show.
struct TutorialGuideFinishedAction {};

} // namespace VEXO::Game
