#pragma once

#include "sandbox/Cdn/Canvas.h"

#include <string>
#include <vector>

/// Every kind of picture that the CDN has. Each is decided by the world's seed and the thing's id or name.
namespace VEXO::Sandbox::Art {

/// The light form of an emblem is for use on a team's own colour, where it needs a white edge to stand out.
enum class Brightness { Dark, Light };

// Heraldry.cpp
Canvas Crest(const World::Team& team, Brightness brightness);
Canvas UnknownCrest();
Canvas Flag(const World::Nation& nation);
Canvas LeagueEmblem(const World::League& league, Brightness brightness);
Canvas UnknownLeagueEmblem();
Canvas ClassBadge(const World::CardClass& cardClass);
/// Level 0 is the plain emblem.
Canvas TeamColourEmblem(std::string_view icon, int level);

// People.cpp
Canvas Shirt(const World::Team& team, World::KitType type);
Canvas PlayerPortrait(const World::Person& person);
Canvas ManagerPortrait(const World::Manager& manager);
Canvas CoachPortrait(std::string_view name);
Canvas ScoutPortrait(std::string_view name);
Canvas UnknownPortrait();

// Goods.cpp
/// Words in the name choose the object and its metal: "pack_gold", "book_master", "bp10001".
Canvas Item(std::string_view name);
/// A round symbol for an ability, by the database's name of the attribute.
Canvas AbilityIcon(std::string_view attribute, Rgb colour);
Canvas Stadium(const World::Team& team);
/// Wide and dark, with room for text on the left: the words, a heading of their first lines and a smaller last line.
Canvas Banner(std::string_view name, const std::vector<std::string>& words = {});

} // namespace VEXO::Sandbox::Art
