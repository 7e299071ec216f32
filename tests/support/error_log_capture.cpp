// The error and warning logs of one test, in a scratch folder.
#include "support/error_log_capture.h"

#include "common/file_log.h"
#include "common/logs.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"

ErrorLogCapture::ErrorLogCapture() {
  // Each test is a run of its own: files already named by an earlier test are named again.
  ForgetUnreadableFiles();
  OpenLogsAndWordFilter(dir_.Path());
}

ErrorLogCapture::~ErrorLogCapture() {
  CloseLogsAndWordFilter();
}

namespace {

std::string LogText(const TFileLog* log) {
  if (log == nullptr) return "";
  std::vector<uint8_t> bytes = ReadWholeFile(HostPath(log->FileName()));
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::string ErrorLogCapture::Text() const {
  return LogText(ErrorLog);
}

std::string ErrorLogCapture::WarningText() const {
  return LogText(WarningLog);
}
