// The log file: naming by the local time, stamped and error lines, the day roll-over.
#include "common/file_log.h"

#include "common/format.h"
#include "platform/clock.h"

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

void TFileLog::CloseFile() {
  file_.Close();
}

std::string TFileLog::TimeStampPrefix() {
  TSystemTime now = GetLocalTime();
  return Format("[%d/%d/%d %d:%d:%d.%d] ", now.year, now.month, now.day, now.hour, now.minute, now.second,
                now.milliseconds);
}

void TFileLog::WriteLine(const std::string& text) {
  WriteText(TimeStampPrefix() + text);
}

void TFileLog::WriteError(const std::string& text) {
  WriteText(TimeStampPrefix() + GB("【Error】") + text);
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
