#pragma once

#include "Engine/Base/Event.h"

#include <map>
#include <memory>
#include <optional>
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
/// it is first asked for, or ahead of that on a worker. Whatever a language lacks comes from the first locale.
class StringTables {
public:
    using Table = std::unordered_map<std::string, std::string>;

    StringTables(std::vector<std::string> folders, std::vector<Locale> locales);
    ~StringTables();

    const std::vector<Locale>& AvailableLocales() const { return _locales; }
    /// Those of the available locales that have texts of their own, in the same order.
    std::vector<Locale> ShippedLocales() const;
    const Locale& SelectedLocale() const { return _selected; }
    void SelectLocale(const Locale& locale);

    /// Null when no file belongs to the collection. Valid until another locale is selected.
    const Table* GetTable(const std::string& collection) const;
    /// Starts reading these collections of the selected locale on a worker. The first `GetTable` of each takes what
    /// was read, waiting for a reading under way, or reads it itself if no worker has begun; another locale drops what
    /// has not been taken.
    void ReadAhead(const std::vector<std::string>& collections);

    Event<Locale> SelectedLocaleChanged;

private:
    /// The collections that a worker reads or may read, until their first `GetTable`.
    struct ReadsAhead;

    /// Owns nothing of the tables, so that a worker may call it.
    static std::optional<Table> Read(const std::vector<std::string>& folders, const Locale& locale,
                                     const Locale& fallback, const std::string& collection);
    static bool ReadInto(Table& table, const std::vector<std::string>& folders, const Locale& locale,
                         const std::string& collection);

    std::vector<std::string> _folders;
    std::vector<Locale> _locales;
    Locale _selected;
    mutable std::map<std::string, Table> _tables;
    std::unique_ptr<ReadsAhead> _readsAhead;
};

} // namespace VEXO::inline Engine
