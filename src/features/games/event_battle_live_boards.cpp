// The boards members of the running client's event-battle service: the champion-king windows and the
// top-ten list window of the battle layer's events.
#include "battle/events/king_forms.h"
#include "battle/events/top_ten_boards.h"
#include "features/kit/event_battle_live.h"

// Every map change closes an open prize box.
void TEventBattleLive::CloseTreasureBox() {
  CloseKingBox();
}

bool TEventBattleLive::TenBoardOpen() {
  return Dox_TenBoard != nullptr;
}

void TEventBattleLive::ShowTenBoard(int32_t kind, const std::vector<std::string>& names,
                                    const std::vector<int64_t>& values) {
  ShowTenBoardWindow(kind, names, values);
}

void TEventBattleLive::ShowChampionList() {
  ShowKingForm();
}

void TEventBattleLive::RefreshChampionList() {
  RefreshKingForm();
}

void TEventBattleLive::ShowChampionBox(int32_t count) {
  ShowKingBox(count);
}

void TEventBattleLive::CloseChampionBox() {
  CloseKingBox();
}
