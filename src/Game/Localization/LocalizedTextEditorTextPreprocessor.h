#pragma once

#include "Engine/Scene/Widgets.h"

namespace VEXO::Game {

/// The layout preview's rewriting of a label: it shows the label's `placeholder`, the sample text that a layout gives a
/// label which code fills, in place of whatever the label holds. Only the preview makes these; the game never does.
class LocalizedTextEditorTextPreprocessor {
public:
    explicit LocalizedTextEditorTextPreprocessor(Text localizedText) : _localizedText(std::move(localizedText)) {}

    /// The placeholder, whatever the text.
    std::string PreprocessText(const std::string& text) const;

    /// Has every label under `root` that has a placeholder show it.
    static void ShowPlaceholders(const Node& root);

private:
    Text _localizedText;
};

} // namespace VEXO::Game
