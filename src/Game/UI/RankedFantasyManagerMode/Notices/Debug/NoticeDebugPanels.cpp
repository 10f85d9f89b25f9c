/*
 * Turns typed or picked inputs into notice records and queues them with
 * ManagerModeMatchNotifications, which also shows the live ones. A panel derived from
 * NoticeDebugPanel supplies Fire, which reads the inputs and reports whether they made a notice;
 * the base class wires the buttons and folds the inputs away on success. Panels that need players
 * call FollowPlayers from Start, which keeps the dropdown entries and the card list in one order,
 * so that a dropdown's value is also an index into the cards. The loading button and the overlay
 * toggle need no inputs and are plain components.
 */
#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/Slice.h"
#include "Engine/Base/Strings.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/RankedFantasyManagerMode/Notices/Notices.h"

// A developer's screen for trying the notices without a match. Only the settings of a run with --developer lead to it.

namespace VEXO::Game::UI {
namespace {

class NoticeDebugScreen final : public Core::UI::Slice {};
VEXO_SCREEN(NoticeDebugScreen)

class NoticeDebugDropdown final : public DropdownController<> {
public:
    // Replaces the whole list and goes back to its first entry, so an earlier choice is lost with
    // each call.
    void SetOptions(std::vector<std::string> options) {
        if (!IsInitialized())
            Initialize();
        // Has to come before CreateItems, because the row count and the text of each row are read
        // from _options.
        _options = std::move(options);
        _dropdown->CleanUp();
        _dropdown->CreateItems(NumberOfItems());
        // An empty list has no entry 0 to read, so the button text and _value stay as they were.
        if (!_options.empty())
            Select(0);
    }

    int Value() const { return _value; }

private:
    int NumberOfItems() const override { return static_cast<int>(_options.size()); }

    void OnItemCreated(int index, const Handle<DropdownOption>& row) override {
        row->SetText(_options[index]);
        row->SetButtonAction([this, index] { Select(index); });
    }

    // Serves both a click on a row and the reset in SetOptions. The index must lie within
    // _options, as the subscript is not checked.
    void Select(int index) {
        _value = index;
        _dropdownButton->SetText(_options[index]);
        Close();
    }

    std::vector<std::string> _options;
    int _value = 0;
};
VEXO_COMPONENT(NoticeDebugDropdown)

/// Inputs that fold away, and a button that makes a notice of them.
class NoticeDebugPanel : public Core::UI::ComponentEx {
protected:
    // Passed as isNetworkDelayed, so that a notice made by hand is not refused as old news. A
    // loading notice that shows or waits still keeps it out.
    static constexpr bool NotNetworkDelayed = false;

    /// False when the inputs make no notice.
    virtual bool Fire() = 0;

    /// Offers the user's cards in these dropdowns, and his team in that input.
    void FollowPlayers(std::vector<Handle<NoticeDebugDropdown>> dropdowns, InputField teamId) {
        // The callback outlives this call, so it holds its own copies of the handles. It rebuilds
        // _players and the names together, one name per card in the same order; changing only one
        // of them would make PlayerIn return the wrong card.
        Subscribe<CurrentTeamDerivativeState, PlayersState>([this, dropdowns, teamId] {
            const auto team = GetState<CurrentTeamDerivativeState>().Team;
            // Without a current team the input is blank, for which the goal panel uses its sample
            // and the substitution panel makes no notice.
            teamId.SetText(team ? std::to_string(team->TeamId()) : "");
            _players = GetState<PlayersState>().Cards();
            std::vector<std::string> names;
            for (const auto& player : _players)
                names.push_back(player->Name);
            for (const auto& dropdown : dropdowns)
                dropdown->SetOptions(names);
        });
    }

    Ref<PlayerExpanded> PlayerIn(const Handle<NoticeDebugDropdown>& dropdown) const {
        // The value is a position in the list, not a player's id: 2 means the third card.
        return _players.at(dropdown->Value());
    }

    Bound<ManagerModeMatchNotifications> _notification{this, "notifications"};

private:
    void OnCreate() override {
        _toggleButton->OnClick([this] { _debugContent->SetActive(!_debugContent->IsActive()); });
        _invokeNotification->OnClick([this] {
            // Inputs that make no notice leave the panel open, so that they can be corrected.
            if (Fire())
                _debugContent->SetActive(false);
        });
    }

    Bound<Button> _toggleButton{this, "toggleButton"};
    Bound<Node> _debugContent{this, "debugContent"};
    Bound<Button> _invokeNotification{this, "invokeButton"};
    PlayerList _players;
};

class ManagerModeGoalNotificationDebug final : public NoticeDebugPanel {
    // Used when the match time does not parse. The goal notice shows it as 20:37, since 1237 = 20
    // * 60 + 37.
    static constexpr int SampleSeconds = 1237;
    static constexpr int SampleCrest = 2101;

    void Start() override { FollowPlayers({*_player}, *_teamId); }

    // The number in the team input goes out as the crest code. Text that does not parse gets a
    // sample value, so neither input can hold the notice back.
    bool Fire() override {
        _notification->EnqueueGoalNotification(
            {Strings::TryParseInt(_matchTime->GetText()).value_or(SampleSeconds), PlayerIn(*_player),
             Strings::TryParseInt(_teamId->GetText()).value_or(SampleCrest), _isOwnGoal->IsOn()},
            NotNetworkDelayed);
        return true;
    }

    Bound<NoticeDebugDropdown> _player{this, "scorerChoice"};
    Bound<Toggle> _isOwnGoal{this, "isOwnGoal"};
    Bound<InputField> _teamId{this, "scoringTeamId"};
    Bound<InputField> _matchTime{this, "matchTime"};
};
VEXO_COMPONENT(ManagerModeGoalNotificationDebug)

class ManagerModeKickoffNotificationDebug final : public NoticeDebugPanel {
    bool Fire() override {
        // This kind takes no delay flag and is queued even while a loading notice is up.
        _notification->EnqueueKickoffNotification({_localizationKey->GetText()});
        return true;
    }

    Bound<InputField> _localizationKey{this, "localizationKey"};
};
VEXO_COMPONENT(ManagerModeKickoffNotificationDebug)

class ManagerModeLoadingNotificationDebug final : public Component {
    void OnCreate() override {
        Button(GetNode()).OnClick([this] { _notification->EnqueueLoadingNotification({}); });
    }

    Bound<ManagerModeMatchNotifications> _notification{this, "notifications"};
};
VEXO_COMPONENT(ManagerModeLoadingNotificationDebug)

class ManagerModeReplaceNotificationDebug final : public NoticeDebugPanel {
    void Start() override { FollowPlayers({*_playerOut, *_playerIn}, *_teamId); }

    bool Fire() override {
        // There is no sample here: without a number for the crest nothing is queued and the panel
        // stays open.
        const auto crest = Strings::TryParseInt(_teamId->GetText());
        if (crest)
            _notification->EnqueueReplacementNotification({PlayerIn(*_playerOut), PlayerIn(*_playerIn), *crest},
                                                          NotNetworkDelayed);
        return crest.has_value();
    }

    Bound<NoticeDebugDropdown> _playerOut{this, "playerOutChoice"};
    Bound<NoticeDebugDropdown> _playerIn{this, "playerInChoice"};
    Bound<InputField> _teamId{this, "swappingTeamId"};
};
VEXO_COMPONENT(ManagerModeReplaceNotificationDebug)

class ManagerModeTopNotificationDebug final : public NoticeDebugPanel {
    void Start() override {
        // Inserting at the front reverses the enumeration: A, B, C becomes C, B, A, and the last
        // one is preselected. The names are built from _notices, so a dropdown value finds its
        // priority by index.
        for (const TopNoticePriorityType priority : EnumValues<TopNoticePriorityType>())
            _notices.insert(_notices.begin(), priority);
        std::vector<std::string> names;
        for (const TopNoticePriorityType priority : _notices)
            names.emplace_back(EnumName(priority));
        _dropdown->SetOptions(names);
    }

    bool Fire() override {
        // The amount says how many numbered variants the key prefix has, one of which is drawn at
        // display, so the notice cannot do without it.
        const auto amount = Strings::TryParseInt(_notificationKeysAmount->GetText());
        if (!amount)
            return false;
        TopNotice notice{_notificationKeyInput->GetText(), *amount, _notices.at(_dropdown->Value())};
        // With every input blank the notice has no bindings at all. Otherwise blank ones are
        // passed too, so that each text keeps its place: a blank first input and "7" in the second
        // give "" and "7".
        if (std::ranges::any_of(*_parameters, [](const InputField& input) { return !input.GetText().empty(); })) {
            for (const InputField& input : *_parameters)
                notice.Bindings.emplace_back(input.GetText());
        }
        _notification->EnqueueTopNotification(std::move(notice), NotNetworkDelayed);
        return true;
    }

    Bound<InputField> _notificationKeyInput{this, "keyPrefix"};
    Bound<InputField> _notificationKeysAmount{this, "keysAmount"};
    Bound<std::vector<InputField>> _parameters{this, "parameters"};
    Bound<NoticeDebugDropdown> _dropdown{this, "priorityChoice"};
    std::vector<TopNoticePriorityType> _notices;
};
VEXO_COMPONENT(ManagerModeTopNotificationDebug)

class MatchEndOverlayDebug final : public Component {
    void OnCreate() override {
        _toggle->OnValueChanged([this](bool isOn) { isOn ? Play().Forget() : _showAnimation->Rewind(); });
    }

    Task<> Play() {
        // Locked while the animation plays, so that the user cannot switch the toggle off and
        // rewind it halfway.
        _toggle->SetInteractable(false);
        co_await Core::UI::WithLoadingOverlay(_showAnimation->PlayAsync());
        _toggle->SetInteractable(true);
    }

    Bound<Toggle> _toggle{this, "overlayToggle"};
    Bound<Sequence> _showAnimation{this, "overlayAnimation"};
};
VEXO_COMPONENT(MatchEndOverlayDebug)

} // namespace
} // namespace VEXO::Game::UI
