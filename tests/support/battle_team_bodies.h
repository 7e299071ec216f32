// Bodies of message 252, the team battle family (type byte removed, sub-code first), for tests, seeds and
// the fuzz target: the hero blocks A (48 bytes), B (16), C (8), S (72) and I (18) written field by field,
// the entries of the sub-codes, and one body of every sub-code with its cut-short copy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/family_body.h"

struct TTeamHeroA {
  uint8_t level = 0, heroKind = 0, team = 0, sight = 0;
  uint16_t tempo = 0;
  std::array<uint16_t, 6> base{};    // damage min, max, armour, strength, agility, intelligence
  std::array<int16_t, 5> bonuses{};  // damage, armour, strength, agility, intelligence
  int32_t experience = 0, experienceMax = 0, gold = 0;
  std::array<uint8_t, 4> skillLevels{};
  uint8_t allAbility = 0, freePoints = 0;
};
struct TTeamHeroB {
  int32_t hp = 0, hpMax = 0, mp = 0, mpMax = 0;
};
struct TTeamHeroC {
  uint16_t column = 0, row = 0;
};
struct TTeamHeroState {
  uint8_t kind = 0;
  uint16_t stateId = 0;
  uint8_t effectIndex = 0;
};
struct TTeamHeroBlockItem {
  uint16_t item = 0;
  uint8_t count = 0;
};

std::string TeamHeroBlockA(const TTeamHeroA& a = {});
std::string TeamHeroBlockB(const TTeamHeroB& b = {});
std::string TeamHeroBlockC(const TTeamHeroC& c = {});
std::string TeamHeroBlockS(const std::vector<TTeamHeroState>& states = {});
std::string TeamHeroBlockI(const std::vector<TTeamHeroBlockItem>& items = {});

// One hero of a start (4) or a rejoin (36, 37: with block I).
struct TTeamHeroEntry {
  int32_t id = 0;
  TTeamHeroA a{};
  TTeamHeroB b{};
  TTeamHeroC c{};
  std::vector<TTeamHeroBlockItem> items;
};

TFamilyBody TeamHeroChosenBody(int32_t id = 0, uint8_t noticeKind = 0, uint8_t npcKind = 0);  // 2
// 3 mode 1 or 4: (id, hero kind) appended; mode 3: the two teams.
TFamilyBody TeamListBody(uint8_t mode, const std::vector<std::pair<int32_t, uint8_t>>& entries);
TFamilyBody TeamTwoListsBody(const std::vector<std::pair<int32_t, uint8_t>>& first,
                             const std::vector<std::pair<int32_t, uint8_t>>& second);
TFamilyBody TeamStartBody(uint8_t mode, const std::vector<TTeamHeroEntry>& heroes);      // 4
TFamilyBody TeamRejoinBody(uint8_t subCode, const std::vector<TTeamHeroEntry>& heroes);  // 36, 37
// Entries of an id and fixed bytes (5..21, 41, 43, 50..54 …): each (id, the entry's bytes after it).
TFamilyBody TeamEntriesBody(uint8_t subCode, const std::vector<std::pair<int32_t, std::string>>& entries);
// 22: id, from column, from row, to column, to row.
TFamilyBody TeamWalkBody(int32_t id, uint16_t fromColumn, uint16_t fromRow, uint16_t toColumn,
                         uint16_t toRow);
// 24: id, art, actor column and row, target column and row.
TFamilyBody TeamArtBody(int32_t id, uint16_t art, uint16_t column = 0, uint16_t row = 0,
                        uint16_t targetColumn = 0, uint16_t targetRow = 0);
// 35: a unit or building enters: id, team, column, row, facing, a byte, sight, owner, HP, HP maximum.
TFamilyBody TeamUnitBody(int32_t id, uint8_t team, uint8_t column, uint8_t row, int32_t hp, int32_t hpMax,
                         int32_t owner = 0);
// The 20-byte status block of 35 and 38: HP at 0, HP maximum at 8.
std::string TeamUnitStatus(int32_t hp, int32_t hpMax);

// One body of every sub-code 0..54 (and one past the family) with the names of the seeds; the fuzz
// target's seed folder holds each of them.
std::vector<std::pair<std::string, TFamilyBody>> TeamBattleWriterBodies();
