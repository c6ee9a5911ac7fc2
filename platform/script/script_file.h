// The driver's own files: the script, read whole, and the event log's file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace plat {

constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;

// The script's text, from a regular file of at most kMaxScriptBytes. Answers false with the reason in
// *error when the path does not open, is not a regular file (a FIFO or a device would hold the
// program or feed it without end) or is larger.
bool ReadScriptFile(const std::string& path, std::string* text, std::string* error);

// The log's file, created or emptied, without waiting on a FIFO; null with the reason in *error when
// the path is not a regular file or cannot be created.
std::FILE* CreateLogFile(const std::string& path, std::string* error);

}  // namespace plat
