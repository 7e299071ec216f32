// Texts of the element stream records.
#include "ui/stream_records.h"

#include "common/errors.h"

std::string ReadRecordText(TStream& stream) {
  const int32_t length = stream.ReadValue<int32_t>();
  if (length < 0 || length > stream.Remaining()) throw EReadError();
  std::string text(static_cast<size_t>(length), '\0');
  stream.ReadBuffer(text.data(), text.size());
  return text;
}

void WriteRecordText(TStream& stream, const std::string& text) {
  // The length goes first because ReadRecordText sizes its string from it: "abc" is stored as a
  // 4-byte 3 and then three characters, with no terminator.
  WriteRecordValue(stream, RangeChecked<int32_t>(text.size()));
  stream.WriteBuffer(text.data(), text.size());
}
