/*
 * Shows a card as a token or bench entry, and turns touches on it into events. The base notes
 * where each press began and raises `Pressed`; a token then follows the pointer frame by frame
 * until the press becomes a tap or a drag. Showing a card also runs the virtual `ResetVisuals`, so
 * a token that is used again loses its old mark as well.
 */
#include "Game/UI/FieldManagement/FieldPlayer.h"

#include "Engine/Scene/Pointer.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {

namespace {

/// How far a finger may travel and still tap.
constexpr float DragThreshold = 10;
/// Cards of this class glow instead of having an effect.
constexpr std::int64_t GlowEffectClassId = 100;

} // namespace

/// The decoration of a card's class behind its token. Each effect is made once, and kept.
class FieldPlayerSpecialEffects final : public Core::UI::ComponentEx {
public:
    // Effects are kept by effect id and not by class, so classes that share an effect share one
    // node. All are switched off first, which also leaves nothing showing when the class has no
    // effect.
    void SetupEffect(std::int64_t classId) {
        TurnOff();
        const auto effectId = PlayersHandler::GetCardEffectId(classId, GetState<StaticDataState>().ConfigClassConfig);
        if (!effectId)
            return;
        if (const auto made = _effects.find(*effectId); made != _effects.end())
            made->second.SetActive(true);
        else if (const Template layout = ResourcesUtils::GetPlayerSpecialEffect(classId))
            _effects.emplace(*effectId, layout.Instantiate(GetNode()));
    }

    void TurnOff() const {
        for (const auto& [id, effect] : _effects)
            effect.SetActive(false);
    }

private:
    std::map<std::string, Node> _effects;
};

VEXO_COMPONENT(FieldPlayerSpecialEffects)
VEXO_COMPONENT(FieldPlayerV2)
VEXO_COMPONENT(FieldGridPlayer)

IFieldPlayer::IFieldPlayer() {
    WhenCreated([this] {
        GetNode().OnPointer(PointerEventType::Down, [this](const PointerEvent& event) {
            // Noted even if the press is then ignored; both the drag offset and the drag threshold
            // are measured from here.
            _pressedOriginPosition = event.Position;
            if (_isSelectable && _player)
                Pressed.Invoke();
        });
    });
}

// The card must not be null, as its expiry is read from it.
void IFieldPlayer::UpdatePlayerData(const Ref<PlayerExpanded>& player, const Ref<TeamSquadData>& squadData,
                                    const Colors& colors) {
    _player = player;
    SetOverrideData(PlayerInfoOverrides{.TeamColorBoostData = colors});
    RefreshComponents(player, squadData);
    ResetVisuals();
    const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
    SetTransparentMode(TimeLimitedPlayerHandler::IsPlayerExpired(*player, now));
}

void IFieldPlayer::SetDragTransparency(bool isOn) const {
    if (KeepsAlphaWhileLocked())
        return;
    GetNode().Set("lifted", isOn);
}

void IFieldPlayer::SetTransparentMode(bool isOn) const {
    if (KeepsAlphaWhileLocked())
        return;
    GetNode().Set("expired", isOn);
}

// Needs a card to have been shown before.
void IFieldPlayer::SetupPlayerPosition(PlayerPosition position, const Colors& colors) const {
    _positionDisplay->SetUpPlayerPosition(*_player, {position}, {.TeamColorBoostData = colors});
}

void IFieldPlayer::ShowPreferredPosition(const Colors& colors) const {
    SetupPlayerPosition(_player->PreferredPosition1(), colors);
}

void IFieldPlayer::ResetVisuals() {
    SetHighlight(false);
    SetDragTransparency(false);
    // `FieldBase::CanSwapWith` reads this flag, so a reset also lifts that bar until the warning
    // is set again.
    SetSalaryWarningActive(false);
}

void IFieldPlayer::SetSelectable(bool isSelectable) {
    _isSelectable = isSelectable;
    GetNode().Set("locked", !isSelectable);
}

void FieldPlayerV2::OnCreate() {
    Observe(Pressed, [this] { _pressed = true; });
}

void FieldPlayerV2::Update() {
    if (!_pressed)
        return;
    // The release is tested first, so a quick flick that is already over by this frame is a tap,
    // however far it went. A finger still down at (6, 8) from its origin has travelled exactly 10
    // and is not yet a drag.
    if (!_inputProvider->IsPointerPressed()) {
        _pressed = false;
        Clicked.Invoke();
    } else if ((_inputProvider->PointerPosition() - PressPosition()).Length() > DragThreshold) {
        _pressed = false;
        Dragged.Invoke();
    }
}

void FieldPlayerV2::UpdatePlayerData(const Ref<PlayerExpanded>& player, const Ref<TeamSquadData>& squadData,
                                     const Colors& colors) {
    IFieldPlayer::UpdatePlayerData(player, squadData, colors);

    const bool glows = player->ClassId == GlowEffectClassId;
    GetNode().Set("glows", glows);
    // A token may still carry the effect of its previous card, so glowing has to turn it off.
    if (glows)
        _specialEffects->TurnOff();
    else
        _specialEffects->SetupEffect(player->ClassId);
}

void FieldPlayerV2::ResetVisuals() {
    IFieldPlayer::ResetVisuals();
    SetMark(Mark::None);
    SetAdditionalIconsActive(true);
}

// `Move` is a highlight alone, while `Swap` and `Refused` each add a look of their own. `None`
// clears all three.
void FieldPlayerV2::SetMark(Mark mark) const {
    SetHighlight(mark != Mark::None);
    GetNode().Set("swaps", mark == Mark::Swap);
    GetNode().Set("refused", mark == Mark::Refused);
}

} // namespace VEXO::Game::UI
