// A stand-in for the battle state at the battle message sender that records which client codes were
// asked for, as "code(variant,value)", and builds no payload (so nothing is sent).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/battle_sender.h"

class BattleCodeRecorder : public BattleMessageSource {
 public:
  std::optional<std::string> BuildBattlePayload(uint8_t code, uint8_t variant, int32_t value) override {
    asked.push_back(std::to_string(code) + "(" + std::to_string(variant) + "," + std::to_string(value) + ")");
    return std::nullopt;
  }
  int32_t WarKind() const override { return 1; }
  int32_t BattleId() const override { return 1; }
  uint32_t BattleMaskValue() const override { return 0; }
  // Every code asked for so far, separated by blanks.
  std::string Joined() const {
    std::string all;
    for (const std::string& code : asked) all += (all.empty() ? "" : " ") + code;
    return all;
  }
  std::vector<std::string> asked;
};
