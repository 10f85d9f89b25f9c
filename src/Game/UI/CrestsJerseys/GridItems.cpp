/*
 * Fills the cells of the crest and kit grids. Each SetData maps its own kind of info to a common
 * entry and picture, and SetEntry draws the cell from these and starts a countdown if the entry
 * expires. Cells are reused for other entries, so SetEntry sets each mark anew and ends the
 * previous countdown. SetSelected works from the stored entry and can run again without new data.
 */
#include "Game/UI/CrestsJerseys/GridItems.h"

#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

namespace VEXO::Game::UI {

namespace {

// The time is reduced to one count and one unit. A count of 1 takes the unit's key with "_ONE"
// added, while 2 takes the plain key.
std::string RemainingTimeText(TimeSpan remaining) {
    const auto [count, unit] = Core::DateTimeUtils::GetSimplifiedTime(remaining);
    const std::string unitKey = LocalizationKeys::GetCrestJerseyTimeKey(unit) + (count == 1 ? "_ONE" : "");
    return LocalizeKey("CREST_JERSEY_TEAMSETTING_REMAIN", {LocalizeKey(unitKey, {count})});
}

} // namespace

void CatalogueGridItem::SetEntry(const Entry& entry, CdnSpriteTask picture, std::function<void()> onClicked,
                                 bool isSelected) {
    // Stored before SetSelected is called below, which reads IsUsable from it.
    _entry = entry;
    GetNode().SetName("item" + std::to_string(entry.Code));
    GetNode().Set("isNew", entry.IsNew);
    GetNode().Set("expires", entry.ExpireAt.has_value());
    GetNode().Set("odd", Index % 2 != 0);
    Button(GetNode()).SetOnClick(std::move(onClicked));
    _teamNameText->SetTable(LocalizationTables::TeamNames).SetKey(std::to_string(entry.TeamId));
    _image->SetSpriteAsync(std::move(picture));
    SetSelected(isSelected);

    // The old countdown would go on writing into a cell that now shows another entry. The source
    // is replaced as well, since a token from a cancelled one would stop the new countdown at
    // once.
    _countdown.Cancel();
    _countdown = {};
    if (entry.ExpireAt)
        CountDown(*entry.ExpireAt, _countdown.Token()).Forget();
}

void CatalogueGridItem::SetSelected(bool isSelected) {
    // The one chosen is marked as such even when it can no longer be used, so the player sees what the club wears.
    GetNode().Set("selected", isSelected);
    GetNode().Set("usable", _entry.IsUsable);
    // A tap on the selected cell would choose it again, so it takes none even while usable.
    Button(GetNode()).SetInteractable(_entry.IsUsable && !isSelected);
}

Task<> CatalogueGridItem::CountDown(DateTime expireAt, CancellationToken token) {
    const auto& clock = GetStore<SyncTimeState::Store>();
    while (clock.IsReady() && clock.SynchronizedDate() < expireAt) {
        _expirationTimeText->SetText(RemainingTimeText(expireAt - clock.SynchronizedDate()));
        co_await DelayRealtime(1_s, token);
    }
    // Cleared before SetSelected, which reads it to dim the cell and stop its taps.
    _entry.IsUsable = false;
    GetNode().Set("expires", false);
    SetSelected(false);
}

void CrestGridItem::SetData(const CrestInfo& crestInfo, std::function<void()> onClicked, bool isSelected) {
    // A crest is identified by its team's id, so one id serves as both code and team. A kit has
    // its own id and needs the team's id as well.
    SetEntry({crestInfo.Id, crestInfo.Id, crestInfo.IsUsable, crestInfo.IsNew, crestInfo.ExpireAt},
             CdnManager::GetTeamCrestMediumDark(crestInfo.Id), std::move(onClicked), isSelected);
}

void JerseyGridItem::SetData(const JerseyInfo& jerseyInfo, std::function<void()> onClicked, bool isSelected) {
    SetEntry({jerseyInfo.KitId, jerseyInfo.TeamId, jerseyInfo.IsValid, jerseyInfo.IsNew, jerseyInfo.ExpireAt},
             CdnManager::GetUniform(jerseyInfo.TeamId, jerseyInfo.TypeId), std::move(onClicked), isSelected);
    // A kind without a name blanks the label: a reused cell would otherwise go on naming the jersey it showed before.
    _jerseyTypeText->SetKey(LocalizationKeys::GetJerseyTypeKey(jerseyInfo.TypeId).value_or(""));
}

VEXO_COMPONENT(CrestGridItem)
VEXO_COMPONENT(JerseyGridItem)

} // namespace VEXO::Game::UI
