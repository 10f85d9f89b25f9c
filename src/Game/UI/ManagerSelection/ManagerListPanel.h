#pragma once

#include "Game/Localization/LocalizedText.h"
#include "Game/Teams/Manager.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {

/// The licensed managers under their four filters. It follows `ManagerSelectionState`, and a tap on a row picks that
/// manager there.
class ManagerListPanel final : public Core::UI::ComponentEx {
public:
    /// With his id, just before he is picked.
    Event<std::int64_t> ManagerTapped;

private:
    void Start() override;
    void OnManagersChanged();
    /// Each label follows its own filter; the nation's also names the nation of a league chosen among all nations.
    void ShowNationFilter() const;
    void OnLeagueFilterIdChange(std::int64_t leagueId) const;
    void OnAbilityFilterIdChange(std::int64_t abilityId) const;
    void OnFormationFilterIdChange(std::int64_t formationId) const;
    void ShowList();
    bool IsPicked(std::int64_t managerId) const;

    Bound<bool> _marksAppointed{this, "marksAppointed"};
    Bound<AdaptiveScroll> _list{this, "list"};
    Bound<Button> _countriesButton{this, "countriesButton"};
    Bound<Button> _leaguesButton{this, "leaguesButton"};
    Bound<Button> _formationsButton{this, "formationsButton"};
    Bound<Button> _attributesButton{this, "attributesButton"};
    Bound<LocalizedText> _countriesText{this, "countriesText"};
    Bound<LocalizedText> _leaguesText{this, "leaguesText"};
    Bound<LocalizedText> _formationsText{this, "formationsText"};
    Bound<LocalizedText> _attributesText{this, "attributesText"};
    std::vector<std::int64_t> _managersList;
    std::int64_t _appointedIndex = NoManager;
};

} // namespace VEXO::Game::UI
