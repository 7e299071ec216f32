// The board games' screen objects: button timing and strip frames, pictures, blinking labels, the
// message box's lines and answers, and the countdown timer.
#include "features/games/board_game_objects.h"

#include "common/errors.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/text_renderer.h"
#include "platform/colours16.h"
#include "platform/rect.h"
#include "ui/interface_pictures.h"
#include "ui/strip_animation.h"
#include "ui/window_manager.h"

// A plain pointer that owns nothing; the form's destructor clears it when it points to that form.
TB_SGameMsgForm* B_SGameMsgForm = nullptr;

namespace {

constexpr int32_t kMessageColumns = 20;
constexpr int32_t kLineHeight = 20;

bool PointerOver(const Tqo_MenuHandler& manager, int32_t x, int32_t y, int32_t width, int32_t height) {
  return TRect{x, y, x + width, y + height}.Contains(manager.MouseX(), manager.MouseY());
}

// Null for a missing archive or an empty name. Without an archive a button takes its picture by id
// from the interface pictures instead.
std::unique_ptr<Tqo_Mem8bit> ArchivePicture(Tqo_MrgFile* archive, std::string_view name) {
  if (archive == nullptr || name.empty()) return nullptr;
  return LoadKeyedArchivePicture(*archive, name);
}

}  // namespace

// Each value must fit 16 unsigned bits, so a negative position, such as a box partly left of the
// screen, cannot be expressed.
void TB_SGamePlace::SetBounds(int32_t newX, int32_t newY, int32_t newWidth, int32_t newHeight) {
  x = RangeChecked<uint16_t>(newX);
  y = RangeChecked<uint16_t>(newY);
  width = RangeChecked<uint16_t>(newWidth);
  height = RangeChecked<uint16_t>(newHeight);
}

// --- TB_SGameBtn -----------------------------------------------------------------------------------

TB_SGameBtn::TB_SGameBtn(Tqo_MrgFile* archive, std::string_view pictureName)
    : picture(ArchivePicture(archive, pictureName)) {
  if (archive == nullptr) pictureId = FindInterfacePictureId(pictureName);
}

TB_SGameBtn::~TB_SGameBtn() = default;

// A plain button answers at once with the pointer's place. The other kinds only show their pressed
// frame and leave the click to a later Paint; pressing again while one is pending restarts the
// wait and still yields one click.
void TB_SGameBtn::Press(int32_t pressX, int32_t pressY) {
  if (!enabled) return;
  if (kind == kPlain) {
    if (onClick) onClick(this, pressX, pressY);
    return;
  }
  frame = kind == kPush ? 1 : 2;
  pressTick = FrameTick;
  pending = true;
}

void TB_SGameBtn::Paint() {
  // The delayed click depends on painting: a button that is no longer painted keeps it pending. It
  // reaches the handler with 0, 0, not the place pressed.
  if (pending && FrameTick - pressTick > kFeedbackMs) {
    // Cleared before the handler runs, so a repaint from inside it cannot deliver the click twice.
    // The handler must leave the button alive, because Paint goes on reading its members.
    pending = false;
    frame = kind == kHighlight && !hovered ? 1 : 0;
    if (onClick) onClick(this, 0, 0);
  }
  if (!pending) {
    // At rest only an enabled highlight button without the pointer shows frame 1; hovered,
    // disabled and other buttons show frame 0.
    frame = 0;
    if (enabled && kind == kHighlight && !hovered) frame = 1;
  }
  // The frames lie side by side in one strip, each as wide as the button: at width 48, frame 2
  // covers x 96 to 144.
  const TRect part{width * frame, 0, width * (frame + 1), height};
  if (FrameCanvas == nullptr) return;
  if (picture != nullptr) {
    if (picture->pixels != nullptr) FrameCanvas->PastePicturePart(x, y, *picture, part, true);
  } else {
    DrawInterfacePicturePartToCanvas(pictureId, *FrameCanvas, x, y, part, true);
  }
}

void TB_SGameBtn::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The hover state is settled before Paint, which chooses the highlight frame from it.
  hovered = false;
  if (PointerOver(manager, x, y, width, height)) {
    manager.ClaimHover(this);
    hovered = true;
  }
  Paint();
}

// --- TB_SGameImage ---------------------------------------------------------------------------------

TB_SGameImage::TB_SGameImage(Tqo_MrgFile* archive, std::string_view pictureName)
    : picture(ArchivePicture(archive, pictureName)) {}

TB_SGameImage::~TB_SGameImage() = default;

void TB_SGameImage::Paint() {
  if (!visible || picture == nullptr || picture->pixels == nullptr || FrameCanvas == nullptr) return;
  // The part copied has the size of the image's bounds, so they decide how much of the picture is
  // seen, starting at its top left.
  FrameCanvas->PastePicturePart(x, y, *picture, TRect{0, 0, width, height}, true);
}

// --- TB_SGameLabel ---------------------------------------------------------------------------------

void TB_SGameLabel::SetBlinking(bool flag) {
  blinking = flag;
  // Restarts the current phase's time, so the label does not flip at once because of an old stamp.
  lastToggle = FrameTick;
}

void TB_SGameLabel::SetVisible(bool flag) {
  visible = flag;
  lastToggle = FrameTick;
}

void TB_SGameLabel::BlinkStep() {
  const uint32_t now = FrameTick;
  // A stamp ahead of the tick is left alone, because the unsigned difference below would wrap to a
  // huge time and flip the label.
  if (!blinking || now < lastToggle) return;
  const int64_t passed = now - lastToggle;
  // Each phase has its own length and must be exceeded, not just reached: a shown time of 500
  // flips at 501.
  if (passed > (shownPhase ? shownTime : hiddenTime)) {
    shownPhase = !shownPhase;
    lastToggle = now;
  }
}

void TB_SGameLabel::Paint() {
  BlinkStep();
  if (!visible || !shownPhase || qo_Chinese == nullptr || FrameCanvas == nullptr || text.empty()) return;
  qo_Chinese->DrawTextOnPicture(x, y, 1, textColour, backColour, width, height, text, *FrameCanvas, true);
}

// --- TB_SGameMsgForm -------------------------------------------------------------------------------

TB_SGameMsgForm::TB_SGameMsgForm()
    : framePictureId(FindInterfacePictureId("add004")),
      okButton(std::make_unique<TB_SGameBtn>(nullptr, "Yes001")),
      cancelButton(std::make_unique<TB_SGameBtn>(nullptr, "Yes002")) {
  SetBounds((800 - kWidth) / 2, (600 - kHeight) / 2, kWidth, kHeight);
  // The size is set once here; Show only moves the buttons and passes their width and height back
  // in.
  okButton->SetBounds(0, 0, 48, 20);
  cancelButton->SetBounds(0, 0, 48, 20);
  // The form owns both buttons, so the captured pointer stays valid for as long as they can call
  // it.
  okButton->onClick = [this](TObject*, int32_t, int32_t) { OK(); };
  cancelButton->onClick = [this](TObject*, int32_t, int32_t) { Cancel(); };
}

TB_SGameMsgForm::~TB_SGameMsgForm() {
  // Tested first so that destroying another form does not clear the pointer to the current one.
  if (B_SGameMsgForm == this) B_SGameMsgForm = nullptr;
}

void TB_SGameMsgForm::Show(const std::string& message, uint8_t newMode, int32_t newTag,
                           TSGameAnswerEvent answer) {
  visible = true;
  onAnswer = std::move(answer);
  tag = newTag;
  // Mode 1 shows both buttons and mode 2 only the OK button, nearer the middle. Any other mode
  // shows none, and of those only mode 0 is answered by a click on the body.
  okButton->visible = newMode == 1 || newMode == 2;
  cancelButton->visible = newMode == 1;
  if (newMode == 1) {
    okButton->SetBounds(x + 30, y + 100, okButton->width, okButton->height);
    cancelButton->SetBounds(x + 113, y + 100, cancelButton->width, cancelButton->height);
  } else if (newMode == 2) {
    okButton->SetBounds(x + 74, y + 100, okButton->width, okButton->height);
  }
  mode = newMode;

  std::string text = message;
  WrapTextAtColumn(text, kMessageColumns);
  lines.clear();
  size_t start = 0;
  // Splits at each carriage return: "AB\rCDE" gives "AB", then starts again at 3 and gives "CDE".
  // An empty message still yields one empty line, which Paint skips.
  for (;;) {
    const size_t end = text.find('\r', start);
    TSGameMsgLine line;
    line.text = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Counts 8 pixels per byte, so a line of 20 bytes is 160 wide and is centred by that width.
    // Lines start at y 20 and follow 20 apart, relative to the box.
    const int32_t textWidth = CheckedMul(RangeChecked<int32_t>(line.text.size()), 8);
    line.x = (kWidth - textWidth) / 2;
    line.y = CheckedAdd(20, CheckedMul(20, RangeChecked<int32_t>(lines.size())));
    line.width = textWidth;
    line.height = kLineHeight;
    lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

void TB_SGameMsgForm::Close(bool ok) {
  // Hidden before the answer is called, so a handler that makes the box visible again is not
  // undone on return.
  visible = false;
  if (onAnswer) onAnswer(this, ok, tag);
}

void TB_SGameMsgForm::OK() {
  Close(true);
}

void TB_SGameMsgForm::Cancel() {
  Close(false);
}

void TB_SGameMsgForm::BodyClick() {
  if (mode == 0) Close(true);
}

void TB_SGameMsgForm::Paint() {
  if (FrameCanvas == nullptr) return;
  DrawInterfacePictureToCanvas(framePictureId, *FrameCanvas, x, y, true);
  if (qo_Chinese == nullptr) return;
  for (const TSGameMsgLine& line : lines) {
    if (line.text.empty()) continue;
    qo_Chinese->DrawTextOnPicture(x + line.x, y + line.y, 0, kColourNearBlack, 0, line.width, line.height,
                                  line.text, *FrameCanvas, true);
  }
}

void TB_SGameMsgForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The box claims the pointer and paints before its buttons do; in the other order its frame
  // would cover them.
  if (PointerOver(manager, x, y, kWidth, kHeight)) manager.ClaimHover(this);
  Paint();
  okButton->PaintAndHitTest(manager);
  cancelButton->PaintAndHitTest(manager);
}

// --- TB_Timer --------------------------------------------------------------------------------------

void TB_Timer::Compose() {
  // The whole time in hundredths of a second: 1:02:03.04 becomes (62 * 60 + 3) * 100 + 4 = 372304.
  remaining = ((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths;
}

void TB_Timer::Split() {
  // The reverse of Compose: 372304 gives 1 hour, 62 % 60 = 2 minutes, 3723 % 60 = 3 seconds and 4
  // hundredths. Hours are not wrapped and must fit a byte, so the value has to stay below
  // 92160000.
  hours = RangeChecked<uint8_t>(remaining / 360000);
  minutes = RangeChecked<uint8_t>(remaining / 6000 % 60);
  seconds = RangeChecked<uint8_t>(remaining / 100 % 60);
  hundredths = RangeChecked<uint8_t>(remaining % 100);
}

void TB_Timer::SetTime(int32_t h, int32_t m, int32_t s, int32_t hs) {
  hours = RangeChecked<uint8_t>(h);
  minutes = RangeChecked<uint8_t>(m);
  seconds = RangeChecked<uint8_t>(s);
  hundredths = RangeChecked<uint8_t>(hs);
  Compose();
  // The time set here is also the one the timer returns to on expiry; SetRemaining alone leaves
  // that reload value as it was.
  reload = remaining;
}

void TB_Timer::SetRemaining(int32_t value) {
  remaining = value;
  Split();
}

void TB_Timer::SetRemainingAndReload(int32_t value) {
  SetRemaining(value);
  reload = value;
}

TB_Timer& TB_Timer::SetRunning(bool on) {
  running = on;
  // Counting starts from now, so the time spent stopped is not taken off. The remaining time is
  // kept.
  if (on) startTick = FrameTick;
  return *this;
}

void TB_Timer::Tick() {
  const uint32_t now = FrameTick;
  if (!running || now < startTick) return;
  // The four fields are the source here, so a change made to them directly since the last tick is
  // counted.
  Compose();
  // Milliseconds short of a whole hundredth are dropped at every tick.
  const auto elapsed = static_cast<int64_t>((now - startTick) / 10);
  startTick = now;
  // Expiry needs more time than is left: with 5 remaining, 5 elapsed gives 0 without a call, and a
  // later tick of at least one hundredth expires. The excess is not carried into the reloaded
  // time, and the timer keeps running unless the handler stops it.
  if (remaining < elapsed) {
    remaining = reload;
    if (onExpiry) onExpiry(this, tag);
  } else {
    remaining = static_cast<int32_t>(remaining - elapsed);
  }
  // Split comes after the handler, so the fields also follow a remaining time which that handler
  // has set.
  Split();
}

TGameBox MakeBox(int32_t a, int32_t b, int32_t c, int32_t d) {
  return TGameBox{a, b, c, d};
}
