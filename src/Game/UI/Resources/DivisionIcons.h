#pragma once

#include "Game/Handlers/Rank/RankHandler.h"
#include "Game/UI/Resources/DivisionIcon.h"

namespace VEXO::Game::UI {

/// Throws `ArgumentError` for a mode that has no such emblems.
DivisionIconTemplate GetDivisionIconForGivenMode(RankDivisions division, const std::string& rankedMode,
                                                 bool chineseRegion);

/// Replaces what the container holds with a division's emblem, at rest. A value that is no division shows as unrated.
Handle<DivisionIcon> ShowDivisionIcon(const Node& container, std::int64_t division,
                                      const std::string& rankedMode = RankDivisionsTypes::RankTypeManager);

/// A step of the clubs' ladder: the shield of its tier, and its rank in that tier, counting down to 1.
class ClubRankDivisionIcon final : public Component {
public:
    void SetDivision(std::int64_t division) const;

private:
    static constexpr int RanksPerTier = 5;

    Bound<Node> _noRankObject{this, "noRankObject"};
    Bound<Image> _rankMainObject{this, "rankMainObject"};
    Bound<std::vector<Color>> _tierColors{this, "tierColors"};
    Bound<Text> _rank{this, "rank"};
};

} // namespace VEXO::Game::UI
