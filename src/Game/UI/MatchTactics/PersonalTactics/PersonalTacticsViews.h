#pragma once

#include "Engine/Scene/Tween.h"
#include "Game/ConstantData/TacticConstants.h"
#include "Game/Teams/TeamModel.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/Players/PlayerDisplays.h"

namespace VEXO::Game::UI {

class TrapezoidField;

/// A slot's attacking or defensive work rate, from 1 to 3; the default where it has no valid one.
int ParticipationOf(const Server::Position& slot, bool isAttack);

/// The pitch's own motion, for its screen to start as the pitch comes into view and to stop as it leaves.
class PitchDotAnimationController final : public Component {
public:
    void Activate() const { _animationController->Play(); }
    /// Stops it at its start.
    void Deactivate() const {
        _animationController->Pause();
        _animationController->Rewind();
    }

private:
    Bound<Sequence> _animationController{this, "animationController"};
};

/// A small pitch with a dot for each starter.
class PersonalTacticsField final : public Component {
public:
    const PitchDotAnimationController& DotAnimation() const { return **_dotAnimation; }
    void SetDotPositions(const Server::Tactic& tactic);
    /// That dot pulses, and no other.
    void SetSelectedDot(PlayerPosition playerPosition) const;

private:
    struct Dot {
        PlayerPosition Position{};
        Vector2 Spot;
    };

    void OnCreate() override;
    void PlaceDots() const;

    Bound<TrapezoidField> _trapezoidField{this, "trapezoidField"};
    Bound<PitchDotAnimationController> _dotAnimation{this, "pitchDotAnimationController"};
    Bound<std::vector<RectTransform>> _dotItems{this, "dots"};
    std::vector<Dot> _dots;
};

/// An instruction group's abbreviation on its colour, with the number of the option unless that is the first.
class InstructionCard final : public Component {
public:
    void SetData(InstructionGroupType group, int instructionIndex) const;
};

/// A starter's row: his work rates, and the instructions that differ from the position's usual ones.
class PersonalTacticsPlayerInfoDisplay final : public TeamSquadPlayerDataSynchronizer {
public:
    void SetData(const Ref<PlayerExpanded>& player, const Server::Position& position,
                 const Ref<TeamSquadData>& squadData);
    void SetHighlight(bool isOn) const { GetNode().Set("selected", isOn); }
    void SetOnClick(std::function<void()> callback) const { Button(GetNode()).SetOnClick(std::move(callback)); }

private:
    Bound<Text> _attackText{this, "attackText"};
    Bound<Text> _defenceText{this, "defenceText"};
    ComponentPool<InstructionCard> _pool{this, "cardTemplate", "instructionCards"};
    std::vector<Handle<InstructionCard>> _instructionCards;
};

} // namespace VEXO::Game::UI
