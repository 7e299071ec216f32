// Tqo_RankUnion, the ranking leader as the server sends it: the leading union, its title holder, the
// statue kind that marks the leader on the map, and the name shown with the union.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Tqo_RankUnion {
 public:
  static constexpr uint16_t kStatueKind1 = 41387;
  static constexpr uint16_t kStatueKind2 = 41390;
  static constexpr size_t kNameBytes = 16;

  // Union id and leader id 0.
  Tqo_RankUnion() = default;
  // The record from a message body: union id (signed 32-bit; 0 or less: none, and the rest is
  // cleared), leader id, statue kind, name (a text behind a two-byte length, cut to 16 bytes between
  // whole characters); the union name from the guild directory when a leader is set. In every case
  // the statue is refreshed. A short body reads zeros and empty texts.
  void Load(std::string_view body);
  // The statue NPC of the scene stands at (x, y): the place where the placed object is refreshed.
  void SetStatue(int32_t x, int32_t y, int32_t figure);

  int32_t UnionId = 0;
  int32_t LeaderId = 0;
  uint8_t StatueKind = 0;
  std::string Name;
  std::string UnionName;
  uint16_t PlacedObject = 0;  // the map object placed for the leader, 0 none

 private:
  // Statue kind 2 places object 41390, kind 1 object 41387, any other removes it.
  void RefreshStatue();

  bool statueKnown_ = false;
  int32_t statueX_ = 0;
  int32_t statueY_ = 0;
};

// The one record, made by the main window's creation (MainWindowHooks.createRankUnion); null before.
extern Tqo_RankUnion* qo_RankUnion;
void CreateRankUnion();
void FreeRankUnion();
