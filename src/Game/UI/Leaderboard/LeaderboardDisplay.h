#pragma once

#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/RankedFantasyManagerMode/ManagerModeMatchChampionRankingListItem.h"
#include "Server/RankedRecords.h"

namespace VEXO::Game::UI {

/// A mode's top hundred, or the reason why there is none to show.
class LeaderboardDisplay final : public Core::UI::ComponentEx {
public:
    using ClickHandler = ManagerModeMatchChampionRankingListItem::ClickHandler;

    /// For the rows of the next ranking.
    void SetClickHandler(ClickHandler handler) { _scrollItemClickHandler = std::move(handler); }
    /// Shows no rows while the server restricts leaderboards.
    void SetRankingInfo(const Ref<Server::GroupRankedChampionsTop100>& ranking);
    void Clear() const { _scroll->CleanUp(); }
    void Hide() const { _scroll->SetActive(false); }

private:
    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<Node> _noRecordsField{this, "noRecordsField"};
    Bound<TimeSpan> _delayBetweenItems{this, "delayBetweenItems", 30_ms};
    ClickHandler _scrollItemClickHandler;
};

} // namespace VEXO::Game::UI
