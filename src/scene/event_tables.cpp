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
// world entry): a kept record that differs from a new one is cleared, the others stand as they are.
// The scene is made and freed on the main thread alone.
template <typename T>
std::vector<T>& KeptRecords() {
  static std::vector<T> kept;
  return kept;
}

template <typename T>
std::vector<T> TakeRecords(size_t size) {
  std::vector<T> records = std::exchange(KeptRecords<T>(), {});
  if (records.size() != size) return std::vector<T>(size);
  const T fresh;
  for (T& record : records) {
    if (!(record == fresh)) record = T();
  }
  return records;
}

template <typename T>
void KeepRecords(std::vector<T>& records) {
  if (KeptRecords<T>().empty()) KeptRecords<T>() = std::move(records);
}

// The records stand in one array (made once a table, never resized: the pointers At gives stay valid).
template <typename T>
T* RecordAt(std::vector<T>& items, int32_t number) {
  if (number < 0 || static_cast<size_t>(number) >= items.size()) return nullptr;
  return &items[static_cast<size_t>(number)];
}

template <typename T>
const T* RecordAt(const std::vector<T>& items, int32_t number) {
  if (number < 0 || static_cast<size_t>(number) >= items.size()) return nullptr;
  return &items[static_cast<size_t>(number)];
}

}  // namespace

TLir_EventTable::TLir_EventTable() : Items(TakeRecords<TLir_Event>(kSize)) {}

TLir_EventTable::~TLir_EventTable() {
  KeepRecords(Items);
}

TLir_Event* TLir_EventTable::At(int32_t number) {
  return RecordAt(Items, number);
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

TLir_ConditionTable::TLir_ConditionTable() : Items(TakeRecords<TLir_Condition>(kSize)) {}

TLir_ConditionTable::~TLir_ConditionTable() {
  KeepRecords(Items);
}

TLir_Condition* TLir_ConditionTable::At(int32_t number) {
  return RecordAt(Items, number);
}

const TLir_Condition* TLir_ConditionTable::At(int32_t number) const {
  return RecordAt(Items, number);
}

TLir_EffectTable::TLir_EffectTable() : Items(TakeRecords<TLir_Effect>(kSize)) {}

TLir_EffectTable::~TLir_EffectTable() {
  KeepRecords(Items);
}

TLir_Effect* TLir_EffectTable::At(int32_t number) {
  return RecordAt(Items, number);
}

const TLir_Effect* TLir_EffectTable::At(int32_t number) const {
  return RecordAt(Items, number);
}
