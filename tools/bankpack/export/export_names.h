// What every exported bank calls its levels and questions, so that the
// platform files each level in a category of its own.
#pragma once

#include <cstddef>
#include <string>

inline constexpr const char* ExportedBankName = "A drillrun question bank";

// "$course$/drillrun/tri": the level's category, which names the level by
// its last part when the file is read back.
std::string ExportCategory(int level);

// "tri 12" for the twelfth question (n = 11) of level 1.
std::string ExportQuestionName(int level, std::size_t n);
