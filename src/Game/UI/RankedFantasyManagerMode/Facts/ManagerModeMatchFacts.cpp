#include "Core/UI/Popup.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/MatchPopups.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/UI/RankedFantasyManagerMode/Facts/MatchFactRows.h"
#include "Game/UI/RankedFantasyManagerMode/MatchViews.h"

namespace VEXO::Game::UI {
namespace {

/// Both sides' values of one fact, over a bar that grows from the side that leads. A tie counts for the second.
class ManagerModeMatchFactsScrollItem final : public Component {
public:
    void SetData(const MatchFactRow& row) const {
        _label->SetKey(row.LabelKey);
        _leftText->SetText(row.Left);
        _rightText->SetText(row.Right);
        SetProgress(row.Progress, row.IsToLeft);
        GetNode().Set("hasData", true);
    }

    /// Keeps the row's name, so that the table still reads as one.
    void SetNoData() const {
        _leftText->SetText("-");
        _rightText->SetText("-");
        GetNode().Set("hasData", false);
    }

private:
    void SetProgress(double progress, bool isToLeft) const {
        GetNode().Set("progress", progress);
        GetNode().Set("isToLeft", isToLeft);
    }

    Bound<LocalizedText> _label{this, "factName"};
    Bound<Text> _leftText{this, "leftText"};
    Bound<Text> _rightText{this, "rightText"};
};
VEXO_COMPONENT(ManagerModeMatchFactsScrollItem)

/// Compares the two sides by what the feed has reported of their players.
class ManagerModeMatchFacts final : public Core::UI::ComponentEx {
    void Start() override {
        for (const MatchFactRow& row : MatchFactRows({}, MatchupConstants::HomeSide)) {
            _rows.push_back(_rowTemplate->Instantiate<ManagerModeMatchFactsScrollItem>(_list->Content()));
            _rows.back()->SetData(row);
        }
        if (*_useRelayServerData)
            Subscribe<MatchupPlayersState>(&ManagerModeMatchFacts::ShowMatchFacts);
        else
            ShowMatchFacts();
    }

    void ShowMatchFacts() {
        const auto match = GetState<MatchupState>().CurrentMatch;
        const auto& players = GetState<MatchupPlayersState>();
        if (!match || players.PlayerIndexMap.empty())
            return SetNoData();

        const int first = FirstColumnSide(*_finalMatchFacts, IsUserAtHome(match));
        const bool isHomeFirst = first == MatchupConstants::HomeSide;
        _myTeamName->SetText(SideName(isHomeFirst ? *match->Home : *match->Away));
        _opponentTeamName->SetText(SideName(isHomeFirst ? *match->Away : *match->Home));

        const std::vector<MatchFactRow> rows = MatchFactRows(players, first);
        for (std::size_t row = 0; row < rows.size(); ++row)
            _rows[row]->SetData(rows[row]);
    }

    void SetNoData() const {
        for (const auto& row : _rows)
            row->SetNoData();
    }

    Bound<Text> _myTeamName{this, "myTeamName"};
    Bound<Text> _opponentTeamName{this, "opponentTeamName"};
    Bound<ScrollRect> _list{this, "facts"};
    Bound<Template> _rowTemplate{this, "rowTemplate"};
    /// Puts the user's side first, in place of the home side.
    Bound<bool> _finalMatchFacts{this, "finalMatchFacts"};
    /// Follows the match in play.
    Bound<bool> _useRelayServerData{this, "useRelayServerData"};

    std::vector<Handle<ManagerModeMatchFactsScrollItem>> _rows;
};
VEXO_COMPONENT(ManagerModeMatchFacts)

class RankedManagerHudGameRecordPopup final : public Core::UI::HalfPopupOf<ManagerModeMatchFactsConfig> {};
VEXO_SCREEN(RankedManagerHudGameRecordPopup)

} // namespace
} // namespace VEXO::Game::UI
