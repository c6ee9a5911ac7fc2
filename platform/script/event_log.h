// The event log of a scripted run: one line per event, written through at once.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>

namespace plat {

class EventLog {
 public:
  // An empty path, or one that is not a regular file or cannot be created, logs to the standard error
  // stream.
  explicit EventLog(const std::string& path);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  void Write(const std::string& line);
  bool ToStandardError() const { return file_ == stderr; }

 private:
  std::mutex mutex_;
  std::FILE* file_ = stderr;
};

// A text for a log line: `"` and `\` are escaped with `\`, line feed and carriage return are written
// as \n and \r, so that a text never breaks the log's lines.
std::string QuoteForLog(const std::string& text);

}  // namespace plat
