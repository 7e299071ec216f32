// The error log of one test, in a scratch folder.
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

std::string ErrorLogCapture::Text() const {
  if (ErrorLog == nullptr) return "";
  std::vector<uint8_t> bytes = ReadWholeFile(HostPath(ErrorLog->FileName()));
  return std::string(bytes.begin(), bytes.end());
}
