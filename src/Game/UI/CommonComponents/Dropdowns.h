#pragma once

#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/TabNavigation.h"

namespace VEXO::Game::UI {

/// The button that opens a dropdown or a list popup: a label, and an arrow that turns while it is open.
class DropdownButton : public LocalizedButtonWithText {
public:
    static constexpr bool AttachesOnDemand = false;

    void SetText(const std::string& value) const { GetNode().Get("label").As<Handle<LocalizedText>>()->SetText(value); }
    /// Shown beside the choice's name; an empty text hides it.
    void SetCount(const std::string& value) const { GetNode().Set("count", value); }
    void SetInteractable(bool isInteractable) const { SetInteractivity(isInteractable); }
    void SetArrowOrientation(bool selected) const { GetNode().Set("open", selected); }
    void SetArrowActive(bool value) const { GetNode().Set("hasArrow", value); }
};

/// The usual row of a dropdown: a label, ticked while it is the chosen one.
class DropdownOption final : public LocalizedButtonWithText {
public:
    static constexpr bool AttachesOnDemand = false;

    void SetText(const std::string& value) const { _label->SetText(value); }
    void SetSelected(bool isSelected) const { GetNode().Set("selected", isSelected); }
    /// Whether the row applies the choices ticked above it, rather than being one of them.
    void SetConfirms(bool confirms) const { GetNode().Set("confirms", confirms); }

private:
    Bound<LocalizedText> _label{this, "label"};
};

/// A list that is open while its node is active. It then lies over the whole slice, under its `anchorItem`, or above
/// that where there is more room.
class Dropdown final : public Component {
public:
    /// A tap beside the list asks for it to be closed.
    Event<> OnClosed;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { PlaceBody(); }
    void PlaceBody() const;

    Bound<RectTransform> _anchor{this, "anchorItem"};
    Bound<RectTransform> _body{this, "body"};
    Bound<Button> _closeButton{this, "closeButton"};
};

/// Fills a `Dropdown` with pooled rows. It attaches itself to the one that a field names.
template <class Row = DropdownOption>
class DropdownGrid : public Component {
public:
    static constexpr bool AttachesOnDemand = true;
    using CreateAction = std::function<void(int index, const Handle<Row>&)>;
    using ReleaseAction = std::function<void(const Handle<Row>&)>;

    /// A grid shown again keeps its pool, so that the rows it released are the ones it takes.
    void Initialize(int numberOfItems, CreateAction onCreateItem, ReleaseAction onReleaseItem = {}) {
        if (!_pool.IsInitialized())
            _pool.Initialize();
        _onCreateItem = std::move(onCreateItem);
        _onReleaseItem = std::move(onReleaseItem);
        CreateItems(numberOfItems);
    }

    /// Appends rows, counting from 0 again; call `CleanUp` first to replace them.
    void CreateItems(int numberOfItems) {
        for (int index = 0; index < numberOfItems; ++index) {
            const Handle<Row> row = _pool.Get();
            if (_onCreateItem)
                _onCreateItem(index, row);
            CreatedItems.push_back(row);
        }
    }

    /// Releases the rows, last first.
    void CleanUp() {
        while (!CreatedItems.empty()) {
            const Handle<Row> row = CreatedItems.back();
            if (_onReleaseItem)
                _onReleaseItem(row);
            _pool.Release(row);
            CreatedItems.pop_back();
        }
    }

    void Dispose() { _pool.Dispose(); }
    const Event<>& OnClosed() const { return GetNode().template GetComponent<Dropdown>()->OnClosed; }

    std::vector<Handle<Row>> CreatedItems;

private:
    ComponentPool<Row> _pool{this};
    CreateAction _onCreateItem;
    ReleaseAction _onReleaseItem;
};

/// Base of a button with its dropdown; a `DropdownFrame` supplies its fields. Its owner calls `Initialize` once.
template <class Row = DropdownOption, class ButtonType = DropdownButton>
class DropdownController : public Core::UI::ComponentEx {
public:
    void Initialize() {
        InitializeDropdown();
        _dropdownButton->SetButtonAction([this] { IsOpen() ? Close() : Open(); });
        Observe(_dropdown->OnClosed(), [this] { Close(); });
        _isInitialized = true;
        OnAfterInitialize();
    }
    bool IsInitialized() const { return _isInitialized; }

    bool IsOpen() const { return _dropdown->IsActiveSelf(); }

    void Open() {
        _dropdown->SetActive(true);
        _dropdownButton->SetArrowOrientation(true);
        OnOpen();
    }

    void Close() {
        _dropdown->SetActive(false);
        _dropdownButton->SetArrowOrientation(false);
        OnClose();
    }

    void SetInteractable(bool value) const { _dropdownButton->SetInteractable(value); }

protected:
    virtual int NumberOfItems() const = 0;

    virtual void InitializeDropdown() {
        _dropdown->Initialize(
            NumberOfItems(), [this](int index, const Handle<Row>& row) { OnItemCreated(index, row); },
            [this](const Handle<Row>& row) { OnItemReleased(row); });
    }

    virtual void OnAfterInitialize() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnItemCreated(int /*index*/, const Handle<Row>&) {}
    virtual void OnItemReleased(const Handle<Row>&) {}

    Bound<DropdownGrid<Row>> _dropdown{this, "dropdown"};
    Bound<ButtonType> _dropdownButton{this, "dropdownButton"};

private:
    bool _isInitialized = false;
};

/// Closes the first of the dropdowns (fields or handles of controllers) that is open, as the back key does; false when
/// none was.
template <class... Controllers>
bool CloseFirstOpen(const Controllers&... dropdowns) {
    const auto close = [](const auto& dropdown) {
        if (!dropdown->IsOpen())
            return false;
        dropdown->Close();
        return true;
    };
    return (close(dropdowns) || ...);
}

} // namespace VEXO::Game::UI
