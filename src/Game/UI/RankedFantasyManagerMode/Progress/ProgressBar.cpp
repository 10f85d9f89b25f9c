/*
 * Turns a cycle's matches into results, and results into a row of tiles with a tally. `ResultsOf`
 * pads its list with `Unplayed`, and `SetData` counts that padding as the games left. The tiles
 * are made once in `OnCreate`; after that they are only switched on or off and restyled.
 */
#include "Game/UI/RankedFantasyManagerMode/Progress/ProgressBar.h"

#include <algorithm>
#include <array>

namespace VEXO::Game::UI {

using enum MatchResultEnum;

VEXO_COMPONENT(ManagerModeProgressBarItem)
VEXO_COMPONENT(ManagerModeProgressBar)

void ManagerModeProgressBarItem::SetStatus(MatchResultEnum result) {
    // The result's number picks the key and both colours, so all three lists must follow the
    // enum's order. The tile colours need an entry for `Unplayed` too.
    constexpr std::array Keys{"$RANK_RECORD_WIN", "$RANK_RECORD_LOSE", "$RANK_RECORD_DRAW"};
    const auto index = static_cast<std::size_t>(result);
    GetNode().SetColor(_tileColors->at(index));
    _resultLabel->SetActive(result != Unplayed);
    if (result == Unplayed)
        return;
    _resultLabel->SetKey(Keys.at(index));
    _resultLabel->SetColor(_textColors->at(index));
}

std::vector<MatchResultEnum> ManagerModeProgressBar::ResultsOf(const MatchResults& matches, std::size_t slotCount) {
    std::vector<MatchResultEnum> results;
    for (const auto& match : matches)
        results.push_back(RankHandler::ScoreToResult(match->Mygoals, match->Opponentgoals));
    // Only ever lengthens: 4 matches in 10 slots gain 6 `Unplayed`, while 12 matches stay 12.
    results.resize(std::max(results.size(), slotCount), Unplayed);
    return results;
}

void ManagerModeProgressBar::OnCreate() {
    while (_managerModeProgressBarItems.size() < RankModeConstants::MaxDivisionsMatchRound)
        _managerModeProgressBarItems.push_back(_tileTemplate->Instantiate<ManagerModeProgressBarItem>(*_tiles));
}

void ManagerModeProgressBar::SetData(const std::vector<MatchResultEnum>& gameResults) {
    for (std::size_t index = 0; index < _managerModeProgressBarItems.size(); ++index) {
        const bool isUsed = index < gameResults.size();
        _managerModeProgressBarItems[index]->SetActive(isUsed);
        _managerModeProgressBarItems[index]->SetStatus(isUsed ? gameResults[index] : Unplayed);
    }
    // Counts results beyond the last tile as well.
    const auto count = [&](MatchResultEnum result) { return std::ranges::count(gameResults, result); };
    _progressDescription->SetKey("$RANK_RECORD", {count(Win), count(Draw), count(Lose)});
    _gamesLeft->SetKey("$RANK_OPPORTUNITY", {count(Unplayed)});
}

} // namespace VEXO::Game::UI
