#include "Core/UI/Popup.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/MatchPopups.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/UI/RankedFantasyManagerMode/MatchViews.h"

#include <array>

namespace VEXO::Game::UI {
namespace {

using Info = PlayersInMatchInfo;

/// A row of the table: a total of the players, the share of another total that it makes, or else the possession.
struct Fact {
    const char* LabelKey;
    int Info::* Total = nullptr;
    int Info::* OutOf = nullptr;

    bool IsPercents() const { return !Total || OutOf; }
};

constexpr std::array Facts = {
    Fact{"$M_MANAGER_MATCHFACT_POSSESSION"},
    Fact{"$M_MANAGER_MATCHFACT_SHOTS", &Info::ShotAttempts},
    Fact{"$M_MANAGER_MATCHFACT_SHOTSONTARGET", &Info::ShotsOnGoal},
    Fact{"$M_MANAGER_MATCHFACT_SHOTACCURAY", &Info::Goal, &Info::ShotAttempts},
    Fact{"$M_MANAGER_MATCHFACT_PASSACCURAY", &Info::PassCompleted, &Info::PassAttempts},
    Fact{"$M_MANAGER_MATCHFACT_TAKCLES", &Info::Tackle},
    Fact{"$M_MANAGER_MATCHFACT_CORNERS", &Info::Corners},
    Fact{"$M_MANAGER_MATCHFACT_OFFSIDES", &Info::Offside},
    Fact{"$M_MANAGER_MATCHFACT_FOULS", &Info::Foul},
    Fact{"$M_MANAGER_MATCHFACT_YELLOWCARDS", &Info::YellowCard},
    Fact{"$M_MANAGER_MATCHFACT_REDCARDS", &Info::RedCard},
    Fact{"$M_MANAGER_MATCHFACT_INJURIES", &Info::Injury},
};

int CalculatePercent(int attempted, int completed) {
    if (attempted == 0)
        return 0;
    return static_cast<int>(std::floor(static_cast<float>(completed) / static_cast<float>(attempted) * 100));
}

int ValueOf(const Fact& fact, const MatchupPlayersState& players, int side) {
    if (!fact.Total) {
        const bool isHome = side == MatchupConstants::HomeSide;
        return (isHome ? players.AdditionalHomeInfo : players.AdditionalAwayInfo).SidePossessionOverall;
    }
    const int total = players.TotalOf(side, fact.Total);
    return fact.OutOf ? CalculatePercent(players.TotalOf(side, fact.OutOf), total) : total;
}

/// Both sides' values of one fact, over a bar that grows from the side that leads. A tie counts for the second.
class ManagerModeMatchFactsScrollItem final : public Component {
public:
    void SetLabel(const std::string& key) const { _label->SetKey(key); }

    void SetData(int myData, int opponentData, bool isPercents) const {
        const char* unit = isPercents ? "%" : "";
        _leftText->SetText(std::to_string(myData) + unit);
        _rightText->SetText(std::to_string(opponentData) + unit);

        const double whole = std::max(isPercents ? 100 : myData + opponentData, 1);
        SetProgress(std::max(myData, opponentData) / whole, myData > opponentData);
    }

    void SetNoData() const {
        _leftText->SetText("-");
        _rightText->SetText("-");
        SetProgress(0, false);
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
        for (const Fact& fact : Facts) {
            _rows.push_back(_rowTemplate->Instantiate<ManagerModeMatchFactsScrollItem>(_list->Content()));
            _rows.back()->SetLabel(fact.LabelKey);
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

        const bool isHomeFirst = !*_finalMatchFacts || IsUserAtHome(match);
        _myTeamName->SetText(SideName(isHomeFirst ? *match->Home : *match->Away));
        _opponentTeamName->SetText(SideName(isHomeFirst ? *match->Away : *match->Home));

        const int first = isHomeFirst ? MatchupConstants::HomeSide : MatchupConstants::AwaySide;
        const int second = isHomeFirst ? MatchupConstants::AwaySide : MatchupConstants::HomeSide;
        for (std::size_t row = 0; row < Facts.size(); ++row) {
            const Fact& fact = Facts[row];
            _rows[row]->SetData(ValueOf(fact, players, first), ValueOf(fact, players, second), fact.IsPercents());
        }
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
