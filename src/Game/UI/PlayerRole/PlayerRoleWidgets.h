#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game::UI {

class LivePerformanceIcon;

/// The captain's panel: whether he is a leader, and his rating.
class CaptainRoleContainer final : public Core::UI::ComponentEx {
public:
    void Setup(const PlayerExpanded& player, bool isLeader, const std::string& ovrText,
               std::optional<Color> ovrColor = std::nullopt) const;

private:
    Bound<Image> _captainImage{this, "captainImage"};
    Bound<Sprite> _leadershipSprite{this, "leadershipSprite"};
    Bound<Sprite> _noLeadershipSprite{this, "noLeadershipSprite"};
    Bound<Color> _leadershipColor{this, "leadershipColor"};
    Bound<Color> _noLeadershipColor{this, "noLeadershipColor"};
    Bound<Text> _leadershipText{this, "leadershipText"};
    Bound<Text> _ovrText{this, "ovrText"};
    Bound<LivePerformanceIcon> _livePerformanceIcon{this, "livePerformanceIcon"};
};

/// A row of segments, the first ones filled: how well a player takes a kick, from 0 to 5.
class CompetencyContainer final : public Component {
public:
    void Setup(int level) const;

private:
    Bound<std::vector<Node>> _segments{this, "segments"};
    Bound<Color> _filledColor{this, "filledColor"};
    Bound<Color> _emptyColor{this, "emptyColor"};
};

} // namespace VEXO::Game::UI
