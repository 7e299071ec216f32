// The inner-force, newcomer-guide and birthday picker windows.
#include "hud/choice_forms.h"

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "hud/account_window_parts.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/organisation_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Both pointers are set by the Open functions at the end of each window's section and reset by the
// destructors. An instance made through the window factory does not set them.
Tqo_InpowerForm* qo_InpowerForm = nullptr;
Tqo_NewInfoForm* qo_NewInfoForm = nullptr;

namespace {

constexpr uint16_t kTextColour = kColourNearBlack;
constexpr uint16_t kHoverText = kColourBlue;
constexpr uint16_t kHoverBack = kColourGreen;
constexpr uint16_t kChosenColour = kColourRed;
constexpr uint16_t kPickerHoverText = kColourGreen;
constexpr uint16_t kPickerHoverBack = kColourRed;
// Topic 2 shows three pages.
constexpr int32_t kSchoolTopic = 2;
constexpr int32_t kSchoolPages = 3;

// The fields run entries, columns, origin, step, cell size. Here entry 3 falls in column 0 of row
// 1, so its cell starts at (20, 65) in the window.
constexpr TChoiceGrid kInnerForceGrid{10, 2, 20, 45, 110, 20, 96, 16};
constexpr TChoiceGrid kGuideGrid{Tqo_NewInfoForm::kTopicCount, 2, 30, 25, 100, 20, 64, 16};
// With a single column the column index is always 0, so the horizontal step of 0 has no effect.
constexpr TChoiceGrid kMonthGrid{12, 1, 12, 4, 0, 18, 16, 15};
constexpr TChoiceGrid kDayGrid{30, 5, 15, 17, 20, 20, 16, 13};

// This table is indexed from 1 like the grid entries, while kTopicTexts starts at 0 and needs
// entry - 1.
constinit const TextTable<1, 10> kInnerForceTexts{"一成功力", "二成功力", "三成功力", "四成功力", "五成功力",
                                                  "六成功力", "七成功力", "八成功力", "九成功力", "十成功力"};
constinit const TextTable<0, Tqo_NewInfoForm::kTopicCount> kTopicTexts{
    "注意事项", "新手说明", "门派介绍", "武功介面", "装备介面", "指令介面", "系统介面",
    "学习武功", "生活技能", "安全交易", "商店买卖", "物品拍卖", "组织说明"};

// Registration runs while the program's statics are initialised. The && chain stops at the first
// call that returns false, leaving the later windows unregistered.
const bool kRegistered =
    RegisterWindowFactory("Tqo_InpowerForm", []() -> Tqo_GrBasic* { return new Tqo_InpowerForm; }) &&
    RegisterWindowFactory("Tqo_NewInfoForm", []() -> Tqo_GrBasic* { return new Tqo_NewInfoForm; }) &&
    RegisterWindowFactory("Tqo_MonthPop", []() -> Tqo_GrBasic* { return new Tqo_MonthPop; }) &&
    RegisterWindowFactory("Tqo_DatePop", []() -> Tqo_GrBasic* { return new Tqo_DatePop; });

template <typename TButton>
TButton* MakeButton(Tqo_Form* parent, int32_t left, int32_t top, std::string_view picture) {
  return MakePictureButton<TButton>(parent, left, top, 48, 20, picture);
}

// The entries of a window's grid: hovered blue on green, chosen red, the others dark.
void PaintChoices(const Tqo_Form& window, const TChoiceGrid& grid, int32_t chosen, int32_t wrap,
                  const auto& textOf) {
  // The hover is worked out afresh at each paint. Without a window manager it is 0, which matches
  // no entry because entries count from 1.
  const int32_t hovered = qo_MenuHandler != nullptr ? grid.EntryAt(qo_MenuHandler->MouseX() - window.left,
                                                                   qo_MenuHandler->MouseY() - window.top)
                                                    : 0;
  for (int32_t entry = 1; entry <= grid.entries; ++entry) {
    uint16_t colour = kTextColour;
    uint16_t back = 0;
    // Hover is tested first, so the chosen entry loses its red while the pointer is on it.
    if (entry == hovered) {
      colour = kHoverText;
      back = kHoverBack;
    } else if (entry == chosen) {
      colour = kChosenColour;
    }
    DrawWidgetText(0, window.left + grid.TextX(entry), window.top + grid.TextY(entry), 1, colour, back, wrap,
                   18, textOf(entry));
  }
}

}  // namespace

int32_t TChoiceGrid::EntryAt(int32_t x, int32_t y) const {
  for (int32_t entry = 1; entry <= entries; ++entry) {
    const int32_t left = TextX(entry);
    const int32_t top = TextY(entry);
    // The right and bottom edges are exclusive. In kDayGrid the point (36, 40) gives 7, whose cell
    // spans x 35..50 and y 37..49; the strips between cells belong to no entry.
    if (x >= left && x < left + width && y >= top && y < top + height) return entry;
  }
  return 0;
}

// --- Tqo_InpowerForm

Tqo_InpowerForm::Tqo_InpowerForm() {
  PlaceAccountWindow(*this, 290, 220, 238, 200);
  background_ = FindInterfacePictureId("add003");
  okButton = MakeButton<Tqo_ModalButton>(this, 50, 155, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakeButton<Tqo_ModalButton>(this, 135, 155, "yes002");
}

Tqo_InpowerForm::~Tqo_InpowerForm() {
  // Only the shared instance clears the pointer, so destroying a factory-made one leaves it
  // intact.
  if (qo_InpowerForm == this) qo_InpowerForm = nullptr;
}

void Tqo_InpowerForm::LoadCurrent() {
  // Without an own character the previous choice stays.
  if (qo_Role != nullptr) chosenRatio = qo_Role->InnerForceValue;
}

void Tqo_InpowerForm::Confirm() {
  // Must be tested before the role's value is overwritten below; it also makes a second OK with
  // the same ratio do nothing.
  if (qo_Role == nullptr || chosenRatio == qo_Role->InnerForceValue) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendInnerForceKind(chosenRatio);
  // Guards the table index: 70 reads entry 7. Any other value is still sent and stored, just not
  // announced.
  if (chosenRatio >= 10 && chosenRatio <= 100 && chosenRatio % 10 == 0)
    PostTicker(GB("设定内力为") + kInnerForceTexts[chosenRatio / 10]);
  qo_Role->InnerForceValue = chosenRatio;
}

void Tqo_InpowerForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  // The division turns 10..100 into entries 1..10; a ratio below 10 gives 0 and marks nothing.
  PaintChoices(*this, kInnerForceGrid, chosenRatio / 10, 128,
               [](int32_t entry) -> const std::string& { return kInnerForceTexts[entry]; });
}

void Tqo_InpowerForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t entry = kInnerForceGrid.EntryAt(x - left, y - top);
  // At most 10 * 10 = 100, so the cast loses nothing. A click outside the cells keeps the choice.
  if (entry != 0) chosenRatio = static_cast<uint8_t>(10 * entry);
}

void OpenInpowerForm() {
  if (qo_InpowerForm == nullptr) {
    qo_InpowerForm = new Tqo_InpowerForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_InpowerForm);
  }
  // Reloading on every opening drops a pick that was never confirmed with OK.
  qo_InpowerForm->LoadCurrent();
  if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueShow(qo_InpowerForm);
}

// --- Tqo_NewInfoForm

Tqo_NewInfoForm::Tqo_NewInfoForm() {
  PlaceAccountWindow(*this, 290, 180, 238, 210);
  background_ = FindInterfacePictureId("add005");
  // The window itself draws the guide pictures, and only while it is visible, so it has to remain
  // visible after OK.
  okButton = MakeButton<Tqo_Button>(this, 50, 165, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakeButton<Tqo_ModalButton>(this, 135, 165, "yes002");
}

Tqo_NewInfoForm::~Tqo_NewInfoForm() {
  if (qo_NewInfoForm == this) qo_NewInfoForm = nullptr;
}

std::string Tqo_NewInfoForm::PictureName(int32_t topic, int32_t pageIndex, bool simplified) {
  std::string name;
  // From topic 9 on the number has two digits: topic 8 gives "n009_1", topic 9 "n010_1".
  if (topic >= 9) {
    name = Format("n0%d_1", topic + 1);
  } else if (topic == kSchoolTopic) {
    name = Format("n003_%d", pageIndex + 1);
  } else {
    name = Format("n00%d_1", topic + 1);
    // Replaced before the suffix is added, so the simplified form becomes "n201s".
    if (name == "n002_1") name = "n201";
  }
  if (simplified) name += "s";
  return name;
}

void Tqo_NewInfoForm::LoadPage() {
  guidePicture = FindInterfacePictureId(PictureName(chosenTopic, page, IsSimplifiedChinese(false)));
}

void Tqo_NewInfoForm::Confirm() {
  // Returns with showing untouched, so the topic list stays in place.
  if (chosenTopic == kFeatureGuideTopic) {
    // The organisation features are explained by the feature guide, not by a picture; no feature is
    // chosen here, so its message box opens the one last chosen from the command menu.
    if (OrganisationServices != nullptr) OrganisationServices->OpenFeatureGuide(0);
    return;
  }
  // The page is not reset here; this relies on NextPicture having put it back to 0.
  showing = 1;
  LoadPage();
}

void Tqo_NewInfoForm::NextPicture() {
  if (chosenTopic != kSchoolTopic) {
    showing = 0;
    return;
  }
  // For the school topic, OK shows "n003_1", two clicks bring "n003_2" and "n003_3", and the third
  // click makes page 3, which returns to the list.
  ++page;
  if (page >= kSchoolPages) {
    showing = 0;
    page = 0;
  } else {
    LoadPage();
  }
}

void Tqo_NewInfoForm::Paint() {
  if (showing != 0) return;
  DrawInterfacePicture(background_, left, top, true);
  PaintChoices(*this, kGuideGrid, chosenTopic + 1, 128,
               [](int32_t entry) -> const std::string& { return kTopicTexts[entry - 1]; });
}

void Tqo_NewInfoForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  if (showing == 0) {
    Tqo_Form::PaintAndHitTest(manager);
    return;
  }
  // The guide picture covers the whole screen and takes the mouse wherever it is.
  manager.ClaimHover(this);
  // The children go first so that the picture, drawn from the screen's corner instead of the
  // window's, covers the buttons.
  PaintChildren(manager);
  DrawInterfacePicture(guidePicture, 0, 0, false);
}

// Follows the same visible and showing cases as PaintAndHitTest; keep the two in step.
void Tqo_NewInfoForm::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  if (showing == 0) {
    Tqo_Form::HitTest(manager);
    return;
  }
  manager.ClaimHover(this);
}

void Tqo_NewInfoForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // While a picture shows, the click position is ignored and no topic can be picked.
  if (showing != 0) {
    NextPicture();
    return;
  }
  const int32_t entry = kGuideGrid.EntryAt(x - left, y - top);
  if (entry != 0) chosenTopic = entry - 1;
}

void Tqo_NewInfoForm::RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (showing != 0) NextPicture();
}

void OpenNewInfoForm() {
  if (qo_NewInfoForm == nullptr) {
    qo_NewInfoForm = new Tqo_NewInfoForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_NewInfoForm);
  }
  // Nothing is reset on reopening, so the topic picked last is still marked.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueShow(qo_NewInfoForm);
}

// --- Tqo_MonthPop and Tqo_DatePop

Tqo_BirthPop::Tqo_BirthPop(bool month) : isMonth(month) {
  // The bounds must enclose the matching grid: month 12 ends at y 4 + 11 * 18 + 15 = 217 of 220,
  // and day 30 at x 111 of 130 and y 130 of 150.
  if (month) {
    SetBounds(194, 187, 40, 220);
    pictureId = FindInterfacePictureId("new011");
  } else {
    SetBounds(313, 187, 130, 150);
    pictureId = FindInterfacePictureId("new012");
  }
  tag = 1;
}

// Painting and clicking both take their cells from here, so the highlighted number is the one a
// click picks.
const TChoiceGrid& Tqo_BirthPop::Grid() const {
  return isMonth ? kMonthGrid : kDayGrid;
}

void Tqo_BirthPop::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  DrawInterfacePicture(pictureId, left, top, true);
  const TChoiceGrid& grid = Grid();
  const int32_t hovered = grid.EntryAt(manager.MouseX() - left, manager.MouseY() - top);
  for (int32_t entry = 1; entry <= grid.entries; ++entry) {
    // Only the number under the pointer is highlighted; the one held in tag gets no mark.
    const bool under = entry == hovered;
    DrawWidgetText(0, left + grid.TextX(entry), top + grid.TextY(entry), 1,
                   under ? kPickerHoverText : kTextColour, under ? kPickerHoverBack : 0, 20, 15,
                   Format("%2d", entry));
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tqo_BirthPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t entry = Grid().EntryAt(x - left, y - top);
  // A click in a gap keeps the earlier number, so tag never becomes 0 here.
  if (entry != 0) tag = entry;
}
