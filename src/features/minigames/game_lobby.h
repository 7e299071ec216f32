// TDox_Casino, the game-table lobby: up to 96 numbered tables of one game kind, eight on show per page,
// the players in the lobby, the own table's progress from opening or joining to the game start, the
// server's table messages that fill it and the window that shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/kit/scroll_form.h"

class Tqo_Button;

// What a game kind of the lobby means: its seats per table, tables, table picture and the scene mini-game
// that plays it (0: none).
struct TLobbyKind {
  uint8_t seats;
  uint8_t tables;
  const char* tablePicture;
  int32_t miniGame;
};
// Kinds 1..6; any other kind has no seats, 16 tables and no title or game.
const TLobbyKind& LobbyKindOf(uint8_t kind);
// The title of kinds 1..6 (empty for others).
std::string LobbyTitle(uint8_t kind);
// The stake text of choice 1..4 for kinds 5 and 6 by currency (empty for other kinds and choices).
std::string LobbyStakeText(uint8_t kind, uint8_t currency, uint8_t choice);
// The name of a currency kind: 1 money, 2 entertainment coins, else empty.
std::string LobbyCurrencyName(uint8_t currency);
// A figure's picture strip (amuse17..amuse20 for 1..4, amuse12..amuse16 for 128..132), else nullptr.
const char* LobbyFigurePicture(uint8_t figure);
// The start button's picture of blink frame 0 or 1: "amuse09" and "amuse10" in the simplified interface,
// "amuse07" and "amuse08" otherwise.
const char* LobbyStartFramePicture(int32_t frame);
// The first rank byte of a directory player as a seat figure (11-18 and 138-145 lowered by 10).
uint8_t LobbyFigureOf(uint8_t rank);

constexpr int32_t kLobbyTableCount = 96;
constexpr int32_t kLobbySlots = 8;
constexpr int32_t kLobbySeats = 4;
constexpr size_t kLobbyNameBytes = 16;
constexpr size_t kLobbyMessageBytes = 100;
constexpr size_t kLobbyStakeWidth = 22;

// One table of the lobby.
struct TLobbyTable {
  uint8_t state = 0;  // 0 free, 1 being set up, 2 public, 3 private
  uint8_t seatCount = 0;
  std::string hostName;  // at most 16 bytes
  std::array<int32_t, kLobbySeats> seatIds{};
  uint8_t timeLimit = 0;
  uint8_t currency = 0;
  std::string message;  // at most 100 bytes: the stake padded to 22 bytes, then the host's text
};

// One seat of a table cell on show, with its figure's blink.
struct TLobbySeat {
  std::string name;
  int32_t id = 0;
  uint8_t figure = 0;
  uint8_t frame = 0;
  uint16_t interval = 0;
  uint32_t stamp = 0;
};

// One of the eight table cells of the page on show.
struct TLobbySlot {
  uint8_t state = 0;
  uint8_t seatCount = 0;
  std::array<TLobbySeat, kLobbySeats> seats{};
};

class TDox_Casino : public TDox_ScrollForm {
 public:
  static constexpr int32_t kPlayerRows = 6;

  // Place (263, 0), 538 x 507; pictures found; the buttons and the player list's scroll controls placed;
  // page 1, every table free, idle, nothing selected.
  TDox_Casino();
  ~TDox_Casino() override;

  // The game kind left by the game choice (then cleared there): title, table count and table picture;
  // the player list reset; the window shown and focused.
  void Open();

  // --- The server's messages (bodies from the kind or table byte on).
  // Entries of table number, state, time limit, stake part, message and seat ids until the body ends; an
  // entry cut short ends the list; tables 0 or above 96 are read and skipped. Then the page's slots.
  void ReadPageList(std::string_view body);
  // A table opened: kind, table, state, time limit, stake part, message, host id.
  void ReadTableOpened(std::string_view body);
  // Kind, table, player id.
  void ReadPlayerSeated(std::string_view body);
  void ReadPlayerLeftSeat(std::string_view body);
  // Kind, table: the own table's game starts and the lobby frees itself.
  void ReadGameStart(std::string_view body);
  void ReadTableClosed(std::string_view body);
  // Kind, player ids to the end.
  void AddLobbyPlayers(std::string_view body);
  // Kind, player id, flag (1 adds this and any further ids, else removes).
  void ReadLobbyPlayerChange(std::string_view body);
  // The answers to the own requests: a join taken, a join refused, an open refused.
  void JoinTaken();
  void JoinRefused();
  void BecomeIdle() { Idle = true; }

  void BecomeHost(int32_t table);
  void RebuildPageSlots();
  void ClearPageTables();
  void ResetPlayerList();

  // --- The player's actions.
  void PrevPage();
  void NextPage();
  void JoinClick();
  void JoinWithPassword(bool ok, const std::string& text);
  void LeaveClick();
  void LeaveOwnSeat();
  void StartClick();
  void OpenConfirmed(bool ok);
  // The open request with the set-up's password, time limit and host message; no longer idle.
  void SendOpenTable();
  void SelectSlot(int32_t slot);
  bool HasFreeSeat(int32_t slot) const;

  // The record of table 1..96; nullptr for any other number.
  TLobbyTable* Table(int32_t number);
  const TLobbyTable* Table(int32_t number) const;
  // The slot 0..7 that shows the table on the current page; -1 when it is not on show.
  int32_t SlotOfTable(int32_t number) const;
  // The table cell (slot 0..7) under a screen point, -1 for none.
  int32_t SlotAt(int32_t x, int32_t y) const;
  // The own character hosts the selected table.
  bool HostsSelectedTable() const;
  int32_t PageCount() const { return TableCount / kLobbySlots; }

  void Animate();
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Leaves the table or the lobby (as host the own table is dismissed), restores the pointer the game
  // choice put aside and frees the window.
  void Close() override;
  // Lists freed, out of the window manager, freed; the global cleared. Nothing is sent.
  void Release();

  uint8_t GameKind = 0;
  uint8_t TableCount = 16;
  uint8_t Page = 1;
  uint8_t SelectedTable = 0;
  uint16_t SeatTable = 0;
  std::array<std::string, 3> GuestNames;
  uint8_t LobbyCurrency = 0;
  uint8_t Visibility = 0;
  std::string Password = std::string(6, ' ');
  uint8_t TimeLimit = 0;
  int32_t Stake = 0;
  std::string HostMessage;
  bool Idle = true;
  bool Joinable = false;
  bool Startable = false;
  bool SetupDone = false;
  std::vector<std::string> PlayerNames;
  std::vector<uint8_t> PlayerTables;
  int32_t SelectedRow = -1;

  std::array<TLobbyTable, kLobbyTableCount> Tables{};
  std::array<TLobbySlot, kLobbySlots> Slots{};

  Tqo_Button* PrevPageButton = nullptr;
  Tqo_Button* NextPageButton = nullptr;
  Tqo_Button* JoinButton = nullptr;
  Tqo_Button* LeaveButton = nullptr;
  Tqo_Button* StartButton = nullptr;

 private:
  void ResetJoinButton();
  void ResetStartButton();
  // A seat message (kind, table, player id) read: true for a table of the lobby's kind that lies on the
  // current page (its slot, else -1) or is the selected table.
  struct TLobbySeatMessage {
    TLobbyTable* table = nullptr;
    uint8_t number = 0;
    int32_t playerId = 0;
    int32_t slot = -1;
    bool selected = false;
    size_t seats = 0;
  };
  bool ReadSeatMessage(std::string_view data, TLobbySeatMessage& message);
  void SendPageRequest(uint8_t page);
  void TurnPage(int32_t page);
  void DrawOwnTablePanel(int32_t mouseX, int32_t mouseY);
  void DrawPlayerRows(int32_t mouseX, int32_t mouseY);
  void DrawHoverDetail(int32_t mouseX, int32_t mouseY);
  void DrawTableDetail(int32_t slot, int32_t originX, int32_t originY);

  int32_t tablePicture_ = -1;
  int32_t joinFrames_[2] = {-1, -1};
  int32_t startFrames_[2] = {-1, -1};
  uint8_t joinFrame_ = 0;
  uint8_t startFrame_ = 0;
  uint32_t joinStamp_ = 0;
  uint32_t startStamp_ = 0;
};

// The lobby while it exists.
extern TDox_Casino* Dox_Casino;
// The game kind the game choice leaves for the lobby's opening (0 none).
extern int32_t CasinoPendingKind;

// The first page list: the lobby made, registered and opened when missing, then the list read.
void FillCasinoTables(std::string_view body);
// A message of sub-code 37..42 handed to the lobby while it exists.
void CasinoLobbyMessage(uint8_t subCode, std::string_view body);

// The pointer put aside when the game choice opens (saved mode 1 practice, 2 work pointer, 3 a targeting
// pointer; the arrow shows), and restored when the lobby or an unchosen game choice closes.
void PutPointerAsideForCasino();
void RestoreCasinoPointer();
extern uint8_t CasinoPointerMode;
