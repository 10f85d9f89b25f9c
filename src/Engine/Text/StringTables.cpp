#include "Engine/Text/StringTables.h"

#include "Engine/Base/Files.h"
#include "Engine/Json/Json.h"

#include <algorithm>

namespace VEXO::inline Engine {

StringTables::StringTables(std::vector<std::string> folders, std::vector<Locale> locales)
    : _folders(std::move(folders)), _locales(std::move(locales)), _selected(_locales.at(0)) {}

void StringTables::SelectLocale(const Locale& locale) {
    if (locale == _selected)
        return;
    _selected = locale;
    _tables.clear();
    SelectedLocaleChanged.Invoke(_selected);
}

std::vector<Locale> StringTables::ShippedLocales() const {
    std::vector<Locale> shipped;
    for (const Locale& locale : _locales) {
        if (std::ranges::any_of(_folders, [&](const std::string& folder) {
                return !Files::Find(folder + "/" + locale.CustomFormatterCode, ".json").empty();
            }))
            shipped.push_back(locale);
    }
    return shipped;
}

const StringTables::Table* StringTables::GetTable(const std::string& collection) const {
    if (const auto found = _tables.find(collection); found != _tables.end())
        return &found->second;

    Table table;
    bool exists = ReadInto(table, _selected, collection);
    if (_selected != _locales.front())
        exists |= ReadInto(table, _locales.front(), collection);
    return exists ? &(_tables[collection] = std::move(table)) : nullptr;
}

bool StringTables::ReadInto(Table& table, const Locale& locale, const std::string& collection) const {
    bool hasFiles = false;
    for (const auto& folder : _folders) {
        for (const auto& path : Files::Find(folder + "/" + locale.CustomFormatterCode + "/" + collection, ".json")) {
            hasFiles = true;
            try {
                const Json entries = Json::Parse(Files::Read(path).value_or(""));
                for (const auto& [key, text] : entries.Members())
                    table.try_emplace(key, text.AsString());
            } catch (const JsonError& error) {
                throw FormatError(path + ": " + error.what());
            }
        }
    }
    return hasFiles;
}

} // namespace VEXO::inline Engine
