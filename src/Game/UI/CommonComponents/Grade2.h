#pragma once

#include "Core/UI/ComponentEx.h"

namespace VEXO::Game::UI {

/// The badge of a craft grade: its number on a plate of the grade's metal. It is a button, for choosing that grade.
class Grade2 final : public Core::UI::ComponentEx {
public:
    /// A grade that the static table lacks leaves the pictures as they are.
    void SetData(std::int64_t grade, bool isInteractable = true) const;
    /// A badge that takes no taps is dimmed, unless its layout says `dimmable: false`.
    void SetButtonInteractivity(bool enable) const { GetButton().SetInteractable(enable); }
    void SetLevelColor(Color color) const;
    /// Draws a ring round it.
    void SetSelected(bool isSelected) const { GetNode().Set("selected", isSelected); }

    Sprite LevelSprite() const { return _level->GetSprite(); }
    Sprite BackgroundSprite() const { return _background->GetSprite(); }
    Button GetButton() const { return Button(GetNode()); }

private:
    Bound<Image> _background{this, "background"};
    Bound<Image> _level{this, "level"};
};

} // namespace VEXO::Game::UI
