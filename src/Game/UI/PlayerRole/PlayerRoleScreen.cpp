/*
 * Shows who holds each role in the selected squad and lets the user change holders or switch to
 * another squad preset. A change of the cards or of the current team runs `OnDataUpdated`, which
 * works out attributes, OVRs and roles anew and hands them to `InitializeScroll` to rebuild the
 * list. Rows come from a pool and are filled as the list asks for them. Role taps and preset taps
 * share `_clicksBlocked`, so one must end before another starts.
 */
#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/Slice.h"
#include "Engine/Base/ObjectPool.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/PlayerRole/PlayerRoleHandler.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/Team/TeamActions.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/PlayerRole/PlayerRoleWidgets.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {

struct PlayerRoleScrollItemContent {
    PlayerRoleData PlayerRole;
};

/// One role of the squad and its holder.
class PlayerRoleScrollItem final : public PlayerDataSynchronizer, public IScrollItem {
public:
    // Rows are reused for other roles, so each call sets both panels whichever kind of role it
    // shows. `role.Player` must not be null, as it is read at once.
    void SetData(const PlayerRoleScrollItemContent& content, std::function<void(const std::string&)> onClicked) {
        const PlayerRoleData& role = content.PlayerRole;
        const PlayerExpanded& holder = *role.Player;
        RefreshComponents(role.Player);
        _inactiveOverlay->SetActive(false);
        _nameDisplay->SetData(holder);
        _roleText->SetKey(role.RoleKey);
        _roleIcon->SetSprite(ResourcesUtils::GetRoleIcon(role.RoleName));

        _normalPanel->SetActive(!role.IsCaptain);
        _captainContainer->GetNode().SetActive(role.IsCaptain);
        if (role.IsCaptain) {
            // A holder without a database record has no trait to read, so the leader check gets an
            // empty optional.
            const auto trait = holder.DatabasePlayer ? holder.DatabasePlayer->Trait1 : std::nullopt;
            _captainContainer->Setup(holder, TraitsHandler::CheckPlayerIsLeader(trait), std::to_string(role.Ovr));
        } else {
            // The walk goes over the labels, not the parameters, so that labels left from a longer
            // role are hidden: with three labels and two parameters, the third is switched off.
            // Parameters beyond the last label are not shown.
            for (std::size_t index = 0; index < _parameterLabels->size(); ++index) {
                const bool shown = index < role.Parameters.size();
                _parameterLabels->at(index)->GetNode().Parent().SetActive(shown);
                if (!shown)
                    continue;
                _parameterLabels->at(index)->SetKey(role.Parameters[index].LabelKey);
                // There must be a value text for each label in use, as `at` throws past the end.
                _parameterValues->at(index).SetText(role.Parameters[index].Value);
            }
        }
        // The role's name is copied into the handler, which outlives this call and its reference
        // to `content`.
        Button(*_button).SetOnClick([onClicked, name = role.RoleName] { onClicked(name); });
        // Judged by the synchronized time at which the row is filled, and judged again when it is
        // next filled.
        _inactiveOverlay->SetActive(
            TimeLimitedPlayerHandler::IsPlayerExpired(holder, GetStore<SyncTimeState::Store>().SynchronizedDate()));
    }

private:
    Bound<Node> _button{this, "rowButton"};
    Bound<Node> _inactiveOverlay{this, "inactiveOverlay"};
    Bound<PlayerClassNameDisplay> _nameDisplay{this, "nameDisplay"};
    Bound<LocalizedText> _roleText{this, "roleText"};
    Bound<Image> _roleIcon{this, "roleIcon"};
    Bound<Node> _normalPanel{this, "normalPanel"};
    Bound<CaptainRoleContainer> _captainContainer{this, "captainContainer"};
    Bound<std::vector<LocalizedText>> _parameterLabels{this, "parameterLabels"};
    Bound<std::vector<Text>> _parameterValues{this, "parameterValues"};
};
VEXO_COMPONENT(PlayerRoleScrollItem)

/// The captain and the six set-piece takers of the selected squad. A tap on a role lets the user pick its holder.
class PlayerRoleScreen final : public Core::UI::Slice {
    void Start() override {
        Subscribe(&PlayerRoleScreen::OnDataUpdated,
                  {Core::Store::StoreSubscription::To<PlayersState>(PlayersState::DataGroupExpandedPlayers),
                   Core::Store::StoreSubscription::To<CurrentTeamDerivativeState>()});
    }

    void OnShow() override { _closeUsed = false; }
    void OnAndroidBackButton() override {
        // Only the first press after the screen is shown navigates; further presses do nothing
        // until `OnShow` clears the flag.
        if (!std::exchange(_closeUsed, true))
            NavigateBack();
    }

    void OnDataUpdated() {
        const PlayerList& cards = GetState<PlayersState>().Cards();
        const auto& current = GetState<CurrentTeamDerivativeState>();
        // Without a team or a squad there is nothing to work out, and the rows already on show
        // stay as they are.
        if (!current.Team || !current.Squad)
            return;
        _presetRadioButtons->SetRadioButtonsForPresets([this](int preset) { OnPresetSelected(preset); }, current.Team);
        const PlayerPositions positions = PlayerPositionHandler::GetPlayersPositionsInSquad(cards, current.Squad);
        // The same overrides go into the attributes and the OVRs, so that the numbers of a row
        // agree with each other.
        const PlayerInfoOverrides overrides{
            .TeamColorBoostData = GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData};
        OrderedMap<std::string, AttributeValues> attributes;
        OrderedMap<std::string, PlayerInfoOverrides> overridesByCard;
        for (const auto& card : cards) {
            attributes.insert_or_assign(card->ServerPlayerId(), _calculator->GetFinalAttributeValues(*card, overrides));
            overridesByCard.insert_or_assign(card->ServerPlayerId(), overrides);
        }
        // Kept beyond this call, as the popup opened by a tap on a role is given the same OVRs and
        // roles as the rows were made from.
        _ovrMap = _calculator->GetFinalOvrsForPositions(cards, positions, overridesByCard);
        _roles = PlayerRoleHandler::GetPlayerRoleToDataMap(*current.Squad, cards, _ovrMap, attributes);
        InitializeScroll();
    }

    void InitializeScroll() {
        _rows.clear();
        for (const auto& role : _roles.Values())
            _rows.push_back({role});
        // The number of roles may change between builds, so the heights are made anew each time.
        _sizes.assign(_rows.size(), *_rowSize);
        // Read before the list is cleaned up and set again once it is rebuilt, so that an update
        // does not throw the user back to the top. The first build starts at 0.
        const float position = _list->IsInitialized() ? _list->GetPosition() : 0;
        if (_list->IsInitialized())
            _list->CleanUp();
        _list->Initialize([this](int index) { return CreateItem(index); },
                          [this](const BaseAdaptiveScroll::Item& item) { ReleaseItem(item); }, _sizes);
        // The rows come in one after another only on the first build; later rebuilds show them at
        // once.
        if (!std::exchange(_builtOnce, true))
            _list->HideItemsAndShowSequentially(*_delayBetweenRows);
        _list->SetPosition(position);
        // A fresh list takes taps again, which also ends the block of a preset change that went
        // through.
        _clicksBlocked = false;
    }

    BaseAdaptiveScroll::Item CreateItem(int index) {
        // An index outside the rows gives an empty item, and takes nothing from the pool.
        if (index < 0 || index >= std::ssize(_rows))
            return {};
        const Handle<PlayerRoleScrollItem> row = _pool.Get();
        row->SetData(_rows[index], [this](const std::string& role) { OnPlayerRoleClicked(role).Forget(); });
        return row;
    }

    void ReleaseItem(const BaseAdaptiveScroll::Item& item) {
        // An item that holds no row of this type, such as an empty one, is not given to the pool.
        if (const auto row = item.As<PlayerRoleScrollItem>())
            _pool.Release(row);
    }

    // `role` is taken by value, as the coroutine lives on while the popup is open, and the row
    // whose handler passed the name may be refilled meanwhile.
    Task<> OnPlayerRoleClicked(std::string role) {
        // The exchange tests and sets the block in one step, so a second tap ends here instead of
        // opening a second popup.
        if (std::exchange(_clicksBlocked, true))
            co_return;
        const auto& current = GetState<CurrentTeamDerivativeState>();
        if (current.Team && current.Squad)
            co_await OpenPopup(PlayerRolePopupConfig{role, _roles, _ovrMap, current.Squad->Index, current.Team->Tid()});
        // Reached with or without a popup; otherwise a tap made while there is no squad would
        // leave the screen blocked.
        _clicksBlocked = false;
    }

    void OnPresetSelected(int preset) {
        const auto team = GetState<CurrentTeamDerivativeState>().Team;
        if (_clicksBlocked || !team) {
            // The tap has already moved the buttons, so a refused choice has to put them back on
            // the selected squad.
            ResetPresets();
            return;
        }
        if (preset == team->SelectedSquad())
            return;
        // Set before the dispatch, so that a rebuild which the action brings about can lift the
        // block without having it set again afterwards.
        _clicksBlocked = true;
        Dispatch(ChangeTeamPresetAction{preset, team});
        ReleaseWhenPresetChangeEnds().Forget();
    }

    /// A change that fails brings no new list, so the block ends with the change itself, and the buttons show the
    /// squad that is still selected.
    Task<> ReleaseWhenPresetChangeEnds() {
        const auto& overlay = Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>().IsOverlayActive();
        // Gives the overlay a frame to come up; without it the wait could find the overlay still
        // inactive and end before the change has begun.
        co_await NextFrame();
        co_await WaitUntil([&overlay] { return !overlay.Value(); });
        _clicksBlocked = false;
        ResetPresets();
    }

    // With the second of three squads selected, the buttons become off, on, off; without a team
    // the first is on. They are set without notifying, so that this does not come back as a choice
    // in `OnPresetSelected`.
    void ResetPresets() const {
        const auto team = GetState<CurrentTeamDerivativeState>().Team;
        const int selected = team ? static_cast<int>(team->SelectedSquad()) : 0;
        for (int index = 0; index < _presetRadioButtons->Count(); ++index)
            _presetRadioButtons->At(index).SetIsOnWithoutNotify(index == selected);
    }

    Bound<RadioButtons> _presetRadioButtons{this, "presetRadioButtons"};
    Bound<AdaptiveScroll> _list{this, "list"};
    Bound<Template> _rowTemplate{this, "rowTemplate"};
    Bound<Node> _poolParent{this, "poolParent"};
    Bound<float> _rowSize{this, "rowSize", 268};
    Bound<TimeSpan> _delayBetweenRows{this, "delayBetweenRows", 30_ms};
    Core::Inject<PlayerOvrCalculator> _calculator;

    // One height for each entry of `_rows`, at the same index.
    std::vector<float> _sizes;
    std::vector<PlayerRoleScrollItemContent> _rows;
    // Rows are made under `_poolParent` when the pool needs a new one; a released row is switched
    // off and kept for its next use.
    ObjectPool<Handle<PlayerRoleScrollItem>> _pool{{
        .Create = [this] { return _rowTemplate->Instantiate<PlayerRoleScrollItem>(*_poolParent); },
        .OnGet = [](const Handle<PlayerRoleScrollItem>& row) { row->GetNode().SetActive(true); },
        .OnRelease = [](const Handle<PlayerRoleScrollItem>& row) { row->GetNode().SetActive(false); },
    }};
    PlayerRoles _roles;
    PlayerOvrs _ovrMap;
    bool _builtOnce = false;
    // Set while a role's popup is open or a preset change runs.
    bool _clicksBlocked = false;
    bool _closeUsed = false;
};

VEXO_SCREEN(PlayerRoleScreen)

} // namespace VEXO::Game::UI
