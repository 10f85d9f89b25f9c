/*
 * Compares the team's salary with the cap and tells the user through timed tips, marks on cards,
 * and popups. The pitch controller keeps the latest salary of the edited squad and repaints its
 * marks when that salary, the selection, the bench grid or the pitch changes. It shows no tip
 * itself: it raises events, which a separate controller turns into calls on a WarningTip. The
 * popups share one base that fills in the salary text and wires the buttons. The marks and the tip
 * about changed cards depend on the fantasy team mode, while the popups make no such check.
 */
#include "Game/UI/FieldManagement/SalaryWarnings.h"
#include "Game/Handlers/Players/CardIndex.h"

#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/PlayerSwapHandler.h"
#include "Game/Navigation/SquadPopups.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SquadManagement/SquadManagementSelectors.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {

namespace {

constexpr TimeSpan TipShowTime = 2_s;

/// Shows its tip whenever the cards change while the saved squad is over the cap.
class SalaryCapExceededTipController final : public Core::UI::ComponentEx {
    void Start() override {
        Subscribe<PlayersState>([this] {
            const auto cards = GetState<PlayersState>().ExpandedPlayers.Get();
            // The subscription covers the whole PlayersState, so the list is compared with the
            // last one seen to ignore other updates. The exchange runs before the mode test, so a
            // list that arrives in another mode still counts as seen.
            if (std::exchange(_lastPlayersList, cards) == cards ||
                GetState<MenuState>().GameMode != GameMode::FantasyTeam)
                return;
            const auto squad = TeamSelectors::SelectCurrentTeamSquadData(Registry()).Current();
            // A salary equal to the cap is allowed: with a cap of 230, 230 hides the tip and 231
            // shows it. Without a squad the tip is hidden too.
            if (squad && CardIndex::Of(cards)->TeamSalary(*squad) > GetStore<StaticDataState::Store>().GetSalaryCap())
                _tip->Show();
            else
                _tip->Hide();
        });
    }

    Bound<WarningTip> _tip{this, "tip"};
    Ref<const PlayerList> _lastPlayersList;
};

/// What the three popups about a salary over the cap share.
template <class Config>
class SalaryPopup : public Core::UI::PopupOf<Config> {
protected:
    void SetTeamSalary(std::int64_t salary) const {
        // The base class depends on Config, so GetStore needs `this->` to be found and `template`
        // for the angle bracket to be read as a template argument list.
        _teamSalaryText->UpdateOverCapSalary(salary, this->template GetStore<StaticDataState::Store>().GetSalaryCap());
    }

    // Keeps the figure current while the popup is open. It stays in the over-cap colour even if an
    // edit brings the salary back under the cap.
    void FollowEditedSalary() {
        this->Observe(SquadManagementSelectors::SelectCurrentModifiedTeamSalary(this->Registry()),
                      [this](std::int64_t salary) { SetTeamSalary(salary); });
    }

    /// All but `confirm` close it with the default answer.
    void WireButtons(std::function<void()> confirm) const {
        // Nothing here closes the popup after a confirmation, so the callback passed in must do
        // that or start the work that ends in it.
        _confirmButton->OnClick(std::move(confirm));
        _cancelButton->OnClick([this] { this->Close(); });
        _closeButton->OnClick([this] { this->Close(); });
    }

private:
    Bound<SquadManagementSalaryInfo> _teamSalaryText{this, "teamSalaryText"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _closeButton{this, "closeButton"};
};

class SalaryOverCapConfirmationPopup final : public SalaryPopup<SalaryOverCapConfirmationPopupConfig> {
    void Start() override {
        WireButtons([] { Close({.Confirmed = true}); });
        FollowEditedSalary();
    }

    // Gives the same default answer as the cancel and close buttons.
    void OnAndroidBackButton() override { Close(); }
};

class SalaryOverCapInSquadManagementConfirmationPopup final
    : public SalaryPopup<SalaryOverCapInSquadManagementConfirmationPopupConfig> {
    void Start() override {
        WireButtons(&Save);
        FollowEditedSalary();
    }

    /// The flow closes the popup once the squad has been saved.
    static void Save() {
        const auto team = TeamSelectors::SelectCurrentTeam(Registry()).Current();
        const auto squad = SquadManagementSelectors::SelectCurrentModifiedTeamSquadData(Registry()).Current();
        // Both are needed for the request. If either is absent there is nothing to send, so the
        // popup closes at once and still reports a confirmation.
        if (team && squad)
            Dispatch(SaveFormationFromOverCapSalaryPopupRequestedAction{*squad, (*team)->Tid()});
        else
            Close({.WasConfirmed = true});
    }
};

// Shows the salary handed over in its config, fixed at opening, instead of following the edited
// squad. Its confirm button closes it with the default answer, just as the other buttons do.
class SalaryOverCapMatchStartPopup final : public SalaryPopup<SalaryOverCapMatchStartPopupConfig> {
    void Start() override {
        WireButtons([] { Close(); });
        SetTeamSalary(GetConfig()->Salary);
    }
};

} // namespace

VEXO_COMPONENT(WarningTip)
VEXO_COMPONENT(PlayersSalaryWarningsController)
VEXO_COMPONENT(SalaryCapExceededTipController)
VEXO_COMPONENT(SubstituteSelectWarningTipController)
VEXO_COMPONENT(SquadManagementSalaryInfo)
VEXO_SCREEN(SalaryOverCapConfirmationPopup)
VEXO_SCREEN(SalaryOverCapInSquadManagementConfirmationPopup)
VEXO_SCREEN(SalaryOverCapMatchStartPopup)

void WarningTip::Show() {
    // Ends the countdown of an earlier call, which would otherwise hide the tip too soon. Shown at
    // 0 s and again at 1.5 s, the tip goes at 3.5 s and not at 2 s.
    _hideTimer.Kill();
    GetNode().Set("shown", true);
    _hideTimer = Tween::Chain(GetNode()).AppendInterval(TipShowTime).OnComplete([this] { Hide(); });
}

void WarningTip::Hide() {
    // Also reached from the timer's own completion. When called earlier, it keeps the old
    // countdown from cutting short a later tip.
    _hideTimer.Kill();
    GetNode().Set("shown", false);
}

void PlayersSalaryWarningsController::Start() {
    // Must come before the subscriptions, because their callbacks go through _field.
    _field = _fieldItem->GetComponent<FieldBase>();
    // A new salary repaints the marks but raises no event, unlike a change of the grid or the
    // pitch, which goes through Reevaluate.
    Observe(SquadManagementSelectors::SelectCurrentModifiedTeamSalary(Registry()), [this](std::int64_t salary) {
        _teamSalary = salary;
        RefreshWarnings();
    });
    Subscribe<SquadManagementState>(&PlayersSalaryWarningsController::OnSelectionUpdate);
    Observe(_fieldGrid->GridUpdated, [this](int) { Reevaluate(); });
    Observe(_field->FieldPlayersUpdated, [this] { Reevaluate(); });
}

void PlayersSalaryWarningsController::Reevaluate() {
    RefreshWarnings();
    WarnOfASubstituteThatCannotReplaceAnyone();
}

void PlayersSalaryWarningsController::WarnOfASubstituteThatCannotReplaceAnyone() {
    const auto [selected, isStarter] = Selection();
    if (selected && !isStarter && CannotReplaceAnyone(*selected))
        SelectedSubstituteThatCannotReplaceAnyone.Invoke(selected);
}

// Outside the Select and Drag modes a card left in the store counts as no selection. The flag is
// true only together with a card, which lets callers dereference the card once they have tested
// the flag.
std::pair<Ref<PlayerExpanded>, bool> PlayersSalaryWarningsController::Selection() {
    const auto& state = GetState<SquadManagementState>();
    const FieldSelectionMode mode = state.FieldSelectionMode.Get();
    const bool isPicking = mode == FieldSelectionMode::Select || mode == FieldSelectionMode::Drag;
    if (!isPicking || !state.SelectedPlayer)
        return {nullptr, false};
    return {state.SelectedPlayer, state.IsSelectedPlayerFielded};
}

void PlayersSalaryWarningsController::OnSelectionUpdate() {
    const auto [selected, isStarter] = Selection();
    // The previous card is remembered so that repeated updates without a selection raise
    // DeselectedPlayer once. Going straight from one card to another does not raise it.
    const auto previous = std::exchange(_selectedPlayer, selected);
    RefreshWarnings();

    if (!selected) {
        if (previous)
            DeselectedPlayer.Invoke();
    } else {
        WarnOfASubstituteThatCannotReplaceAnyone();
    }
}

void SubstituteSelectWarningTipController::Start() {
    // The event carries the card, but the tip reads the same for any card, so the argument is
    // ignored. Both sources share these two handlers.
    const auto show = [this](const Ref<PlayerExpanded>&) { _warningTip->Show(); };
    const auto hide = [this] { _warningTip->Hide(); };
    if (_salaryWarningsController) {
        Observe(_salaryWarningsController->SelectedSubstituteThatCannotReplaceAnyone, show);
        Observe(_salaryWarningsController->DeselectedPlayer, hide);
    }
    if (_playerManagementTab) {
        Observe(_playerManagementTab->SelectedSubstituteThatCannotReplaceAnyone, show);
        Observe(_playerManagementTab->DeselectedPlayer, hide);
    }
}

void PlayersSalaryWarningsController::RefreshWarnings() const {
    const auto [selected, isStarter] = Selection();

    // Starters are marked only while a bench card is selected. Every token is set on each pass, so
    // marks from an earlier selection are cleared here as well.
    for (const auto& token : _field->FieldPlayers())
        token->SetSalaryWarningActive(selected && !isStarter && IsSwapOverCap(*token->GetPlayerData(), *selected));
    for (const auto& entry : _fieldGrid->ActiveGridPlayers()) {
        const PlayerExpanded& benched = *entry->GetPlayerData();
        // A bench card is marked for either of two reasons: no swap at all would fit, whatever is
        // selected, or the swap with the selected starter would not.
        entry->SetSalaryWarningActive(CannotReplaceAnyone(benched) || (isStarter && IsSwapOverCap(*selected, benched)));
    }
}

// False until the first salary arrives. Callers test this first and rely on the short circuit
// before they dereference _teamSalary.
bool PlayersSalaryWarningsController::IsCapped() const {
    return _teamSalary && GetState<MenuState>().GameMode == GameMode::FantasyTeam;
}

bool PlayersSalaryWarningsController::IsSwapOverCap(const PlayerExpanded& starter,
                                                    const PlayerExpanded& benched) const {
    return IsCapped() && PlayerSwapHandler::ArePlayerTypesCompatible(starter, benched) &&
           PlayerSwapHandler::WillTeamSalaryBeOverCapAfterSwap(starter, benched, *_teamSalary,
                                                               GetStore<StaticDataState::Store>().GetSalaryCap());
}

bool PlayersSalaryWarningsController::CannotReplaceAnyone(const PlayerExpanded& benched) const {
    PlayerList starters;
    for (const auto& token : _field->FieldPlayers())
        starters.push_back(token->GetPlayerData());
    // With no starters on the pitch there is nobody to replace, so no card is marked.
    return IsCapped() && !starters.empty() &&
           PlayerSwapHandler::WillAllSwapsBeOverSalaryCap(benched, starters, *_teamSalary,
                                                          GetStore<StaticDataState::Store>().GetSalaryCap());
}

void SquadManagementSalaryInfo::UpdateSalary(std::int64_t salary, std::int64_t salaryCap) const {
    // The comparison is strict: with a cap of 230, a salary of 230 keeps the default colour and
    // 231 takes the other.
    Show(salary, salaryCap, salary > salaryCap ? *_salaryOverCapTextColor : *_salaryDefaultTextColor);
}

void SquadManagementSalaryInfo::UpdateOverCapSalary(std::int64_t salary, std::int64_t salaryCap) const {
    Show(salary, salaryCap, *_salaryOverCapTextColor);
}

void SquadManagementSalaryInfo::Show(std::int64_t salary, std::int64_t salaryCap, Color color) const {
    // The colour tag closes before the slash, so the cap keeps the text's own colour.
    Text(GetNode()).SetMarkup(fmt::format("<color=#{}>{}</color>/{}", color.ToHex(), salary, salaryCap));
}

} // namespace VEXO::Game::UI
