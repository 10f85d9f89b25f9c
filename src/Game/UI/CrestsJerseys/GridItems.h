#pragma once

#include "Game/Handlers/CrestsJerseys/CrestsHandler.h"
#include "Game/Handlers/CrestsJerseys/JerseysHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {

/// A cell of a crest or kit grid, laid out in a `CatalogueTile`. It takes taps while it is usable and not selected.
/// An item with an expiry counts down, and turns unusable when its time is up.
class CatalogueGridItem : public Core::UI::ComponentEx, public IScrollItem {
public:
    /// The crest's code, or the kit's id.
    std::int64_t Code() const { return _entry.Code; }
    void SetSelected(bool isSelected);

protected:
    struct Entry {
        std::int64_t Code = 0;
        std::int64_t TeamId = 0;
        bool IsUsable = false;
        bool IsNew = false;
        std::optional<DateTime> ExpireAt;
    };

    void SetEntry(const Entry& entry, CdnSpriteTask picture, std::function<void()> onClicked, bool isSelected);

private:
    void OnRelease() override { _countdown.Cancel(); }
    Task<> CountDown(DateTime expireAt, CancellationToken token);

    Bound<CdnImage> _image{this, "image"};
    Bound<LocalizedText> _teamNameText{this, "teamName"};
    Bound<LocalizedText> _expirationTimeText{this, "expirationTime"};
    Entry _entry;
    CancellationSource _countdown;
};

class CrestGridItem final : public CatalogueGridItem {
public:
    void SetData(const CrestInfo& crestInfo, std::function<void()> onClicked, bool isSelected);
};

class JerseyGridItem final : public CatalogueGridItem {
public:
    void SetData(const JerseyInfo& jerseyInfo, std::function<void()> onClicked, bool isSelected);

private:
    Bound<LocalizedText> _jerseyTypeText{this, "subtitle"};
};

/// Brings the first entry whose `member` is `code` into view, or else the start of the grid.
template <class Info>
void ScrollToEntry(GridAdaptiveScroll& grid, const std::vector<Info>& entries, std::int64_t Info::* member,
                   std::int64_t code) {
    if (entries.empty())
        return;
    const auto entry = std::ranges::find(entries, code, member);
    const int index = entry == entries.end() ? 0 : static_cast<int>(entry - entries.begin());
    if (!grid.IsWholeItemVisible(index))
        grid.GoToPosition(index);
}

} // namespace VEXO::Game::UI
