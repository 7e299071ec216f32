// The child visit view TDox_ViewChild: opening by mode, paging, the texts of the shown child, drawing,
// and the behaviour of the figure in its room.
#include "features/social/child_view.h"

#include <algorithm>
#include <cmath>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/kit/menu_utilities.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "media/figure_drawing.h"
#include "media/role_appearance.h"
#include "media/sound_player.h"
#include "platform/clock.h"
#include "services/list_window_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the children of one message in a window, one at a time, while the shown child's figure
// plays a small scene. Open filters the records, or hands grown children to a list window and
// closes; ShowChild then fills the texts and starts the figure spinning. Each Paint runs Tick,
// which switches the figure between spinning, walking, resting and being away, while NextTarget
// picks its goals and StepWalk places it between them. Visit times arrive separately and are
// matched by child number. Close frees the view, so no member may be touched after it.
TDox_ViewChild* Dox_ViewChild = nullptr;

namespace {

// The constant exists for its initialiser, which registers the class name with the window factory.
const bool kViewChildRegistered =
    RegisterWindowFactory("TDox_ViewChild", []() -> Tqo_GrBasic* { return new TDox_ViewChild; });

constexpr uint16_t kViewLabelColour = 0x001F;
constexpr uint16_t kViewTextColour = 0xFFFF;
constexpr int32_t kViewLine = 16;
constexpr int32_t kViewSpeechWrap = 192;
constexpr int32_t kViewTakeBackKind = 255;
constexpr int32_t kViewTakeBackList = 117;
constexpr uint8_t kViewGrownStage = 5;
// Compared with >, so full love starts at 16 sixteenths, which is 100 %; 15 still counts as less.
constexpr uint8_t kViewFullIntimacy = 15;

// The figure's start by stage 1 to 4.
constexpr TDox_ViewChild::TPoint16 kViewStarts[4] = {{120, 260}, {115, 270}, {115, 260}, {115, 260}};
// The baby's play spots, already moved by (+25, +150).
constexpr TDox_ViewChild::TPoint16 kViewBabySpots[6] = {{50, 175},  {181, 175}, {50, 252},
                                                        {181, 252}, {50, 326},  {181, 326}};
// The two ways out of the room.
constexpr TDox_ViewChild::TPoint16 kViewWaysOut[2][3] = {{{30, 0}, {500, 0}, {550, 589}},
                                                         {{480, 0}, {0, 0}, {0, 589}}};
// Where the figure comes back after its dash out.
constexpr TDox_ViewChild::TPoint16 kViewReturn = {120, 260};

struct TViewLabel {
  int32_t y;
  const char* text;
};
constexpr TViewLabel kViewLabels[] = {{60, "姓名:"},
                                      {85, "性别:"},
                                      {110, "生日:"},
                                      {135, "父亲名字:"},
                                      {160, "母亲名字:"},
                                      {185, "监护人:"},
                                      {210, "父亲对小孩的亲密度:"},
                                      {235, "母亲对小孩的亲密度:"},
                                      {260, "父亲上次探视时间:"},
                                      {285, "母亲上次探视时间:"}};

// The view shows stages 1 to 4; a stage outside them shows as the nearest one.
uint8_t ViewStage(uint8_t stage) {
  // Stage 0 becomes 1 and stage 9 becomes 4, which keeps stage - 1 inside kViewStarts.
  return std::clamp<uint8_t>(stage, 1, 4);
}

const std::string& ParentCallText() {
  return qo_Role != nullptr && qo_Role->Sex == 1 ? GB("Pa..Pa..") : GB("Ma..Ma..");
}

void ViewNotice(int32_t mode) {
  PostTicker(mode == TDox_ViewChild::kTakeBackMode ? GB("目前没有成年小孩可以领回")
                                                   : GB("目前没有未成年小孩可以探视"));
}

// The take-back list's text: per child "@#@" flag "@#@" number "@#@" name.
std::string TakeBackText(const std::vector<TChildViewRecord>& records) {
  // A child with number 7, a set flag and the name Li gives "@#@1@#@7@#@Li". The text stays empty
  // when no record is at stage 5, and Open takes that as nothing to take back.
  std::string text;
  for (const TChildViewRecord& record : records) {
    if (record.stage != kViewGrownStage) continue;
    text += "@#@";
    text += record.takeBack != 0 ? "1" : "0";
    text += "@#@" + Format("%d", int32_t{record.number}) + "@#@" + record.name;
  }
  return text;
}

}  // namespace

TDox_ViewChild::TDox_ViewChild() {
  SetUpPictureWindow(this, 180, 70, 500, 399, "clrball3");
  framePicture = FindInterfacePictureId("lote02");
  floorPicture = FindInterfacePictureId("clrball4");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 474, 9, 16, 16, "cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { Close(); };
  previousButton = MakePictureButton(this, false, 50, 320, 25, 25, "map011");
  previousButton->onPress = [this](TObject*, TShiftState, int32_t) { ShowPrevious(); };
  nextButton = MakePictureButton(this, false, 160, 320, 25, 25, "map012");
  nextButton->onPress = [this](TObject*, TShiftState, int32_t) { ShowNext(); };
}

TDox_ViewChild::~TDox_ViewChild() {
  // The factory can build further instances, so the global is emptied only when it points at this
  // one.
  if (Dox_ViewChild == this) Dox_ViewChild = nullptr;
}

void TDox_ViewChild::Close() {
  CloseOpenedWindow(this, Dox_ViewChild);
}

// An empty list gives a notice in whichever mode, while a mode that is neither take back nor visit
// closes silently once records were found. Each early Close ends in a return without touching a
// member, because the object is gone by then.
void TDox_ViewChild::Open(int32_t mode, std::string_view body) {
  // A body that ends before its last announced record cannot be read: the view closes without a word.
  if (!HoldsAllChildViewRecords(body)) {
    Close();
    return;
  }
  std::vector<TChildViewRecord> records = ReadChildViewRecords(body);
  if (records.empty()) {
    ViewNotice(mode);
    Close();
    return;
  }
  if (mode == kTakeBackMode) {
    // The text is built from the local records; after Close only locals, the parameter and globals
    // are used.
    const std::string text = TakeBackText(records);
    Close();
    if (text.empty()) {
      ViewNotice(mode);
    } else if (ListWindowServices != nullptr) {
      ListWindowServices->ShowServerChoiceList(kViewTakeBackKind, kViewTakeBackList, text);
    }
    return;
  }
  if (mode != kVisitMode) {
    Close();
    return;
  }
  children.clear();
  for (TChildViewRecord& record : records) {
    if (record.stage == kViewGrownStage) {
      // Father 16 and mother 16 drops the child; father 16 and mother 15 keeps it, lowered to
      // stage 4, the highest stage that has a start point.
      if (record.fatherIntimacy > kViewFullIntimacy && record.motherIntimacy > kViewFullIntimacy) continue;
      record.stage = 4;
    }
    // The record is moved out, so records must not be read again after this loop.
    children.push_back(std::move(record));
  }
  if (children.empty()) {
    ViewNotice(mode);
    Close();
    return;
  }
  childCount = static_cast<uint8_t>(std::min<size_t>(children.size(), UINT8_MAX));
  // The child is set before the window is shown, so that the first paint finds its texts and
  // figure.
  ShowChild(0);
  ShowOpenedWindow(this);
  previousButton->SetVisible(false);
  nextButton->SetVisible(children.size() > 1);
}

void TDox_ViewChild::SetVisitTimes(std::string_view body) {
  // The times of all children in the message are kept, because ShowChild looks them up again at
  // each page turn. They may therefore arrive before or after a child is shown.
  visitTimes = ReadChildVisitTimes(body);
  RefreshVisitTexts();
}

void TDox_ViewChild::ShowPrevious() {
  if (shownChild == 0) return;
  ShowChild(shownChild - 1);
  // A step back leaves at least one child after the shown one, so this button needs no test.
  nextButton->SetVisible(true);
  previousButton->SetVisible(shownChild > 0);
}

void TDox_ViewChild::ShowNext() {
  if (shownChild + 1 >= static_cast<int32_t>(children.size())) return;
  ShowChild(shownChild + 1);
  previousButton->SetVisible(true);
  nextButton->SetVisible(shownChild + 1 < static_cast<int32_t>(children.size()));
}

int32_t TDox_ViewChild::FigureOf(uint8_t stage, uint8_t sex) {
  const uint8_t s = ViewStage(stage);
  // Boys run from 10590 to 10593. A boy of stage 1 gets 10590, which is kBabyFigure, so both sexes
  // share the baby; girls of stage 2 to 4 get 10594 to 10596.
  if (sex == 1) return 10589 + s;
  return s == 1 ? kBabyFigure : 10592 + s;
}

std::string TDox_ViewChild::IntimacyText(uint8_t sixteenths) {
  // Multiplied before dividing, and the remainder is cut: 15 gives 1500 / 16 = 93, 16 gives 100.
  // Nothing caps the value, so 20 shows 125 %.
  return Format("%d", int32_t{sixteenths} * 100 / 16) + " %";
}

std::string TDox_ViewChild::VisitText(double moment) {
  constexpr double kMsPerDay = 86400000.0;
  // Days of 0001-01-01 and 9999-12-31, the dates a date-time value can hold.
  constexpr double kLastDay = 2958466.0;
  // NaN needs its own test, because a comparison such as moment < 1 is false for it.
  if (std::isnan(moment) || moment < 1) return GB("没有探视过");
  if (!(moment < kLastDay)) return {};
  // Rounding to whole milliseconds before dividing keeps a time such as 18:00 from slipping to
  // 17:59 through an inexact fraction. A fraction of .75 leaves 64800000 ms of the day: 64800000 /
  // 3600000 = 18 hours and 1080 % 60 = 0 minutes. Seconds are dropped, not rounded.
  const auto ms = static_cast<int64_t>(std::nearbyint(moment * kMsPerDay));
  const int64_t perDay = static_cast<int64_t>(kMsPerDay);
  int64_t year = 0;
  unsigned month = 0, day = 0;
  CivilFromDays(ms / perDay + kDateTimeEpochDays, &year, &month, &day);
  const int64_t time = ms % perDay;
  return Format("%lld/%u/%u,%02lld:%02lld", static_cast<long long>(year), month, day,
                static_cast<long long>(time / 3600000), static_cast<long long>(time / 60000 % 60));
}

void TDox_ViewChild::RefreshVisitTexts() {
  // Cleared first, so a child without a record shows blank fields rather than the words for never
  // visited. If two records carry the same number, the first one counts.
  fatherVisit.clear();
  motherVisit.clear();
  if (shownChild >= children.size()) return;
  const uint16_t number = children[shownChild].number;
  for (const TChildVisitTimes& times : visitTimes) {
    if (times.number != number) continue;
    fatherVisit = VisitText(times.fatherVisit);
    motherVisit = VisitText(times.motherVisit);
    return;
  }
}

void TDox_ViewChild::ShowChild(int32_t index) {
  // An index outside the list leaves the shown child and its figure as they are.
  if (index < 0 || static_cast<size_t>(index) >= children.size()) return;
  shownChild = static_cast<uint16_t>(index);
  const TChildViewRecord& child = children[shownChild];
  const uint8_t stage = ViewStage(child.stage);
  const bool boy = child.sex == 1;
  figureId = FigureOf(stage, child.sex);
  sexWord = boy ? GB("男") : GB("女");
  posX = kViewStarts[stage - 1].x;
  posY = kViewStarts[stage - 1].y;
  if (stage == 1) {
    // The spots fill points 1 to 6. Stages 3 and 4 set none, because Tick never sends their
    // figures walking.
    std::copy(std::begin(kViewBabySpots), std::end(kViewBabySpots), points.begin() + 1);
  } else if (stage == 2) {
    for (int32_t i = 1; i <= 6; ++i) {
      points[i] = {static_cast<int16_t>(55 + Random(430)), 417};
    }
  }
  speech = ParentCallText();
  action = kActionWalk;
  away = false;
  if (stage <= 2) {
    turnTarget = static_cast<uint8_t>(1 + Random(3));
  } else if (stage == 3) {
    turnTarget = static_cast<uint8_t>(1 + Random(5));
  } else if (boy) {
    // Stage 4 gets no turnTarget: Tick has no branch for its figures, so they keep turning until
    // another child is shown.
    action = kActionStill;
    speech = GB("我要做一位大侠");
  } else {
    speech = GB("我是一个乖乖女");
  }
  guardianName = child.guardian == 1 ? child.motherName : child.fatherName;
  // A birthday that GameTimeToText has no text for leaves the field blank.
  birthdayText = GameTimeToText(static_cast<uint32_t>(child.birthday)).value_or(std::string());
  fatherIntimacy = IntimacyText(child.fatherIntimacy);
  motherIntimacy = IntimacyText(child.motherIntimacy);
  RefreshVisitTexts();
  ChooseWayOut();
  turns = 0;
  // The spin branch in Tick stops counting once spinDone is set, so a figure shown after a
  // finished spin would never start walking without this.
  spinDone = false;
  frameNumber = 0;
  behaviour = kSpinning;
  lastSpot = 0;
}

void TDox_ViewChild::ChooseWayOut() {
  const auto& way = kViewWaysOut[Random(2)];
  // Fills points 7 to 9, which NextTarget reads as 6 + wayOutStep for steps 1 to 3.
  std::copy(std::begin(way), std::end(way), points.begin() + 7);
}

void TDox_ViewChild::Tick() {
  // One reading of the clock serves the whole step. The differences are unsigned, so they stay
  // right when the 32-bit counter wraps.
  const uint32_t now = FrameTick;
  if (now - frameTime > kFrameMs) {
    frameNumber = static_cast<uint8_t>(frameNumber >= 7 ? 0 : frameNumber + 1);
    frameTime = now;
  }
  if (speechOn && now - speechTime > kSpeechMs) speechOn = false;
  switch (behaviour) {
    case kSpinning:
      if (now - turnTime <= kTurnMs) break;
      turnTime = now;
      facing = static_cast<uint8_t>(facing + 1);
      // Only the step past 7 completes a turn. With more than 800 ms for each of eight directions,
      // a full turn takes over 6.4 seconds.
      if (facing <= 7) break;
      facing = 0;
      if (figureId == kBabyFigure || figureId == kBoy2Figure || figureId == kGirl2Figure) {
        if (spinDone) break;
        if (++turns >= turnTarget) {
          spinDone = true;
          NextTarget();
          behaviour = kWalking;
        }
      } else if (figureId == kBoy3Figure || figureId == kGirl3Figure) {
        if (++turns >= turnTarget) {
          action = kActionStill;
          // The switch has no case for kTired, so the figure stands like this until ShowChild
          // starts it anew.
          behaviour = kTired;
          facing = 4;
          speech = GB("转得好累，不想转啦！");
          speechOn = true;
          speechTime = now;
        }
      }
      break;
    case kResting:
      if (now - restTime <= kRestMs) break;
      facing = static_cast<uint8_t>(3 + Random(3));
      // StepWalk lets the figure rest only while it is not leaving, so NextTarget cannot begin the
      // absence here and kWalking below overwrites nothing.
      NextTarget();
      behaviour = kWalking;
      speech = ParentCallText();
      break;
    case kWalking:
      StepWalk(now);
      break;
    case kAway:
      if (now - awayTime <= kAwayMs) break;
      // The state is put back before NextTarget runs: with leaving still set it would go on with
      // the way out, and SetTarget takes the start of the walk from posX and posY. spotMoves keeps
      // its value, so the baby continues with free moves instead of the play spots.
      freeMoves = 0;
      wayOutStep = 0;
      away = false;
      leaving = false;
      posX = kViewReturn.x;
      posY = kViewReturn.y;
      speed = kWalkSpeed;
      ChooseWayOut();
      NextTarget();
      behaviour = kWalking;
      speech = GB("好好玩...");
      speechOn = true;
      speechTime = now;
      break;
    default:
      break;
  }
}

void TDox_ViewChild::StepWalk(uint32_t now) {
  const int64_t dx = int64_t{targetX} - startX;
  const int64_t dy = int64_t{targetY} - startY;
  // Without this branch the division by length below would be by zero. It can happen when two of
  // the random play spots of stage 2 coincide.
  if (dx == 0 && dy == 0) {
    // A walk of no length: the figure stands at its target.
    posX = targetX;
    posY = targetY;
  } else {
    const double length = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    // The share of the way covered since walkTime, worked out afresh each time so that no rounding
    // adds up. Speed 100 means 50 pixels a second: 300 pixels after 6000 ms give 100 * 6000 / (300
    // * 2000) = 1. At kDashSpeed the same way takes 400 ms.
    const double part = static_cast<double>(speed) * static_cast<double>(now - walkTime) / (length * 2000.0);
    // Held at the target on each axis once it is reached or passed, so the far values never count.
    auto along = [part](int32_t from, int64_t d) {
      return static_cast<int64_t>(std::trunc(static_cast<double>(from) + static_cast<double>(d) * part));
    };
    auto hold = [](int64_t value, int32_t from, int32_t to) {
      // An axis without distance must ignore the nudge given to x below, or the figure could stand
      // one pixel beside its target.
      if (to == from) return to;
      if (to > from) return static_cast<int32_t>(std::min<int64_t>(value, to));
      return static_cast<int32_t>(std::max<int64_t>(value, to));
    };
    int64_t x = along(startX, dx);
    const int64_t y = along(startY, dy);
    // Makes x + y even on the way, so (101, 50) becomes (102, 50). On a walk to the left this can
    // put off the arrival by a moment, but the share keeps growing past 1 and hold then stops at
    // the target.
    if (((x + y) & 1) != 0) ++x;
    posX = hold(x, startX, targetX);
    posY = hold(y, startY, targetY);
  }
  if (posX != targetX || posY != targetY) return;
  // Of the values 1 to 10, the three multiples 3, 6 and 9 lead to a rest. A leaving baby skips the
  // draw, so its way out is not interrupted.
  if (!leaving && (1 + Random(10)) % 3 == 0) {
    Rest();
  } else {
    NextTarget();
  }
}

void TDox_ViewChild::Rest() {
  behaviour = kResting;
  action = kActionStill;
  restTime = FrameTick;
  // Only the words change; speechOn stays as it was, so they are seen at once if a speech is
  // already showing, otherwise after a click.
  if (figureId == kBabyFigure) speech = GB("我要喝Ne..Ne..");
  if (figureId == kBoy2Figure || figureId == kGirl2Figure) speech = GB("我要学英文");
}

void TDox_ViewChild::SetTarget(int32_t x, int32_t y) {
  targetX = x;
  targetY = y;
  // The walk starts where the figure stands, so a new position has to be set before the target.
  // NextTarget restarts walkTime for the same walk; changing one without the other would make the
  // figure jump.
  startX = posX;
  startY = posY;
}

void TDox_ViewChild::TargetPlaySpot() {
  uint8_t spot = 0;
  do {
    // Only one of six spots is excluded, so the loop finds another. ShowChild sets lastSpot to 0,
    // which matches no spot and leaves the first choice open to all six.
    spot = static_cast<uint8_t>(1 + Random(6));
  } while (spot == lastSpot);
  lastSpot = spot;
  SetTarget(points[spot].x, points[spot].y);
}

void TDox_ViewChild::NextTarget() {
  if (figureId == kBabyFigure) {
    if (spotMoves < kSpotMoves) {
      ++spotMoves;
      TargetPlaySpot();
    } else if (leaving) {
      ++wayOutStep;
      // Calls 1 to 3 head for points 7 to 9 and the fourth starts the absence. It returns early
      // because there is no walk whose facing and start time would need setting.
      if (wayOutStep >= 4) {
        leaving = false;
        away = true;
        awayTime = FrameTick;
        behaviour = kAway;
        return;
      }
      if (wayOutStep == 3) {
        speed = kDashSpeed;
        PlaySoundEffect("sg09", false);
      } else {
        speed = kWalkSpeed;
      }
      const TPoint16 exit = points[6 + wayOutStep];
      // The stored points lack an offset of 50 in y: (550, 589) becomes the target (550, 639).
      SetTarget(exit.x, exit.y + 50);
    } else {
      SetTarget(11 + static_cast<int32_t>(Random(480)), 61 + static_cast<int32_t>(Random(379)));
      // The fifth free move sets leaving while that walk is still to be made; the arrival after it
      // begins the way out.
      if (++freeMoves >= kFreeMoves) {
        freeMoves = 0;
        leaving = true;
      }
    }
  } else if (figureId == kBoy2Figure || figureId == kGirl2Figure) {
    TargetPlaySpot();
  }
  // Needs the target chosen above, so it comes after it.
  facing = static_cast<uint8_t>(DirectionTowards(posX, posY, targetX, targetY));
  action = kActionWalk;
  walkTime = FrameTick;
}

void TDox_ViewChild::Paint() {
  // The figure advances only through painting, but its place follows elapsed time, so rare paints
  // make larger steps, not a slower walk.
  Tick();
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicture(floorPicture, left + 28, top + 100, true);
  DrawInterfacePicture(framePicture, left + 225, top + 45, true);
  // Converted once, at the first paint. The order must stay that of kViewLabels, which supplies
  // the height for the same index.
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> texts;
    for (const TViewLabel& label : kViewLabels) texts.push_back(Utf8ToGb(label.text));
    return texts;
  }();
  for (size_t i = 0; i < labels.size(); ++i)
    DrawSmallWidgetText(left + 234, top + kViewLabels[i].y, 1, kViewLabelColour, 0, 300, kViewLine,
                        labels[i]);
  // Null while the list is empty; the name fields are then drawn blank.
  const TChildViewRecord* child = shownChild < children.size() ? &children[shownChild] : nullptr;
  const std::string none;
  const struct {
    int32_t x, y;
    const std::string& text;
  } values[] = {{276, 60, child != nullptr ? child->name : none},
                {276, 85, sexWord},
                {276, 110, birthdayText},
                {310, 135, child != nullptr ? child->fatherName : none},
                {310, 160, child != nullptr ? child->motherName : none},
                {298, 185, guardianName},
                {394, 210, fatherIntimacy},
                {394, 235, motherIntimacy},
                {370, 260, fatherVisit},
                {370, 285, motherVisit}};
  for (const auto& value : values)
    DrawSmallWidgetText(left + value.x, top + value.y, 1, kViewTextColour, 0, 300, kViewLine, value.text);
}

void TDox_ViewChild::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
  // Tick has run inside Paint and may just have set away, so the test belongs after it. Drawing
  // after the children puts the figure in front of the buttons.
  if (!away && mainrole != nullptr && DXDraw != nullptr) {
    DrawFigureInRect(*mainrole, left + posX, top + posY, this, figureId, action, facing, frameNumber, *DXDraw,
                     GetBoundsRect(), 0);
  }
  if (speechOn) {
    DrawSmallWidgetText(posX + 160, posY - 30, 1, kViewTextColour, 0, kViewSpeechWrap, kViewLine, speech);
  }
}

void TDox_ViewChild::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // The spot moves with the figure: at (120, 260) it covers x 250 to 318 and y 260 to 305, edges
  // included.
  if (x >= posX + 130 && x <= posX + 198 && y >= posY && y <= posY + 45) {
    speechOn = true;
    speechTime = FrameTick;
  }
}

void OpenChildVisitView(int32_t mode, std::string_view body) {
  // A message that comes while a view exists is dropped. Open may free the new view, so the
  // pointer is not used after that call.
  if (Dox_ViewChild != nullptr) return;
  if (auto* view = MakeOpenedWindow(Dox_ViewChild)) view->Open(mode, body);
}
