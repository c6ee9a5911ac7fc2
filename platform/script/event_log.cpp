/*
 * Writes a scripted run's event log to a created file, or to standard error when that fails. Each
 * line is written under a mutex and flushed at once, and QuoteForLog keeps any text on one line.
 */
#include "platform/script/event_log.h"

#include "platform/script/script_file.h"

namespace plat {

EventLog::EventLog(const std::string& path) {
  if (path.empty()) return;
  std::string error;
  if (std::FILE* file = CreateLogFile(path, &error)) {
    file_ = file;
  } else {
    std::fprintf(stderr, "event log: %s; the log goes to the standard error stream\n", error.c_str());
  }
}

EventLog::~EventLog() {
  // Standard error was not opened here, so it is never closed.
  if (file_ != stderr) std::fclose(file_);
}

void EventLog::Write(const std::string& line) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

std::string QuoteForLog(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else {
      // Example: the text a"b\c is logged as "a\"b\\c".
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

}  // namespace plat
