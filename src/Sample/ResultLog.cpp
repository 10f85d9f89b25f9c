/*
 * Keeps the latest result lines for display and copies each one to the console. PrintLog is the
 * one place that adds entries, AddBlank's included: it masks, splits, stamps and numbers the line,
 * then drops the oldest beyond the limit. Every change is complete before Changed is raised, so
 * listeners can read the new state at once.
 */
#include "Sample/ResultLog.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/DateTime.h"
#include "Sample/SampleText.h"

#include <fmt/format.h>

namespace VEXO::Sample {

void KVPResultMessagesController::PrintLog(const std::string& message) {
    // Masked first, so that a secret across a cut is masked too.
    const std::string shown = MaskSecrets(message);
    // The console copy is masked a second time; the stored entry keeps only the first masking.
    Console::Write(LogType::Log, "PrintLog : " + MaskScreenOnlySecrets(shown));
    const DateTime now = DateTime::Now();
    // Serials start at 1 and ClearLog does not reset them, so none is used twice. After 31 lines
    // the log holds serials 2 to 31.
    _entries.push_back({shown, SplitToUtf16Units(shown, KVPResultMessageEntry::MAX_TEXT_LIMIT),
                        fmt::format("{:02}:{:02}:{:02}", now.Hour(), now.Minute(), now.Second()), ++_printed});
    // The oldest goes at once, so that lines printed in one frame never outgrow the log.
    while (_entries.size() > MaxEntries)
        _entries.pop_front();
    Changed.Invoke();
}

void KVPResultMessagesController::ClearLog() {
    Console::Write(LogType::Log, "ClearLog");
    _entries.clear();
    Changed.Invoke();
}

void KVPResultMessagesController::AddBlank() {
    Console::Write(LogType::Log, "AddBlank");
    PrintLog("");
}

void KVPResultMessagesController::ChangeVisibleItemDecoration(bool isOn) {
    Console::Write(LogType::Log, std::string("UpdateVisibleItemDecoration ") + BoolText(isOn));
    _visibleItemDecoration = isOn;
    Changed.Invoke();
}

void KVPResultMessagesController::ChangeVisibleTime(bool isOn) {
    Console::Write(LogType::Log, std::string("UpdateVisibleTime ") + BoolText(isOn));
    _visibleTime = isOn;
    Changed.Invoke();
}

std::vector<std::string> KVPResultMessagesController::Messages() const {
    std::vector<std::string> messages;
    for (const auto& entry : _entries)
        messages.push_back(entry.Message);
    return messages;
}

} // namespace VEXO::Sample
