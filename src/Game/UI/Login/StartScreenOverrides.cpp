#include "Core/UI/ComponentEx.h"
#include "Game/ConstantData/LocalizationConstants.h"
#include "Game/GameConfig.h"
#include "Game/UI/CommonComponents/ChoiceList.h"

namespace VEXO::Game::UI {
namespace {

/// Put back whenever the banner link's override is turned off.
constexpr auto DefaultBannerEventLink = "http://127.0.0.1/banner-event";

/// A developer's override of the region, among the regions that have a default language. It applies nothing: the
/// region of a run is the configured one.
class GameStartRegionSelector final : public Core::UI::ComponentEx {
public:
    static const std::vector<std::string>& Regions() {
        static const std::vector<std::string> regions = [] {
            std::vector<std::string> codes;
            for (const auto& [region, language] : LocalizationConstants::RegionToDefaultLanguageMap())
                codes.push_back(region);
            return codes;
        }();
        return regions;
    }

private:
    void Start() override {
        GetNode().SetActive(_gameConfig->DeveloperTools);
        GenerateDropdownOptions();
        _overrideToggle->OnValueChanged([this](bool isOn) { OnOverrideRegionToggle(isOn); });
        Observe(_regions->ValueChanged, [this](int index) { OnDropdownSelectionChanged(index); });
        OnOverrideRegionToggle(false);
    }

    void GenerateDropdownOptions() { _regions->SetOptions(Regions(), _gameConfig->Region); }

    void OnOverrideRegionToggle(bool isOn) {
        // A list of every region would crowd the start screen while it cannot be chosen.
        _regions->GetNode().SetActive(isOn);
        _regions->SetInteractable(isOn);
        _warning->SetActive(isOn);
        if (isOn)
            SetRegion(_regions->SelectedText());
    }

    void OnDropdownSelectionChanged(int index) { SetRegion(Regions().at(static_cast<std::size_t>(index))); }

    static void SetRegion(const std::string&) {}

    Core::Inject<GameConfig> _gameConfig;
    Bound<Toggle> _overrideToggle{this, "regionToggle"};
    Bound<ChoiceList> _regions{this, "regions"};
    Bound<Node> _warning{this, "regionWarning"};
};

/// A switch that unlocks a text field, and puts the configured text back when it is turned off. It applies nothing.
class TextOverride : public Core::UI::ComponentEx {
protected:
    TextOverride(const char* toggle, const char* input, const char* warning)
        : _overrideToggle{this, toggle}, _input{this, input}, _warning{this, warning, IfPresent} {}

    virtual std::string ConfiguredText() const = 0;

    Core::Inject<GameConfig> _gameConfig;

private:
    void Start() override {
        GetNode().SetActive(_gameConfig->DeveloperTools);
        _overrideToggle->OnValueChanged([this](bool isOn) { OnOverrideToggle(isOn); });
        OnOverrideToggle(false);
    }

    void OnOverrideToggle(bool isOn) {
        _input->SetInteractable(isOn);
        if (*_warning)
            _warning->SetActive(isOn);
        if (!isOn)
            _input->SetTextWithoutNotify(ConfiguredText());
    }

    Bound<Toggle> _overrideToggle;
    Bound<InputField> _input;
    /// Tells that the override takes no effect; not every field has one.
    Bound<Node> _warning;
};

/// A developer's override of the version that the client names.
class GameStartVersionSelector final : public TextOverride {
public:
    GameStartVersionSelector() : TextOverride("versionToggle", "version", "versionWarning") {}

private:
    std::string ConfiguredText() const override { return _gameConfig->AppVersion; }
};

/// A developer's override of the banner event's link.
class DebugBannerEventToggle final : public TextOverride {
public:
    DebugBannerEventToggle() : TextOverride("linkToggle", "link", "linkWarning") {}

private:
    std::string ConfiguredText() const override { return DefaultBannerEventLink; }
};

VEXO_COMPONENT(GameStartRegionSelector)
VEXO_COMPONENT(GameStartVersionSelector)
VEXO_COMPONENT(DebugBannerEventToggle)

} // namespace
} // namespace VEXO::Game::UI
