// The plain objects the board and table games compose their screens from on the shared work picture:
// TB_SGameBtn (a picture button with press feedback), TB_SGameImage, TB_SGameLabel (a text that can
// blink), TB_SGameMsgForm (a message box with OK and Cancel, OK alone or no button), TB_Timer (a
// countdown with an expiry event) and MakeBox. They are not window elements: the game draws them every
// frame and looks at the window manager's hovered object when the mouse goes down.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/object.h"

class Tqo_Mem8bit;
class Tqo_MrgFile;
class Tqo_MenuHandler;

// A button's click: the two arguments of the press for a plain button, zeros for the others.
using TSGameClickEvent = std::function<void(TObject* sender, int32_t x, int32_t y)>;
// The message box's answer: OK (a body click counts as OK) and the box's tag.
using TSGameAnswerEvent = std::function<void(TObject* sender, bool ok, int32_t tag)>;
// A timer's expiry with its tag.
using TTimerEvent = std::function<void(TObject* sender, int32_t tag)>;

// Where a plain object lies on the work picture.
class TB_SGamePlace : public TObject {
 public:
  // Values outside 0 .. 65535 raise ERangeError.
  void SetBounds(int32_t x, int32_t y, int32_t width, int32_t height);

  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t width = 0;
  uint16_t height = 0;
};

class TB_SGameBtn : public TB_SGamePlace {
 public:
  static constexpr uint8_t kPlain = 0;      // fires at the press
  static constexpr uint8_t kPush = 1;       // frame 1 while pressed
  static constexpr uint8_t kHighlight = 2;  // frame 1 at rest, 0 under the pointer, 2 pressed
  static constexpr uint32_t kFeedbackMs = 250;

  // With an archive the strip is the named 8-bit entry (key colour 0 skipped); without one it is the
  // named interface picture.
  TB_SGameBtn(Tqo_MrgFile* archive, std::string_view pictureName);
  ~TB_SGameBtn() override;

  // The game's press: a plain button fires at once; the others show their pressed frame and fire from
  // Paint once 250 ms have passed. Nothing while disabled.
  void Press(int32_t x, int32_t y);
  // The pressed frame's end and the click, then the strip frame onto the work picture.
  void Paint();
  // Visible: the button is the hovered object while the pointer is over it; then Paint.
  void PaintAndHitTest(Tqo_MenuHandler& manager);

  uint32_t pressTick = 0;
  uint8_t frame = 0;  // width and height are one frame's size
  bool pending = false;
  bool hovered = false;
  std::unique_ptr<Tqo_Mem8bit> picture;
  int32_t pictureId = -1;
  uint8_t kind = kPush;
  bool enabled = true;
  TSGameClickEvent onClick;
  bool visible = true;
};

class TB_SGameImage : public TB_SGamePlace {
 public:
  // A picture only with both an archive and a name.
  TB_SGameImage(Tqo_MrgFile* archive, std::string_view pictureName);
  ~TB_SGameImage() override;
  // Visible with a picture: its part (0, 0, width, height) at (x, y), key colour skipped.
  void Paint();

  std::unique_ptr<Tqo_Mem8bit> picture;
  bool visible = true;
};

// Its width is the wrap width, its height the line height.
class TB_SGameLabel : public TB_SGamePlace {
 public:
  TB_SGameLabel() = default;
  // Both also restart the phase timing now.
  void SetBlinking(bool flag);
  void SetVisible(bool flag);
  // While blinking: the phase changes once the shown or hidden time has passed.
  void BlinkStep();
  // BlinkStep; visible and in the shown phase: the text on the work picture (half-width advance 9).
  void Paint();

  bool shownPhase = true;
  bool visible = true;
  bool blinking = false;
  uint32_t lastToggle = 0;
  std::string text;
  int32_t shownTime = 500;
  int32_t hiddenTime = 500;
  uint16_t backColour = 0;
  uint16_t textColour = 0xFFFF;
};

// One line of the message box, placed relative to the box.
struct TSGameMsgLine {
  std::string text;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

class TB_SGameMsgForm : public TB_SGamePlace {
 public:
  static constexpr int32_t kWidth = 196;
  static constexpr int32_t kHeight = 144;
  // Frame "add004", OK "Yes001" and Cancel "Yes002" (48 × 20 each); centred on the screen; hidden.
  TB_SGameMsgForm();
  ~TB_SGameMsgForm() override;

  // Shows the text broken into centred lines of at most 19 columns. Mode 0: no button (a click on the
  // box answers OK); 1: OK and Cancel; 2: OK alone.
  void Show(const std::string& message, uint8_t mode, int32_t tag, TSGameAnswerEvent answer);
  void OK();
  void Cancel();
  // A click on the box: only without buttons, it closes the box as OK.
  void BodyClick();
  // The frame and the lines onto the work picture.
  void Paint();
  // Visible: the box is the hovered object while the pointer is over it; Paint; then its buttons.
  void PaintAndHitTest(Tqo_MenuHandler& manager);

  int32_t framePictureId = -1;
  uint8_t mode = 0;
  std::vector<TSGameMsgLine> lines;
  std::unique_ptr<TB_SGameBtn> okButton;
  std::unique_ptr<TB_SGameBtn> cancelButton;
  int32_t tag = 0;
  TSGameAnswerEvent onAnswer;
  bool visible = false;

 private:
  void Close(bool ok);
};

// The message box of the running board game (Go, Gobang and Chinese chess each make one); owned by the
// game that made it, null while none exists.
extern TB_SGameMsgForm* B_SGameMsgForm;

class TB_Timer : public TObject {
 public:
  TB_Timer() = default;
  // Parts above 255 raise ERangeError; the remaining and the reload time become their sum.
  void SetTime(int32_t hours, int32_t minutes, int32_t seconds, int32_t hundredths);
  void SetRemaining(int32_t value);
  void SetRemainingAndReload(int32_t value);
  // Switching on starts the count from now.
  TB_Timer& SetRunning(bool on);
  // Remaining from the four parts.
  void Compose();
  // The four parts from remaining (a part beyond a byte raises ERangeError).
  void Split();
  // Every frame while running: the whole hundredths since the last tick come off; below zero the
  // expiry event fires and the count starts again from the reload time.
  void Tick();

  uint32_t startTick = 0;
  bool running = false;
  int32_t remaining = 0;  // hundredths of a second
  int32_t reload = 0;
  int32_t tag = 0;
  uint8_t hours = 0;
  uint8_t minutes = 0;
  uint8_t seconds = 0;
  uint8_t hundredths = 0;
  TTimerEvent onExpiry;
};

// A text box of the board games: x, y, width and height.
struct TGameBox {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const TGameBox&, const TGameBox&) = default;
};
TGameBox MakeBox(int32_t a, int32_t b, int32_t c, int32_t d);
