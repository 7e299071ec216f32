// The screen menu kit: its input adapter, its menu, the talk box and the talk box's line list.
#include "battle/presentation/screen_menu.h"

#include <algorithm>
#include <optional>

#include "battle/presentation/talk_window.h"
#include "common/format.h"
#include "media/figure_drawing.h"
#include "media/role_drawing.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "scene/scene_ctrl.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/text_input_support.h"
#include "ui/window_manager.h"

TQM_Handle* QM_Handle = nullptr;
TQM_Menu* QM_Menu = nullptr;

namespace {

std::unique_ptr<TQM_Handle> handleOwner;
std::unique_ptr<TQM_Menu> menuOwner;

// The keypad's digit keys and the digit keys they stand for.
constexpr uint16_t kKeypadZero = 96, kKeypadNine = 105, kDigitZero = 48;

// The talk box on the screen and the part of "tlk002" it shows.
constexpr int32_t kTalkX = 100, kTalkY = 100, kTalkWidth = 593, kTalkHeight = 377;
// The prompt, the name (centred on x + 107, half-width characters of 4 pixels either side), the
// portrait and the figure with its box, all from the box's corner.
constexpr int32_t kPromptX = 207, kPromptY = 50, kPromptWrap = 320;
constexpr int32_t kNameCentreX = 107, kNameY = 211, kNameWrap = 128, kHalfGlyphHalfWidth = 4;
constexpr int32_t kTextLineHeight = 20;
constexpr int32_t kPortraitX = 50, kPortraitY = 58;
constexpr int32_t kFigureX = 110, kFigureY = 158;
constexpr TRect kFigureBox{48, 56, 172, 180};
constexpr int32_t kFigureAction = 2, kFigureDirection = 5, kFigureFrame = 0;
// The choice list within the box.
constexpr int32_t kListOffsetX = 205, kListOffsetY = 235, kListWidth = 343, kListHeight = 108;
constexpr int32_t kListLineHeight = 18;
// Each line's sensitive band lies this far above its row.
constexpr int32_t kLineBandRise = 5;
constexpr int32_t kHalfGlyphWidth = 8;

uint16_t Colour16(int32_t colour) {
  return static_cast<uint16_t>(colour);
}

}  // namespace

bool InsideOpenRect(int32_t px, int32_t py, int32_t left, int32_t top, int32_t width, int32_t height) {
  return left < px && px < left + width && top < py && py < top + height;
}

// --- TQM_Handle

void TQM_Handle::MouseDown(int32_t px, int32_t py, TMouseButton pressed) {
  x = px;
  y = py;
  button = static_cast<uint8_t>(pressed);
  if (Menu != nullptr) Menu->MouseDown();
}

void TQM_Handle::MouseUp(int32_t px, int32_t py, TMouseButton released) {
  x = px;
  y = py;
  button = static_cast<uint8_t>(released);
  if (Menu != nullptr) Menu->MouseUp();
}

void TQM_Handle::MouseMove(int32_t px, int32_t py) {
  if (px == x && py == y) return;
  // Recorded before the menu sees the move, so that its hover test reads where the pointer now is.
  x = px;
  y = py;
  if (Menu != nullptr) Menu->MouseMove();
}

void TQM_Handle::KeyDown(uint16_t code) {
  key = code >= kKeypadZero && code <= kKeypadNine ? static_cast<uint16_t>(code - kKeypadZero + kDigitZero)
                                                   : code;
  if (Menu != nullptr) Menu->KeyDown();
}

// --- TQM_ListBox

void TQM_ListBox::Show() {
  visible = true;
  hoveredLine = -1;
  chosenLine = -1;
}

void TQM_ListBox::SetBounds(int32_t left, int32_t top, int32_t sourceX, int32_t sourceY, int32_t w,
                            int32_t h) {
  x = left;
  y = top;
  width = w;
  height = h;
  source = TRect{sourceX, sourceY, sourceX + w, sourceY + h};
}

bool TQM_ListBox::HitTest() const {
  return InsideOpenRect(pointer_.x, pointer_.y, x, y, width, height);
}

int32_t TQM_ListBox::LineAtPointer() const {
  const int32_t count = std::clamp(lineCount, 0, kMaxLines);
  for (int32_t a = 0; a < count; ++a) {
    if (InsideOpenRect(pointer_.x, pointer_.y, x, y + a * lineHeight - kLineBandRise, width, lineHeight))
      return a;
  }
  return -1;
}

bool TQM_ListBox::Click() {
  if (!HitTest()) return false;
  chosenLine = LineAtPointer();
  return chosenLine != -1;
}

void TQM_ListBox::UpdateHover() {
  if (visible) hoveredLine = HitTest() ? LineAtPointer() : -1;
}

void TQM_ListBox::FitLines() {
  const size_t n = static_cast<size_t>(std::max(width / kHalfGlyphWidth - 1, 0));
  for (std::string& line : lines) line.resize(n, ' ');
}

void TQM_ListBox::Paint() const {
  if (!visible) return;
  const int32_t count = std::clamp(lineCount, 0, kMaxLines);
  for (int32_t i = 0; i < count; ++i) {
    const bool hovered = i == hoveredLine;
    DrawFieldText(0, x, y + i * lineHeight, Colour16(hovered ? hoverTextColour : normalColour),
                  Colour16(hovered ? hoverBackground : 0), width, lineHeight, lines[static_cast<size_t>(i)]);
  }
}

// --- TTalk

TTalk::TTalk(TQM_Menu& owner, const TQM_Handle& pointer) : list(pointer), owner_(owner), pointer_(pointer) {
  pictureId = FindInterfacePictureId("tlk002");
  x = kTalkX;
  y = kTalkY;
  width = kTalkWidth;
  height = kTalkHeight;
  source = TRect{0, 0, kTalkWidth, kTalkHeight};
  prompt = GB("请选择:adfsdfdfadfdfasdfadsfdasfasdfsdfasdf234234234234234234234242342342342342");
  list.offsetX = kListOffsetX;
  list.offsetY = kListOffsetY;
  list.SetBounds(x + kListOffsetX, y + kListOffsetY, 0, 0, kListWidth, kListHeight);
  list.normalColour = kColourWhite;
  list.hoverTextColour = kColourRed;
  list.hoverBackground = 0;
  list.lineHeight = kListLineHeight;
  list.lineCount = 4;
  list.lines[0] = GB("1.我选择佣兵全自动");
  list.lines[1] = GB("2.我选择回避23456sfadfdsfadfasdfadsfadsfa");
  list.lines[2] = GB("3.我选择逃离战场");
  list.lines[3] = GB("4.取消");
  list.FitLines();
}

void TTalk::Open(int32_t npc) {
  if (qo_SceneCtrl == nullptr || qo_SceneCtrl->SceneId != kTalkScene || npc != kTalkNpc) return;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->modal = true;
  owner_.open = true;
  open = true;
  closing = false;
  npcId = kTalkNpc;
  list.Show();
}

void TTalk::Close() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->modal = false;
  owner_.open = false;
  open = false;
  closing = false;
  list.visible = false;
}

void TTalk::StartClosing() {
  closing = true;
  closingStamp = GetTickCount();
}

void TTalk::CheckClosing() {
  if (closing && GetTickCount() - closingStamp > kClosingDelayMs) Close();
}

bool TTalk::HitTest() const {
  return InsideOpenRect(pointer_.x, pointer_.y, x, y, width, height);
}

void TTalk::MouseDown() {
  // Any button chooses; a press inside the box but off the lines, or outside it, changes nothing.
  if (open && HitTest() && list.Click()) StartClosing();
}

void TTalk::MouseMove() {
  list.UpdateHover();
}

void TTalk::Paint() {
  if (!open) return;
  DrawInterfacePicturePart(pictureId, x, y, source, true);
  DrawFieldText(0, x + kPromptX, y + kPromptY, kColourWhite, 0, kPromptWrap, kTextLineHeight, prompt);
  list.Paint();
  PaintSpeaker();
  CheckClosing();
}

void TTalk::PaintSpeaker() const {
  const std::optional<TTalkSpeaker> speaker = GameTalkWindowSources().Speaker(npcId);
  if (!speaker) return;
  const int32_t nameX = x + kNameCentreX - kHalfGlyphHalfWidth * static_cast<int32_t>(speaker->Name.size());
  DrawFieldText(0, nameX, y + kNameY, kColourWhite, 0, kNameWrap, kTextLineHeight, speaker->Name);
  if (speaker->HeadPicture != 0) {
    DrawInterfacePicture(FindInterfacePictureId(Format("s%d", speaker->HeadPicture)), x + kPortraitX,
                         y + kPortraitY, true);
  } else if (mainrole != nullptr && DXDraw != nullptr) {
    const TRect box{x + kFigureBox.Left, y + kFigureBox.Top, x + kFigureBox.Right, y + kFigureBox.Bottom};
    DrawFigureInRect(*mainrole, x + kFigureX, y + kFigureY, nullptr, speaker->Figure, kFigureAction,
                     kFigureDirection, kFigureFrame, *DXDraw, box, 0);
  }
}

// --- TQM_Menu

TQM_Menu::TQM_Menu(const TQM_Handle& pointer) : talk_(std::make_unique<TTalk>(*this, pointer)) {}

TQM_Menu::~TQM_Menu() {
  // The box set the window manager's modality without a window of its own: nothing else would clear it,
  // and walking and keys would stay blocked after a rebuild of the surfaces.
  if (talk_->open) talk_->Close();
}

void TQM_Menu::MouseDown() {
  talk_->MouseDown();
}

void TQM_Menu::MouseMove() {
  talk_->MouseMove();
}

void TQM_Menu::Paint() {
  talk_->Paint();
}

// --- Making and freeing

void CreateScreenMenu() {
  FreeScreenMenu();
  handleOwner = std::make_unique<TQM_Handle>();
  QM_Handle = handleOwner.get();
  menuOwner = std::make_unique<TQM_Menu>(*handleOwner);
  QM_Menu = menuOwner.get();
  QM_Handle->Menu = QM_Menu;
}

void FreeScreenMenu() {
  QM_Menu = nullptr;
  if (handleOwner != nullptr) handleOwner->Menu = nullptr;
  menuOwner.reset();
  QM_Handle = nullptr;
  handleOwner.reset();
}
