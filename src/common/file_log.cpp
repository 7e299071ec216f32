// The log file: naming by the local time, stamped and error lines, the day roll-over.
#include "common/file_log.h"

#include "common/format.h"
#include "platform/clock.h"
#include "platform/exceptions.h"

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
  TSystemTime now = GetLocalTime();
  day_ = now.day;
  NameFileFor(now);
}

void TFileLog::OpenFile() {
  file_.Open(fileName_);
}

TFileLog::~TFileLog() {
  try {
    FlushRepeats();
  } catch (const Exception&) {
  }
}

void TFileLog::CloseFile() {
  FlushRepeats();
  file_.Close();
}

std::string TFileLog::TimeStampPrefix() {
  TSystemTime now = GetLocalTime();
  // The time of day is zero-padded ("23:00:09.005"), so that the stamps line up and sort as text.
  return Format("[%d/%d/%d %02d:%02d:%02d.%03d] ", now.year, now.month, now.day, now.hour, now.minute,
                now.second, now.milliseconds);
}

void TFileLog::WriteLine(const std::string& text) {
  WriteFolded(text);
}

void TFileLog::WriteError(const std::string& text) {
  WriteFolded(GB("【Error】") + text);
}

void TFileLog::WriteFolded(const std::string& body) {
  if (body == lastBody_ && !lastBody_.empty()) {
    ++repeats_;
    return;
  }
  FlushRepeats();
  lastBody_ = body;
  WriteText(TimeStampPrefix() + body);
}

void TFileLog::FlushRepeats() {
  if (repeats_ == 0) return;
  const uint32_t count = repeats_;
  repeats_ = 0;
  WriteText(TimeStampPrefix() + Format("last line repeated %u times", count));
}

void TFileLog::WriteText(const std::string& line) {
  TSystemTime now = GetLocalTime();
  if (rollOver_ && now.day != day_) {
    day_ = now.day;
    file_.Close();
    NameFileFor(now);
    file_.Open(fileName_);
    fileBytes_ = 0;
    full_ = false;
  }
  if (full_) return;
  const std::string bytes = line + "\r\n";
  if (fileBytes_ + bytes.size() > kMaxFileBytes) {
    full_ = true;
    file_.Write(TimeStampPrefix() +
                Format("log file full (%zu bytes): nothing more is written to it\r\n", fileBytes_));
    return;
  }
  fileBytes_ += bytes.size();
  file_.Write(bytes);
}
