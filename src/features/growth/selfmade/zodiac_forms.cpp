// The zodiac guess window TMox_SelBallForm (on TMox_CloseForm) and the draw band TMox_BallForm.
#include "features/growth/selfmade/zodiac_forms.h"

#include <algorithm>
#include <array>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/kit/mall_widgets.h"
#include "hud/dialog_buttons.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "scene/weather.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs two lantern-festival windows driven by the frame tick. In the guess window, painting finds
// the row under the mouse, a click turns that row into the selection, and OK queues the guess
// message and asks for a delayed close. In the draw band, StartDraw stamps a start tick, and
// painting later calls Reveal and then CloseForm as the phases run out. Both depend on being
// painted, because their timers are checked there and nowhere else. The guess window is given up
// when it closes, while the band is kept for later draws.
TMox_SelBallForm* Mox_SelBallForm = nullptr;
TMox_BallForm* Mox_BallForm = nullptr;

namespace {

constexpr uint8_t kZodiacGuessType = 49;
constexpr uint8_t kZodiacGuessCode = 192;
constexpr uint8_t kZodiacGuessKind = 1;
constexpr int32_t kZodiacRowLeft = 70;
constexpr int32_t kZodiacRowTop = 85;
constexpr int32_t kZodiacRowWidth = 144;
constexpr int32_t kZodiacRowHeight = 30;
constexpr uint16_t kZodiacBlue = 0x001F;
constexpr uint16_t kZodiacRed = 0xF800;
constexpr int32_t kZodiacPieceKind = 10;
constexpr int32_t kZodiacPieceIntensity = 2;
// The lantern flags' bit of the zodiac prize.
constexpr uint8_t kZodiacPrizeMark = 1;

// Runs during static initialisation. The second registration is attempted only if the first one
// returned true.
const bool kZodiacRegistered =
    RegisterWindowFactory("TMox_SelBallForm", []() -> Tqo_GrBasic* { return new TMox_SelBallForm; }) &&
    RegisterWindowFactory("TMox_BallForm", []() -> Tqo_GrBasic* { return new TMox_BallForm; });

constexpr std::array<const char*, TMox_SelBallForm::kSigns> kZodiacPhrases{
    "『鼠』来珍宝", "『牛』转乾坤", "『虎』虎生风", "玉『兔』呈祥", "祥『龙』献瑞", "灵『蛇』引财",
    "『马』到成功", "『羊』羊得意", "封『猴』晋爵", "金『鸡』报喜", "『狗』来富贵", "『猪』事大吉"};

// A tick that is never 0, which marks a phase that does not run.
uint32_t ZodiacStamp() {
  // Zero means "phase not running" in startTick and revealTick, so a frame whose tick is 0 is
  // stamped 1 instead; otherwise that phase would never end.
  return FrameTick != 0 ? FrameTick : 1;
}

}  // namespace

std::string ZodiacPhrase(int32_t sign) {
  // Signs count from 1 and the table from 0: sign 5 reads entry 4, the dragon. Anything outside
  // 1..12 gives an empty string rather than an index out of range.
  if (sign < 1 || sign > TMox_SelBallForm::kSigns) return {};
  return Utf8ToGb(kZodiacPhrases[static_cast<size_t>(sign - 1)]);
}

bool ZodiacBandShown() {
  return ShellServices == nullptr || ShellServices->ZodiacBandSwitchOn();
}

// --- TMox_CloseForm

void TMox_CloseForm::RequestClose() {
  // Asking again before the delay is over restarts it, since the tick is overwritten.
  requestTick = FrameTick;
  closeRequested = 1;
}

void TMox_CloseForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (visible && ClaimWindowArea(manager)) PaintChildren(manager);
  // Checked even when the window is hidden, so a pending close still completes. The flag is
  // cleared before the call because the close method may dispose of this window; no member may be
  // touched after it.
  if (closeRequested != 0 && FrameTick - requestTick > kCloseDelayMs && closeMethod) {
    closeRequested = 0;
    closeMethod();
  }
}

// --- TMox_SelBallForm

TMox_SelBallForm::TMox_SelBallForm() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(280, 50, 300, 400);
  visible = false;
  backgroundPicture = FindInterfacePictureId("ash004");
  label = new Tqo_Label(this);
  label->SetTextColor(0x07FF);
  label->SetBackColor(0);
  label->SetFontSize(2);
  label->SetPosition(102, 37);
  label->SetCaption(GB("请选生肖"));
  scroll = std::make_unique<TMox_Scroll2>(*this, 1);
  scroll->Place(260, 70, 12, 265);
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(276, 6, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { RequestClose(); };
  okButton = MakePictureButton(this, false, 97, 350, 48, 20, "org007");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { OKClick(); };
  cancelButton = MakePictureButton(this, false, 155, 350, 48, 20, "org008");
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { RequestClose(); };
  closeMethod = [this]() { CloseForm(); };
}

TMox_SelBallForm::~TMox_SelBallForm() {
  // Only the instance the global points to clears it, so destroying another one, such as a
  // factory-made window, leaves the global intact.
  if (Mox_SelBallForm == this) Mox_SelBallForm = nullptr;
}

void TMox_SelBallForm::Open() {
  scroll->SetPageSize(kRowsShown);
  scroll->SetCount(kSigns - kRowsShown);
  ShowOpenedWindow(this);
}

void TMox_SelBallForm::OKClick() {
  // The selected item 4 is sent as sign 5; with nothing selected (-1) the byte is 0 and the
  // message still goes out.
  const uint8_t sign = selected >= 0 && selected < kSigns ? static_cast<uint8_t>(selected + 1) : 0;
  Tqo_MsgSender::Queue(
      TMessagePacker({kZodiacGuessType, kZodiacGuessCode, kZodiacGuessKind}).Byte(sign).Bytes());
  RequestClose();
}

void TMox_SelBallForm::CloseForm() {
  CloseOpenedWindow(this, Mox_SelBallForm);
}

void TMox_SelBallForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  scroll->Paint();
}

void TMox_SelBallForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (visible) {
    Paint();
    // Recomputed on each visible paint; MouseDown relies on this value instead of testing its own
    // coordinates.
    hovered = -1;
    const int32_t first = std::max(scroll->firstItem, 0);
    const int32_t last = std::min(scroll->lastItem, kSigns - 1);
    for (int32_t i = first; i <= last; ++i) {
      const int32_t x = left + kZodiacRowLeft;
      // Rows are placed relative to the first visible item: with first = 4, item 6 is drawn at top
      // + 85 + 60. The scroll bounds are clamped above so that i + 1 stays a valid sign.
      const int32_t y = top + kZodiacRowTop + kZodiacRowHeight * (i - first);
      const int32_t mx = manager.MouseX(), my = manager.MouseY();
      const bool over = mx >= x && mx < x + kZodiacRowWidth && my >= y && my < y + kZodiacRowHeight;
      if (over) hovered = i;
      // Hover wins over selection: a selected row under the mouse is blue with a red shade, and
      // turns plain red once the mouse leaves.
      const uint16_t colour = over ? kZodiacBlue : i == selected ? kZodiacRed : kZodiacBlue;
      const uint16_t shade = over ? kZodiacRed : 0;
      DrawWidgetText(2, x, y, shade != 0 ? 0 : 1, colour, shade, kZodiacRowWidth, kZodiacRowHeight,
                     ZodiacPhrase(i + 1));
    }
  }
  // The base class paints the children over the rows and may run the close method, so this has to
  // stay the last step.
  TMox_CloseForm::PaintAndHitTest(manager);
}

void TMox_SelBallForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  TMox_CloseForm::MouseDown(shift, x, y);
  // A click off the rows, on OK for instance, leaves hovered at -1 and so keeps the earlier
  // selection.
  if (hovered >= 0) selected = hovered;
}

// --- TMox_BallForm

TMox_BallForm::TMox_BallForm() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(0, 0, 800, 101);
  visible = false;
  bandPicture = FindInterfacePictureId("Band");
  turningBall = FindInterfacePictureId("Ball_Luc");
  revealedBall = FindInterfacePictureId("Ball_Bac");
  for (size_t i = 0; i < results.size(); ++i) results[i] = FindInterfacePictureId(Format("Year_%zu", i + 1));
}

TMox_BallForm::~TMox_BallForm() {
  if (Mox_BallForm == this) Mox_BallForm = nullptr;
}

void TMox_BallForm::StartDraw(int32_t sign) {
  if (B_WeatherManager == nullptr) {
    if (TB_WeatherManager* overlay = CreateMapWeather())
      overlay->SetWeather(kZodiacPieceKind, kZodiacPieceIntensity);
  }
  shownResult = -1;
  // Stops the reveal phase of a draw still on screen; its old timer would otherwise close the band
  // during the new draw.
  revealTick = 0;
  shownBall = turningBall;
  startTick = ZodiacStamp();
  winner = static_cast<uint8_t>(sign);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueShow(this);
}

void TMox_BallForm::Reveal() {
  shownBall = revealedBall;
  // Entry i holds picture "Year_" followed by i + 1, so winner 5 shows "Year_5". A winner out of
  // range gives -1, which the painting skips.
  shownResult = winner >= 1 && winner <= results.size() ? results[winner - 1] : -1;
  revealTick = ZodiacStamp();
  if (ZodiacBandShown()) {
    if (B_WeatherManager != nullptr) B_WeatherManager->LaunchBurst(1, 325, 287);
  } else {
    PostTicker(GB("元宵生肖猜猜乐:【") + ZodiacPhrase(winner) + GB("】！"), 0);
  }
  Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && (own->LanternFlags & kZodiacPrizeMark) != 0) {
    PostTicker(GB("恭喜获得") + ItemNameOfRecord(ItemRecordOfNumber(kPrizeItem)), 0);
    // Clears just the prize bit and keeps the other lantern flags, so a later draw does not
    // announce the same prize again.
    own->LanternFlags = static_cast<uint8_t>(own->LanternFlags & ~kZodiacPrizeMark);
  }
}

void TMox_BallForm::CloseForm() {
  FreeMapWeather();
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->QueueHide(this);
}

void TMox_BallForm::PaintAndHitTest(Tqo_MenuHandler& /*manager*/) {
  if (!visible) return;
  if (ZodiacBandShown()) {
    DrawInterfacePicturePart(bandPicture, 0, 0, TRect{0, 0, 800, 101}, true);
    DrawInterfacePicture(shownBall, 223, 50, true);
    if (shownResult >= 0) DrawInterfacePicture(shownResult, 331, 115, true);
  } else {
    // StartDraw sets up the overlay without looking at the switch, so it is dropped here while the
    // band is switched off. The timers below still run, which lets the ticker text appear and the
    // window close.
    FreeMapWeather();
  }
  // With a start at tick 1000, the first frame past 4000 reveals. If that frame is 4016, the first
  // one past 7016 closes the band. Clearing startTick keeps Reveal to one call per draw.
  if (startTick != 0 && FrameTick - startTick > kPhaseMs) {
    Reveal();
    startTick = 0;
  }
  if (revealTick != 0 && FrameTick - revealTick > kPhaseMs) {
    revealTick = 0;
    CloseForm();
  }
}

void OpenZodiacGuess() {
  if (qo_MenuHandler == nullptr) return;
  if (Mox_SelBallForm == nullptr) {
    Mox_SelBallForm = new TMox_SelBallForm;
    qo_MenuHandler->AddWindow(Mox_SelBallForm);
  }
  Mox_SelBallForm->Open();
}

void StartZodiacDraw(int32_t sign) {
  // This range check lets StartDraw narrow the sign to a byte without losing anything.
  if (sign < 1 || sign > TMox_SelBallForm::kSigns || qo_MenuHandler == nullptr) return;
  if (Mox_BallForm == nullptr) {
    Mox_BallForm = new TMox_BallForm;
    qo_MenuHandler->AddWindow(Mox_BallForm);
  }
  Mox_BallForm->StartDraw(sign);
}
