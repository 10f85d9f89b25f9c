#pragma once

#include "Game/UI/CrestsJerseys/GridItems.h"

namespace VEXO::Game::UI {

/// The chosen crest above a grid of the crests that pass the filters, in a `CrestPanelFrame`.
/// A derived panel can keep the choice somewhere else than in `CrestsState`.
class CrestSelectionPanel : public Core::UI::ComponentEx {
protected:
    /// Has `OnCrestSelectionUpdated` follow the choice.
    virtual void SubscribeToSelection();
    virtual std::int64_t SelectedCrest() const;
    /// With none, the preview asks for a choice.
    virtual std::int64_t PreviewedCrest() const;
    virtual void SelectItem(std::int64_t crestId);

    void OnCrestSelectionUpdated();

private:
    void Start() override;
    void OnDestroy() override;
    void UpdateGrid();
    void UpdateSlot();

    Bound<CdnImage> _selectedCrestImage{this, "selectedCrestImage"};
    Bound<LocalizedText> _selectedNameText{this, "selectedName"};
    Bound<GridAdaptiveScroll> _scroll{this, "grid"};
    std::vector<CrestInfo> _crestInfos;
    /// Outlives the request to scroll there, which comes before the grid's content.
    std::int64_t _crestInFocus = NothingChosen;
};

/// Shows the home, away or third kit.
class JerseySelectionSlot final : public Component {
public:
    void MakeActive(bool isActive) const { GetNode().Set("active", isActive); }
    void ShowKit(std::int64_t kitId);
    Button GetButton() const { return Button(GetNode()); }

private:
    Bound<CdnImage> _jerseyImage{this, "jerseyImage"};
    std::int64_t _kitId = NothingChosen;
};

/// Three slots above a grid of the kits that pass the filters, in a `JerseyPanelFrame`. A tapped kit goes into the
/// active slot, and the next slot becomes active. A derived panel can keep the choice elsewhere than in `JerseysState`.
class JerseySelectionPanel : public Core::UI::ComponentEx {
protected:
    /// Has `OnJerseySelectionUpdated` follow the choice.
    virtual void SubscribeToSelection();
    virtual KitSlots SelectedJerseys() const;
    virtual void PutInSlot(int slotNumber, std::int64_t kitId);

    void OnJerseySelectionUpdated();

private:
    void Start() override;
    void OnDestroy() override;
    void UpdateGrid();
    void ActivateSlot(int slotNumber);
    void SelectItem(std::int64_t kitId);
    bool IsInSlot(std::int64_t kitId) const { return std::ranges::count(SelectedJerseys(), kitId) > 0; }

    Bound<std::vector<JerseySelectionSlot>> _slots{this, "kitSlots"};
    Bound<GridAdaptiveScroll> _scroll{this, "grid"};
    std::vector<JerseyInfo> _jerseyInfos;
    /// Outlives the request to scroll there, which comes before the grid's content.
    std::int64_t _kitInFocus = NothingChosen;
    int _currentSlot = 0;
};

} // namespace VEXO::Game::UI
