#pragma once

#include "sandbox/Endpoints/OddsPages.h"
#include "sandbox/Server/Backend.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

/// The web mall's events: an event tab of banners, and a cup gacha played on a board of fourteen prizes.
namespace VEXO::Sandbox::WebMall {

/// The event tab that the mall serves, and its banners: the only ones that an account can have seen.
inline constexpr auto EventTabId = "cup_events";
inline constexpr auto GachaBannerId = "cup_gacha";
inline constexpr auto NewsBannerId = "cup_news";
inline constexpr auto RulesBannerId = "cup_rules";

/// The gacha's event id, which its banner links to.
inline constexpr auto CupGachaId = "spring_cup";

/// The words that a banner picture of the event tab or of the gacha's screen carries, a heading of one or two lines
/// and a line under it; none for another picture. Pictures are named as the banners name them, without their
/// extension.
std::vector<std::string> BannerWords(std::string_view picture);

/// Where the cup's board tells its odds, below the server's address.
inline constexpr auto CupBoardOddsPath = "/notice/odds/spring-cup";
/// A slot of the cup's board: its prize, and the chance that a draw lands on it.
struct BoardChance {
    std::int64_t Itemcode;
    std::int64_t Count;
    double Chance;
};
std::vector<BoardChance> CupBoardChances();
/// The odds that a draw on the cup's board lands on each slot's prize.
OddsPages::Section CupBoardOdds();
/// How the board draws, what its draws cost, how many a day, and its milestones.
OddsPages::Section CupBoardRules();

/// The slots that the next draws land on, before the dice decide again: a test's way to know what it wins.
struct GachaLuck {
    std::deque<int> ForcedSlots;
};

inline void ForceDraws(Backend& host, std::initializer_list<int> slots) {
    auto& forced = host.Service<GachaLuck>().ForcedSlots;
    forced.insert(forced.end(), slots);
}

} // namespace VEXO::Sandbox::WebMall
