#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Localization/Localization.h"

namespace VEXO::Game {

/// The label of the whole interface: `Bound<LocalizedText>` turns any label of a layout into one. It shows either a
/// key's text, which follows the language, or a text that code has computed.
///
///     _title->SetKey("$M_SQUAD_SALARY", {salary, cap});
///     _clubName->SetText(account->Name);
///
/// Names and other outside text go through `SetText` or are arguments; both show literally.
class LocalizedText final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    /// In the general collections `key` is a message: without a '$' it is itself shown, as markup.
    /// This form also drops the text modifier.
    LocalizedText& SetKey(const std::string& key);
    LocalizedText& SetKey(const std::string& key, TextArguments bindings);
    /// The collection of the next key.
    LocalizedText& SetTable(LocalizationTables table);
    /// Is applied to the formatted markup.
    LocalizedText& SetTextModifier(std::function<std::string(const std::string&)> textModifierFunc);
    /// Replaces the lookup from the next refresh on.
    LocalizedText& SetCustomTranslationGetter(std::function<std::string(const Locale&)> onLocaleChange);
    /// While disabled, keys are noted but not shown.
    void SetLocalizationEnabled(bool isEnabled, const std::optional<std::string>& placeholder = {});
    void ForceUpdate() { UpdateLocalizedText(); }

    /// These stay until the next `SetKey`.
    void SetText(const std::string& sourceText);
    void SetMarkup(const std::string& markup);

    std::string GetText() const { return Label().GetText(); }
    const std::string& GetKey() const { return _currentKey; }
    /// The key that the layout gave.
    const std::string& GetDefaultKey() const { return _defaultKey; }
    LocalizationTables GetTables() const { return *_table; }

    Text Label() const { return Text(GetNode()); }
    void SetColor(Color color) const { GetNode().SetColor(color); }

    /// Raised after each refresh that found its text.
    Event<> LocalizedTextUpdate;

    /// Has every label of every layout resolve its `key` through the service, for as long as the result lives.
    static Subscription ResolveLayoutKeys(Localization& localization);

private:
    void OnCreate() override;
    void UpdateLocalizedText();
    std::string GetTranslation() const;

    Core::Inject<Localization> _localization;
    Bound<LocalizationTables> _table{this, "defaultTable", LocalizationTables::MLanguageString};
    std::string _defaultKey;
    std::string _currentKey;
    TextArguments _localizationParams;
    std::function<std::string(const std::string&)> _textModifierFunc;
    std::function<std::string(const Locale&)> _customLocalizationFunc;
    bool _isLocalizationEnabled = true;
    bool _localizationDrivenExternally = false;
};

} // namespace VEXO::Game
