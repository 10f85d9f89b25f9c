#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Tween.h"

namespace VEXO::Game::UI {

/// The animated emblem of a division. It fills the container in which it is created.
class DivisionIcon final : public Component {
public:
    void SetEmblem(const Sprite& emblem) const { _emblem->SetSprite(emblem); }

    /// Lands with a bounce, then loops.
    void TriggerIntro();
    void TriggerLoop() const { GetNode().Set("looping", true); }
    /// Tints the emblem, which keeps its own opacity.
    void SetDivisionLogoRelegation(Color relegationColor) const {
        _emblem->SetColor(relegationColor.WithAlpha(_emblem->GetColor().A));
    }

private:
    Bound<Image> _emblem{this, "emblem"};
    Bound<Sequence> _intro{this, "intro"};
};

/// What the icons of one division are made from.
struct DivisionIconTemplate {
    Sprite Emblem;

    Handle<DivisionIcon> Instantiate(const Node& container) const;
};

} // namespace VEXO::Game::UI
