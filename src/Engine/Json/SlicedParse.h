#pragma once

#include "Engine/Json/Json.h"

#include <memory>

namespace VEXO::inline Engine {

/// `Json::Parse` for a large text, such as a reply that holds long lists: the items of each long array of small items
/// that no other such array holds are parsed in slices of about `sliceBytes` on the calling thread and the free workers
/// at once, and the rest around them. The value is the one that `Json::Parse` gives, and so is the error, which
/// `Json::Parse` itself throws.
///
/// Given the `owner` that keeps the text alive, those items are only checked in their slices, and kept as text
/// (`Json::KeepingItems`): a list of records reads them from there, so that no tree of them is ever held.
Json ParseInSlices(std::string_view text, std::size_t sliceBytes = 256 * 1024,
                   std::shared_ptr<const void> owner = nullptr);

/// The same for a text that arrives in pieces: each piece is scanned on a worker as it comes, and each slice that is
/// whole is parsed on another while the rest arrives, so that little is left to do after the last byte and the thread
/// that receives the text only copies what is new. `Read` is for one thread; `Finish` may run on any once the last
/// piece has been read.
class SlicedParser {
public:
    /// `keepsText` checks the slices ahead for a `Finish` that is given the text's owner, instead of parsing them.
    explicit SlicedParser(std::size_t sliceBytes = 256 * 1024, bool keepsText = false);
    SlicedParser(const SlicedParser&) = delete;
    ~SlicedParser();

    /// `text` is all that has arrived so far: the same bytes as the time before, and more. An empty text starts
    /// afresh, for a text that began again. Only the bytes that are new are copied here, for the worker to scan, unless
    /// `keeper` keeps `text`'s bytes where they are, unchanged, for as long as it is held: the worker then reads them
    /// there, and copies nothing.
    void Read(std::string_view text, std::shared_ptr<const void> keeper = nullptr);
    /// The whole text, which ends what `Read` was given. It scans whatever the worker has not come to. With the
    /// text's owner, long arrays keep their items as text, as with `ParseInSlices`.
    Json Finish(std::string_view text, std::shared_ptr<const void> owner = nullptr);

private:
    friend Json ParseInSlices(std::string_view text, std::size_t sliceBytes, std::shared_ptr<const void> owner);

    struct Scan;
    struct Feed;
    std::shared_ptr<Feed> _feed;
    /// How many bytes of the text have been handed to the worker.
    std::size_t _handed = 0;
};

} // namespace VEXO::inline Engine
