/*
 * Opens a picker popup and fills its list with rows that a list body supplies. The manager waits
 * until no popup is registered, then opens a frame; the frame registers itself in OnOpen and
 * unregisters in Clear, so the manager's handle doubles as the flag that its waits poll. The frame
 * sets the row templates and creates the body, which gathers rows by AddHeader and AddItem and
 * hands them to the scroll in one go.
 */
#include "Game/UI/Lists/ScrollableListPopup.h"

#include <algorithm>

namespace VEXO::Game::UI {

void ScrollableList::Initialize(CommonScrollListPopup& commonScroll) {
    CommonScroll = &commonScroll;
    Scroll = commonScroll.Scroll();
    // The callback holds a bare `this`, so the body has to exist for as long as the popup may call
    // it. The call is virtual: a derived Cleanup runs on closing.
    commonScroll.OnCloseCallback = [this] { Cleanup(); };
}

void ScrollableList::InitializeScroll() {
    // The qualified call skips overrides, so a refill, as for a new filter, does not run what a
    // derived body does on closing.
    ScrollableList::Cleanup();
    PrepareContentData();
    Scroll->SetPosition(0);
    Scroll->ShowRows(std::exchange(_rows, {}));
}

void ScrollableList::Cleanup() {
    if (Scroll->IsInitialized())
        Scroll->CleanUp();
    _rows.clear();
    ItemsContentData.clear();
    SortersContentData.clear();
}

int ScrollableList::AddHeader(const std::string& text) {
    // Headers and items share one count. Header, item, item, header get 0, 1, 2, 3: the header
    // texts then stand under 0 and 3, the ids under 1 and 2.
    const int index = static_cast<int>(_rows.size());
    SortersContentData[index] = text;
    _rows.push_back(ListRow::Header(text));
    return index;
}

int ScrollableList::AddItem(std::int64_t id, float height) {
    const int index = static_cast<int>(_rows.size());
    ItemsContentData[index] = id;
    _rows.push_back({AdaptiveScroll::ItemTemplate, [this, index](const Node& row) { BindItem(row, index); }, height});
    return index;
}

void ScrollableList::ClosePopup() const {
    CommonScroll->ClosePopup();
}

void CommonScrollListPopup::OnOpen() {
    Slice::OnOpen();
    Core::ServiceLocator::Get<ScrollableListPopupManager>().RegisterGenericPopup(*this);
}

void CommonScrollListPopup::Clear() {
    // The body cleans up before the frame does. Unregistering comes last and ends the manager's
    // waits.
    if (OnCloseCallback)
        OnCloseCallback();
    Slice::Clear();
    Core::ServiceLocator::Get<ScrollableListPopupManager>().UnregisterGenericPopup();
}

void CommonScrollListPopup::InitializeGenericPopup(const ScrollableListConfiguration& config,
                                                   const std::string& scrollTitleKey) {
    if (scrollTitleKey.starts_with('$'))
        _title->SetKey(scrollTitleKey);
    else
        _title->SetText(scrollTitleKey);
    _closeArea->SetInteractable(!config.IgnoreBackgroundClick);
    GetNode().Set("titleBarHeight", config.TitleBarHeight);
    GetNode().Set("viewportPaddingTop", config.ViewportPaddingTop);
    GetNode().Set("viewportPaddingBottom", config.ViewportPaddingBottom);
    GetNode().Set("viewportPaddingRight", config.PaddingRight);
}

void CommonScrollListPopup::AddCustomScroll(const ScrollableListConfiguration& config,
                                            const std::string& scrollTitleKey, const Template& list,
                                            const Template& row, const Template& header) {
    InitializeGenericPopup(config, scrollTitleKey);
    // Both templates have to be set before the body fills the list in its Start. Initialize must
    // also run before that Start, which already uses Scroll.
    _scroll->SetTemplate(AdaptiveScroll::ItemTemplate, row);
    _scroll->SetTemplate(AdaptiveScroll::HeaderTemplate, header);
    list.Instantiate<ScrollableList>(_customScrollParent)->Initialize(*this);
}

VEXO_COMPONENT(CommonScrollListPopup)
VEXO_SCREEN_OF(GenericScrollableList, true, "CommonScrollListPopup")

ScrollableListPopupManager::ScrollableListPopupManager(ScrollableListRegistry registry)
    : _scrollableListRegistry(std::move(registry)) {}

std::optional<ScrollableListConfiguration>
ScrollableListPopupManager::FindCustomScrollConfiguration(const std::string& scrollName) const {
    for (const auto& config : _scrollableListRegistry.ScrollableListConfigurations) {
        if (std::ranges::count(config.Names, scrollName) > 0)
            return config;
    }
    return std::nullopt;
}

Task<> ScrollableListPopupManager::ShowScrollableList(std::string scrollName, std::string scrollTitleKey, Template list,
                                                      Template row, CancellationToken token, Template header) {
    const bool isShown = co_await WaitForPopupToBeShown(token);
    const auto config = FindCustomScrollConfiguration(scrollName);
    if (!isShown || !config)
        co_return;
    _currentPopup->AddCustomScroll(*config, scrollTitleKey, list, row, header);
    // The handle is compared as well, because another picker may have registered between two
    // checks; the popup would then still count as shown, though this one has gone.
    co_await WaitWhile([this, popup = _currentPopup] { return IsPopupShown() && _currentPopup == popup; }, token);
}

Task<bool> ScrollableListPopupManager::WaitForPopupToBeShown(CancellationToken token) {
    co_await WaitForPopupToBeClosed(token);
    const auto opening = Core::ServiceLocator::Get<Core::UI::IScreenManager>().OpenPopup(CommonScrollListPopupConfig{});
    // Registration while the opening is still pending means that the popup is up. An opening that
    // has completed by then counts as refused.
    co_await WaitUntil([&] { return opening.IsCompleted() || IsPopupShown(); }, token);
    co_return !opening.IsCompleted();
}

Task<> ScrollableListPopupManager::WaitForPopupToBeClosed(CancellationToken token) const {
    return WaitWhile([this] { return IsPopupShown(); }, token);
}

} // namespace VEXO::Game::UI
