#pragma once

#include <string>

/// Small values that outlive a run, kept in the data folder. Every change is saved at once.
namespace VEXO::inline Engine::Preferences {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);

} // namespace VEXO::inline Engine::Preferences
