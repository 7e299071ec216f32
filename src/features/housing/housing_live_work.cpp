// The housing service's city work areas: the members that the pointer, the tile-map drawer, the scene
// tick, the own character and the work handlers ask, answered by the work model (TLir_Work). The model
// lives from the scene controller's creation step to its free step; outside it the members do nothing.
#include <algorithm>

#include "actors/own/own_role.h"
#include "features/housing/city_work.h"
#include "features/housing/housing_live.h"
#include "scene/tile_map.h"

void THousingLive::CreateWorkAreas() {
  CreateCityWork();
}

void THousingLive::FreeWorkAreas() {
  FreeCityWork();
}

int32_t THousingLive::LifeSkillWorkKind() {
  // The work kind of the map object under the pointer (1 tree, 2 water, 3 ore, 4 farm plot; -1 none).
  return Lir_Draw != nullptr ? Lir_Draw->HoveredClass : -1;
}

int32_t THousingLive::WorkSlotAt(int32_t mapX, int32_t mapY) {
  if (Lir_Work == nullptr) return 0;
  const int32_t plot = Lir_Work->FindAreaAt(mapX, mapY, 4);
  return Lir_Work->Plot(plot) != nullptr ? plot : 0;
}

bool THousingLive::WorkSlotTaken(int32_t slot) {
  const ::FarmPlot* plot = Lir_Work != nullptr ? Lir_Work->Plot(slot) : nullptr;
  return plot != nullptr && plot->SeedItem != 0;
}

bool THousingLive::StartWorkAt(int32_t mapX, int32_t mapY, uint8_t uses, uint16_t valueWord, uint16_t item) {
  return Lir_Work != nullptr && Lir_Work->StartWork(mapX, mapY, uses, valueWord, item);
}

int32_t THousingLive::DrawerWorkAreaIndex() {
  return Lir_Work != nullptr ? std::max(Lir_Work->WorkTarget, 0) : 0;
}

void THousingLive::SetDrawerWorkAreaIndex(int32_t index) {
  if (Lir_Work != nullptr) Lir_Work->WorkTarget = index;
}

int32_t THousingLive::DrawerWorkAreaValue() {
  return Lir_Work != nullptr ? Lir_Work->WorkKind : 0;
}

void THousingLive::ClearDrawerWorkFlag() {
  if (Lir_Draw != nullptr) Lir_Draw->WorkTargeting = false;
}

void THousingLive::CancelWork() {
  if (Lir_Work != nullptr) Lir_Work->StopWork();
}

void THousingLive::SetDrawerWorkFlag() {
  if (Lir_Draw != nullptr) Lir_Draw->WorkTargeting = true;
}

void THousingLive::ClearDrawerWorkFlags() {
  if (Lir_Draw == nullptr) return;
  Lir_Draw->WorkTargeting = false;
  Lir_Draw->ChildTargeting = false;
}

void THousingLive::StepWorkArea(uint16_t workItem, int32_t /*place*/, uint8_t /*facing*/) {
  if (Lir_Work == nullptr) return;
  // The held tool's attribute word and grade are those the character aimed with.
  const uint16_t word = qo_Role != nullptr ? qo_Role->AimedItemValueWord : 0;
  const uint8_t grade = qo_Role != nullptr ? qo_Role->AimedItemUses : 0;
  Lir_Work->WorkTick(workItem, word, grade);
}

void THousingLive::StepWorkAreaScene() {
  if (Lir_Work != nullptr) Lir_Work->GrowTick();
}

bool THousingLive::FarmPlot(int32_t plot, uint8_t& state, int32_t& seedItem) {
  const ::FarmPlot* found = Lir_Work != nullptr ? Lir_Work->Plot(plot) : nullptr;
  if (found == nullptr) return false;
  state = found->Stage;
  seedItem = found->SeedItem;
  return true;
}

int32_t THousingLive::FindWorkAreaAt(int32_t x, int32_t y, int32_t kind, bool& flag) {
  flag = false;
  if (Lir_Work == nullptr) return -1;
  const int32_t area = Lir_Work->FindAreaAt(x, y, kind);
  flag = Lir_Work->AreaState(kind, area) != 0;
  return area;
}

int32_t THousingLive::CurrentWorkAreaKind() {
  return Lir_Work != nullptr ? Lir_Work->WorkingKind : 0;
}

void THousingLive::ApplyWorkResult(uint16_t item, uint8_t count, int32_t experience, uint8_t level,
                                   uint8_t skillIndex) {
  if (Lir_Work != nullptr) Lir_Work->ApplyWorkGain(item, count, skillIndex, level, experience);
}

void THousingLive::SetWorkAreaValue(int32_t kind, int32_t index, int32_t value) {
  if (Lir_Work != nullptr) Lir_Work->SetAreaState(kind, index, value);
}

void THousingLive::StopWork() {
  if (Lir_Work != nullptr) Lir_Work->StopWork();
}

void THousingLive::OccupyWorkSlot(int32_t workerId, int32_t slot, uint16_t item) {
  if (Lir_Work != nullptr) Lir_Work->OccupySlot(workerId, slot, item);
}

void THousingLive::MarkWorkSlotSown(int32_t slot) {
  if (Lir_Work != nullptr) Lir_Work->StartGrowth(0, slot);
}

void THousingLive::SetWorkSlotOccupied(int32_t slot, uint8_t flag) {
  if (Lir_Work != nullptr) Lir_Work->SetSlotOccupied(slot, flag);
}

void THousingLive::SetFieldState(int32_t slot, uint8_t crop, uint16_t seed, uint8_t seconds) {
  if (Lir_Work != nullptr) Lir_Work->SetPlotState(slot, crop, seed, seconds);
}

void THousingLive::ClearWork() {
  if (Lir_Work != nullptr) Lir_Work->ResetWork();
}
