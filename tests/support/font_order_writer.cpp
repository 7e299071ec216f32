// Fixture writer of the font-order files.
#include "support/font_order_writer.h"

#include "common/data_file_keys.h"
#include "common/format.h"

std::string FontOrderLine(int32_t index, uint32_t code) {
  return Format("%d,%X", index, code);
}

std::string FontOrderFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    for (char c : line) bytes.push_back(static_cast<char>(static_cast<uint8_t>(c) ^ kWordListXorKey));
    // The line break goes in after the XOR loop, so it stays plain; the last line gets one too,
    // and an empty list gives no bytes.
    bytes += "\r\n";
  }
  return bytes;
}
