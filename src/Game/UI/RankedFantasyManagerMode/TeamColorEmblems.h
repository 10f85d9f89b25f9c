#pragma once

#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/UI/TeamColor/TeamColorCategoryEmblemContainer.h"

namespace VEXO::Game::UI {

/// The first colour that an eleven earns in each category.
class TeamColorEmblems final : public Component {
public:
    void SetData(const TeamColorBoostingCommonDerivativeState& colors) const;

private:
    Bound<std::vector<TeamColorCategoryEmblemContainer>> _emblems{this, "emblems"};
};

} // namespace VEXO::Game::UI
