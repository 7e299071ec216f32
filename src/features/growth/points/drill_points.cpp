// The point distribution window Tzeb_DrillWugon and its opener.
#include "features/growth/points/drill_points.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "features/growth/martial/practice_rules.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"
#include "services/battle_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Spreads a fixed pool of points over the own role's arts and sends the result as one message.
// OpenDrillWugon calls OpenForKind, which sets the pool and asks for the art limits, then
// FillArtList, which copies the arts into rows and shows the window. A press on a row works out
// how many points it may take and hands over to the number input, whose answer returns through
// PointsEntered. Confirm builds the message and, directly or after a question, reaches
// ConfirmAnswered. Throughout, remaining plus the points in allocations equals the kind's pool.
Tzeb_DrillWugon* zeb_DrillWugon = nullptr;

namespace {

constexpr int32_t kDrillLeft = 230;
constexpr int32_t kDrillTop = 85;
constexpr int32_t kDrillWidth = 290;
constexpr int32_t kDrillHeight = 300;
// The drawn frame is wider than the bounds given to SetBounds: the close box at 337 and the scroll
// buttons at 344 stand to the right of the 290.
constexpr int32_t kDrillFrameWidth = 380;
constexpr int32_t kDrillRowLeft = 10;
// Serves both as the right edge of the clickable row and as the end of the experience column. The
// allotted points, which end at 342, lie outside the clickable part.
constexpr int32_t kDrillRowRight = 282;
constexpr int32_t kDrillFirstRowY = 80;
constexpr int32_t kDrillRowStep = 21;
constexpr int32_t kDrillRowHeight = 16;
constexpr int32_t kDrillLevelEnd = 194;
constexpr int32_t kDrillPointsEnd = 342;
constexpr int32_t kDrillGlyphWidth = 8;
constexpr int32_t kDrillLineHeight = 20;
constexpr int32_t kDrillUnconsciousStatus = 30;
constexpr int32_t kDrillHighLevel = 190;
constexpr uint16_t kDrillYellow = 0xFFE0;
constexpr uint16_t kDrillWhite = 0xFFFF;
constexpr uint16_t kDrillRed = 0xF800;

// Kinds 0..10: the used item, the pool, the second head byte and the input length. Kinds 3-6 carry the
// kind + 155 as their head (0x9E..0xA1).
constexpr Tzeb_DrillWugon::TKindRule kDrillKinds[Tzeb_DrillWugon::kKinds] = {
    {58495, 10000, 0x0E, 5},  {63554, 2500000, 0x5C, 7}, {63576, 400000, 0x5E, 6},  {28285, 50000, 0x9E, 5},
    {28286, 500000, 0x9F, 6}, {28287, 2000000, 0xA0, 7}, {28288, 5000000, 0xA1, 7}, {28309, 500000, 0xA7, 6},
    {28344, 6500, 0xC4, 4},   {37849, 2000000, 0xC6, 7}, {28348, 5000000, 0xC7, 7},
};

const std::string& DrillTitle(int32_t kind) {
  switch (kind) {
    case 0:
      return GB("武技天书");
    case 1:
      return GB("武学全书");
    case 2:
      return GB("武学秘本");
    case 3:
      return GB("武曲周天丹(小)");
    case 4:
      return GB("武曲周天丹(中)");
    case 5:
      return GB("武曲周天丹(大)");
    case 6:
      return GB("武曲周天丹(特大)");
    case 7:
      return GB("使用「究极周天丹」");
    case 8:
      return GB("使用「独尊周天丹」");
    case 9:
      return GB("使用「百家武学秘本」");
    default:
      return GB("使用「旷世内功丹」");
  }
}

const std::string& DrillSentNotice(int32_t kind) {
  switch (kind) {
    case 0:
      return GB("使用「武技天书(满)」");
    case 1:
      return GB("使用「武学全书(满)」");
    case 2:
      return GB("使用「武学秘本(满)」");
    case 3:
      return GB("使用「武曲周天丹(小)」");
    case 4:
      return GB("使用「武曲周天丹(中)」");
    case 5:
      return GB("使用「武曲周天丹(大)」");
    case 6:
      return GB("使用「武曲周天丹(特大)」");
    case 7:
      return GB("使用「究极周天丹」");
    case 8:
      return GB("使用「独尊周天丹」");
    case 9:
      return GB("使用「百家武学秘本」");
    default:
      return GB("使用「旷世内功丹」");
  }
}

// The arts the two restricted kinds offer. List B fills 15 of its 19 slots; the empty slots match
// no art, since an art id is never 0 in a listed row.
constexpr std::array<uint16_t, 19> kDrillListA = {1040, 1107, 1209, 1210, 1521, 1909, 2202, 2309, 2605, 2618,
                                                  2620, 3205, 3308, 3607, 3800, 3843, 3869, 3874, 3898};
constexpr std::array<uint16_t, 19> kDrillListB = {1001, 1102, 1201, 1501, 1900, 2202, 2301, 2501, 2602, 3201,
                                                  3301, 3603, 3805, 3843, 3864, 0,    0,    0,    0};

bool DrillListHolds(const std::array<uint16_t, 19>& list, uint16_t artId) {
  // The test for 0 is needed because list B is padded with zeros, which would otherwise match an
  // art id of 0.
  return artId != 0 && std::find(list.begin(), list.end(), artId) != list.end();
}

// A number drawn so that its last digit ends at x `end` (8 pixels a digit).
void DrillRightAligned(int32_t end, int32_t y, uint8_t mode, uint16_t colour, uint16_t back, int64_t value) {
  // The width comes from the formatted text, so a minus sign counts as a character too: 1234
  // ending at 194 starts at 194 - 32 = 162.
  const std::string text = Format("%lld", static_cast<long long>(value));
  DrawSmallWidgetText(end - kDrillGlyphWidth * static_cast<int32_t>(text.size()), y, mode, colour, back, 200,
                      kDrillLineHeight, text);
}

const bool kDrillRegistered =
    RegisterWindowFactory("Tzeb_DrillWugon", []() -> Tqo_GrBasic* { return new Tzeb_DrillWugon; });

}  // namespace

const Tzeb_DrillWugon::TKindRule& Tzeb_DrillWugon::KindRule(int32_t kind) {
  // Clamped so that a bad kind reads the first or last rule and never memory outside the table.
  return kDrillKinds[std::clamp(kind, 0, kKinds - 1)];
}

Tzeb_DrillWugon::Tzeb_DrillWugon() {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(kDrillLeft, kDrillTop, kDrillWidth, kDrillHeight);
  UseFrameStyle2();
  backgroundPicture = FindInterfacePictureId("add011");
  pictureId = backgroundPicture;
  trackPicture = FindInterfacePictureId("scr004");
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(337, 5, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseForm(); };
  upButton = MakePictureButton(this, false, 344, 60, 12, 12, "scr007");
  upButton->onPress = [this](TObject*, TShiftState, int32_t) { ScrollUp(); };
  downButton = MakePictureButton(this, false, 344, kDrillHeight - 32, 12, 12, "scr008");
  downButton->onPress = [this](TObject*, TShiftState, int32_t) { ScrollDown(); };
  okButton =
      MakePictureButton(this, false, 290, 260, 48, 20, IsSimplifiedChinese(false) ? "log011s" : "log011");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->SetBounds(345, kThumbMinimum, 10, 10);
  thumb->pictureId = FindInterfacePictureId("scr005");
  thumb->SetMinPos(kThumbMinimum);
  thumb->SetMaxPos(kThumbMaximum);
  // While the thumb is dragged, ThumbMoved derives the scroll index from its position; on release
  // PlaceThumb derives the position from the index, which snaps the thumb to a whole row.
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceThumb(); };
  visible = false;
}

Tzeb_DrillWugon::~Tzeb_DrillWugon() {
  // Compared with this because the factory can make a window that the global does not point to.
  if (zeb_DrillWugon == this) zeb_DrillWugon = nullptr;
}

void Tzeb_DrillWugon::OpenForKind(int32_t newKind) {
  // A kind out of range changes nothing, so an open window keeps its pool and allocations.
  if (newKind < 0 || newKind >= kKinds) return;
  kind = static_cast<uint8_t>(newKind);
  remaining = KindRule(kind).pool;
  // A window opened again starts from the new pool: allocations made under the old one go, or they
  // would be sent on top of it.
  allocations.fill({});
  // Also makes a late answer from the number input harmless to the new pool: PointsEntered books
  // nothing while no row is selected.
  selected = -1;
  // FindArtLimit reads limits, and as long as an art has no entry there a press on its row is
  // refused as if its level were at the cap.
  Tqo_MsgSender::Queue(ArtLimitsRequest());
}

// Needs the kind set by OpenForKind, since IsOffered filters by it. Arts barred after castration
// are still listed here; MouseDown refuses them. Allocations are stored by row index, so rows must
// not be rebuilt in another order while points are allotted.
void Tzeb_DrillWugon::FillArtList() {
  rows.clear();
  if (qo_Role != nullptr) {
    for (const ArtRecord& art : qo_Role->Arts) {
      if (art.artId == 0 || !IsOffered(kind, art.artId)) continue;
      rows.push_back({CatalogueArtName(art.artId), art.artId, art.level, art.experience});
    }
  }
  rowCount = static_cast<int32_t>(rows.size());
  // The window may be filled again with fewer rows than before; the old scroll position is pulled
  // back so that the last page stays full. If everything fits, the upper bound is 0.
  scrollIndex = std::clamp(scrollIndex, 0, std::max(0, rowCount - kRowsShown));
  UpdateRowsShown();
  PlaceThumb();
  ShowOpenedWindow(this);
}

void Tzeb_DrillWugon::CloseForm() {
  rows.clear();
  // The window may be gone after this call, so callers use no member afterwards. The answers of
  // the input and question forms go through the global for the same reason.
  CloseOpenedWindow(this, zeb_DrillWugon);
}

void Tzeb_DrillWugon::UpdateRowsShown() {
  rowsShown = std::clamp(rowCount - scrollIndex, 0, kRowsShown);
}

void Tzeb_DrillWugon::ScrollUp() {
  if (scrollIndex >= 1) --scrollIndex;
  UpdateRowsShown();
  PlaceThumb();
}

void Tzeb_DrillWugon::ScrollDown() {
  if (scrollIndex < rowCount - kRowsShown) ++scrollIndex;
  UpdateRowsShown();
  PlaceThumb();
}

void Tzeb_DrillWugon::ThumbMoved() {
  if (rowCount <= kRowsShown) return;
  // Maps the thumb's travel onto the first row shown, truncated. With five rows more than fit, a
  // thumb halfway down gives 5 / 2 = 2, and only the very bottom gives 5.
  scrollIndex =
      (rowCount - kRowsShown) * (thumb->Position() - kThumbMinimum) / (kThumbMaximum - kThumbMinimum);
  UpdateRowsShown();
}

void Tzeb_DrillWugon::PlaceThumb() {
  // Besides parking the thumb at the top, this keeps the division below from dividing by zero when
  // the rows just fit.
  if (rowCount <= kRowsShown) {
    thumb->SetTop(kThumbMinimum);
    return;
  }
  thumb->SetTop(kThumbMinimum + (kThumbMaximum - kThumbMinimum) * scrollIndex / (rowCount - kRowsShown));
}

bool Tzeb_DrillWugon::IsBarredAfterCastration(uint16_t artId) {
  return IsSelfCastrationBarred(artId);
}

bool Tzeb_DrillWugon::IsOffered(int32_t kind, uint16_t artId) {
  if (kind == 9) return DrillListHolds(kDrillListA, artId);
  if (kind == 10) return DrillListHolds(kDrillListB, artId);
  return true;
}

// The first entry for the art decides. With a level cap of 200, level 198 returns true, level 199
// returns true with lastLevel set, and level 200 returns false. On false, both outputs are left at
// false and 0.
bool Tzeb_DrillWugon::FindArtLimit(uint16_t artId, uint16_t level, bool& lastLevel,
                                   uint32_t& valueCap) const {
  lastLevel = false;
  valueCap = 0;
  for (const TArtLimit& limit : limits) {
    if (limit.artId != artId) continue;
    if (level >= limit.levelCap) return false;
    valueCap = limit.valueCap;
    lastLevel = int32_t{limit.levelCap} == int32_t{level} + 1;
    return true;
  }
  return false;
}

// Rows are 21 pixels apart but only 16 high, so the 5 pixels between them hit nothing: row 0
// covers 80 to 95 below the top and row 1 starts at 101. The result counts from the first row
// shown; the caller adds scrollIndex.
int32_t Tzeb_DrillWugon::ShownRowAt(int32_t x, int32_t y) const {
  if (x < left + kDrillRowLeft || x >= left + kDrillRowRight) return -1;
  for (int32_t r = 0; r < rowsShown; ++r) {
    const int32_t rowTop = top + kDrillFirstRowY + kDrillRowStep * r;
    if (y >= rowTop && y < rowTop + kDrillRowHeight) return r;
  }
  return -1;
}

// Returns the selected row's points to the pool and empties its entry, so calling it twice adds
// nothing the second time.
void Tzeb_DrillWugon::RefundSelected() {
  if (selected < 0 || selected >= kTableEntries) return;
  TAllocation& allocation = allocations[static_cast<size_t>(selected)];
  remaining += allocation.points;
  allocation = {};
}

// Turns a press into a question for the number input. The checks run from the general state to the
// single art, and each refusal ends the press with no input opened. Once the row has been refunded
// its earlier points are gone, even if the new input is then cancelled.
void Tzeb_DrillWugon::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  selected = -1;
  if (SceneServices != nullptr && SceneServices->SceneMode() == smBattle) {
    PostTicker(GB("战斗中不得执行本指令"));
    return;
  }
  if (qo_Role != nullptr && qo_Role->Status[9] > kDrillUnconsciousStatus) {
    PostTicker(GB("昏迷中......"));
    return;
  }
  const int32_t shown = ShownRowAt(x, y);
  if (shown < 0) return;
  const int32_t index = scrollIndex + shown;
  // Rows beyond kTableEntries can be listed and scrolled to but take no points, as allocations has
  // no entry for them.
  if (index >= rowCount || index >= kTableEntries) return;
  selected = index;
  const TArtRow& row = rows[static_cast<size_t>(index)];
  if (qo_Role != nullptr && qo_Role->SelfFlag == 1 && IsBarredAfterCastration(row.artId)) {
    PostTicker(GB("自宫者不能再自修此武功"));
    return;
  }
  // Cleared before the later checks, so a refused press does not leave the previous row's limit in
  // force.
  allowed = 0;
  // Must come before the check of the pool. If one row holds all 6500 points of kind 8, remaining
  // is 0; the refund makes it 6500 again and the row can be changed.
  RefundSelected();
  if (remaining <= 0) {
    PostTicker(GB("已无剩余点数！"));
    return;
  }
  bool lastLevel = false;
  uint32_t valueCap = 0;
  if (!FindArtLimit(row.artId, row.level, lastLevel, valueCap)) {
    PostTicker(GB("该武功等级已达上限.."));
    return;
  }
  // The cap less the experience is taken in 64 bits: the cap is unsigned, the experience signed.
  int64_t most = remaining;
  // Only one level below the cap, and with an art value of 190 or more, is the input held to what
  // the art can still take. For kind 0 a point covers 100 of the gap: a gap of 345 allows 345 /
  // 100 + 1 = 4. Kinds 1 to 8 count one to one and allow 346. Kinds 9 and 10 are bounded by the
  // pool alone.
  if (lastLevel && TVO_KFManager::OwnArtValue(row.artId) >= kDrillHighLevel) {
    const int64_t gap = int64_t{valueCap} - int64_t{row.experience};
    if (kind == 0) {
      most = gap / 100 + 1;
    } else if (kind <= 8) {
      most = gap + 1;
    }
  }
  // A gap already overshot can make the figure negative; it becomes 0, and PointsEntered then
  // accepts no number. Taking the smaller of it and remaining makes the cast to 32 bits fit.
  allowed = most <= 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(most, remaining));
  // Hidden while the number input is up: a visible window would claim modality back in Paint on
  // the next frame. PointsEntered shows it again.
  SetVisible(false);
  const std::string prompt =
      (kind == 0 ? GB("    请输入武技值    可输入点数:0..") : GB("    请输入熟练度    可输入点数:0..")) +
      Format("%d", allowed);
  if (qo_TextInputForm == nullptr) return;
  // The length equals the digits of the kind's pool, five for 10000 and four for 6500, so the
  // whole pool can be typed. The exact bound is checked in PointsEntered.
  qo_TextInputForm->Editor().SetMaxLength(KindRule(kind).inputLength);
  // Goes through the global and captures nothing, since the window may have been closed before the
  // answer comes.
  qo_TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t value) {
    if (zeb_DrillWugon != nullptr) zeb_DrillWugon->PointsEntered(ok, value);
  });
}

void Tzeb_DrillWugon::PointsEntered(bool ok, int32_t value) {
  // The editor belongs to the shared input form, so its usual length is restored first, whatever
  // the answer was.
  if (qo_TextInputForm != nullptr) qo_TextInputForm->Editor().SetMaxLength(kDefaultEditorLength);
  if (value < 1 || value > allowed) {
    PostTicker(GB("请输入正确数量"));
    RefundSelected();
    ok = false;
  }
  SetVisible(true);
  if (!ok || selected < 0 || selected >= rowCount || selected >= kTableEntries) return;
  allocations[static_cast<size_t>(selected)] = {rows[static_cast<size_t>(selected)].artId, value};
  // Cannot fall below 0: value is at most allowed, which MouseDown held to remaining after the
  // refund.
  remaining -= value;
}

std::string Tzeb_DrillWugon::BuildMessage() const {
  std::vector<TArtPoints> entries;
  for (const TAllocation& allocation : allocations) {
    if (allocation.artId != 0 && allocation.points > 0)
      entries.push_back({allocation.artId, allocation.points});
  }
  // An empty string tells Confirm that nothing was allotted; it then does nothing and the window
  // stays open.
  if (entries.empty()) return std::string();
  return ArtPointsDistribution(KindRule(kind).head, kind == 0, entries);
}

void Tzeb_DrillWugon::Confirm() {
  const std::string message = BuildMessage();
  if (message.empty()) return;
  // With the pool used up there is nothing to give up, so the question is skipped.
  if (remaining == 0) {
    ConfirmAnswered(true, message);
    return;
  }
  if (qo_OKCancelForm == nullptr) return;
  SetVisible(false);
  // The finished message travels with the question and comes back with the answer, so what is sent
  // is what stood there when OK was pressed.
  qo_OKCancelForm->AskWithText(message,
                               kind == 0 ? GB("确定要放弃剩余武技值？") : GB("确定要放弃剩余熟练度？"),
                               [](bool ok, const std::string& text) {
                                 if (zeb_DrillWugon != nullptr) zeb_DrillWugon->ConfirmAnswered(ok, text);
                               });
}

void Tzeb_DrillWugon::ConfirmAnswered(bool ok, const std::string& message) {
  // Shown first so that a refusal returns to the window with all allocations intact.
  SetVisible(true);
  if (!ok) return;
  if (BattleServices != nullptr && BattleServices->InBattle()) {
    PostTicker(GB("战斗中不能使用"));
  } else {
    PostTicker(DrillSentNotice(kind));
    Tqo_MsgSender::Queue(message);
  }
  // Reached in battle as well: there nothing is queued, yet the window closes and the allocations
  // are lost.
  CloseForm();
}

void Tzeb_DrillWugon::Paint() {
  // The frame is drawn 380 pixels wide: the picture's left part, then its last 100 columns.
  DrawInterfacePicturePart(backgroundPicture, left, top, TRect{0, 0, kDrillFrameWidth - 10, height}, true);
  DrawInterfacePicturePart(backgroundPicture, left + kDrillFrameWidth - 10, top,
                           TRect{kDrillFrameWidth - 100, 0, kDrillFrameWidth, height}, true);
  // The track is put together from two parts of its picture, rows 0 to 40 and rows 150 to 296,
  // giving 40 + 146 = 186 pixels from 85 below the top.
  DrawInterfacePicturePart(trackPicture, left + 353, top + 85, TRect{0, 0, 10, 40}, true);
  DrawInterfacePicturePart(trackPicture, left + 353, top + 125, TRect{0, 150, 10, 296}, true);
  DrawSmallWidgetText(left + 10, top + 50, 1, kDrillYellow, 0, 200, kDrillLineHeight, GB("武功名称"));
  DrawSmallWidgetText(left + 170, top + 50, 1, kDrillYellow, 0, 200, kDrillLineHeight, GB("等级/熟练度"));
  DrawSmallWidgetText(left + 290, top + 50, 1, kDrillYellow, 0, 200, kDrillLineHeight, GB("已分配/点"));
  DrawSmallWidgetText(left + 245, top + 30, 1, 0x07E0, 0, 200, kDrillLineHeight,
                      GB("剩余点数:") + Format("%d", remaining));
  DrawWidgetText(2, left + (kind <= 7 ? 135 : 23), top + 15, 1, 0x07FF, 0, 300, kDrillLineHeight,
                 DrillTitle(kind), 1);
  DrawSmallWidgetText(
      left + 10, top + 270, 0, kDrillWhite, 0x0540, 300, kDrillLineHeight,
      kind == 0 ? GB("※请选择要将武技值增加到那一套武功") : GB("※请选择要将「熟练度」增加到那一套武功"));
  // Checked on each painted frame, so modality lost to another window is taken back, while
  // SetModal is not called again when this window already holds it.
  if (qo_MenuHandler != nullptr && (!qo_MenuHandler->modal || qo_MenuHandler->modalWindow != this))
    qo_MenuHandler->SetModal(true, this);
}

void Tzeb_DrillWugon::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t hover = ShownRowAt(manager.MouseX(), manager.MouseY());
  const auto drawRow = [this](int32_t index, int32_t y, uint8_t mode, uint16_t colour, uint16_t back) {
    const TArtRow& row = rows[static_cast<size_t>(index)];
    DrawSmallWidgetText(left + kDrillRowLeft, y, mode, colour, back, 200, kDrillLineHeight,
                        TrimBlanks(row.name));
    DrillRightAligned(left + kDrillLevelEnd, y, mode, colour, back, row.level);
    DrillRightAligned(left + kDrillRowRight, y, mode, colour, back, row.experience);
  };
  for (int32_t r = 0; r < rowsShown; ++r) {
    const int32_t index = scrollIndex + r;
    if (index >= rowCount) break;
    const int32_t y = top + kDrillFirstRowY + kDrillRowStep * r;
    if (r == hover) {
      drawRow(index, y, 0, kDrillYellow, kDrillRed);
    } else {
      drawRow(index, y, 1, kDrillWhite, 0);
    }
    // Drawn a second time over the row, so the selected row's text is yellow even while the
    // pointer is on it.
    if (index == selected) drawRow(index, y, 1, kDrillYellow, 0);
    if (index < kTableEntries && allocations[static_cast<size_t>(index)].points != 0)
      DrillRightAligned(left + kDrillPointsEnd, y, 0, kDrillWhite, 0x001F,
                        allocations[static_cast<size_t>(index)].points);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// --- Opener --------------------------------------------------------------------------------------------

void OpenDrillWugon(int32_t kind) {
  // Only the window manager can free a closed window: without it nothing opens.
  if (kind < 0 || kind >= Tzeb_DrillWugon::kKinds || qo_MenuHandler == nullptr) return;
  if (zeb_DrillWugon == nullptr) {
    zeb_DrillWugon = new Tzeb_DrillWugon;
    qo_MenuHandler->AddWindow(zeb_DrillWugon);
  }
  // This order matters: OpenForKind sets the kind and drops old allocations before FillArtList
  // filters the arts and shows the window. A window already open goes through the same two steps
  // and starts afresh.
  zeb_DrillWugon->OpenForKind(kind);
  zeb_DrillWugon->FillArtList();
}
