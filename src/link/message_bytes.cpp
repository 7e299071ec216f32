// The small pieces of catalogue messages.
#include "link/message_bytes.h"

#include "common/errors.h"

// Assembles short byte strings for messages; the two counting helpers refuse sizes above 255
// before narrowing them to one byte, and LimitedFamily builds its head with CodeBytes.
std::string CodeBytes(std::initializer_list<uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (uint8_t b : bytes) text += static_cast<char>(b);
  return text;
}

std::string CountByte(size_t count) {
  if (count > 255) throw ERangeError("Group of " + std::to_string(count) + " entries behind a count byte");
  return std::string(1, static_cast<char>(count));
}

std::string ByteCountedText(std::string_view text) {
  if (text.size() > 255)
    throw ERangeError("Text of " + std::to_string(text.size()) + " bytes behind a length byte");
  std::string counted(1, static_cast<char>(text.size()));
  counted.append(text);
  return counted;
}

std::string LimitedFamily(uint8_t type, uint8_t subCode, uint8_t last, std::string_view fields) {
  // With last at 5, sub-code 5 passes and 6 gives the empty string; a last of 0 rejects every
  // sub-code.
  if (subCode == 0 || subCode > last) return std::string();
  return CodeBytes({type, subCode}) + std::string(fields);
}
