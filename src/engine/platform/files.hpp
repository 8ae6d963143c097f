// The files of the data folder, by name. Failures are thrown as std::runtime_error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace files
{
// Creates the folder if need be. One that cannot be written is reported once, and writes are then skipped quietly.
void Open(const std::filesystem::path& folder);
const std::filesystem::path& Folder();

// Nothing if there is no such file.
std::optional<std::string> Read(const std::string& name);

// Killing the program at any moment leaves the old content or the new.
void Write(const std::string& name, std::string_view content);

// Adds a line. Past the size limit the file first becomes `name`.1, replacing the last such file.
void AppendLine(const std::string& name, const std::string& line, std::uintmax_t sizeLimit);

// Deletes the files whose names start with one of the prefixes, and the folder if that leaves it empty. It follows no
// link, and nothing is written for the rest of the run.
void EraseForGood(std::initializer_list<std::string_view> prefixes);

// Any file, by its path.
std::string ReadWhole(const std::filesystem::path& path);
} // namespace files
