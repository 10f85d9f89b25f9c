#pragma once

#include "Engine/Base/Event.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace VEXO::Sample {

/// One line of the result log.
struct KVPResultMessageEntry {
    static constexpr std::size_t MAX_TEXT_LIMIT = 3000;

    /// The text as given, secrets masked.
    std::string Message;
    /// The message in pieces of at most `MAX_TEXT_LIMIT` UTF-16 units, one shown line each; one empty line for an
    /// empty message.
    std::vector<std::string> Lines;
    /// "HH:MM:SS" when it was printed.
    std::string Time;
    /// Counts the lines printed, so that a view can tell which of its rows are still in the log.
    std::uint64_t Serial = 0;
};

/// The scrolling log of results: the newest last, at most 30 lines. Every line is also copied to the console, and
/// neither shows a token, a secret, a key or a receipt.
class KVPResultMessagesController {
public:
    static constexpr std::size_t MaxEntries = 30;

    void PrintLog(const std::string& message);
    void ClearLog();
    void AddBlank();
    void ChangeVisibleItemDecoration(bool isOn);
    void ChangeVisibleTime(bool isOn);

    const std::deque<KVPResultMessageEntry>& Entries() const { return _entries; }
    std::vector<std::string> Messages() const;
    bool VisibleItemDecoration() const { return _visibleItemDecoration; }
    bool VisibleTime() const { return _visibleTime; }

    /// After every change.
    Event<> Changed;

private:
    std::deque<KVPResultMessageEntry> _entries;
    std::uint64_t _printed = 0;
    bool _visibleItemDecoration = false;
    bool _visibleTime = false;
};

} // namespace VEXO::Sample
