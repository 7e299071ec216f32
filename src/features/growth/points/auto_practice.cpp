// The automatic practice choice window: the three kinds' art lists, the choice by click, the message
// that sends the choices and the practice window that follows.
#include "features/growth/points/auto_practice.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/growth/martial/practice_rules.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "link/client_requests.h"
#include "link/server_link.h"
#include "services/growth_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Matches the own role's arts against three fixed tables and lets one art per table be picked. The
// constructor fills the lists; presses then change only a list's selection index, and the
// per-frame paint reads the same lists. RowAt alone turns a point into a row, so clicks and hover
// agree. Confirm reads the picks through ChosenArt, queues and stores them, and ends in CloseForm,
// which empties the lists and leads on to the practice window.
TZeb_ThreeTurnRoleWugon* Zeb_ThreeTurnRoleWugon = nullptr;

namespace {

// An art is listed from its second number upwards and can be picked until the kind's
// finishedLevel: 5500 is absent at level 341, selectable from 342 to 499, and at 500 still listed
// but refused by MouseDown.
constexpr TAutoPracticeOffer kSupremeArts[] = {
    {5500, 342}, {5501, 342}, {5504, 342}, {5502, 342}, {5510, 342}, {5507, 342}, {5522, 342},
    {5524, 342}, {5526, 342}, {5525, 342}, {5527, 342}, {5509, 350}, {5503, 350}, {5521, 350},
    {5516, 350}, {5523, 350}, {5528, 350}, {5505, 350}, {5529, 342}};
// 4027 stands twice in the table; an art is listed once all the same.
constexpr TAutoPracticeOffer kSupremeInnerArts[] = {{4023, 138}, {4024, 138}, {4025, 138}, {4026, 138},
                                                    {4027, 138}, {4028, 138}, {4029, 138}, {4030, 138},
                                                    {4031, 138}, {4027, 138}, {3843, 138}, {2202, 138}};
constexpr TAutoPracticeOffer kParryArts[] = {{3827, 270}, {4010, 270}, {4018, 270}, {4019, 270},
                                             {4020, 270}, {4021, 270}, {4247, 270}};

// A kind's index also addresses the column tables, the window's lists, the stored choices and the
// order of ids in the request, so reordering entries here alone would pair choices with the wrong
// kind. The LV text is only drawn while the checks use the last number; the two have to change
// together.
constexpr TAutoPracticeKind kAutoPracticeKinds[] = {
    {"绝学:", "LV500", kSupremeArts, 500},
    {"绝内:", "LV250", kSupremeInnerArts, 250},
    {"格档武功:", "LV400", kParryArts, 400},
};

// Columns of the three kinds: the click span (from the window's left) and where the heads and caps
// stand.
struct TAutoPracticeColumn {
  int32_t left;
  int32_t right;  // the click span's end and the end of the right-aligned level
  int32_t headX;
  int32_t capX;
};
constexpr TAutoPracticeColumn kAutoPracticeColumns[] = {
    {20, 184, 20, 150}, {208, 372, 205, 335}, {396, 560, 390, 520}};
// The levels end a little right of the click spans.
constexpr int32_t kAutoPracticeLevelEnds[] = {186, 372, 560};

constexpr int32_t kAutoPracticeRowTop = 70;
constexpr int32_t kAutoPracticeRowStep = 20;
constexpr int32_t kAutoPracticeRowHeight = 16;
constexpr int32_t kAutoPracticeNameWrap = 192;
constexpr uint16_t kAutoPracticeTitle = 0xFC00;
constexpr uint16_t kAutoPracticeHead = 0x0841;
constexpr uint16_t kAutoPracticeRed = 0xF800;
constexpr uint16_t kAutoPracticeBlue = 0x001F;
constexpr uint16_t kAutoPracticeYellow = 0xFFE0;
constexpr uint16_t kAutoPracticeWhite = 0xFFFF;
constexpr uint16_t kAutoPracticeGreen = 0x07E0;

// Initialised at start-up for its side effect, the entry in the window factory. A window made
// through the factory does not set Zeb_ThreeTurnRoleWugon; OpenThreeTurnRoleWugon does that.
const bool kAutoPracticeRegistered = RegisterWindowFactory(
    "TZeb_ThreeTurnRoleWugon", []() -> Tqo_GrBasic* { return new TZeb_ThreeTurnRoleWugon; });

// Draws a text; a shade colour other than 0 fills the glyph cells behind it.
void AutoPracticeText(uint8_t font, int32_t x, int32_t y, uint16_t colour, uint16_t shade, int32_t wrap,
                      int32_t line, const std::string& text, uint8_t style = 0) {
  // Since 0 stands for no shade, black cannot be asked for as a background here.
  DrawWidgetText(font, x, y, shade != 0 ? 0 : 1, colour, shade, wrap, line, text, style);
}

}  // namespace

std::span<const TAutoPracticeKind> AutoPracticeKinds() {
  return kAutoPracticeKinds;
}

TZeb_ThreeTurnRoleWugon::TZeb_ThreeTurnRoleWugon() {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(150, 60, 600, 400);
  backgroundPicture = FindInterfacePictureId("ash005");
  auto* close = new Tqo_CloseButton(this);
  close->SetBounds(565, 0, 16, 16);
  close->pictureId = FindInterfacePictureId("cls002");
  close->ownerClosesItself = true;
  close->onClick = [this](TObject*, int32_t) { CloseForm(); };
  closeBox = close;
  okButton = MakePictureButton(this, false, 500, 345, 70, 30, "famark24");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  visible = false;
  FillArtLists();
}

TZeb_ThreeTurnRoleWugon::~TZeb_ThreeTurnRoleWugon() {
  // Compared with this because a window made by the factory is not the one the global points to.
  if (Zeb_ThreeTurnRoleWugon == this) Zeb_ThreeTurnRoleWugon = nullptr;
}

bool TZeb_ThreeTurnRoleWugon::IsBarredAfterCastration(uint16_t art) {
  return IsSelfCastrationBarred(art);
}

void TZeb_ThreeTurnRoleWugon::ShowForm() {
  ShowOpenedWindow(this);
}

// Walks the role's arts and looks each one up in the tables, so rows stand in the role's order.
// Without a role the lists stay empty and every choice counts as 0.
void TZeb_ThreeTurnRoleWugon::FillArtLists() {
  for (TKindList& list : lists) list = TKindList{};
  if (qo_Role == nullptr) return;
  const bool castrated = qo_Role->SelfFlag == 1;
  for (const ArtRecord& record : qo_Role->Arts) {
    // The records are packed: their fields are copied before use.
    const uint16_t art = record.artId;
    const uint16_t level = record.level;
    if (art == 0 || (castrated && IsBarredAfterCastration(art))) continue;
    for (int32_t kind = 0; kind < kKinds; ++kind) {
      const TAutoPracticeKind& table = kAutoPracticeKinds[kind];
      const bool offered =
          std::any_of(table.offers.begin(), table.offers.end(),
                      [&](const TAutoPracticeOffer& o) { return o.art == art && level >= o.lowestLevel; });
      TKindList& list = lists[kind];
      // The search of the ids already listed keeps a second record of the same art from adding a
      // second row.
      if (!offered || std::find(list.arts.begin(), list.arts.end(), art) != list.arts.end()) continue;
      // Without the manager the name is empty but the row is kept: names, arts and levels share
      // one index and must grow together.
      list.names.push_back(KFManager != nullptr ? KFManager->ArtName(art, 0) : std::string());
      list.arts.push_back(art);
      list.levels.push_back(level);
      // The row just added is the last one, hence size - 1. The longest table has 19 entries, so a
      // row index stays far below 250, the mark for no selection.
      if (qo_CommandForm != nullptr && qo_CommandForm->AutoPracticeArts()[kind] == art)
        list.selection = static_cast<uint8_t>(list.arts.size() - 1);
    }
  }
}

uint16_t TZeb_ThreeTurnRoleWugon::ChosenArt(int32_t kind) const {
  const TKindList& list = lists[kind];
  // kNoSelection needs no test of its own: 250 lies beyond the end of every list.
  return list.selection < list.arts.size() ? list.arts[list.selection] : 0;
}

void TZeb_ThreeTurnRoleWugon::Confirm() {
  const std::array<uint16_t, kKinds> chosen{ChosenArt(0), ChosenArt(1), ChosenArt(2)};
  // Queued even when all three ids are 0, so giving up every choice is reported as well.
  if (qo_Commute != nullptr)
    qo_Commute->QueueMessage(AutoPracticeArtsRequest(chosen[0], chosen[1], chosen[2]));
  if (qo_CommandForm != nullptr) {
    // FillArtLists compares against these ids the next time the window is built, which is how a
    // choice comes back preselected.
    qo_CommandForm->AutoPracticeArts() = chosen;
    const bool any = std::any_of(chosen.begin(), chosen.end(), [](uint16_t art) { return art != 0; });
    qo_CommandForm->AutoPracticeStamp = any ? FrameTick : 0;
  }
  CloseForm();
}

void TZeb_ThreeTurnRoleWugon::CloseForm() {
  for (TKindList& list : lists) list = TKindList{};
  // The window may be gone after this call, so no member is touched below it, and Confirm in turn
  // calls CloseForm as its last step.
  CloseOpenedWindow(this, Zeb_ThreeTurnRoleWugon);
  if (GrowthServices != nullptr) GrowthServices->OpenPracticeWindow();
}

bool TZeb_ThreeTurnRoleWugon::RowAt(int32_t x, int32_t y, int32_t& kind, int32_t& row) const {
  // Tested first because integer division rounds towards zero: a point 5 pixels above the first
  // row would give step 0, pass the gap test and count as row 0.
  if (y < top + kAutoPracticeRowTop) return false;
  const int32_t step = (y - top - kAutoPracticeRowTop) / kAutoPracticeRowStep;
  // Only the upper 16 of each 20 pixels hit. At 95 below the window's top, 25 / 20 gives row 1
  // with 5 left over, a hit; at 87 it gives row 0 with 17 left over, the gap.
  if (y - top - kAutoPracticeRowTop - step * kAutoPracticeRowStep >= kAutoPracticeRowHeight) return false;
  for (int32_t k = 0; k < kKinds; ++k) {
    const TAutoPracticeColumn& column = kAutoPracticeColumns[k];
    if (x < left + column.left || x > left + column.right) continue;
    if (step >= static_cast<int32_t>(lists[k].arts.size())) continue;
    kind = k;
    row = step;
    return true;
  }
  return false;
}

void TZeb_ThreeTurnRoleWugon::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  int32_t kind = 0;
  int32_t row = 0;
  if (!RowAt(x, y, kind, row)) return;
  TKindList& list = lists[kind];
  // Comes before the toggle, so a press on a finished art leaves the kind's selection as it was.
  if (list.levels[row] >= kAutoPracticeKinds[kind].finishedLevel) {
    PostTicker(GB("该武功等级已达上限.."));
    return;
  }
  if (list.selection < list.arts.size() && list.arts[list.selection] == list.arts[row]) {
    list.selection = kNoSelection;
  } else {
    list.selection = static_cast<uint8_t>(row);
  }
}

void TZeb_ThreeTurnRoleWugon::Paint() {
  DrawInterfacePicturePart(backgroundPicture, left, top, TRect{0, 0, width - 200, height}, true);
  DrawInterfacePicturePart(backgroundPicture, left + 400, top, TRect{300, 0, 550, height}, true);
  AutoPracticeText(2, left + 230, top + 12, kAutoPracticeTitle, 0, 250, 30, GB("领悟武功设定"), 1);
  for (int32_t k = 0; k < kKinds; ++k) {
    const TAutoPracticeColumn& column = kAutoPracticeColumns[k];
    AutoPracticeText(0, left + column.headX, top + 50, kAutoPracticeHead, 0, 192, 30,
                     Utf8ToGb(kAutoPracticeKinds[k].head));
    AutoPracticeText(0, left + column.capX, top + 50, kAutoPracticeRed, 0, 192, 30,
                     kAutoPracticeKinds[k].cap);
  }
  AutoPracticeText(0, 280, 420, kAutoPracticeWhite, kAutoPracticeGreen, 704, 30,
                   GB("＊ 三种类型武功,请各选一套设定为「自动修习」"));
}

void TZeb_ThreeTurnRoleWugon::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // Repeated on each visible frame, which renews the window's focus and modality.
  ShowForm();
  int32_t hoverKind = -1;
  int32_t hoverRow = -1;
  if (!RowAt(manager.MouseX(), manager.MouseY(), hoverKind, hoverRow)) hoverKind = -1;
  for (int32_t k = 0; k < kKinds; ++k) {
    const TKindList& list = lists[k];
    const int32_t nameX = left + kAutoPracticeColumns[k].left;
    const int32_t levelEnd = left + kAutoPracticeLevelEnds[k];
    for (size_t i = 0; i < list.arts.size(); ++i) {
      const int32_t y = top + kAutoPracticeRowTop + kAutoPracticeRowStep * static_cast<int32_t>(i);
      const std::string level = Format("%d", int32_t{list.levels[i]});
      // Right-aligned at 8 pixels a digit: level 342 in the first column starts at 186 - 24 = 162
      // from the window's left.
      const int32_t levelX = levelEnd - 8 * static_cast<int32_t>(level.size());
      if (k == hoverKind && static_cast<int32_t>(i) == hoverRow) {
        AutoPracticeText(0, nameX, y, kAutoPracticeYellow, kAutoPracticeRed, kAutoPracticeNameWrap, 20,
                         list.names[i]);
        AutoPracticeText(0, levelX, y, kAutoPracticeYellow, kAutoPracticeRed, 64, 20, level);
      } else {
        const bool finished = list.levels[i] >= kAutoPracticeKinds[k].finishedLevel;
        AutoPracticeText(0, nameX, y, kAutoPracticeBlue, 0, kAutoPracticeNameWrap, 20, list.names[i]);
        AutoPracticeText(0, levelX, y, finished ? kAutoPracticeRed : kAutoPracticeBlue, 0, 64, 20, level);
      }
      // Drawn over the name already there, so a selected row keeps yellow on red whether hovered
      // or not.
      if (i == list.selection)
        AutoPracticeText(0, nameX, y, kAutoPracticeYellow, kAutoPracticeRed, kAutoPracticeNameWrap, 20,
                         list.names[i]);
    }
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenThreeTurnRoleWugon() {
  // Without a window manager nothing could free the window when it closes: nothing opens.
  if (qo_MenuHandler == nullptr) return;
  if (Zeb_ThreeTurnRoleWugon == nullptr) {
    Zeb_ThreeTurnRoleWugon = new TZeb_ThreeTurnRoleWugon;
    qo_MenuHandler->AddWindow(Zeb_ThreeTurnRoleWugon);
  }
  // A window that already exists is only shown again; its lists and selections are not rebuilt.
  Zeb_ThreeTurnRoleWugon->ShowForm();
}
