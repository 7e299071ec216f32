// The small objects the chip tables and the shark games draw on the work picture: TMox_Num (a two-digit
// countdown), TMox_GameBtn (a two-frame picture button with a hover hint), TMox_Feeling (the emote panel
// and the emote bubbles over the four seats), TMox_MsgForm (a box with a picture, two buttons and text
// lines; the leave question), its two score boxes TMox_ScoreForm (chess-piece mahjong) and
// TMox_PScoreForm (cards), and TrimBlankText. Their pictures come from pic\MoxGame.mrg.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rect.h"
#include "ui/hint_select_boxes.h"
#include "ui/object.h"

class TB_SGameBtn;
class TMox_Ani;
class Tqo_MemSur;
class Tqo_Mem8bit;
class Tqo_MenuHandler;
class Tqo_MrgFile;

// The archive of the table games' pictures.
inline constexpr const char* kMoxGameArchive = "pic\\MoxGame.mrg";
// Opens pic\MoxGame.mrg; null (the failure logged) when it cannot be read, and every picture then stays
// empty.
std::unique_ptr<Tqo_MrgFile> OpenMoxGameArchive();
// The named entry of the archive with key colour 0; an empty picture without archive or entry.
std::unique_ptr<Tqo_Mem8bit> MoxPicture(Tqo_MrgFile* archive, std::string_view name);
// Pastes the whole picture, or a part of it, on the work picture with the key colour skipped; nothing
// for an empty picture or while there is no work picture.
void PasteMoxPicture(const Tqo_MemSur* picture, int32_t x, int32_t y);
void PasteMoxPicturePart(const Tqo_MemSur* picture, int32_t x, int32_t y, const TRect& part);
// The yellow hint box of the table games on the work picture: 8 pixels a byte plus 4 wide, 19 high,
// kept on the screen, the text 2 pixels in.
void DrawMoxHint(const std::string& text, int32_t x, int32_t y);

// A point of the screen.
struct TMoxPlace {
  int32_t x = 0;
  int32_t y = 0;
};

// A countdown of whole seconds shown as one or two digits of "Str_Num" (55 × 55 cells); at zero it stops
// and calls its end event.
class TMox_Num : public TObject {
 public:
  static constexpr uint8_t kWholeSeconds = 0;  // takes off every whole second elapsed
  static constexpr uint8_t kOnePerStep = 1;    // takes off one second per step of more than a second

  TMox_Num(uint8_t mode, Tqo_MrgFile* archive);
  ~TMox_Num() override;

  void SetBounds(int32_t x, int32_t y, int32_t width, int32_t height);
  // Running from now with `seconds` left.
  void Start(int32_t seconds);
  void Tick();
  // Values 1..99: the units digit alone 27 pixels left of x, or the tens at x - 55 and the units at x.
  void Draw();
  // Draws while running.
  void PaintFrame(Tqo_MenuHandler& manager);

  uint16_t x = 0;
  uint16_t y = 0;
  int16_t width = 0;
  int16_t height = 0;
  uint8_t mode = kWholeSeconds;
  std::unique_ptr<Tqo_Mem8bit> digits;
  std::array<TRect, 10> digitRects{};
  uint32_t startTick = 0;
  int32_t value = 0;
  TNotifyEvent onEnd;
  bool running = false;
};

// A button of one or two frames side by side in its picture; a press shows frame 1 and clicks 250 ms
// later while the button is drawn.
class TMox_GameBtn : public TObject {
 public:
  static constexpr uint8_t kImmediate = 0;
  static constexpr uint8_t kPush = 1;
  static constexpr uint8_t kToggleLook = 2;  // frame 1 at rest, frame 0 under the pointer
  static constexpr uint32_t kPressMs = 250;

  using TTagEvent = std::function<void(int32_t tag)>;

  // With an archive the picture is its entry; without one only the interface picture's id is kept and
  // nothing is drawn. Two frames: the rectangle and the one of its size just right of it.
  TMox_GameBtn(Tqo_MrgFile* archive, bool twoFrames, const TRect& frame, std::string_view entryName);
  ~TMox_GameBtn() override;

  void SetBounds(int32_t x, int32_t y, int32_t width, int32_t height);
  void MouseDown();
  // Visible: the hover test (claiming the object under the mouse), then Draw.
  void PaintAndHitTest(Tqo_MenuHandler& manager);
  void Draw(Tqo_MenuHandler& manager);

  uint32_t pressTick = 0;
  uint8_t frame = 0;
  int16_t x = 0;
  int16_t y = 0;
  int16_t width = 0;
  int16_t height = 0;
  bool pressing = false;
  bool hovered = false;
  std::unique_ptr<Tqo_Mem8bit> picture;
  int32_t pictureId = -1;
  std::vector<TRect> frames;
  int32_t tag = 0;
  TTagEvent onClick;
  uint8_t kind = kPush;
  bool enabled = true;
  bool visible = true;
  bool hint = false;
  TTagEvent onHint;
};

// The emote panel of eight buttons and the emote bubbles of seats 1..4 (layout 1, the tables' only one).
class TMox_Feeling : public TObject {
 public:
  static constexpr int32_t kSeats = 4;
  static constexpr int32_t kSlots = 9;  // animations per seat: emotes 1..9 (9 is the pass marker)

  TMox_Feeling(uint8_t layout, Tqo_MrgFile* archive);
  ~TMox_Feeling() override;

  // The panel at (x, y) with its eight buttons.
  void CreateButtons(int32_t x, int32_t y, Tqo_MrgFile* archive);
  void ButtonClick(int32_t tag);
  // Emote 1..9 over seat 1..4; other values show nothing.
  void ShowFeeling(int32_t seat, int32_t emote);
  void PaintFrame(Tqo_MenuHandler& manager);
  void DrawPanel();
  void DrawButtonHint(int32_t tag);
  // The running animation of a seat's slot (1..9), null outside.
  TMox_Ani* Animation(int32_t seat, int32_t slot) const;

  std::unique_ptr<Tqo_Mem8bit> panel;
  uint8_t layout = 0;
  std::array<std::unique_ptr<TMox_GameBtn>, 8> buttons;
  std::vector<std::unique_ptr<TMox_Ani>> animations;  // kSlots per seat, seat after seat
  std::vector<TMoxPlace> bubblePlaces;
  std::vector<std::unique_ptr<Tqo_Mem8bit>> bubbles;
  uint8_t seatIndex = 0;
  uint8_t emote = 0;
  int32_t panelX = 0;
  int32_t panelY = 0;
  int32_t bubbleX = 0;
  int32_t bubbleY = 0;
  uint32_t emoteTick = 0;
  uint16_t showTime = 0;
  uint8_t seatCount = 0;
  std::function<void(int32_t emote)> onEmote;
};

// A box of the tables: its picture, two buttons and text lines.
class TMox_MsgForm : public TObject {
 public:
  TMox_MsgForm();
  ~TMox_MsgForm() override;

  void SetBounds(int32_t x, int32_t y, int32_t width, int32_t height);
  void Show() { visible = true; }
  void Hide() { visible = false; }
  // The background at the box's corner.
  virtual void Paint();
  // Visible: Paint, then both buttons.
  virtual void PaintAndHitTest(Tqo_MenuHandler& manager);
  // A press on the box: the table-game button under the mouse is pressed.
  void MouseDown(Tqo_MenuHandler& manager);
  // Layout 1: at the box's (75, 31 + 26n); layout 2: at (0, 30 + 25n); both 8 pixels a byte plus 8 wide
  // and 22 high; another layout keeps the text only. n is the number of lines before.
  void AddLine(const std::string& text, const std::string& second, uint8_t layout);
  void ClearLines();

  std::unique_ptr<Tqo_Mem8bit> background;
  uint16_t x = 302;
  uint16_t y = 228;
  int16_t width = 196;
  int16_t height = 144;
  bool visible = false;
  std::unique_ptr<TB_SGameBtn> firstButton;
  std::unique_ptr<TB_SGameBtn> secondButton;
  std::vector<TMox_StrList> lines;
  std::vector<TMox_StrList> secondColumn;
};

// The parts both score boxes share: Again and Over with their countdown of 15 seconds, and the messages
// they send for their table.
class TMox_TableScoreBox : public TMox_MsgForm {
 public:
  static constexpr int32_t kShowSeconds = 15;

  // `scoreCode` is the table's sub-code of Again (2) and Over (1).
  explicit TMox_TableScoreBox(uint8_t scoreCode);
  ~TMox_TableScoreBox() override;

  // After SetBounds: "Btn_Again" and "Btn_Over" at the box's (100, 225) and (200, 225), the countdown at
  // (185, 135) ending in Over.
  void CreateButtons(Tqo_MrgFile* archive);
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void Tick();
  // Shown, the countdown from 15 seconds.
  void ShowCounting();
  // Again: (table, 2) is sent, the box hidden, the table told.
  void AgainClick();
  // Over: (table, 1) and 22 (5, 0) are sent, the box hidden, the table told to end.
  void OverClick();

  uint8_t scoreCode = 0;
  uint8_t tableNumber = 0;
  std::unique_ptr<TMox_Num> countdown;
  std::function<void()> onAgain;
  std::function<void()> onOver;
};

class TMox_ScoreForm : public TMox_TableScoreBox {
 public:
  static constexpr uint8_t kSelfDrawn = 1;
  static constexpr uint8_t kWonOnDiscard = 2;
  static constexpr uint8_t kDrawnGame = 3;

  explicit TMox_ScoreForm(Tqo_MrgFile* archive);
  ~TMox_ScoreForm() override;

  // Shows the result; for a won game the patterns of the bits and the total with its chips.
  void ShowScore(uint8_t kind, int32_t total, uint8_t bits);
  void Paint() override;

  std::unique_ptr<Tqo_Mem8bit> winMark;
  std::unique_ptr<Tqo_Mem8bit> lossMark;
  std::unique_ptr<Tqo_Mem8bit> drawMark;
  uint8_t resultKind = 0;
  std::vector<TMox_StrList> patterns;
  std::string totalText;
  int32_t totalX = 10;
  int32_t totalY = 193;
  int32_t totalWidth = 300;
  int32_t totalHeight = 26;
  // The table's stakes: the total's chips are points × stake per point + base stake.
  int32_t baseStake = 0;
  int32_t stakePerPoint = 0;
};

class TMox_PScoreForm : public TMox_TableScoreBox {
 public:
  explicit TMox_PScoreForm(Tqo_MrgFile* archive);
  ~TMox_PScoreForm() override;

  // Shows the result of the card table: winner id, amount won, then up to three losers (id, cards left,
  // multiplier, amount lost). Reading stops at a player the directory does not know.
  void ShowScore(std::string_view data);
  void Paint() override;

  std::unique_ptr<Tqo_Mem8bit> doubleMark;
  std::array<int32_t, 3> doubleMarks{};  // loser rows 1..3
};

// The shared boxes and the emote panel of the running chip table; null while none exists.
extern TMox_MsgForm* Mox_MsgForm;
extern TMox_ScoreForm* Mox_ScoreForm;
extern TMox_PScoreForm* Mox_PScoreForm;
extern TMox_Feeling* Mox_Feeling;

// The text without the blanks (bytes up to 32 and the wide space A1 40) at both ends.
std::string TrimBlankText(const std::string& text);
