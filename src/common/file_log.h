// TFileLog: a plain-text log file named for the moment it was opened, one line appended and flushed
// per write, replaced by a new file when the day of the month changes; repeats of one kind of error
// folded into counts, and a full file that keeps its newest lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "common/repeat_folder.h"
#include "platform/streams.h"

struct TSystemTime;

class TFileLog {
 public:
  // Both switches end up on whatever is asked; the constructor then waits 100 ms so that two logs made
  // back to back are named for different moments.
  explicit TFileLog(bool timeInName = true);
  TFileLog(const TFileLog&) = delete;
  TFileLog& operator=(const TFileLog&) = delete;
  // Writes the counts of repeats not yet told and closes the file (a failure is not reported here; call
  // CloseFile to see it).
  ~TFileLog();

  // Stores the base name (a game path, its folder relative to the current folder) and the extension,
  // notes today's day of the month and names the file "<base>_<y>_<m>_<d>_<h>_<min>_<s>_<ms>.<ext>".
  void SetFileName(const std::string& baseName, const std::string& extension);
  // Creates the file when it does not exist and opens it for appending (EInOutError on failure).
  void OpenFile();
  // Writes the counts of repeats not yet told, then closes the file.
  void CloseFile();

  // "[y/m/d h:min:s.ms] " of the current local time, numbers without leading zeros.
  static std::string TimeStampPrefix();
  // A stamped line.
  void WriteLine(const std::string& text);
  // A stamped line with the marker 【Error】 between the stamp and the text.
  void WriteError(const std::string& text);
  // Writes the counts of repeats not yet told (the kind of line changes), starts a new file when the day
  // of the month has changed, then appends the line with CR LF; the line reaches the file before the
  // call returns.
  void WriteText(const std::string& line);
  // An error line that a server can make the client repeat without end (the same message fault, a
  // dropped reply): the first of its kind is written at once as WriteError writes it; its repeats are
  // counted, and the count, with the lengths seen, is written once a second of FrameTick (WriteDueCounts
  // or the next repeat), before any other line, and at close.
  void WriteRepeatableError(const TRepeatedLine& line);
  // Writes the counts whose second has run out; the main loop calls it every tick.
  void WriteDueCounts();

  // A file never grows beyond kMaxFileBytes. Once its lines reach kMaxFileBytes - kTailBytes, one line
  // says so, and from then on the last kTailBytes keep the newest lines: when they are full, their
  // older half is dropped (one line says how many lines) and the newest are written behind. So the end
  // of a run is always in the log, however much came before.
  static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
  static constexpr size_t kTailBytes = 256 * 1024;

  const std::string& FileName() const { return fileName_; }
  const std::string& BaseName() const { return baseName_; }
  int32_t Day() const { return day_; }
  bool RollOver() const { return rollOver_; }
  bool TimeInName() const { return timeInName_; }

 private:
  void NameFileFor(const TSystemTime& now);
  // A file of `fileBytes` bytes, not full, with no tail.
  void ResetBounds(size_t fileBytes);
  // The roll-over, then the bounded append of one line (without CR LF).
  void Append(const std::string& line);
  // Appends the line to the tail kept at the end of a full file, dropping the tail's older half first
  // when it has no room.
  void AppendToTail(std::string bytes);
  void WriteCounts(const std::vector<std::string>& counts);
  std::string ErrorLine(const std::string& text) const;

  TAppendFile file_;
  std::string fileName_;
  std::string baseName_;
  std::string extension_;
  int32_t day_ = 0;
  bool rollOver_ = true;
  bool timeInName_ = true;
  size_t fileBytes_ = 0;  // the current file's bytes before its tail
  bool full_ = false;     // the lines before the tail reached kMaxFileBytes - kTailBytes
  // The tail of a full file, as written behind its first fileBytes_: the note of the lines dropped so
  // far (empty while none) and the newest lines with their CR LF.
  std::string droppedNote_;
  std::deque<std::string> tail_;
  size_t tailBytes_ = 0;
  uint64_t droppedLines_ = 0;
  TRepeatFolder repeats_;
};
