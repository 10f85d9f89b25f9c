#pragma once

namespace VEXO::Game {

/// Puts each feature's client into the service locator. The clients have no state, and look for the REST provider
/// and whatever else they need only when they are called.
void RegisterApiClients();

} // namespace VEXO::Game
