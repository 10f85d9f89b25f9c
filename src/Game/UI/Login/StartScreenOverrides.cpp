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

/// A developer's override of the version that the client names. It applies nothing.
class GameStartVersionSelector final : public Core::UI::ComponentEx {
    void Start() override {
        GetNode().SetActive(_gameConfig->DeveloperTools);
        _overrideToggle->OnValueChanged([this](bool isOn) { OnOverrideVersionToggle(isOn); });
        OnOverrideVersionToggle(false);
    }

    void OnOverrideVersionToggle(bool isOn) {
        _version->SetInteractable(isOn);
        _warning->SetActive(isOn);
        if (!isOn)
            _version->SetTextWithoutNotify(_gameConfig->AppVersion);
    }

    Core::Inject<GameConfig> _gameConfig;
    Bound<Toggle> _overrideToggle{this, "versionToggle"};
    Bound<InputField> _version{this, "version"};
    Bound<Node> _warning{this, "versionWarning"};
};

/// A developer's override of the banner event's link. It applies nothing.
class DebugBannerEventToggle final : public Core::UI::ComponentEx {
    void Start() override {
        GetNode().SetActive(_gameConfig->DeveloperTools);
        _overrideToggle->OnValueChanged([this](bool isOn) { OnOverrideVersionToggle(isOn); });
        OnOverrideVersionToggle(false);
    }

    void OnOverrideVersionToggle(bool isOn) {
        _link->SetInteractable(isOn);
        if (!isOn)
            _link->SetTextWithoutNotify(DefaultBannerEventLink);
    }

    Core::Inject<GameConfig> _gameConfig;
    Bound<Toggle> _overrideToggle{this, "linkToggle"};
    Bound<InputField> _link{this, "link"};
};

VEXO_COMPONENT(GameStartRegionSelector)
VEXO_COMPONENT(GameStartVersionSelector)
VEXO_COMPONENT(DebugBannerEventToggle)

} // namespace
} // namespace VEXO::Game::UI
