// Setting up the results record before the terminal is taken: where it
// goes and whose it is, from the command line or the environment, and the
// file opened and its header checked, so a record that cannot be kept ends
// the run before it starts.
#pragma once

#include <optional>

#include "shell/command_line.h"

// The exit code when the record cannot be kept (ExitCannotCreate it cannot
// be opened for appending, ExitMalformedData it is not a record of this
// version), after a message on standard error; nothing when the run can start.
std::optional<int> SetUpResultsRecord(const CommandLine& line);

// After the run, the terminal given back: when rows were lost, the message
// on standard error, and ExitIoFailure in place of ExitSuccess.
int ReportResultsRecordLoss(int exitCode);
