// Opens the client's logs in a scratch folder for one test, so that the test can read what went to
// the error log; closes them again afterwards.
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

 private:
  ScratchDir dir_;
};
