/*
 * Builds text tables from JSON files and keeps them per collection until the locale changes.
 * `GetTable` answers from `_tables`, else takes over a reading that `ReadAhead` queued, else reads
 * on the calling thread; either way `Read` lays the selected locale's texts over the first
 * locale's. A worker shares just a `Reading` with this object, and its flag decides who does the
 * work. The maps have no lock, so calls that touch them must not overlap.
 */
#include "Engine/Text/StringTables.h"

#include "Engine/Base/Files.h"
#include "Engine/Json/Json.h"
#include "Engine/Tasks/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <iterator>

namespace VEXO::inline Engine {

struct StringTables::ReadsAhead {
    // Owned by both the map entry and the worker's job, so dropping the entry on a locale change
    // leaves a running job a valid promise to fill.
    struct Reading {
        /// Set by whichever of the worker and the first `GetTable` comes to the reading first.
        std::atomic<bool> IsBegun = false;
        // Carries the table in place of the task's own result: the task completes through
        // `FrameLoop::Post`, which a main thread blocked in `GetTable` could not run.
        std::promise<std::optional<Table>> Promise;
    };

    std::map<std::string, std::pair<std::shared_ptr<Reading>, std::future<std::optional<Table>>>> Collections;
};

// `locales` must not be empty: `at(0)` throws if it is, and the later `front()` calls rely on
// that.
StringTables::StringTables(std::vector<std::string> folders, std::vector<Locale> locales)
    : _folders(std::move(folders)),
      _locales(std::move(locales)),
      _selected(_locales.at(0)),
      _readsAhead(std::make_unique<ReadsAhead>()) {}

StringTables::~StringTables() = default;

void StringTables::SelectLocale(const Locale& locale) {
    if (locale == _selected)
        return;
    _selected = locale;
    // Frees the tables that `GetTable` handed out pointers to. Both caches are emptied before the
    // event, so a handler that asks for a table gets the new language.
    _tables.clear();
    _readsAhead->Collections.clear();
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

    std::optional<Table> table;
    // `extract` removes the entry whatever follows, so each future is asked once; if `get`
    // rethrows a failed reading, the next call reads afresh. When `exchange` returns false no
    // worker has begun, and the queued job will find the flag set and return.
    auto ahead = _readsAhead->Collections.extract(collection);
    if (ahead && ahead.mapped().first->IsBegun.exchange(true))
        table = ahead.mapped().second.get();
    else
        table = Read(_folders, _selected, _locales.front(), collection);
    // Map nodes do not move, so pointers given out earlier survive this insertion.
    return table ? &(_tables[collection] = std::move(*table)) : nullptr;
}

void StringTables::ReadAhead(const std::vector<std::string>& collections) {
    for (const std::string& collection : collections) {
        if (_tables.contains(collection) || _readsAhead->Collections.contains(collection))
            continue;
        auto reading = std::make_shared<ReadsAhead::Reading>();
        _readsAhead->Collections.emplace(collection, std::pair(reading, reading->Promise.get_future()));
        WorkerPool::Shared()
            .RunAhead([reading, folders = _folders, locale = _selected, fallback = _locales.front(), collection] {
                if (reading->IsBegun.exchange(true))
                    return;
                try {
                    reading->Promise.set_value(Read(folders, locale, fallback, collection));
                } catch (...) {
                    // `GetTable` keeps the `Reading` alive while it waits, so a promise left unset
                    // would block it forever.
                    reading->Promise.set_exception(std::current_exception());
                }
            })
            .Forget();
    }
}

std::optional<StringTables::Table> StringTables::Read(const std::vector<std::string>& folders, const Locale& locale,
                                                      const Locale& fallback, const std::string& collection) {
    Table table;
    // The selected locale goes first because `ReadInto` never replaces a key. With a=1 here and
    // a=2, b=3 in the fallback, the table holds a=1, b=3.
    bool exists = ReadInto(table, folders, locale, collection);
    if (locale != fallback)
        exists |= ReadInto(table, folders, fallback, collection);
    return exists ? std::optional(std::move(table)) : std::nullopt;
}

bool StringTables::ReadInto(Table& table, const std::vector<std::string>& folders, const Locale& locale,
                            const std::string& collection) {
    std::vector<std::string> paths;
    for (const auto& folder : folders)
        std::ranges::move(Files::Find(folder + "/" + locale.CustomFormatterCode + "/" + collection, ".json"),
                          std::back_inserter(paths));
    // The files are parsed on whichever workers are free, and their entries taken in the files' order, so that the
    // first file that has a key gives its text, and the first faulty file is the one told.
    std::vector<std::vector<std::pair<std::string, std::string>>> entriesOfFiles(paths.size());
    // A grain of 1 makes the range number the file's index, so the lowest failed range is the
    // first faulty file. Each range fills its own element, which needs no lock.
    WorkerPool::Shared().ForEachRange(paths.size(), 1, [&](std::size_t first, std::size_t end) {
        for (std::size_t file = first; file < end; ++file) {
            try {
                const Json entries = Json::Parse(Files::Read(paths[file]).value_or(""));
                const Json::Object& members = entries.Members();
                auto& pairs = entriesOfFiles[file];
                pairs.reserve(members.size());
                for (const auto& [key, text] : members)
                    pairs.emplace_back(key, text.AsString());
            } catch (const JsonError& error) {
                throw FormatError(paths[file] + ": " + error.what());
            }
        }
    });
    for (auto& pairs : entriesOfFiles) {
        for (auto& [key, text] : pairs)
            table.try_emplace(std::move(key), std::move(text));
    }
    // Finding a file is enough, so files without entries give an empty table and not null.
    return !paths.empty();
}

} // namespace VEXO::inline Engine
