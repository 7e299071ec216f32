// Client frames, the scramble chain and the type-code draw.
#include "link/link_frames.h"

#include "common/errors.h"
#include "common/link_tables.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"

// Builds client frames and applies or undoes the XOR scramble on a block. Build gets the plain
// block from Block, scrambles it in place and puts its size in front unscrambled, so a receiver
// can read the length first. Row and column are checked here before either table is indexed.
// DecodeTypeCode stands apart and borrows the shared random generator for one draw.
const HeaderString& HeaderStringAt(bool tableB, int32_t row, int32_t column) {
  CheckRange(row, 0, kHeaderRows - 1);
  CheckRange(column, 0, kHeaderColumns - 1);
  const HeaderTable& table = tableB ? kHeaderTableB : kHeaderTableA;
  return table[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

std::string ClientFrame::Block(std::string_view message, int32_t row, int32_t column) {
  if (message.size() > kMaxMessage) {
    throw ERangeError("Client message too long: " + std::to_string(message.size()));
  }
  std::string body(message);
  uint8_t type = body.empty() ? 0 : static_cast<uint8_t>(body[0]);
  // Type 0 has no table entry, hence the index of type less one; a leading zero or an empty
  // message stays as it is.
  if (type != 0) body[0] = static_cast<char>(kOpcodeTable[type - 1]);

  const HeaderString& headerA = HeaderStringAt(false, row, column);
  const size_t n = body.size();
  std::string block;
  if (n <= kShortClientMessageMax) {
    block.assign(reinterpret_cast<const char*>(headerA.bytes.data()), headerA.length);
    // The length byte counts itself: a 10-byte body behind a 3-byte header gives 14.
    block += static_cast<char>(n + headerA.length + 1);
  } else {
    // The length counts table A's header even though table B's is sent: the server expects it so.
    const HeaderString& headerB = HeaderStringAt(true, row, column);
    block.assign(reinterpret_cast<const char*>(headerB.bytes.data()), headerB.length);
    block += Int16ToLeBytes(static_cast<uint16_t>(n + headerA.length + 2));
  }
  block += body;
  return block;
}

std::string ClientFrame::Build(std::string_view message, int32_t row, int32_t column) {
  std::string block = Block(message, row, column);
  ScrambleOut(block);
  return Int16ToLeBytes(static_cast<uint16_t>(block.size())) + block;
}

namespace {

void XorMasks(std::string& block) {
  const size_t n = block.size();
  if (n == 1) block[0] = static_cast<char>(block[0] ^ kScrambleMask1);
  // The last two bytes have no neighbour two places on, so fixed masks cover them; applying the
  // masks twice restores them.
  if (n >= 2) {
    block[n - 2] = static_cast<char>(block[n - 2] ^ kScrambleMask1);
    block[n - 1] = static_cast<char>(block[n - 1] ^ kScrambleMask2);
  }
}

}  // namespace

void ScrambleOut(std::string& block) {
  const size_t n = block.size();
  // Ascending, so that each byte is XORed with the still unscrambled byte two places on.
  for (size_t i = 0; i + 2 < n; ++i) block[i] = static_cast<char>(block[i] ^ block[i + 2]);
  XorMasks(block);
}

void Unscramble(std::string& block) {
  // The masks come off first because the chain below starts from the last two plain bytes.
  XorMasks(block);
  // Running downwards, byte i + 2 is already plain when byte i needs it.
  for (size_t i = block.size(); i-- > 0;) {
    if (i + 2 < block.size()) block[i] = static_cast<char>(block[i] ^ block[i + 2]);
  }
}

uint8_t DecodeTypeCode(uint16_t code) {
  const uint32_t saved = RandSeed;
  RandSeed = code;
  const uint32_t draw = Random(kTypeCodeBound);
  RandSeed = saved;
  return static_cast<uint8_t>(draw & 0xFFu);
}
