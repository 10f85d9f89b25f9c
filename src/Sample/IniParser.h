#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Base/OrderedMap.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace VEXO::Sample {

/// INI text as sections of key/value pairs, with typed reads that fall back to a default. Writing back keeps the old
/// text's order and its other lines, changes values in place, drops what was deleted and appends what is new.
class KVPINIParser {
public:
    using Section = OrderedMap<std::string, std::string>;

    /// 1 after opening a resource that is missing.
    int error = 0;

    /// Reads the file, or creates it empty. Its text is in the encoding that its byte-order mark names, else UTF-8.
    void Open(const std::string& path);
    /// A text resource by name, kept in the data folder: the saved file when there is one, else the resource's text.
    void Open(const std::optional<std::string>& resourceName, const std::string& resourceText);
    void OpenFromString(std::string text);

    bool IsSectionExists(const std::string& section) const;
    bool IsKeyExists(const std::string& section, const std::string& key) const;

    /// A line break in the section, the key or the value is an `ArgumentError`: it would add lines to the file.
    void WriteValue(const std::string& section, const std::string& key, const std::string& value);
    void WriteValue(const std::string& section, const std::string& key, bool value);
    void WriteValue(const std::string& section, const std::string& key, std::int64_t value);
    void WriteValue(const std::string& section, const std::string& key, double value);
    void WriteValue(const std::string& section, const std::string& key, const std::vector<std::uint8_t>& value);
    /// As "MM/dd/yyyy HH:mm:ss", in whole seconds.
    void WriteValue(const std::string& section, const std::string& key, DateTime value);
    void SectionDelete(const std::string& section);
    void KeyDelete(const std::string& section, const std::string& key);

    /// The value without its double quotes, or the default.
    std::string ReadValue(const std::string& section, const std::string& key, const std::string& defaultValue);
    bool ReadValue(const std::string& section, const std::string& key, bool defaultValue);
    std::int64_t ReadValue(const std::string& section, const std::string& key, std::int64_t defaultValue);
    int ReadValue(const std::string& section, const std::string& key, int defaultValue);
    double ReadValue(const std::string& section, const std::string& key, double defaultValue);
    std::vector<std::uint8_t> ReadValue(const std::string& section, const std::string& key,
                                        const std::vector<std::uint8_t>& defaultValue);
    /// A local date; white space may stand anywhere between its fields.
    DateTime ReadValue(const std::string& section, const std::string& key, DateTime defaultValue);

    /// Writes back, and lets go of the file.
    void Close();

    const std::optional<std::string>& FileName() const { return _fileName; }
    const std::optional<std::string>& iniString() const { return _iniString; }

    static std::string EncodeByteArray(const std::vector<std::uint8_t>& bytes);
    static std::optional<std::vector<std::uint8_t>> DecodeByteArray(std::string_view text);

private:
    void Initialize(std::string text);
    void Refresh();
    void Changed();
    void PerformFlush();

    mutable std::recursive_mutex _lock;
    std::optional<std::string> _fileName;
    std::optional<std::string> _iniString;
    bool _autoFlush = false;
    OrderedMap<std::string, Section> _sections;
    OrderedMap<std::string, Section> _modified;
    bool _cacheModified = false;
};

} // namespace VEXO::Sample
