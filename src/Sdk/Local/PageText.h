#pragma once

#include <string>
#include <vector>

namespace VEXO::Sdk {

/// The plain text of an HTML page's title, headings, paragraphs and list items. All else is left out.
struct PageText {
    struct Block {
        bool IsHeading = false;
        std::string Text;
    };

    std::string Title;
    std::vector<Block> Blocks;

    static PageText Read(std::string_view html);
};

} // namespace VEXO::Sdk
