/*
 * Turns a user's server records into what the profile screens show: percentages, an icon, the
 * leading ranked mode, ordered seasons and matches, opponents and tactic names. The functions are
 * free, keep no state and hand back new values, so they can be called in any order. Ranked modes
 * are compared by division number, where a smaller number is better; DivisionOf supplies that
 * number and DefaultFantasyMode picks the smallest. HighestRankMode makes the same kind of choice
 * from season histories instead of the profile.
 */
#include "Game/Handlers/UserInfo/UserInfoRules.h"

#include "Game/ConstantData/TacticConstants.h"
#include "Game/Handlers/Rank/RankHandler.h"
#include "Server/MatchFactRecords.h"
#include "Server/TeamRecords.h"
#include "Server/UserProfileRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace VEXO::Game::UserInfoRules {

namespace {

// As the largest value it fails every "less than" test, so a mode without a division cannot
// displace one that has it.
constexpr std::int64_t Unplaced = std::numeric_limits<std::int64_t>::max();

// Both ends belong to the range.
bool IsIn(std::int64_t type, std::int64_t first, std::int64_t last) {
    return type >= first && type <= last;
}

} // namespace

int WinRate(std::int64_t wins, std::int64_t draws, std::int64_t losses) {
    // Draws count as games but not as wins: 5 wins, 2 draws and 3 losses give 5 of 10, hence 50.
    // One win and two losses give 33.3, rounded down to 33.
    const std::int64_t total = wins + draws + losses;
    if (total == 0)
        return 0;
    return static_cast<int>(std::floor(static_cast<float>(wins) / static_cast<float>(total) * 100.0f));
}

std::optional<ExpGauge> ExpGaugeOf(std::int64_t exp, std::optional<std::int64_t> requiredExp) {
    if (!requiredExp)
        return std::nullopt;
    // Returning here also keeps the division below from a zero or negative divisor.
    if (*requiredExp <= 0)
        return ExpGauge{1, 100};
    // The ratio is not capped: 50 of 200 gives 0.25 and 25, while 300 of 200 gives 1.5 and 150.
    // The percentage drops its fraction.
    const float ratio = static_cast<float>(exp) / static_cast<float>(*requiredExp);
    return ExpGauge{ratio, static_cast<int>(ratio * 100.0f)};
}

std::int64_t ProfileIconId(const Ref<Server::UserProfile>& profile) {
    if (!profile)
        return 0;
    // An icon id of 0 means that none was chosen, so the club is asked next.
    if (profile->AccountSummary && profile->AccountSummary->Iconid != 0)
        return profile->AccountSummary->Iconid;
    return profile->ClubLeague ? profile->ClubLeague->Teamcode : 0;
}

const char* RankTypeOf(FantasyMode mode) {
    switch (mode) {
    case FantasyMode::OneVsOne:
        return RankDivisionsTypes::RankTypeGroup;
    case FantasyMode::TwoVsTwo:
        return RankDivisionsTypes::RankType2VS2;
    case FantasyMode::Manager:
        return RankDivisionsTypes::RankTypeManager;
    case FantasyMode::Ssf4Vs4:
        return RankDivisionsTypes::RankTypeSsf4VS4;
    }
    // Reached for a value outside the enumeration; DivisionOf answers such a value with the same
    // exception.
    throw std::out_of_range("division");
}

std::int64_t DivisionOf(const Server::UserProfile& profile, FantasyMode mode) {
    const Server::UserProfile_GroupRankedLeague* league = nullptr;
    switch (mode) {
    case FantasyMode::OneVsOne:
        league = profile.GroupRankedLeague.Get();
        break;
    case FantasyMode::TwoVsTwo:
        league = profile.GroupRankedLeague2Vs2.Get();
        break;
    case FantasyMode::Manager:
        league = profile.GroupRankedManagerLeague.Get();
        break;
    case FantasyMode::Ssf4Vs4:
        league = profile.SsfGroupRankedLeague4Vs4.Get();
        break;
    default:
        throw std::out_of_range("division");
    }
    // A user still in placement is treated like one without a league record.
    return league && !league->IsPlacement ? league->Division : Unplaced;
}

FantasyMode DefaultFantasyMode(const Server::UserProfile& profile) {
    FantasyMode best = FantasyMode::OneVsOne;
    std::int64_t bestDivision = DivisionOf(profile, best);
    // The street mode is a tab of its own but takes no part in choosing the first one.
    for (const FantasyMode mode : {FantasyMode::OneVsOne, FantasyMode::TwoVsTwo, FantasyMode::Manager}) {
        // The strict comparison lets the earlier mode keep a tie: with divisions 3, 3 and 2 the
        // third mode wins, with 3, 3 and 4 the first one stays.
        if (const std::int64_t division = DivisionOf(profile, mode); division < bestDivision) {
            best = mode;
            bestDivision = division;
        }
    }
    return best;
}

bool ShowsRosterNotice(const Server::UserProfile& profile) {
    // A map without the fantasy team's entry counts as an inactive team.
    return !profile.IsLatestRosterSeason && profile.ActiveTeams.contains("1") && profile.ActiveTeams.at("1");
}

std::string HighestRankMode(const RankedSeasons& seasons) {
    std::string result = RankDivisionsTypes::RankTypeGroup;
    std::int64_t best = Unplaced;
    for (const auto& [rankType, list] : seasons) {
        std::vector<Ref<Server::SeasonHistory>> joined;
        // Seasons the user did not join must go first, or their divisions would compete with the
        // ones played.
        std::ranges::copy_if(list, std::back_inserter(joined), [](const auto& season) { return season->Joined; });
        if (joined.empty())
            continue;
        const auto first = std::ranges::min(joined, [](const auto& left, const auto& right) {
            return left->Division != right->Division ? left->Division < right->Division
                                                     : left->Seasonid > right->Seasonid;
        });
        // Division 0 is not accepted as a rank. The strict comparison leaves a tie with the rank
        // type that comes first in the list.
        if (first->Division != 0 && first->Division < best) {
            best = first->Division;
            result = rankType;
        }
    }
    return result;
}

std::vector<Ref<Server::SeasonHistory>> SeasonsNewestFirst(std::vector<Ref<Server::SeasonHistory>> seasons) {
    // Null entries must be gone before the sort, which reads the id through each element. The list
    // is a copy of the caller's, which stays as it was.
    std::erase(seasons, nullptr);
    std::ranges::stable_sort(seasons, std::greater(), &Server::SeasonHistory::Seasonid);
    return seasons;
}

std::vector<Ref<Server::MatchHistoryElement>> RecentMatches(const MatchMap* history, const MatchMap& histories) {
    std::vector<Ref<Server::MatchHistoryElement>> matches;
    std::set<std::string> listed;
    const auto add = [&](const MatchMap& map) {
        for (const auto& [id, match] : map) {
            // The null test stands first so that an empty entry does not use up its id and hide a
            // real match in the second map. When both maps hold an id, the entry of the first map
            // added is the one kept.
            if (match && listed.insert(id).second)
                matches.push_back(match);
        }
    };
    if (history)
        add(*history);
    add(histories);
    // Sorting has to precede the cut, so that the oldest matches are the ones dropped: 15 and 12
    // matches with 4 in common make 23, of which the newest 20 remain.
    std::ranges::stable_sort(matches, std::greater(), &Server::MatchHistoryElement::Matchedat);
    if (matches.size() > MaxRecentMatches)
        matches.resize(MaxRecentMatches);
    return matches;
}

Opponent OpponentOf(const Server::MatchHistoryElement& match) {
    constexpr std::int64_t HomeSide = 1;
    // The opponent is the side that is not the user's own.
    const auto& side = match.Myside == HomeSide ? match.Away : match.Home;
    Opponent opponent{.CrestCode = side ? side->Crestcode : 0};
    const bool listsAccounts = side && !side->Accounts.empty();
    const std::int64_t type = match.Matchtype;
    // Types 160 to 166 depend on the side as well: type 162 is league-like when the side lists
    // accounts and not when it lists none.
    opponent.IsLeagueLike = IsIn(type, 10, 14) || IsIn(type, 311, 313) || (IsIn(type, 160, 166) && listsAccounts);
    if (!opponent.IsLeagueLike && listsAccounts)
        opponent.Account = side->Accounts.front();
    return opponent;
}

TacticName TacticNameOf(const Ref<Server::Tactic>& tactic, int slot) {
    // An empty name is treated like a missing one.
    if (tactic && tactic->Name && !tactic->Name->empty())
        return {*tactic->Name, false};
    // The range check must precede the lookup, since valid slots run from 0 to one below the
    // maximum.
    if (slot < 0 || slot >= TacticConstants::MaxTacticNumber)
        return {};
    return {TacticConstants::DefaultNames.at(slot), true};
}

} // namespace VEXO::Game::UserInfoRules
