#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Ref.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace VEXO::Server {
struct UserProfile;
struct SeasonHistory;
struct Tactic;
struct MatchHistoryElement;
struct MatchHistoryElementSide_Account;
} // namespace VEXO::Server

namespace VEXO::Game {

/// What the profile screens work out from a user's records.
namespace UserInfoRules {

/// The crest that stands in for a user who has chosen none and has no club.
inline constexpr std::int64_t DefaultProfileCrest = 113715;
/// The most matches that the recent record lists.
inline constexpr int MaxRecentMatches = 20;

/// The whole percentage of games won, in single precision; 0 without games.
int WinRate(std::int64_t wins, std::int64_t draws, std::int64_t losses);

struct ExpGauge {
    float Ratio = 0;
    int Percentage = 0;
};
/// Nothing without a required experience; a required experience of 0 fills the gauge.
std::optional<ExpGauge> ExpGaugeOf(std::int64_t exp, std::optional<std::int64_t> requiredExp);

/// The profile's icon, else its club's crest, else 0.
std::int64_t ProfileIconId(const Ref<Server::UserProfile>& profile);

/// The ranked modes of the fantasy team's panel, in the order of its tabs.
enum class FantasyMode { OneVsOne, TwoVsTwo, Manager, Ssf4Vs4 };
inline constexpr std::array FantasyModes{FantasyMode::OneVsOne, FantasyMode::TwoVsTwo, FantasyMode::Manager,
                                         FantasyMode::Ssf4Vs4};
const char* RankTypeOf(FantasyMode mode);
/// The mode's division, or the largest number when the user is not placed in it.
std::int64_t DivisionOf(const Server::UserProfile& profile, FantasyMode mode);
/// The mode of the best division; the earlier one of a tie, and the first without any.
FantasyMode DefaultFantasyMode(const Server::UserProfile& profile);

/// A profile of an older roster season whose fantasy team is active: its panels show a notice alone.
bool ShowsRosterNotice(const Server::UserProfile& profile);

using RankedSeasons = std::vector<std::pair<std::string, std::vector<Ref<Server::SeasonHistory>>>>;
/// The rank type whose best joined season (by division, then the latest) stands highest; "normal" without any.
std::string HighestRankMode(const RankedSeasons& seasons);
/// Newest first.
std::vector<Ref<Server::SeasonHistory>> SeasonsNewestFirst(std::vector<Ref<Server::SeasonHistory>> seasons);

using MatchMap = OrderedMap<std::string, Ref<Server::MatchHistoryElement>>;
/// The matches of both maps, each once, newest first, at most twenty. A match that both maps hold is one match the
/// user played: listing it twice would show a game that never happened and push an older one out of the twenty.
std::vector<Ref<Server::MatchHistoryElement>> RecentMatches(const MatchMap* history, const MatchMap& histories);

/// Whom a match was played against, as a row shows it.
struct Opponent {
    /// Against a team of the computer: it is named by its crest, and tapping the row opens nothing.
    bool IsLeagueLike = false;
    std::int64_t CrestCode = 0;
    /// Null against a team of the computer, and against a side that lists nobody.
    Ref<Server::MatchHistoryElementSide_Account> Account;
};
Opponent OpponentOf(const Server::MatchHistoryElement& match);

/// A tactic's own name is shown as it is; a tactic without one is named by the key of its slot's default name, which
/// is empty for an unknown slot.
struct TacticName {
    std::string Text;
    bool IsKey = false;
};
TacticName TacticNameOf(const Ref<Server::Tactic>& tactic, int slot);

} // namespace UserInfoRules

} // namespace VEXO::Game
