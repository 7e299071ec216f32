// What every server battle message handler reads with: the body reader (single bytes beyond the end
// raise, wider fields read 0) and the resolution of a fighter id to its camp and slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/battle_fields.h"
#include "common/errors.h"

class TQM_Fight;

// A server body: single bytes beyond the end raise (and end the message); the 2- and 4-byte readers
// give 0 for what is missing.
class BattleBody {
 public:
  explicit BattleBody(const std::string& bytes) : bytes_(bytes) {}
  size_t Size() const { return bytes_.size(); }
  uint8_t Byte(size_t pos) const {
    if (pos >= bytes_.size()) throw ERangeError();
    return static_cast<uint8_t>(bytes_[pos]);
  }
  uint16_t Word(size_t pos) const { return BattleBytesToWord(Tail(pos)); }
  int32_t Int(size_t pos) const { return BattleBytesToInt(Tail(pos)); }

 private:
  std::string_view Tail(size_t pos) const {
    return pos < bytes_.size() ? std::string_view(bytes_).substr(pos) : std::string_view();
  }
  const std::string& bytes_;
};

// Where a fighter id leads: camp 1 or 2 and the slot, or nothing.
struct FighterRef {
  int32_t camp = 0;  // 0: the id resolves to nothing
  int32_t slot = 0;
};

// Nothing while no fighter is counted; a camp-2 id by its slot (a slot outside the camp raises), a
// camp-1 id by search among the first FighterCount records.
FighterRef ResolveFighter(const TQM_Fight& fight, int32_t id);
