/*
 * Shows one manager with his summary, appointment date, league logo, abilities and a pitch that
 * draws a chosen formation in a home kit. Start reads everything once from the config and the
 * store, and stops early in a vacant state when the id finds no manager. The kit and the
 * formations must be stored before SetUpTabs runs, because it selects the first tab, which draws
 * the pitch at once.
 */
#include "Core/UI/Popup.h"
#include "Engine/Base/Unicode.h"
#include "Game/Handlers/CrestsJerseys/JerseysHandler.h"
#include "Game/Navigation/ManagerPopups.h"
#include "Game/Store/Managers/ManagersState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/UI/ManagerSelection/ManagerSummary.h"
#include "Game/UI/Pitch/TeamFormationPitch.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {
namespace {

/// The home kit of `team`, or of the manager's own club when there is no team or it names none.
MungedKitId KitOf(const Ref<Server::Team>& team, const Manager& manager) {
    // Only the team id is set here; the other parts of the kit keep their defaults.
    const MungedKitId clubKit{.TeamId = manager.ClubId};
    if (!team)
        return clubKit;
    // A club team is identified by its own id, with the manager's club standing in when that id is
    // missing. Its kit slots are not consulted.
    if (static_cast<TeamType>(team->Teamtype) == TeamType::Club)
        return {.TeamId = team->Teamid.value_or(manager.ClubId)};
    // The home kit is the first slot. A slot with nothing chosen falls back to the manager's club
    // kit instead of being unpacked.
    const std::int64_t home = JerseysHandler::GetKitSlots({.ServerTeam = team}).front();
    return home == NothingChosen ? clubKit : JerseysHandler::UnmungeKitId(home);
}

} // namespace

class ManagerAbilityRow final : public Component {
public:
    // One key yields all three parts: for ABC the icon is looked up as "abc", the name as "$ABC"
    // and the description as "$ABC_DESC".
    void SetAbility(const std::string& key) const {
        _logo->SetSprite(ResourcesUtils::GetAbilityIcon(Unicode::ToLower(key)));
        _name->SetKey("$" + key);
        _description->SetKey("$" + key + "_DESC");
    }

private:
    Bound<Image> _logo{this, "logo"};
    Bound<LocalizedText> _name{this, "abilityName"};
    Bound<LocalizedText> _description{this, "description"};
};
VEXO_COMPONENT(ManagerAbilityRow)

class ManagerInformationPopup final : public Core::UI::PopupOf<ManagerInformationPopupConfig> {
    void Start() override {
        _closeButton->OnClick([] { Close(); });

        const Ref<Config> config = GetConfig();
        const auto& managers = GetState<ManagersState>();
        const Ref<Manager> manager = managers.FindManager(config->ManagerId);
        _summary->SetManager(config->ManagerId);
        GetNode().Set("vacant", !manager);
        // This runs before the early return, so the appointment is hidden for a vacant popup too,
        // as well as when the config does not ask for the date.
        ShowAppointment(manager && config->ShowAppointedDate ? AppointmentOf(config->ManagerId) : std::nullopt);
        if (!manager)
            return;

        _leagueLogo->SetSpriteAsync(CdnManager::GetLeagueEmblemLightHc(manager->LeagueId));
        // The layout needs a row for each attribute slot, and the localization map needs an entry
        // for each of the manager's ability ids, since a failed lookup throws.
        for (int slot = 0; slot < Manager::NumberOfAttributes; ++slot)
            _abilities->at(slot)->SetAbility(managers.AbilityIdToLocalizationKey.at(manager->EffectStringKeyIds[slot]));
        _kit = KitOf(config->TeamOverride, *manager);
        _formations = config->Formations;
        SetUpTabs();
    }

    void OnAndroidBackButton() override { Close(); }

    /// When the first of the user's own teams that has this manager appointed him.
    static std::optional<DateTime> AppointmentOf(std::int64_t managerId) {
        const auto teams = GetState<TeamState>().ServerTeams;
        if (!teams)
            return std::nullopt;
        // A manager found in none of the teams and a team without an appointment date give the
        // same result, no date, and ShowAppointment then hides the whole block.
        const auto team = std::ranges::find(*teams, managerId, &Server::Team::Managerid);
        return team == teams->end() ? std::nullopt : (*team)->Appointedat;
    }

    void ShowAppointment(const std::optional<DateTime>& date) const {
        _appointment->SetActive(date.has_value());
        if (date)
            _appointmentDate->SetKey("$MANAGER_SETUP_APPOINTDATE_DATE", {date->Year(), date->Month(), date->Day()});
    }

    void SetUpTabs() {
        GetNode().Set("hasFormations", !_formations.empty());
        // The loop runs over the buttons, not the formations: with three buttons and two
        // formations the third is hidden, and formations beyond the last button get no tab.
        for (std::size_t index = 0; index < _formationButtons->size(); ++index) {
            const Button& tab = _formationButtons->at(index);
            tab.SetActive(index < _formations.size());
            if (index < _formations.size())
                tab.Set("text", _formations[index]->FormationName);
            tab.OnClick([this, index] { OnFormationSelected(index); });
        }
        // Without formations nothing is selected, because OnFormationSelected reads the chosen
        // entry and would throw on an empty list.
        if (!_formations.empty())
            OnFormationSelected(0);
    }

    void OnFormationSelected(std::size_t selected) const {
        for (std::size_t index = 0; index < _formationButtons->size(); ++index) {
            _formationButtons->at(index).Set("selected", index == selected);
            // The selected tab cannot be pressed, which spares drawing the same formation again.
            _formationButtons->at(index).SetInteractable(index != selected);
        }
        _pitch->Render(*_formations.at(selected), _kit.TeamId, _kit.TypeId);
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<ManagerSummary> _summary{this, "summary"};
    Bound<CdnImage> _leagueLogo{this, "leagueLogo"};
    Bound<Node> _appointment{this, "appointment"};
    Bound<LocalizedText> _appointmentDate{this, "appointmentDate"};
    Bound<std::vector<ManagerAbilityRow>> _abilities{this, "abilities"};
    Bound<std::vector<Button>> _formationButtons{this, "formationButtons"};
    Bound<TeamFormationPitch> _pitch{this, "pitch"};
    std::vector<Ref<SQLite::Formation>> _formations;
    MungedKitId _kit;
};
VEXO_SCREEN(ManagerInformationPopup)

} // namespace VEXO::Game::UI
