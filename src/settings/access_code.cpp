#include "settings/access_code.h"

#include <cstdlib>

#include "settings/secret_words.h"

std::string AccessCode() {
  const char* configured = std::getenv("DRILLRUN_ACCESS_CODE");
  if (configured == nullptr || *configured == '\0') return "PELICAN";
  return UpperCaseText(configured);
}
