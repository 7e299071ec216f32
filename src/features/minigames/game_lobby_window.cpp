// The game-table lobby's window: the page of eight tables with their seated figures, the hover detail,
// the own table's panel, the lobby players, the buttons and their blinking, the mouse, and the pointer
// that the game choice put aside.
#include <algorithm>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "features/growth/martial/practice_window.h"
#include "features/minigames/game_lobby.h"
#include "features/minigames/game_lobby_menu.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// What PutPointerAsideForCasino found and RestoreCasinoPointer has to bring back: 0 nothing, 1 an
// open drill window, 2 cursor kind 22, 3 a targeting cursor.
uint8_t CasinoPointerMode = 0;

namespace {

constexpr int32_t kLobbyLeft = 263;
constexpr int32_t kLobbyWidth = 538;
constexpr int32_t kLobbyHeight = 507;
constexpr uint16_t kLobbyInk = kColourNearBlack;
constexpr int32_t kLobbyLine = 20;
// Cells are hit-tested 102 wide, so a pitch of 117 leaves a 15 pixel gap between two tables that
// belongs to neither.
constexpr int32_t kLobbyCellPitch = 117;
constexpr int32_t kLobbyLowerRowShift = 136;
constexpr int32_t kLobbyFigureSize = 26;
constexpr uint32_t kLobbyButtonBlinkMs = 250;
constexpr uint32_t kLobbyFigureBlinkMs = 81;
constexpr int32_t kLobbyPlayerRowTop = 335;
constexpr int32_t kLobbyPlayerNameLeft = 276;

// The constant exists for its initialiser, which registers the factory during static
// initialisation, before any window can be asked for by name.
const bool kLobbyRegistered =
    RegisterWindowFactory("TDox_Casino", []() -> Tqo_GrBasic* { return new TDox_Casino; });

// Seat 1..4 of table cell column 0 of the upper row.
constexpr TPoint kLobbySeatPlaces[kLobbySeats] = {{50, 79}, {111, 98}, {92, 65}, {67, 112}};

// Slots run row by row, four to a row: slot 5 is column 1 of the lower row.
int32_t LobbyCellColumn(int32_t slot) {
  return slot % 4;
}

int32_t LobbyCellShift(int32_t slot) {
  return slot < 4 ? 0 : kLobbyLowerRowShift;
}

// The left and top edges belong to the box, the right and bottom edges do not, so boxes that touch
// never both take the same point.
bool InLobbyBox(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

// The click handler keeps the plain lobby pointer, so the button must not be clicked after the
// lobby is gone.
Tqo_Button* LobbyButton(TDox_Casino* lobby, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture,
                        void (TDox_Casino::*action)()) {
  auto* button = new Tqo_Button(lobby);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  button->SetVisible(true);
  button->onClick = [lobby, action](TObject*, int32_t) { (lobby->*action)(); };
  return button;
}

// A back colour of 0 stands for no background and turns the third argument to 1, so colour 0
// cannot be requested as a real fill through this helper.
void DrawLobbyText(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t width,
                   const std::string& text) {
  DrawSmallWidgetText(x, y, back != 0 ? 0 : 1, colour, back, width, kLobbyLine, text);
}

}  // namespace

// The close box, scroll buttons and thumb are only placed and given pictures here; the base class
// must have made them before this body runs. Both blink frames of the join and start buttons are
// looked up once, so Animate merely swaps ids.
TDox_Casino::TDox_Casino() {
  SetBounds(kLobbyLeft, 0, kLobbyWidth, kLobbyHeight);
  pictureId = FindInterfacePictureId("amuse01");
  trackPicture = FindInterfacePictureId("cwugon21");
  tablePicture_ = FindInterfacePictureId("amuse02");
  joinFrames_[0] = FindInterfacePictureId("amuse04");
  joinFrames_[1] = FindInterfacePictureId("amuse05");
  startFrames_[0] = FindInterfacePictureId(LobbyStartFramePicture(0));
  startFrames_[1] = FindInterfacePictureId(LobbyStartFramePicture(1));
  PrevPageButton = LobbyButton(this, 495, 109, 21, 31, "cwugon8", &TDox_Casino::PrevPage);
  NextPageButton = LobbyButton(this, 495, 186, 21, 31, "cwugon9", &TDox_Casino::NextPage);
  JoinButton = LobbyButton(this, 54, 428, 48, 20, "amuse04", &TDox_Casino::JoinClick);
  LeaveButton = LobbyButton(this, 122, 428, 48, 20, "amuse06", &TDox_Casino::LeaveClick);
  StartButton = LobbyButton(this, 190, 428, 48, 20, LobbyStartFramePicture(0), &TDox_Casino::StartClick);
  StartButton->pictureId = startFrames_[0];
  closeBox->SetBounds(479, 20, 16, 16);
  closeBox->SetVisible(true);
  upButton->pictureId = FindInterfacePictureId("cwugon22");
  upButton->SetBounds(475, 317, 15, 15);
  upButton->SetVisible(true);
  downButton->pictureId = FindInterfacePictureId("cwugon23");
  downButton->SetBounds(475, 434, 15, 15);
  downButton->SetVisible(true);
  thumb->pictureId = FindInterfacePictureId("cwugon24");
  thumb->SetBounds(476, 317, 13, 13);
  thumb->SetMinPos(335);
  thumb->SetMaxPos(418);
  thumb->SetVisible(true);
  page = kPlayerRows;
}

// The global is cleared only if it still points here, so destroying an older window cannot wipe
// the pointer to a newer one.
TDox_Casino::~TDox_Casino() {
  if (Dox_Casino == this) Dox_Casino = nullptr;
}

// Puts the button back on its resting frame. It leaves Joinable alone, so a caller that wants the
// blinking to end clears that flag as well, or Animate flips the picture again.
void TDox_Casino::ResetJoinButton() {
  joinFrame_ = 0;
  if (JoinButton != nullptr) JoinButton->pictureId = joinFrames_[0];
}

// Works as ResetJoinButton does, with Startable as the flag that keeps the blinking alive.
void TDox_Casino::ResetStartButton() {
  startFrame_ = 0;
  if (StartButton != nullptr) StartButton->pictureId = startFrames_[0];
}

// Takes screen coordinates and gives the slot within the current page, or -1 in the gaps and
// outside. Window point (170, 200) lies in the box from 161 to 263 across and 189 to 295 down,
// which is slot 5.
int32_t TDox_Casino::SlotAt(int32_t x, int32_t y) const {
  const int32_t lx = x - left;
  const int32_t ly = y - top;
  for (int32_t slot = 0; slot < kLobbySlots; ++slot) {
    const int32_t cellLeft = 44 + kLobbyCellPitch * LobbyCellColumn(slot);
    const int32_t cellTop = 53 + LobbyCellShift(slot);
    if (InLobbyBox(lx, ly, cellLeft, cellTop, cellLeft + 102, cellTop + 106)) return slot;
  }
  return -1;
}

// Runs at the start of each painted frame, so the blinking advances only while the window is
// drawn. Elapsed times are unsigned differences, which stay right when the millisecond counter
// wraps.
void TDox_Casino::Animate() {
  const uint32_t now = MillisecondsSinceStart();
  if (Startable && now - startStamp_ > kLobbyButtonBlinkMs) {
    startFrame_ ^= 1U;
    StartButton->pictureId = startFrames_[startFrame_];
    startStamp_ = now;
  }
  if (Joinable && now - joinStamp_ > kLobbyButtonBlinkMs) {
    joinFrame_ ^= 1U;
    JoinButton->pictureId = joinFrames_[joinFrame_];
    joinStamp_ = now;
  }
  for (TLobbySlot& slot : Slots) {
    for (TLobbySeat& seat : slot.seats) {
      if (seat.figure == 0) continue;
      const uint32_t elapsed = now - seat.stamp;
      // A figure rests on frame 0 for its own interval, then shows frame 1 for at least 81 ms. The
      // next rest is drawn anew each time, 3000 ms plus a random part, so the figures do not blink
      // in step; the sum must fit the 16-bit interval.
      if (seat.frame == 0 && elapsed > seat.interval) {
        seat.frame = 1;
        seat.interval = static_cast<uint16_t>(3000 + Random(5000));
        seat.stamp = now;
      } else if (seat.frame == 1 && elapsed >= kLobbyFigureBlinkMs) {
        seat.frame = 0;
        seat.stamp = now;
      }
    }
  }
}

// Later pictures cover earlier ones, so the order is background, scroll track, each table with its
// figures, then the title and page number.
void TDox_Casino::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // The track is put together from two slices of one picture: 41 rows from its top at 342, and
  // rows 142 to 201 from 382 on. They overlap by one row, so no seam shows.
  DrawInterfacePicturePart(trackPicture, left + 483, top + 342, TRect{0, 0, 15, 41}, true);
  DrawInterfacePicturePart(trackPicture, left + 483, top + 382, TRect{0, 142, 15, 201}, true);
  for (int32_t slot = 0; slot < kLobbySlots; ++slot) {
    const int32_t cellX = left + 44 + kLobbyCellPitch * LobbyCellColumn(slot);
    const int32_t cellY = top + 53 + LobbyCellShift(slot);
    DrawInterfacePicture(tablePicture_, cellX, cellY, true);
    const TLobbySlot& shown = Slots[static_cast<size_t>(slot)];
    // The count is capped because it indexes both the seats and kLobbySeatPlaces, which hold
    // kLobbySeats entries.
    const size_t seats = std::min<size_t>(shown.seatCount, kLobbySeats);
    for (size_t seat = 0; seat < seats; ++seat) {
      const TLobbySeat& place = shown.seats[seat];
      const char* strip = LobbyFigurePicture(place.figure);
      // A seat without a player id, or with a figure that has no picture, stays empty on the
      // table.
      if (place.id == 0 || strip == nullptr) continue;
      const int32_t x = left + kLobbySeatPlaces[seat].X + kLobbyCellPitch * LobbyCellColumn(slot);
      const int32_t y = top + kLobbySeatPlaces[seat].Y + LobbyCellShift(slot);
      // The frames lie side by side in the strip: frame 1 is cut from x 26 to 52.
      const int32_t frameLeft = kLobbyFigureSize * place.frame;
      DrawInterfacePicturePart(FindInterfacePictureId(strip), x, y,
                               TRect{frameLeft, 0, frameLeft + kLobbyFigureSize, kLobbyFigureSize}, true);
    }
  }
  DrawWidgetText(2, left + 240, top + 20, 1, kLobbyInk, 0, 200, kLobbyLine, LobbyTitle(GameKind));
  DrawLobbyText(left + 492, top + 164, kLobbyInk, 0, 100, Format("%d/%d", Page, PageCount()));
}

// The mouse position is relative to the window here. The boxes that highlight the names are the
// ones MouseDown uses to choose a whisper target, so both places have to change together.
void TDox_Casino::DrawOwnTablePanel(int32_t mouseX, int32_t mouseY) {
  const TLobbyTable* table = Table(SelectedTable);
  if (table == nullptr || table->state == 0) return;
  DrawLobbyText(left + 42, top + 327, kLobbyInk, 0, 200, GB("桌号:") + Format("%d", SelectedTable));
  DrawLobbyText(left + 42, top + 349, kLobbyInk, 0, 200, GB("桌长:"));
  const bool onHost = InLobbyBox(mouseX, mouseY, 90, 349, 218, 365);
  DrawLobbyText(left + 90, top + 349, onHost ? kColourWhite : kLobbyInk, onHost ? kLobbyInk : 0, 128,
                table->hostName);
  // Guest 0 is seat 1 of the table: the rows at 369, 389 and 409 equal MouseDown's 349 + 20 * j
  // for j = 1 to 3. An empty name leaves its row blank and the later guests do not move up.
  for (int32_t guest = 0; guest < 3; ++guest) {
    const std::string& name = GuestNames[static_cast<size_t>(guest)];
    if (name.empty()) continue;
    const int32_t y = 369 + kLobbyLine * guest;
    const bool on = InLobbyBox(mouseX, mouseY, 42, y, 170, y + 16);
    DrawLobbyText(left + 42, top + y, on ? kColourWhite : kLobbyInk, on ? kLobbyInk : 0, 128, name);
    DrawLobbyText(left + 218, top + y, kColourRed, 0, 100, GB("准备中"));
  }
}

// Shows the part of the player list that starts at firstItem and stops at the end of the names.
// The selected row keeps its colours under the mouse, because selection is tested before hovering.
void TDox_Casino::DrawPlayerRows(int32_t mouseX, int32_t mouseY) {
  for (int32_t row = 0; row < visibleCount; ++row) {
    const int32_t item = firstItem + row;
    if (item < 0 || item >= static_cast<int32_t>(PlayerNames.size())) break;
    const int32_t y = kLobbyPlayerRowTop + kLobbyLine * row;
    uint16_t colour = kColourBlue;
    uint16_t back = 0;
    if (item == SelectedRow) {
      colour = kColourWhite;
      back = kColourBlue;
    } else if (InLobbyBox(mouseX, mouseY, kLobbyPlayerNameLeft, y, 472, y + 16)) {
      colour = kColourGreen;
      back = kColourRed;
    }
    DrawLobbyText(left + kLobbyPlayerNameLeft, top + y, colour, back, 144,
                  PlayerNames[static_cast<size_t>(item)]);
    DrawLobbyText(left + 420, top + y, colour, back, 200, GB("未加入"));
  }
}

void TDox_Casino::DrawTableDetail(int32_t slot, int32_t originX, int32_t originY) {
  const TLobbySlot& shown = Slots[static_cast<size_t>(slot)];
  // Pages count from 1 and so do table numbers: page 2, slot 3 gives 16 - 8 + 1 + 3 = 12.
  const int32_t number = Page * kLobbySlots - kLobbySlots + 1 + slot;
  const TLobbyTable* table = Table(number);
  if (table == nullptr) return;
  DrawInterfacePicture(FindInterfacePictureId("add013"), originX, originY, true);
  DrawLobbyText(originX + 10, originY + 10, kColourYellow, 0, 300, GB("桌号:") + Format("%d", number));
  // State 2 is labelled a public table, 3 a private one and 1 a table short of players; state 0
  // gets no label.
  if (shown.state == 2) DrawLobbyText(originX + 106, originY + 10, kColourYellow, 0, 300, GB("公开桌"));
  if (shown.state == 3) DrawLobbyText(originX + 106, originY + 10, kColourYellow, 0, 300, GB("私人桌"));
  if (shown.state == 1) DrawLobbyText(originX + 106, originY + 10, kColourYellow, 0, 300, GB("欠脚中"));
  DrawLobbyText(originX + 10, originY + 30, kColourWhite, 0, 300, GB("桌长:") + table->hostName);
  // Seat 0 is the host, whose name has just been drawn from the table record, so the player lines
  // begin with seat 1.
  for (size_t seat = 1; seat < kLobbySeats; ++seat) {
    const int32_t y = originY + 50 + kLobbyLine * static_cast<int32_t>(seat - 1);
    DrawLobbyText(originX + 10, y, kColourWhite, 0, 300, GB("玩家：") + shown.seats[seat].name);
  }
  // The unit depends on the game: kind 1 reads the limit as minutes for 25 moves, kind 2 as
  // minutes for 10 moves, and other kinds as seconds. A limit of 0 leaves the value blank and uses
  // a heading without a currency.
  if (table->timeLimit != 0) {
    std::string time = Format("%d", table->timeLimit);
    if (GameKind == 1) {
      time = GB("出手时间：25手,") + time + GB("分");
    } else if (GameKind == 2) {
      time = GB("出手时间：10手,") + time + GB("分");
    } else {
      time = GB("出手时间：") + time + GB("秒");
    }
    DrawLobbyText(originX + 10, originY + 110, kColourWhite, 0, 200, time);
    DrawLobbyText(originX + 14, originY + 130, kColourWhite, 0, 300, "---");
    if (LobbyCurrency != 0) {
      DrawLobbyText(originX + 38, originY + 130, kColourYellow, 0, 300,
                    GB("台桌讯息(") + LobbyCurrencyName(LobbyCurrency) + ")");
    }
    DrawLobbyText(originX + 166, originY + 130, kColourWhite, 0, 300, "---");
  } else {
    DrawLobbyText(originX + 10, originY + 110, kColourWhite, 0, 300, GB("出手时间："));
    DrawLobbyText(originX + 14, originY + 130, kColourWhite, 0, 300, "-------");
    DrawLobbyText(originX + 70, originY + 130, kColourYellow, 0, 300, GB("台桌讯息"));
    DrawLobbyText(originX + 134, originY + 130, kColourWhite, 0, 300, "-------");
  }
  DrawLobbyText(originX + 10, originY + 150, kColourWhite, 0, 176, table->message);
}

void TDox_Casino::DrawHoverDetail(int32_t mouseX, int32_t mouseY) {
  // SlotAt expects screen coordinates, so the window's origin is added back to the relative mouse
  // position.
  const int32_t slot = SlotAt(mouseX + left, mouseY + top);
  if (slot < 0) return;
  const int32_t column = LobbyCellColumn(slot);
  DrawInterfacePicture(FindInterfacePictureId("amuse11"), left + 42 + kLobbyCellPitch * column,
                       top + 50 + LobbyCellShift(slot), true);
  // The panel starts 159 pixels left of the window for column 0 and moves 117 per column; with the
  // window at its initial 263 that is screen x 104.
  DrawTableDetail(slot, left + kLobbyCellPitch * column - 159, top + 30 + LobbyCellShift(slot));
}

// Animate comes before Paint so that a frame change is visible at once. The hover detail is drawn
// after the panel, the rows and the own-table marker, so it lies over them, and the child controls
// come last.
void TDox_Casino::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Animate();
  Paint();
  const int32_t mouseX = manager.MouseX() - left;
  const int32_t mouseY = manager.MouseY() - top;
  DrawOwnTablePanel(mouseX, mouseY);
  DrawPlayerRows(mouseX, mouseY);
  const int32_t ownSlot = SlotOfTable(SelectedTable);
  // The marker appears only while the player is tied to a table, and a negative slot, meaning no
  // place on this page, leaves it out.
  if (SelectedTable != 0 && !Idle && ownSlot >= 0) {
    DrawInterfacePicture(FindInterfacePictureId("amuse23"),
                         left + 42 + kLobbyCellPitch * LobbyCellColumn(ownSlot),
                         top + 50 + LobbyCellShift(ownSlot), true);
  }
  // While the setup menu is open the hover detail is held back.
  if (Dox_CasinoMenu == nullptr) DrawHoverDetail(mouseX, mouseY);
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// A click is tested against the own table's names, then the player list, then the tables. Only a
// hit in the player list ends the search early; a whisper choice lets the later tests run too.
void TDox_Casino::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t lx = x - left;
  const int32_t ly = y - top;
  if (const TLobbyTable* table = Table(SelectedTable)) {
    int32_t whisper = 0;
    if (InLobbyBox(lx, ly, 90, 349, 218, 365)) whisper = table->seatIds[0];
    // The loop reads seatIds by seat number, so the count is limited to the array's size. An id of
    // 0 is an empty seat and leaves the whisper target as it was.
    const int32_t seats = std::min<int32_t>(table->seatCount, kLobbySeats);
    for (int32_t j = 1; j < seats; ++j) {
      if (InLobbyBox(lx, ly, 42, 349 + kLobbyLine * j, 170, 365 + kLobbyLine * j))
        whisper = table->seatIds[static_cast<size_t>(j)];
    }
    if (whisper != 0 && HudServices != nullptr) HudServices->SetWhisperTarget(whisper);
  }
  for (int32_t row = 0; row < visibleCount; ++row) {
    const int32_t rowTop = kLobbyPlayerRowTop + kLobbyLine * row;
    const int32_t item = firstItem + row;
    if (!InLobbyBox(lx, ly, kLobbyPlayerNameLeft, rowTop, 496, rowTop + 16) ||
        item >= static_cast<int32_t>(PlayerNames.size())) {
      continue;
    }
    SelectedRow = item;
    const auto index = static_cast<size_t>(item);
    // PlayerTables runs parallel to PlayerNames and must be as long. Only a player with table 0
    // becomes the whisper target, and only if the name is found in the player manager; the row is
    // selected either way.
    if (PlayerTables[index] == 0 && qo_PlayerManager != nullptr && HudServices != nullptr) {
      const Tqo_Player* player =
          qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfName(PlayerNames[index]));
      if (player != nullptr) HudServices->SetWhisperTarget(player->Id);
    }
    return;
  }
  const int32_t slot = SlotAt(x, y);
  // Another table can be picked only while Idle is set; otherwise clicks on the tables do nothing.
  if (!Idle || slot < 0) return;
  // The flag goes first, then the picture, so the join button stops blinking on its resting frame
  // until the new table proves joinable.
  Joinable = false;
  ResetJoinButton();
  // The same page arithmetic as in DrawTableDetail, kept in a byte, so table numbers have to stay
  // within 255.
  SelectedTable = static_cast<uint8_t>(Page * kLobbySlots - kLobbySlots + 1 + slot);
  const TLobbySlot& shown = Slots[static_cast<size_t>(slot)];
  // State 0 is a table nobody has opened. If its settings are already made, only a confirmation is
  // needed; otherwise the setup steps begin with the public or private choice.
  if (shown.state == 0) {
    if (SetupDone) {
      if (qo_OKCancelForm != nullptr) {
        qo_OKCancelForm->AskWithTag(0, GB("确定要开第") + Format("%d", SelectedTable) + GB("桌？"),
                                    [](bool ok, int32_t) {
                                      // The answer arrives later, when the lobby may already be
                                      // closed, so the handler looks up the global instead of
                                      // capturing this.
                                      if (Dox_Casino != nullptr) Dox_Casino->OpenConfirmed(ok);
                                    });
      }
    } else {
      OpenCasinoMenu(2);
    }
  } else if (HasFreeSeat(slot)) {
    SelectSlot(slot);
  }
}

// Remembers one reason for a special pointer, the first that applies, and shows system cursor 0.
// The mode starts from 0 on each call, so a second call before the restore replaces what the first
// one stored.
void PutPointerAsideForCasino() {
  CasinoPointerMode = 0;
  if (Dox_DrillWugon != nullptr) {
    CasinoPointerMode = 1;
  } else if (qo_Cursor != nullptr && qo_Cursor->cursorKind == 22) {
    CasinoPointerMode = 2;
  } else if (qo_Cursor != nullptr && qo_Cursor->targeting) {
    CasinoPointerMode = 3;
  }
  Tqo_Cursor::ApplySystemCursor(0);
}

// The mode is copied and cleared before any test, so every early return leaves nothing pending and
// a second call changes nothing.
void RestoreCasinoPointer() {
  const uint8_t mode = CasinoPointerMode;
  CasinoPointerMode = 0;
  if (qo_Cursor == nullptr) return;
  Tqo_Cursor& cursor = *qo_Cursor;
  if (mode == 1) {
    // The drill pointer returns only if its window is still there, visible and has an art chosen;
    // the lobby may have outlasted it.
    if (Dox_DrillWugon != nullptr && Dox_DrillWugon->visible && Dox_DrillWugon->currentArt != 0)
      cursor.LoadAndSetKind(1, 45, "cursor\\cur36_02.ani");
  } else if (mode == 2) {
    // The work may have ended meanwhile, so the role must still be in work state 5 with a step
    // from 1 to 4. Steps 2 to 4 also start the automatic work again, while step 1 just gets its
    // pointer back.
    if (qo_Role == nullptr || qo_Role->WorkState != 5) return;
    const uint8_t step = qo_Role->AutoWorkMode;
    if (step < 1 || step > 4) return;
    if (step >= 2) qo_Role->StartAutoWork(2);
    Tqo_Cursor::ApplySystemCursor(22);
  } else if (mode == 3) {
    // Mode 3 does not record which targeting was active, so it is read from the cursor's present
    // state. The first match wins, and with no match the pointer stays as it is.
    if (cursor.cursorKind == 47) {
      Tqo_Cursor::ApplySystemCursor(47);
    } else if (GrowthServices != nullptr && GrowthServices->GoldStovePresent()) {
      Tqo_Cursor::ApplySystemCursor(89);
      GrowthServices->ShowGoldStove();
    } else if (cursor.pointerMode == 2) {
      Tqo_Cursor::ApplySystemCursor(65);
    } else if (cursor.cursorKind == 88) {
      Tqo_Cursor::ApplySystemCursor(88);
    }
  }
}
