/*
 * Lays out a squad's starters as tokens on a drawn pitch and keeps them up to date with the store.
 * UpdateData is the main path: it gives each starter a slot, reuses the tokens of cards that were
 * already there and returns the others to the pool. Field calls it with the user's own squad or
 * with what Feed is given, and FieldTeamInfo with the viewed team. The list _starters ties each
 * token to its position and spot; resizing, recolouring, lookups and match figures all work from
 * it.
 */
#include "Game/UI/FieldManagement/Field.h"

#include "Game/Logger/Loggers.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchStates.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/UI/Pitch/TrapezoidField.h"

namespace VEXO::Game::UI {

namespace {

/// Nearer tokens are drawn over farther ones.
int SortingOrderOf(Vector2 spot) {
    // A spot with Y of 0 gets 1000, one with 0.25 gets 750 and one with 1 gets 0. The cast drops
    // the fraction, so spots less than 0.001 apart can share an order.
    return static_cast<int>((1 - spot.Y) * 1000);
}

bool IsPicking(FieldSelectionMode mode) {
    return mode == FieldSelectionMode::Select || mode == FieldSelectionMode::Drag;
}

/// The pitch of another user, which can only be looked at.
class FieldTeamInfo final : public FieldBase {
public:
    FieldTeamInfo() : FieldBase(TeamSource::Viewed) { Editable = false; }

private:
    void Start() override {
        FieldBase::Start();
        Subscribe<TeamInfoTeamColorBoostingDerivativeState, CurrentTeamInfoDerivativeState>([this] {
            // Until the viewed squad is loaded, the pitch keeps what it shows.
            if (const ShownSquad shown = ShownSquad::Of(TeamSource::Viewed); shown.IsLoaded())
                UpdateData(shown.Squad, shown.Players, shown.Tactic);
        });
    }
};

} // namespace

VEXO_COMPONENT(Field)
VEXO_COMPONENT(FieldTeamInfo)

FieldBase::FieldBase(TeamSource source) : _source(source) {}

void FieldBase::OnCreate() {
    // The handlers are attached through the pool and not in PlaceStarter, so placing a token again
    // does not attach a second set.
    _pool.Initialize([this](const Token& token) {
        Observe(token->Pressed, [this, token] { OnPlayerPointerDown(*token); });
        Observe(token->Clicked, [this, token] { OnPlayerClicked(token); });
        Observe(token->Dragged, [this, token] { OnTokenDragged(token); });
    });
    // Starters keep their spot as an offset on the pitch and not as a point, so a new size only
    // needs the points worked out again.
    Observe(_trapezoidField->Resized, [this] {
        for (const Starter& starter : _starters)
            starter.Player->Rect().SetLocalPosition(PointOf(starter.Spot));
    });
}

// Derived classes override this and must call it, or the pitch misses changes of the selection
// mode and requested substitutions.
void FieldBase::Start() {
    Subscribe<SquadManagementState>(&FieldBase::OnFieldSelectionModeUpdate,
                                    SquadManagementState::FieldSelectionModeGroup);
    Subscribe<ManagerModeSwappedPlayersState>(&FieldBase::FollowSubstitutions);
}

void FieldBase::OnDisable() {
    // Clears the selected player if the pitch goes away in the middle of a pick. A comparison is
    // not a pick and is left alone.
    if (IsPicking(SelectionMode()))
        Dispatch(SelectedPlayerUpdatedAction{});
}

FieldSelectionMode FieldBase::SelectionMode() {
    return GetState<SquadManagementState>().FieldSelectionMode.Get();
}

void FieldBase::OnFieldSelectionModeUpdate() {
    // The flag tells what the last call saw, so the first call after a comparison began cancels
    // it, whatever the mode is now. UpdateData makes this call too, which is how a new layout ends
    // a comparison.
    if (_wasComparing)
        Dispatch(PlayerCompareCanceledAction{});
    _wasComparing = SelectionMode() == FieldSelectionMode::PlayerComparison;
    if (!IsPicking(SelectionMode()))
        ResetSelectionVisuals();
}

// Lays out the whole squad, while cards already on the pitch keep their tokens. A null squad
// leaves everything as it is.
void FieldBase::UpdateData(const Ref<TeamSquadData>& squad, PlayerList players, const Ref<Server::Tactic>& tactic,
                           const Colors& forcedColors) {
    if (!squad)
        return;
    FinishAnimations();
    EndPreview();
    // The points of the spots depend on the size of the pitch, so the layout is brought up to date
    // before a token is placed.
    Rect().RebuildLayout();

    _currentTeamSquad = squad;
    // A forced list, where there is one, wins over the players passed in.
    _playerList = _forcedPlayerList.value_or(std::move(players));
    _playerPositions = PlayerPositionHandler::GetPlayersPositionsInSquad(_playerList, squad, tactic);
    // Remembered so that RefreshTeamColors does not replace forced colours with the store's before
    // the next layout.
    _areColorsForced = static_cast<bool>(forcedColors);
    _simulatedTeamColorBoosts =
        forcedColors ? forcedColors : ShownSquad::Of(_source).Colors.SimulatedTeamColorBoostData;

    const PositionList slots = (tactic ? tactic : squad->LatestTactic())->Positions.value_or(PositionList());
    // Emptying _starters here lets StarterAt below see the starters of this layout only. The old
    // entries wait in previous for their cards to claim them.
    std::vector<Starter> previous = std::exchange(_starters, {});
    for (const auto& card : _playerList) {
        const PlayerPosition position = _playerPositions.at(card->ServerPlayerId());
        if (PlayerPositionHandler::GetPlayerStatus(*card, position, *squad) != PlayerStatus::Field)
            continue;
        const auto slot = FindSlot(slots, position);
        // A position is given out once: a second card for it is passed over, as is a card whose
        // position has no slot.
        if (!slot || StarterAt(position))
            continue;

        const Token kept = TakeTokenOf(*card, previous);
        const Token token = kept ? kept : TakeToken();
        token->UpdatePlayerData(card, squad, _simulatedTeamColorBoosts);
        // The goalkeeper stands on the bound spot and not on that of his slot, though he too needs
        // a slot to get this far.
        _starters.push_back({token, position, position == PlayerPosition::GK ? *_goalkeeperSpot : SpotOf(*slot)});
        PlaceStarter(_starters.back(), !kept);
    }
    // This waits until all cards are through, since a later card may still claim its old token.
    for (const Starter& gone : previous)
        ReleaseToken(gone.Player);

    // Set after the loop, so that each starter of the first layout can still take part in the
    // spread.
    _playedSpreadAnimation = true;
    OnFieldSelectionModeUpdate();
    // The highlight follows the mode update, which may just have reset the selection visuals.
    if (_selectedPlayer)
        _selectedPlayer->SetHighlight(true);
    FieldPlayersUpdated.Invoke();
}

FieldBase::Token FieldBase::TakeTokenOf(const PlayerExpanded& card, std::vector<Starter>& previous) {
    // Cards are matched by server id, as a new list can hold another object for the same card.
    const auto found = std::ranges::find_if(previous, [&](const Starter& starter) {
        return starter.Player->GetPlayerData()->ServerPlayerId() == card.ServerPlayerId();
    });
    if (found == previous.end())
        return {};
    const Token token = found->Player;
    // The token is copied out before its entry goes. Erasing the entry is what keeps UpdateData
    // from releasing a token that is still in use.
    previous.erase(found);
    return token;
}

FieldBase::Token FieldBase::TakeToken() {
    const Token token = _pool.Get();
    // A pooled token may still carry the state of its last use, such as an alpha of 0 from a
    // spread cut short, so it is reset here.
    token->GetNode().SetAlpha(1);
    token->SetSalaryWarningActive(false);
    token->SetSelectable(true);
    return token;
}

void FieldBase::ReleaseToken(const Token& token) {
    // The selection must not outlive its token, and the tweens are stopped so that a glide cannot
    // go on moving a token already back in the pool.
    if (_selectedPlayer == token)
        SetMode(FieldSelectionMode::None);
    Tween::KillAll(token->GetNode());
    _pool.Release(token);
}

void FieldBase::FollowSubstitutions() {
    // Tokens whose card is asked to come on cannot be selected; once the request is gone, the next
    // update frees them again.
    for (const Starter& starter : _starters)
        starter.Player->SetSelectable(!IsComingOn(*starter.Player->GetPlayerData()));
}

bool FieldBase::IsComingOn(const PlayerExpanded& card) {
    return GetState<ManagerModeSwappedPlayersState>().RequestedSubstitutionsIn.contains(card.Id);
}

void FieldBase::PlaceStarter(const Starter& starter, bool isNew) {
    const Token& token = starter.Player;
    token->SetSelectable(!IsComingOn(*token->GetPlayerData()));
    token->SetupPlayerPosition(starter.Position, _simulatedTeamColorBoosts);
    token->GetNode().SetSortingOrder(SortingOrderOf(starter.Spot));
    token->GetNode().SetName("FieldPlayer: " + token->GetPlayerData()->Name);

    // A kept token glides from where it is. A new one spreads out during the first layout if that
    // option is on, and otherwise appears on its spot at once.
    if (!isNew) {
        Glide(token, starter.Spot);
    } else if (*_spreadPlayersOnOpen && !_playedSpreadAnimation) {
        // From the centre circle as drawn: the grass, and its markings with it, reaches past the offsets at the far
        // end, so the middle of the offsets lies short of it.
        token->Rect().SetLocalPosition(_trapezoidField->GetGrassPosition(0.5f, 0.5f));
        // Glide fades the token in to 1, so it starts out invisible.
        token->GetNode().SetAlpha(0);
        Glide(token, starter.Spot);
    } else {
        token->Rect().SetLocalPosition(PointOf(starter.Spot));
    }
}

void FieldBase::Glide(const Token& token, Vector2 spot) const {
    const RectTransform rect = token->Rect();
    // An earlier glide is stopped first, or two of them would pull at the same token. The fade
    // also brings back a token caught halfway through its own.
    Tween::KillAll(rect);
    Tween::Fade(rect, 1, MovementDuration);
    // The goal is looked up in every frame, since the pitch may still be finding its size.
    Tween::Value(rect, 0, 1, MovementDuration, [this, rect, spot, from = rect.LocalPosition()](float progress) {
        rect.SetLocalPosition(Lerp(from, PointOf(spot), progress));
    }).SetEase(Ease::OutCubic);
}

Vector2 FieldBase::PointOf(Vector2 spot) const {
    return _trapezoidField->GetTrapezoidPosition(spot.X, spot.Y);
}

void FieldBase::RefreshTeamColors() {
    const Colors colors = ShownSquad::Of(_source).Colors.SimulatedTeamColorBoostData;
    // Forced or unchanged colours need no work. Otherwise the tokens are redrawn in place, without
    // a new layout, so a comparison or a running glide goes on.
    if (_areColorsForced || colors == _simulatedTeamColorBoosts)
        return;
    _simulatedTeamColorBoosts = colors;
    for (const Starter& starter : _starters) {
        starter.Player->SetOverrideData(PlayerInfoOverrides{.TeamColorBoostData = colors});
        starter.Player->RefreshComponents(starter.Player->GetPlayerData(), _currentTeamSquad);
        starter.Player->SetupPlayerPosition(starter.Position, colors);
    }
}

std::vector<FieldBase::Token> FieldBase::FieldPlayers() const {
    std::vector<Token> tokens;
    for (const Starter& starter : _starters)
        tokens.push_back(starter.Player);
    return tokens;
}

// The result points into _starters and holds only until that list next changes; null means that
// nobody has the position.
const FieldBase::Starter* FieldBase::StarterAt(PlayerPosition position) const {
    const auto found = std::ranges::find(_starters, position, &Starter::Position);
    return found == _starters.end() ? nullptr : &*found;
}

PlayerPosition FieldBase::PositionOf(const IFieldPlayer& widget) const {
    const auto found = std::ranges::find(
        _starters, &widget, [](const Starter& starter) -> const IFieldPlayer* { return starter.Player.Get(); });
    // A widget that is not among the starters falls back to its card's reserve position.
    return found == _starters.end() ? widget.GetPlayerData()->ReservePosition() : found->Position;
}

void Field::Start() {
    FieldBase::Start();
    // The option can only take editing away: a field that was not editable before stays so.
    Editable = Editable && !*_isReadOnly;
    // Feed may come before Start, and a fed field then takes no updates from the user's own squad.
    if (_isFed)
        return;

    if (*_modifiedSquadDataOnly) {
        Subscribe<ModifiedTeamSquadDataState>(&Field::OnSquadUpdate);
    } else {
        Subscribe<CurrentTeamDerivativeState, ModifiedTeamSquadDataState>(&Field::OnSquadUpdate);
        Subscribe<PlayersState>(&Field::OnPlayersUpdate);
    }
    Subscribe<TeamColorBoostingDerivativeState>([this] { RefreshTeamColors(); });
    if (*_isMatchupField) {
        Subscribe<MatchupState, MatchupPlayersState>(&Field::RefreshMatchInfo);
        Observe(FieldPlayersUpdated, &Field::RefreshMatchInfo);
    }
}

void Field::Feed(const Ref<TeamSquadData>& squad, PlayerList players, const Colors& colors) {
    // The flag makes OnSquadUpdate return at once, so subscriptions made before the feed cannot
    // overwrite it.
    _isFed = true;
    // Missing colours become an empty set, since null would make UpdateData take the store's
    // colours instead.
    UpdateData(squad, std::move(players), {}, colors ? colors : MakeRef<SimulatedTeamColorBoostData>());
}

/// A new price is no reason for a layout, which would end a comparison.
void Field::OnPlayersUpdate() {
    if (GetState<PlayersState>().ExpandedPlayers.Get() != _shownCards)
        OnSquadUpdate();
}

void Field::OnSquadUpdate() {
    if (_isFed)
        return;
    // Noted so that OnPlayersUpdate can tell a new list of cards from the one already laid out.
    _shownCards = GetState<PlayersState>().ExpandedPlayers.Get();
    const ShownSquad own = ShownSquad::Own();
    const auto& copy = GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData;
    // Without a copy UpdateData gets null and returns, so the pitch keeps its last layout.
    if (*_modifiedSquadDataOnly && !copy)
        Loggers::DefaultLogger.LogWarning("Modified team squad data is null. There is a chance that is incorrect");
    UpdateData(*_modifiedSquadDataOnly ? copy : own.Squad, *GetState<PlayersState>().RegisteredCards);
}

/// A token whose card has no figures yet (one just come on) is passed over, and the walk goes on: stopping there would
/// leave every token placed after it showing the figures of an earlier minute.
void Field::RefreshMatchInfo() const {
    const auto& reports = GetState<MatchupPlayersState>().AdditionalInfo;
    const int side = GetState<MatchDerivativeState>().TeamSide;
    for (const Token& token : FieldPlayers()) {
        // Figures are filed under side and card id together, so a card on the other side never
        // lends its figures to a token here.
        if (const auto report = reports.find({side, token->GetPlayerData()->Id}); report != reports.end())
            token->RefreshMatchInfo(report->second);
    }
}

} // namespace VEXO::Game::UI
