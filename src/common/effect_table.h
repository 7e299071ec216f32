// The effect definitions of dat\Effect.dat: records found by effect id, with the name and value
// pairs of their parameter texts turned into numbers at load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/short_string.h"

#pragma pack(push, 1)
struct EffectPair {
  int32_t code;  // position of the name in the effect-name list
  int32_t value;
};

struct EffectTableRecord {
  int32_t id;
  int32_t kind;
  uint8_t unused1[66];
  ShortString<255> name;
  uint8_t unused2[66];
  ShortString<255> notice;  // shown when the effect is added
  ShortString<255> parameterText1;
  uint8_t unused3[5];
  ShortString<255> parameterText2;
  ShortString<255> parameterText3;
  ShortString<255> parameterText4;
  int32_t pairCount[4];
  EffectPair pairs1[8];  // the effect's conditions
  EffectPair pairs2[8];
  uint8_t unused4[4];
  EffectPair pairs3[8];
  EffectPair pairs4[8];
};
#pragma pack(pop)

static_assert(sizeof(EffectTableRecord) == 1957);
static_assert(offsetof(EffectTableRecord, name) == 74);
static_assert(offsetof(EffectTableRecord, notice) == 396);
static_assert(offsetof(EffectTableRecord, parameterText1) == 652);
static_assert(offsetof(EffectTableRecord, parameterText2) == 913);
static_assert(offsetof(EffectTableRecord, parameterText4) == 1425);
static_assert(offsetof(EffectTableRecord, pairCount) == 1681);
static_assert(offsetof(EffectTableRecord, pairs2) == 1761);
static_assert(offsetof(EffectTableRecord, pairs3) == 1829);
static_assert(offsetof(EffectTableRecord, pairs4) == 1893);

// The empty base of the effect manager.
class TEffectBasicManager {
 public:
  virtual ~TEffectBasicManager() = default;
};

class TEffectTBManager {
 public:
  // False when the file does not exist (nothing changes). A damaged file raises EReadError before
  // anything changes.
  bool Load(std::string_view fileName);
  // The first record with the id, nullptr when there is none. Records stay put for the whole run.
  const EffectTableRecord* FindEffect(int32_t id) const;
  int32_t Count() const { return static_cast<int32_t>(records_.size()); }
  const EffectTableRecord& Record(int32_t index) const;

 private:
  std::vector<EffectTableRecord> records_;
};

// The code of an effect name (exact, case-sensitive); 0 when the name is not in the list.
int32_t EffectNameIndex(std::string_view name);

// Fills one record's pair counts and lists from its four parameter texts.
void DeriveEffectPairs(EffectTableRecord& record);

// The one table of the run, made and loaded by the main window's creation.
extern TEffectTBManager* EffectTable;
void CreateEffectTable();
void FreeEffectTable();
