#pragma once

#include "Core/UI/Slice.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/Items/ResultScreenCarousel.h"

namespace VEXO::Game::UI {

/// When a result screen counts as closing: once its close begins, or already at the first press of close or confirm,
/// so that a second press in the same moment asks nothing more.
enum class ClosingMark { OnClose, OnPress };

/// What every result screen does around its carousel and its list: one entry selected in both, and its details
/// shown. The layout names them "carousel" and "scroll".
class ResultScreenFrame : public Core::UI::Slice {
protected:
    /// Close and the back key end the sequence, confirm offers the item again; none of them once closing has begun.
    /// The back key ends the sequence on every result screen: left to go back by the history, it would leave the
    /// result and the screen to go to after an opening in the items' store.
    void BindCloseAndConfirm(ClosingMark mark = ClosingMark::OnClose) {
        _closingMark = mark;
        _closeButton->SetOnClick([this] { EndSequence(); });
        _confirmButton->SetOnClick([this] {
            if (MarkClosing())
                Dispatch(OpenedItemResultConfirmedAction{});
        });
    }
    void OnBeforeClose() override { IsClosing = true; }
    void OnAndroidBackButton() override { EndSequence(); }

    static PreOpenAnimationController::Mode OpeningModeOf(bool isFromMultiOpen, int count) {
        using Mode = PreOpenAnimationController::Mode;
        return isFromMultiOpen ? Mode::Checked : count > 1 ? Mode::Multi : Mode::Single;
    }

    /// One by one for a batch or a single entry, spread out otherwise.
    static CarouselShowAnimationType RevealOf(bool isFromMultiOpen, int count) {
        return isFromMultiOpen || count < 2 ? CarouselShowAnimationType::OneByOne : CarouselShowAnimationType::Spread;
    }

    /// Fills the carousel afresh, with an element of the pool for each entry. `fill` is given the callbacks of a
    /// click, which selects, and of the swipes, which turn the carousel.
    template <class Element>
    using FillElement = std::function<void(Element&, int index, std::function<void(int)> onClicked,
                                           std::function<void()> onSwipedLeft, std::function<void()> onSwipedRight)>;
    template <class Element>
    void ShowCarousel(ComponentPool<Element>& pool, FillElement<Element> fill, bool isFromMultiOpen, ItemType itemType,
                      CarouselShowAnimationType reveal) {
        ShowCarousel(pool, std::move(fill), OpeningModeOf(isFromMultiOpen, EntryCount()), itemType, !isFromMultiOpen,
                     reveal);
    }
    template <class Element>
    void ShowCarousel(ComponentPool<Element>& pool, FillElement<Element> fill, PreOpenAnimationController::Mode opening,
                      ItemType itemType, bool showsDots, CarouselShowAnimationType reveal) {
        if (Carousel().IsInitialized())
            Carousel().Clear();
        Carousel().Initialize(
            [this, &pool, fill](int index) {
                const Handle<Element> element = pool.Get();
                fill(
                    *element, index, [this](int clicked) { OnCarouselItemClicked(clicked); },
                    [this] { Carousel().MoveRight(); }, [this] { Carousel().MoveLeft(); });
                return ResultScreenCarousel::Item(element);
            },
            [&pool](const ResultScreenCarousel::Item& item) {
                if (const auto element = item.As<Element>())
                    pool.Release(element);
            },
            [this](int index) { OnNewSelectedItem(index); }, EntryCount(), opening, itemType, showsDots, reveal);
    }

    virtual int EntryCount() const = 0;
    /// For an index within the entries.
    virtual void ShowDetails(int index) = 0;

    /// Replaces the rows and stays where the list was scrolled to.
    template <class Row>
    void ShowRows(std::function<void(Row&, int index)> bind) {
        const float offset = _scroll->IsInitialized() ? _scroll->GetPosition() : 0;
        _scroll->Show<Row>(EntryCount(), [this, bind](Row& row, int index) {
            bind(row, index);
            row.SetHighlight(index == SelectedItemIndex);
        });
        _scroll->SetPosition(offset);
    }

    void OnCarouselItemClicked(int index) {
        _carousel->SetSelectedItem(index);
        OnNewSelectedItem(index);
    }
    /// Also the carousel's report of a new selection.
    void OnNewSelectedItem(int index) {
        SelectedItemIndex = index;
        if (index < 0 || index >= EntryCount())
            return; // The carousel reports index 0 when it has nothing.
        _scroll->GoToPosition(index);
        Select(index);
    }
    void OnListClicked(int index) {
        SelectedItemIndex = index;
        _carousel->SetSelectedItem(index);
        Select(index);
    }

    ResultScreenCarousel& Carousel() const { return **_carousel; }
    AdaptiveScroll& Rows() const { return **_scroll; }
    int SelectedItemIndex = 0;
    bool IsClosing = false;

private:
    void EndSequence() {
        if (MarkClosing())
            Dispatch(ItemOpenSequenceFinishedAction{});
    }
    /// Whether a press may still act, marking the screen closing where presses do.
    bool MarkClosing() {
        if (IsClosing)
            return false;
        IsClosing = _closingMark == ClosingMark::OnPress;
        return true;
    }

    void Select(int index) {
        for (const auto& [shown, item] : _scroll->GetCreatedItems())
            if (const auto row = item.As<ResultScreenScrollItem>())
                row->SetHighlight(row->Index == index);
        ShowDetails(index);
    }

    Bound<ResultScreenCarousel> _carousel{this, "carousel"};
    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    ClosingMark _closingMark = ClosingMark::OnClose;
};

} // namespace VEXO::Game::UI
