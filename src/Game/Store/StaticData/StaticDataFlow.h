#pragma once

#include "Core/ServiceLocator.h"
#include "Core/Store/BaseFlow.h"

namespace VEXO::Game {

class StaticDataApiWrapper;
struct ItemsUpdatedAction;

/// Turns static resource records, from any reply or push, into update actions, and fetches the item rows that other
/// item rows refer to. Register it after `StaticDataState::Store`.
class StaticDataFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    void OnItemsUpdated(const ItemsUpdatedAction& action);

    Core::Inject<StaticDataApiWrapper> _staticDataApiWrapper;
};

} // namespace VEXO::Game
