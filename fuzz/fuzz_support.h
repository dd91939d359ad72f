// What the fuzz targets share: a private directory to hand the loaders
// their files in (on disk for the packer, in memory for the drill's
// loaders), the split of one input into several files, and a scripted
// console for what the loaders' callers write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Between the files of one input. Inputs that hold it by chance are only
// split differently, which is as good an input as any.
constexpr std::string_view PartSeparator = "\n--next file--\n";

// The input cut at each separator into exactly `count` parts; missing ones are empty.
std::vector<std::string> SplitParts(const std::uint8_t* data, std::size_t size, std::size_t count);
std::string JoinParts(const std::vector<std::string>& parts);

// This process's own temporary directory (made on the first call, removed at exit).
const std::filesystem::path& PrivateDirectory();
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
// A whole file's bytes; a file that cannot be read is a finding.
std::string ReadWholeFile(const std::filesystem::path& path);

// Installs a scripted platform, with the bank read from the private
// directory (once).
void InstallScriptedConsole();
// A bank file held in memory, as if in the private directory.
void PutFile(const std::string& name, std::string_view bytes);

// Reports a broken promise with its details and aborts, so the fuzzer keeps the input.
[[noreturn]] void Finding(const std::string& what);
