// The shark race's lobby (TMox_SharkRaceMenu: five race tables with host, stake and players; opening a
// table or joining one) and its table window (TMox_SmallMenu: the seats with names, sharks and records;
// ready, start and kick). The server decides; both windows send requests (159/19..27) and redraw what
// message 172 tells them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/short_string.h"
#include "ui/form.h"

class Tqo_Button;

#pragma pack(push, 1)
// One race table as the lobby lists it and the messages carry it (14 bytes).
struct TSharkRaceTable {
  uint16_t number;    // 1..5; 0 no table
  uint8_t racing;     // 1 while its race runs
  int32_t hostId;     // 0 the table is closed
  uint8_t players;    // current players
  uint8_t limit;      // player limit
  uint8_t stakeKind;  // 0 none, 1 the main coin, 2 amusement coins
  int32_t stake;      // per player
};
// One seat of a table (26 bytes).
struct TSharkRaceSeat {
  int32_t playerId;  // 0 empty
  ShortString<16> sharkName;
  uint16_t wins;
  uint16_t losses;
  uint8_t ready;  // 1 ready
};
#pragma pack(pop)
static_assert(sizeof(TSharkRaceTable) == 14);
static_assert(offsetof(TSharkRaceTable, hostId) == 3 && offsetof(TSharkRaceTable, stakeKind) == 9);
static_assert(sizeof(TSharkRaceSeat) == 26);
static_assert(offsetof(TSharkRaceSeat, wins) == 21 && offsetof(TSharkRaceSeat, ready) == 25);

constexpr size_t kSharkRaceTables = 5;
constexpr size_t kSharkRaceSeats = 5;
// The table record and its five seats (message 172/29).
constexpr size_t kSharkRaceTableBytes = sizeof(TSharkRaceTable) + kSharkRaceSeats * sizeof(TSharkRaceSeat);

// The numerals "一".."五" of tables, seats and places; empty outside 1..5.
const std::string& SharkRaceNumeral(int32_t value);
// The stake kinds' names: 1 "霁川币", 2 "娱乐币"; empty otherwise.
const std::string& SharkStakeKindName(int32_t kind);

// One text cell of the windows: its text, place relative to the window and the offset that centres it.
struct TSharkRaceCell {
  std::string text;
  int32_t x = 0;
  int32_t y = 0;
  int32_t offset = 0;
};

class TMox_SmallMenu;

class TMox_SharkRaceMenu : public Tqo_Form {
 public:
  static constexpr int32_t kRows = 6;  // the header and tables 1..5
  static constexpr int32_t kColumns = 4;
  static constexpr uint32_t kBlinkMs = 250;
  static constexpr int64_t kMostCoinStake = 6000000;
  static constexpr int64_t kMostAmusementStake = 6000;

  // At (150, 35), 500 x 400, "ash005": close, start/join and cancel; hidden.
  TMox_SharkRaceMenu();
  ~TMox_SharkRaceMenu() override;

  // Made and registered on first use (not shown).
  static TMox_SharkRaceMenu& Instance();

  // The lobby's sub-codes of message 172 (23, 24, 25, 26, 27, 29, 30, 34, 35), the sub-code removed.
  void HandleMessage(uint8_t subCode, const std::string& data);
  // Shown and focused with every cell reset; with a body (count, then table records) the listed tables.
  void ShowList(const std::string* body);
  void ResetRows();
  void UpdateTable(const TSharkRaceTable& record);
  // A click on a row: a racing or full table arms nothing; an empty row arms opening a table.
  void SelectRow();
  void StartOrJoin();
  // Closes the table window, the choice list and the text input; hidden; 159/20 unless suppressed.
  void Hide();
  // Hidden without closing anything or telling the server (the table window took its place).
  void HideQuietly();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint32_t lastBlinkTick = 0;
  bool blinkOn = false;
  int32_t startPicture = -1;  // "amuse04"
  int32_t armedPicture = -1;  // "amuse05"
  bool armed = false;
  int16_t newTableNumber = 0;
  uint8_t newLimit = 0;
  uint8_t newStakeKind = 0;
  uint32_t newStake = 0;
  std::array<TSharkRaceTable, kSharkRaceTables> tables{};
  uint16_t tableCount = 0;
  int32_t selectedRecord = -1;  // -1: opening a table
  Tqo_Button* startButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* closeButton = nullptr;
  std::array<std::array<TSharkRaceCell, kColumns>, kRows> cells{};
  uint8_t hoveredRow = 0;
  uint8_t selectedRow = 0;
  bool leaveSuppressed = false;

 private:
  // The listed table of a number (a record with that number and a host); -1 none.
  int32_t ListedRecord(uint16_t number) const;
  void SetCell(int32_t row, int32_t column, const std::string& text, int32_t offset);
  // The dialogue of a new table: the player limit, the stake kind, the stake.
  void AskLimit();
  void AskStakeKind();
  void AskStake();
  void AnswerStake(int32_t value);
};

extern TMox_SharkRaceMenu* Mox_SharkRaceMenu;

class TMox_SmallMenu : public Tqo_Form {
 public:
  static constexpr uint32_t kBlinkMs = 250;

  // At (250, 35), 300 x 400, "ash004": close, ready/start and cancel; hidden.
  TMox_SmallMenu();
  ~TMox_SmallMenu() override;

  // Made and registered on first use (not shown).
  static TMox_SmallMenu& Instance();

  // The table record and its five seats (kSharkRaceTableBytes); the stake kept for the race's prize line.
  void ShowTable(const std::string& data);
  void ResetSeats();
  void CheckAllReady();
  void ReadyOrStart();
  // A host's right click on a known guest asks whether to kick him (159/27).
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void AnswerKick(bool ok, int32_t seat);
  // Hidden, the lobby shown again; 159/22 (host) or 159/26 (guest) unless the server closed it.
  void CloseTable();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  // The id and shark name of seat 0..4 (the race names its racers by them).
  const TSharkRaceSeat& Seat(size_t index) const { return seats[index]; }

  uint32_t lastBlinkTick = 0;
  bool blinkOn = false;
  std::array<int32_t, 2> startPictures{};
  std::array<int32_t, 2> readyPictures{};
  bool allReady = false;
  bool ownNotReady = false;
  bool isHost = false;
  int32_t hoveredSeat = -1;
  int32_t kickTarget = 0;
  int32_t seatCount = 0;
  Tqo_Button* readyButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* closeButton = nullptr;
  bool closedByServer = false;
  std::array<std::array<TSharkRaceCell, 3>, kSharkRaceSeats> cells{};
  TSharkRaceTable table{};
  std::array<TSharkRaceSeat, kSharkRaceSeats> seats{};
};

extern TMox_SmallMenu* Mox_SmallMenu;

// Whether the lobby or its table window is shown.
bool SharkRaceWindowsShown();
