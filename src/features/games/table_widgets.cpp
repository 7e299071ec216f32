// The table games' widgets: countdown digits, the two-frame button and its hint, the emote panel and
// bubbles, the boxes with their lines and the two score boxes with what they send.
#include "features/games/table_widgets.h"

#include <algorithm>

#include "actors/directories/player_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/logs.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "features/games/board_game_objects.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/text_renderer.h"
#include "scene/scene_ctrl.h"
#include "ui/interface_pictures.h"
#include "ui/strip_animation.h"
#include "ui/window_manager.h"

// Draws and steps the small widgets of the table games and sends the player's choice on a score
// box through the message sender. Pictures come from the game archive, painting goes to
// FrameCanvas frame by frame, and timing rests on FrameTick. While painting, a button claims the
// hover from the menu handler; clicks and hints then leave through callbacks that the owner sets.
// A score box is filled by ShowScore, which also starts its countdown, and a countdown that runs
// out takes the same path as the button that ends the game. Bounds must be set before buttons or
// lines are added, since those compute their places from the box's position at that moment.
TMox_MsgForm* Mox_MsgForm = nullptr;
TMox_ScoreForm* Mox_ScoreForm = nullptr;
TMox_PScoreForm* Mox_PScoreForm = nullptr;
TMox_Feeling* Mox_Feeling = nullptr;

namespace {

constexpr int32_t kMoxDigitCell = 55;
constexpr uint16_t kMoxHintBack = 0xFFE0;
constexpr uint16_t kMoxHintText = 0x0841;
constexpr int32_t kMoxHintHeight = 19;
constexpr int32_t kMoxScreenWidth = 800;
constexpr int32_t kMoxScreenHeight = 600;
constexpr uint8_t kMoxLeaveGameCode = 22;

bool MoxPointerIn(const Tqo_MenuHandler& manager, int32_t x, int32_t y, int32_t width, int32_t height) {
  return TRect{x, y, x + width, y + height}.Contains(manager.MouseX(), manager.MouseY());
}

// The bytes of a table message after its sub-code.
void MoxSendTableCmd(uint8_t subCode, std::initializer_list<uint8_t> bytes) {
  // Without a sender the message is dropped, and the callers still hide their box and carry on.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(subCode, CodeBytes(bytes));
}

int32_t MoxByteWidth(const std::string& text) {
  // Width is counted by bytes, 8 pixels each, so a two-byte character takes 16.
  return CheckedMul(RangeChecked<int32_t>(text.size()), 8);
}

// Emote slots 1..9 of a seat: the entry, its frames and whether it plays once (else it lasts its time).
struct TMoxEmoteStrip {
  const char* name;
  int32_t frames;
  bool once;
};
// Entry i is slot i + 1, and the constructor of TMox_Feeling stores the strips in this order, so
// moving an entry changes which emote a slot number shows.
constexpr TMoxEmoteStrip kMoxEmoteStrips[TMox_Feeling::kSlots] = {
    {"A_feeling1", 20, true},   {"A_feeling2", 30, true},   {"A_feeling3", 20, true},
    {"A_feeling4", 20, true},   {"Str_felling1", 1, false}, {"Str_felling2", 1, false},
    {"Str_felling3", 1, false}, {"Str_felling4", 1, false}, {"A_pass", 1, false},
};
constexpr TMoxPlace kMoxBubblePlaces[TMox_Feeling::kSeats] = {{418, 287}, {566, 231}, {495, 110}, {347, 130}};
// Added to the seat's bubble place for the emote only; the bubble picture itself is pasted without
// it.
constexpr TMoxPlace kMoxBubbleOffsets[TMox_Feeling::kSeats] = {{8, 0}, {2, 0}, {2, 10}, {8, 10}};
const std::string& MoxEmoteText(int32_t tag) {
  static const std::string texts[8] = {GB("好冷"),           GB("动作好慢"),     GB("神啊！救救我"),
                                       GB("哈哈  舍我其谁"), GB("牌是你养的喔"), GB("拿去买药"),
                                       GB("山水有相逢啦"),   GB("骗吃骗吃")};
  // The tag must be 1 to 8. Nothing is tested here; DrawButtonHint checks the range before it
  // calls.
  return texts[tag - 1];
}

// A player the directory knows, null otherwise.
const Tqo_Player* MoxKnownPlayer(int32_t id) {
  if (qo_PlayerManager == nullptr) return nullptr;
  return qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfId(id));
}

void MoxDrawLargeLine(const TMox_StrList& line, int32_t x, int32_t y, int32_t wrap, int32_t lineHeight,
                      uint16_t colour) {
  // Only the text is taken from the line. Place, wrap width and colour come from the caller,
  // whatever the line's own fields say.
  if (line.text.empty() || qo_Chinese == nullptr || FrameCanvas == nullptr) return;
  qo_Chinese->DrawLargeTextOnPicture(x, y, 1, colour, 0, wrap, lineHeight, line.text, *FrameCanvas, true);
}

}  // namespace

// --- pictures of the archive -----------------------------------------------------------------------

std::unique_ptr<Tqo_MrgFile> OpenMoxGameArchive() {
  // A failed open is logged and turned into null instead of stopping the game; MoxPicture and
  // MoxStrip both accept a null archive.
  try {
    return std::make_unique<Tqo_MrgFile>(kMoxGameArchive);
  } catch (const Exception& e) {
    WriteErrorLog(Format("%s: %s", kMoxGameArchive, e.what()));
    return nullptr;
  }
}

std::unique_ptr<Tqo_Mem8bit> MoxPicture(Tqo_MrgFile* archive, std::string_view name) {
  // Without an archive the caller still gets an object, an empty picture with colour key 0, and
  // not null.
  if (archive != nullptr) return LoadKeyedArchivePicture(*archive, name);
  auto picture = std::make_unique<Tqo_Mem8bit>();
  picture->SetUseKey(true);
  picture->SetKeyColor(0);
  return picture;
}

std::string MoxSimplifiedName(const std::string& name) {
  // In simplified mode Str_felling1 becomes Str_felling1s; otherwise the name stays as it is.
  return IsSimplifiedChinese(false) ? name + "s" : name;
}

std::unique_ptr<TMox_Ani> MoxStrip(Tqo_MrgFile* archive, std::string_view name, int32_t frames) {
  if (archive != nullptr) return TMox_Ani::CreateFromArchive(*archive, name, frames, 1);
  auto ani = std::make_unique<TMox_Ani>();
  // Set by hand here, so a strip without an archive still knows its number of frames.
  ani->columns = frames;
  return ani;
}

// Draws nothing if the picture, its pixels or the canvas is missing, which lets the widgets paint
// without testing their pictures first.
void PasteMoxPicture(const Tqo_MemSur* picture, int32_t x, int32_t y) {
  if (picture == nullptr || picture->pixels == nullptr || FrameCanvas == nullptr) return;
  FrameCanvas->PastePicture(x, y, *picture, true);
}

void PasteMoxPicturePart(const Tqo_MemSur* picture, int32_t x, int32_t y, const TRect& part) {
  if (picture == nullptr || picture->pixels == nullptr || FrameCanvas == nullptr) return;
  FrameCanvas->PastePicturePart(x, y, *picture, part, true);
}

void DrawMoxHint(const std::string& text, int32_t x, int32_t y) {
  const int32_t w = MoxByteWidth(text) + 4;
  // Moves the hint back onto the screen: 8 bytes of text give w = 68, so x = 780 becomes 732. The
  // left edge is tested after the right one, so a text wider than the screen starts at 0 and loses
  // its end, not its beginning.
  if (x + w > kMoxScreenWidth) x = kMoxScreenWidth - w;
  if (x < 0) x = 0;
  if (y + kMoxHintHeight > kMoxScreenHeight) y = kMoxScreenHeight - kMoxHintHeight;
  if (y < 0) y = 0;
  if (qo_Chinese == nullptr || FrameCanvas == nullptr) return;
  qo_Chinese->DrawTextOnPicture(x + 2, y + 2, 0, kMoxHintText, kMoxHintBack, w, kMoxHintHeight, text,
                                *FrameCanvas, false);
}

// --- TMox_Num --------------------------------------------------------------------------------------

TMox_Num::TMox_Num(uint8_t countMode, Tqo_MrgFile* archive)
    : mode(countMode), digits(MoxPicture(archive, "Str_Num")) {
  for (int32_t d = 0; d < 10; ++d)
    digitRects[d] = TRect{kMoxDigitCell * d, 0, kMoxDigitCell * (d + 1), kMoxDigitCell};
}

TMox_Num::~TMox_Num() = default;

void TMox_Num::SetBounds(int32_t newX, int32_t newY, int32_t newWidth, int32_t newHeight) {
  x = RangeChecked<uint16_t>(newX);
  y = RangeChecked<uint16_t>(newY);
  width = RangeChecked<int16_t>(newWidth);
  height = RangeChecked<int16_t>(newHeight);
}

// Also restarts a running count. Start(0) is allowed and brings onEnd at the next Tick.
void TMox_Num::Start(int32_t seconds) {
  startTick = FrameTick;
  value = seconds;
  running = true;
}

void TMox_Num::Tick() {
  if (!running) return;
  const uint32_t now = FrameTick;
  // Unsigned subtraction, so the result stays right when the tick counter wraps past its maximum.
  const uint32_t passed = now - startTick;
  if (value != 0 && passed > 1000) {
    // After a gap of 3500 ms, kWholeSeconds takes off 3, while any other mode takes off 1 however
    // long the gap was. The 64-bit maximum then holds the value at 0.
    const int64_t taken = mode == kWholeSeconds ? passed / 1000 : 1;
    value = static_cast<int32_t>(std::max<int64_t>(int64_t{value} - taken, 0));
    startTick = now;
  }
  // Tested in the same call that reaches 0, so the end is reported without waiting another second.
  // running is cleared before the callback, which may therefore start a new count.
  if (value == 0) {
    running = false;
    if (onEnd) onEnd(this);
  }
}

void TMox_Num::Draw() {
  // Only 1 to 99 can be shown; 0 and anything larger draw nothing.
  if (value <= 0 || value > 99) return;
  const int32_t tens = value / 10;
  const int32_t units = value % 10;
  if (tens == 0) {
    // x is the middle of the number. A 7 is moved left by 27, about half a cell, while 42 has its
    // 4 at x - 55 and its 2 at x.
    PasteMoxPicturePart(digits.get(), x - 27, y, digitRects[units]);
  } else {
    PasteMoxPicturePart(digits.get(), x - kMoxDigitCell, y, digitRects[tens]);
    PasteMoxPicturePart(digits.get(), x, y, digitRects[units]);
  }
}

void TMox_Num::PaintFrame(Tqo_MenuHandler& /*manager*/) {
  // Painting does not advance the count; the owner has to call Tick as well.
  if (running) Draw();
}

// --- TMox_GameBtn ----------------------------------------------------------------------------------

TMox_GameBtn::TMox_GameBtn(Tqo_MrgFile* archive, bool twoFrames, const TRect& frame,
                           std::string_view entryName) {
  if (archive != nullptr) {
    picture = LoadKeyedArchivePicture(*archive, entryName);
  } else {
    pictureId = FindInterfacePictureId(entryName);
  }
  frames.push_back(frame);
  // The second frame is the equally large area to the right of the first: 0,20,20,40 is followed
  // by 20,20,40,40.
  if (twoFrames) frames.push_back(TRect{frame.Right, frame.Top, frame.Right + frame.Width(), frame.Bottom});
}

TMox_GameBtn::~TMox_GameBtn() = default;

void TMox_GameBtn::SetBounds(int32_t newX, int32_t newY, int32_t newWidth, int32_t newHeight) {
  x = RangeChecked<int16_t>(newX);
  y = RangeChecked<int16_t>(newY);
  width = RangeChecked<int16_t>(newWidth);
  height = RangeChecked<int16_t>(newHeight);
}

void TMox_GameBtn::MouseDown() {
  if (!enabled) return;
  // An immediate button fires here. The other kinds only show their pressed frame, and Draw fires
  // the click once kPressMs has passed, so they need painting to work at all.
  if (kind == kImmediate) {
    if (onClick) onClick(tag);
    return;
  }
  frame = 1;
  pressTick = FrameTick;
  pressing = true;
}

void TMox_GameBtn::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  hovered = MoxPointerIn(manager, x, y, width, height);
  // Claimed before Draw, because the hint there is shown only if the manager names this button as
  // the hovered one.
  if (hovered) manager.ClaimHover(this);
  Draw(manager);
}

void TMox_GameBtn::Draw(Tqo_MenuHandler& manager) {
  bool clicked = false;
  // The press has lasted long enough: the normal look returns and the click is remembered until
  // the picture is pasted. A kToggleLook button uses frame 1 when the mouse is away and frame 0
  // under it.
  if (pressing && FrameTick - pressTick > kPressMs) {
    frame = kind == kToggleLook && !hovered ? 1 : 0;
    pressing = false;
    clicked = true;
  } else if (!pressing) {
    frame = kind == kToggleLook && enabled && !hovered ? 1 : 0;
  }
  // The index is held to the last frame, so a button made with one frame shows it even while frame
  // is 1.
  PasteMoxPicturePart(picture.get(), x, y, frames[std::min<size_t>(frame, frames.size() - 1)]);
  if (clicked && onClick) onClick(tag);
  if (hovered && hint && manager.Hover() == this && onHint) onHint(tag);
}

// --- TMox_Feeling ----------------------------------------------------------------------------------

TMox_Feeling::TMox_Feeling(uint8_t panelLayout, Tqo_MrgFile* archive) : layout(panelLayout) {
  // Other layouts get no seats, strips, bubbles or panel picture; Animation then returns null and
  // DrawPanel pastes nothing.
  if (layout != 1) return;
  seatCount = kSeats;
  showTime = 3000;
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    bubblePlaces.push_back(kMoxBubblePlaces[seat]);
    bubbles.push_back(MoxPicture(archive, "F_Tk" + std::to_string(seat + 1)));
    // The strips are appended seat after seat, kSlots for each, and the index in Animation depends
    // on exactly this order.
    for (const TMoxEmoteStrip& strip : kMoxEmoteStrips) {
      std::string name = strip.name;
      // Only the Str_ entries are looked up under a simplified name; the A_ entries serve both
      // scripts.
      if (name.rfind("Str_", 0) == 0) name = MoxSimplifiedName(name);
      std::unique_ptr<TMox_Ani> ani = MoxStrip(archive, name, strip.frames);
      ani->endMode = strip.once ? TMox_Ani::kEndsAtLastColumn : TMox_Ani::kEndsAfterDuration;
      animations.push_back(std::move(ani));
    }
  }
  panel = MoxPicture(archive, "F_feeling");
}

TMox_Feeling::~TMox_Feeling() {
  // Cleared only if it still points here, so destroying an old panel does not wipe out the pointer
  // to a newer one.
  if (Mox_Feeling == this) Mox_Feeling = nullptr;
}

void TMox_Feeling::CreateButtons(int32_t x, int32_t y, Tqo_MrgFile* archive) {
  panelX = x;
  panelY = y;
  for (int32_t i = 1; i <= 8; ++i) {
    auto button =
        std::make_unique<TMox_GameBtn>(archive, true, TRect{0, 20 * (i - 1), 20, 20 * i}, "Btn_feeling");
    // Two rows of four with a step of 25. Button 6 stands in column 1 of row 1, at x + 28 and y +
    // 29, and takes its picture from rows 100 to 120 of the strip.
    button->SetBounds(x + 3 + 25 * ((i - 1) % 4), y + 4 + 25 * ((i - 1) / 4), 20, 20);
    button->kind = TMox_GameBtn::kToggleLook;
    button->tag = i;
    button->onClick = [this](int32_t tag) { ButtonClick(tag); };
    button->hint = true;
    button->onHint = [this](int32_t tag) { DrawButtonHint(tag); };
    buttons[i - 1] = std::move(button);
  }
}

// A press shows no emote by itself: the owner gets the tag, and ShowFeeling is a separate call.
void TMox_Feeling::ButtonClick(int32_t tag) {
  if (onEmote) onEmote(tag);
}

TMox_Ani* TMox_Feeling::Animation(int32_t seat, int32_t slot) const {
  if (seat < 1 || seat > seatCount || slot < 1 || slot > kSlots) return nullptr;
  // Seats and slots count from 1, the list from 0: seat 2, slot 3 is index 11. The size test below
  // covers a list that was never filled.
  const size_t index = static_cast<size_t>((seat - 1) * kSlots + slot - 1);
  return index < animations.size() ? animations[index].get() : nullptr;
}

void TMox_Feeling::ShowFeeling(int32_t seat, int32_t shown) {
  TMox_Ani* ani = Animation(seat, shown);
  // An unknown seat or slot ends here, before any field has changed.
  if (ani == nullptr) return;
  seatIndex = static_cast<uint8_t>(seat - 1);
  emote = static_cast<uint8_t>(shown);
  emoteTick = FrameTick;
  const TMoxPlace place = bubblePlaces[seatIndex];
  const TMoxPlace offset = kMoxBubbleOffsets[seatIndex];
  // Place and offset add up before the slot's own shift. For seat 3 and slot 5 that is 495 + 2 +
  // 11 = 508 across and 110 + 10 + 13 = 133 down.
  const int32_t px = place.x + offset.x;
  const int32_t py = place.y + offset.y;
  if (shown <= 2) {
    bubbleX = px + 4;
    bubbleY = py + 10;
    ani->Start(bubbleX, bubbleY, 100, showTime);
  } else if (shown <= 4) {
    bubbleX = px + 52;
    bubbleY = py + 5;
    ani->Start(bubbleX, bubbleY, 100, showTime);
  } else if (shown <= 8) {
    bubbleX = px + 11;
    bubbleY = py + 13;
    ani->Start(bubbleX, bubbleY, showTime, showTime);
  } else {
    bubbleX = px + 27;
    bubbleY = py - 13;
    ani->Start(bubbleX, bubbleY, 100, 1000);
  }
}

void TMox_Feeling::DrawPanel() {
  PasteMoxPicture(panel.get(), panelX, panelY);
}

void TMox_Feeling::PaintFrame(Tqo_MenuHandler& manager) {
  DrawPanel();
  for (auto& button : buttons) {
    if (button != nullptr) button->PaintAndHitTest(manager);
  }
  for (int32_t seat = 1; seat <= seatCount; ++seat) {
    for (int32_t slot = 1; slot <= kSlots; ++slot) {
      TMox_Ani* ani = Animation(seat, slot);
      if (ani == nullptr) continue;
      // The bubble goes down before the strip's Tick, so that what Tick paints lies on top of it.
      // A strip at rest leaves no bubble.
      if (ani->running) {
        const TMoxPlace place = bubblePlaces[static_cast<size_t>(seat - 1)];
        PasteMoxPicture(bubbles[static_cast<size_t>(seat - 1)].get(), place.x, place.y);
      }
      ani->Tick();
    }
  }
}

void TMox_Feeling::DrawButtonHint(int32_t tag) {
  if (layout != 1 || tag < 1 || tag > 8 || buttons[tag - 1] == nullptr) return;
  const TMox_GameBtn& button = *buttons[tag - 1];
  const std::string& text = MoxEmoteText(tag);
  const int32_t w = MoxByteWidth(text) + 4;
  // Centres the hint over the button: a text of 4 bytes is 36 wide, so over a button of 20 it
  // starts 8 to the left. DrawMoxHint then keeps it on the screen.
  DrawMoxHint(text, button.x - (w - button.width) / 2, button.y - 20);
}

// --- TMox_MsgForm ----------------------------------------------------------------------------------

TMox_MsgForm::TMox_MsgForm() = default;

TMox_MsgForm::~TMox_MsgForm() {
  if (Mox_MsgForm == this) Mox_MsgForm = nullptr;
}

// Moves the box alone. Buttons and layout 1 lines made earlier keep the places computed from the
// old x and y.
void TMox_MsgForm::SetBounds(int32_t newX, int32_t newY, int32_t newWidth, int32_t newHeight) {
  x = RangeChecked<uint16_t>(newX);
  y = RangeChecked<uint16_t>(newY);
  width = RangeChecked<int16_t>(newWidth);
  height = RangeChecked<int16_t>(newHeight);
}

void TMox_MsgForm::Paint() {
  PasteMoxPicture(background.get(), x, y);
}

void TMox_MsgForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  if (firstButton != nullptr) firstButton->PaintAndHitTest(manager);
  if (secondButton != nullptr) secondButton->PaintAndHitTest(manager);
}

void TMox_MsgForm::MouseDown(Tqo_MenuHandler& manager) {
  // The press goes to whatever holds the hover. No hover, or a widget of another type, fails the
  // cast and the press is ignored.
  if (auto* button = dynamic_cast<TB_SGameBtn*>(manager.Hover()))
    button->Press(manager.MouseX(), manager.MouseY());
}

void TMox_MsgForm::AddLine(const std::string& text, const std::string& second, uint8_t layout) {
  // Taken before the line is appended, so it is the new line's index. In layout 1 the third line
  // has n = 2 and stands at y + 31 + 52.
  const auto n = RangeChecked<int32_t>(lines.size());
  TMox_StrList line;
  line.text = text;
  if (layout == 1 || layout == 2) {
    if (layout == 1) {
      line.x = x + 75;
      line.y = CheckedAdd(y + 31, CheckedMul(26, n));
    } else {
      // This height is not tied to the box's y, and x keeps its default. Any layout other than 1
      // and 2 stores the text without place or size.
      line.y = CheckedAdd(30, CheckedMul(25, n));
    }
    line.width = MoxByteWidth(text) + 8;
    line.height = 22;
  }
  lines.push_back(std::move(line));
  TMox_StrList column;
  column.text = second;
  // Appended for every line, even with an empty second text, so that both lists keep the same
  // index for the same row.
  secondColumn.push_back(std::move(column));
}

void TMox_MsgForm::ClearLines() {
  lines.clear();
  secondColumn.clear();
}

// --- the score boxes -------------------------------------------------------------------------------

TMox_TableScoreBox::TMox_TableScoreBox(uint8_t code) : scoreCode(code) {}

TMox_TableScoreBox::~TMox_TableScoreBox() = default;

void TMox_TableScoreBox::CreateButtons(Tqo_MrgFile* archive) {
  firstButton = std::make_unique<TB_SGameBtn>(archive, "Btn_Again");
  secondButton = std::make_unique<TB_SGameBtn>(archive, "Btn_Over");
  firstButton->SetBounds(x + 100, y + 225, 70, 34);
  secondButton->SetBounds(x + 200, y + 225, 70, 34);
  firstButton->kind = TB_SGameBtn::kHighlight;
  secondButton->kind = TB_SGameBtn::kHighlight;
  firstButton->onClick = [this](TObject*, int32_t, int32_t) { AgainClick(); };
  secondButton->onClick = [this](TObject*, int32_t, int32_t) { OverClick(); };
  // Calling this again replaces the buttons but keeps an existing countdown with its place and
  // state.
  if (countdown == nullptr) {
    countdown = std::make_unique<TMox_Num>(TMox_Num::kWholeSeconds, archive);
    countdown->SetBounds(x + 185, y + 135, 55, 55);
    // Letting the time run out counts as pressing the button that ends the game.
    countdown->onEnd = [this](TObject*) { OverClick(); };
  }
}

void TMox_TableScoreBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // Needed besides the same test in the base method, which would return and still let the
  // countdown be painted on a hidden box.
  if (!visible) return;
  TMox_MsgForm::PaintAndHitTest(manager);
  if (countdown != nullptr) countdown->PaintFrame(manager);
}

void TMox_TableScoreBox::Tick() {
  // A hidden box does not count down. AgainClick relies on this: it hides the box but leaves the
  // countdown running.
  if (visible && countdown != nullptr) countdown->Tick();
}

void TMox_TableScoreBox::ShowCounting() {
  Show();
  // Starts from the full time at each showing. Before CreateButtons there is no countdown, and the
  // box then stays until a button or the owner closes it.
  if (countdown != nullptr) countdown->Start(kShowSeconds);
}

void TMox_TableScoreBox::AgainClick() {
  // The second byte is the choice: 2 to play again, 1 to stop, as OverClick sends it.
  MoxSendTableCmd(scoreCode, {tableNumber, 2});
  Hide();
  if (onAgain) onAgain();
}

void TMox_TableScoreBox::OverClick() {
  MoxSendTableCmd(scoreCode, {tableNumber, 1});
  MoxSendTableCmd(kMoxLeaveGameCode, {5, 0});
  Hide();
  // Matters when the button led here: a count left running could call OverClick again and send
  // both messages twice.
  if (countdown != nullptr) countdown->running = false;
  // onOver takes the place of the default ending; the scene is asked to end the game only if no
  // callback is set.
  if (onOver) {
    onOver();
  } else if (qo_SceneCtrl != nullptr) {
    qo_SceneCtrl->EndMiniGame();
  }
}

TMox_ScoreForm::TMox_ScoreForm(Tqo_MrgFile* archive)
    : TMox_TableScoreBox(186),
      winMark(MoxPicture(archive, "Btn_fu")),
      lossMark(MoxPicture(archive, "Btn_gun")),
      drawMark(MoxPicture(archive, "Str_draw")) {
  background = MoxPicture(archive, "F_back2");
}

TMox_ScoreForm::~TMox_ScoreForm() {
  if (Mox_ScoreForm == this) Mox_ScoreForm = nullptr;
}

void TMox_ScoreForm::ShowScore(uint8_t kind, int32_t total, uint8_t bits) {
  ShowCounting();
  resultKind = kind;
  // A drawn game has no points, so the patterns and the total keep their former contents; Paint
  // does not draw them for this kind.
  if (kind == kDrawnGame) return;
  // Stores addresses, which relies on the strings that GB returns staying alive for the whole run.
  static const std::string* const kPatternTexts[7] = {
      &GB("将帅同国 2台"), &GB("清 一 色 1台"), &GB("五卒连锁 5台"), &GB("五兵连锁 5台"),
      &GB("海底捞月 1台"), &GB("天    胡 2台"), &GB("自    摸 1台")};
  patterns.assign(7, TMox_StrList{});
  int32_t k = 0;
  for (int32_t bit = 0; bit < 7; ++bit) {
    // Only set bits take a place, so the list has no gaps. Bits 0, 2 and 5 (value 37) fill entries
    // 0 to 2 at heights 89, 115 and 141; a fourth would open the right column at 160, again at
    // height 89. Bit 7 is ignored.
    if ((bits & (1 << bit)) == 0) continue;
    TMox_StrList& entry = patterns[static_cast<size_t>(k)];
    entry.text = *kPatternTexts[bit];
    entry.width = 300;
    entry.height = 26;
    entry.x = k < 3 ? 10 : 160;
    entry.y = k < 3 ? 89 + 26 * k : 11 + 26 * k;
    ++k;
  }
  // Reckoned in 64 bits, since the product can exceed 32. A total of 5 at 100 a point with a base
  // of 300 gives 800.
  const int64_t chips = int64_t{total} * stakePerPoint + baseStake;
  totalText = GB("总计:") + std::to_string(total) + GB("台") + " " + std::to_string(chips) + GB("两");
}

void TMox_ScoreForm::Paint() {
  TMox_MsgForm::Paint();
  if (resultKind == kSelfDrawn || resultKind == kWonOnDiscard) {
    PasteMoxPicture(winMark.get(), x + 10, y + 26);
    // Only a win on a discard has a loser to mark, 26 below the winner's mark.
    if (resultKind == kWonOnDiscard) PasteMoxPicture(lossMark.get(), x + 10, y + 52);
  } else if (resultKind == kDrawnGame) {
    PasteMoxPicture(drawMark.get(), x + 10, y + 52);
  }
  if (resultKind != kSelfDrawn && resultKind != kWonOnDiscard) return;
  if (qo_Chinese == nullptr || FrameCanvas == nullptr) return;
  for (const TMox_StrList& line : lines) {
    // Line places are used without adding the box's position, as layout 1 of AddLine stores them;
    // patterns and total below are relative to the box.
    MoxDrawLargeLine(line, line.x, line.y - 5, 2 * line.width, line.height, 0xFFFF);
  }
  for (const TMox_StrList& entry : patterns) {
    // The list has 7 entries whatever the number of patterns won, and the rest stay empty.
    if (entry.text.empty()) continue;
    qo_Chinese->DrawTextOnPicture(x + entry.x, y + entry.y, 1, 0x07FF, 0, entry.width, entry.height,
                                  entry.text, *FrameCanvas, true);
  }
  if (!totalText.empty()) {
    qo_Chinese->DrawLargeTextOnPicture(x + totalX, y + totalY, 1, 0xF800, 0, totalWidth, 36, totalText,
                                       *FrameCanvas, true);
  }
}

TMox_PScoreForm::TMox_PScoreForm(Tqo_MrgFile* archive)
    : TMox_TableScoreBox(191), doubleMark(MoxPicture(archive, "F_X2")) {
  background = MoxPicture(archive, "F_desk");
}

TMox_PScoreForm::~TMox_PScoreForm() {
  if (Mox_PScoreForm == this) Mox_PScoreForm = nullptr;
}

void TMox_PScoreForm::ShowScore(std::string_view data) {
  ShowCounting();
  // Emptied before the data is looked at, so a short message or an unknown winner shows a bare
  // box, with no rows left over from the last game.
  lines.assign(8, TMox_StrList{});
  secondColumn.assign(4, TMox_StrList{});
  doubleMarks = {};
  constexpr size_t kHead = 8;
  constexpr size_t kRow = 10;
  if (data.size() < kHead) return;
  const Tqo_Player* winner = MoxKnownPlayer(ByteStringToInt(data));
  if (winner == nullptr) return;
  lines[0].text = winner->GetName();
  lines[0].colour = 0x07FF;
  lines[1].text = GB("获胜");
  lines[1].colour = 0xF800;
  secondColumn[0].text = Format("+%12s", std::to_string(ByteStringToInt(data.substr(4))).c_str());
  for (size_t row = 1, at = kHead; row <= 3 && at + kRow <= data.size(); ++row, at += kRow) {
    const std::string_view record = data.substr(at, kRow);
    const Tqo_Player* loser = MoxKnownPlayer(ByteStringToInt(record));
    // An unknown loser ends the list, so the rows after this one stay empty too.
    if (loser == nullptr) break;
    // Cast to unsigned, because a plain char may be signed and would turn counts above 127
    // negative.
    const auto cardsLeft = static_cast<uint8_t>(record[4]);
    auto multiplier = static_cast<uint8_t>(record[5]);
    lines[2 * row].text = loser->GetName();
    lines[2 * row].colour = 0x07FF;
    lines[2 * row + 1].text = GB("剩余") + std::to_string(cardsLeft) + GB("张");
    lines[2 * row + 1].colour = 0xF800;
    secondColumn[row].text = Format("-%12s", std::to_string(ByteStringToInt(record.substr(6))).c_str());
    int32_t halvings = 0;
    // Counts the doublings in the multiplier: 8 goes to 4, 2 and 1 and gives 3 marks, while 0 and
    // 1 give none.
    while (multiplier > 1) {
      multiplier /= 2;
      ++halvings;
    }
    doubleMarks[row - 1] = halvings;
  }
}

void TMox_PScoreForm::Paint() {
  TMox_MsgForm::Paint();
  // Stops at 8 even if AddLine has made the list longer, since the box has room for four players
  // of two lines each.
  for (size_t k = 0; k < lines.size() && k < 8; ++k) {
    MoxDrawLargeLine(lines[k], x + 10, y + 10 + 27 * static_cast<int32_t>(k), 160, 48,
                     static_cast<uint16_t>(lines[k].colour));
  }
  for (size_t k = 0; k < secondColumn.size() && k < 4; ++k) {
    // A player takes two lines of 27, hence the step of 54; starting at 37 puts the amount level
    // with the second of them.
    MoxDrawLargeLine(secondColumn[k], x + 210, y + 37 + 54 * static_cast<int32_t>(k), 160, 48, 0xF800);
  }
  for (int32_t row = 1; row <= 3; ++row) {
    for (int32_t m = 1; m <= doubleMarks[static_cast<size_t>(row - 1)]; ++m) {
      // Marks run to the right, level with the loser's card count: the first mark of row 2 stands
      // at x + 120 and y + 145.
      PasteMoxPicture(doubleMark.get(), x + 94 + 26 * m, y + 37 + 54 * row);
    }
  }
}

// --- TrimBlankText ---------------------------------------------------------------------------------

std::string TrimBlankText(const std::string& text) {
  // Trims blanks at both ends and keeps those inside. The wide space has two bytes and is
  // recognised by its glyph index, so it is looked for before single bytes are tested.
  constexpr uint16_t kWideSpaceGlyph = 13094;
  const auto wideSpaceAt = [&text](size_t at) {
    return at + 1 < text.size() &&
           Tqo_Chinese::GlyphIndexOfBig5(static_cast<uint8_t>(text[at]),
                                         static_cast<uint8_t>(text[at + 1])) == kWideSpaceGlyph;
  };
  size_t start = 0;
  size_t end = text.size();  // one past the last byte kept
  while (start < end) {
    if (start + 1 < end && wideSpaceAt(start)) {
      start += 2;
    } else if (static_cast<uint8_t>(text[start]) <= 32) {
      ++start;
    } else {
      break;
    }
  }
  // Stops at start, so a text of blanks alone ends with both marks equal and gives an empty
  // string.
  while (end > start) {
    if (end >= start + 2 && wideSpaceAt(end - 2)) {
      end -= 2;
    } else if (static_cast<uint8_t>(text[end - 1]) <= 32) {
      --end;
    } else {
      break;
    }
  }
  return text.substr(start, end - start);
}
