// Little-endian fields of the element stream records: values and texts behind a 4-byte length.
#pragma once

#include <cstdint>
#include <string>

#include "platform/streams.h"

template <typename T>
void WriteRecordValue(TStream& stream, T value) {
  stream.WriteBuffer(&value, sizeof value);
}

// A 4-byte length and the bytes; a negative length or one beyond the bytes left raises EReadError
// before anything is allocated.
std::string ReadRecordText(TStream& stream);
void WriteRecordText(TStream& stream, const std::string& text);
