// Clearing and copying the event script records, and the fixed tables that hold them.
#include "scene/event_effect.h"

#include <utility>

void TLir_War::Clear() {
  *this = TLir_War();
}

void TLir_Effect::Clear() {
  *this = TLir_Effect();
}

void TLir_Effect::Assign(const TLir_Effect& source, int32_t eventNo) {
  *this = source;
  EventNo = eventNo;
}

void TLir_Effect::AddPair(int32_t textNo, int32_t eventNo) {
  Answers.push_back({textNo, eventNo});
}

void TLir_Condition::Clear() {
  *this = TLir_Condition();
}

void TLir_Event::Clear() {
  *this = TLir_Event();
}

namespace {

// The records of the last table of each kind, kept for the next one (the tables are made on every
// world entry), with the marks of those the table gave out for writing: those are cleared, the others
// stand as a new table has them. The scene is made and freed on the main thread alone.
template <typename T>
struct TKeptRecords {
  std::vector<T> records;
  std::vector<uint8_t> written;
};

template <typename T>
TKeptRecords<T>& KeptRecords() {
  static TKeptRecords<T> kept;
  return kept;
}

// `size` new records; `written` gets one mark for each, all clear.
template <typename T>
std::vector<T> TakeRecords(size_t size, std::vector<uint8_t>& written) {
  TKeptRecords<T> kept = std::exchange(KeptRecords<T>(), {});
  written.assign(size, 0);
  if (kept.records.size() != size || kept.written.size() != size) return std::vector<T>(size);
  for (size_t i = 0; i < size; ++i) {
    if (kept.written[i] != 0) kept.records[i] = T();
  }
  return std::move(kept.records);
}

template <typename T>
void KeepRecords(std::vector<T>& records, std::vector<uint8_t>& written) {
  TKeptRecords<T>& kept = KeptRecords<T>();
  if (!kept.records.empty()) return;
  kept.records = std::move(records);
  kept.written = std::move(written);
}

// The records stand in one array (made once a table, never resized: the pointers At gives stay valid).
template <typename T>
T* RecordAt(std::vector<T>& items, std::vector<uint8_t>& written, int32_t number) {
  if (number < 0 || static_cast<size_t>(number) >= items.size()) return nullptr;
  written[static_cast<size_t>(number)] = 1;
  return &items[static_cast<size_t>(number)];
}

template <typename T>
const T* RecordAt(const std::vector<T>& items, int32_t number) {
  if (number < 0 || static_cast<size_t>(number) >= items.size()) return nullptr;
  return &items[static_cast<size_t>(number)];
}

}  // namespace

TLir_EventTable::TLir_EventTable() {
  Items = TakeRecords<TLir_Event>(kSize, written_);
}

TLir_EventTable::~TLir_EventTable() {
  KeepRecords(Items, written_);
}

TLir_Event* TLir_EventTable::At(int32_t number) {
  return RecordAt(Items, written_, number);
}

const TLir_Event* TLir_EventTable::At(int32_t number) const {
  return RecordAt(Items, number);
}

int32_t TLir_EventTable::SceneChangeTarget(int32_t eventNo) const {
  const TLir_Event* event = At(eventNo);
  if (event == nullptr || event->Effects.empty() || Effects == nullptr) return 0;
  const TLir_Effect* first = Effects->At(event->Effects.front());
  return first != nullptr && first->Kind == 3 ? first->SceneId : 0;
}

TLir_ConditionTable::TLir_ConditionTable() {
  Items = TakeRecords<TLir_Condition>(kSize, written_);
}

TLir_ConditionTable::~TLir_ConditionTable() {
  KeepRecords(Items, written_);
}

TLir_Condition* TLir_ConditionTable::At(int32_t number) {
  return RecordAt(Items, written_, number);
}

const TLir_Condition* TLir_ConditionTable::At(int32_t number) const {
  return RecordAt(Items, number);
}

TLir_EffectTable::TLir_EffectTable() {
  Items = TakeRecords<TLir_Effect>(kSize, written_);
}

TLir_EffectTable::~TLir_EffectTable() {
  KeepRecords(Items, written_);
}

TLir_Effect* TLir_EffectTable::At(int32_t number) {
  return RecordAt(Items, written_, number);
}

const TLir_Effect* TLir_EffectTable::At(int32_t number) const {
  return RecordAt(Items, number);
}
