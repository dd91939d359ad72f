/*
 * Turns an errno value into message text, overriding strerror for ENOSPC and ENXIO.
 */
#include "console/file_errors.h"

#include <cerrno>
#include <cstring>

std::string FileErrorText(int error) {
  switch (error) {
    case ENOSPC: return "no space left on the device";
    case ENXIO: return "no program is reading the FIFO";
    default: return std::strerror(error);
  }
}
