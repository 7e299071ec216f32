// The reading rule of server battle message bodies for the update handlers: little-endian fields at
// positions from 0; a single byte past the end raises ERangeError (ending the message), while the
// 2- and 4-byte fields give 0 for what is missing, as the battle field readers do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/battle_fields.h"
#include "common/errors.h"

class ServerBattleBody {
 public:
  explicit ServerBattleBody(std::string_view bytes) : bytes_(bytes) {}
  size_t Size() const { return bytes_.size(); }
  uint8_t Byte(size_t pos) const {
    if (pos >= bytes_.size()) throw ERangeError();
    return static_cast<uint8_t>(bytes_[pos]);
  }
  uint16_t Word(size_t pos) const { return BattleBytesToWord(From(pos)); }
  int32_t Int(size_t pos) const { return BattleBytesToInt(From(pos)); }

 private:
  std::string_view From(size_t pos) const { return pos < bytes_.size() ? bytes_.substr(pos) : std::string_view(); }
  std::string_view bytes_;
};
