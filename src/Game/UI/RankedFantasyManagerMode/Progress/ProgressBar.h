#pragma once

#include "Game/Handlers/Rank/RankHandler.h"
#include "Game/Localization/LocalizedText.h"

namespace VEXO::Game::UI {

/// The tile of one match.
class ManagerModeProgressBarItem final : public Component {
public:
    void SetStatus(MatchResultEnum result);

private:
    Bound<LocalizedText> _resultLabel{this, "resultLabel"};
    /// In the order of the results.
    Bound<std::vector<Color>> _tileColors{this, "tileColors"};
    Bound<std::vector<Color>> _textColors{this, "textColors"};
};

/// The results of a cycle or a placement as a row of tiles, under their tally.
class ManagerModeProgressBar final : public Component {
public:
    /// The matches' results, padded with `Unplayed` to `slotCount`.
    static std::vector<MatchResultEnum> ResultsOf(const MatchResults& matches, std::size_t slotCount);

    /// Shows a tile for each result, as far as it has tiles.
    void SetData(const std::vector<MatchResultEnum>& gameResults);
    void SetLabelsVisible(bool isVisible) const { _labelsContainer->SetActive(isVisible); }

private:
    void OnCreate() override;

    Bound<Node> _labelsContainer{this, "labelsContainer"};
    Bound<LocalizedText> _progressDescription{this, "progressDescription"};
    Bound<LocalizedText> _gamesLeft{this, "gamesLeft"};
    Bound<Template> _tileTemplate{this, "tileTemplate"};
    Bound<Node> _tiles{this, "tiles"};
    std::vector<Handle<ManagerModeProgressBarItem>> _managerModeProgressBarItems;
};

} // namespace VEXO::Game::UI
