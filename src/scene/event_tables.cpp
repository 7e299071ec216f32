// Clearing and copying the event script records, and the fixed tables that hold them.
#include "scene/event_effect.h"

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

TLir_EventTable::TLir_EventTable() : Items(kSize) {}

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

TLir_ConditionTable::TLir_ConditionTable() : Items(kSize) {}

TLir_Condition* TLir_ConditionTable::At(int32_t number) {
  return RecordAt(Items, number);
}

const TLir_Condition* TLir_ConditionTable::At(int32_t number) const {
  return RecordAt(Items, number);
}

TLir_EffectTable::TLir_EffectTable() : Items(kSize) {}

TLir_Effect* TLir_EffectTable::At(int32_t number) {
  return RecordAt(Items, number);
}

const TLir_Effect* TLir_EffectTable::At(int32_t number) const {
  return RecordAt(Items, number);
}
