// The mercenary window and the action-mode list: their pages, paint, questions and messages.
#include "features/organisations/mercenary_form.h"

#include <algorithm>
#include <array>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "features/organisations/mercenary_tables.h"
#include "features/organisations/modal_windows.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/role_appearance.h"
#include "platform/colours16.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/picture_windows.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the mercenary window and the small action-mode list, both reached through global pointers.
// An opener fills the entries or the plot fields and then calls OpenMode, which derives the page
// range from them, so the data must be in place first. While the window shows, each paint copies
// the page at currentIndex, or the role's current mercenary, into the shown fields, and the
// drawing reads those. For a mercenary, confirming puts a question whose answer comes back through
// a callback and ends in a message through qo_MsgSender. A house order asks nothing: it is checked
// against plot and money and sent at once.
Tfy_MercenaryForm* fy_MercenaryForm = nullptr;
Tfy_ListForm* fy_ListForm = nullptr;

namespace {

constexpr int32_t kMercenaryLineHeight = 20;
constexpr int32_t kMercenaryWrap = 400;
// This and the next constant are byte counts for LineCut, not pixels. With two-byte characters, 30
// gives full lines of 32 bytes (16 characters) and 20 gives 22 bytes (11 characters).
constexpr int32_t kMercenaryModeLine = 30;
constexpr int32_t kMercenaryNoteLine = 20;
constexpr int32_t kMercenaryFrames = 7;
constexpr int32_t kMercenaryCounterRight = 515;
constexpr uint16_t kMercenaryPromptColour = 0x0841;
// The two text buttons of mode 0, relative to the window.
constexpr TRect kMercenaryDismissText{140, 350, 204, 370};
constexpr TRect kMercenaryModeText{340, 350, 436, 370};

// The flag exists for its initialiser, which registers the factory during static initialisation. A
// window made this way is not stored in the global pointer, which is why the destructors compare
// the pointer with this before clearing it.
const bool kMercenaryFormRegistered =
    RegisterWindowFactory("Tfy_MercenaryForm", []() -> Tqo_GrBasic* { return new Tfy_MercenaryForm; });
const bool kMercenaryListRegistered =
    RegisterWindowFactory("Tfy_ListForm", []() -> Tqo_GrBasic* { return new Tfy_ListForm; });

void MercenaryText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  DrawSmallWidgetText(x, y, 1, colour, 0, kMercenaryWrap, kMercenaryLineHeight, text);
}

// Left and top belong to the rectangle, right and bottom do not: the dismiss text from 140 to 204
// is hit at x 140 to 203.
bool MercenaryRectHolds(const TRect& rect, int32_t x, int32_t y) {
  return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

// The 64-bit parameter takes the unsigned 32-bit prices and the signed values alike, so a large
// price cannot turn negative on the way to the text.
std::string MercenaryDecimal(int64_t value) {
  return Format("%lld", static_cast<long long>(value));
}

// The callback captures only the member function and looks the window up again through
// fy_MercenaryForm. The answer may come after the window was freed, and a captured window pointer
// would then dangle.
void MercenaryAsk(const std::string& question, void (Tfy_MercenaryForm::*answer)(bool)) {
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(0, question, [answer](bool ok, int32_t) {
    if (fy_MercenaryForm != nullptr) (fy_MercenaryForm->*answer)(ok);
  });
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The action-mode list

Tfy_ListForm::Tfy_ListForm() : prompt(GB("请点选佣兵行动模式")) {
  SetUpPictureWindow(this, 300, 150, 238, 150, "add006");
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(212, 10, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  for (int32_t mode = 0; mode < kMercenaryModes; ++mode) names.push_back(MercenaryModeName(mode));
}

Tfy_ListForm::~Tfy_ListForm() {
  if (fy_ListForm == this) fy_ListForm = nullptr;
}

// The mark is read from the role at each opening and falls back to mode 0 without a role.
// MouseDown does not move it, so a new choice is marked once the role reports it and the list is
// opened again.
void Tfy_ListForm::OpenForMode(uint8_t newPurpose) {
  purpose = newPurpose;
  marked = qo_Role != nullptr ? qo_Role->CurMercenaryMode() : 0;
  names.clear();
  for (int32_t mode = 0; mode < kMercenaryModes; ++mode) names.push_back(MercenaryModeName(mode));
  ShowQueuedModal(*this);
}

// Entries 0 to 3 fill the left column and 4 to 7 the right one. Entry 6 is row 2 on the right:
// with the window at (300, 150) its corner is (430, 235) and it ends at (510, 248). Rows are 21
// apart but 13 high, so a click in the 8 pixels between them hits nothing.
TRect Tfy_ListForm::EntryRect(int32_t entry) const {
  const int32_t x = left + (entry < 4 ? 30 : 130);
  const int32_t y = top + 43 + 21 * (entry % 4);
  return TRect{x, y, x + kEntryWidth, y + kEntryHeight};
}

int32_t Tfy_ListForm::EntryAt(int32_t x, int32_t y) const {
  for (int32_t entry = 0; entry < kMercenaryModes; ++entry)
    if (MercenaryRectHolds(EntryRect(entry), x, y)) return entry;
  return -1;
}

void Tfy_ListForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawSmallWidgetText(left + 46, top + 15, 1, kMercenaryPromptColour, 0, 224, kMercenaryLineHeight, prompt);
}

void Tfy_ListForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // Hovering is worked out afresh from the manager's mouse position on each paint, so no hover
  // state has to be kept or reset.
  const int32_t hovered = EntryAt(manager.mouseX, manager.mouseY);
  // The second bound matters because names is a public vector, while EntryRect and EntryAt are
  // laid out for kMercenaryModes entries.
  for (int32_t entry = 0; entry < static_cast<int32_t>(names.size()) && entry < kMercenaryModes; ++entry) {
    const TRect rect = EntryRect(entry);
    const std::string& name = names[static_cast<size_t>(entry)];
    // The hovered look is tested first and so wins over the red of the marked entry.
    if (entry == hovered)
      DrawSmallWidgetText(rect.Left, rect.Top, 0, kColourYellow, kColourRed, kEntryWidth, kEntryHeight, name);
    else
      DrawSmallWidgetText(rect.Left, rect.Top, 1, entry == marked ? kColourRed : kColourBlue, 0, kEntryWidth,
                          kEntryHeight, name);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tfy_ListForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  const int32_t entry = EntryAt(x, y);
  // A click outside the entries, or a purpose other than 0, sends nothing and leaves the list
  // open.
  if (entry < 0 || purpose != 0) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendMercenaryListCmd(entry);
  // The box gets its own corner instead of the click's point, since the click landed on an entry
  // and not on the box.
  closeBox->MouseDown(shift, closeBox->left, closeBox->top);
}

// ---------------------------------------------------------------------------------------------------
// The mercenary window

Tfy_MercenaryForm::Tfy_MercenaryForm() {
  const TOkCancelButtons buttons = SetUpFigureChoiceWindow(this, 120, 50, false);
  confirmButton = buttons.ok;
  cancelButton = buttons.cancel;
  confirmButton->onClick = [this](TObject*, int32_t) { ConfirmClick(); };
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(552, 30, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  previousButton = MakePictureButton(this, false, 30, 310, 25, 25, "map011");
  previousButton->onClick = [this](TObject*, int32_t) { PreviousClick(); };
  nextButton = MakePictureButton(this, false, 545, 310, 25, 25, "map012");
  nextButton->onClick = [this](TObject*, int32_t) { NextClick(); };
  housePicture = FindInterfacePictureId("home07");
  // The window makes a list only when none exists. If one is already there, modeList stays null,
  // and the destructor then leaves that foreign list alone.
  if (fy_ListForm == nullptr) {
    modeList = new Tfy_ListForm;
    fy_ListForm = modeList;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(modeList);
    SetWindowOwner(modeList, this);
  }
}

Tfy_MercenaryForm::~Tfy_MercenaryForm() {
  if (fy_MercenaryForm == this) fy_MercenaryForm = nullptr;
  // The list this window made goes with it (its destructor empties fy_ListForm and leaves the window
  // manager).
  delete modeList;
}

// Works on GB bytes, where a byte of 0x80 or more starts a two-byte character. For n = 20, a text
// of 50 bytes in two-byte characters gives lines of 22, 22 and 6 bytes. An empty text gives no
// lines at all, so the callers' loops draw nothing.
std::vector<std::string> Tfy_MercenaryForm::LineCut(const std::string& text, size_t n) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The second condition ends the loop when the text is used up; the first alone would stay true
  // for n = 0.
  while (text.size() - start >= n && start < text.size()) {
    size_t end = start;
    // The character that brings the line above n bytes is still taken.
    while (end < text.size() && end - start <= n) {
      // A lead byte that is the very last byte counts as one, which keeps end from passing the end
      // of the text.
      const bool lead = static_cast<uint8_t>(text[end]) >= 0x80;
      end += lead && end + 1 < text.size() ? 2 : 1;
    }
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

int32_t Tfy_MercenaryForm::FigureOfId(int32_t id) {
  const TMercenaryKind* kind = MercenaryKind(MercenaryKindOfId(id));
  return kind != nullptr ? kind->figure : 0;
}

// In the house mode currentIndex is left as it is, because OpenHouseList has already put it on the
// plot's first style. The other modes restart at entry 0, and their last page comes from entries,
// so a list filled after this call would keep the old range.
void Tfy_MercenaryForm::OpenMode(uint8_t newMode) {
  mode = newMode;
  if (mode == kHouseMode) {
    firstIndex = 1;
    lastIndex = kHouseStyles;
  } else {
    firstIndex = 0;
    // An empty list has one (empty) page.
    lastIndex = std::max(0, static_cast<int32_t>(entries.size()) - 1);
    currentIndex = 0;
  }
  UpdateArrows();
  RefreshShown();
  ShowQueuedModal(*this);
}

void Tfy_MercenaryForm::Close() {
  HideQueuedModal(*this);
}

// An arrow is disabled only at the ends of the whole range. In the house mode that is 1 and 20,
// not the ends of the plot's own group.
void Tfy_MercenaryForm::UpdateArrows() {
  previousButton->SetEnabled(currentIndex != firstIndex);
  nextButton->SetEnabled(currentIndex != lastIndex);
}

void Tfy_MercenaryForm::FillHireList() {
  entries.clear();
  for (int32_t kind = 1; kind <= kMercenaryKinds; ++kind) {
    // The dereference holds because the loop stays within 1 to kMercenaryKinds, the range for
    // which MercenaryKind returns a row.
    const TMercenaryKind& row = *MercenaryKind(kind);
    entries.push_back(TMercenaryEntry{row.id, MercenaryKindName(kind), row.level,
                                      static_cast<int32_t>(row.experience), static_cast<int32_t>(row.qi),
                                      static_cast<int32_t>(row.maxQi), 0});
  }
}

// Plot 20 lies in the run 19 to 23 of group 2, whose styles are 7 to 11, so the window opens on
// style 7. The range is looked up before anything is stored, and a refused plot therefore leaves
// the former one untouched.
bool Tfy_MercenaryForm::OpenHouseList(int32_t plot, uint16_t number) {
  int32_t first = 0;
  int32_t last = 0;
  if (!GroupStyleRange(PlotGroupOf(plot), first, last)) return false;
  plotIndex = plot;
  plotNumber = number;
  currentIndex = first;
  // OpenMode does not compute the picture cell, so it has to be set here for the first page; later
  // pages get theirs in StepTo.
  SetPictureCell();
  OpenMode(kHouseMode);
  return true;
}

void Tfy_MercenaryForm::SetPictureCell() {
  pictureCell = HouseStyleCell(currentIndex);
}

// Turns the current page into the fields that drawing and questions read. With no such style, or
// no role in the own mode, it returns early and the former values stay. An index outside the
// entries gives a blank entry instead, which is what an empty list shows.
void Tfy_MercenaryForm::RefreshShown() {
  if (mode == kHouseMode) {
    const THouseStyle* style = HouseStyle(currentIndex);
    if (style == nullptr) return;
    styleName = Utf8ToGb(style->name);
    floors = style->floors;
    styleNumber = static_cast<uint8_t>(currentIndex);
    downPayment = style->downPayment;
    totalPrice = style->totalPrice;
    tax = style->tax;
  } else if (mode == kOwnMode) {
    if (qo_Role == nullptr) return;
    shown =
        TMercenaryEntry{qo_Role->CurMercenaryId(),  qo_Role->CurMercenaryName(), qo_Role->CurMercenaryLevel(),
                        qo_Role->CurMercenaryExp(), qo_Role->CurMercenaryQi(),   qo_Role->CurMercenaryMaxQi(),
                        qo_Role->CurMercenaryMode()};
  } else if (currentIndex >= 0 && currentIndex < static_cast<int32_t>(entries.size())) {
    shown = entries[static_cast<size_t>(currentIndex)];
  } else {
    shown = TMercenaryEntry{};
  }
  figure = FigureOfId(shown.id);
}

// Hire indices start at 0 and are raised by one, so the first of ten kinds reads "1/10". House
// indices already start at 1 and are counted against all styles: the first style of group 2 reads
// "7/20".
std::string Tfy_MercenaryForm::CounterText() const {
  if (mode == kHireMode) return Format("%d/%d", currentIndex + 1, lastIndex + 1);
  if (mode == kHouseMode) return Format("%d/%d", currentIndex, kHouseStyles);
  return std::string();
}

// The prefix takes 13 bytes in GB (six characters and the dash), so the limit of 23 leaves 10
// bytes for the name. The question mark is added after the cut and cannot be lost.
void Tfy_MercenaryForm::AskDismiss() {
  MercenaryAsk(CutToWholeCharacters(GB("是否解雇佣兵-") + shown.name, kQuestionBytes) + "?",
               &Tfy_MercenaryForm::AnswerDismiss);
}

// The values are refreshed first, so that the question names the page now selected. The own mode
// has no case here; its actions start in MouseDown.
void Tfy_MercenaryForm::ConfirmClick() {
  RefreshShown();
  switch (mode) {
    case kHireMode: {
      const TMercenaryKind* kind = MercenaryKind(MercenaryKindOfId(shown.id));
      // An id that belongs to no kind is priced 0 here, and AnswerHireName later sends nothing for
      // it.
      const uint32_t price = kind != nullptr ? kind->price : 0;
      MercenaryAsk(GB("是否花费") + MercenaryDecimal(price) + GB("雇用佣兵"), &Tfy_MercenaryForm::AnswerHire);
      break;
    }
    case kCollectMode:
      MercenaryAsk(CutToWholeCharacters(GB("是否领取佣兵-") + shown.name, kQuestionBytes),
                   &Tfy_MercenaryForm::AnswerCollect);
      break;
    case kDismissMode:
      MercenaryAsk(CutToWholeCharacters(GB("是否解雇佣兵-") + shown.name, kQuestionBytes),
                   &Tfy_MercenaryForm::AnswerDismiss);
      break;
    case kHouseMode: {
      int32_t first = 0;
      int32_t last = 0;
      // Checks the style against the plot's group again before ordering. The ranges of both ends
      // are inclusive, and a plot without a group fails as well.
      if (!GroupStyleRange(PlotGroupOf(plotIndex), first, last) || currentIndex < first ||
          currentIndex > last) {
        PostTicker(GB("此房屋款式不能在此空地建造 请注意家的种类及家的方向"), 0);
        break;
      }
      const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0u;
      // Money equal to the down payment is enough; the total price is not compared. Without a role
      // the money counts as 0. After either refusal the window stays open for another choice.
      if (downPayment > money) {
        PostTicker(GB("你的金钱不足, 购买失败"), 0);
        break;
      }
      Close();
      const uint16_t scene = SceneServices != nullptr ? static_cast<uint16_t>(SceneServices->SceneId()) : 0;
      if (qo_MsgSender != nullptr)
        qo_MsgSender->SendServiceCmd2(scene, static_cast<uint8_t>(plotNumber & 0xFF),
                                      static_cast<uint8_t>(currentIndex));
      break;
    }
    default:
      break;
  }
}

void Tfy_MercenaryForm::PreviousClick() {
  StepTo(std::max(currentIndex - 1, firstIndex));
}

void Tfy_MercenaryForm::NextClick() {
  StepTo(std::min(currentIndex + 1, lastIndex));
}

// Shared by both arrows. In the house mode the index is pulled back into the plot's group: on a
// group 2 plot, next from style 11 asks for 12 and ends on 11 again. The picture cell and the
// shown values are taken after that, so they match the final index.
void Tfy_MercenaryForm::StepTo(int32_t index) {
  currentIndex = index;
  UpdateArrows();
  // The house styles stay within the plot's group; the arrows keep what UpdateArrows gave them.
  int32_t first = 0;
  int32_t last = 0;
  if (mode == kHouseMode && GroupStyleRange(PlotGroupOf(plotIndex), first, last))
    currentIndex = std::clamp(currentIndex, first, last);
  SetPictureCell();
  RefreshShown();
}

// Accepting the price only leads to the question for a name; the hire message waits for
// AnswerHireName. The callback again goes through the global pointer, as the window may be gone by
// then.
void Tfy_MercenaryForm::AnswerHire(bool ok) {
  if (!ok || qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskText(GB("请输入佣兵姓名后按下确定(以后不能修改)"),
                            [](bool named, const std::string& name) {
                              if (fy_MercenaryForm != nullptr) fy_MercenaryForm->AnswerHireName(named, name);
                            });
}

// The window closes whether the name was given or cancelled, while refusing the earlier price
// question leaves it open. Kind 0 means that shown holds no known mercenary.
void Tfy_MercenaryForm::AnswerHireName(bool ok, const std::string& name) {
  const int32_t kind = MercenaryKindOfId(shown.id);
  if (ok && kind != 0 && qo_MsgSender != nullptr)
    qo_MsgSender->SendMercenaryCmd1(static_cast<uint8_t>(kind), name);
  Close();
}

void Tfy_MercenaryForm::AnswerCollect(bool ok) {
  if (!ok) return;
  // Slots are counted from 1 in the message, so the first entry, index 0, is sent as 1.
  // AnswerDismiss does the same for the dismiss list.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendMercenaryCmd4(static_cast<uint8_t>(currentIndex + 1));
  Close();
}

// Serves both ways of dismissing. In the own mode the slot is the role's CurrentMercenary, since
// the page index says nothing about it; otherwise it is the list position plus one.
void Tfy_MercenaryForm::AnswerDismiss(bool ok) {
  if (!ok) return;
  const int32_t slot =
      mode == kOwnMode ? (qo_Role != nullptr ? qo_Role->CurrentMercenary : 0) : currentIndex + 1;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendMercenaryCmd5(static_cast<uint8_t>(slot));
  Close();
}

void Tfy_MercenaryForm::DrawTexts() const {
  static constexpr std::array<std::array<const char*, 4>, 5> kTitles{{{"佣", "兵", "属", "性"},
                                                                      {"雇", "用", "佣", "兵"},
                                                                      {"领", "取", "佣", "兵"},
                                                                      {"解", "雇", "佣", "兵"},
                                                                      {"购", "买", "房", "屋"}}};
  // Modes 0 to 3 pick their own title row. The house mode is 6, so it is mapped to the fifth row
  // by hand, and the bound of 3 keeps other modes inside the array.
  const size_t title = mode == kHouseMode ? 4 : std::min<size_t>(mode, 3);
  for (size_t i = 0; i < 4; ++i)
    DrawWidgetText(2, left + 136 + 100 * static_cast<int32_t>(i), top + 20, 1, kColourYellow, 0, 24, 24,
                   Utf8ToGb(kTitles[title][i]), 1);
  const auto label = [this](int32_t x, int32_t y, const std::string& text) {
    MercenaryText(left + x, top + y, kColourYellow, text);
  };
  const auto value = [this](int32_t x, int32_t y, const std::string& text) {
    MercenaryText(left + x, top + y, kColourWhite, text);
  };
  std::string note;
  if (mode == kHouseMode) {
    label(80, 100, GB("房屋种类"));
    value(160, 100, styleName);
    label(80, 140, GB("楼层"));
    value(120, 140, MercenaryDecimal(floors));
    label(80, 180, GB("房屋税金"));
    value(160, 180, MercenaryDecimal(tax) + GB(" 两"));
    label(80, 260, GB("房屋头款"));
    value(160, 260, MercenaryDecimal(downPayment) + "  " + GB("两"));
    label(80, 300, GB("房屋总价"));
    value(160, 300, MercenaryDecimal(totalPrice) + "  " + GB("两"));
    label(260, 100, GB("说明"));
    // The description is not among the fields RefreshShown copies, so it is read from the table
    // here. A missing style leaves the note empty.
    if (const THouseStyle* style = HouseStyle(currentIndex)) note = Utf8ToGb(style->description);
  } else {
    label(80, 100, GB("姓名"));
    value(120, 100, shown.name);
    label(80, 130, GB("等级"));
    value(120, 130, MercenaryDecimal(shown.level));
    label(80, 160, GB("经验值"));
    value(140, 160, MercenaryDecimal(shown.experience));
    label(80, 190, GB("气/气Max"));
    value(100, 210, MercenaryDecimal(shown.qi) + "/" + MercenaryDecimal(shown.maxQi));
    if (mode == kOwnMode) {
      label(80, 240, GB("行动模式"));
      const std::string modeText =
          MercenaryModeName(shown.mode) + "(" + MercenaryModeDescription(shown.mode) + ")";
      int32_t line = 1;
      for (const std::string& cut : LineCut(modeText, kMercenaryModeLine)) value(100, 240 + 20 * line++, cut);
    }
    if (mode == kHireMode) {
      const TMercenaryKind* kind = MercenaryKind(MercenaryKindOfId(shown.id));
      label(80, 300, GB("价钱"));
      value(120, 300, MercenaryDecimal(kind != nullptr ? kind->price : 0) + " " + GB("两"));
    }
    label(220, 100, GB("说明"));
    note = MercenaryBackground(shown.id);
  }
  int32_t line = 1;
  for (const std::string& cut : LineCut(note, kMercenaryNoteLine)) value(260, 100 + 20 * line++, cut);
  const std::string counter = CounterText();
  // Aligns the counter to the right by allowing 8 pixels a character: "1/10" starts at 515 - 32 =
  // 483 and "10/10" at 475.
  if (!counter.empty()) value(kMercenaryCounterRight - 8 * static_cast<int32_t>(counter.size()), 90, counter);
}

void Tfy_MercenaryForm::DrawFigure() {
  // Moves at most one frame per paint, and only once more than kAnimationMs has passed, so the
  // seven frames take over a second however often the window is painted.
  if (FrameTick - animationTick > static_cast<uint32_t>(kAnimationMs)) {
    animationTick = FrameTick;
    animationFrame = (animationFrame + 1) % kMercenaryFrames;
  }
  if (mode == kHouseMode) {
    // The position is passed without adding left and top, unlike the texts, so it does not follow
    // a change of the window's place by itself.
    DrawInterfacePicturePart(housePicture, 450, 260, pictureCell, true);
    return;
  }
  // Only hiring and collecting show a figure; the own and dismiss pages have texts alone.
  if ((mode != kHireMode && mode != kCollectMode) || mainrole == nullptr || DXDraw == nullptr) return;
  int32_t y = 300;
  // Some figures need another base line than 300: 10020, the figure of kind 2, is drawn at 315 and
  // 10386, that of kind 9, at 290. A new figure in the kinds' table may need its own case here.
  if (figure == 10020 || figure == 10238 || figure == 10317 || figure == 10320) y = 315;
  if (figure == 10386) y = 290;
  DrawFigureInRect(*mainrole, 550, y, this, figure, 4, 3, animationFrame, *DXDraw, TRect{}, 0);
}

// Refreshing on each paint lets the own page follow changes of the role's mercenary while the
// window is open. It must come before the texts and the figure, which read what it stores.
void Tfy_MercenaryForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  RefreshShown();
  DrawTexts();
  DrawFigure();
}

void Tfy_MercenaryForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const bool own = mode == kOwnMode;
  if (own) {
    // The text buttons are stored relative to the window, so the mouse is brought into the same
    // coordinates here and in MouseDown.
    const int32_t x = manager.mouseX - left;
    const int32_t y = manager.mouseY - top;
    for (const auto& [rect, text] : {std::pair{kMercenaryDismissText, GB("解雇佣兵")},
                                     std::pair{kMercenaryModeText, GB("更改行动模式")}}) {
      const bool hovered = MercenaryRectHolds(rect, x, y);
      DrawSmallWidgetText(left + rect.Left, top + rect.Top, hovered ? 0 : 1,
                          hovered ? kColourRed : kColourGreen, 0, rect.Width(), kMercenaryLineHeight, text);
    }
  }
  // One window serves all modes, so visibility is set on each paint. It is set before
  // PaintChildren, so that a change of mode takes effect in the same paint.
  confirmButton->SetVisible(!own);
  cancelButton->SetVisible(!own);
  previousButton->SetVisible(!own);
  nextButton->SetVisible(!own);
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// The two text buttons are no child controls, so their clicks are tested here, with the same
// rectangles that PaintAndHitTest draws.
void Tfy_MercenaryForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (mode != kOwnMode) return;
  RefreshShown();
  if (MercenaryRectHolds(kMercenaryDismissText, x - left, y - top)) {
    AskDismiss();
  } else if (MercenaryRectHolds(kMercenaryModeText, x - left, y - top) && fy_ListForm != nullptr) {
    fy_ListForm->OpenForMode(0);
  }
}

// The constructor has already made and added the action-mode list by the time the window itself is
// added. The global pointer is set before AddWindow is called.
Tfy_MercenaryForm& MercenaryWindow() {
  if (fy_MercenaryForm == nullptr) {
    fy_MercenaryForm = new Tfy_MercenaryForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(fy_MercenaryForm);
  }
  return *fy_MercenaryForm;
}

void OpenOwnMercenary(bool inBattle) {
  if (qo_Role == nullptr || qo_Role->CurMercenary() == nullptr) {
    PostTicker(GB("目前无佣兵跟随,无法使用此指令"), 0);
    return;
  }
  // The window is fetched even for a battle, where it is not opened: making it also makes the list
  // that OpenForMode needs.
  Tfy_MercenaryForm& window = MercenaryWindow();
  window.entries = {TMercenaryEntry{qo_Role->CurMercenaryId(), qo_Role->CurMercenaryName(),
                                    qo_Role->CurMercenaryLevel(), qo_Role->CurMercenaryExp(),
                                    qo_Role->CurMercenaryQi(), qo_Role->CurMercenaryMaxQi(),
                                    qo_Role->CurMercenaryMode()}};
  if (inBattle) {
    if (fy_ListForm != nullptr) fy_ListForm->OpenForMode(0);
  } else {
    window.OpenMode(Tfy_MercenaryForm::kOwnMode);
  }
}

// The list is filled before OpenMode, which takes the last page from it: ten kinds give indices 0
// to 9.
void OpenMercenaryHire() {
  Tfy_MercenaryForm& window = MercenaryWindow();
  window.requestedMode = Tfy_MercenaryForm::kHireMode;
  window.FillHireList();
  window.OpenMode(window.requestedMode);
}

// Only notes the wanted mode and hides the window. OpenMode is not called here, because the
// entries to show are not there yet.
void PrepareMercenaryCollect() {
  Tfy_MercenaryForm& window = MercenaryWindow();
  window.requestedMode = Tfy_MercenaryForm::kCollectMode;
  window.Close();
}

void HideMercenaryForm() {
  if (fy_MercenaryForm != nullptr && fy_MercenaryForm->visible && qo_MenuHandler != nullptr)
    qo_MenuHandler->QueueHide(fy_MercenaryForm);
}

// Deleting the window also deletes the list it made, whose destructor empties fy_ListForm. The
// second delete then meets a null pointer and does nothing, so no list is freed twice.
void FreeMercenaryForm() {
  // The windows being destroyed leave the window manager by themselves.
  delete fy_MercenaryForm;
  fy_MercenaryForm = nullptr;
  // A list that outlived the window that made it.
  delete fy_ListForm;
  fy_ListForm = nullptr;
}
