// bankpack's commands, by the names they are given on the command line.
#pragma once

#include <optional>
#include <string_view>

// Ties each command to its name in one table, which CommandNamed searches by name and NameOf by
// value, so parsing, messages and lists share one spelling.
enum class Command { Pack, Check, Report, Unpack, Export, Results, Help };

struct CommandName {
  std::string_view name;
  Command command;
};

inline constexpr CommandName CommandNames[] = {
    {"pack", Command::Pack},       {"check", Command::Check},     {"report", Command::Report},
    {"unpack", Command::Unpack},   {"export", Command::Export},   {"results", Command::Results},
    {"help", Command::Help},
};

// Matches exactly, case included: "Pack" or "pac" gives nothing, and the caller then reads the
// older form.
constexpr std::optional<Command> CommandNamed(std::string_view name) {
  for (const CommandName& entry : CommandNames) {
    if (entry.name == name) return entry.command;
  }
  return std::nullopt;
}

constexpr std::string_view NameOf(Command command) {
  for (const CommandName& entry : CommandNames) {
    if (entry.command == command) return entry.name;
  }
  // Reached only for a command without a table entry.
  return {};
}
