// The housing service's city work areas: the members that the pointer, the tile-map drawer, the scene
// tick, the own character and the work handlers ask, answered by the work model (TLir_Work).
#include <algorithm>

#include "actors/own/own_role.h"
#include "features/housing/city_work.h"
#include "features/housing/housing_live.h"
#include "scene/tile_map.h"

int32_t THousingLive::LifeSkillWorkKind() {
  // The work kind of the map object under the pointer (1 tree, 2 water, 3 ore, 4 farm plot; -1 none).
  return Lir_Draw != nullptr ? Lir_Draw->HoveredClass : -1;
}

int32_t THousingLive::WorkSlotAt(int32_t mapX, int32_t mapY) {
  const int32_t plot = CityWork().FindAreaAt(mapX, mapY, 4);
  return CityWork().Plot(plot) != nullptr ? plot : 0;
}

bool THousingLive::WorkSlotTaken(int32_t slot) {
  const ::FarmPlot* plot = CityWork().Plot(slot);
  return plot != nullptr && plot->SeedItem != 0;
}

bool THousingLive::StartWorkAt(int32_t mapX, int32_t mapY, uint8_t uses, uint16_t valueWord, uint16_t item) {
  return CityWork().StartWork(mapX, mapY, uses, valueWord, item);
}

int32_t THousingLive::DrawerWorkAreaIndex() {
  return std::max(CityWork().WorkTarget, 0);
}

void THousingLive::SetDrawerWorkAreaIndex(int32_t index) {
  CityWork().WorkTarget = index;
}

int32_t THousingLive::DrawerWorkAreaValue() {
  return CityWork().WorkKind;
}

void THousingLive::ClearDrawerWorkFlag() {
  if (Lir_Draw != nullptr) Lir_Draw->WorkTargeting = false;
}

void THousingLive::CancelWork() {
  CityWork().StopWork();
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
  // The held tool's attribute word and grade are those the character aimed with.
  const uint16_t word = qo_Role != nullptr ? qo_Role->AimedItemValueWord : 0;
  const uint8_t grade = qo_Role != nullptr ? qo_Role->AimedItemUses : 0;
  CityWork().WorkTick(workItem, word, grade);
}

void THousingLive::StepWorkAreaScene() {
  CityWork().GrowTick();
}

bool THousingLive::FarmPlot(int32_t plot, uint8_t& state, int32_t& seedItem) {
  const ::FarmPlot* found = CityWork().Plot(plot);
  if (found == nullptr) return false;
  state = found->Stage;
  seedItem = found->SeedItem;
  return true;
}

int32_t THousingLive::FindWorkAreaAt(int32_t x, int32_t y, int32_t kind, bool& flag) {
  const TLir_Work& work = CityWork();
  const int32_t area = work.FindAreaAt(x, y, kind);
  flag = work.AreaState(kind, area) != 0;
  return area;
}

int32_t THousingLive::CurrentWorkAreaKind() {
  return CityWork().WorkingKind;
}

void THousingLive::ApplyWorkResult(uint16_t item, uint8_t count, int32_t experience, uint8_t level,
                                   uint8_t skillIndex) {
  CityWork().ApplyWorkGain(item, count, skillIndex, level, experience);
}

void THousingLive::SetWorkAreaValue(int32_t kind, int32_t index, int32_t value) {
  CityWork().SetAreaState(kind, index, value);
}

void THousingLive::StopWork() {
  CityWork().StopWork();
}

void THousingLive::OccupyWorkSlot(int32_t workerId, int32_t slot, uint16_t item) {
  CityWork().OccupySlot(workerId, slot, item);
}

void THousingLive::MarkWorkSlotSown(int32_t slot) {
  CityWork().StartGrowth(0, slot);
}

void THousingLive::SetWorkSlotOccupied(int32_t slot, uint8_t flag) {
  CityWork().SetSlotOccupied(slot, flag);
}

void THousingLive::SetFieldState(int32_t slot, uint8_t crop, uint16_t seed, uint8_t seconds) {
  CityWork().SetPlotState(slot, crop, seed, seconds);
}

void THousingLive::ClearWork() {
  CityWork().ResetWork();
}
