// What the handlers of server battle messages share: the body reader (single bytes past the end raise,
// wider fields read short as 0), the resolution of a fighter id to its camp and slot, and the role
// values of battle kind 13.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/battle_fields.h"
#include "common/errors.h"

class TQM_Fight;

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

// Nothing while FighterCount is 0; a non-player id names its camp-2 slot (a slot outside the camp
// raises ERangeError) and resolves when that slot holds the id; a person id is searched in camp 1.
FighterRef ResolveFighter(const TQM_Fight& fight, int32_t id);

// The own fighters whose battle messages are written to the battle trace file.
bool IsTracedFighter(int32_t id);
