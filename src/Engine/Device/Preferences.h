#pragma once

#include <string>

/// Small values that outlive a run, kept in the data folder. Every change is read back at once, and saved on a thread
/// of its own, in order: writing the file waits for the disk twice, which no frame should wait for.
namespace VEXO::inline Engine::Preferences {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
/// Waits until every change is in the file, as before its folder goes.
void Flush();

} // namespace VEXO::inline Engine::Preferences
