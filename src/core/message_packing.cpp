// Packing pieces of the family builders.
#include "core/message_packing.h"

#include "common/errors.h"
#include "common/message_fields.h"

// Builds message fields as byte strings that are joined with +; lengths are carried by the string,
// so zero bytes survive.
std::string PackBytes(std::initializer_list<uint8_t> bytes) {
  std::string packed;
  packed.reserve(bytes.size());
  for (uint8_t byte : bytes) packed.push_back(static_cast<char>(byte));
  return packed;
}

std::string ItemTripleBytes(uint16_t item, uint16_t second, uint8_t grade) {
  return Int16ToLeBytes(item) + Int16ToLeBytes(second) + PackBytes({grade});
}

std::string ByteLengthText(const std::string& text) {
  // Checked before the cast below, which would turn a length of 256 into 0.
  if (text.size() > 255)
    throw ERangeError("Text too long for its length byte: " + std::to_string(text.size()));
  return PackBytes({static_cast<uint8_t>(text.size())}) + text;
}
