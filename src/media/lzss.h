// The LZSS packed stream (LzssStream): an optional header with the unpacked size, then flag-led groups of
// literals and window matches.
#pragma once

#include <cstddef>
#include <cstdint>

// First four bytes of a stream that carries the header (bytes 56 8D 0F 20).
constexpr uint32_t kLzssMagic = 0x200F8D56;

// The unpacked size announced by the header, 0 when the buffer does not start with the magic or is
// shorter than the 8-byte header.
int32_t LzssUnpackedSize(const uint8_t* packed, size_t packedLength);

// Unpacks `packedLength` bytes (header included, which is skipped) into `output`, which holds
// `capacity` bytes, and returns the number of bytes written. The stream ends with its input; a partly
// present last item is dropped. A stream that would produce more than `capacity` bytes fills the
// output and returns -1. Nothing at or beyond `packedLength` is read and nothing at or beyond
// `capacity` written; bytes behind the result (within the capacity) may be overwritten. Reentrant,
// no allocation.
int32_t LzssDecode(int32_t packedLength, const uint8_t* packed, uint8_t* output, size_t capacity);
