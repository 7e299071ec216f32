// The boarded-pet list: the game-clock days of boarding, the fee and the raised values, paging,
// collecting and drawing.
#include "features/companions/pet_list_form.h"

#include <algorithm>
#include <array>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_clock_texts.h"
#include "common/timers.h"
#include "features/companions/pet_trade_form.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/companion_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the boarded pets of the own role's five slots one at a time in a modal window and sends
// the request that collects the shown one. OpenPetListForm reuses the single window, and its Open
// runs Reset, which reads the slots, so they have to be filled before the call. shownSlot is the
// state that paging, drawing and collecting share; ShownSlot and ShownPet turn it into a record.
// Fee and raised values are worked out on each call from the boarding time and the current game
// clock, and the pet records stay unchanged.
Tfy_PetListForm* fy_PetListForm = nullptr;

namespace {

constexpr int32_t kBoardSlots = 5;
constexpr uint16_t kBoardNameColour = 0x07FF;
constexpr uint16_t kBoardPromptColour = 0xFD55;
constexpr int32_t kBoardLineHeight = 12;
constexpr int32_t kBoardLargeLineHeight = 24;
constexpr int32_t kBoardWrap = 200;
constexpr int32_t kBoardPromptWrap = 228;
constexpr uint8_t kBoardSickValue = 1;
constexpr uint8_t kBoardEmotionAngry = 3;
constexpr uint8_t kBoardEmotionSad = 4;
constexpr uint8_t kBoardEmotionHappy = 2;

// The flag exists for its initializer, which enters the window's class name in the factory during
// static initialization, before any form is opened.
const bool kPetListRegistered =
    RegisterWindowFactory("Tfy_PetListForm", []() -> Tqo_GrBasic* { return new Tfy_PetListForm; });

void BoardText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  DrawSmallWidgetText(x, y, 1, colour, 0, kBoardWrap, kBoardLineHeight, text);
}

void DrawBoardEmotion(int32_t x, int32_t y, uint8_t emotion) {
  switch (emotion) {
    case kBoardEmotionHappy:
      BoardText(x, y, kColourWhite, GB("高兴"));
      break;
    case kBoardEmotionAngry:
      BoardText(x, y, kColourRed, GB("愤怒"));
      break;
    case kBoardEmotionSad:
      BoardText(x, y, kColourYellow, GB("伤心"));
      break;
    // The normal mood has no case of its own: it lands here together with every code not listed
    // above.
    default:
      BoardText(x, y, kColourWhite, GB("正常"));
      break;
  }
}

}  // namespace

std::string BoardingDateText(uint32_t time) {
  return GameTimeToTextByMode(time, 1);
}

// Subtracts as on paper, borrowing 30 days or 12 months. From year 3, month 11, day 20 to year 4,
// month 2, day 5: the day becomes 35 and the month 1, then the month 13 and the year 3, which
// gives 2 x 30 + 15 = 75 days.
int32_t BoardedDays(uint32_t boarded, uint32_t now) {
  const TGameClockDate from = GameTimeToDate(boarded);
  const TGameClockDate to = GameTimeToDate(now);
  int64_t y1 = to.year;
  int64_t m1 = to.month;
  int64_t d1 = to.day;
  if (d1 < from.day) {
    d1 += 30;
    m1 -= 1;
  }
  // Runs after the day borrow because that may have lowered the month below the starting one.
  if (m1 < from.month) {
    m1 += 12;
    y1 -= 1;
  }
  // An earlier date within the same year ends here too, since its borrow has already taken the
  // year one below the start. An earlier hour of the same day still counts as 0 days.
  if (y1 < from.year) return -1;
  // At most 124,275 years of 360 days: well within 32 bits.
  return static_cast<int32_t>((y1 - from.year) * 360 + (m1 - from.month) * 30 + (d1 - from.day));
}

uint32_t CurrentGameClock() {
  if (SceneServices == nullptr) return 0;
  const TGameDate date = SceneServices->GameDate();
  // The sum is built in 64 bits so that a large year cannot overflow before the clamp brings it
  // into the unsigned 32-bit range of a boarding time.
  const int64_t quarters = int64_t{date.year} * kGameQuartersPerYear +
                           int64_t{date.month} * kGameQuartersPerMonth +
                           int64_t{date.day} * kGameQuartersPerDay +
                           int64_t{date.period} * kGameQuartersPerDoubleHour + date.quarter;
  return static_cast<uint32_t>(std::clamp<int64_t>(quarters, 0, UINT32_MAX));
}

uint32_t BoardingTimeOf(const TPetRecord& pet) {
  return static_cast<uint32_t>(pet.boardingTime);
}

// The shared figure-choice layout supplies two buttons: its ok button collects and its cancel
// button closes. The click handlers capture this window, so they must not run after it is freed.
Tfy_PetListForm::Tfy_PetListForm() {
  const TOkCancelButtons buttons = SetUpFigureChoiceWindow(this, 100, 60, false);
  collectButton = buttons.ok;
  cancelButton = buttons.cancel;
  collectButton->onClick = [this](TObject*, int32_t) { CollectClick(); };
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(552, 30, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  previousButton = MakePictureButton(this, false, 30, 310, 25, 25, "map011");
  previousButton->onClick = [this](TObject*, int32_t) { PreviousPet(); };
  nextButton = MakePictureButton(this, false, 545, 310, 25, 25, "map012");
  nextButton->onClick = [this](TObject*, int32_t) { NextPet(); };
}

Tfy_PetListForm::~Tfy_PetListForm() {
  if (fy_PetListForm == this) fy_PetListForm = nullptr;
}

// shownSlot counts from 1 and the array from 0, hence the subtraction; the range check keeps slot
// 0 from wrapping to a huge index.
const TPetRecord* Tfy_PetListForm::ShownSlot() const {
  if (qo_Role == nullptr || shownSlot < 1 || shownSlot > kBoardSlots) return nullptr;
  return &qo_Role->Pets[static_cast<size_t>(shownSlot - 1)];
}

const TPetRecord* Tfy_PetListForm::ShownPet(int32_t* kind) const {
  const TPetRecord* slot = ShownSlot();
  if (slot == nullptr || slot->inUse == 0) return nullptr;
  const TPetRecord& pet = *slot;
  const size_t index = static_cast<size_t>(shownSlot - 1);
  // Kinds lie in an array parallel to the records, so both must be read with the same index.
  if (kind != nullptr) *kind = qo_Role->PetKinds[index];
  return &pet;
}

// An empty slot leaves the figure as it was, which is why Reset sets it to 0 before calling this.
void Tfy_PetListForm::ShowSlotFigure() {
  int32_t kind = 0;
  if (ShownPet(&kind) != nullptr) figure = Tqo_Role::PetItemFigure(static_cast<uint16_t>(kind));
}

void Tfy_PetListForm::Open() {
  Reset();
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  }
  SetVisible(true);
}

void Tfy_PetListForm::Close() {
  // Without a window manager there is no modality to end and no queue to hide through, so the
  // window is hidden directly.
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->QueueHide(this);
}

void Tfy_PetListForm::Reset() {
  shownSlot = 1;
  figure = 0;
  interval = 150;
  direction = 5;
  // Frame 0 is stamped with the current tick, so the animation starts counting from the opening
  // and not from an earlier showing.
  animation = TPetFigureAnimation{0, FrameTick};
  ShowSlotFigure();
  boardedCount = 0;
  // The count is already 0 at this point, so without an own role NextPet cannot leave slot 1.
  if (qo_Role == nullptr) return;
  for (const TPetRecord& pet : qo_Role->Pets)
    if (pet.inUse == 1) ++boardedCount;
}

void Tfy_PetListForm::PreviousPet() {
  if (shownSlot <= 1) return;
  --shownSlot;
  ShowSlotFigure();
}

void Tfy_PetListForm::NextPet() {
  // The count serves as the number of the last slot, which holds because the list fills the slots
  // from 1 without gaps.
  if (shownSlot >= boardedCount) return;
  ++shownSlot;
  ShowSlotFigure();
}

int32_t Tfy_PetListForm::CollectFee(uint32_t boardingTime) {
  const int32_t days = BoardedDays(boardingTime, CurrentGameClock());
  return days < 0 ? -1 : days * kFeePerDay;
}

// The -1 of a clock that lies behind is passed on; RaisedValue later treats it as no gain.
int32_t Tfy_PetListForm::TamenessGain(uint32_t boardingTime) {
  const int32_t days = BoardedDays(boardingTime, CurrentGameClock());
  return days < 0 ? -1 : std::min(days, kTamenessCap);
}

int32_t Tfy_PetListForm::MoodGain(uint32_t boardingTime) {
  const int32_t days = BoardedDays(boardingTime, CurrentGameClock());
  return days < 0 ? -1 : std::min(days, kMoodCap);
}

// A mood of 40 after 10 days reads as 50, normal. Since boarding lifts a mood to 65 at most, happy
// appears only for a pet whose stored mood is already above 75.
uint8_t Tfy_PetListForm::ShownEmotion(uint8_t mood, uint32_t boardingTime) {
  const int32_t raised = RaisedValue(mood, MoodGain(boardingTime), kMoodCap);
  return Tfy_PetTradeForm::MoodToEmotion(static_cast<uint8_t>(std::clamp(raised, 0, 255)));
}

// With cap 50, a value of 48 and a gain of 10 give 50, while a value of 60 stays 60: without the
// first test the minimum would pull it down to the cap.
int32_t Tfy_PetListForm::RaisedValue(uint8_t value, int32_t gain, int32_t cap) {
  if (value >= cap) return value;
  return std::min(value + std::max(gain, 0), cap);
}

void Tfy_PetListForm::CollectClick() {
  const TPetRecord* slot = ShownSlot();
  // The fee is taken afresh at the click, so it can exceed the one drawn earlier if a game day has
  // passed since.
  fee = slot != nullptr ? CollectFee(BoardingTimeOf(*slot)) : 0;
  const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0u;
  // The negative fee is tested first because the cast would turn -1 into 4294967295, which hardly
  // any purse could cover. After 75 days the fee is 750: 750 in money sends the request, 749
  // brings the notice.
  if (fee < 0 || money >= static_cast<uint32_t>(fee)) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendQPetListCmd(shownSlot);
  } else {
    PostTicker(GB("银两不足,无法领取Q宝"), 0);
  }
  Close();
}

void Tfy_PetListForm::DrawPetInfo() {
  const TPetRecord* pet = ShownPet();
  if (pet == nullptr) return;
  const int32_t x = left;
  const int32_t y = top;
  const int32_t nameBytes = static_cast<int32_t>(pet->name.size());
  // Centres the name in a field 168 wide that starts at 290, counting 14 per byte: 8 bytes take
  // 112, leaving 28 on the left, so the text starts at 318. A name above 12 bytes begins left of
  // the field.
  DrawWidgetText(2, x + (168 - 14 * nameBytes) / 2 + 290, y + 275, 1, kBoardNameColour, 0, kBoardWrap,
                 kBoardLargeLineHeight, pet->name, 1);
  DrawSmallWidgetText(x + 206, y + 44, 1, kBoardPromptColour, 0, kBoardPromptWrap, kBoardLineHeight,
                      GB("请选择你要领取的Q宝"));
  BoardText(x + 488, y + 90, kColourGreen, Format("%u/%u", shownSlot, boardedCount));
  const uint32_t boarded = BoardingTimeOf(*pet);
  // Labels start at 80 and values at 140 by default; the longer growth-points label passes 160 so
  // that its value stands clear of it.
  const auto row = [x, y](int32_t dy, const std::string& label, int32_t value, int32_t valueX = 140) {
    BoardText(x + 80, y + dy, kColourYellow, label);
    BoardText(x + valueX, y + dy, kColourWhite, Format("%d", value));
  };
  // Of the numeric rows only tameness is raised for boarding; those below show the stored values.
  row(95, GB("驯服度"), RaisedValue(pet->tameness, TamenessGain(boarded), kTamenessCap));
  row(115, GB("成长值"), pet->growth);
  row(135, GB("饱食度"), pet->fullness);
  row(155, GB("疲劳值"), pet->fatigue);
  row(175, GB("学习力"), pet->learning);
  row(195, GB("力量"), pet->strength);
  row(215, GB("体能"), pet->stamina);
  row(235, GB("速度"), pet->speed);
  BoardText(x + 80, y + 255, kColourYellow, GB("情绪"));
  DrawBoardEmotion(x + 140, y + 255, ShownEmotion(pet->mood, boarded));
  BoardText(x + 80, y + 275, kColourYellow, GB("状态"));
  if (pet->sickness == kBoardSickValue)
    BoardText(x + 140, y + 275, kColourRed, GB("生病"));
  else
    BoardText(x + 140, y + 275, kColourWhite, GB("正常"));
  row(295, GB("成长点数"), pet->growthPoints, 160);
  BoardText(x + 280, y + 95, kColourYellow, GB("寄养时间"));
  BoardText(x + 360, y + 95, kColourWhite, BoardingDateText(boarded));
  BoardText(x + 280, y + 115, kColourYellow, GB("领取金额"));
  // A clock behind the boarding time shows the fee -1, with which the collect message goes out.
  BoardText(x + 360, y + 115, kColourWhite, Format("%d", CollectFee(boarded)));
}

void Tfy_PetListForm::DrawPetFigure() {
  const TPetRecord* pet = ShownPet();
  // Without a pet the last interval is reused, so the figure keeps its pace.
  const int32_t frameInterval = pet != nullptr ? PetFigureInterval(pet->sickness, pet->emotion) : interval;
  // The call below needs its leading colons: inside this method the bare name would find the
  // member, which takes no arguments.
  interval = static_cast<uint16_t>(frameInterval);
  ::DrawPetFigure(TPetFigureWindow::BoardedList, figure, left, top, frameInterval, animation);
}

void Tfy_PetListForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void Tfy_PetListForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The background is painted first, since anything drawn before it would be covered.
  Paint();
  DrawPetInfo();
  DrawPetFigure();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenPetListForm() {
  // Made once and kept for the run; registered again with a window manager that does not hold it.
  if (fy_PetListForm == nullptr) fy_PetListForm = new Tfy_PetListForm;
  if (qo_MenuHandler != nullptr && !qo_MenuHandler->IsRegistered(fy_PetListForm))
    qo_MenuHandler->AddWindow(fy_PetListForm);
  fy_PetListForm->Open();
}

void FreePetListForm() {
  // The manager has to let go of the window before the delete, or it would keep a pointer to freed
  // memory.
  if (fy_PetListForm != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(fy_PetListForm);
  // The destructor empties the global.
  delete fy_PetListForm;
}
