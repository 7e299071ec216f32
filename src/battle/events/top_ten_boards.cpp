// The top-ten menus and list window: board names, page codes, drawing and clicks.
#include "battle/events/top_ten_boards.h"

#include <algorithm>

#include "battle/events/event_windows.h"
#include "common/format.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Draws two modal windows, a menu of board names and a top-ten list, and turns a click on the menu
// into a request. A click runs from EntryAt, which finds the row, through BillboardPageCode, which
// turns the row into a page byte, to qo_MsgSender, and then the menu closes. The list window works
// the other way: ShowTenBoardWindow takes a code with names and values, copies them into the
// window and shows it. The windows share two global pointers, which the openers test before they
// create anything and which the destructors clear.
constexpr int32_t kMenuLeft = 290;
constexpr int32_t kMenuTop = 85;
constexpr int32_t kMenuWidth = 260;
constexpr int32_t kMenuHeight = 350;
constexpr int32_t kMenuFirstRow = 55;
constexpr int32_t kMenuRowPitch = 22;
constexpr int32_t kMenuEntryHeight = 16;
constexpr int32_t kMenuEntryWrap = 128;
constexpr int32_t kMenuTitleWrap = 224;
constexpr int32_t kBoardLeft = 220;
constexpr int32_t kBoardTop = 85;
constexpr int32_t kBoardWidth = 735;
constexpr int32_t kBoardHeight = 407;
constexpr int32_t kBoardTitleLeft = 170;
constexpr int32_t kBoardTitleRoom = 167;
constexpr int32_t kBoardTitleTop = 90;
constexpr int32_t kBoardTitleWrap = 145;
constexpr int32_t kLabelWidth = 144;
constexpr int32_t kLabelHeight = 20;
constexpr int32_t kLabelPitch = 28;
constexpr int32_t kBoardLineHeight = 16;
constexpr int32_t kBoardLargeLineHeight = 24;

// Codes beyond the twenty names.
constexpr int32_t kFirstSchoolBoard = 21;
constexpr int32_t kNoSchoolBoard = 37;
constexpr int32_t kBrainBoard = 39;
constexpr int32_t kOfficialBoard = 40;

// The initialiser is here for its side effect: it registers the factory during static
// initialisation, so that a window can be made from its class name.
const bool kBillboardRegistered =
    RegisterWindowFactory("TDox_billboard", []() -> Tqo_GrBasic* { return new TDox_billboard; });
const bool kTenBoardRegistered =
    RegisterWindowFactory("TDox_TenBoard", []() -> Tqo_GrBasic* { return new TDox_TenBoard; });

Tqo_CloseButton* MakeCloseBox(Tqo_Form* form, int32_t x, int32_t y) {
  auto* box = new Tqo_CloseButton(form);
  box->SetBounds(x, y, 16, 16);
  box->pictureId = FindInterfacePictureId("cls002");
  return box;
}

// Counts bytes, not characters. In a two-byte code page a Chinese character counts as two, so a
// four-character name gives 8; the centring sums below rely on one byte being one half-width
// column.
int32_t BoardTextLength(const std::string& text) {
  return static_cast<int32_t>(text.size());
}

}  // namespace

constinit const TextTable<1, 20> TenBoardNames{"十大恶人", "十大善人", "十大首富", "十大名人", "十大高手",
                                               "十大逃犯", "十大组织", "十大历练", "十大导师", "十大伐木",
                                               "十大工匠", "十大织布", "十大裁缝", "十大猎人", "十大采矿",
                                               "十大打铁", "十大铸剑", "十大农夫", "十大捕鱼", "十大厨师"};

constinit const TextTable<1, 16> EventSchoolNames{"青松门", "白石门", "流云派", "落霞派", "长风门", "听雨阁",
                                                  "寒江派", "孤峰派", "赤霄门", "碧水阁", "玄铁门", "紫竹派",
                                                  "金沙帮", "银月阁", "苍梧派", "飞泉门"};

TDox_billboard* Dox_billboard = nullptr;
TDox_TenBoard* Dox_TenBoard = nullptr;

std::string TenBoardTitle(int32_t code) {
  if (code >= TenBoardNames.Low() && code <= TenBoardNames.High()) return TenBoardNames[code];
  // Codes 21 to 36 shift down to the table's 1-based schools: 21 gives school 1 and 36 gives
  // school 16.
  if (code >= kFirstSchoolBoard && code < kFirstSchoolBoard + static_cast<int32_t>(EventSchoolNames.Size()))
    return EventSchoolNames[code - kFirstSchoolBoard + 1];
  if (code == kNoSchoolBoard) return GB("无 门 派");
  if (code == kBrainBoard) return GB("十大金头脑");
  if (code == kOfficialBoard) return GB("十大名官");
  // The empty title marks an unknown code, and ShowTenBoardWindow refuses to open on it.
  return std::string();
}

// The order of the entries is a contract with BillboardPageCode, which sees positions and never
// the texts. Adding, removing or moving an entry here means changing the page arithmetic there
// too.
std::vector<std::string> BillboardEntries(int32_t menu) {
  std::vector<std::string> entries;
  switch (menu) {
    case 1:
      for (int32_t code = 1; code <= 8; ++code) entries.push_back(TenBoardNames[code]);
      entries.push_back(GB("十大金头脑"));
      entries.push_back(GB("十大名官"));
      break;
    case 2:
      for (int32_t code = 10; code <= TenBoardNames.High(); ++code) entries.push_back(TenBoardNames[code]);
      break;
    case 3:
      for (int32_t school = 1; school <= EventSchoolNames.High(); ++school)
        entries.push_back(EventSchoolNames[school]);
      entries.push_back(GB("无 门 派"));
      break;
    default:
      break;
  }
  return entries;
}

uint8_t BillboardPageCode(int32_t menu, int32_t entry) {
  // Building the entries again keeps this limit in step with the menus. An unknown menu has no
  // entries and so ends here with 0.
  if (entry < 0 || entry >= static_cast<int32_t>(BillboardEntries(menu).size())) return 0;
  switch (menu) {
    case 1:
      // The server's pages of the first menu, as they stand: the names 1..7 ask one page higher, the
      // eighth asks page 10.
      if (entry <= 6) return static_cast<uint8_t>(entry + 2);
      if (entry == 7) return 10;
      return entry == 8 ? 40 : 41;
    case 2:
      // The eleven entries of this menu send 12 to 22.
      return static_cast<uint8_t>(entry + 12);
    case 3:
      // The seventeen entries of this menu send 23 to 39.
      return static_cast<uint8_t>(entry + 23);
    default:
      return 0;
  }
}

// --- The menu ---------------------------------------------------------------------------------------

TDox_billboard::TDox_billboard() {
  SetUpPictureWindow(this, kMenuLeft, kMenuTop, kMenuWidth, kMenuHeight, "add010");
  SetBorder(8);
  closeBox = MakeCloseBox(this, 223, 5);
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
}

TDox_billboard::~TDox_billboard() {
  // Only the registered window clears the global; destroying another instance, such as one made by
  // the factory, leaves it alone.
  if (Dox_billboard == this) Dox_billboard = nullptr;
}

void TDox_billboard::ShowMenu(int32_t m) {
  Menu = m;
  Entries = BillboardEntries(m);
  // EntryLeft, EntryAt and Paint index Entries with FirstVisible + e and no check of their own.
  // They rely on this cap and on the reset of FirstVisible to stay inside the list.
  VisibleCount = std::min(static_cast<int32_t>(Entries.size()), kMaxVisible);
  FirstVisible = 0;
  HoverEntry = -1;
  ShowOpenedWindow(this);
}

void TDox_billboard::Close() {
  CloseEventWindow(this, Dox_billboard);
}

// Centres the text in its column of 130 pixels at 9 pixels a byte; the column offset is folded
// into the doubled sum. An 8-byte name starts at (130 - 72) / 2 = 29 in the first column and at
// (390 - 72) / 2 = 159 in the second.
int32_t TDox_billboard::EntryLeft(int32_t e) const {
  const int32_t column = e / kRowsPerColumn;
  const int32_t length = BoardTextLength(Entries[static_cast<size_t>(FirstVisible + e)]);
  return left + ((2 * column + 1) * kColumnWidth - kEntryGlyph * length) / 2;
}

// Nine rows fill a column before the next begins: entry 8 lies at 55 + 22 * 8 = 231 below the
// window's top, and entry 9 is back at 55.
int32_t TDox_billboard::EntryTop(int32_t e) const {
  return top + kMenuFirstRow + kMenuRowPitch * (e % kRowsPerColumn);
}

// Tests the text's own rectangle, not the whole column. Rows are 16 high at a pitch of 22, so a
// point in the 6 pixels between two rows hits nothing and gives -1.
int32_t TDox_billboard::EntryAt(int32_t x, int32_t y) const {
  for (int32_t e = 0; e < VisibleCount; ++e) {
    const int32_t length = BoardTextLength(Entries[static_cast<size_t>(FirstVisible + e)]);
    const int32_t entryLeft = EntryLeft(e);
    const int32_t entryTop = EntryTop(e);
    if (x >= entryLeft && x < entryLeft + kEntryGlyph * length && y >= entryTop &&
        y < entryTop + kMenuEntryHeight)
      return e;
  }
  return -1;
}

void TDox_billboard::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  switch (Menu) {
    case 1:
      DrawWidgetText(2, left + 48, top + 15, 1, kColourYellow, 0, width, kBoardLargeLineHeight,
                     GB("观看十大金榜"));
      break;
    case 2:
      DrawWidgetText(2, left + 48, top + 15, 1, kColourYellow, 0, width, kBoardLargeLineHeight,
                     GB("观看十大技能"));
      break;
    case 3:
      DrawWidgetText(2, left + 32, top + 15, 1, kColourYellow, 0, kMenuTitleWrap, kBoardLargeLineHeight,
                     GB("各大门派十大高手"));
      break;
    default:
      break;
  }
  for (int32_t e = 0; e < VisibleCount; ++e) {
    const std::string& text = Entries[static_cast<size_t>(FirstVisible + e)];
    if (e == HoverEntry)
      DrawSmallWidgetText(EntryLeft(e), EntryTop(e), 0, kColourYellow, kColourRed, kMenuEntryWrap,
                          kBoardLineHeight, text);
    else
      DrawSmallWidgetText(EntryLeft(e), EntryTop(e), 1, kColourCyan, 0, kMenuEntryWrap, kBoardLineHeight,
                          text);
  }
}

void TDox_billboard::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The hover row is found before painting, so the highlight matches the mouse position of this
  // same pass.
  HoverEntry = EntryAt(manager.MouseX(), manager.MouseY());
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void TDox_billboard::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t e = EntryAt(x, y);
  if (e < 0) return;
  // EntryAt gives a visible row; adding FirstVisible turns it into the entry's position in the
  // menu, which the page code needs.
  const uint8_t page = BillboardPageCode(Menu, FirstVisible + e);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendBillboardRequest(page);
  // This comes last because closing frees the menu, and no member may be used afterwards. It also
  // runs when there is no sender.
  Close();
}

// --- The list window --------------------------------------------------------------------------------

TDox_TenBoard::TDox_TenBoard() {
  SetUpPictureWindow(this, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight, "ten001");
  closeBox = MakeCloseBox(this, 446, 29);
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
  for (int32_t i = 0; i < kEntries; ++i) {
    auto* label = new TDox_Label(this);
    // Two columns of five: label 7 is in the right column at x 297, with y = 132 + 28 * 2 = 188.
    label->SetBounds(i < 5 ? 77 : 297, 132 + kLabelPitch * (i % 5), kLabelWidth, kLabelHeight);
    label->SetFontSize(0);
    label->SetAlignment(kAlignCentre);
    label->SetTextColor(kColourWhite);
    label->SetHasHint(true);
    Labels[static_cast<size_t>(i)] = label;
  }
}

TDox_TenBoard::~TDox_TenBoard() {
  if (Dox_TenBoard == this) Dox_TenBoard = nullptr;
}

void TDox_TenBoard::SetBoard(int32_t code) {
  Code = code;
  Title = TenBoardTitle(code);
}

void TDox_TenBoard::ShowBoard() {
  UpdateLabels();
  ShowOpenedWindow(this);
}

void TDox_TenBoard::Close() {
  CloseEventWindow(this, Dox_TenBoard);
}

// Copies Names and Values into the labels, which the constructor has created for all ten slots.
// The cast to long long makes the argument match %lld on platforms where int64_t is another type.
void TDox_TenBoard::UpdateLabels() {
  for (size_t i = 0; i < Labels.size(); ++i) {
    Labels[i]->SetCaption(Names[i]);
    Labels[i]->SetHasHint(Values[i] != 0);
    Labels[i]->SetHint(Values[i] != 0 ? Format("%lld", static_cast<long long>(Values[i])) : std::string());
  }
}

void TDox_TenBoard::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // Centres the title in a room of 167 pixels at 8 pixels a byte: an 8-byte title is shifted by
  // (167 - 64) / 2 = 51.
  DrawSmallWidgetText(left + kBoardTitleLeft + (kBoardTitleRoom - 8 * BoardTextLength(Title)) / 2,
                      top + kBoardTitleTop, 1, kColourWhite, 0, kBoardTitleWrap, kBoardLineHeight, Title);
}

void TDox_TenBoard::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // Refreshing on each pass means that a change to Names or Values shows at the next paint without
  // a further call.
  UpdateLabels();
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenBillboardMenu(int32_t menu) {
  // An open list window blocks the menu as well.
  if (Dox_billboard != nullptr || Dox_TenBoard != nullptr) return;
  MakeEventWindow(Dox_billboard).ShowMenu(menu);
}

void ShowTenBoardWindow(int32_t code, const std::vector<std::string>& names,
                        const std::vector<int64_t>& values) {
  // The title is tested before the window is made, so an unknown code leaves no empty window
  // behind.
  if (Dox_TenBoard != nullptr || TenBoardTitle(code).empty()) return;
  TDox_TenBoard& board = MakeEventWindow(Dox_TenBoard);
  board.SetBoard(code);
  // The two lists may differ in length. With three names and two values, rows 3 to 9 are blank,
  // row 2 has a name but no hint, and anything past the tenth is ignored.
  for (size_t i = 0; i < board.Names.size(); ++i) {
    board.Names[i] = i < names.size() ? names[i] : std::string();
    board.Values[i] = i < values.size() ? values[i] : 0;
  }
  board.ShowBoard();
}

void FreeTopTenWindows() {
  FreeEventWindow(Dox_billboard);
  FreeEventWindow(Dox_TenBoard);
}
