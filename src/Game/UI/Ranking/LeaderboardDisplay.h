#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Server {
struct Top100;
}

namespace VEXO::Game::UI {

/// A top 100, whose rows come in one by one; or the reason why there is none.
class LeaderboardDisplay final : public Core::UI::ComponentEx {
public:
    using ClickHandler = std::function<void(const std::string& accountId)>;

    /// For the rows of the next ranking.
    void SetClickHandler(ClickHandler handler) { _scrollItemClickHandler = std::move(handler); }
    /// While the server restricts leaderboards, it shows no rows whatever it is given.
    void SetRankingInfo(std::vector<Ref<Server::Top100>> top100);
    void Clear() const {
        if (_scroll->IsInitialized())
            _scroll->CleanUp();
    }
    void Hide() const { _scroll->SetActive(false); }

private:
    Bound<AdaptiveScroll> _scroll{this, "leaderboardRows"};
    Bound<TimeSpan> _delayBetweenItems{this, "delayBetweenItems", 30_ms};
    ClickHandler _scrollItemClickHandler;
};

} // namespace VEXO::Game::UI
