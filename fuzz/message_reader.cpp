// Fuzz target of the message reader: the input's first bytes choose a sequence of reader operations,
// the rest is the message they read. Checks that no read runs past the text or moves the position wrongly.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/message_fields.h"
#include "common/role_sync.h"
#include "fuzz_check.h"

namespace {

// Buffer sizes for ReadStringToBuffer, around the 1..1024 limits.
constexpr size_t kBufferSizes[16] = {0, 1, 2, 3, 4, 5, 8, 16, 30, 64, 255, 1000, 1023, 1024, 1025, 2048};

// A read of a fixed or declared width either leaves the position or advances it by exactly that width
// and never past the end.
void CheckMove(const TNetCommon_Read& reader, int32_t before, int32_t width) {
  const int32_t after = reader.Position();
  // Positions count from 1, so the place just past the last byte is size + 1. In a 5-byte text a
  // two-byte read at 4 may end at 6, while one at 5 has to stay at 5.
  const int32_t end = static_cast<int32_t>(reader.Text().size()) + 1;
  Check(after == before || (after == before + width && after <= end));
}

// Each handler accepts a range error only if the view is too short for that conversion; a throw
// with enough bytes fails the check.
void StandAloneReaders(std::string_view bytes, int32_t position) {
  try {
    ByteStringToWordAt(bytes, position);
  } catch (const ERangeError&) {
    // The word takes the bytes at position and position + 1, counted from 1: with 4 bytes,
    // position 3 must succeed and position 4 may throw.
    Check(position < 1 || static_cast<size_t>(position) + 1 > bytes.size());
  }
  try {
    ByteStringToLongInt(bytes);
  } catch (const ERangeError&) {
    Check(bytes.size() < 4);
  }
  try {
    ByteStringToBool(bytes);
  } catch (const ERangeError&) {
    Check(bytes.empty());
  }
  // These run without a handler, so an exception on a short or empty view would escape and end the
  // run.
  ByteStringToSmallInt(bytes);
  ByteStringToInt64(bytes);
  ByteStringToDouble(bytes);
  RawBytesToInt(bytes);
  RawBytesToInt64(bytes);
  const int64_t signedValue = SignByteStringToInt64(bytes);
  // The range joins signed and unsigned 32-bit values, from -2147483648 up to 4294967295.
  Check(signedValue >= INT32_MIN && signedValue <= 0xFFFFFFFFLL);
}

size_t MallElements() {
  size_t count = MallCatalogue.size();
  for (const TMox_Bracket& category : MallCatalogue) {
    count += category.series.size();
    for (const TMox_Series& series : category.series) count += series.entries.size();
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // At most 64 operations, and never more than the bytes present: a first byte of 70 asks for 5,
  // but a 4-byte input gives 3 and an empty text.
  const size_t opCount = std::min<size_t>(data[0] % 65, size - 1);
  const std::vector<uint8_t> ops(data + 1, data + 1 + opCount);
  const std::string text(reinterpret_cast<const char*>(data + 1 + opCount), size - 1 - opCount);

  StartMessageFields();
  TNetCommon_Read reader;
  reader.SetText(text, 1);
  TRole_SyncInfo sync;

  for (uint8_t op : ops) {
    // The low four bits pick the operation and the high four its argument: 0xE6 runs case 6 with
    // argument 14, a 1025-byte buffer that must not be reported as written.
    const int32_t arg = op >> 4;
    const int32_t before = reader.Position();
    const int32_t left = reader.BytesLeft();
    switch (op & 0x0F) {
      case 0:
        reader.ReadByte();
        CheckMove(reader, before, 1);
        break;
      case 1:
        reader.ReadWord();
        CheckMove(reader, before, 2);
        break;
      case 2:
        try {
          Check(reader.ReadDWord() <= 0x7FFFFFFFu);
        } catch (const ERangeError&) {
        }
        // This also runs after a range error, so a refused value must still have moved the
        // position by 0 or 4.
        CheckMove(reader, before, 4);
        break;
      case 3:
        reader.ReadInteger();
        CheckMove(reader, before, 4);
        break;
      case 4:
        reader.ReadInt64();
        CheckMove(reader, before, 8);
        break;
      case 5: {
        const std::string s = reader.ReadString16();
        const int32_t after = reader.Position();
        Check(after >= before && after <= before + 2 + static_cast<int32_t>(s.size()));
        // The string ends just before the new position. With a length of 3 read at position 1, the
        // position becomes 6 and the string starts at index 6 - 1 - 3 = 2.
        if (!s.empty()) Check(text.compare(static_cast<size_t>(after - 1) - s.size(), s.size(), s) == 0);
        break;
      }
      case 6: {
        // The extra last byte lies outside the span given to the reader, so a write one past the
        // end changes its Z.
        std::vector<char> buffer(kBufferSizes[arg] + 1, 'Z');
        const bool written = reader.ReadStringToBuffer(std::span<char>(buffer.data(), kBufferSizes[arg]));
        Check(buffer.back() == 'Z');
        if (written) Check(kBufferSizes[arg] >= 1 && kBufferSizes[arg] <= 1024);
        break;
      }
      case 7: {
        const std::string rest = reader.ReadRest();
        Check(static_cast<int32_t>(rest.size()) == left);
        Check(rest.empty() || text.compare(static_cast<size_t>(before - 1), rest.size(), rest) == 0);
        Check(reader.AtEnd() && (left > 0 || reader.Position() == before));
        break;
      }
      case 8:
        try {
          reader.SetText(text, arg);
          Check(arg >= 1 && reader.Position() == arg);
        } catch (const ERangeError&) {
          Check(arg < 1);
        }
        break;
      case 9:
        Check(reader.AtEnd() == (left == 0));
        // HasBytes is held to the whole text's length, not to what remains after the position.
        Check(reader.HasBytes(arg) == (static_cast<int32_t>(text.size()) >= arg));
        break;
      case 10: {
        // Case 8 can put the position at up to 15 in a shorter text, and substr throws on a start
        // past the end, so the start is clamped.
        const size_t from = std::min(static_cast<size_t>(before - 1), text.size());
        StandAloneReaders(std::string_view(text).substr(from), arg);
        break;
      }
      case 11: {
        std::string copy = text;
        std::vector<char> buffer(static_cast<size_t>(arg));
        try {
          TakeCommandBytes(copy, buffer);
          Check(copy.size() + buffer.size() == text.size());
        } catch (const Exception&) {
          // A failed take must leave the string as it was.
          Check(text.size() < buffer.size() && copy == text);
        }
        break;
      }
      case 12:
        sync.ReadExchangeList(text);
        Check(CoinExchangeList.size() <= text.size() / 4);
        break;
      case 13:
        sync.ReadMallCatalogue(text);
        // Categories, series and entries each fit at most once into the reply's bytes.
        Check(MallElements() <= 3 * (text.size() / 4));
        break;
      default:
        break;
    }
  }
  // Both lists are globals that outlive the call; clearing them keeps one input's records out of
  // the next input's counts.
  CoinExchangeList.clear();
  MallCatalogue.clear();
  return 0;
}
