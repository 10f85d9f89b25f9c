/*
 * Fills one row of a filter list: its label, its emblem and its click. SetData wires the click and
 * the state flags, then ShowChoice picks the localization table and the picture by filter type,
 * and last the node takes its name from the finished label.
 */
#include "Game/UI/Popups/ManagerSelection/ManagerSelectionPopupScrollItem.h"

#include "Engine/Base/Unicode.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {

namespace {

/// By `FilterPopupType`.
constexpr std::array ClearingRowKeys = {"$M_GROUPTEAM_COMMON_NATION_FILTER_ALL",
                                        "$M_GROUPTEAM_COMMON_LEAGUE_FILTER_ALL", "$M_GROUPTEAM_COMMON_EFFECT_ALL"};

} // namespace

void ManagerSelectionPopupScrollItem::SetData(const Content& content, std::function<void()> onClick) {
    Button(GetNode()).SetOnClick(std::move(onClick));
    GetNode().Set("selected", content.IsSelected);
    GetNode().Set("clearsFilter", content.TableId == Content::All);
    // Has to precede the naming, which reads back the text set here.
    ShowChoice(content);
    // A row goes by the name that it shows.
    GetNode().SetName(_text->GetText());
}

void ManagerSelectionPopupScrollItem::ShowChoice(const Content& content) {
    using enum LocalizationTables;
    const std::int64_t id = content.TableId;
    if (id == Content::All) {
        // The enum value is the index into the keys, and at() throws past their end, so a new
        // filter type needs a key there too. The emblem is left untouched.
        _text->SetTable(MLanguageString).SetKey(ClearingRowKeys.at(static_cast<int>(content.EmblemType)));
        return;
    }
    switch (content.EmblemType) {
    case FilterPopupType::Nations:
        _text->SetTable(NationNames).SetKey(std::to_string(id));
        _emblem->SetSpriteAsync(CdnManager::GetLargeFlag(id));
        break;
    case FilterPopupType::Leagues:
        _text->SetTable(LeagueNames).SetKey(std::to_string(id));
        _emblem->SetSpriteAsync(content.IsSelected ? CdnManager::GetLeagueEmblemDarkHc(id)
                                                   : CdnManager::GetLeagueEmblemLightHc(id));
        break;
    case FilterPopupType::Abilities:
        _text->SetTable(MLanguageString).SetKey("$" + content.AbilityKey);
        // A key ABC gives the label key $ABC and the icon name abc.
        _emblem->SetSprite(ResourcesUtils::GetAbilityIcon(Unicode::ToLower(content.AbilityKey)));
        break;
    }
}

VEXO_COMPONENT(ManagerSelectionPopupScrollItem)

} // namespace VEXO::Game::UI
