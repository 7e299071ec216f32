// Wiping secrets held in texts (passwords, card passwords): zeros the compiler may not drop, and a scope
// guard that wipes a text when its scope ends.
#pragma once

#include <string>

// Overwrites the text's bytes with zeros (stores the compiler may not drop), leaving its length as it is.
inline void WipeBytes(std::string& text) {
  volatile char* bytes = text.data();
  for (size_t i = 0; i < text.size(); ++i) bytes[i] = 0;
}

// Wipes a text when the scope that holds it ends, also when it ends by an exception.
class TWipeOnExit {
 public:
  explicit TWipeOnExit(std::string& text) : text_(text) {}
  ~TWipeOnExit() { WipeBytes(text_); }
  TWipeOnExit(const TWipeOnExit&) = delete;
  TWipeOnExit& operator=(const TWipeOnExit&) = delete;

 private:
  std::string& text_;
};
