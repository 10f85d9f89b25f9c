#pragma once

#include <string>
#include <string_view>

/// One word in ASCII letters, spelt by its sound in another script.
namespace VEXO::Sandbox::World::Transliteration {

std::string ToKorean(std::string_view word);
std::string ToChinese(std::string_view word);

} // namespace VEXO::Sandbox::World::Transliteration
