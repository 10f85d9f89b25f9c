#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/TeamColor/TeamColorBoostHandler.h"

namespace VEXO::Game::UI {

class CdnImage;

/// The emblem of a team colour at one level, with its club's crest, its flag or its own icon.
class TeamColorCategoryEmblemContainer final : public Core::UI::ComponentEx {
public:
    /// `catchAll` is that of the team that has the colour. A faulty row is logged, and leaves the emblem incomplete.
    void SetData(std::int64_t level, std::int64_t teamColorBoostStaticDataId, const CatchAllAssignment& catchAll) const;

private:
    void Show(const Server::StaticTEAMCOLORBOOSTS& row, std::int64_t level, const CatchAllAssignment& catchAll) const;

    Bound<CdnImage> _nationIcon{this, "nationIcon"};
    Bound<CdnImage> _specialIcon{this, "specialIcon"};
    Bound<Image> _gradeIcon{this, "gradeIcon"};
    Bound<Image> _emblemIcon{this, "emblemIcon"};
    Bound<bool> _useBigEmblems{this, "useBigEmblems"};
};

} // namespace VEXO::Game::UI
