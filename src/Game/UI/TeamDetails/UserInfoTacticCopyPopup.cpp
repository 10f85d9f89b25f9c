/*
 * Collects three choices and hands them back to the opener. Start builds the texts from the
 * popup's config and the user's profile, and lets each radio group write its index into a member.
 * Confirming returns the three members; closing, also by the back button, returns an empty result.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/UserInfo/UserInfoRules.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/SquadPopups.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Server/UserProfileRecords.h"

namespace VEXO::Game::UI {

/// Asks into which of the user's teams, squads and tactic slots another user's tactic is to be copied. The opener
/// does the copying.
class UserInfoTacticCopyPopup final : public Core::UI::PopupOf<UserInfoTacticCopyPopupConfig> {
    void Start() override {
        const auto config = GetConfig();
        // Without a config the popup falls back to the title for team tactics and hides the
        // notice.
        const bool copiesFormation = config && config->Mode == TacticCopyMode::Squad;
        _title->SetKey(copiesFormation ? "$M_UESRINFO_COPY_FORMATION_TITLE" : "$M_UESRINFO_COPY_TEAMTACTIC_TITLE");
        const auto& profile = GetState<UserInfoState>().UserProfile;
        // A missing profile or summary leaves the name in the sentence empty.
        _subTitle->SetKey(
            "$M_UESRINFO_COPY_TEAMTACTIC_DESC",
            {profile && profile->AccountSummary ? profile->AccountSummary->Name : std::string(), CurrentTacticName()});
        _notice->SetActive(copiesFormation);
        _notice->SetKey("$M_UESRINFO_COPY_FORMATION_TIP");

        _closeButton->OnClick([this] { OnCloseButtonPressed(); });
        _confirmButton->OnClick([this] { OnConfirmButtonClicked(); });
        // Labels count from 1 but the callbacks from 0: choosing the button "3" stores 2.
        for (int slot = 0; slot < _formationRadioButtons->Count(); ++slot)
            _formationRadioButtons->At(slot).SetText(std::to_string(slot + 1));
        // The initial 0 of each group matches the members' initial values, so confirming without a
        // click returns 0, 0, 0. Change both together.
        _teamRadioButtons->SetRadioButtonsForPresets([this](int index) { _teamSelected = index; }, 0);
        _squadRadioButtons->SetRadioButtonsForPresets([this](int index) { _squadSelected = index; }, 0);
        _formationRadioButtons->SetRadioButtonsForPresets([this](int index) { _formationSelected = index; }, 0);
    }

    void OnAndroidBackButton() override { OnCloseButtonPressed(); }

    /// The tactic's own name, else its slot's default name. Another user's name is shown as it is.
    std::string CurrentTacticName() const {
        const auto config = GetConfig();
        if (!config || !config->TacticToCopy)
            return {};
        const auto& tactic = config->TacticToCopy;
        // A tactic without a key is passed as -1, since 0 would claim the first slot.
        const auto name = UserInfoRules::TacticNameOf(tactic, static_cast<int>(tactic->Key.value_or(-1)));
        return name.IsKey ? LocalizeKey(name.Text) : name.Text;
    }

    // The values are matched by position. The three indices are all int, so a swapped order would
    // still compile and copy into the wrong place.
    void OnConfirmButtonClicked() const { Close({{}, true, _teamSelected, _squadSelected, _formationSelected}); }

    void OnCloseButtonPressed() const { Close({}); }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _subTitle{this, "subTitle"};
    Bound<LocalizedText> _notice{this, "notice"};
    Bound<RadioButtons> _teamRadioButtons{this, "teamRadioButtons"};
    Bound<RadioButtons> _squadRadioButtons{this, "squadRadioButtons"};
    Bound<RadioButtons> _formationRadioButtons{this, "formationRadioButtons"};
    int _teamSelected = 0;
    int _squadSelected = 0;
    int _formationSelected = 0;
};
VEXO_COMPONENT(UserInfoTacticCopyPopup)
VEXO_SCREEN_OF(TacticCopyPopup, true, "TacticCopyPopup")

} // namespace VEXO::Game::UI
