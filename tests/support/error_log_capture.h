// Opens the client's logs in a scratch folder for one test, so that the test can read what went to
// the error log (or the warning log); closes them again afterwards.
#pragma once

#include <string>

#include "support/test_dirs.h"

class ErrorLogCapture {
 public:
  ErrorLogCapture();
  ~ErrorLogCapture();
  ErrorLogCapture(const ErrorLogCapture&) = delete;
  ErrorLogCapture& operator=(const ErrorLogCapture&) = delete;
  // Everything written to the error log so far.
  std::string Text() const;
  // Everything written to the warning log so far.
  std::string WarningText() const;

 private:
  ScratchDir dir_;
};
