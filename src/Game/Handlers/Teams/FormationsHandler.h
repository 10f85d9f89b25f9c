#pragma once

#include "Game/Teams/TeamModel.h"
#include "SQLite/Formation.h"

#include <algorithm>
#include <span>

namespace VEXO::inline Engine {
class RectTransform;
}

namespace VEXO::Game {

struct Manager;

/// The rules of formations.
class FormationsHandler {
public:
    using Offsets = SQLite::Formation::Slots<float>;

    /// Such as "4-2-3-1": the size of each line, less the empty lines of the midfield.
    static std::string GetFormationName(const SQLite::Formation& formation);
    /// The goalkeeper and those off the pitch count nowhere.
    static std::string GetFormationName(std::span<const std::int64_t> positions);
    static std::string GetFormationName(int defenders, int defensiveMidfielders, int midfielders,
                                        int attackingMidfielders, int forwards);
    /// Empty for a tactic without positions.
    static std::string GetFormationNameFromTactic(const Server::Tactic& tactic);

    /// A fingerprint of the line-up, whatever the order of its slots.
    static double HashFormation(const SQLite::Formation& formation);
    static double HashTacticPositions(const Server::Tactic& tactic);
    /// The index of the first formation that has the tactic's starters slot for slot, or -1.
    static int FindFormation(const std::vector<Ref<SQLite::Formation>>& formations, const Server::Tactic& tactic);

    /// The eighteen slots of a new tactic.
    static PositionList GetPositionsFromFormation(const SQLite::Formation& formation);
    /// 0 for a starter whom the tactic does not place.
    static Offsets GetOffsetsXFromTactic(const Server::Tactic& tactic);
    static Offsets GetOffsetsYFromTactic(const Server::Tactic& tactic);

    /// False without a manager.
    static bool IsManagerFavourite(const Ref<Manager>& manager, const std::string& formationName);

    /// Lays out the markers of a small pitch, the goalkeeper's first. The nearer ones are drawn over the farther.
    static void RenderPlayersPositions(const Offsets& offsetsX, const Offsets& offsetsY,
                                       const std::vector<RectTransform>& markers, const RectTransform& container);
};

} // namespace VEXO::Game
