#pragma once

#include "Engine/Base/Event.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace VEXO::inline Engine {

struct Locale {
    /// "en", "zh-Hans".
    std::string Identifier;
    /// The three-letter language code, which names its folder and is what servers and database columns use.
    std::string CustomFormatterCode;
    std::string Name;

    bool operator==(const Locale&) const = default;
};

/// Named collections of keyed texts, in the selected locale.
///
/// A table is the sum of the files `<folder>/<language code>/<collection>/*.json`, each a flat object, and is read when
/// it is first asked for. Whatever a language lacks comes from the first locale.
class StringTables {
public:
    using Table = std::unordered_map<std::string, std::string>;

    StringTables(std::vector<std::string> folders, std::vector<Locale> locales);

    const std::vector<Locale>& AvailableLocales() const { return _locales; }
    /// Those of the available locales that have texts of their own, in the same order.
    std::vector<Locale> ShippedLocales() const;
    const Locale& SelectedLocale() const { return _selected; }
    void SelectLocale(const Locale& locale);

    /// Null when no file belongs to the collection. Valid until another locale is selected.
    const Table* GetTable(const std::string& collection) const;

    Event<Locale> SelectedLocaleChanged;

private:
    bool ReadInto(Table& table, const Locale& locale, const std::string& collection) const;

    std::vector<std::string> _folders;
    std::vector<Locale> _locales;
    Locale _selected;
    mutable std::map<std::string, Table> _tables;
};

} // namespace VEXO::inline Engine
