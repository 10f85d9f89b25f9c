/*
 * Shows the saved crest, kits and salary of the team in a popup and returns the user's answer.
 * Each part has its own subscription, so it fills in as its store catches up. The crest and the
 * kits remember what they last showed and skip changes that do not concern them. The config must
 * be there before anything is subscribed, since ShowKits reads the formations from it.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/CardIndex.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/RosterUpdatePopups.h"
#include "Game/Store/Crests/CrestsState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Jerseys/JerseysState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CrestsJerseys/SelectionPanels.h"
#include "Game/UI/Pitch/TeamFormationPitch.h"

namespace VEXO::Game::UI {

/// Shows what the server now holds of the fantasy team, and asks whether it shall stay so.
class RosterUpdateNationalTeamConfirmationPopup final
    : public Core::UI::PopupOf<RosterUpdateNationalTeamConfirmationPopupConfig> {
    void Start() override {
        if (!GetConfig())
            return Loggers::DefaultLogger.LogError(
                "RosterUpdateNationalTeamConfirmationPopup opened without config! Use "
                "PopupManager service instead of navigating to this popup directly");
        _closeButton->OnClick([] { Close(); });
        _confirmButton->OnClick([] { Close({.Confirmed = true}); });
        // The saved crest and kits follow the team records, which the database may still be expanding.
        Subscribe<CrestsState>(&RosterUpdateNationalTeamConfirmationPopup::ShowCrest);
        // ShowKits may fall back on _shownCrest, which ShowCrest sets, so the crest's subscription
        // stands before this one.
        Subscribe<JerseysState>(&RosterUpdateNationalTeamConfirmationPopup::ShowKits);
        Subscribe<CurrentTeamDerivativeState>(&RosterUpdateNationalTeamConfirmationPopup::ShowSalary);
    }

    // Going back counts as closing: only the confirm button sets Confirmed.
    void OnAndroidBackButton() override { Close(); }

    void ShowCrest() {
        const std::int64_t crest = GetState<CrestsState>().SavedCrest;
        // exchange stores the new crest and returns the old one, so the image is requested once
        // per change. While no crest is saved, both are NothingChosen and nothing is requested.
        if (std::exchange(_shownCrest, crest) != crest)
            _selectedCrestImage->SetSpriteAsync(CdnManager::GetTeamCrestMediumLight(crest));
    }

    void ShowKits() {
        const KitSlots kits = GetState<JerseysState>().SavedJerseys;
        if (std::exchange(_shownKits, kits) == kits)
            return;
        // The layout must bind at least as many slots as KitSlots has entries, or at() throws.
        for (std::size_t slot = 0; slot < kits.size(); ++slot)
            _slots->at(slot)->ShowKit(kits[slot]);

        const auto formations = GetConfig()->Formations;
        // Without a formation the pitch is hidden and the kits alone are shown. With several, the
        // first is drawn.
        _teamFormationPitch->SetActive(!formations.empty());
        if (formations.empty())
            return;
        // The first slot is the home kit. If it is empty, the crest's id stands in as the team and
        // the kit type keeps its default.
        const MungedKitId home = kits.front() == NothingChosen ? MungedKitId{.TeamId = _shownCrest}
                                                               : JerseysHandler::UnmungeKitId(kits.front());
        _teamFormationPitch->Render(*formations.front(), home.TeamId, home.TypeId);
    }

    void ShowSalary() {
        const std::int64_t salary = CardIndex::Of(GetState<PlayersState>().ExpandedPlayers.Get())
                                        ->TeamSalary(GetState<CurrentTeamDerivativeState>().Squad);
        const std::int64_t cap = GetStore<StaticDataState::Store>().GetSalaryCap();
        // A salary equal to the cap is still within it: with a cap of 200, 200 gets the normal
        // colour and 201 the other. Only the salary is coloured, not the cap after the slash.
        const Color color = salary > cap ? *_salaryColorExceed : *_salaryColor;
        _salaryCounter->SetMarkup(FormatMarkup("<color=#" + color.ToHex() + ">{0}</color>/{1}", {salary, cap}));
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<CdnImage> _selectedCrestImage{this, "crest"};
    Bound<std::vector<JerseySelectionSlot>> _slots{this, "kitSlots"};
    Bound<TeamFormationPitch> _teamFormationPitch{this, "pitch"};
    Bound<Text> _salaryCounter{this, "salary"};
    Bound<Color> _salaryColor{this, "salaryColor"};
    Bound<Color> _salaryColorExceed{this, "salaryColorExceed"};
    std::int64_t _shownCrest = NothingChosen;
    // Empty until the first call, so that even a set of unchosen kits differs from it and the
    // slots and the pitch are drawn once.
    std::optional<KitSlots> _shownKits;
};

VEXO_SCREEN(RosterUpdateNationalTeamConfirmationPopup)

} // namespace VEXO::Game::UI
