// Loading of the effect table and the parsing of its parameter texts.
#include "common/effect_table.h"

#include <cstring>

#include "common/errors.h"
#include "common/table_file.h"
#include "common/text_utils.h"
#include "platform/data_files.h"
#include "platform/files.h"

namespace {

// The effect names by code; the position is the code.
const char* const kEffectNames[31] = {
    "nil",
    "NewKuangBaoDan",
    "SuperKuangBaoDan",
    "NewTieJiaDan",
    "SuperTieJiaDan",
    "AddMaxLife",
    "AddNowLife",
    "ChangeBody",
    "AddFightExpRate",
    "AddPotentRate",
    "JinGeTieMa",
    "ZhenQiDan",
    "ChangeTrainWuGongState",
    "AddTrainWuGongExp",
    "ResistCondition",
    "OddsResistLv",
    "OddsResistValue",
    "ReliefDamageValue",
    "ReliefDamageRate",
    "ReliefDamageMaxValue",
    "KaiTypeAddDefendValue",
    "KaiTypeAddAttackValue",
    "Wugon_HuaXueValue",
    "Wugon_HuaXueRate",
    "Wugon_HuaneiValue",
    "Wugon_HuaneiRate",
    "CheckMaxLife",
    "CheckPlayTime",
    "CheckPlayTimeLowTo",
    "ResistCondition_JieDuDan",
    "ResistCondition_QingXinDan",
};

std::unique_ptr<TEffectTBManager> effectTableOwner;

// Parses one parameter text into pairs; returns the number of pairs, 0 for an empty text (whose
// list then keeps the bytes the file holds).
int32_t DerivePairs(const std::string& params, EffectPair (&pairs)[8]) {
  int32_t count = 0;
  if (params.empty()) return 0;
  for (int32_t i = 1; i <= 8; ++i) {
    std::string field = GetDelimitedField(params, i, ';');
    if (field.empty()) break;
    std::string name = GetDelimitedField(field, 1, ':');
    int32_t value = TextToIntOrZero(GetDelimitedField(field, 2, ':'));
    pairs[i - 1] = EffectPair{EffectNameIndex(name) & 0x7F, value};
    ++count;
  }
  return count;
}

// The record is packed: its lists are copied out and back rather than referenced in place.
void DeriveList(const ShortString<255>& text, int32_t index, EffectPair* list, EffectTableRecord& r) {
  EffectPair pairs[8];
  std::memcpy(pairs, list, sizeof pairs);
  int32_t count = std::min(DerivePairs(text.str(), pairs), 8);
  std::memcpy(list, pairs, sizeof pairs);
  std::memcpy(reinterpret_cast<char*>(&r) + offsetof(EffectTableRecord, pairCount) + 4 * index, &count, 4);
}

}  // namespace

TEffectTBManager* EffectTable = nullptr;

int32_t EffectNameIndex(std::string_view name) {
  for (int32_t code = 0; code < 31; ++code) {
    if (name == kEffectNames[code]) return code;
  }
  return 0;
}

void DeriveEffectPairs(EffectTableRecord& r) {
  DeriveList(r.parameterText1, 0, r.pairs1, r);
  DeriveList(r.parameterText2, 1, r.pairs2, r);
  DeriveList(r.parameterText3, 2, r.pairs3, r);
  DeriveList(r.parameterText4, 3, r.pairs4, r);
}

bool TEffectTBManager::Load(std::string_view fileName) {
  if (!DataFileExists(fileName)) return false;
  std::vector<EffectTableRecord> records = ReadTableFile<EffectTableRecord>(fileName);
  for (EffectTableRecord& r : records) DeriveEffectPairs(r);
  records_ = std::move(records);
  return true;
}

const EffectTableRecord* TEffectTBManager::FindEffect(int32_t id) const {
  for (const EffectTableRecord& r : records_) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

const EffectTableRecord& TEffectTBManager::Record(int32_t index) const {
  CheckRange(index, 0, Count() - 1);
  return records_[static_cast<size_t>(index)];
}

void CreateEffectTable() {
  effectTableOwner = std::make_unique<TEffectTBManager>();
  EffectTable = effectTableOwner.get();
}

void FreeEffectTable() {
  EffectTable = nullptr;
  effectTableOwner.reset();
}
