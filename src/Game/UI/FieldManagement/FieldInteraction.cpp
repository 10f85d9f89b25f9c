/*
 * Turns taps and drags on tokens and bench entries into actions for the store. The selection mode
 * decides what a tap means, and `_selectedPlayer` holds the first pick until a second tap, a drop
 * or a reset ends it. A drag puts the store in `Drag`; from then on `Update` runs each frame,
 * finds what lies under the token, previews the outcome and, once the pointer is up, drops. Swaps
 * with the bench and refused drops fly copies of the tokens first, and while `_flight` plays new
 * presses, taps and drags are turned away. `ResetSelectionVisuals` closes a selection and must
 * come after whatever still reads it.
 */
#include "Game/UI/FieldManagement/Field.h"

#include "Game/ConstantData/MatchConstants.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayerSwapHandler.h"
#include "Game/Handlers/SquadManagement/SquadManagementHandler.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/UI/Pitch/TrapezoidField.h"

namespace VEXO::Game::UI {

namespace {

using Mark = FieldPlayerV2::Mark;
using Mode = FieldSelectionMode;

/// Two tokens overlap when their centres are within this share of a token's width.
constexpr float CollisionSizeModifier = 0.65f;
/// Over every starter.
constexpr int FlyingSortingOrder = 2000;

// Both widgets must already show a card, since their data is dereferenced.
bool AreSameType(const IFieldPlayer& first, const IFieldPlayer& second) {
    return PlayerSwapHandler::ArePlayerTypesCompatible(*first.GetPlayerData(), *second.GetPlayerData());
}

} // namespace

// Taps

void FieldBase::OnPlayerPointerDown(const FieldPlayerV2& token) const {
    if (_flight.IsPlaying())
        return;
    // Only the first pick of a comparison lights up on the press. The second is reset by its own
    // tap, so it has no highlight to keep.
    if (SelectionMode() == Mode::PlayerComparison && !_selectedPlayer) {
        token.SetHighlight(true);
    } else if (SelectionMode() == Mode::None && Editable) {
        token.SetHighlight(true);
        token.PlayAvatarEnlarge();
    }
}

void FieldBase::OnPlayerClicked(const Widget& widget) {
    if (!_currentTeamSquad || _flight.IsPlaying())
        return widget->ResetVisuals();

    switch (SelectionMode()) {
    case Mode::None:
        if (Editable) {
            // Set before the dispatch, so that whatever the action sets off already finds the pick
            // in place.
            _selectedPlayer = widget;
            Dispatch(ClickedFirstPlayerAction{{widget->GetPlayerData(), widget->IsFielded()}});
        }
        break;
    case Mode::Select:
        if (Editable)
            OnSecondPlayerClicked(widget);
        break;
    // A drag is ended by `Update` alone, so a tap that arrives meanwhile changes nothing.
    case Mode::Drag:
        break;
    case Mode::PlayerInformation:
        widget->ResetVisuals();
        Dispatch(ShowPlayerInformationPopupAction{
            widget->GetPlayerData(),
            {.SquadData = _currentTeamSquad, .TeamColorBoostData = _simulatedTeamColorBoosts}});
        break;
    case Mode::PlayerComparison:
        OnComparedPlayerClicked(widget);
        break;
    case Mode::PlayerAdditionalInformation:
        ShowAdditionalInformation(widget->GetPlayerData());
        break;
    }
}

void FieldBase::OnSecondPlayerClicked(const Widget& widget) {
    // A second tap on the same card keeps it selected; it does not cancel the pick.
    if (widget == _selectedPlayer)
        return;
    // Two cards of the bench are not exchanged with each other: the later tap simply becomes the
    // new pick. The mode stays in `Select`, waiting for a starter.
    if (_selectedPlayer && !GetState<SquadManagementState>().IsSelectedPlayerFielded && !widget->IsFielded()) {
        _selectedPlayer = widget;
        Dispatch(SelectedPlayerUpdatedAction{widget->GetPlayerData(), false});
        return;
    }

    // `CanSwapWith` is false without a pick, so `Swap` can rely on `_selectedPlayer`. Both must
    // run before `ResetSelectionVisuals`, which empties it.
    if (CanSwapWith(widget))
        Swap(widget, _selectedPlayer->GetDragCenter());
    else
        SetMode(Mode::None);
    widget->ResetVisuals();
    ResetSelectionVisuals();
}

void FieldBase::OnComparedPlayerClicked(const Widget& widget) {
    const auto& comparison = GetState<PlayerCompareState>();
    if (comparison.ComparisonInProgress)
        return;
    const auto card = widget->GetPlayerData();
    if (!_selectedPlayer) {
        _selectedPlayer = widget;
        Dispatch(FirstPlayerToCompareSelectedAction{card});
        return;
    }

    // Compared by the id of the card and not by widget, so the same card picked twice cancels the
    // comparison, as does a first pick that the store does not hold.
    const auto first = comparison.FirstPlayerDisplayData.Get();
    if (first && first->ServerPlayerId() != card->ServerPlayerId())
        Dispatch(PlayerCompareRequestedAction{first->Player, card});
    else
        Dispatch(PlayerCompareCanceledAction{});
    widget->ResetVisuals();
    ResetSelectionVisuals();
}

void FieldBase::ShowAdditionalInformation(const Ref<PlayerExpanded>& card) const {
    if (GetState<MatchupState>().ServerState() == MatchServerState::InMatchPlay)
        return;
    const bool hasColors =
        _simulatedTeamColorBoosts && _simulatedTeamColorBoosts->FulfilledColorBoosts.contains(card->ServerPlayerId());
    // The popup opens only if there is something to tell: the card has a fulfilled colour boost,
    // or it is time-limited.
    if (hasColors || TimeLimitedPlayerHandler::IsPlayerTimeLimited(*card))
        OpenPopup(PlayerAdditionalInfoPopupConfig{card, _simulatedTeamColorBoosts,
                                                  ShownSquad::Of(_source).Colors.CatchAllConditionsIdsToTeamColorIds})
            .Forget();
}

// The order matters: `EndPreview` compares its target with `_selectedPlayer`, so the pick is
// emptied last. Harmless when nothing is selected.
void FieldBase::ResetSelectionVisuals() {
    EndPreview();
    _line->HideLine();
    _dragPlayerObject->SetActive(false);
    if (const Widget selected = std::exchange(_selectedPlayer, {}))
        selected->ResetVisuals();
}

// Drags

void FieldBase::OnTokenDragged(const Token& token) {
    const Mode mode = SelectionMode();
    const bool isFree = mode == Mode::None || (mode == Mode::Select && _selectedPlayer == token);
    if (!Editable)
        return;
    // A drag that may not start counts as a tap. With A selected, dragging B therefore acts as the
    // second tap and tries to swap the two, and dragging a goalkeeper merely selects him.
    if (isFree && !token->GetPlayerData()->IsGoalKeeper())
        OnPlayerDragged(token);
    else
        OnPlayerClicked(token);
}

// Starts a drag from any widget. Goalkeepers are turned away in `OnTokenDragged` and not here, so
// one passed in directly does get dragged, and `FindDropTarget` has a rule for him.
void FieldBase::OnPlayerDragged(const Widget& widget) {
    const bool isFree = SelectionMode() == Mode::None || SelectionMode() == Mode::Select;
    if (!_currentTeamSquad || !isFree || _flight.IsPlaying())
        return widget->ResetVisuals();

    // Clears an earlier pick, which may be this same widget, and so has to precede the assignment
    // below.
    ResetSelectionVisuals();
    _selectedPlayer = widget;
    // Keeps the grip where the finger took hold. With the centre at (100, 200) and the press at
    // (90, 190) the offset is (10, 10), so a finger at (150, 190) puts the token at (160, 200)
    // instead of jumping its centre under the finger.
    _dragOffset = widget->GetDragOffset();
    widget->SetHighlight(false);
    widget->SetDragTransparency(true);

    _dragPlayerObject->UpdatePlayerData(widget->GetPlayerData(), _currentTeamSquad, _simulatedTeamColorBoosts);
    _dragPlayerObject->SetActive(true);
    _dragPlayerObject->PlayAvatarEnlarge();
    // The store is in `Drag` once this returns, so the token follows the finger from this frame on.
    Dispatch(SelectedPlayerDragStartAction{{widget->GetPlayerData(), widget->IsFielded()}});
    Update();
}

void FieldBase::Update() {
    if (SelectionMode() != Mode::Drag || !_selectedPlayer)
        return;
    // Two positions are kept: the clamped one is where the token is drawn and what it is tested
    // against, while the unclamped one goes to `Drop` for the exact spot.
    const Vector2 pointer = _inputProvider->PointerPosition() + _dragOffset;
    const Vector2 tokenPosition = _trapezoidField->ClampPosition(pointer);
    _dragPlayerObject->Rect().SetWorldPosition(tokenPosition);
    _line->ShowLine(tokenPosition, _selectedPlayer->GetDragCenter());

    // Previewing simulates the team colours, so it is done only when the target changes.
    // `_dropTarget` starts out empty, which differs from every target, even one with neither
    // player nor position; the first frame therefore always previews.
    if (const DropTarget target = FindDropTarget(tokenPosition); target != _dropTarget)
        PreviewDrop(target);
    // Comes after the preview, so that a release in the very first frame still finds `_dropTarget`
    // filled.
    if (!_inputProvider->IsPointerPressed())
        Drop(pointer);
}

// Looks for a target in a fixed order: a bench entry, then the starter at the closest position,
// then an overlapped starter, then the empty position itself. The result may be the dragged
// starter's own place.
FieldBase::DropTarget FieldBase::FindDropTarget(Vector2 tokenPosition) const {
    const auto onto = [this](const Widget& widget) { return DropTarget{widget, PositionOf(*widget)}; };

    // The bench is tested with the finger itself, because the token is held within the pitch. Only
    // a starter can be dropped there.
    if (_selectedPlayer->IsFielded() && _benchEntryAt) {
        if (const Widget entry = _benchEntryAt(_inputProvider->PointerPosition()))
            return onto(entry);
    }
    const Token overlapped = GetOverlappingFieldEntity(tokenPosition);
    // A goalkeeper can go nowhere but onto another goalkeeper; elsewhere the empty target makes
    // the drop a refusal.
    if (_selectedPlayer->GetPlayerData()->IsGoalKeeper())
        return overlapped && overlapped->GetPlayerData()->IsGoalKeeper() ? onto(overlapped) : DropTarget{};

    const PlayerPosition closest = _trapezoidField->GetClosestPlayerPosition(tokenPosition);
    if (closest == PlayerPosition::None)
        return {};
    if (const Starter* occupant = StarterAt(closest))
        return onto(occupant->Player);
    return overlapped ? onto(overlapped) : DropTarget{.Position = closest};
}

FieldBase::Token FieldBase::GetOverlappingFieldEntity(Vector2 tokenPosition) const {
    // With a collision width of 100 the reach is 65, and a distance of exactly 65 still counts.
    // The first starter within reach is taken, not the nearest.
    const float reach = CollisionSizeModifier * _dragPlayerObject->GetNode().Get("collisionWidth").As<float>();
    for (const Starter& starter : _starters) {
        if (_selectedPlayer != starter.Player && (starter.Player->GetDragCenter() - tokenPosition).Length() <= reach)
            return starter.Player;
    }
    return {};
}

bool FieldBase::CanSwapWith(const Widget& target) const {
    if (!_selectedPlayer || !target || target == _selectedPlayer)
        return false;
    // The warning is read from the target widget, so it bars a swap only while that widget is
    // showing it.
    const bool isTooCostly = *_dontAllowOverSalaryFormations && target->GetSalaryWarningStatus();
    return target->IsSelectable() && AreSameType(*_selectedPlayer, *target) && !isTooCostly;
}

// A swap is tried first. Otherwise a starter may move to an empty position or within his own,
// whereas a bench card over an empty position is refused, as it has nobody to replace.
Mark FieldBase::OutcomeOf(const DropTarget& target) const {
    if (CanSwapWith(target.Player))
        return Mark::Swap;
    const bool isFreeSpot =
        target.Position != PlayerPosition::None && (!target.Player || target.Player == _selectedPlayer);
    return isFreeSpot && _selectedPlayer->IsFielded() ? Mark::Move : Mark::Refused;
}

void FieldBase::PreviewDrop(const DropTarget& target) {
    // Undoes the changes made to the former target, and empties `_dropTarget`, so the new one is
    // stored only afterwards.
    EndPreview();
    _dropTarget = target;

    const Mark outcome = OutcomeOf(target);
    _dragPlayerObject->SetMark(outcome);
    _line->SetLineColor(outcome == Mark::Refused ? *_disabledLineColor : *_defaultLineColor);
    if (outcome != Mark::Refused)
        _trapezoidField->DrawArea(target.Position);

    // On the bench a card is rated at its preferred position, and without team colours.
    const auto rateAt = [](const IFieldPlayer& widget, PlayerPosition position, const Colors& colors) {
        if (PlayerPositionHandler::IsFieldPlayerPosition(position))
            widget.SetupPlayerPosition(position, colors);
        else
            widget.ShowPreferredPosition();
    };
    const PlayerPosition origin = PositionOf(*_selectedPlayer);
    // A bench card under a dragged starter shows how it would do in the starter's place, whether or not it may go.
    const bool isBenchEntry = target.Player && !target.Player->IsFielded() && _selectedPlayer->IsFielded();
    // Either case implies a target with a player, which makes the dereference below valid. A plain
    // move or refusal keeps the present colours.
    const bool previewsColors = outcome == Mark::Swap || isBenchEntry;
    const Colors preview =
        previewsColors ? SimulateSwap(target.Player->GetPlayerData(), _selectedPlayer->GetPlayerData()) : Colors{};
    if (isBenchEntry) {
        target.Player->SetDragTransparency(true);
        if (!target.Player->GetPlayerData()->IsGoalKeeper())
            rateAt(*target.Player, origin, preview);
    }
    if (outcome != Mark::Swap)
        return rateAt(**_dragPlayerObject, outcome == Mark::Move ? target.Position : origin, _simulatedTeamColorBoosts);

    // Each card is rated in the other's place: a starter dragged from position A onto one at B is
    // shown at B, and the other at A. If the dragged card came from the bench, the starter under
    // it is shown at his preferred position instead.
    rateAt(**_dragPlayerObject, target.Position, preview);
    if (!isBenchEntry)
        rateAt(*target.Player, origin, preview);
    target.Player->SetHighlight(true);
}

void FieldBase::EndPreview() {
    _trapezoidField->RemoveFieldDraw();
    // The target is the dragged widget itself when it hovers over its own place. That one is
    // skipped, as resetting it here would make it opaque in the middle of the drag.
    const Widget target = std::exchange(_dropTarget, {}).value_or(DropTarget{}).Player;
    if (!target || target == _selectedPlayer)
        return;
    target->SetHighlight(false);
    target->SetDragTransparency(false);
    if (target->IsFielded())
        target->SetupPlayerPosition(PositionOf(*target), _simulatedTeamColorBoosts);
    else
        target->ShowPreferredPosition();
}

// Works out the team colours as if the two cards had changed places, without touching the store.
// While the colours of the squad are not known it returns the current ones.
FieldBase::Colors FieldBase::SimulateSwap(const Ref<PlayerExpanded>& first, const Ref<PlayerExpanded>& second) const {
    const ShownSquad shown = ShownSquad::Of(_source);
    if (!shown.AreColorsKnown())
        return _simulatedTeamColorBoosts;

    // The squad as the editing copy's reducer would make it.
    const auto swapped = SquadManagementHandler::SwapPlayers(*_currentTeamSquad, _playerPositions, {{first, second}});
    CatchAllAssignment catchAll = TeamColorBoostingCalculator::CreateEmptyCatchAllDictionary();
    return Core::ServiceLocator::Get<TeamColorBoostingCalculator>().TrySimulateTeamColorBoosting(
        catchAll, shown.Unlockable.PlayerIdsToUnlockableTeamColors, shown.Unlockable.AlreadyHandMadeCatchAllConditions,
        swapped, _playerList);
}

// Outcomes

void FieldBase::Drop(Vector2 pointer) {
    // Copied, because the reset at the end empties `_dropTarget`. `value` relies on `Update`
    // having previewed in this frame or an earlier one.
    const DropTarget target = _dropTarget.value();
    const Mark outcome = OutcomeOf(target);
    const Vector2 droppedAt = _dragPlayerObject->GetDragCenter();

    if (outcome == Mark::Swap) {
        Swap(target.Player, droppedAt);
    } else if (outcome == Mark::Move) {
        const Vector2 spot = _trapezoidField->GetPlayerOffset(pointer);
        // Leaves the real token where the dragged one was let go, before the latter is hidden
        // below.
        _selectedPlayer->Rect().SetWorldPosition(droppedAt);
        Dispatch(PlayerPositionChangedAction{_currentTeamSquad, _selectedPlayer->GetPlayerData(), target.Position,
                                             spot.X, spot.Y});
    } else {
        AnimateFailedSwap(droppedAt);
    }
    ResetSelectionVisuals();
}

// Two starters change places at once. With the bench involved, the squad is first checked for a
// repeated person, and the action is dispatched only when the flight has landed. `selectedFrom` is
// where the pick is seen now: its own place after a tap, the dropped token's after a drag.
void FieldBase::Swap(const Widget& target, Vector2 selectedFrom) {
    const auto selectedCard = _selectedPlayer->GetPlayerData();
    if (_selectedPlayer->IsFielded() && target->IsFielded()) {
        _selectedPlayer->Rect().SetWorldPosition(selectedFrom);
        Dispatch(FieldPlayerPositionsSwappedAction{_currentTeamSquad, _playerPositions, selectedCard,
                                                   target->GetPlayerData()});
    } else if (RepeatsAPerson({_currentTeamSquad, _playerPositions, selectedCard, target->GetPlayerData()},
                              _playerList)) {
        Dispatch(FieldAndSubPlayerSwapFailedAction{});
    } else if (_selectedPlayer->IsFielded()) {
        AnimateBenchSwap(_selectedPlayer, selectedFrom, target, target->GetDragCenter());
    } else {
        // Here the target is taken to be the starter. Two bench entries should not meet in this
        // method: a second bench tap makes a new pick, and the bench is a drop target only for
        // starters.
        AnimateBenchSwap(target, target->GetDragCenter(), _selectedPlayer, selectedFrom);
    }
}

// Borrows a token to fly in place of a card. Whoever calls it must hand it back with
// `ReleaseToken` when the flight ends.
FieldBase::Token FieldBase::LaunchCopy(const Ref<PlayerExpanded>& card, const Colors& colors, Vector2 from) {
    const Token copy = TakeToken();
    copy->UpdatePlayerData(card, _currentTeamSquad, colors);
    copy->ShowPreferredPosition(colors);
    // Has to follow `UpdatePlayerData`, whose reset turns the icons on again.
    copy->SetAdditionalIconsActive(false);
    copy->GetNode().SetSortingOrder(FlyingSortingOrder);
    copy->Rect().SetWorldPosition(from);
    return copy;
}

void FieldBase::AnimateBenchSwap(const Widget& token, Vector2 tokenFrom, const Widget& entry, Vector2 entryFrom) {
    // Captured before anything moves: the token is given the bench card on landing, so its former
    // card could no longer be read from it then.
    const FieldAndSubPlayerPositionsSwappedAction swap{_currentTeamSquad, _playerPositions, entry->GetPlayerData(),
                                                       token->GetPlayerData()};
    const PlayerPosition position = PositionOf(*token);
    const Colors colors = SimulateSwap(swap.SubPlayer, swap.FieldPlayer);

    const Token outgoing = LaunchCopy(swap.FieldPlayer, _simulatedTeamColorBoosts, tokenFrom);
    const Token incoming = LaunchCopy(swap.SubPlayer, colors, entryFrom);
    incoming->SetupPlayerPosition(position, colors);
    // Hidden while its copy flies; its position still serves as the end of the incoming flight.
    token->SetActive(false);

    _flight = Tween::Chain(GetNode())
                  .Append(Tween::MoveInWorld(outgoing->GetNode(), entry->GetDragCenter(), MovementDuration))
                  .Join(Tween::MoveInWorld(incoming->GetNode(), token->GetDragCenter(), MovementDuration));
    _flight.OnComplete([this, swap, token, position, colors, outgoing, incoming] {
        ReleaseToken(outgoing);
        ReleaseToken(incoming);
        // The pitch and then the bench show the result before the dispatch, so that neither falls
        // back to the old card between landing and the store's update.
        token->UpdatePlayerData(swap.SubPlayer, swap.TeamSquadData, colors);
        token->SetupPlayerPosition(position, colors);
        token->SetActive(true);
        GridPlayerSwapAnimated.Invoke(swap.SubPlayer, swap.FieldPlayer);
        Dispatch(swap);
    });
}

void FieldBase::AnimateFailedSwap(Vector2 from) {
    // A handle of its own, since `Drop` empties `_selectedPlayer` right after this call, long
    // before the flight completes.
    const Widget widget = _selectedPlayer;
    const Token copy = LaunchCopy(widget->GetPlayerData(), _simulatedTeamColorBoosts, from);
    // Only a starter is hidden during the flight back; a bench entry stays in its place.
    if (widget->IsFielded()) {
        copy->SetupPlayerPosition(PositionOf(*widget), _simulatedTeamColorBoosts);
        widget->SetActive(false);
    }
    _flight =
        Tween::Chain(GetNode()).Append(Tween::MoveInWorld(copy->GetNode(), widget->GetDragCenter(), MovementDuration));
    _flight.OnComplete([this, widget, copy] {
        ReleaseToken(copy);
        if (widget->IsFielded())
            widget->SetActive(true);
        // The mode stays in `Drag` until the landing. `Update` does nothing meanwhile, because the
        // selection is already empty.
        SetMode(Mode::None);
    });
}

} // namespace VEXO::Game::UI
