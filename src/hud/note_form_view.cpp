// The chat log window: display modes, the rows with their kind colours and item links, scrolling and
// the double click that picks a whisper partner.
#include <algorithm>

#include "hud/control_form.h"
#include "hud/note_form.h"
#include "ui/interface_pictures.h"
#include "ui/scene_services.h"
#include "ui/shell_services.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kBackgroundRows = 368;
constexpr int32_t kBackgroundFoot = 10;
constexpr int32_t kBattleSceneMode = 2;
constexpr uint16_t kLinkColour = 0xFFE0;
constexpr uint8_t kTransparent = 1, kFilled = 0;

struct TKindLook {
  uint16_t text;
  uint16_t back;   // 0: none
  uint8_t style;   // 1: half-width glyphs with a 9-pixel advance
  int32_t setting; // 1..8: the text colour comes from the settings' kind colours
};

// The looks of the line kinds 0..16; kinds 9 and 13 share the seventh setting colour.
constexpr std::array<TKindLook, 17> kKindLooks = {{{0x07EB, 0, 0, 0},
                                                   {0, 0, 0, 1},
                                                   {0xFFE0, 0, 0, 0},
                                                   {0, 0, 0, 2},
                                                   {0, 0, 0, 4},
                                                   {0, 0, 0, 5},
                                                   {0, 0, 0, 6},
                                                   {0, 0, 0, 3},
                                                   {0xF816, 0, 0, 0},
                                                   {0, 0, 0, 7},
                                                   {0xFFE0, 0xF800, 1, 0},
                                                   {0x07E0, 0x001F, 1, 0},
                                                   {0x07FF, 0xF800, 1, 0},
                                                   {0, 0, 0, 7},
                                                   {0xFFE0, 0x001F, 1, 0},
                                                   {0, 0, 0, 8},
                                                   {0x07E0, 0x001F, 0, 0}}};

bool IsNoticeKind(uint8_t kind) {
  return kind == 10 || kind == 11 || kind == 12;
}

uint16_t KindTextColour(const TKindLook& look) {
  if (look.setting == 0) return look.text;
  return ShellServices != nullptr ? ShellServices->ChatKindColour(look.setting) : 0xFFFF;
}

}  // namespace

void Tqo_NoteForm::CycleDisplayMode() {
  const bool battle = SceneServices != nullptr && SceneServices->SceneMode() == kBattleSceneMode;
  int32_t mode = displayMode < 1 ? 1 : displayMode;
  mode = mode >= 3 ? 1 : mode + 1;
  if (battle && mode == 2) mode = 3;
  displayMode = mode;
  if (!battle) backgroundFlag = mode == 2;
}

void Tqo_NoteForm::SetDisplayMode(int32_t mode, bool showLines) {
  displayMode = mode;
  backgroundFlag = mode == 2;
  linesShown = showLines;
}

void Tqo_NoteForm::ScrollUp() {
  if (topLine >= 1) --topLine;
}

void Tqo_NoteForm::ScrollDown() {
  if (topLine < LineCount() - visibleLines) ++topLine;
}

int32_t Tqo_NoteForm::RowTop(int32_t row) const {
  if (row < 0 || row >= visibleLines) return -1;
  return row * (lineHeight + 1) + kRowsTop;
}

int32_t Tqo_NoteForm::LineUnderMouse(int32_t mouseX, int32_t mouseY) const {
  const int32_t x0 = left + kTextLeft, y0 = top + kRowsTop;
  if (mouseX < x0 || mouseX >= x0 + charsPerLine * glyphWidth) return -1;
  if (mouseY < y0 || mouseY >= y0 + visibleLines * (lineHeight + 1)) return -1;
  return (mouseY - y0) / (lineHeight + 1);
}

void Tqo_NoteForm::DrawBackground() {
  const int32_t shown = std::clamp(kBackgroundRows - cut, 0, kBackgroundRows);
  DrawInterfacePicturePart(backgroundPicture_, left, top, TRect{0, 0, width, shown}, true);
  DrawInterfacePicturePart(backgroundPicture_, left, top + shown,
                           TRect{0, kBackgroundRows - kBackgroundFoot, width, kBackgroundRows}, true);
}

void Tqo_NoteForm::DrawRowLinks(int32_t line, int32_t rowY, bool hoveredRow, int32_t mouseX, int32_t mouseY) {
  const std::array<rItemFocus, kLinkSlots>& slots = linkSlots[static_cast<size_t>(line)];
  for (int32_t slot = 0; slot < kLinkSlots; ++slot) {
    const rItemFocus& link = slots[static_cast<size_t>(slot)];
    if (link.text.empty()) continue;
    const int32_t x = left + kTextLeft + link.x;
    DrawWidgetText(0, x, rowY, hoveredRow ? kFilled : kTransparent, kLinkColour, hoveredRow ? backColor : 0, width,
                   lineHeight + 1, link.text);
    const int32_t linkWidth = static_cast<int32_t>(link.text.size()) * glyphWidth;
    if (!linkHovered && mouseX >= x && mouseX < x + linkWidth && mouseY >= rowY && mouseY < rowY + lineHeight) {
      linkHovered = true;
      hoveredLine = line;
      hoveredSlot = slot;
      hoveredX = x;
      hoveredY = rowY;
    }
  }
}

void Tqo_NoteForm::DrawLines(int32_t mouseX, int32_t mouseY) {
  if (LineCount() == 0) return;
  topLine = std::clamp(topLine, 0, LineCount() - 1);
  const bool noticesOn = ShellServices == nullptr || ShellServices->NoticeSwitchOn();
  const int32_t mouseRow = LineUnderMouse(mouseX, mouseY);
  // A hovered link stays hovered while the mouse is on it.
  if (linkHovered) {
    const int32_t linkBytes =
        hoveredLine < LineCount()
            ? static_cast<int32_t>(linkSlots[static_cast<size_t>(hoveredLine)][static_cast<size_t>(hoveredSlot)].text.size())
            : 0;
    linkHovered = mouseX >= hoveredX && mouseX < hoveredX + linkBytes * glyphWidth && mouseY >= hoveredY &&
                  mouseY < hoveredY + lineHeight;
  }
  const int32_t count = std::min(visibleLines, LineCount() - topLine);
  int32_t row = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t line = topLine + i;
    const TLineRecord& record = lineRecords[static_cast<size_t>(line)];
    if (record.kind == 12 && !noticesOn) continue;
    const int32_t rowY = top + RowTop(row);
    const bool hoveredRow = backgroundFlag && row == mouseRow;
    // Kinds above 16 have no look: their rows stay empty.
    if (record.kind < kKindLooks.size()) {
      const TKindLook& look = kKindLooks[record.kind];
      const std::string& text = displayTexts[static_cast<size_t>(line)];
      const int32_t x = left + kTextLeft;
      if (IsNoticeKind(record.kind)) {
        DrawWidgetText(0, x, rowY, kFilled, look.text, look.back, width, lineHeight + 1, text, 1);
      } else if (hoveredRow && displayMode != 3) {
        const uint16_t back = record.kind == 14 ? 0xFFE0 : record.kind == 16 ? 0x07E0 : backColor;
        const uint16_t colour = record.kind == 14 ? 31 : record.kind == 16 ? 0x001F : KindTextColour(look);
        DrawWidgetText(0, x, rowY, kFilled, colour, back, width, lineHeight + 1, text, 0);
      } else if (displayMode != 3 || backgroundFlag) {
        DrawWidgetText(0, x, rowY, look.back == 0 ? kTransparent : kFilled, KindTextColour(look), look.back, width,
                       lineHeight + 1, text, look.style);
      }
      if (displayMode != 3 || backgroundFlag || IsNoticeKind(record.kind))
        DrawRowLinks(line, rowY, hoveredRow, row == mouseRow ? mouseX : -1, mouseY);
    }
    ++row;
  }
}

void Tqo_NoteForm::Paint() {
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : -1;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : -1;
  if (backgroundFlag) {
    DrawBackground();
    StepTicker();
  }
  if (linesShown) {
    DrawLines(mouseX, mouseY);
  } else {
    linkHovered = false;
  }
}

void Tqo_NoteForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

void Tqo_NoteForm::DblClick() {
  if (qo_MenuHandler == nullptr) return;
  const int32_t row = LineUnderMouse(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY());
  if (row < 0 || topLine + row >= LineCount()) return;
  const int32_t sender = lineRecords[static_cast<size_t>(topLine + row)].value;
  if (sender < 1) return;
  if (qo_ControlForm != nullptr && qo_ControlForm->visible) qo_ControlForm->SetWhisperTarget(sender);
}
