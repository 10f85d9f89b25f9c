/*
 * Maps image paths to drawings. An index, built on first use, pairs each listed path with a pixel
 * width and a function that draws it, and that function runs only when the path is asked for. Find
 * sends shop and web mall paths elsewhere: there the picture is worked out from the file name, so
 * nothing needs listing. Many of the drawing functions keep references to the world's teams,
 * people and the like, which must therefore stay where they are as long as the index lives.
 */
#include "sandbox/Cdn/Gallery.h"

#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "sandbox/Cdn/Art.h"
#include "sandbox/Endpoints/ShopCatalogue.h"
#include "sandbox/Endpoints/WebMall.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/Football.h"

#include <fmt/format.h>

#include <functional>
#include <unordered_map>

namespace VEXO::Sandbox::Gallery {

namespace {

using namespace Art;

// Widths of the finished PNG in pixels, apart from the units a canvas is drawn in: a stadium is
// 160 units wide and is asked for at 960 pixels.
constexpr int Small = 128;
constexpr int Medium = 256;
constexpr int Large = 512;
constexpr int Wide = 960;

// Added to a manager's id in the file name: manager 7 is heads_staff_1000007.
constexpr World::Id ManagerImageOffset = 1'000'000;
constexpr int HighestTeamColourLevel = 5;
constexpr int ScoutCount = 12;
constexpr int BackgroundCount = 8;

/// Knows how to draw everything, but draws nothing until asked.
class Index {
public:
    // The order of these calls is the order of the listed paths, and where two of them name the
    // same path the earlier one keeps it.
    Index() {
        AddEmblems(Brightness::Dark, "dark");
        AddEmblems(Brightness::Light, "light");
        AddPlaces();
        AddPeople();
        AddSymbols();
    }

    const std::vector<std::string>& Paths() const { return _paths; }

    // Draws afresh on each call and keeps nothing, so a caller that wants the result again should
    // store it. An unknown path gives no image.
    std::optional<Image> Draw(const std::string& path) const {
        const auto found = _entries.find(path);
        if (found == _entries.end())
            return std::nullopt;
        return Image{found->second.Draw().Picture(), found->second.PixelWidth};
    }

private:
    struct Entry {
        int PixelWidth;
        std::function<Canvas()> Draw;
    };

    // The first drawing for a path wins, and a repeated path is neither replaced nor listed twice.
    // Callers rely on this when table columns repeat a name. The path is moved into the list only
    // after the map has copied it as its key.
    void Add(const std::string& name, int pixelWidth, std::function<Canvas()> draw) {
        std::string path = "common/" + name + ".png";
        if (_entries.try_emplace(path, pixelWidth, std::move(draw)).second)
            _paths.push_back(std::move(path));
    }

    void AddEmblems(Brightness brightness, const std::string& folder) {
        for (const auto& [size, width] : {std::pair{"small", Small}, {"medium", Medium}, {"large", Large}}) {
            // The file name starts with the folder's first letter, so team 12 in the small dark
            // folder is crests/dark/small/d12.
            const std::string stem = fmt::format("crests/{}/{}/{}", folder, size, folder.front());
            Add(stem + "notfound", width, UnknownCrest);
            // Added before the teams, so the path with id 0 always shows the unknown crest.
            Add(stem + "0", width, UnknownCrest);
            for (const World::Team& team : World::Teams())
                Add(stem + std::to_string(team.TeamId), width, [&team, brightness] { return Crest(team, brightness); });
        }
        for (const auto& [size, width] : {std::pair{"ca", Small}, {"hc", Medium}}) {
            const std::string stem = fmt::format("league/{}/{}/{}", folder, size, folder.front());
            Add(stem + "notfound", width, UnknownLeagueEmblem);
            for (const World::League& league : World::Leagues())
                Add(stem + std::to_string(league.LeagueId), width,
                    [&league, brightness] { return LeagueEmblem(league, brightness); });
        }
    }

    void AddPlaces() {
        for (const World::Nation& nation : World::Nations()) {
            Add(fmt::format("countries/largeflags/f_{}", nation.NationId), 270, [&nation] { return Flag(nation); });
            Add(fmt::format("countries/smallflags/{}", nation.NationId), 90, [&nation] { return Flag(nation); });
        }
        for (const World::Team& team : World::Teams()) {
            Add(fmt::format("stadiums/large/stadium_{}_1", team.TeamId), Wide, [&team] { return Stadium(team); });
            // The position in Kits is both the number in the file name and the KitType, so the
            // kits must be stored in the order of that enum.
            for (std::size_t type = 0; type < team.Kits.size(); ++type) {
                Add(fmt::format("uniforms/j{}_{}", type, team.TeamId), Medium,
                    [&team, type] { return Shirt(team, static_cast<World::KitType>(type)); });
            }
        }

        std::vector<std::string> backgrounds{"default", "bg_agentExchangePlayer_m_0001_s",
                                             "bg_agentExchangePlayer_m_0002"};
        for (int number = 1; number <= BackgroundCount; ++number)
            backgrounds.push_back(fmt::format("bg_{}", number));
        // Both columns may name a background, and names that turn up twice are dropped by Add.
        for (const char* column : {"name", "resource"})
            std::ranges::copy(Column("AGENT_EFFECT_PRESET", column), std::back_inserter(backgrounds));
        for (const std::string& name : backgrounds) {
            // The name is captured by copy because the list is local and gone before anything is
            // drawn. Both folders get the same picture, as the banner depends on the name alone.
            for (const char* folder : {"agent/specialAgent/Mobile/", "agent/agentExchangePlayer/"})
                Add(folder + name, Wide, [name] { return Banner(name); });
        }
    }

    void AddPeople() {
        constexpr int portraitWidth = 320;
        for (const char* name : {"players/not_found", "managers/notfound", "trainingCoachs/tc_not_found"})
            Add(name, portraitWidth, UnknownPortrait);
        for (const World::Person& person : World::People())
            Add("players/p" + std::to_string(person.PersonId), portraitWidth,
                [&person] { return PlayerPortrait(person); });
        for (const World::Manager& manager : World::Managers()) {
            Add(fmt::format("managers/heads_staff_{}", manager.ManagerId + ManagerImageOffset), portraitWidth,
                [&manager] { return ManagerPortrait(manager); });
        }
        // Copied into the function, since the column's values are temporary.
        for (const std::string& icon : Column("TRAININGCOACH_LIST", "icon_id"))
            Add("trainingCoachs/" + icon, portraitWidth, [icon] { return CoachPortrait(icon); });
        for (int number = 1; number <= ScoutCount; ++number) {
            const std::string name = fmt::format("scouters/scouter_{}", number);
            Add(name, portraitWidth, [name] { return ScoutPortrait(name); });
        }
    }

    void AddSymbols() {
        for (const World::CardClass& cardClass : World::Classes())
            Add(fmt::format("classes/{}", cardClass.ClassId), Small, [&cardClass] { return ClassBadge(cardClass); });
        for (const World::Trait& trait : World::Traits()) {
            // Traits of the same attribute share a picture, in gold where the coaches' traits
            // below are green.
            Add("traits/" + Unicode::ToLower(trait.Key), Small,
                [&trait] { return AbilityIcon(World::AttributeNames.at(trait.Attribute), Palette::Gold); });
        }
        for (const std::string& icon : Column("TRAININGCOACH_TRAITS", "icon_id"))
            Add("trainingTrait/" + icon, Small, [icon] { return AbilityIcon(icon, Palette::Green); });
        for (const std::string& icon : Column("TEAMCOLORBOOSTS", "icon")) {
            for (int level = 0; level <= HighestTeamColourLevel; ++level) {
                // Level 0 has the bare icon name, and levels 1 to 5 put their number in front, as
                // in 3_ before the name.
                const std::string name = level == 0 ? icon : fmt::format("{}_{}", level, icon);
                Add("teamcolorboost/icon/small/" + name, Small,
                    [icon, level] { return TeamColourEmblem(icon, level); });
            }
        }
    }

    /// The static tables name many of the pictures, so a new row gets one without more ado.
    static std::vector<std::string> Column(std::string_view table, std::string_view column) {
        std::vector<std::string> values;
        for (const auto& [key, row] : Tables::All()[table].Members()) {
            // Rows without a value in this column are passed over, so the result can be shorter
            // than the table. Repeats are kept.
            if (row[column].HasValue())
                values.push_back(row[column].ToString());
        }
        return values;
    }

    std::vector<std::string> _paths;
    std::unordered_map<std::string, Entry> _entries;
};

const Index& TheIndex() {
    // Built once, by the first caller, even when several threads ask at the same time. Afterwards
    // it is only read.
    static const Index index;
    return index;
}

// Any name with one of the two endings gets a picture, so a missing image is reported only for
// other endings. Find guarantees a slash in the path.
std::optional<Image> FindInShop(const std::string& path) {
    if (!path.ends_with(".png") && !path.ends_with(".jpg"))
        return std::nullopt;
    const std::size_t nameStart = path.rfind('/') + 1;
    // The part between the last slash and the last dot: shop/item/bp_100_s.png gives bp_100_s.
    const std::string name = path.substr(nameStart, path.rfind('.') - nameStart);
    if (path.starts_with("shop/banner/") || Strings::Contains(name, "banner")) {
        // The shop's words come first, and the web mall is asked only when the shop has none for
        // this name.
        auto words = ShopCatalogue::BannerWords(name);
        return Image{Banner(name, words.empty() ? WebMall::BannerWords(name) : std::move(words)).Picture(), Wide};
    }
    // The ending decides the size here, and Item strips it again so that both sizes show the same
    // drawing.
    return Image{Item(name).Picture(), name.ends_with("_s") ? Small : Medium};
}

} // namespace

const std::vector<std::string>& ListedPaths() {
    return TheIndex().Paths();
}

// Listed paths start with common/, so the two prefixes cannot hide one of them.
std::optional<Image> Find(const std::string& path) {
    return path.starts_with("shop/") || path.starts_with("webmall/") ? FindInShop(path) : TheIndex().Draw(path);
}

} // namespace VEXO::Sandbox::Gallery
