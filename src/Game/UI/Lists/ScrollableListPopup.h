#pragma once

#include "Core/UI/Popup.h"
#include "Engine/Base/OrderedMap.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Lists/ScrollableListRegistry.h"

#include <set>

namespace VEXO::Game::UI {

struct CommonScrollListPopupConfig {
    std::string PopupName = "GenericScrollableList";
};

class CommonScrollListPopup;

/// The body of a picker. Its layout lies over the popup's list and holds what else the picker needs, such as a search
/// field, a section bar or a button. It fills the list when it starts.
class ScrollableList : public Core::UI::ComponentEx {
public:
    void Initialize(CommonScrollListPopup& commonScroll);

protected:
    void Start() override { InitializeScroll(); }

    /// Builds the list from the top; also for a change of filter.
    virtual void InitializeScroll();
    /// Also runs when the popup has closed. The selection stays.
    virtual void Cleanup();
    /// Lists the rows, with `AddHeader` and `AddItem`.
    virtual void PrepareContentData() = 0;
    virtual void OnItemSelected(int, std::int64_t id) { SelectedItemsIds.insert(id); }
    virtual void OnItemUnselected(int, std::int64_t id) { SelectedItemsIds.erase(id); }

    /// These give the new row's index. A height of 0 is that of the row's template.
    int AddHeader(const std::string& text);
    int AddItem(std::int64_t id, float height = 0);
    void ClosePopup() const;

    /// By row index: the id of each item, and the text of each header.
    std::map<int, std::int64_t> ItemsContentData;
    OrderedMap<int, std::string> SortersContentData;
    std::set<std::int64_t> SelectedItemsIds;
    Handle<AdaptiveScroll> Scroll;
    Handle<CommonScrollListPopup> CommonScroll;

private:
    virtual void BindItem(const Node& row, int index) = 0;

    std::vector<ListRow> _rows;
};

/// A picker whose rows are `Row`s with a `SetData(Content)`.
template <class Row, class Content>
class ScrollableListWithDynamicContent : public ScrollableList {
protected:
    virtual Content GetItemContentData(int index) = 0;

private:
    void BindItem(const Node& row, int index) final { row.GetComponent<Row>()->SetData(GetItemContentData(index)); }
};

/// The frame of every picker: a title and a list.
class CommonScrollListPopup final : public Core::UI::HalfPopupOf<CommonScrollListPopupConfig> {
public:
    /// The title is a key, or a text of our own. A header template has to be a `SorterScrollItem`.
    void AddCustomScroll(const ScrollableListConfiguration& config, const std::string& scrollTitleKey,
                         const Template& list, const Template& row, const Template& header = {});

    Text Title() const { return *_title; }
    Handle<AdaptiveScroll> Scroll() const { return *_scroll; }
    void ClosePopup() override { Close(); }

    std::function<void()> OnCloseCallback;

private:
    void OnOpen() override;
    void Clear() override;
    void InitializeGenericPopup(const ScrollableListConfiguration& config, const std::string& scrollTitleKey);

    Bound<Text> _title{this, "title"};
    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<Node> _customScrollParent{this, "customScrollParent"};
};

/// Opens pickers, one at a time. What the user picks travels by the list body's own actions.
class ScrollableListPopupManager final : public Core::IService, public Lifetime {
public:
    explicit ScrollableListPopupManager(ScrollableListRegistry registry = ScrollableListRegistry::Load());

    /// Waits for an open picker to close, shows this one, and ends when it has closed or has been refused.
    /// A name that the registry lacks leaves an empty frame.
    Task<> ShowScrollableList(std::string scrollName, std::string scrollTitleKey, Template list, Template row,
                              CancellationToken token, Template header = {});

    bool IsPopupShown() const { return static_cast<bool>(_currentPopup); }
    void RegisterGenericPopup(CommonScrollListPopup& popup) { _currentPopup = &popup; }
    void UnregisterGenericPopup() { _currentPopup = {}; }
    std::optional<ScrollableListConfiguration> FindCustomScrollConfiguration(const std::string& scrollName) const;

    /// Opens a fresh popup; false when that was refused.
    Task<bool> WaitForPopupToBeShown(CancellationToken token);
    Task<> WaitForPopupToBeClosed(CancellationToken token) const;

private:
    ScrollableListRegistry _scrollableListRegistry;
    Handle<CommonScrollListPopup> _currentPopup;
};

} // namespace VEXO::Game::UI
