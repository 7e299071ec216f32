// The parts of message 252's handler shared by its two files: the body reader, the steps several
// branches take, and the combatant branches (team_battle_combatants.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The body after the sub-code: every read checks the bytes left and raises ERangeError when the body ends
// inside a field, which ends the message (the dispatcher's guard swallows it).
class TTeamBody {
 public:
  explicit TTeamBody(const std::string& bytes) : bytes_(bytes) {}
  size_t Left() const { return bytes_.size() - pos_; }
  bool Empty() const { return pos_ >= bytes_.size(); }
  uint8_t Byte();
  uint16_t Word();
  int32_t Int();
  const char* Take(size_t n);

 private:
  void Need(size_t n) const;
  const std::string& bytes_;
  size_t pos_ = 0;
};

// Four bytes, least significant first, as a signed 32-bit value.
int32_t LeInt32(const char* bytes);

// The record of the own person, if the table holds one.
std::optional<int32_t> OwnHeroRecord();
// The director's item view of a hero record follows its six item cells.
void MirrorHeroItems(int32_t record);
// The panel's marker of the id (else the first free one) takes the cell and map and is placed; a marker
// with the id is cleared and placed again.
void SetMemberMarker(int32_t id, int32_t column, int32_t row, int32_t map);
void ClearMemberMarker(int32_t id);
// The panel shows the own hero's record: its skills (and on maps 17011..17090 the learnt levels) in
// command mode 0; with `loadPictures` the team battle's pictures are loaded too.
void BindPanelToOwnHero(int32_t record, bool loadPictures);
// The director's level-up effect over the own fighter.
void NoteLevelUpEffect();
// The present player combatant of a hero record takes the record's team or its HP and HP maximum.
void TakeHeroTeam(int32_t record);
void TakeHeroLife(int32_t record);

// The combatant branches (sub-codes in brackets).
void TeamBattleStart(TTeamBody& in);                // 4
void LifeValues(TTeamBody& in);                     // 8
void InnerForceValues(TTeamBody& in);               // 9
void StepValues(TTeamBody& in, uint8_t sub);        // 19, 20
void Walks(TTeamBody& in);                          // 22
void ArtUse(TTeamBody& in);                         // 24
void ItemsOnCells(TTeamBody& in);                   // 27
void ItemPickedUp(TTeamBody& in);                   // 28
void AutomaticMode(TTeamBody& in);                  // 29
void CombatantLeaves(TTeamBody& in);                // 30
void PlaceGroundEffects(TTeamBody& in, bool list);  // 31, 39
void RemoveGroundEffect(TTeamBody& in);             // 32
void PlainAttack(TTeamBody& in);                    // 33
void SetOntoCell(TTeamBody& in);                    // 34
void UnitEnters(TTeamBody& in);                     // 35
void HeroesJoin(TTeamBody& in, bool rebind);        // 36, 37
void UnitLives(TTeamBody& in);                      // 38
void RestartOwnSteps();                             // 40
void OwnHeroReenters(TTeamBody& in);                // 42
void UnitEffectFlags(TTeamBody& in);                // 43
void Miss(TTeamBody& in);                           // 45
void OwnHeroWatches();                              // 48
