/*
 * Runs the profile screen: a search bar that finds users by name, a profile tab, and a ranking tab
 * with a dropdown of ranked modes. Searches, clicks on ranking rows and the way back to one's own
 * profile are dispatched as actions, and the results return through store subscriptions. The
 * search bar resets itself when a profile arrives, and the screen refills the ranking whenever the
 * rank or UGC store changes. Tab clicks, mode choices, row clicks and the back button are ignored
 * during navigation.
 */
#include "Core/UI/Slice.h"
#include "Engine/Base/Errors.h"
#include "Game/Handlers/Input/UserInputHandler.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Rank/RankActions.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/Ugc/UgcState.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/UserInfo/RankingInfoPanel.h"
#include "Server/UserProfileRecords.h"

namespace VEXO::Game::UI {

/// Finds another user by name, and leads back to the user's own profile.
class UserInfoSearchBar final : public Core::UI::ComponentEx {
public:
    // Public because the screen calls it through UserInfoPanel as well as the button. The field is
    // cleared without notifying, so OnValueChanged doesn't run; the search button and the colours
    // are therefore set by hand.
    void DisplayMyInfo() {
        Dispatch(UserInfoOpenRequestedAction{.IsMyInfo = true});
        _searchInputField->SetTextWithoutNotify("");
        _myInfoButton->SetInteractable(false);
        _searchButton->SetInteractable(false);
        UpdateImageAndTextColor();
        DeselectSearchInputField();
    }

private:
    static constexpr int MaxNameLength = 16;

    void Start() override {
        _searchInputField->OnValueChanged([this](const std::string& text) { OnValueChanged(text); });
        _searchInputField->OnSubmit([this](const std::string&) { OnDoSearch(); });
        _searchButton->OnClick([this] { OnDoSearch(); });
        _myInfoButton->OnClick([this] { DisplayMyInfo(); });
        _searchButton->SetInteractable(false);
        _myInfoButton->SetInteractable(false);
        UpdateImageAndTextColor();
        Subscribe<UserInfoState>(&UserInfoSearchBar::OnUserInfoStoreUpdate);
    }

    void OnValueChanged(const std::string& text) {
        // The limit lets one more letter in, which passes it when it is of a full width. It is taken off here: a limit
        // below the text's length would have the field cut the text while it still tells of this change.
        std::string kept = text;
        // Cuts from the end, one character at a time, until the weighted length is at most 16. A
        // text weighing 17 loses its last character and is measured again; one weighing exactly 16
        // is kept whole. The Unicode helpers count characters, so no multi-byte letter is split.
        while (UserInputHandler::GetWeightedLengthOf(kept) > MaxNameLength)
            kept = Unicode::Substring(kept, 0, Unicode::Length(kept) - 1);
        // Written back without notifying, or the change would call this handler again from within
        // itself.
        if (kept != text)
            _searchInputField->SetTextWithoutNotify(kept);
        _searchButton->SetInteractable(!kept.empty());
        // The limit counts characters while the rule counts weight, so it depends on the letters
        // typed so far and is worked out anew after each change.
        _searchInputField->SetCharacterLimit(UserInputHandler::CalculateWeightedCharacterLimit(MaxNameLength, kept));
        UpdateImageAndTextColor();
    }

    /// The name goes out as it was typed, spaces and all.
    void OnDoSearch() const {
        const std::string name = _searchInputField->GetText();
        // Submitting from the keyboard bypasses the button's disabled state, so an empty name has
        // to be stopped here too.
        if (!name.empty())
            Dispatch(UserInfoSearchByNameAction{name});
    }

    void OnUserInfoStoreUpdate() {
        const auto& profile = GetState<UserInfoState>().UserProfile;
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        // An incomplete answer changes nothing, so a name being typed stays in the field until
        // both names are known.
        if (!account || !profile || !profile->AccountSummary || profile->AccountSummary->Name.empty() ||
            account->Name.empty())
            return;
        // One's own profile is recognised by name: the button is enabled only when the shown name
        // differs from the account's.
        _myInfoButton->SetInteractable(profile->AccountSummary->Name != account->Name);
        _searchInputField->SetTextWithoutNotify("");
        _searchButton->SetInteractable(false);
        UpdateImageAndTextColor();
        DeselectSearchInputField();
    }

    // Reads the colours from the buttons' interactable state, so it has to be called after every
    // SetInteractable, not before.
    void UpdateImageAndTextColor() const {
        const auto colorOf = [this](const Button& button) {
            return button.IsInteractable() ? *_buttonImageColorEnabled : *_buttonImageColorDisabled;
        };
        _searchButton->Set("tint", colorOf(*_searchButton));
        _myInfoButton->Set("textColor", colorOf(*_myInfoButton));
    }

    void DeselectSearchInputField() const {
        if (_searchInputField->IsFocused())
            _searchInputField->Unfocus();
    }

    Bound<InputField> _searchInputField{this, "searchInputField"};
    Bound<Button> _searchButton{this, "searchButton"};
    Bound<Button> _myInfoButton{this, "myInfoButton"};
    Bound<Color> _buttonImageColorEnabled{this, "buttonImageColorEnabled"};
    Bound<Color> _buttonImageColorDisabled{this, "buttonImageColorDisabled"};
};
VEXO_COMPONENT(UserInfoSearchBar)

class UserInfoPanel final : public Component {
public:
    void DisplayMyInfo() const { _searchBar->DisplayMyInfo(); }

private:
    Bound<UserInfoSearchBar> _searchBar{this, "searchBar"};
};
VEXO_COMPONENT(UserInfoPanel)

/// One user's profile, the user's own or another's, and the rankings of the ranked modes.
class UserInfoScreen final : public Core::UI::Slice {
    enum class UserInfoTab { UserInfo, RankingInfo };

    void Start() override {
        if (GetState<UserInfoState>().OpenMyInfo)
            _userInfoPanel->DisplayMyInfo();
        _userInfoTabButton->AddOnClickAction(UnlessNavigating([this] { ChangeTab(UserInfoTab::UserInfo); }));
        _rankingInfoTabButton->AddOnClickAction(UnlessNavigating([this] { ChangeTab(UserInfoTab::RankingInfo); }));
        Observe(_leaderboardDropdown->OnLeaderboardChosen, [this](int matchType) {
            if (!IsNavigating())
                SetLeaderboard(matchType);
        });
        _rankingInfoPanel->SetClickHandler([this](const std::string& accountId) {
            if (!IsNavigating())
                OnPlayerSelected(accountId);
        });
        // Both stores matter: new rankings arrive in RankState, and a changed restriction in
        // UgcState can hide or reveal the list. The mode is asked of the dropdown each time, so an
        // update refreshes the one chosen at that moment.
        Subscribe<RankState, UgcState>([this] { SetLeaderboard(_leaderboardDropdown->SelectedMatchType()); });
    }

    void OnShow() override { Dispatch(UserInfoScreenShownAction{}); }

    void OnAndroidBackButton() override {
        if (IsNavigating())
            return;
        Dispatch(UserInfoDataReceivedAction{});
        Dispatch(UserInfoCloseRequestedAction{});
    }

    // The check is made when the action is called, not when it is wrapped, so one wrapper serves
    // for the screen's whole life.
    static std::function<void()> UnlessNavigating(std::function<void()> action) {
        return [action = std::move(action)] {
            if (!IsNavigating())
                action();
        };
    }

    // Both nodes are set from the same value, so exactly one tab's content is active and the
    // selected button matches it.
    void ChangeTab(UserInfoTab tab) const {
        _userInfoPanel->SetActive(tab == UserInfoTab::UserInfo);
        _rankingTab->SetActive(tab == UserInfoTab::RankingInfo);
        _tabNavigation->SetSelectedButton(tab == UserInfoTab::UserInfo ? *_userInfoTabButton : *_rankingInfoTabButton);
    }

    /// Asks for the mode's latest list too, which comes back through the subscription.
    void SetLeaderboard(int matchType) const {
        const auto& ranks = GetState<RankState>();
        Ref<Server::GroupRankedChampionsTop100> ranking;
        switch (matchType) {
        case LeaderboardMatchTypes::GroupRanked2VS2:
            ranking = ranks.TwoVsTwoRankingInformation;
            Dispatch(RequestTwoVsTwoRankingInformationAction{});
            break;
        case LeaderboardMatchTypes::GroupRankedManager1VS1:
            ranking = ranks.ManagerModeRankingInformation;
            Dispatch(RequestManagerRankingInformationAction{});
            break;
        case LeaderboardMatchTypes::GroupRanked1VS1:
            ranking = ranks.OneVsOneRankingInformation;
            Dispatch(RequestOneVsOneRankingInformationAction{});
            break;
        default:
            throw InvalidOperationError("Unsupported leaderboard type: " + std::to_string(matchType));
        }
        const bool isRestricted = GetState<UgcState>().IsLeaderboardRestricted();
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        // Null stands for both a list not yet loaded and a restricted one. The pointer leads into
        // the ranking, which the local reference keeps alive during the call. Without an account
        // there is no id by which to find the user's own row.
        _rankingInfoPanel->SetRankingInfo(ranking && !isRestricted ? &ranking->Top100 : nullptr,
                                          account ? std::optional(account->Id) : std::nullopt);
    }

    // Switches to the profile tab without waiting for the answer; the profile is filled in when it
    // reaches the store.
    void OnPlayerSelected(const std::string& accountId) const {
        Dispatch(UserInfoOpenWithAccountIdRequestedAction{accountId});
        ChangeTab(UserInfoTab::UserInfo);
    }

    Bound<TabNavigation> _tabNavigation{this, "tabs"};
    Bound<TabButton> _userInfoTabButton{this, "userInfoTab"};
    Bound<TabButton> _rankingInfoTabButton{this, "rankingInfoTab"};
    Bound<UserInfoPanel> _userInfoPanel{this, "userInfoPanel"};
    Bound<Node> _rankingTab{this, "rankingTab"};
    Bound<RankingInfoPanel> _rankingInfoPanel{this, "rankingInfoPanel"};
    Bound<RankingInfoLeaderboardDropdown> _leaderboardDropdown{this, "leaderboardDropdown"};
};
VEXO_SCREEN(UserInfoScreen)

} // namespace VEXO::Game::UI
