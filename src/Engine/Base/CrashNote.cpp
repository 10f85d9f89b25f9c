/*
 * Keeps a crash note ready and writes it from a signal handler. `Prepare` builds the paths and the
 * opening text while the heap still works, installs the handlers and publishes the note through an
 * atomic pointer; meanwhile `Remember` fills a ring of escaped log lines. On a fatal signal
 * `OnFatalSignal` claims the note, `WriteNotes` writes it with bare addresses and then again with
 * symbols, and the earlier handlers get the signal back.
 */
#include "Engine/Base/CrashNote.h"

#include <boost/stacktrace/frame.hpp>
#include <boost/stacktrace/safe_dump_to.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VEXO::inline Engine::CrashNote {

namespace {

struct Note {
    std::string Path;
    /// The folder of both files, which may have been removed since the note was prepared.
    std::string Folder;
    /// Where the symbolised note is written before it takes the place of the first one.
    std::string PartPath;
    /// The labels without their closing brace.
    std::string Opening;
};

constexpr std::array FatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP};
/// Symbolising reads the program's debugging information, which a broken heap may make impossible.
constexpr unsigned SymbolisingSeconds = 10;
constexpr std::size_t KeptLines = 40;
constexpr std::size_t LongestLine = 400;
constexpr std::size_t DeepestStack = 64;

// Runs parallel to `FatalSignals`: the same index is the same signal.
std::array<struct sigaction, FatalSignals.size()> earlierHandlers;
std::unique_ptr<const Note> ownedNote;
// What the handler reads. `ownedNote` owns the object and belongs to the main thread; this pointer
// must leave a note before the owner frees it.
std::atomic<const Note*> currentNote = nullptr;

/// The last lines of the log, already escaped for JSON, so that the handler only copies them.
struct LogRing {
    std::mutex Mutex;
    std::array<std::array<char, LongestLine>, KeptLines> Lines{};
    std::array<std::size_t, KeptLines> Lengths{};
    // Lines written since the start, not lines held. It keeps growing, and its remainder by
    // `KeptLines` is the next slot.
    std::atomic<std::size_t> Count = 0;
};

// Built on first use, so a line remembered during static initialisation finds the ring ready.
LogRing& Ring() {
    static LogRing ring;
    return ring;
}

/// Text built without the heap, for the first note.
class FixedText {
public:
    void Append(std::string_view text) {
        // Text that no longer fits is cut off silently, since a handler has nowhere to report it.
        const std::size_t count = std::min(text.size(), _buffer.size() - _size);
        std::copy_n(text.data(), count, _buffer.data() + _size);
        _size += count;
    }

    void AppendHex(std::uintptr_t value) {
        std::array<char, 2 + 2 * sizeof value> digits{};
        std::size_t at = digits.size();
        // Digits are filled in from the end, then the prefix before them: 418 gives "0x1a2". The
        // loop body runs at least once, so zero gives "0x0", the text that `WriteNotes` looks for
        // at the end of the stack.
        do {
            digits[--at] = "0123456789abcdef"[value % 16];
            value /= 16;
        } while (value != 0);
        digits[--at] = 'x';
        digits[--at] = '0';
        Append({digits.data() + at, digits.size() - at});
    }

    std::string_view View() const { return {_buffer.data(), _size}; }

private:
    std::array<char, 64 * 1024> _buffer{};
    std::size_t _size = 0;
};

// Nothing clears this buffer. The exchange in `OnFatalSignal` keeps a second signal from appending
// to it.
FixedText firstNote;

/// Escapes `text` for a JSON string into `out`, up to `room` characters, never splitting an escape.
template <class Out>
void AppendEscaped(Out& out, std::string_view text, std::size_t room = std::string_view::npos) {
    std::size_t used = 0;
    for (const char character : text) {
        // Starts as a backslash and the character itself, which is already right for a quote or a
        // backslash; the other cases adjust it.
        std::array<char, 6> escaped{'\\', character};
        std::size_t length = 2;
        switch (character) {
        case '"':
        case '\\':
            break;
        case '\n':
            escaped[1] = 'n';
            break;
        case '\t':
            escaped[1] = 't';
            break;
        default:
            if (static_cast<unsigned char>(character) < 0x20) {
                escaped = {'\\', 'u', '0', '0', "0123456789abcdef"[character >> 4], "0123456789abcdef"[character & 15]};
                length = 6;
            } else {
                escaped[0] = character;
                length = 1;
            }
        }
        // Checked before the append: with 399 of 400 characters used, a newline would need two, so
        // the text ends there.
        if (used + length > room)
            return;
        out.Append({escaped.data(), length});
        used += length;
    }
}

const char* NameOf(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGABRT:
        return "SIGABRT";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGTRAP:
        return "SIGTRAP";
    default:
        return "unknown";
    }
}

/// Both notes have the same fields; only their stacks differ.
template <class Out, class Frames>
void Compose(Out& out, const Note& note, int signal, std::string_view thread, const Frames& frames) {
    out.Append(note.Opening);
    out.Append(R"("signal":")");
    out.Append(NameOf(signal));
    out.Append(R"(","thread":")");
    AppendEscaped(out, thread);
    out.Append(R"(","stack":[)");
    frames(out);
    out.Append(R"(],"log":[)");
    // The ring is read without its mutex. The crashing thread may be the one that holds it, and
    // waiting for it would hang the handler.
    LogRing& ring = Ring();
    const std::size_t count = ring.Count;
    const std::size_t first = count > KeptLines ? count - KeptLines : 0;
    for (std::size_t line = first; line < count; ++line) {
        out.Append(line == first ? "\"" : ",\"");
        const std::size_t slot = line % KeptLines;
        // The length is capped because it is read without the lock, and a copy must not run past
        // the slot.
        out.Append({ring.Lines[slot].data(), std::min(ring.Lengths[slot], LongestLine)});
        out.Append("\"");
    }
    out.Append("]}\n");
}

// Uses system calls alone, so that the first note can be written with a broken heap. A missing
// folder is made again, one level deep. Failures are ignored: the process is dying and the
// remaining steps should still run.
void WriteFile(const std::string& folder, const std::string& path, std::string_view text) {
    const auto openFile = [&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR); };
    int file = openFile();
    if (file < 0 && errno == ENOENT && mkdir(folder.c_str(), S_IRWXU) == 0)
        file = openFile();
    std::ignore = write(file, text.data(), text.size());
    close(file);
}

struct StringOut {
    std::string Text;
    void Append(std::string_view text) { Text += text; }
};

// Gives "name at file:line", the name alone when no line is known, or the address in hex when
// there is no symbol. It allocates, so it must not run before the first note is on disk.
std::string Describe(const boost::stacktrace::frame& frame) {
    std::string text = frame.name();
    if (text.empty()) {
        FixedText address;
        address.AppendHex(reinterpret_cast<std::uintptr_t>(frame.address()));
        text = address.View();
    }
    if (const std::size_t line = frame.source_line(); line > 0)
        text += " at " + frame.source_file() + ":" + std::to_string(line);
    return text;
}

/// The first note holds the addresses only, and is written with nothing but system calls. The symbolised one then
/// takes its place, unless the broken process cannot make it.
void WriteNotes(const Note& note, int signal) {
    std::array<boost::stacktrace::frame::native_frame_ptr_t, DeepestStack> addresses{};
    const std::size_t depth = boost::stacktrace::safe_dump_to(addresses.data(), sizeof addresses);
    // Linux thread names take at most 16 bytes with their terminator. The zeroed array ends the
    // string even if the call fails.
    std::array<char, 17> thread{};
    prctl(PR_GET_NAME, thread.data());
    const std::string_view threadName(thread.data());

    Compose(firstNote, note, signal, threadName, [&](FixedText& out) {
        for (std::size_t frame = 0; frame < depth; ++frame) {
            out.Append(frame == 0 ? "\"" : ",\"");
            out.AppendHex(reinterpret_cast<std::uintptr_t>(addresses[frame]));
            out.Append("\"");
        }
    });
    WriteFile(note.Folder, note.Path, firstNote.View());

    // From here on the heap is used, and a crash inside the allocator may leave its lock held. If
    // symbolising hangs, SIGALRM ends the process by its default action and the first note stays
    // in place.
    alarm(SymbolisingSeconds);
    std::vector<std::string> frames;
    for (std::size_t frame = 0; frame < depth; ++frame)
        frames.push_back(Describe(boost::stacktrace::frame(addresses[frame])));
    // The frames of this handler and of the kernel's return from it come first, and the end of the walk last.
    const auto handler = std::ranges::find_if(
        frames, [](const std::string& frame) { return frame.find("OnFatalSignal") != std::string::npos; });
    if (handler != frames.end())
        frames.erase(frames.begin(), std::min(handler + 2, frames.end()));
    if (!frames.empty() && frames.back() == "0x0")
        frames.pop_back();

    StringOut symbolised;
    Compose(symbolised, note, signal, threadName, [&](StringOut& out) {
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            out.Append(frame == 0 ? "\"" : ",\"");
            AppendEscaped(out, frames[frame]);
            out.Append("\"");
        }
    });
    // Written beside the first note and then renamed over it. If the process dies midway, the
    // first note is still whole under its own name.
    WriteFile(note.Folder, note.PartPath, symbolised.Text);
    rename(note.PartPath.c_str(), note.Path.c_str());

    std::string log = std::string("crash: ") + NameOf(signal) + " on the thread \"" + std::string(threadName) +
                      "\"; the report is in " + note.Path + "\n";
    for (std::size_t frame = 0; frame < frames.size(); ++frame)
        log += "crash:   #" + std::to_string(frame) + " " + frames[frame] + "\n";
    std::ignore = write(STDERR_FILENO, log.data(), log.size());
    alarm(0);
}

// Puts back what `InstallHandlers` saved, so it must not run before that has filled the array.
void RestoreHandlers() {
    for (std::size_t index = 0; index < FatalSignals.size(); ++index)
        sigaction(FatalSignals[index], &earlierHandlers[index], nullptr);
}

void OnFatalSignal(int signal) {
    // The exchange lets one caller have the note. A second fatal signal, from another thread or
    // from `WriteNotes` itself, finds null and goes straight on to the earlier handlers.
    if (const Note* note = currentNote.exchange(nullptr))
        WriteNotes(*note, signal);
    RestoreHandlers();
    // The signal is blocked while its own handler runs, so this one is delivered on return, to the
    // restored handler. With the default action the process then ends with the original signal as
    // its status.
    raise(signal);
}

void InstallHandlers() {
    struct sigaction handler{};
    handler.sa_handler = OnFatalSignal;
#if defined(__has_feature) && __has_feature(address_sanitizer)
    // The address sanitizer's own signal stack is poisoned in its eyes, and symbolising on it would be reported.
    handler.sa_flags = 0;
#else
    // Uses the thread's alternate stack if it has set one up, which lets a stack overflow be
    // handled; otherwise the flag has no effect.
    handler.sa_flags = SA_ONSTACK;
#endif
    for (std::size_t index = 0; index < FatalSignals.size(); ++index)
        sigaction(FatalSignals[index], &handler, &earlierHandlers[index]);
}

} // namespace

void Prepare(std::string path, std::string labels) {
    // Installing twice would save `OnFatalSignal` as its own earlier handler, and a crash would
    // then raise the signal for ever. A held note means that the handlers are in place.
    if (!ownedNote)
        InstallHandlers();
    // Cuts the object open so that `Compose` can go on with "signal". `{"a":1}` with a trailing
    // newline becomes `{"a":1,`, while `{}` becomes `{` without a comma. A text with no closing
    // brace is dropped and also gives `{`.
    while (!labels.empty() && labels.back() != '}')
        labels.pop_back();
    if (!labels.empty())
        labels.pop_back();
    if (labels.find_first_not_of(" {") != std::string::npos)
        labels += ',';
    if (labels.empty())
        labels = "{";
    const std::string folder = path.substr(0, path.rfind('/'));
    auto note = std::make_unique<const Note>(path, folder, path + ".part", std::move(labels));
    // The pointer moves to the new note before the assignment below frees the old one, so the
    // handler does not see a freed note.
    currentNote = note.get();
    ownedNote = std::move(note);
}

// The order matters: handlers first, then the pointer, and the note itself last. Without a note
// this restores nothing, so a second call is harmless.
void Withdraw() {
    if (ownedNote)
        RestoreHandlers();
    currentNote = nullptr;
    ownedNote.reset();
}

void Remember(std::string_view line) {
    LogRing& ring = Ring();
    const std::lock_guard lock(ring.Mutex);
    const std::size_t slot = ring.Count % KeptLines;
    struct SlotOut {
        std::array<char, LongestLine>& Line;
        std::size_t Size = 0;
        // Has no bounds check of its own; the room passed to `AppendEscaped` below keeps it inside
        // the slot.
        void Append(std::string_view text) {
            std::copy_n(text.data(), text.size(), Line.data() + Size);
            Size += text.size();
        }
    } out{ring.Lines[slot]};
    AppendEscaped(out, line, LongestLine);
    ring.Lengths[slot] = out.Size;
    // Raised last, so that a new line is counted once its text and length are in place.
    ++ring.Count;
}

std::string StackHere() {
    std::array<boost::stacktrace::frame::native_frame_ptr_t, DeepestStack> addresses{};
    // This function's own frame is left out.
    const std::size_t depth = boost::stacktrace::safe_dump_to(1, addresses.data(), sizeof addresses);
    std::string text;
    // The walk ends with a null address, which is left out here.
    for (std::size_t frame = 0; frame < depth && addresses[frame]; ++frame)
        text += "\n  #" + std::to_string(frame) + " " + Describe(boost::stacktrace::frame(addresses[frame]));
    return text;
}

} // namespace VEXO::inline Engine::CrashNote
