// Which of a folder's five bank files come from which pack, for a folder
// that a pack cut short (or a hand copy) left holding files of several.
#pragma once

#include <optional>
#include <string>

// "DIR holds the files of 2 packs: decodesq and DODUVID.hft of one;
// DODUVID.hfe, DODUVID.hfm and DODUVID.hfh of another", or nothing when the
// files that record their pack all belong with the "decodesq" there (or
// the folder holds no readable "decodesq").
std::optional<std::string> MixedPacksNote(const std::string& directory);
