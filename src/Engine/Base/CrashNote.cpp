#include "Engine/Base/CrashNote.h"

#include <array>
#include <atomic>
#include <csignal>
#include <memory>
#include <tuple>

#include <fcntl.h>
#include <unistd.h>

namespace VEXO::inline Engine::CrashNote {

namespace {

struct Note {
    std::string Path;
    std::string Text;
};

constexpr std::array FatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP};

std::array<struct sigaction, FatalSignals.size()> earlierHandlers;
std::unique_ptr<const Note> ownedNote;
std::atomic<const Note*> currentNote = nullptr;

void RestoreHandlers() {
    for (std::size_t index = 0; index < FatalSignals.size(); ++index)
        sigaction(FatalSignals[index], &earlierHandlers[index], nullptr);
}

void OnFatalSignal(int signal) {
    if (const Note* note = currentNote.exchange(nullptr)) {
        const int file = open(note->Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        std::ignore = write(file, note->Text.data(), note->Text.size());
        close(file);
    }
    RestoreHandlers();
    raise(signal);
}

void InstallHandlers() {
    struct sigaction handler{};
    handler.sa_handler = OnFatalSignal;
    handler.sa_flags = SA_ONSTACK;
    for (std::size_t index = 0; index < FatalSignals.size(); ++index)
        sigaction(FatalSignals[index], &handler, &earlierHandlers[index]);
}

} // namespace

void Prepare(std::string path, std::string text) {
    if (!ownedNote)
        InstallHandlers();
    auto note = std::make_unique<const Note>(std::move(path), std::move(text));
    currentNote = note.get();
    ownedNote = std::move(note);
}

void Withdraw() {
    if (ownedNote)
        RestoreHandlers();
    currentNote = nullptr;
    ownedNote.reset();
}

} // namespace VEXO::inline Engine::CrashNote
