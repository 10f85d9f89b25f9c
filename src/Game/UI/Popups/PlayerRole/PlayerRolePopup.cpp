/*
 * Lets the user hand one squad role to another player. Start takes over the opener's role map,
 * rates and sorts the candidates into _rows, hands them to the scroll list and selects the present
 * holder. A tap runs through OnRowTapped and OnPlayerSelected to UpdateDetailedInformation, which
 * both draws the panel and writes the new holder into _updatedRoles; that map is then dispatched.
 * The list builds its rows through CreateItem, which reads _rows, _selectedId and _updatedRoles,
 * so these have to be current before the list asks for rows.
 */
#include "Core/Logger/Loggers.h"
#include "Core/UI/Popup.h"
#include "Engine/Base/ObjectPool.h"
#include "Game/Handlers/PlayerRole/PlayerRoleHandler.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/PlayerRole/PlayerRoleFlow.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/PlayerInformation/PlayerInfoConfig.h"
#include "Game/UI/PlayerRole/PlayerRoleWidgets.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/Resources/ResourcesUtils.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

using namespace PlayerRoleConstants;

/// Where each role's mark stands on a candidate's row.
const OrderedMap<std::string, int>& RoleIconSlots() {
    // The numbers are indexes into the row's _roleIcons and differ from the order of AllRoles: the
    // penalty kick is second there but has slot 5 here. A role missing from this map has no slot,
    // and SetData looks up every held role in it.
    static const OrderedMap<std::string, int> slots{
        {PlayerRoleNames::Captain, 0},         {PlayerRoleNames::LeftCornerKick, 1},
        {PlayerRoleNames::RightCornerKick, 2}, {PlayerRoleNames::LeftFreeKick, 3},
        {PlayerRoleNames::RightFreeKick, 4},   {PlayerRoleNames::PenaltyKick, 5},
        {PlayerRoleNames::MidrangeFreeKick, 6}};
    return slots;
}

/// Every role that a squad has, in the order of its rows.
constexpr std::array AllRoles = {PlayerRoleNames::Captain,         PlayerRoleNames::PenaltyKick,
                                 PlayerRoleNames::LeftCornerKick,  PlayerRoleNames::RightCornerKick,
                                 PlayerRoleNames::LeftFreeKick,    PlayerRoleNames::RightFreeKick,
                                 PlayerRoleNames::MidrangeFreeKick};

} // namespace

// What a row needs, worked out once while the popup opens, so that sorting and refilling recycled
// views calculate nothing again.
struct PlayerRolePopupScrollItemContent {
    Ref<PlayerExpanded> Player;
    PlayerPosition Position = PlayerPosition::None;
    int Competency = 0;
    int Ovr = 0;
};

/// A field player who may take the role, with the roles that he holds.
class PlayerRolePopupScrollItem final : public PlayerDataSynchronizer, public IScrollItem {
public:
    // Runs on fresh and on recycled views alike, so whatever depends on the card or the role has
    // to be set or hidden again on each call.
    void SetData(const PlayerRolePopupScrollItemContent& row, int index, const std::vector<std::string>& heldRoles,
                 const std::string& role, std::function<void(int)> onSelected) {
        // ReleaseItem reads this index back when the list gives the view up.
        Index = index;
        GetNode().SetName("candidate" + std::to_string(index));
        RefreshComponents(row.Player);
        // A recycled view may still show the marks of its previous card. All are hidden first, and
        // the loop below turns on those of the roles now held.
        for (const Node& icon : *_roleIcons)
            icon.SetActive(false);
        _nameDisplay->SetData(*row.Player);
        _position->SetupPositions(row.Position);
        _ovr->SetText(std::to_string(row.Ovr));
        for (const std::string& held : heldRoles) {
            const Node& icon = _roleIcons->at(RoleIconSlots().at(held));
            Image(icon).SetSprite(ResourcesUtils::GetRoleIcon(held));
            icon.SetActive(true);
        }
        // The captain's role swaps the competency display for a leadership mark; exactly one of
        // the two is active.
        const bool isCaptainRole = role == PlayerRoleNames::Captain;
        _leadershipMark->SetActive(isCaptainRole);
        _competency->GetNode().SetActive(!isCaptainRole);
        if (isCaptainRole) {
            // The database record can be absent. The card then counts as having no trait, and the
            // leader check still gets a value to work on.
            const auto trait = row.Player->DatabasePlayer ? row.Player->DatabasePlayer->Trait1 : std::nullopt;
            const bool isLeader = TraitsHandler::CheckPlayerIsLeader(trait);
            _leadershipMark->SetSprite(isLeader ? *_leadershipSprite : *_noLeadershipSprite);
            _leadershipMark->SetColor(isLeader ? *_circleColor : *_lineColor);
        } else {
            _competency->Setup(row.Competency);
        }
        // The click carries the index of this filling, so it has to be set anew whenever the view
        // is given another row.
        Button(*_button).SetOnClick([onSelected, index] { onSelected(index); });
    }

    // Drops the click handler, which holds a callback into the popup, so that a view lying unused
    // keeps no old index.
    void OnRelease() override { Button(*_button).ClearOnClick(); }

private:
    Bound<Node> _button{this, "rowButton"};
    Bound<PlayerClassNameDisplay> _nameDisplay{this, "nameDisplay"};
    Bound<PlayerPositionDisplay> _position{this, "positionDisplay"};
    Bound<Text> _ovr{this, "ovrText"};
    Bound<std::vector<Node>> _roleIcons{this, "roleIcons"};
    Bound<Image> _leadershipMark{this, "leadershipMark"};
    Bound<Sprite> _leadershipSprite{this, "leadershipSprite"};
    Bound<Sprite> _noLeadershipSprite{this, "noLeadershipSprite"};
    Bound<Color> _circleColor{this, "circleColor"};
    Bound<Color> _lineColor{this, "lineColor"};
    Bound<CompetencyContainer> _competency{this, "competency"};
};
VEXO_COMPONENT(PlayerRolePopupScrollItem)

/// The field players who may take one role, best first, and the chosen one in detail. Each pick is saved at once.
class PlayerRolePopup final : public Core::UI::HalfPopupOf<PlayerRolePopupConfig> {
    // The order matters: the rows and sizes must exist before the list is initialized, and the
    // list before the first selection, which updates its sizes.
    void Start() override {
        _config = GetConfig();
        if (!_config) {
            Close();
            return;
        }
        _updatedRoles = _config->PlayerRoleToDataMap;
        _roleIcon->SetSprite(ResourcesUtils::GetRoleIcon(_config->Role));
        PrepareScrollData();
        // The title key normally comes from the stored role data. Without an entry for the role,
        // data built for no card at all supplies it.
        if (const PlayerRoleData* held = _updatedRoles.TryGet(_config->Role))
            _roleKey = held->RoleKey;
        else
            _roleKey = PlayerRoleHandler::CreatePlayerRoleData(nullptr, 0, _config->Role, {}).RoleKey;
        _roleTitle->SetKey(_roleKey);
        _list->Initialize([this](int index) { return CreateItem(index); },
                          [this](const BaseAdaptiveScroll::Item& item) { ReleaseItem(item); }, _sizes);
        SelectInitialPlayer();
    }

    // Fills _attributes, _rows and _sizes. The list and the selection both work by index into
    // _rows, so its order stays fixed after this.
    void PrepareScrollData() {
        const PlayerList& cards = GetState<PlayersState>().Cards();
        const auto squad = GetState<CurrentTeamDerivativeState>().Squad;
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        const PlayerPositions positions = PlayerPositionHandler::GetPlayersPositionsInSquad(cards, squad);
        const PlayerList fieldPlayers = PlayerRoleHandler::GetFieldPlayers(cards, squad, positions);
        const PlayerList candidates = PlayerRoleHandler::GetCandidatePlayers(fieldPlayers, now);

        // The simulated team color boost goes into the attribute values, and so into the
        // parameters that RoleDataOf builds from them.
        const PlayerInfoOverrides overrides{
            .TeamColorBoostData = GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData};
        PlayerList rated = fieldPlayers;
        // The holder may stand off the pitch by now; his panel still shows his values.
        if (const PlayerRoleData* held = _updatedRoles.TryGet(_config->Role);
            held && held->Player && !FindPlayer(rated, held->Player->ServerPlayerId()))
            rated.push_back(held->Player);
        // Keyed by server id, because RoleDataOf looks the values up by card and not by row. Field
        // players who are no candidates are rated too.
        for (const auto& card : rated)
            _attributes.insert_or_assign(card->ServerPlayerId(),
                                         _calculator->GetFinalAttributeValues(*card, overrides));

        // Position and rating are read with at(), so every candidate is expected in both maps.
        // RoleDataOf is more lenient and accepts a missing rating.
        for (const auto& card : candidates) {
            _rows.push_back({.Player = card,
                             .Position = positions.at(card->ServerPlayerId()),
                             .Competency = PlayerRoleHandler::CalculatePlayerRoleCompetency(*card, _config->Role),
                             .Ovr = _config->OvrMap.at(card->ServerPlayerId())});
        }
        // Competency decides first, then the rating, then the higher SpId. Cards with competency
        // and rating 80/90, 85/70 and 80/95 end up as 85/70, 80/95, 80/90. Cards equal in all
        // three keep their order.
        std::ranges::stable_sort(_rows, [](const auto& left, const auto& right) {
            if (left.Competency != right.Competency)
                return left.Competency > right.Competency;
            if (left.Ovr != right.Ovr)
                return left.Ovr > right.Ovr;
            return left.Player->SpId() > right.Player->SpId();
        });
        _sizes.assign(_rows.size(), *_rowSize);
    }

    // Shows the present holder without saving or announcing anything. With no holder, nothing is
    // selected and the detail panel is not filled.
    void SelectInitialPlayer() {
        const PlayerRoleData* held = _updatedRoles.TryGet(_config->Role);
        if (!held || !held->Player)
            return;
        const std::string holderId = held->Player->ServerPlayerId();
        const auto row =
            std::ranges::find(_rows, holderId, [](const auto& each) { return each.Player->ServerPlayerId(); });
        // _selectedId is still empty here, so OnPlayerSelected returns before its dispatch.
        // Calling it directly instead of OnRowTapped also avoids the notification.
        if (row != _rows.end()) {
            OnPlayerSelected(static_cast<int>(row - _rows.begin()));
            return;
        }
        // The holder is not among the candidates. His id is still remembered, so the next pick
        // counts as a change, while no row matches it and none is drawn as selected.
        _selectedId = holderId;
        UpdateDetailedInformation(holderId, held->Player);
    }

    // A tap on the row already chosen shows the notification as well, but OnPlayerSelected then
    // dispatches nothing.
    void OnRowTapped(int index) {
        const auto& card = *_rows.at(index).Player;
        _notifications->ShowNotification(FormatMarkup("{0} {1}", {AsMarkup{Localize(_roleKey)}, card.Name}), true);
        OnPlayerSelected(index);
    }

    void OnPlayerSelected(int index) {
        const PlayerRolePopupScrollItemContent& row = _rows.at(index);
        // The old id is kept while the new one is stored, since the rest of the method needs both:
        // the new one for the panel, the old one to tell a change from a first or repeated
        // selection.
        const std::string previous = std::exchange(_selectedId, row.Player->ServerPlayerId());
        _competencyText->SetText(std::to_string(row.Competency));
        // Also puts the new holder into _updatedRoles. It therefore has to come before the
        // dispatch, and before rows are built that ask RolesHeldBy for their marks.
        UpdateDetailedInformation(_selectedId, row.Player);
        _list->UpdateSizes(_sizes);
        if (previous.empty() || previous == _selectedId)
            return;
        // The server takes only a whole set of roles: one that nobody of the user's holds goes to the new holder too.
        for (const char* role : AllRoles) {
            // A role that already has an entry keeps it; only absent ones are filled.
            if (!_updatedRoles.contains(role))
                _updatedRoles.insert_or_assign(role, RoleDataOf(role, row.Player));
        }
        Dispatch(PlayerRoleSelectedAction{_config->OvrMap, _updatedRoles, _config->Preset, _config->TeamId});
    }

    // Builds the data of a role as if the card held it, changing nothing. A missing rating is
    // logged and counts as 0, and missing attributes become empty values, so a holder outside the
    // candidates can still be shown.
    PlayerRoleData RoleDataOf(const std::string& role, const Ref<PlayerExpanded>& card) const {
        const std::string& id = card->ServerPlayerId();
        const int* ovr = _config->OvrMap.TryGet(id);
        if (!ovr)
            Core::Loggers::DefaultLogger.LogWarning("[PlayerRolePopup] No rating for the card " + id);
        const AttributeValues* attributes = _attributes.TryGet(id);
        return PlayerRoleHandler::CreatePlayerRoleData(card, ovr ? *ovr : 0, role,
                                                       attributes ? *attributes : AttributeValues{});
    }

    // Draws the detail panel for the card and, in its last step, records the card as holder of the
    // popup's role. Anyone who calls it just to redraw also changes _updatedRoles.
    void UpdateDetailedInformation(const std::string& cardId, const Ref<PlayerExpanded>& card) {
        const PlayerRoleData data = RoleDataOf(_config->Role, card);
        _detail->RefreshComponents(card);
        _detailName->SetData(*card);
        const bool isCaptain = data.IsCaptain;
        // A captain is rated by his leadership alone, which has no grade.
        _competencyText->SetActive(!isCaptain);
        _detailCompetency->GetNode().SetActive(!isCaptain);
        _normalPanel->SetActive(!isCaptain);
        _captainContainer->GetNode().SetActive(isCaptain);
        if (isCaptain) {
            const auto trait = card->DatabasePlayer ? card->DatabasePlayer->Trait1 : std::nullopt;
            _captainContainer->Setup(*card, TraitsHandler::CheckPlayerIsLeader(trait), std::to_string(data.Ovr),
                                     _playerInfoConfig.GetAttributeValueColor(data.Ovr));
            _peculiarityText->SetKey("$TRAIT_10_LEADERSHIP_NAME");
        } else {
            // A holder outside the candidates has no row, so his competency is calculated here.
            // For the others the row's value is reused, which keeps the panel and the list in
            // agreement.
            const auto row =
                std::ranges::find(_rows, cardId, [](const auto& each) { return each.Player->ServerPlayerId(); });
            _detailCompetency->Setup(row == _rows.end()
                                         ? PlayerRoleHandler::CalculatePlayerRoleCompetency(*card, _config->Role)
                                         : row->Competency);
            // Stops at the shorter of labels and parameters: with four labels and three
            // parameters, three are written. The value texts share the index, so there must be at
            // least as many of them as labels written.
            for (std::size_t index = 0; index < _parameterLabels->size() && index < data.Parameters.size(); ++index) {
                const auto& parameter = data.Parameters[index];
                _parameterLabels->at(index)->SetKey(parameter.LabelKey);
                _parameterValues->at(index).SetText(parameter.Value);
                // The value is text, and atoi reads its leading number: "87" is colored as 87, and
                // text that starts with no number as 0.
                _parameterValues->at(index).SetColor(
                    _playerInfoConfig.GetAttributeValueColor(std::atoi(parameter.Value.c_str())));
            }
            _peculiarityText->SetKey("$BE_HUD_SETPIECE_CHANGEKICKER_CAPABILITY");
        }
        // Done for the initial holder as well, so his entry carries data rebuilt from the ratings
        // and attributes of this opening.
        _updatedRoles.insert_or_assign(_config->Role, data);
    }

    // One card may hold several roles, and they come in the order of the map. Entries without a
    // player are skipped.
    std::vector<std::string> RolesHeldBy(const std::string& cardId) const {
        std::vector<std::string> held;
        for (const auto& [role, data] : _updatedRoles) {
            if (data.Player && data.Player->ServerPlayerId() == cardId)
                held.push_back(role);
        }
        return held;
    }

    // Gives the list a filled view for a row, or an empty item when the index lies outside _rows.
    // The chosen row has a template of its own and therefore does not come from the pool.
    BaseAdaptiveScroll::Item CreateItem(int index) {
        if (index < 0 || index >= std::ssize(_rows))
            return {};
        const auto& row = _rows[index];
        const bool isSelected = row.Player->ServerPlayerId() == _selectedId;
        Handle<PlayerRolePopupScrollItem> view;
        if (isSelected) {
            // Made on first need and then reused; one is enough, because a single id is selected
            // at a time.
            if (!_selectedInstance)
                _selectedInstance = _selectedRowTemplate->Instantiate<PlayerRolePopupScrollItem>(*_poolParent);
            _selectedInstance->GetNode().SetActive(true);
            view = _selectedInstance;
        } else {
            view = _pool.Get();
        }
        view->SetData(row, index, RolesHeldBy(row.Player->ServerPlayerId()), _config->Role,
                      [this](int tapped) { OnRowTapped(tapped); });
        return view;
    }

    // Counterpart of CreateItem: a view goes back to where it came from.
    void ReleaseItem(const BaseAdaptiveScroll::Item& item) {
        const auto view = item.As<PlayerRolePopupScrollItem>();
        if (!view || view->Index >= std::ssize(_rows))
            return;
        // This view must stay out of the pool, or _pool.Get() could hand out the selected look for
        // an ordinary row. It gets the same cleanup that the pool does on release, by hand.
        if (view == _selectedInstance) {
            view->OnRelease();
            view->GetNode().SetActive(false);
        } else {
            _pool.Release(view);
        }
    }

    Bound<Image> _roleIcon{this, "roleIcon"};
    Bound<LocalizedText> _roleTitle{this, "roleTitle"};
    Bound<AdaptiveScroll> _list{this, "list"};
    Bound<Template> _rowTemplate{this, "rowTemplate"};
    Bound<Template> _selectedRowTemplate{this, "selectedRowTemplate"};
    Bound<Node> _poolParent{this, "poolParent"};
    Bound<float> _rowSize{this, "rowSize", 160};
    Bound<PlayerDataSynchronizer> _detail{this, "detail"};
    Bound<PlayerClassNameDisplay> _detailName{this, "detailName"};
    Bound<CompetencyContainer> _detailCompetency{this, "detailCompetency"};
    Bound<Text> _competencyText{this, "competencyText"};
    Bound<LocalizedText> _peculiarityText{this, "peculiarityText"};
    Bound<Node> _normalPanel{this, "normalPanel"};
    Bound<CaptainRoleContainer> _captainContainer{this, "captainContainer"};
    Bound<std::vector<LocalizedText>> _parameterLabels{this, "parameterLabels"};
    Bound<std::vector<Text>> _parameterValues{this, "parameterValues"};
    const PlayerInfoConfig& _playerInfoConfig = PlayerInfoConfig::Default();
    Core::Inject<PlayerOvrCalculator> _calculator;
    Core::Inject<INotificationManager> _notifications;

    Ref<PlayerRolePopupConfig> _config;
    // The working set of roles. It starts from the opener's map, feeds the marks on the rows and
    // is what gets dispatched.
    PlayerRoles _updatedRoles;
    OrderedMap<std::string, AttributeValues> _attributes;
    std::vector<PlayerRolePopupScrollItemContent> _rows;
    std::vector<float> _sizes;
    // Server id of the chosen card, not a row index, so it can also name a holder who has no row.
    // Empty until something is selected.
    std::string _selectedId;
    std::string _roleKey;
    Handle<PlayerRolePopupScrollItem> _selectedInstance;
    // Holds ordinary rows only. Views are switched off on release and on again by Get, and SetData
    // must follow, since a released view has no click handler.
    ObjectPool<Handle<PlayerRolePopupScrollItem>> _pool{{
        .Create = [this] { return _rowTemplate->Instantiate<PlayerRolePopupScrollItem>(*_poolParent); },
        .OnGet = [](const Handle<PlayerRolePopupScrollItem>& row) { row->GetNode().SetActive(true); },
        .OnRelease =
            [](const Handle<PlayerRolePopupScrollItem>& row) {
                row->OnRelease();
                row->GetNode().SetActive(false);
            },
    }};
};

VEXO_SCREEN(PlayerRolePopup)

} // namespace VEXO::Game::UI
