// Bodies of the own scene change and the team battle's battle start for the panel's seeds and tests.
#include "support/battle_panel_bodies.h"

#include "support/battle_message_builder.h"

std::string TSceneChangeBody::Bytes() const {
  const auto word = [](uint16_t v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  };
  return word(scene) + word(x) + word(y) + std::string(1, static_cast<char>(facing));
}

std::string TSceneChangeBody::Cut(size_t bytes) const {
  const std::string whole = Bytes();
  return whole.substr(0, whole.size() > bytes ? whole.size() - bytes : 0);
}

std::string TeamBattleStartBody(int32_t battleNumber) {
  return BattleStartBody({.valueE = 1, .valueF = 1, .kind = 19, .valueH = 1, .group = battleNumber});
}
