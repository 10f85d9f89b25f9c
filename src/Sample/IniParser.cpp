#include "Sample/IniParser.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace VEXO::Sample {
namespace {

std::string Trimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\v\f\r\n");
    if (begin == std::string_view::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\v\f\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(Trimmed(line));
            line.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += text[i];
        }
    }
    if (!line.empty() || lines.empty())
        lines.push_back(Trimmed(line));
    return lines;
}

std::optional<std::string> HeaderOf(const std::string& line) {
    if (line.size() > 2 && line.front() == '[' && line.back() == ']')
        return line.substr(1, line.size() - 2);
    return std::nullopt;
}

std::optional<std::pair<std::string, std::string>> PairOf(const std::string& line) {
    const auto equals = line.find('=');
    if (HeaderOf(line) || equals == std::string::npos || equals == 0)
        return std::nullopt;
    std::string key = Trimmed(std::string_view(line).substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return std::pair{std::move(key), Trimmed(std::string_view(line).substr(equals + 1))};
}

void RefuseLineBreaks(std::string_view what, std::string_view text) {
    if (text.find_first_of("\r\n") != std::string_view::npos)
        throw ArgumentError(fmt::format("an INI {} cannot hold a line break", what));
}

/// A number in any of the invariant forms: blanks around it, a sign in front or behind, parentheses for a negative,
/// thousands separators.
std::optional<double> NumberOf(std::string text) {
    text = Trimmed(text);
    bool negative = false;
    if (text.size() > 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = Trimmed(std::string_view(text).substr(1, text.size() - 2));
    }
    if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
        negative = negative != (text.back() == '-');
        text = Trimmed(std::string_view(text).substr(0, text.size() - 1));
    } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = negative != (text.front() == '-');
        text = Trimmed(std::string_view(text).substr(1));
    }
    std::erase(text, ',');
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return std::nullopt;
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double value = 0;
    if (!(stream >> value) || !stream.eof())
        return std::nullopt;
    return negative ? -value : value;
}

/// The pattern of a date in the file: month, day, four-digit year, and the time of day on the 24-hour clock.
constexpr std::string_view DatePattern = "MM/dd/yyyy HH:mm:ss";

/// Each run of white space as one blank, none at either end, and none around the separators, where a date may have
/// some.
std::string CompactDate(std::string_view text) {
    std::string compact;
    for (const char character : Trimmed(text)) {
        const bool isBlank = std::isspace(static_cast<unsigned char>(character)) != 0;
        if (isBlank && (compact.empty() || compact.back() == ' ' || compact.back() == '/' || compact.back() == ':'))
            continue;
        if ((character == '/' || character == ':') && !compact.empty() && compact.back() == ' ')
            compact.pop_back();
        compact += isBlank ? ' ' : character;
    }
    return compact;
}

/// A file's bytes as UTF-8, in the encoding that their byte-order mark names; without a mark they are UTF-8 already.
std::string DecodeText(const std::string& bytes) {
    const auto startsWith = [&](std::initializer_list<unsigned char> mark) {
        return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin(), [](auto m, char b) {
                   return m == static_cast<unsigned char>(b);
               });
    };
    const auto units = [&](std::size_t markLength, int width, bool isBigEndian) {
        std::u32string codePoints;
        std::u16string halves;
        for (std::size_t at = markLength; at + width <= bytes.size(); at += width) {
            char32_t unit = 0;
            for (int index = 0; index < width; ++index) {
                const auto byte = static_cast<unsigned char>(bytes[at + (isBigEndian ? index : width - 1 - index)]);
                unit = unit << 8 | byte;
            }
            if (width == 2)
                halves.push_back(static_cast<char16_t>(unit));
            else
                codePoints.push_back(unit);
        }
        return width == 2 ? Unicode::FromUtf16(halves) : Unicode::FromCodePoints(codePoints);
    };
    if (startsWith({0xEF, 0xBB, 0xBF}))
        return bytes.substr(3);
    if (startsWith({0xFF, 0xFE, 0x00, 0x00}))
        return units(4, 4, false);
    if (startsWith({0x00, 0x00, 0xFE, 0xFF}))
        return units(4, 4, true);
    if (startsWith({0xFF, 0xFE}))
        return units(2, 2, false);
    if (startsWith({0xFE, 0xFF}))
        return units(2, 2, true);
    return bytes;
}

std::optional<std::string> ReadText(const std::string& path) {
    const auto bytes = Files::Read(path);
    return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

} // namespace

void KVPINIParser::Open(const std::string& path) {
    const std::lock_guard lock(_lock);
    _fileName = path;
    auto text = ReadText(path);
    if (!text)
        Files::Write(path, "");
    Initialize(text.value_or(""));
}

void KVPINIParser::Open(const std::optional<std::string>& resourceName, const std::string& resourceText) {
    const std::lock_guard lock(_lock);
    if (!resourceName) {
        error = 1;
        _fileName.reset();
        Initialize("");
        return;
    }
    // Inside the data folder: the name joined without a separator would name a file beside the folder instead.
    _fileName = Paths::PersistentData() + "/" + *resourceName;
    Initialize(ReadText(*_fileName).value_or(resourceText));
}

void KVPINIParser::OpenFromString(std::string text) {
    const std::lock_guard lock(_lock);
    _fileName.reset();
    Initialize(std::move(text));
}

void KVPINIParser::Initialize(std::string text) {
    _iniString = std::move(text);
    _autoFlush = false;
    Refresh();
}

void KVPINIParser::Refresh() {
    const std::lock_guard lock(_lock);
    _sections.clear();
    _modified.clear();
    Section* current = nullptr;
    for (const std::string& line : LinesOf(_iniString.value_or(""))) {
        if (const auto header = HeaderOf(line)) {
            if (_sections.contains(*header)) {
                current = nullptr;
            } else {
                _sections.insert_or_assign(*header, {});
                current = _sections.TryGet(*header);
            }
        } else if (const auto pair = PairOf(line); pair && current && !current->contains(pair->first)) {
            current->insert_or_assign(pair->first, pair->second);
        }
    }
}

bool KVPINIParser::IsSectionExists(const std::string& section) const {
    return _sections.contains(section);
}

bool KVPINIParser::IsKeyExists(const std::string& section, const std::string& key) const {
    const Section* found = _sections.TryGet(section);
    return found && found->contains(key);
}

void KVPINIParser::WriteValue(const std::string& section, const std::string& key, const std::string& value) {
    RefuseLineBreaks("section", section);
    RefuseLineBreaks("key", key);
    RefuseLineBreaks("value", value);
    const std::lock_guard lock(_lock);
    _sections.try_emplace(section).first->second.insert_or_assign(key, value);
    _modified.try_emplace(section).first->second.insert_or_assign(key, value);
    Changed();
}

void KVPINIParser::WriteValue(const std::string& section, const std::string& key, bool value) {
    WriteValue(section, key, std::string(value ? "1" : "0"));
}

void KVPINIParser::WriteValue(const std::string& section, const std::string& key, std::int64_t value) {
    WriteValue(section, key, std::to_string(value));
}

void KVPINIParser::WriteValue(const std::string& section, const std::string& key, double value) {
    WriteValue(section, key, fmt::format("{}", value));
}

void KVPINIParser::WriteValue(const std::string& section, const std::string& key, DateTime value) {
    WriteValue(section, key, value.ToString(DatePattern));
}

void KVPINIParser::WriteValue(const std::string& section, const std::string& key,
                              const std::vector<std::uint8_t>& value) {
    WriteValue(section, key, EncodeByteArray(value));
}

void KVPINIParser::SectionDelete(const std::string& section) {
    if (!IsSectionExists(section))
        return;
    const std::lock_guard lock(_lock);
    _sections.erase(section);
    _modified.erase(section);
    Changed();
}

void KVPINIParser::KeyDelete(const std::string& section, const std::string& key) {
    if (!IsKeyExists(section, key))
        return;
    const std::lock_guard lock(_lock);
    _sections.at(section).erase(key);
    if (Section* pending = _modified.TryGet(section))
        pending->erase(key);
    Changed();
}

void KVPINIParser::Changed() {
    _cacheModified = true;
    if (_autoFlush)
        PerformFlush();
}

std::string KVPINIParser::ReadValue(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) {
    const std::lock_guard lock(_lock);
    const Section* found = _sections.TryGet(section);
    const std::string* value = found ? found->TryGet(key) : nullptr;
    if (!value)
        return defaultValue;
    std::string unquoted = *value;
    std::erase(unquoted, '"');
    return unquoted;
}

bool KVPINIParser::ReadValue(const std::string& section, const std::string& key, bool defaultValue) {
    // Only a plain integer counts: "true" is not one.
    const std::string text = Trimmed(ReadValue(section, key, std::string(defaultValue ? "True" : "False")));
    std::size_t digits = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    if (digits == text.size() || !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                                              [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return defaultValue;
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

std::int64_t KVPINIParser::ReadValue(const std::string& section, const std::string& key, std::int64_t defaultValue) {
    const auto number = NumberOf(ReadValue(section, key, std::to_string(defaultValue)));
    if (!number || *number != std::trunc(*number) || *number < -9.2233720368547758e18 ||
        *number >= 9.2233720368547758e18)
        return defaultValue;
    return static_cast<std::int64_t>(*number);
}

int KVPINIParser::ReadValue(const std::string& section, const std::string& key, int defaultValue) {
    const std::int64_t value = ReadValue(section, key, static_cast<std::int64_t>(defaultValue));
    return value < INT32_MIN || value > INT32_MAX ? defaultValue : static_cast<int>(value);
}

double KVPINIParser::ReadValue(const std::string& section, const std::string& key, double defaultValue) {
    return NumberOf(ReadValue(section, key, fmt::format("{}", defaultValue))).value_or(defaultValue);
}

DateTime KVPINIParser::ReadValue(const std::string& section, const std::string& key, DateTime defaultValue) {
    // One-digit fields are read too; the date is the device's local time.
    const std::string text = CompactDate(ReadValue(section, key, defaultValue.ToString(DatePattern)));
    const auto value = DateTime::TryParseExact(text, "M/d/yyyy H:m:s");
    return value ? value->WithKind(DateTimeKind::Local) : defaultValue;
}

std::vector<std::uint8_t> KVPINIParser::ReadValue(const std::string& section, const std::string& key,
                                                  const std::vector<std::uint8_t>& defaultValue) {
    return DecodeByteArray(ReadValue(section, key, EncodeByteArray(defaultValue))).value_or(defaultValue);
}

void KVPINIParser::Close() {
    const std::lock_guard lock(_lock);
    PerformFlush();
    _fileName.reset();
    _iniString.reset();
}

void KVPINIParser::PerformFlush() {
    if (!_cacheModified)
        return;
    _cacheModified = false;
    std::string output;
    const auto line = [&output](std::string_view text) {
        output += text;
        output += '\n';
    };
    Section* pending = nullptr;
    const Section* kept = nullptr;
    bool deleted = false;
    const auto writePending = [&] {
        if (!pending || pending->empty())
            return;
        while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
            output.pop_back();
        output += '\n';
        for (const auto& [key, value] : *pending)
            line(key + "=" + value);
        line("");
        pending->clear();
    };
    if (_iniString && !_iniString->empty()) {
        for (const std::string& text : LinesOf(*_iniString)) {
            const auto header = HeaderOf(text);
            const auto pair = PairOf(text);
            if (header) {
                writePending();
                pending = _modified.TryGet(*header);
                kept = _sections.TryGet(*header);
                deleted = kept == nullptr;
            } else if (pair && pending && pending->contains(pair->first)) {
                line(pair->first + "=" + pending->at(pair->first));
                pending->erase(pair->first);
                continue;
            } else if (pair && kept) {
                deleted = !kept->contains(pair->first);
            }
            if (deleted && (header || pair))
                continue;
            line(text);
        }
        writePending();
    }
    for (auto& [name, section] : _modified) {
        if (section.empty())
            continue;
        line("");
        line("[" + name + "]");
        for (const auto& [key, value] : section)
            line(key + "=" + value);
        section.clear();
    }
    _modified.clear();
    _iniString = output;
    if (_fileName)
        Files::Write(*_fileName, output);
}

std::string KVPINIParser::EncodeByteArray(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

std::optional<std::vector<std::uint8_t>> KVPINIParser::DecodeByteArray(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9')
                return c - '0';
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        };
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

} // namespace VEXO::Sample
