// The shark race's lobby and table window: the table list and its updates, opening and joining a table
// with the player's means checked, the seats with ready marks, kicking, and the requests of message 159.
#include "features/games/shark_race_menu.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/hero_tables.h"
#include "common/language.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/hint_select_boxes.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Keeps two windows that are made once and then only shown or hidden: the lobby with its list of
// tables and the window of one table. The lobby's HandleMessage takes the server messages for
// both. A click selects a row, and the start button then either joins the table or asks in turn
// for player limit, stake kind and stake before it sends the request to open one. Sending changes
// no table data here; lists, seats and ready marks change when the server answers. The scene
// controller gets the stake from ShowTable, and the race later reads the sharks' names from the
// seats, so the table window must outlive its closing.
TMox_SharkRaceMenu* Mox_SharkRaceMenu = nullptr;
TMox_SmallMenu* Mox_SmallMenu = nullptr;

namespace {

constexpr uint16_t kRaceLobbyBlue = 0x001F;
constexpr uint16_t kRaceLobbyText = 0x0841;
constexpr uint16_t kRaceLobbyRed = 0xF800;
constexpr uint16_t kRaceLobbyGreen = 0x07E0;
constexpr uint16_t kRaceReadyMark = 0xFFE0;
constexpr uint8_t kRaceTextWithoutBack = 1;
constexpr uint8_t kRaceLargeGlyphs = 2;
constexpr int32_t kRaceLineHeight = 20;
// Each glyph byte of the small font is 8 pixels wide.
constexpr int32_t kRaceByteWidth = 8;

// Requests of message 159.
constexpr uint8_t kRaceLeaveLobby = 20;
constexpr uint8_t kRaceOpenTable = 21;
constexpr uint8_t kRaceCloseAsHost = 22;
constexpr uint8_t kRaceReady = 23;
constexpr uint8_t kRaceStart = 24;
constexpr uint8_t kRaceJoin = 25;
constexpr uint8_t kRaceCloseAsGuest = 26;
constexpr uint8_t kRaceKick = 27;
constexpr uint8_t kRaceMarkReady = 1;
constexpr uint8_t kRaceMarkNotReady = 2;

constexpr int32_t kRaceLeastPlayers = 2;
constexpr int32_t kRaceMostPlayers = 5;

// The two constants exist for their initialisers, which register the windows by name at program
// start.
const bool kRaceLobbyRegistered =
    RegisterWindowFactory("TMox_SharkRaceMenu", []() -> Tqo_GrBasic* { return new TMox_SharkRaceMenu; });
const bool kRaceTableRegistered =
    RegisterWindowFactory("TMox_SmallMenu", []() -> Tqo_GrBasic* { return new TMox_SmallMenu; });

// Without a sender the request is dropped silently.
void SendRace(uint8_t subCode, const std::string& fields = {}) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSharkCmd(subCode, fields);
}

std::string RaceTableNumberBytes(uint16_t number) {
  return Tqo_MsgSender::WordToBytes(number);
}

// Counts bytes and not characters, since the width is reckoned per byte: a two-byte Chinese
// character takes 16 pixels. The count is capped at 255.
int32_t RaceTextBytes(const std::string& text) {
  return static_cast<int32_t>(std::min<size_t>(text.size(), 255));
}

// The name of a player the directory knows; empty otherwise.
bool KnownPlayerName(int32_t id, std::string& name) {
  // When the answer is false, `name` keeps what it held, so callers pass a fresh string or set the
  // text themselves. Id 0 stands for an empty seat or a table without a host.
  if (id == 0 || qo_PlayerManager == nullptr) return false;
  const Tqo_Player* player = qo_PlayerManager->FindPlayer(id);
  if (player == nullptr) return false;
  name = player->GetName();
  return true;
}

std::string RaceStakeText(const TSharkRaceTable& record) {
  return SharkStakeKindName(record.stakeKind) + Format("%d", record.stake);
}

std::string RacePlayersText(const TSharkRaceTable& record) {
  return Format("%d/%d", record.players, record.limit);
}

void RaceCellText(int32_t x, int32_t y, uint16_t colour, uint16_t second, const std::string& text) {
  DrawWidgetText(0, x, y, kRaceTextWithoutBack, colour, second, 400, kRaceLineHeight, text);
}

void RaceTitle(int32_t x, int32_t y, const std::string& text) {
  DrawWidgetText(kRaceLargeGlyphs, x, y, kRaceTextWithoutBack, kRaceLobbyBlue, 0, 400, kRaceLineHeight, text);
}

uint32_t OwnRoleId() {
  return qo_Role != nullptr ? qo_Role->OwnId : 0;
}

// A button's picture switched every 250 ms between two pictures.
void BlinkButton(Tqo_Button* button, uint32_t& lastTick, bool& on, int32_t first, int32_t second) {
  const uint32_t now = MillisecondsSinceStart();
  // The difference is unsigned, so the blinking carries on when the millisecond counter wraps.
  // Each window keeps its own tick and state, so the two do not disturb each other.
  if (now - lastTick <= TMox_SharkRaceMenu::kBlinkMs) return;
  lastTick = now;
  on = !on;
  if (button != nullptr) button->pictureId = on ? second : first;
}

// Ends the choice list's modality without an answer.
void CloseRaceChoice() {
  if (Mox_SelectForm == nullptr || !Mox_SelectForm->shown) return;
  Mox_SelectForm->shown = false;
  Mox_SelectForm->SetVisible(false);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, Mox_SelectForm);
}

}  // namespace

// Turns 1 to 5 into the numeral text and everything else into an empty string. The empty one is
// static because a reference is returned. Table rows, seats and ranks all go through here, so a
// number from the server outside the range shows as nothing and cannot index past the texts.
const std::string& SharkRaceNumeral(int32_t value) {
  static const std::string none;
  if (value < 1 || value > kRaceMostPlayers) return none;
  return NumeralTexts[value];
}

const std::string& SharkStakeKindName(int32_t kind) {
  static const std::string none;
  if (kind == 1) return GB("霁川币");
  if (kind == 2) return GB("娱乐币");
  return none;
}

bool SharkRaceWindowsShown() {
  return (Mox_SharkRaceMenu != nullptr && Mox_SharkRaceMenu->visible) ||
         (Mox_SmallMenu != nullptr && Mox_SmallMenu->visible);
}

// --- The lobby ---------------------------------------------------------------------------------------

TMox_SharkRaceMenu::TMox_SharkRaceMenu() {
  SetUpPictureWindow(this, 150, 35, 500, 400, "ash005");
  closeButton = MakePictureButton(this, false, 470, 13, 16, 16, "cls002");
  closeButton->onPress = [this](TObject*, TShiftState, int32_t) { Hide(); };
  startButton = MakePictureButton(this, false, 192, 340, 48, 20, "amuse04");
  startButton->onPress = [this](TObject*, TShiftState, int32_t) { StartOrJoin(); };
  cancelButton = MakePictureButton(this, false, 260, 340, 48, 20, "amuse06");
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { Hide(); };
  // Both pictures are looked up once here, because PaintAndHitTest switches between them while the
  // button blinks.
  startPicture = FindInterfacePictureId("amuse04");
  armedPicture = FindInterfacePictureId("amuse05");
  ResetRows();
  SetVisible(false);
}

TMox_SharkRaceMenu::~TMox_SharkRaceMenu() {
  // The pointer is cleared only by the window it refers to, so destroying another one made through
  // the window factory leaves it alone.
  if (Mox_SharkRaceMenu == this) Mox_SharkRaceMenu = nullptr;
}

// The first call makes the window and hands it to the window manager. Later calls return the same
// one, shown or not.
TMox_SharkRaceMenu& TMox_SharkRaceMenu::Instance() {
  if (Mox_SharkRaceMenu == nullptr) {
    Mox_SharkRaceMenu = new TMox_SharkRaceMenu;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Mox_SharkRaceMenu);
  }
  return *Mox_SharkRaceMenu;
}

void TMox_SharkRaceMenu::HandleMessage(uint8_t subCode, const std::string& data) {
  switch (subCode) {
    case 23:
      return ShowList(&data);
    case 24:
      if (!visible) return;
      // The server has ended the lobby itself, so Hide must not send the request to leave.
      // ResetRows clears the flag when the list is next shown.
      leaveSuppressed = true;
      return Hide();
    case 25: {
      if (data.size() < sizeof(TSharkRaceTable)) return;
      TSharkRaceTable record;
      std::memcpy(&record, data.data(), sizeof record);
      return UpdateTable(record);
    }
    case 26:
    case 30:
      // 26 while the table window is shown, 30 whenever it exists: the server closed it.
      if (Mox_SmallMenu == nullptr || (subCode == 26 && !Mox_SmallMenu->visible)) return;
      // Must be set before CloseTable, which reads it to decide whether the server still has to be
      // told.
      Mox_SmallMenu->closedByServer = true;
      return Mox_SmallMenu->CloseTable();
    case 29:
      // The table window opens first and the lobby then goes without a word. Hide would be wrong
      // here: it would close the table just opened and tell the server that the player leaves.
      if (data.size() < kSharkRaceTableBytes) return;
      TMox_SmallMenu::Instance().ShowTable(data);
      return HideQuietly();
    case 34: {
      if (data.size() < sizeof(uint16_t)) return;
      uint16_t number = 0;
      std::memcpy(&number, data.data(), sizeof number);
      // Number 0 posts nothing.
      if (number != 0) PostTicker(GB("你成功开启") + GB("第") + SharkRaceNumeral(number) + GB("桌"));
      return;
    }
    case 35: {
      // Unlike 26 and 30 this message names a table, and the window closes only if it is showing
      // that one.
      if (data.size() < sizeof(uint16_t) || Mox_SmallMenu == nullptr || !Mox_SmallMenu->visible) return;
      uint16_t number = 0;
      std::memcpy(&number, data.data(), sizeof number);
      if (Mox_SmallMenu->table.number != number) return;
      Mox_SmallMenu->closedByServer = true;
      return Mox_SmallMenu->CloseTable();
    }
    default:
      return;  // 27 and the rest: nothing
  }
}

// Row and column are not checked: row 0 is the header and rows 1 to 5 are the tables, so callers
// must test a table number from the server first.
void TMox_SharkRaceMenu::SetCell(int32_t row, int32_t column, const std::string& text, int32_t offset) {
  TSharkRaceCell& cell = cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
  cell.text = text;
  cell.offset = offset;
}

void TMox_SharkRaceMenu::ResetRows() {
  static constexpr std::array<int32_t, kColumns> kHeaderX = {20, 112, 244, 344};
  static constexpr std::array<int32_t, kColumns> kRowX = {28, 120, 268, 408};
  static constexpr std::array<const char*, kColumns> kHeader = {"场次", "桌长", "赌注大小",
                                                                "目前人数/人数上限"};
  for (int32_t row = 0; row < kRows; ++row) {
    for (int32_t column = 0; column < kColumns; ++column) {
      TSharkRaceCell& cell = cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
      cell.x = (row == 0 ? kHeaderX : kRowX)[static_cast<size_t>(column)];
      // Rows stand 20 apart with the header at 100, so table 3 is at y 160. PaintAndHitTest uses
      // the same y to find the row under the mouse.
      cell.y = 100 + 20 * row;
      cell.offset = 0;
    }
    if (row == 0) {
      for (int32_t column = 0; column < kColumns; ++column)
        SetCell(0, column, Utf8ToGb(kHeader[static_cast<size_t>(column)]), 0);
      continue;
    }
    SetCell(row, 0, SharkRaceNumeral(row), 0);
    SetCell(row, 1, GB("无"), 0);
    SetCell(row, 2, GB("无"), 0);
    SetCell(row, 3, "/", 0);
  }
  // Each new list allows the leave request again after the server had closed the lobby.
  leaveSuppressed = false;
}

// Shows the window and empties the list before reading anything, so a null or too short body
// leaves five free rows. The selection is dropped too, as it belonged to the old list.
void TMox_SharkRaceMenu::ShowList(const std::string* body) {
  ShowOpenedWindow(this);
  hoveredRow = 0;
  selectedRow = 0;
  armed = false;
  ResetRows();
  tables = {};
  tableCount = 0;
  if (body == nullptr || body->size() < sizeof(uint16_t)) return;
  uint16_t count = 0;
  std::memcpy(&count, body->data(), sizeof count);
  // No more records than announced, than five, or than the body holds.
  const size_t present = (body->size() - sizeof count) / sizeof(TSharkRaceTable);
  const size_t kept = std::min({static_cast<size_t>(count), kSharkRaceTables, present});
  // Only records with a host count as tables: one without a host is a free record, which an update
  // may take later (and count then).
  for (size_t i = 0; i < kept; ++i) {
    std::memcpy(&tables[i], body->data() + sizeof count + i * sizeof(TSharkRaceTable),
                sizeof(TSharkRaceTable));
    if (tables[i].hostId != 0) ++tableCount;
  }
  // The position of a record in the message is not its row: the row is the table number, and
  // records with a number outside 1 to 5 are kept but not shown.
  for (size_t i = 0; i < kept; ++i) {
    const TSharkRaceTable& record = tables[i];
    if (record.number < 1 || record.number > kSharkRaceTables) continue;
    const int32_t row = record.number;
    std::string host;
    // The column's x suits a text 16 pixels wide, like the two-byte word for none. A longer one
    // moves left by half the excess: a name of 6 bytes is 48 wide, so its offset is (16 - 48) / 2
    // = -16.
    if (KnownPlayerName(record.hostId, host))
      SetCell(row, 1, host, (16 - kRaceByteWidth * RaceTextBytes(host)) / 2);
    if (record.stakeKind != 0) {
      const std::string stake = RaceStakeText(record);
      SetCell(row, 2, stake, -(kRaceByteWidth * RaceTextBytes(stake)) / 2);
    }
    // Centred the same way, on the single byte of "/": a text like 3/5 is 24 wide and gets (8 -
    // 24) / 2 = -8.
    const std::string players = RacePlayersText(record);
    SetCell(row, 3, players, (8 - kRaceByteWidth * RaceTextBytes(players)) / 2);
  }
}

// Returns an index into `tables`, not a row. The host is tested as well, because a free record may
// still carry a table number.
int32_t TMox_SharkRaceMenu::ListedRecord(uint16_t number) const {
  for (size_t i = 0; i < tables.size(); ++i)
    if (tables[i].number == number && tables[i].hostId != 0) return static_cast<int32_t>(i);
  return -1;
}

// Takes one of three ways: a table not yet listed gets a free record, a listed one without a host
// any more is cleared, and any other is replaced. Number 0 is no table. tableCount changes only in
// the first two.
void TMox_SharkRaceMenu::UpdateTable(const TSharkRaceTable& record) {
  if (record.number == 0) return;
  int32_t index = ListedRecord(record.number);
  if (index < 0) {
    // A table not listed yet takes a record without a host; with every record taken it is left out.
    if (record.hostId == 0) return;
    const auto free = std::find_if(tables.begin(), tables.end(),
                                   [](const TSharkRaceTable& held) { return held.hostId == 0; });
    if (free == tables.end()) return;
    index = static_cast<int32_t>(free - tables.begin());
    tables[static_cast<size_t>(index)] = record;
    ++tableCount;
  } else if (record.hostId == 0) {
    // Clearing the whole record makes it free for the next new table.
    tables[static_cast<size_t>(index)] = {};
    if (tableCount > 0) --tableCount;
  } else {
    tables[static_cast<size_t>(index)] = record;
  }
  if (record.number > kSharkRaceTables) return;
  // Read again after the change, so a cleared record turns the row back to its empty look: no
  // host, stake kind 0 and no players give the two words for none and the "/".
  const TSharkRaceTable& shown = tables[static_cast<size_t>(index)];
  const int32_t row = record.number;
  std::string host;
  if (!KnownPlayerName(shown.hostId, host)) host = GB("无");
  SetCell(row, 1, host, (16 - kRaceByteWidth * RaceTextBytes(host)) / 2);
  const std::string stake = shown.stakeKind != 0 ? RaceStakeText(shown) : GB("无");
  SetCell(row, 2, stake, (16 - kRaceByteWidth * RaceTextBytes(stake)) / 2);
  const std::string players = shown.players != 0 ? RacePlayersText(shown) : std::string("/");
  SetCell(row, 3, players, (8 - kRaceByteWidth * RaceTextBytes(players)) / 2);
}

// Leaves one of three results: not armed, so the start button does nothing; armed with record -1,
// which opens a new table in the free row; or armed with a record to join. A table that is racing
// or full is not armed, and only the racing one is explained to the player.
void TMox_SharkRaceMenu::SelectRow() {
  armed = false;
  selectedRecord = -1;
  if (selectedRow == 0) return;
  const int32_t index = ListedRecord(selectedRow);
  if (index >= 0) {
    const TSharkRaceTable& record = tables[static_cast<size_t>(index)];
    if (record.racing == 1) {
      PostTicker(GB("比赛尚在进行中，无法加入..."));
      return;
    }
    if (record.players >= record.limit) return;
    selectedRecord = index;
  }
  armed = true;
}

void TMox_SharkRaceMenu::StartOrJoin() {
  if (!armed) return;
  // Disarmed at once, so a second press sends nothing until a row is clicked again.
  armed = false;
  if (selectedRecord < 0) {
    // The number is saved before the selection is cleared, since AnswerStake needs it after three
    // dialogs.
    newTableNumber = selectedRow;
    selectedRow = 0;
    // The blinking stops with `armed` and may have stopped on the other picture, so the plain one
    // is put back.
    startButton->pictureId = startPicture;
    AskLimit();
    return;
  }
  const TSharkRaceTable& record = tables[static_cast<size_t>(selectedRecord)];
  // Without an own role both means count as 0, which leaves only tables with stake 0 open. Means
  // equal to the stake are enough.
  const int64_t money = qo_Role != nullptr ? qo_Role->Money : 0;
  const int64_t coins = qo_Role != nullptr ? qo_Role->AmusementCoins : 0;
  if ((record.stakeKind == 1 && money < record.stake) || (record.stakeKind == 2 && coins < record.stake)) {
    PostTicker(SharkStakeKindName(record.stakeKind) + GB("筹码不足，无法加入游戏"));
    return;
  }
  // The window does not change here; it gives way to the table window when the server sends
  // message 29.
  SendRace(kRaceJoin, RaceTableNumberBytes(record.number));
}

void TMox_SharkRaceMenu::AskLimit() {
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskNumber(GB("请输入人数上限(2~5人)"), 0, [](bool ok, int32_t value) {
    // The callback captures nothing and goes through the global pointer, so it does no harm if the
    // window was destroyed while the dialog was open. A limit of 1 or 6 brings the question up
    // again; cancelling ends the whole opening.
    if (!ok || Mox_SharkRaceMenu == nullptr) return;
    if (value < kRaceLeastPlayers || value > kRaceMostPlayers) return Mox_SharkRaceMenu->AskLimit();
    Mox_SharkRaceMenu->newLimit = static_cast<uint8_t>(value);
    Mox_SharkRaceMenu->AskStakeKind();
  });
}

void TMox_SharkRaceMenu::AskStakeKind() {
  if (Mox_SelectForm == nullptr) return;
  // The first text is the heading, so the choices count from 1 and match the stake kinds: 1 and 2
  // can be stored as they come.
  Mox_SelectForm->Open({GB("选择筹码类型"), SharkStakeKindName(1), SharkStakeKindName(2)},
                       [](TObject*, bool ok, uint8_t choice) {
                         if (!ok || Mox_SharkRaceMenu == nullptr) return;
                         if (choice != 1 && choice != 2) return Mox_SharkRaceMenu->AskStakeKind();
                         Mox_SharkRaceMenu->newStakeKind = choice;
                         Mox_SharkRaceMenu->AskStake();
                       });
}

void TMox_SharkRaceMenu::AskStake() {
  if (qo_TextInputForm == nullptr) return;
  const std::string& prompt =
      newStakeKind == 1 ? GB("  请输入此局筹码      0~6000000两") : GB("  请输入此局筹码       0~6000两");
  qo_TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t value) {
    if (ok && Mox_SharkRaceMenu != nullptr) Mox_SharkRaceMenu->AnswerStake(value);
  });
}

// A stake below 0 (no number typed) is refused like one beyond the player's means; the means are
// compared in 64 bits, the money being unsigned.
void TMox_SharkRaceMenu::AnswerStake(int32_t value) {
  // Tests the stake against what the player holds and against the limit of its kind; 0 is allowed.
  // A refused stake asks again, so the dialog returns until the number fits or the player cancels.
  const bool coins = newStakeKind == 2;
  const int64_t held = qo_Role == nullptr ? 0 : coins ? qo_Role->AmusementCoins : qo_Role->Money;
  const int64_t most = coins ? kMostAmusementStake : kMostCoinStake;
  if (value < 0 || value > held || value > most) {
    PostTicker(coins ? GB("你没这么多娱乐币喔!") : GB("金钱不足！"));
    AskStake();
    return;
  }
  newStake = static_cast<uint32_t>(value);
  // The request is 8 bytes: table number 2, player limit 1, stake kind 1, stake 4.
  SendRace(kRaceOpenTable, RaceTableNumberBytes(static_cast<uint16_t>(newTableNumber)) +
                               static_cast<char>(newLimit) + static_cast<char>(newStakeKind) +
                               Tqo_MsgSender::DWordToBytes(newStake));
}

// Hides the window without telling the server, for when the player moves on to a table.
void TMox_SharkRaceMenu::HideQuietly() {
  SetVisible(false);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
}

void TMox_SharkRaceMenu::Hide() {
  // Must come before HideQuietly, because CloseTable shows the lobby again; in the other order the
  // lobby would stay open.
  if (Mox_SmallMenu != nullptr && Mox_SmallMenu->visible) Mox_SmallMenu->CloseTable();
  CloseRaceChoice();
  // A number dialog left open would go on asking for a table after the player has left the lobby,
  // so it is cancelled and hidden too.
  if (qo_TextInputForm != nullptr && qo_TextInputForm->visible) {
    qo_TextInputForm->Cancel();
    if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(qo_TextInputForm);
  }
  HideQuietly();
  if (!leaveSuppressed) SendRace(kRaceLeaveLobby);
}

void TMox_SharkRaceMenu::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  RaceTitle(left + 190, top + 45, GB("斗鱼场比赛"));
  for (int32_t row = 0; row < kRows; ++row) {
    uint16_t colour = kRaceLobbyText;
    uint16_t second = 0;
    // The selected row keeps its colour under the mouse, and the header row takes neither colour.
    if (row != 0 && row == selectedRow) {
      colour = kRaceLobbyRed;
    } else if (row != 0 && row == hoveredRow) {
      colour = kRaceLobbyGreen;
      second = kRaceLobbyRed;
    }
    for (const TSharkRaceCell& cell : cells[static_cast<size_t>(row)])
      RaceCellText(left + cell.x + cell.offset, top + cell.y, colour, second, cell.text);
  }
}

// The row under the mouse is worked out anew with each painting, and MouseDown relies on it
// instead of its own coordinates. Paint runs first, so the hover colour follows one painting
// later.
void TMox_SharkRaceMenu::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t x = manager.MouseX() - left;
  const int32_t y = manager.MouseY() - top;
  hoveredRow = 0;
  for (int32_t row = 1; row < kRows; ++row) {
    const int32_t rowY = cells[static_cast<size_t>(row)][0].y;
    if (x >= 20 && x < 520 && y >= rowY && y < rowY + kRaceLineHeight) hoveredRow = static_cast<uint8_t>(row);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
  if (armed) BlinkButton(startButton, lastBlinkTick, blinkOn, startPicture, armedPicture);
}

void TMox_SharkRaceMenu::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  // A click outside the rows finds hoveredRow 0, which drops the selection and disarms the start
  // button.
  selectedRow = hoveredRow;
  SelectRow();
}

// --- The table window --------------------------------------------------------------------------------

TMox_SmallMenu::TMox_SmallMenu() {
  SetUpPictureWindow(this, 250, 35, 300, 400, "ash004");
  closeButton = MakePictureButton(this, false, 265, 13, 16, 16, "cls002");
  closeButton->onPress = [this](TObject*, TShiftState, int32_t) { CloseTable(); };
  const bool simplified = IsSimplifiedChinese(false);
  readyButton = MakePictureButton(this, false, 92, 340, 48, 20, simplified ? "MoxCk1s" : "MoxCk1");
  readyButton->onPress = [this](TObject*, TShiftState, int32_t) { ReadyOrStart(); };
  cancelButton = MakePictureButton(this, false, 160, 340, 48, 20, "amuse06");
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { CloseTable(); };
  // In each pair the first picture is the resting one and the second the one it blinks to.
  // Simplified Chinese has its own set.
  startPictures = {FindInterfacePictureId(simplified ? "amuse09" : "amuse07"),
                   FindInterfacePictureId(simplified ? "amuse10" : "amuse08")};
  readyPictures = {FindInterfacePictureId(simplified ? "MoxCk1s" : "MoxCk1"),
                   FindInterfacePictureId(simplified ? "MoxCk2s" : "MoxCk2")};
  ResetSeats();
  SetVisible(false);
}

TMox_SmallMenu::~TMox_SmallMenu() {
  if (Mox_SmallMenu == this) Mox_SmallMenu = nullptr;
}

TMox_SmallMenu& TMox_SmallMenu::Instance() {
  if (Mox_SmallMenu == nullptr) {
    Mox_SmallMenu = new TMox_SmallMenu;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Mox_SmallMenu);
  }
  return *Mox_SmallMenu;
}

// Each seat takes 40 pixels with two lines of text: the third seat has its name at y 160, and the
// shark's name and results at 180. The texts set here remain for seats whose player is not known.
void TMox_SmallMenu::ResetSeats() {
  for (size_t seat = 0; seat < cells.size(); ++seat) {
    const auto s = static_cast<int32_t>(seat);
    cells[seat][0] = {SharkRaceNumeral(s + 1), 50, 80 + 40 * s, 0};
    cells[seat][1] = {GB("无"), 50, 100 + 40 * s, 0};
    cells[seat][2] = {GB("无"), 198, 100 + 40 * s, 0};
  }
  seatCount = 0;
  hoveredSeat = -1;
}

// Runs for every table message, so joining, leaving and ready marks all arrive as a complete new
// picture of the table. Clearing first keeps the text of a player who left from staying in the
// seat.
void TMox_SmallMenu::ShowTable(const std::string& data) {
  ShowOpenedWindow(this);
  allReady = false;
  ResetSeats();
  if (data.size() < kSharkRaceTableBytes) return;
  // The message is the table record directly followed by the seats; the size check above covers
  // both copies.
  std::memcpy(&table, data.data(), sizeof table);
  std::memcpy(seats.data(), data.data() + sizeof table, sizeof seats);
  if (qo_SceneCtrl != nullptr) {
    // Kept in the scene controller for TMox_SharkRace::Result, which works out the prize line from
    // it.
    qo_SceneCtrl->RaceSlot = table.stakeKind;
    qo_SceneCtrl->RaceValue = table.stake;
  }
  if (table.number == 0) return;
  for (size_t seat = 0; seat < seats.size(); ++seat) {
    std::string name;
    if (!KnownPlayerName(seats[seat].playerId, name)) continue;
    // Seat 0 belongs to the host, which is why the ready marks, the mouse and kicking start at
    // seat 1.
    if (seat == 0) name += "(" + GB("桌长") + ")";
    cells[seat][0].text = name;
    cells[seat][1].text = seats[seat].sharkName.str();
    cells[seat][2].text =
        Format("%d", seats[seat].wins) + GB("胜") + Format("%d", seats[seat].losses) + GB("负");
  }
  const uint32_t own = OwnRoleId();
  // The test for 0 matters: without an own role, an empty seat 0 would otherwise make the player
  // the host.
  isHost = own != 0 && static_cast<uint32_t>(seats[0].playerId) == own;
  if (isHost) {
    CheckAllReady();
  } else {
    for (size_t seat = 1; seat < seats.size(); ++seat)
      if (static_cast<uint32_t>(seats[seat].playerId) == own) ownNotReady = seats[seat].ready != 1;
  }
  // Counts up to the last taken seat, not the number of players: with seats 0, 1 and 3 taken it is
  // 4, and the empty seat between them is still drawn.
  for (size_t seat = 0; seat < seats.size(); ++seat)
    if (seats[seat].playerId != 0) seatCount = static_cast<int32_t>(seat) + 1;
  readyButton->pictureId = isHost ? startPictures[0] : readyPictures[0];
}

// Every seat up to the limit must be taken and ready, the host's own included: two ready players
// at a table for three are not enough. The smaller of limit and array size keeps a large limit
// from the server inside the array.
void TMox_SmallMenu::CheckAllReady() {
  const size_t limit = std::min<size_t>(table.limit, seats.size());
  allReady = true;
  for (size_t seat = 0; seat < limit; ++seat)
    if (seats[seat].playerId == 0 || seats[seat].ready != 1) allReady = false;
}

void TMox_SmallMenu::ReadyOrStart() {
  if (!isHost) {
    // Sends the state the player wants, the opposite of the present one. ownNotReady is not
    // changed here, so the button goes on blinking until the server's next table message confirms
    // it.
    SendRace(kRaceReady, RaceTableNumberBytes(table.number) +
                             static_cast<char>(ownNotReady ? kRaceMarkReady : kRaceMarkNotReady));
    return;
  }
  // The host's press does nothing until everyone is ready.
  if (allReady) SendRace(kRaceStart, RaceTableNumberBytes(table.number));
}

void TMox_SmallMenu::RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  // Only the host can kick, and starting at 1 keeps the host's own seat out.
  if (!isHost || hoveredSeat < 1 || hoveredSeat >= seatCount || qo_OKCancelForm == nullptr) return;
  std::string name;
  if (!KnownPlayerName(seats[static_cast<size_t>(hoveredSeat)].playerId, name)) return;
  kickTarget = hoveredSeat;
  // The seat goes along as the dialog's tag, because hoveredSeat changes with the mouse while the
  // question is open.
  qo_OKCancelForm->AskWithTag(hoveredSeat, GB("确定是踢除") + name + "?", [](bool ok, int32_t seat) {
    if (Mox_SmallMenu != nullptr) Mox_SmallMenu->AnswerKick(ok, seat);
  });
}

void TMox_SmallMenu::AnswerKick(bool ok, int32_t seat) {
  // Comes before the test of the answer, so the table window is brought up again after a refusal
  // as well.
  ShowOpenedWindow(this);
  if (!ok || seat < 1 || seat >= static_cast<int32_t>(seats.size())) return;
  SendRace(kRaceKick, RaceTableNumberBytes(table.number) + Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(
                                                               seats[static_cast<size_t>(seat)].playerId)));
}

// Used by the buttons, by the lobby's Hide and by server messages. The lobby is shown again in
// each case, and its start button gets the plain picture back in case it was left in the middle of
// a blink.
void TMox_SmallMenu::CloseTable() {
  SetVisible(false);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
  if (Mox_SharkRaceMenu != nullptr) {
    ShowOpenedWindow(Mox_SharkRaceMenu);
    Mox_SharkRaceMenu->startButton->pictureId = Mox_SharkRaceMenu->startPicture;
  }
  // The server already knows, so no request goes out. The flag is cleared here, or the player's
  // next own closing would not be reported.
  if (closedByServer) {
    closedByServer = false;
    return;
  }
  // A host names the table to be closed; a guest sends the bare request.
  SendRace(isHost ? kRaceCloseAsHost : kRaceCloseAsGuest, isHost ? RaceTableNumberBytes(table.number) : "");
}

void TMox_SmallMenu::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  RaceTitle(left + 114, top + 40, GB("第") + SharkRaceNumeral(table.number) + GB("桌"));
  for (int32_t seat = 0; seat < seatCount; ++seat) {
    const bool hovered = seat == hoveredSeat;
    for (const TSharkRaceCell& cell : cells[static_cast<size_t>(seat)])
      RaceCellText(left + cell.x + cell.offset, top + cell.y, hovered ? kRaceLobbyGreen : kRaceLobbyText,
                   hovered ? kRaceLobbyRed : 0, cell.text);
  }
  // The mark stands at 90 + 40 * seat, half way between the seat's two lines of text.
  for (int32_t seat = 1; seat < seatCount; ++seat)
    RaceCellText(left + 25, top + 90 + 40 * seat, kRaceReadyMark, kRaceLobbyRed,
                 seats[static_cast<size_t>(seat)].ready == 1 ? std::string("?") : std::string("  "));
}

void TMox_SmallMenu::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The host's button blinks when the race can start, and a guest's while the guest is not ready
  // yet: in both cases it is the player's turn to press.
  if (isHost && allReady)
    BlinkButton(readyButton, lastBlinkTick, blinkOn, startPictures[1], startPictures[0]);
  if (!isHost && ownNotReady)
    BlinkButton(readyButton, lastBlinkTick, blinkOn, readyPictures[1], readyPictures[0]);
  const int32_t x = manager.MouseX() - left;
  const int32_t y = manager.MouseY() - top;
  hoveredSeat = -1;
  // A seat answers over its full 40 pixels, so both of its lines count: the third seat covers y
  // 160 to 199. With no seat under the mouse hoveredSeat stays -1, and a right click does nothing.
  for (int32_t seat = 1; seat < seatCount; ++seat) {
    const int32_t seatY = cells[static_cast<size_t>(seat)][0].y;
    if (x >= 50 && x < 550 && y >= seatY && y < seatY + 40) hoveredSeat = seat;
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}
