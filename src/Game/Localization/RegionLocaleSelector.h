#pragma once

#include "Engine/Text/StringTables.h"

#include <optional>

namespace VEXO::Game {

struct GameConfig;

/// Chooses the language that the game starts in: the configured one, or else the region's.
namespace RegionLocaleSelector {

/// The game's locales. English is first, since the others fall back on it.
std::vector<Locale> AllLocales();

std::optional<Locale> GetStartupLocale(const GameConfig& config, const std::vector<Locale>& availableLocales);

} // namespace RegionLocaleSelector

} // namespace VEXO::Game
