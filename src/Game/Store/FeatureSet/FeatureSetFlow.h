#pragma once

#include "Core/Store/BaseFlow.h"

namespace VEXO::Game {

/// Takes over the server's feature switches once the static data is loaded, and closes the screens of the features that
/// they block. A later change of the table waits for the next login.
class FeatureSetFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    void OnStaticDataLoadingFinished() const;
};

} // namespace VEXO::Game
