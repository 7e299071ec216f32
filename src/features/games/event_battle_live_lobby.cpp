// The lobby members of the running client's event-battle service: the cross-server lobby, its table
// window and the history window (battle/events/).
#include "battle/events/choice_pop.h"
#include "battle/events/cross_server_history_form.h"
#include "battle/events/cross_server_lobby_form.h"
#include "battle/events/cross_server_table_form.h"
#include "features/kit/event_battle_live.h"
#include "ui/window_manager.h"

namespace {

// Forwards the service's calls to three separate windows, each reached through its own global
// pointer, and keeps no state of its own. Calls for the lobby and the seat window do nothing, or
// answer false or an empty entry, while their window does not exist. The history calls go through
// EnsureHistoryWindow instead and need no create call before them. Seat data therefore has to
// follow CreateSeatWindow, since anything set earlier is dropped silently.
constexpr int32_t kLobbyNpc = 41246;
constexpr int32_t kChoiceNpc = 41247;
constexpr int32_t kCrossServerChoices = 5;
constexpr uint8_t kCrossServerChoicePurpose = 255;

// Seats count from 1 and index the entries directly, without subtracting 1, so seat 0 is refused
// and seat kPlaces is the last one accepted.
bool ValidTablePlace(int32_t seat) {
  return seat >= 1 && seat <= TZeb_WCGSelParty::kPlaces;
}

// NPC 41247: the choice pop-up with its five cross-server choices.
void OpenCrossServerChoice() {
  OpenChoicePop(kCrossServerChoices, kCrossServerChoicePurpose);
}

}  // namespace

bool TEventBattleLive::LobbyWindowExists() {
  return Zeb_WCGForm != nullptr;
}

bool TEventBattleLive::LobbyWindowVisible() {
  return Zeb_WCGForm != nullptr && Zeb_WCGForm->visible;
}

// Never creates the lobby: without one the wish is dropped. Hiding leaves the window object and
// its global in place, so LobbyWindowExists still answers true afterwards.
void TEventBattleLive::SetLobbyWindowVisible(bool visible) {
  if (Zeb_WCGForm == nullptr) return;
  if (visible) {
    ShowCrossServerWindow(*Zeb_WCGForm);
  } else {
    Zeb_WCGForm->SetVisible(false);
  }
}

void TEventBattleLive::RefreshLobbyList() {
  if (Zeb_WCGForm != nullptr) Zeb_WCGForm->RefreshList();
}

bool TEventBattleLive::SeatWindowExists() {
  return Zeb_WCGSelParty != nullptr;
}

// A second call keeps the existing window with its entries. The global is set before registration,
// so the window exists for the other members even when there is no window manager to add it to.
void TEventBattleLive::CreateSeatWindow() {
  if (Zeb_WCGSelParty != nullptr) return;
  Zeb_WCGSelParty = new TZeb_WCGSelParty;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Zeb_WCGSelParty);
}

void TEventBattleLive::CloseSeatWindow() {
  if (Zeb_WCGSelParty != nullptr) Zeb_WCGSelParty->CloseWindow();
}

void TEventBattleLive::LoadSeatTable() {
  if (Zeb_WCGSelParty != nullptr) Zeb_WCGSelParty->LoadTable();
}

void TEventBattleLive::RefreshSeats() {
  if (Zeb_WCGSelParty != nullptr) Zeb_WCGSelParty->RefreshSeats();
}

// Returns a copy, so changes must go back through SetSeatEntry. A missing window and a seat out of
// range both give the same default entry.
TLobbySeatEntry TEventBattleLive::SeatEntry(int32_t seat) {
  if (Zeb_WCGSelParty == nullptr || !ValidTablePlace(seat)) return {};
  return Zeb_WCGSelParty->entries[static_cast<size_t>(seat)];
}

// Only stores the entry; RefreshSeats is a separate call.
void TEventBattleLive::SetSeatEntry(int32_t seat, const TLobbySeatEntry& entry) {
  if (Zeb_WCGSelParty != nullptr && ValidTablePlace(seat))
    Zeb_WCGSelParty->entries[static_cast<size_t>(seat)] = entry;
}

void TEventBattleLive::SetSeatStatusRule(uint8_t rule) {
  if (Zeb_WCGSelParty != nullptr) Zeb_WCGSelParty->setting = rule;
}

bool TEventBattleLive::RankingWindowExists() {
  return Zeb_WCGHistoryForm != nullptr;
}

void TEventBattleLive::CreateRankingWindow() {
  EnsureHistoryWindow();
}

void TEventBattleLive::ShowLobbyRanking(int32_t mode, int32_t limit) {
  EnsureHistoryWindow().ShowRanking(mode, limit);
}

void TEventBattleLive::ShowRankingQueryResult(int32_t count, const std::string& records) {
  EnsureHistoryWindow().ShowQueryResult(count, records);
}

Tqo_GrBasic* TEventBattleLive::CampSelectionWindow() {
  return Zeb_WCGSelParty;
}

bool TEventBattleLive::IsCampSelectionControl(const TObject* object) {
  return Zeb_WCGSelParty != nullptr && Zeb_WCGSelParty->IsControl(object);
}

// Counts existence, not visibility: a hidden lobby still makes this true.
bool TEventBattleLive::CrossServerWindowsExist() {
  return Zeb_WCGForm != nullptr || Zeb_WCGSelParty != nullptr || Zeb_WCGHistoryForm != nullptr;
}

// Any other NPC number is ignored.
void TEventBattleLive::OpenLobbyWindow(int32_t npcNumber) {
  if (npcNumber == kLobbyNpc) {
    OpenCrossServerLobby();
  } else if (npcNumber == kChoiceNpc) {
    OpenCrossServerChoice();
  }
}

// Each global is tested right before its own use, so the lobby's test still holds after the seat
// window's closing code has run. The history window is not addressed here.
void TEventBattleLive::CloseCrossServerWindows() {
  if (Zeb_WCGSelParty != nullptr) Zeb_WCGSelParty->CloseWindow();
  if (Zeb_WCGForm != nullptr) Zeb_WCGForm->CloseLobby();
}
