#include "Game/Localization/LocalizedTextEditorTextPreprocessor.h"

namespace VEXO::Game {

std::string LocalizedTextEditorTextPreprocessor::PreprocessText(const std::string& /*text*/) const {
    return _localizedText.Get("placeholder").ToText();
}

void LocalizedTextEditorTextPreprocessor::ShowPlaceholders(const Node& root) {
    // Blank labels too, which are the ones that code fills.
    if (root.Has("placeholder") && !root.Get("placeholder").ToText().empty()) {
        const Text label(root);
        label.SetText(LocalizedTextEditorTextPreprocessor(label).PreprocessText(label.GetText()));
    }
    for (const Node& child : root.Children())
        ShowPlaceholders(child);
}

} // namespace VEXO::Game
