// A failed file call's errno in the words both programs tell it in: the
// system's, but plain words where the system's would mislead a teacher.
#pragma once

#include <string>

// ENOSPC (also what a short write means) is "no space left on the device";
// ENXIO, which a file opened for appending gives only as a FIFO that no
// program reads (real_files.h), says so.
std::string FileErrorText(int error);
