// TFileLog: a plain-text log file named for the moment it was opened, one line appended and flushed
// per write, replaced by a new file when the day of the month changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/streams.h"

struct TSystemTime;

class TFileLog {
 public:
  // Both switches end up on whatever is asked; the constructor then waits 100 ms so that two logs made
  // back to back are named for different moments.
  explicit TFileLog(bool timeInName = true);
  TFileLog(const TFileLog&) = delete;
  TFileLog& operator=(const TFileLog&) = delete;
  // Closes the file (a failure to close is not reported here; call CloseFile to see it).
  ~TFileLog() = default;

  // Stores the base name (a game path, its folder relative to the current folder) and the extension,
  // notes today's day of the month and names the file "<base>_<y>_<m>_<d>_<h>_<min>_<s>_<ms>.<ext>".
  void SetFileName(const std::string& baseName, const std::string& extension);
  // Creates the file when it does not exist and opens it for appending (EInOutError on failure).
  void OpenFile();
  void CloseFile();

  // "[y/m/d h:min:s.ms] " of the current local time, numbers without leading zeros.
  static std::string TimeStampPrefix();
  // A stamped line.
  void WriteLine(const std::string& text);
  // A stamped line with the marker 【Error】 between the stamp and the text.
  void WriteError(const std::string& text);
  // Starts a new file first when the day of the month has changed, then appends the line with CR LF;
  // the line reaches the file before the call returns. Once a file holds kMaxFileBytes, one last line
  // says so and nothing more is written to it.
  void WriteText(const std::string& line);
  static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;

  const std::string& FileName() const { return fileName_; }
  const std::string& BaseName() const { return baseName_; }
  int32_t Day() const { return day_; }
  bool RollOver() const { return rollOver_; }
  bool TimeInName() const { return timeInName_; }

 private:
  void NameFileFor(const TSystemTime& now);

  TAppendFile file_;
  std::string fileName_;
  std::string baseName_;
  std::string extension_;
  int32_t day_ = 0;
  bool rollOver_ = true;
  bool timeInName_ = true;
  size_t fileBytes_ = 0;  // written to the current file
  bool full_ = false;     // the current file reached kMaxFileBytes
};
