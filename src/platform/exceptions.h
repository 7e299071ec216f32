// The error types of the client: one Exception base and the kinds the game's range, overflow,
// conversion, read and file checks raise. They sit at the bottom layer so that platform streams
// can raise them too; common/ re-exports them for the rest of the code.
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

// An index or value outside its declared range.
class ERangeError : public Exception {
 public:
  ERangeError() : Exception("Range check error") {}
  using Exception::Exception;
};

// Arithmetic that left the width of its type.
class EIntOverflow : public Exception {
 public:
  EIntOverflow() : Exception("Integer overflow") {}
  using Exception::Exception;
};

// A read that found fewer bytes than it needed.
class EReadError : public Exception {
 public:
  EReadError() : Exception("Stream read error") {}
  using Exception::Exception;
};

// A text that is not a valid number (or another conversion that cannot be made).
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class EDivByZero : public Exception {
 public:
  EDivByZero() : Exception("Division by zero") {}
  using Exception::Exception;
};

// A file that cannot be created, opened, written or closed.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};
