/*
 * Keeps a label's text in step with the selected language. Setting a key or a modifier and
 * changing the locale all lead to `UpdateLocalizedText`, which looks the text up, fills in the
 * arguments, applies the modifier and writes the label as markup. A text set directly marks the
 * label as driven from outside, and refreshes then leave it alone until the next `SetKey`. Labels
 * whose key is resolved by `Text` itself go through the resolver that `ResolveLayoutKeys`
 * installs.
 */
#include "Game/Localization/LocalizedText.h"

#include "Game/GameConfig.h"
#include "Game/Logger/Loggers.h"

#include <fmt/core.h>

namespace VEXO::Game {

VEXO_COMPONENT(LocalizedText)

namespace {

/// Warns of a key without a text and returns what to show instead.
std::string Fallback(const Localization& localization, const std::string& key, const std::string& labelName) {
    const bool showsKey = localization.GetLocalizationFallbackStrategy() == LocalizationFallbackStrategy::KeyString;
    const std::string fallback = showsKey ? key : "";
    Loggers::LocalizationLogger.LogWarning(
        fmt::format("[Localization] Could not find localized string [key={}, fallback={}, gameObject={}]", key,
                    fallback, labelName));
    return fallback;
}

} // namespace

// The resolver holds `localization` by reference, so the returned subscription must end before the
// service does. Ending it also takes the resolver away.
Subscription LocalizedText::ResolveLayoutKeys(Localization& localization) {
    Text::SetResolver([&localization](const std::string& key) {
        const std::string text = localization.GetStringByPrefix(key);
        return text.empty() && !key.empty() ? Fallback(localization, key, "layout") : text;
    });
    return Subscription::Both(
        localization.Tables().SelectedLocaleChanged.Subscribe([](const Locale&) { Text::RefreshKeys(); }),
        Subscription([] { Text::SetResolver(nullptr); }));
}

void LocalizedText::OnCreate() {
    _currentKey = _defaultKey = Label().Key();
    // Labels that were never given anything are skipped. One driven from outside still refreshes:
    // its text stays, but `LocalizedTextUpdate` is raised, so a listener can compute the text
    // anew.
    Keep(_localization->Tables().SelectedLocaleChanged.Subscribe([this](const Locale&) {
        if (!_currentKey.empty() || _customLocalizationFunc || _localizationDrivenExternally)
            UpdateLocalizedText();
    }));
}

LocalizedText& LocalizedText::SetKey(const std::string& key) {
    // Cleared before the other form is called, because that call already writes the label. The
    // form with bindings keeps the modifier.
    _textModifierFunc = nullptr;
    return SetKey(key, {});
}

LocalizedText& LocalizedText::SetKey(const std::string& key, TextArguments bindings) {
    _localizationDrivenExternally = false;
    _currentKey = key;
    _localizationParams = std::move(bindings);
    UpdateLocalizedText();
    return *this;
}

LocalizedText& LocalizedText::SetTable(LocalizationTables table) {
    *_table = table;
    // Nothing is refreshed here, so the table has to be set before `SetKey`, which looks its key
    // up at once.
    return *this;
}

LocalizedText& LocalizedText::SetTextModifier(std::function<std::string(const std::string&)> textModifierFunc) {
    _textModifierFunc = std::move(textModifierFunc);
    UpdateLocalizedText();
    return *this;
}

LocalizedText& LocalizedText::SetCustomTranslationGetter(std::function<std::string(const Locale&)> onLocaleChange) {
    _customLocalizationFunc = std::move(onLocaleChange);
    return *this;
}

void LocalizedText::SetLocalizationEnabled(bool isEnabled, const std::optional<std::string>& placeholder) {
    // Enabling does not refresh either: the label keeps what it shows until something calls
    // `UpdateLocalizedText`. The placeholder does not count as an outside text, so that refresh
    // may replace it.
    _isLocalizationEnabled = isEnabled;
    if (placeholder)
        Label().SetText(*placeholder);
}

void LocalizedText::SetText(const std::string& sourceText) {
    _localizationDrivenExternally = true;
    Label().SetText(sourceText);
}

void LocalizedText::SetMarkup(const std::string& markup) {
    _localizationDrivenExternally = true;
    Label().SetMarkup(markup);
}

void LocalizedText::UpdateLocalizedText() {
    if (!_isLocalizationEnabled)
        return;
    if (!_localizationDrivenExternally) {
        std::string text = GetTranslation();
        if (text.empty()) {
            // A label without a key is simply blank: only a key that names no text is worth a warning.
            Label().SetText(_currentKey.empty() ? "" : Fallback(*_localization, _currentKey, GetNode().Name()));
            return;
        }
        // Without arguments the text skips formatting, and its placeholders stay as written.
        if (!_localizationParams.empty())
            text = FormatMarkup(text, _localizationParams);
        Label().SetMarkup(_textModifierFunc ? _textModifierFunc(text) : text);
    }
    LocalizedTextUpdate.Invoke();
}

std::string LocalizedText::GetTranslation() const {
    // The custom getter outranks both table and key. An empty result from it is treated like a
    // missing text.
    if (_customLocalizationFunc)
        return _customLocalizationFunc(_localization->GetCurrentLocale());
    if (*_table == LocalizationTables::MLanguageString || *_table == LocalizationTables::LanguageString)
        return _localization->GetStringByPrefix(_currentKey);
    return _localization->GetStringFromTable(*_table, _currentKey).value_or("");
}

} // namespace VEXO::Game
