// The lobby's menu: the game choice and the chain of set-up steps of a free table, with the stake and
// open messages that its last step sends.
#include "features/minigames/game_lobby_menu.h"

#include <algorithm>

#include "common/dirty_words.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "features/minigames/game_lobby.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/memo_editors.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Each step is its own TDox_CasinoMenu window, told apart by Kind, which fixes the layout in the
// constructor, the rows in FillAndShow and the handling of an answer. A click goes through RowAt
// to ChooseRow, and typed input goes to Confirm. Both store the answer in the lobby that
// Dox_Casino points to, then call Next, which closes this window and opens the next Kind, so the
// answers outlive the windows. The game choice (Kind 1) works without a lobby, while later steps
// do nothing when it is null. The chain ends in ConfirmTimeLimit, which sends the collected
// values.
TDox_CasinoMenu* Dox_CasinoMenu = nullptr;

namespace {

constexpr uint16_t kLobbyPromptGreen = 0x0540;
// RowAt and PaintAndHitTest both work out row positions from these four values, so drawing and
// clicking stay aligned only while both keep using them.
constexpr int32_t kLobbyListRowTop = 90;
constexpr int32_t kLobbyListRowPitch = 25;
constexpr int32_t kLobbyChoiceRowTop = 65;
constexpr int32_t kLobbyChoiceRowPitch = 35;
constexpr int32_t kLobbyListRows = 8;
// Upper stake limits for Kind 13. The digit counts in the constructor (7 for money, 4 otherwise)
// and the prompt texts repeat them and must change with them.
constexpr int32_t kLobbyMoneyChipLimit = 6000000;
constexpr int32_t kLobbyCoinChipLimit = 6000;

// Registration runs as a side effect of initialising this constant. A window made by name through
// the factory is the game choice, Kind 1.
const bool kCasinoMenuRegistered =
    RegisterWindowFactory("TDox_CasinoMenu", []() -> Tqo_GrBasic* { return new TDox_CasinoMenu(1); });

// x and y count from the window's corner. The text is a UTF-8 literal that Paint converts to GB,
// and a null text means that no prompt is drawn.
struct TLobbyMenuPrompt {
  const char* text;
  int32_t x;
  int32_t y;
  uint16_t colour;
  int32_t width;
};

// The prompt of kinds 1..13 (kind 13's is chosen by the currency).
TLobbyMenuPrompt LobbyMenuPrompt(int32_t kind, uint8_t currency) {
  switch (kind) {
    case 1:
      return {"请选择游戏类别", 84, 45, kLobbyPromptGreen, 116};
    case 3:
      return {"请输入该桌通行密码", 64, 50, kColourBlue, 148};
    case 4:
      return {"请输入桌长说明", 120, 30, kColourBlue, 148};
    case 5:
      return {"请输入下25手的总时间范围1分~15分", 64, 30, kColourBlue, 148};
    case 6:
      return {"请输入下10手的总时间范围1分~10分", 64, 30, kColourBlue, 148};
    case 7:
    case 8:
      return {"请输入此局出手秒数范围5秒~60秒", 64, 30, kColourBlue, 148};
    case 9:
      return {"请选择筹码为何？", 64, 50, kLobbyPromptGreen, 148};
    case 10:
      return {"请输入此局出手秒数范围5秒~10秒", 64, 30, kColourBlue, 148};
    case 11:
      return {"请选择该桌下注大小", 64, 50, kLobbyPromptGreen, 148};
    case 12:
      return {"请输入此局出手秒数范围10秒~20秒", 64, 30, kColourBlue, 148};
    case 13:
      return {currency == 1 ? "  请输入此局筹码      0~6000000两" : "  请输入此局筹码       0~6000两", 64, 30,
              kColourBlue, 148};
    default:
      return {nullptr, 0, 0, 0, 0};
  }
}

// Without a lobby this gives 0, so every test against 1 falls to the smaller limit: 4 digits and
// at most 6000.
uint8_t LobbyCurrencyNow() {
  return Dox_Casino != nullptr ? Dox_Casino->LobbyCurrency : 0;
}

// Without a sender the command is dropped silently and the caller carries on as if it had been
// sent.
void SendLobbyMenuCommand(uint8_t subCode, const std::string& body) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(subCode, body);
}

// The click handler keeps the raw menu pointer, so the button must not outlive its menu.
Tqo_Button* LobbyMenuButton(TDox_CasinoMenu* menu, int32_t x, int32_t y, const char* picture, bool ok) {
  auto* button = new Tqo_Button(menu);
  button->SetBounds(x, y, 48, 20);
  button->pictureId = FindInterfacePictureId(picture);
  button->SetVisible(true);
  button->onClick = [menu, ok](TObject*, int32_t) {
    if (ok) {
      menu->Confirm();
    } else {
      menu->Cancel();
    }
  };
  return button;
}

}  // namespace

// Kind must be final here, since the editors and buttons are made for it once. For Kind 13 the
// lobby's currency must be set too, because it decides the input length; step 9 stores it before
// calling Next.
TDox_CasinoMenu::TDox_CasinoMenu(int32_t kind) : Kind(kind) {
  if (IsListKind()) {
    SetBounds(300, 110, 295, 326);
    pictureId = FindInterfacePictureId("cwugon2");
    closeBox->SetBounds(250, 13, 16, 16);
    upButton->pictureId = FindInterfacePictureId("cwugon22");
    upButton->SetBounds(250, 60, 15, 15);
    downButton->pictureId = FindInterfacePictureId("cwugon23");
    downButton->SetBounds(250, 280, 15, 15);
    thumb->pictureId = FindInterfacePictureId("cwugon24");
    thumb->SetBounds(251, 78, 13, 13);
    thumb->SetMinPos(78);
    thumb->SetMaxPos(261);
    trackPicture = FindInterfacePictureId("cwugon21");
    page = kLobbyListRows;
  } else if (Kind == 4) {
    SetBounds(380, 150, 353, 217);
    pictureId = FindInterfacePictureId("amuse21");
    Memo = new TDox_Memo(this);
    Memo->SetBounds(43, 56, 252, 100);
    Memo->SetMaxLength(static_cast<int32_t>(kLobbyMessageBytes));
    Memo->SetVisible(true);
    OkButton = LobbyMenuButton(this, 110, 164, "yes001", true);
    CancelButton = LobbyMenuButton(this, 179, 164, "yes002", false);
  } else {
    SetBounds(400, 160, 274, 184);
    pictureId = FindInterfacePictureId("cwugon1");
    closeBox->SetBounds(230, 10, 16, 16);
  }
  if (IsInputKind()) {
    Tqo_Editor* editor = nullptr;
    if (Kind == 3) {
      TextEditor = new Tqo_Editor(this);
      TextEditor->SetMaxLength(6);
      editor = TextEditor;
    } else {
      DigitsEditor = new TDox_Editor(this);
      DigitsEditor->SetNumeric(true);
      // Length alone does not enforce the range: 7 digits let 9999999 be typed and 2 digits let
      // 99, so Confirm still checks the value.
      DigitsEditor->SetMaxLength(Kind == 13 ? (LobbyCurrencyNow() == 1 ? 7 : 4) : 2);
      editor = DigitsEditor;
    }
    editor->SetBounds(60, 78, 136, 20);
    editor->SetTextColor(kColourYellow);
    editor->SetVisible(true);
    editor->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
    OkButton = LobbyMenuButton(this, 67, 127, "yes001", true);
    CancelButton = LobbyMenuButton(this, 157, 127, "yes002", false);
  }
  const bool scrolls = IsListKind();
  upButton->SetVisible(scrolls);
  downButton->SetVisible(scrolls);
  thumb->SetVisible(scrolls);
  // Steps with their own OK and Cancel buttons hide the close box.
  closeBox->SetVisible(!IsInputKind() && Kind != 4);
}

TDox_CasinoMenu::~TDox_CasinoMenu() {
  // The global may already point to a newer menu when this one is destroyed, so it is cleared only
  // if it still refers to this window.
  if (Dox_CasinoMenu == this) Dox_CasinoMenu = nullptr;
}

// The row counts must be set before PlaceThumb and showing, and focus goes last to whichever
// editor the constructor made. Kinds that match no branch keep an empty list, so RowAt finds
// nothing in them.
void TDox_CasinoMenu::FillAndShow() {
  Rows.clear();
  if (Kind == 1) {
    Rows = {GB("围棋"), GB("象棋"), GB("五子棋"), GB("象棋麻将"), GB("步步高升")};
  } else if (Kind == 2) {
    Rows = {GB("设定为公开台桌"), GB("设定为私人台桌")};
  } else if (Kind == 9) {
    Rows = {LobbyCurrencyName(1), LobbyCurrencyName(2)};
  } else if (Kind == 11 && Dox_Casino != nullptr) {
    for (uint8_t choice = 1; choice <= 4; ++choice)
      Rows.push_back(LobbyStakeText(Dox_Casino->GameKind, Dox_Casino->LobbyCurrency, choice));
  }
  itemCount = static_cast<int32_t>(Rows.size());
  firstItem = 0;
  visibleCount = std::min(itemCount, kLobbyListRows);
  if (IsListKind()) PlaceThumb();
  ShowOpenedWindow(this);
  if (qo_MenuHandler == nullptr) return;
  if (TextEditor != nullptr) qo_MenuHandler->FocusWidget(TextEditor);
  if (DigitsEditor != nullptr) qo_MenuHandler->FocusWidget(DigitsEditor);
  if (Memo != nullptr) qo_MenuHandler->FocusWidget(Memo);
}

int32_t TDox_CasinoMenu::RowWidth() const {
  return Kind == 1 || Kind == 2 ? 116 : 232;
}

// Returns an index into Rows, not a screen row, or -1. In a list, row 3 starts at 90 + 25 * 3 =
// 165 and takes 165 to 179; the 10 pixels before the next row hit nothing. For Kind 2, row 1 takes
// 100 to 115.
int32_t TDox_CasinoMenu::RowAt(int32_t x, int32_t y) const {
  const int32_t lx = x - left;
  const int32_t ly = y - top;
  for (int32_t row = 0; row < visibleCount; ++row) {
    const int32_t item = (IsListKind() ? firstItem : 0) + row;
    if (item >= itemCount) break;
    if (IsListKind()) {
      const int32_t rowTop = kLobbyListRowTop + kLobbyListRowPitch * row;
      if (lx >= 100 && lx < 200 && ly >= rowTop && ly < rowTop + 15) return item;
    } else if (Kind == 2) {
      const int32_t rowTop = kLobbyChoiceRowTop + kLobbyChoiceRowPitch * row;
      if (lx >= 81 && lx < 200 && ly >= rowTop && ly < rowTop + 16) return item;
    }
  }
  return -1;
}

void TDox_CasinoMenu::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  if (IsListKind()) DrawInterfacePicture(trackPicture, left + 258, top + 85, true);
  if (Kind == 4) DrawInterfacePicture(FindInterfacePictureId("amuse22"), left + 46, top + 56, true);
  if (IsInputKind()) DrawInterfacePicture(FindInterfacePictureId("yes003"), left + 60, top + 80, true);
  const TLobbyMenuPrompt prompt = LobbyMenuPrompt(Kind, LobbyCurrencyNow());
  if (prompt.text != nullptr) {
    DrawSmallWidgetText(left + prompt.x, top + prompt.y, 1, prompt.colour, 0, prompt.width, 20,
                        Utf8ToGb(prompt.text));
  }
}

void TDox_CasinoMenu::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t hovered = RowAt(manager.MouseX(), manager.MouseY());
  for (int32_t row = 0; row < visibleCount; ++row) {
    const int32_t item = (IsListKind() ? firstItem : 0) + row;
    if (item >= itemCount) break;
    const std::string& text = Rows[static_cast<size_t>(item)];
    int32_t x = 81;
    int32_t y = kLobbyChoiceRowTop + kLobbyChoiceRowPitch * row;
    if (IsListKind()) {
      // Half of the width left after 8 pixels per byte and 16 more. A four-byte name in the game
      // choice gives (116 - 32 - 16) / 2 = 34.
      x = (RowWidth() - 8 * static_cast<int32_t>(text.size()) - 16) / 2;
      y = kLobbyListRowTop + kLobbyListRowPitch * row;
    }
    const bool hot = item == hovered;
    DrawSmallWidgetText(left + x, top + y, hot ? 0 : 1, hot ? kColourGreen : kColourBlue,
                        hot ? kColourRed : 0, RowWidth(), 20, text);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void TDox_CasinoMenu::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row >= 0) ChooseRow(row);
}

void TDox_CasinoMenu::ChooseRow(int32_t row) {
  // Close reads Choice to tell a made game choice from an abandoned one, so it must be set before
  // any branch closes the window.
  Choice = row;
  TDox_Casino* lobby = Dox_Casino;
  switch (Kind) {
    case 1: {
      // Kind 3 is not offered, so rows 0 and 1 give kinds 1 and 2, while rows 2 to 4 give 4 to 6.
      const int32_t kind = row < 2 ? row + 1 : row + 2;
      // The braces build a two-byte string, the kind and then 1. Parentheses would select the
      // count-and-character constructor instead.
      SendLobbyMenuCommand(22, std::string{static_cast<char>(kind), 1});
      CasinoPendingKind = kind;
      Close();
      break;
    }
    case 2:
      if (lobby == nullptr) return;
      lobby->Visibility = static_cast<uint8_t>(row + 1);
      Next(row == 1 ? 3 : 4);
      break;
    case 9:
      // The second currency only posts a notice, and the menu stays open for another choice.
      if (row == 1) {
        PostTicker(GB("此功能尚未开放"));
        return;
      }
      if (lobby == nullptr) return;
      CasinoPendingKind = 0;
      lobby->LobbyCurrency = 1;
      // Game kinds 5 and 6 pick one of four fixed stakes; the others type an amount.
      Next(lobby->GameKind == 5 || lobby->GameKind == 6 ? 11 : 13);
      break;
    case 11:
      if (lobby == nullptr) return;
      CasinoPendingKind = 0;
      lobby->Stake = row + 1;
      Next(lobby->GameKind == 5 ? 10 : 12);
      break;
    default:
      break;
  }
}

// Together with HighestValue this gives the inclusive range that Confirm accepts; the prompts
// state the same numbers. The default 0 also serves Kind 13, where a stake of 0 is accepted.
int32_t TDox_CasinoMenu::LowestValue() const {
  switch (Kind) {
    case 5:
    case 6:
      return 1;
    case 7:
    case 8:
    case 10:
      return 5;
    case 12:
      return 10;
    default:
      return 0;
  }
}

int32_t TDox_CasinoMenu::HighestValue() const {
  switch (Kind) {
    case 5:
      return 15;
    case 6:
    case 10:
      return 10;
    case 7:
    case 8:
      return 60;
    case 12:
      return 20;
    case 13:
      return LobbyCurrencyNow() == 1 ? kLobbyMoneyChipLimit : kLobbyCoinChipLimit;
    default:
      return 0;
  }
}

void TDox_CasinoMenu::Confirm() {
  TDox_Casino* lobby = Dox_Casino;
  if (lobby == nullptr) return;
  if (Kind == 3) {
    const std::string text = TextEditor->Text();
    // A blank password leaves the step open. The untrimmed text is what gets converted below.
    if (TrimBlanks(text).empty()) return;
    lobby->Password = Tqo_MsgSender::TablePasswordBytes(text);
    Next(4);
    return;
  }
  if (Kind == 4) {
    std::string message;
    for (const std::string& line : Memo->lines) {
      const std::string trimmed = TrimBlanks(line);
      message += DirtyWordFilter != nullptr ? DirtyWordFilter->MaskForbiddenWord(trimmed) : trimmed;
    }
    // Lines are trimmed, masked and joined without a separator first, so the 100-byte limit
    // applies to the final text. An empty result is replaced by a default message.
    message = CutToWholeCharacters(message, kLobbyMessageBytes);
    lobby->HostMessage = message.empty() ? GB("桌长无讯息留言") : message;
    // Game kind 3 skips currency and stake and goes straight to its time limit, so LobbyCurrency
    // and Stake keep the values they had.
    Next(lobby->GameKind == 3 ? 7 : 9);
    return;
  }
  if (DigitsEditor == nullptr || DigitsEditor->Text().empty()) return;
  const int32_t value = DigitsEditor->number;
  // An out-of-range number empties the field and keeps the step open. For Kind 10, 4 and 11 are
  // refused while 5 and 10 pass.
  if (value < LowestValue() || value > HighestValue()) {
    DigitsEditor->Clear();
    DigitsEditor->number = 0;
    return;
  }
  if (Kind == 13) {
    lobby->Stake = value;
    // Maps the game kind to its time step: 1 to 5, 2 to 6 and 4 to 8.
    Next(lobby->GameKind + 4);
    return;
  }
  ConfirmTimeLimit(value);
}

// Needs a living lobby, which Confirm has checked. The cast to one byte is lossless because the
// largest time limit is 60.
void TDox_CasinoMenu::ConfirmTimeLimit(int32_t value) {
  TDox_Casino& lobby = *Dox_Casino;
  lobby.TimeLimit = static_cast<uint8_t>(value);
  const auto table = static_cast<char>(lobby.SelectedTable);
  const auto currency = static_cast<char>(lobby.LobbyCurrency);
  // Here Stake is a choice from 1 to 4 and fits one byte. Kind 10 sends both this message and the
  // 193 below, Kind 12 only this one, and the remaining time steps only 193.
  if (Kind == 10 || Kind == 12) {
    SendLobbyMenuCommand(Kind == 10 ? 182 : 188,
                         std::string{table, static_cast<char>(lobby.Stake), currency});
  }
  if (Kind != 12) {
    // A typed stake can reach 6000000, so it travels as a full 32-bit value. The stake messages go
    // out before the open request.
    SendLobbyMenuCommand(
        193, std::string{static_cast<char>(lobby.GameKind), table, currency} + Int32ToLeBytes(lobby.Stake));
  }
  lobby.SendOpenTable();
  lobby.SetupDone = true;
  Close();
}

void TDox_CasinoMenu::Cancel() {
  // Giving up a step also drops the table selection, which Close alone does not do.
  if (Dox_Casino != nullptr) Dox_Casino->SelectedTable = 0;
  Close();
}

// Callers work out the kind before the call, and nothing here reads a member after Close.
void TDox_CasinoMenu::Next(int32_t kind) {
  Close();
  OpenCasinoMenu(kind);
}

void TDox_CasinoMenu::Close() {
  // Taken before the window is handed to CloseOpenedWindow, so no member is read afterwards.
  // Leaving the game choice without a pick brings back the pointer; after a pick it stays aside
  // for the lobby.
  const bool unchosenGameChoice = Kind == 1 && Choice < 0;
  Rows.clear();
  CloseOpenedWindow(this, Dox_CasinoMenu);
  if (unchosenGameChoice) RestoreCasinoPointer();
}

void OpenCasinoMenu(int32_t kind) {
  TDox_CasinoMenu* menu = nullptr;
  if (qo_MenuHandler != nullptr) {
    // Only one menu exists at a time. Closing the old one first also runs its pointer restore if
    // it was an unanswered game choice. Without a window manager nothing is created.
    if (Dox_CasinoMenu != nullptr) Dox_CasinoMenu->Close();
    menu = new TDox_CasinoMenu(kind);
    Dox_CasinoMenu = menu;
    qo_MenuHandler->AddWindow(menu);
  }
  if (menu != nullptr) menu->FillAndShow();
}
