// The organisation war news window: the war row and its continuation rows, the allies, scrolling and the
// row selection.
#include "features/organisations/orgs_news.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/format.h"
#include "common/game_clock_texts.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "features/organisations/modal_windows.h"
#include "features/organisations/org_rank_window.h"
#include "features/organisations/org_rule_form.h"
#include "features/organisations/pick_list.h"
#include "hud/dialog_buttons.h"
#include "platform/colours16.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Turns the news bytes into two parallel columns of text and shows them as a scrolled modal list.
// OpenOrgsNewsWindow makes or reuses the one window; ShowNews then copies the bytes into the
// record, builds the rows and queues the window as modal. orgColumn and statusColumn keep the same
// length, because one row index reads both. The arrows and clicks in the track change topRow and
// move the thumb to match, while dragging the thumb sets topRow from the thumb's place.
constexpr int32_t kNewsRowLeft = 80;
constexpr int32_t kNewsRowRight = 504;
constexpr int32_t kNewsStatusLeft = 312;
constexpr int32_t kNewsFirstRowTop = 110;
constexpr int32_t kNewsRowPitch = 20;
constexpr int32_t kNewsRowHeight = 16;
constexpr int32_t kNewsColumnWidth = 192;
constexpr int32_t kNewsThumbLeft = 520;
constexpr int32_t kNewsMostContinuationRows = 3;

const bool kOrgsNewsRegistered =
    RegisterWindowFactory("TDox_OrgsNews", []() -> Tqo_GrBasic* { return new TDox_OrgsNews; });

// Appends the whole characters of the piece that keep the text within `most` bytes.
void AppendWithin(std::string& text, std::string_view piece, size_t most) {
  // This test also keeps the unsigned subtraction below from wrapping round. With 26 bytes
  // allowed, a 22-byte name and "(" leave room for 3, so only the first two-byte character of
  // "被宣战" goes in, and ")" then fills byte 26.
  if (text.size() >= most) return;
  text += WholeCharacterPrefix(piece, most - text.size());
}

}  // namespace

TDox_OrgsNews* Dox_OrgsNews = nullptr;

WarNewsRecord ReadWarNewsRecord(std::string_view bytes) {
  // Starting from zeros matters for short bodies: one of 699 bytes ends just before endTime, which
  // then reads as 0 and gives an empty time text.
  WarNewsRecord record{};
  std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof(record)));
  return record;
}

std::string TDox_OrgsNews::GameTimeText(uint32_t quarters) {
  if (quarters == 0) return std::string();
  // Whole years are dropped, so the text carries no year. Month and day count from 1, while the
  // double-hour, an index into the branch names, and the quarter count from 0.
  const uint32_t inYear = quarters % kGameQuartersPerYear;
  const uint32_t month = inYear / kGameQuartersPerMonth + 1;
  const uint32_t day = inYear % kGameQuartersPerMonth / kGameQuartersPerDay + 1;
  const uint32_t inDay = inYear % kGameQuartersPerDay;
  return Format("%u", month) + GB("月") + Format("%u", day) + GB("日") +
         EarthlyBranchNames[inDay / kGameQuartersPerDoubleHour] + GB("时") +
         Format("%u", inDay % kGameQuartersPerDoubleHour) + GB("刻");
}

TDox_OrgsNews::TDox_OrgsNews() {
  SetUpPictureWindow(this, 105, 65, 599, 422, "alf001");
  titlePicture = FindInterfacePictureId(IsSimplifiedChinese(false) ? "alf004s" : "alf004");
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(555, 27, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
  upArrow = PressButton(this, 519, 87, 12, 12, "scr007", [this] { ScrollUp(); });
  downArrow = PressButton(this, 519, 316, 12, 12, "scr008", [this] { ScrollDown(); });
  thumb = VerticalThumb(this, kNewsThumbLeft, kThumbTop, kThumbBottom);
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceThumb(); };
}

TDox_OrgsNews::~TDox_OrgsNews() {
  if (Dox_OrgsNews == this) Dox_OrgsNews = nullptr;
}

void TDox_OrgsNews::BuildRows(const std::string& own) {
  orgColumn.clear();
  statusColumn.clear();
  const std::string a = record.declaring.str();
  const std::string b = record.declaredOn.str();
  const std::string c = record.helper.str();
  // The war row appears only when a war was declared and the own organisation plays one of the
  // three parts; the allies below are listed either way.
  if (!a.empty() && (a == own || b == own || c == own)) {
    std::string org;
    std::string status;
    const auto addOrg = [&org](const std::string& piece) { AppendWithin(org, piece, kOrgColumnBytes); };
    const auto addStatus = [&status](const std::string& piece) { AppendWithin(status, piece, kStatusBytes); };
    if (a == own) {
      for (const std::string& piece : {b, GB("("), GB("被宣战"), GB(")")}) addOrg(piece);
      for (const std::string& piece : {GB("本组织向"), b, GB("宣战")}) addStatus(piece);
      if (!c.empty()) {
        for (const std::string& piece : {GB("_"), GB("而"), b, GB("向"), c, GB("求援")}) addStatus(piece);
      }
    } else if (b == own) {
      for (const std::string& piece : {a, GB("("), GB("宣战"), GB(")")}) addOrg(piece);
      for (const std::string& piece : {a, GB("向"), GB("我方宣战")}) addStatus(piece);
      if (!c.empty()) {
        for (const std::string& piece : {GB("_"), GB("本组织向"), c, GB("求援")}) addStatus(piece);
      }
    } else {
      for (const std::string& piece : {a, GB("("), GB("求援"), GB(")")}) addOrg(piece);
      for (const std::string& piece : {a, GB("向"), b, GB("宣战"), GB("_"), b, GB("向"), GB("我方求援")})
        addStatus(piece);
    }
    uint32_t endTime = 0;
    // The field is a byte array at the odd offset 699, so it is copied rather than read through an
    // integer pointer; its byte order matches a little-endian host.
    std::memcpy(&endTime, record.endTime, sizeof(endTime));
    // Added without AppendWithin, so the 81-byte limit holds for the war text only and cannot cut
    // the end time.
    status += GB("，战争结束时间：") + GameTimeText(endTime);
    const int32_t pixels = 8 * static_cast<int32_t>(status.size());
    // Reckons 8 pixels a byte and rounds up to whole column widths. A 60-byte status is 480
    // pixels, so (480 + 191) / 192 = 3 lines, one of them the row itself, which leaves 2
    // continuation rows.
    const int32_t continuation =
        std::clamp((pixels + kNewsColumnWidth - 1) / kNewsColumnWidth - 1, 0, kNewsMostContinuationRows);
    orgColumn.push_back(org);
    statusColumn.push_back(status);
    // Blank entries in both columns make room for the wrapped status; they count as ordinary rows
    // for scrolling and selecting.
    orgColumn.insert(orgColumn.end(), static_cast<size_t>(continuation), std::string());
    statusColumn.insert(statusColumn.end(), static_cast<size_t>(continuation), std::string());
  }
  for (const ShortString<20>& ally : record.allies) {
    if (ally.empty()) continue;
    orgColumn.push_back(ally.str());
    statusColumn.push_back(GB("结盟"));
  }
  rowCount = static_cast<int32_t>(orgColumn.size());
  visibleRows = std::min(rowCount, kVisibleRows);
  topRow = 0;
  selectedRow = -1;
  PlaceThumb();
}

void TDox_OrgsNews::ShowNews(std::string_view bytes) {
  record = ReadWarNewsRecord(bytes);
  BuildRows(OwnOrganisationName());
  ShowQueuedModal(*this);
}

void TDox_OrgsNews::ScrollUp() {
  if (topRow >= 1) --topRow;
  PlaceThumb();
}

void TDox_OrgsNews::ScrollDown() {
  // With 11 rows or fewer the limit is 0 or negative, so topRow stays at 0; with 20 rows it stops
  // at 9.
  if (topRow < rowCount - kVisibleRows) ++topRow;
  PlaceThumb();
}

void TDox_OrgsNews::ThumbMoved() {
  if (rowCount <= kVisibleRows) return;
  // With 20 rows and the thumb at 202, 9 * (202 - 100) / 205 gives top row 4. The thumb is not
  // moved here; its release calls PlaceThumb, which snaps it to 191.
  topRow = (rowCount - kVisibleRows) * (thumb->top - kThumbTop) / (kThumbBottom - kThumbTop);
}

void TDox_OrgsNews::PlaceThumb() {
  // The short-list case also avoids a division by zero at exactly 11 rows.
  const int32_t y = rowCount <= kVisibleRows
                        ? kThumbTop
                        : kThumbTop + (kThumbBottom - kThumbTop) * topRow / (rowCount - kVisibleRows);
  thumb->SetTop(y);
}

void TDox_OrgsNews::Close() {
  orgColumn.clear();
  statusColumn.clear();
  rowCount = 0;
  visibleRows = 0;
  // Cleared before the window is freed, so that later news makes a new window instead of filling
  // this one.
  if (Dox_OrgsNews == this) Dox_OrgsNews = nullptr;
  FreeRulesWindow(*this);
}

int32_t TDox_OrgsNews::VisibleRowAt(int32_t x, int32_t y) const {
  if (x < left + kNewsRowLeft || x > left + kNewsRowRight) return -1;
  for (int32_t k = 0; k < visibleRows; ++k) {
    const int32_t rowTop = top + kNewsFirstRowTop + kNewsRowPitch * k;
    // Both edges count, so a line is 17 pixels high and the 3 pixels between lines belong to no
    // row.
    if (y >= rowTop && y <= rowTop + kNewsRowHeight) return k;
  }
  return -1;
}

void TDox_OrgsNews::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicture(titlePicture, left + 121, top + 26, true);
  DrawSmallWidgetText(left + kNewsRowLeft, top + 90, 1, kColourYellow, 0, 300, 20,
                      GB("---------组织名称---------"));
  DrawSmallWidgetText(left + kNewsStatusLeft, top + 90, 1, kColourYellow, 0, 300, 20,
                      GB("----------状态----------"));
  const int32_t hovered =
      qo_MenuHandler != nullptr ? VisibleRowAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY()) : -1;
  for (int32_t k = 0; k < visibleRows; ++k) {
    const int32_t row = topRow + k;
    if (row < 0 || row >= rowCount) break;
    const int32_t y = top + kNewsFirstRowTop + kNewsRowPitch * k;
    const std::string& org = orgColumn[static_cast<size_t>(row)];
    const std::string& status = statusColumn[static_cast<size_t>(row)];
    const bool hover = k == hovered;
    const uint8_t mode = hover ? 0 : 1;
    const uint16_t colour = hover ? kColourYellow : kColourWhite;
    const uint16_t back = hover ? kColourRed : 0;
    DrawSmallWidgetText(left + kNewsRowLeft, y, mode, colour, back, kNewsColumnWidth, 20, org);
    DrawSmallWidgetText(left + kNewsStatusLeft, y, mode, colour, back, kNewsColumnWidth, 20, status);
    if (row != selectedRow) continue;
    DrawSmallWidgetText(left + kNewsRowLeft, y, 1, kColourYellow, 0, kNewsColumnWidth, 20, org);
    DrawSmallWidgetText(left + kNewsStatusLeft, y, 1, kColourYellow, 0, kNewsColumnWidth, 20, status);
  }
}

void TDox_OrgsNews::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t k = VisibleRowAt(x, y);
  const int32_t candidate = k >= 0 ? topRow + k : -1;
  const TPoint thumbAt = thumb->ScreenPosition();
  // The track is as wide as the thumb and spans its whole range of travel. A click on the thumb
  // itself is not above its top edge, so it scrolls down.
  if (x >= thumbAt.X && x < thumbAt.X + thumb->width && y >= top + kThumbTop && y <= top + kThumbBottom) {
    if (y < thumbAt.Y) {
      ScrollUp();
    } else {
      ScrollDown();
    }
  }
  if (candidate >= 0) selectedRow = candidate;
}

void OpenOrgsNewsWindow(std::string_view bytes) {
  if (Dox_OrgsNews == nullptr) {
    Dox_OrgsNews = new TDox_OrgsNews;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_OrgsNews);
  }
  Dox_OrgsNews->ShowNews(bytes);
}
