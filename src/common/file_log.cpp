// The log file: naming by the local time, stamped and error lines, the day roll-over, folded repeats
// and the bounded size that keeps the newest lines.
#include "common/file_log.h"

#include "common/format.h"
#include "common/timers.h"
#include "platform/clock.h"

namespace {

// Room before the tail for the line that says the file is full.
constexpr size_t kFullNoteRoom = 256;

}  // namespace

// The argument has no effect: both flags are set to true. Construction blocks the calling thread
// for 100 ms and opens no file; SetFileName and then OpenFile do the rest.
TFileLog::TFileLog(bool /*timeInName: always on*/) {
  rollOver_ = true;
  timeInName_ = true;
  Sleep(100);
}

void TFileLog::NameFileFor(const TSystemTime& now) {
  fileName_ = Format("%s_%d_%d_%d_%d_%d_%d_%d.%s", baseName_.c_str(), now.year, now.month, now.day, now.hour,
                     now.minute, now.second, now.milliseconds, extension_.c_str());
}

void TFileLog::SetFileName(const std::string& baseName, const std::string& extension) {
  baseName_ = baseName;
  extension_ = extension;
  // The name and day_ come from one clock reading, so they agree even around midnight; Append
  // compares day_ with the current day to decide on a new file.
  TSystemTime now = GetLocalTime();
  day_ = now.day;
  NameFileFor(now);
}

// Writes out the repeat counts still pending. An exception leaving a destructor would end the
// program, so a failed write is dropped here.
TFileLog::~TFileLog() {
  try {
    if (file_.IsOpen()) WriteCounts(repeats_.TakeCounts());
  } catch (const std::exception&) {
  }
}

void TFileLog::OpenFile() {
  file_.Open(fileName_);
  // Bytes the file already holds count toward the size limit.
  ResetBounds(static_cast<size_t>(file_.Size()));
}

void TFileLog::CloseFile() {
  if (file_.IsOpen()) WriteCounts(repeats_.TakeCounts());
  file_.Close();
}

void TFileLog::ResetBounds(size_t fileBytes) {
  fileBytes_ = fileBytes;
  full_ = false;
  droppedNote_.clear();
  tail_.clear();
  tailBytes_ = 0;
  droppedLines_ = 0;
}

std::string TFileLog::TimeStampPrefix() {
  TSystemTime now = GetLocalTime();
  return Format("[%d/%d/%d %d:%d:%d.%d] ", now.year, now.month, now.day, now.hour, now.minute, now.second,
                now.milliseconds);
}

void TFileLog::WriteLine(const std::string& text) {
  WriteText(TimeStampPrefix() + text);
}

std::string TFileLog::ErrorLine(const std::string& text) const {
  return TimeStampPrefix() + GB("【Error】") + text;
}

void TFileLog::WriteError(const std::string& text) {
  WriteText(ErrorLine(text));
}

void TFileLog::WriteText(const std::string& line) {
  // Pending repeat counts go out first, so that they stand right after the line they belong to and
  // before the new one.
  WriteCounts(repeats_.TakeCounts());
  Append(line);
}

// A line the folder already knows is only counted, not written. A new one first flushes the counts
// of the earlier lines, is written once in full, and then starts its own count at the current
// FrameTick.
void TFileLog::WriteRepeatableError(const TRepeatedLine& line) {
  WriteDueCounts();
  if (repeats_.Count(line)) return;
  WriteCounts(repeats_.TakeCounts());
  Append(ErrorLine(TRepeatFolder::LineOf(line)));
  repeats_.Start(line, FrameTick);
}

void TFileLog::WriteDueCounts() {
  if (repeats_.Due(FrameTick)) WriteCounts(repeats_.TakeDueCounts(FrameTick));
}

void TFileLog::WriteCounts(const std::vector<std::string>& counts) {
  // Goes straight to Append, since WriteText would ask the folder for its counts again.
  for (const std::string& count : counts) Append(ErrorLine(count));
}

void TFileLog::Append(const std::string& line) {
  TSystemTime now = GetLocalTime();
  // The day is checked at each append, so the first line after midnight opens a file with a new
  // name and with its bounds reset.
  if (rollOver_ && now.day != day_) {
    day_ = now.day;
    file_.Close();
    NameFileFor(now);
    file_.Open(fileName_);
    ResetBounds(0);
  }
  std::string bytes = line + "\r\n";
  if (!full_) {
    // The fixed part stops early enough to leave room for the note and the whole tail, which keeps
    // the file within kMaxFileBytes.
    if (fileBytes_ + bytes.size() <= kMaxFileBytes - kTailBytes - kFullNoteRoom) {
      fileBytes_ += bytes.size();
      file_.Write(bytes);
      return;
    }
    full_ = true;
    const std::string note =
        TimeStampPrefix() +
        Format("log file full (%zu bytes): from here on only the newest lines are kept\r\n", fileBytes_);
    // From here on fileBytes_ no longer grows: it marks the end of the fixed part, note included,
    // and is where AppendToTail cuts the file.
    fileBytes_ += note.size();
    file_.Write(note);
  }
  AppendToTail(std::move(bytes));
}

void TFileLog::AppendToTail(std::string bytes) {
  // A line longer than a quarter of the tail is cut, so that the tail always holds several lines.
  if (bytes.size() > kTailBytes / 4) {
    // The two bytes held back are for the line break, so a cut line is exactly a quarter of the
    // tail.
    bytes.resize(kTailBytes / 4 - 2);
    bytes += "\r\n";
  }
  if (droppedNote_.size() + tailBytes_ + bytes.size() > kTailBytes) {
    // Dropping down to half the tail, not just enough for one line, means the file is rewritten
    // only once per roughly half a tail of new text.
    while (!tail_.empty() && tailBytes_ + bytes.size() > kTailBytes / 2) {
      tailBytes_ -= tail_.front().size();
      tail_.pop_front();
      ++droppedLines_;
    }
    // The count runs on over all rounds, and the new note replaces the previous one, which the
    // truncation below removes.
    droppedNote_ = TimeStampPrefix() + Format("%llu older lines dropped here: the newest follow\r\n",
                                              static_cast<unsigned long long>(droppedLines_));
    std::string kept = droppedNote_;
    for (const std::string& l : tail_) kept += l;
    // Cuts back to the fixed part and writes the note and the kept lines anew; the new line
    // follows below. tail_ must mirror what is in the file for this to lose nothing.
    file_.Truncate(static_cast<int64_t>(fileBytes_));
    file_.Write(kept);
  }
  tailBytes_ += bytes.size();
  file_.Write(bytes);
  tail_.push_back(std::move(bytes));
}
