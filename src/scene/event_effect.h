// The records of a map's event script: events, conditions and effects with their lists and the battle
// sub-record of an effect, and the three fixed tables the event pack fills from the event archives.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An item, attribute or pet-attribute test, or an (NPC number, text number) pair: code and amount.
struct TestEntry {
  uint16_t Code = 0;
  int32_t Amount = 0;
  bool operator==(const TestEntry&) const = default;
};

// A skill test: code, amount and an extra value that no test reads.
struct SkillTestEntry {
  uint16_t Code = 0;
  int32_t Amount = 0;
  int32_t Extra = 0;
  bool operator==(const SkillTestEntry&) const = default;
};

// A talk answer: the text shown and the event it fires.
struct AnswerEntry {
  int32_t TextNo = 0;
  int32_t EventNo = 0;
  bool operator==(const AnswerEntry&) const = default;
};

// A battle setting or option, by tag.
struct WarOptionEntry {
  uint8_t Tag = 0;
  int16_t Value16 = 0;
  int32_t Value1 = 0;
  int32_t Value2 = 0;
  int32_t Value3 = 0;
  bool operator==(const WarOptionEntry&) const = default;
};

// An opponent of a scripted battle: its number, its name (at most 20 characters) and three bytes.
struct WarEnemyEntry {
  int16_t Number = 0;
  std::string Name;
  uint8_t Bytes[3] = {0, 0, 0};
  bool operator==(const WarEnemyEntry&) const = default;
};

// The battle sub-record of effect kinds 2, 25 and 26.
class TLir_War {
 public:
  // Field by field (a record equal to a new one needs no clearing).
  bool operator==(const TLir_War&) const = default;
  void Clear();

  uint8_t Flag = 0;
  int32_t BattleId = 0;
  uint8_t BattleParam = 0;
  uint8_t UseBattleValue = 0;
  std::vector<WarOptionEntry> Settings;
  std::vector<WarOptionEntry> Options;
  int32_t BattleValue = 0;
  std::vector<WarEnemyEntry> Enemies;
  int32_t WinEventNo = -1;
  int32_t LoseEventNo = -1;
};

// One effect of a map event: what the scene controller's executor carries out for its kind.
class TLir_Effect {
 public:
  // Field by field (a record equal to a new one needs no clearing).
  bool operator==(const TLir_Effect&) const = default;
  // Restores the values of a new effect (its battle record too) and empties the lists.
  void Clear();
  // Copies every field and list of the source and records the number of the event that queued it.
  void Assign(const TLir_Effect& source, int32_t eventNo);
  // Appends one (text number, event number) answer.
  void AddPair(int32_t textNo, int32_t eventNo);

  std::vector<TestEntry> ItemList;
  uint8_t Kind = 0;
  std::vector<TestEntry> PairList;
  uint8_t Flag1 = 0;
  uint8_t Flag2 = 0;
  TLir_War War;
  int32_t Param = 0;
  int32_t Code = 0;
  std::vector<SkillTestEntry> SkillList;
  int32_t SceneId = -1;
  int32_t CellX = 0;
  int32_t CellY = 0;
  uint8_t Facing = 0;
  int32_t NumberA = -1;
  int32_t NumberB = -1;
  uint8_t Enabled = 1;
  std::vector<int32_t> TextIds;
  std::vector<int32_t> EventNos;
  int32_t Index = 0;
  std::vector<AnswerEntry> Answers;
  int32_t EventNo = 0;
};

// One condition of an event; `Low`/`High` are the clock bounds (year, month, day, period, step; 255 open).
class TLir_Condition {
 public:
  // Field by field (a record equal to a new one needs no clearing).
  bool operator==(const TLir_Condition&) const = default;
  void Clear();

  uint8_t Flag = 0;
  uint8_t Kind = 0;
  std::array<uint8_t, 5> Low{255, 255, 255, 255, 255};
  std::array<uint8_t, 5> High{255, 255, 255, 255, 255};
  std::array<int16_t, 9> Equip{};
  int32_t Compare = -1;
  int32_t Select = 0;
  int32_t Mode = -1;
  int32_t Value = 0;
  int32_t Mode2 = -1;
  int32_t Value2 = 0;
  std::vector<TestEntry> ItemTests;
  std::vector<TestEntry> AttributeTests;
  std::vector<SkillTestEntry> SkillTests;
};

// A named switch with its condition and effect numbers.
class TLir_Event {
 public:
  // Field by field (a record equal to a new one needs no clearing).
  bool operator==(const TLir_Event&) const = default;
  void Clear();

  std::vector<int32_t> Conditions;
  uint8_t Status = 1;
  std::array<uint8_t, 20> Name{};
  std::vector<int32_t> Effects;
};

// The three tables of the current map, made once and refilled on every map change.
class TLir_EventTable {
 public:
  static constexpr int32_t kSize = 2049;
  TLir_EventTable();
  ~TLir_EventTable();
  TLir_EventTable(const TLir_EventTable&) = delete;
  TLir_EventTable& operator=(const TLir_EventTable&) = delete;
  // The scene of the event's first effect when that effect is a scene change (kind 3), else 0.
  int32_t SceneChangeTarget(int32_t eventNo) const;
  // The event of a number, null outside 0..2048. The records given out for writing are the ones the
  // next table clears (see event_tables.cpp), so they are changed only through this.
  TLir_Event* At(int32_t number);
  const TLir_Event* At(int32_t number) const;

  int32_t count = 0;
  // Set by the loader so that scene-change targets can be read from the effect table.
  const class TLir_EffectTable* Effects = nullptr;

 private:
  // Read and written only through At, which marks the records it gives out for writing.
  std::vector<TLir_Event> Items;
  std::vector<uint8_t> written_;  // per record: given out for writing since the table was made
};

class TLir_ConditionTable {
 public:
  static constexpr int32_t kSize = 2049;
  TLir_ConditionTable();
  ~TLir_ConditionTable();
  TLir_ConditionTable(const TLir_ConditionTable&) = delete;
  TLir_ConditionTable& operator=(const TLir_ConditionTable&) = delete;
  TLir_Condition* At(int32_t number);
  const TLir_Condition* At(int32_t number) const;

  int32_t count = 0;

 private:
  // Read and written only through At, which marks the records it gives out for writing.
  std::vector<TLir_Condition> Items;
  std::vector<uint8_t> written_;  // per record: given out for writing since the table was made
};

class TLir_EffectTable {
 public:
  // 3201 records; the loader fills at most numbers 0..3199.
  static constexpr int32_t kSize = 3201;
  static constexpr int32_t kLoadable = 3200;
  TLir_EffectTable();
  ~TLir_EffectTable();
  TLir_EffectTable(const TLir_EffectTable&) = delete;
  TLir_EffectTable& operator=(const TLir_EffectTable&) = delete;
  TLir_Effect* At(int32_t number);
  const TLir_Effect* At(int32_t number) const;

  int32_t count = 0;

 private:
  // Read and written only through At, which marks the records it gives out for writing.
  std::vector<TLir_Effect> Items;
  std::vector<uint8_t> written_;  // per record: given out for writing since the table was made
};

// An entry of a text archive's index: the text's number, its length and its offset in the body.
struct TextIndexEntry {
  int32_t TextNo = 0;
  uint16_t Length = 0;
  int32_t Offset = 0;
};
