#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/ClubTeamCreation/ClubTeamCreationActions.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Sorters.h"
#include "Game/UI/Lists/ScrollableListPopup.h"

namespace VEXO::Game::UI {

/// Opens the list of nations, leagues or clubs of `ClubTeamCreationState`, and ends when it has closed. The choice
/// travels as an action.
Task<> ShowClubTeamCreationPicker(PopupType type, CancellationToken token);

struct ClubTeamCreationScrollItemContents {
    /// Of the nation, league or club.
    std::int64_t TableId = 0;
    bool IsSelected = false;
};

/// Base of the rows that pick a nation, league or club, on an `EmblemChoiceRow`. A tap closes the picker.
class ClubTeamCreationScrollItemClass : public Core::UI::ComponentEx {
public:
    void SetData(const ClubTeamCreationScrollItemContents& content);

protected:
    virtual LocalizationTables NameTable() const = 0;
    /// A marked row takes the dark version of an emblem or a crest, the others the light one.
    virtual CdnSpriteTask EmblemOf(std::int64_t id, bool isSelected) const = 0;
    static CdnSpriteTask LeagueEmblemOf(std::int64_t leagueId, bool isSelected);
    static CdnSpriteTask ClubCrestOf(std::int64_t teamId, bool isSelected);
    virtual void OnPicked(std::int64_t id) const = 0;

private:
    Bound<LocalizedText> _text{this, "label"};
    Bound<CdnImage> _emblem{this, "emblem"};
};

/// The body of a picker of nations, leagues or clubs: the ids that have a name, by initial, the chosen one marked, and
/// the index bar beside them when they are longer than the list.
class NamedChoiceScroll
    : public ScrollableListWithDynamicContent<ClubTeamCreationScrollItemClass, ClubTeamCreationScrollItemContents> {
protected:
    struct Choices {
        const std::vector<std::int64_t>& Ids;
        LocalizationTables Names;
        std::optional<std::int64_t> Chosen;
    };
    virtual Choices CurrentChoices() const = 0;

    /// Lists the current choices afresh.
    void Fill();

private:
    void PrepareContentData() final;
    ClubTeamCreationScrollItemContents GetItemContentData(int index) final;

    Bound<SortersBar> _signBar{this, "signBar"};
    std::optional<std::int64_t> _chosen;
    /// The room that the picker keeps at the right for the index.
    std::optional<double> _indexRoom;
};

/// A name and the id that it belongs to.
using NamedId = std::pair<std::string, std::int64_t>;

struct IndexSection {
    /// A capital, a Hangul consonant or "#".
    std::string Header;
    std::vector<std::int64_t> Ids;

    bool operator==(const IndexSection&) const = default;
};

/// How names are ordered before they are divided.
enum class NameOrder {
    /// By name alone, so digits and signs come before the letters.
    ByName,
    /// Every name that begins with a letter first, then the others (the empty name among them), each group by name.
    LettersFirst,
};

/// Sorts by name and divides by initial, as readers of that language ("eng", "kor", "chi") expect. Each header comes
/// once: a name whose initial has had its turn stays in the section that is running.
std::vector<IndexSection> ArrangeByInitial(std::vector<NamedId> entries, std::string_view languageCode,
                                           NameOrder order = NameOrder::ByName);
/// The ids that have a name in the table, so arranged in the current language.
std::vector<IndexSection> ArrangeNamedByInitial(const std::vector<std::int64_t>& ids, LocalizationTables names);

} // namespace VEXO::Game::UI
