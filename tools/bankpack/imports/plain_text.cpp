/*
 * Recognizes links to files by marks in the address, and keeps a list of dropped markup free of
 * repeats.
 */
#include "bankpack/imports/plain_text.h"

#include <algorithm>

// "file:" must open the address; the other marks count anywhere in it.
bool LinksToFile(std::string_view address) {
  return address.find("@@PLUGINFILE@@") != std::string_view::npos ||
         address.find("pluginfile.php") != std::string_view::npos ||
         address.find("draftfile.php") != std::string_view::npos || address.starts_with("file:");
}

void NoteDropped(std::vector<std::string>& dropped, const std::string& markup) {
  if (std::find(dropped.begin(), dropped.end(), markup) == dropped.end()) dropped.push_back(markup);
}
