#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VEXO::Sdk {

/// The plain text of an HTML page's title, headings, paragraphs and list items. All else is left out, but for the
/// `id`s of elements, which name the block that follows them.
struct PageText {
    struct Block {
        bool IsHeading = false;
        std::string Text;
        /// The ids met since the block before, its own included: what "page#id" opens at.
        std::vector<std::string> Anchors{};
    };

    std::string Title;
    std::vector<Block> Blocks;

    static PageText Read(std::string_view html);
    /// The first block that `anchor` names, or none.
    std::optional<std::size_t> BlockAt(std::string_view anchor) const;
};

} // namespace VEXO::Sdk
