// The chat log window: display modes, the rows with their kind colours and item links, scrolling and
// the double click that picks a whisper partner.
#include <algorithm>
#include <optional>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "hud/note_form.h"
#include "hud/note_pop.h"
#include "media/text_box.h"
#include "platform/colours16.h"
#include "platform/streams.h"
#include "services/event_battle_services.h"
#include "services/growth_services.h"
#include "services/item_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

// Draws the chat log each frame and handles its scrolling, resizing and clicks. PaintAndHitTest
// runs Paint, which draws the background and track, steps the ticker, then draws the rows;
// DrawLines finds the link under the mouse, and StepTooltip uses that result later in the same
// frame. Texts, records and link slots are parallel lists read by one line index, while rows count
// from topLine. Hover state survives between frames, so leaving a link, leaving the window and
// hiding the lines each have to reset it. Height, cut, visibleLines and the scroll controls change
// together.
constexpr int32_t kBackgroundRows = 368;
constexpr int32_t kBackgroundFoot = 10;
constexpr int32_t kBattleSceneMode = 2;
constexpr uint16_t kLinkColour = kColourYellow;
constexpr uint8_t kTransparent = 1, kFilled = 0;
constexpr uint16_t kHoveredRowLinkBack = 21;
// The edges that resize the panel, and the panel's places while it is resized.
constexpr int32_t kEdge = 10;
constexpr int32_t kPanelTop = 64;
// The sum is 10 more than the picture's 368 rows because the 10-row foot is drawn as a separate
// piece: with cut 110, 258 rows and the foot make 268.
constexpr int32_t kFullHeight = 378;  // height + cut
constexpr int32_t kTopEdgeFirst = 74, kTopEdgeLast = 342;
constexpr int32_t kBottomEdgeMin = 100, kBottomEdgeMax = 358;  // below the top
// Works out to 378 - (342 - 64) = 100, the height when the top edge is dragged to its lowest
// place.
constexpr int32_t kMinHeight = kFullHeight - (kTopEdgeLast - kPanelTop);
constexpr int32_t kResizeCursor = -7;
// The scroll controls, in client coordinates.
constexpr int32_t kThumbMin = 36;
constexpr int32_t kThumbMaxBelow = 46;  // the thumb's lowest place above the bottom
constexpr int32_t kScrollDownBelow = 32;
constexpr int32_t kTrackRowsOmitted = 80;
constexpr int32_t kTrackEndFirst = 288, kTrackEndLast = 296;
// The work status line.
constexpr int32_t kWorkLineY = 428, kCompactWorkLineY = 538;
constexpr uint16_t kWorkLineBack = 31;
constexpr uint32_t kFlashShowMs = 10000;
constexpr uint32_t kReminderMs = 60000;
// The blocks adjoin: each start is 110 above the one before, the length of a block.
constexpr int32_t kPracticeBlocks[3] = {63182, 63292, 63402};
constexpr int32_t kPracticeBlockIds = 110;
// One entry for each ten ids of a block, so its 11 entries cover exactly 110 ids.
constexpr int32_t kPracticeIndexes[11] = {5, 6, 7, 8, 2, 3, 4, 0, 9, 1, 10};

struct TKindLook {
  uint16_t text;
  uint16_t back;    // 0: none
  uint8_t style;    // 1: half-width glyphs with a 9-pixel advance
  int32_t setting;  // 1..8: the text colour comes from the settings' kind colours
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

// For looks with a setting the table's own text colour is 0 and unused; without the shell services
// they fall back to 0xFFFF.
uint16_t KindTextColour(const TKindLook& look) {
  if (look.setting == 0) return look.text;
  return ShellServices != nullptr ? ShellServices->ChatKindColour(look.setting) : 0xFFFF;
}

// The hovered row's text colour: kind 14 in 31, kind 16 in 0x001F, kinds 0, 2 and 8 in the second
// colour of their look (their background: none, 0), the others in their text colour.
uint16_t HoveredRowColour(uint8_t kind, const TKindLook& look) {
  // Kinds 10, 11 and 12 do not get here from DrawLines, which draws them before it looks at
  // hovering.
  if (kind == 14) return 31;
  if (kind == 16) return 0x001F;
  if (kind == 0 || kind == 2 || kind == 8) return look.back;
  return KindTextColour(look);
}

}  // namespace

// Outside battle the modes run 1, 2, 3, 1; in battle 2 is passed over, giving 1, 3, 1. A mode
// below 1 is taken as 1 and a mode above 3 goes back to 1.
void Tqo_NoteForm::CycleDisplayMode() {
  const bool battle = SceneServices != nullptr && SceneServices->SceneMode() == kBattleSceneMode;
  int32_t mode = displayMode < 1 ? 1 : displayMode;
  mode = mode >= 3 ? 1 : mode + 1;
  if (battle && mode == 2) mode = 3;
  displayMode = mode;
  // In battle the flag keeps its value, so mode 3 can be on with the background still shown;
  // DrawLines handles that pairing.
  if (!battle) backgroundFlag = mode == 2;
}

// Sets the mode as given, without the battle rule of CycleDisplayMode, and always ties the
// background to mode 2.
void Tqo_NoteForm::SetDisplayMode(int32_t mode, bool showLines) {
  displayMode = mode;
  backgroundFlag = mode == 2;
  linesShown = showLines;
}

void Tqo_NoteForm::ScrollUp() {
  if (topLine < 1) return;
  --topLine;
  UpdateThumb();
}

void Tqo_NoteForm::ScrollDown() {
  // The last full view is the limit. With fewer lines than rows the right side is not positive, so
  // nothing moves.
  if (topLine >= LineCount() - visibleLines) return;
  ++topLine;
  UpdateThumb();
}

void Tqo_NoteForm::ThumbMoved() {
  if (thumb == nullptr) return;
  // The products are formed in 64 bits, and the result is clamped so that a thumb outside its
  // range still gives a topLine from 0 to hidden.
  const int64_t span = thumb->maxPosition - thumb->minPosition;
  if (visibleLines >= LineCount() || span <= 0) {
    topLine = 0;
    return;
  }
  const int64_t hidden = LineCount() - visibleLines;
  topLine =
      static_cast<int32_t>(std::clamp<int64_t>(hidden * (thumb->top - thumb->minPosition) / span, 0, hidden));
}

void Tqo_NoteForm::UpdateThumb() {
  if (thumb == nullptr) return;
  int64_t place = thumb->minPosition;
  if (visibleLines < LineCount()) {
    const int64_t span = thumb->maxPosition - thumb->minPosition;
    // With 30 lines, 20 visible, topLine 5 and a thumb range of 36 to 322, the place is 36 + 286 *
    // 5 / 10 = 179. ThumbMoved turns 179 back into 5.
    place += span * topLine / (LineCount() - visibleLines);
  } else {
    topLine = 0;
  }
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  thumb->top = static_cast<int32_t>(
      std::clamp<int64_t>(place, thumb->minPosition, std::max(thumb->maxPosition, thumb->minPosition)));
}

// Needs the final height first, as the down button and the thumb's limit are placed from it. Other
// methods test these pointers for null, so they can run before the controls exist.
void Tqo_NoteForm::BuildWindowControls() {
  auto button = [this](int32_t x, int32_t y, const char* picture, void (Tqo_NoteForm::*press)()) {
    auto* made = new Tqo_Button(this);
    made->SetBounds(x, y, 12, 12);
    made->pictureId = FindInterfacePictureId(picture);
    made->onPress = [this, press](TObject*, TShiftState, int32_t) { (this->*press)(); };
    made->SetVisible(true);
    return made;
  };
  modeButton = button(0, 4, "scr009", &Tqo_NoteForm::CycleDisplayMode);
  // The negative y puts this button above the panel's own top edge.
  clearButton = button(0, -23, "scr009", &Tqo_NoteForm::ClearByButton);
  scrollUpButton = button(0, 20, "scr007", &Tqo_NoteForm::ScrollUp);
  scrollDownButton = button(0, height - kScrollDownBelow, "scr008", &Tqo_NoteForm::ScrollDown);
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->SetBounds(1, kThumbMin, 10, 10);
  thumb->pictureId = FindInterfacePictureId("scr005");
  thumb->SetMaxPos(height - kThumbMaxBelow);
  thumb->SetMinPos(kThumbMin);
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  thumb->SetVisible(true);
  scrollTrackPicture_ = FindInterfacePictureId("scr004");
}

void Tqo_NoteForm::ClearByButton() {
  ClearLog();
  PostTickerNotice(GB("荧幕对话清除"), 0);
}

TPoint Tqo_NoteForm::GetClientOrigin() const {
  return TPoint{left, top + borderWidth};
}

void Tqo_NoteForm::DragEdgeTo(int32_t y) {
  // resizeAnchor 1 moves the top: y = 164 gives cut 100 and height 278, so the bottom is at 442,
  // as for every allowed y. An edge outside its range leaves the panel unchanged.
  if (resizeAnchor == 1) {
    if (y < kTopEdgeFirst || y > kTopEdgeLast) return;
    cut = y - kPanelTop;
    top = y;
  } else {
    if (y < top + kBottomEdgeMin || y > top + kBottomEdgeMax) return;
    // The bottom edge lies 10 below y: with top 64 and y = 300, cut is 132 and height 246, which
    // ends at 310. The top stays in place.
    cut = top + kBackgroundRows - y;
  }
  height = kFullHeight - cut;
  visibleLines = (height - 44) / (lineHeight + 1);
  if (scrollDownButton != nullptr) scrollDownButton->SetBounds(0, height - kScrollDownBelow, 12, 12);
  if (thumb != nullptr) thumb->SetMaxPos(height - kThumbMaxBelow);
  UpdateThumb();
}

void Tqo_NoteForm::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t y) {
  if (y < top + kEdge) {
    // The anchor outlives the drag, because DrawBackground uses it later to decide which part of
    // the picture to leave out.
    resizeAnchor = 1;
    dragging = true;
  } else if (y >= top + height - kEdge) {
    resizeAnchor = 2;
    dragging = true;
  }
}

void Tqo_NoteForm::MouseDrag(TShiftState /*shift*/, int32_t /*x*/, int32_t y) {
  if (dragging) DragEdgeTo(y);
}

void Tqo_NoteForm::MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  dragging = false;
  if (qo_Cursor != nullptr) qo_Cursor->SetCarrying(false);
}

int32_t Tqo_NoteForm::GetCursorKind() {
  if (qo_MenuHandler != nullptr) {
    const int32_t y = qo_MenuHandler->MouseY();
    if ((y >= top && y < top + kEdge) || (y >= top + height - kEdge && y < top + height))
      return kResizeCursor;
  }
  return Tqo_Form::GetCursorKind();
}

void Tqo_NoteForm::LoadFromStream(TStream& stream) {
  // A height from the settings outside what a drag can give is taken at the nearest end of that range.
  height = std::clamp(stream.ReadValue<int32_t>(), kMinHeight, kBackgroundRows);
  // Restores the rule that height and cut add up to 378; the background and later drags rely on
  // it.
  cut = kFullHeight - height;
  visibleLines = (height - 44) / (lineHeight + 1);
  if (scrollDownButton != nullptr) scrollDownButton->SetBounds(0, height - kScrollDownBelow, 12, 12);
  if (thumb != nullptr) thumb->SetMaxPos(height - kThumbMaxBelow);
  UpdateThumb();
}

void Tqo_NoteForm::SaveToStream(TStream& stream) {
  stream.WriteBuffer(&height, sizeof height);
}

int32_t Tqo_NoteForm::RowTop(int32_t row) const {
  // Callers get -1 for a row that is not on the panel. DrawLines stays below visibleLines, so it
  // can add the result to top directly.
  if (row < 0 || row >= visibleLines) return -1;
  return row * (lineHeight + 1) + kRowsTop;
}

// Returns a row on the screen, not a line of the log; callers add topLine. The width tested is
// that of the text cells, not of the panel.
int32_t Tqo_NoteForm::LineUnderMouse(int32_t mouseX, int32_t mouseY) const {
  const int32_t x0 = left + kTextLeft, y0 = top + kRowsTop;
  if (mouseX < x0 || mouseX >= x0 + charsPerLine * glyphWidth) return -1;
  if (mouseY < y0 || mouseY >= y0 + visibleLines * (lineHeight + 1)) return -1;
  return (mouseY - y0) / (lineHeight + 1);
}

void Tqo_NoteForm::DrawBackground() {
  if (resizeAnchor == 1) {
    // The middle is left out, so both the head and the bottom of the picture remain: at height 168
    // the 10 head rows are followed by rows 210 to 368, 158 of them.
    const int32_t from = std::clamp(kBackgroundRows - height + kBackgroundFoot, 0, kBackgroundRows);
    DrawInterfacePicturePart(backgroundPicture_, left, top, TRect{0, 0, width, kBackgroundFoot}, true);
    DrawInterfacePicturePart(backgroundPicture_, left, top + kBackgroundFoot,
                             TRect{0, from, width, kBackgroundRows}, true);
    return;
  }
  // Here the cut comes off above the foot: the first 368 - cut rows, then the picture's last 10,
  // together exactly the height.
  const int32_t shown = std::clamp(kBackgroundRows - cut, 0, kBackgroundRows);
  DrawInterfacePicturePart(backgroundPicture_, left, top, TRect{0, 0, width, shown}, true);
  DrawInterfacePicturePart(backgroundPicture_, left, top + shown,
                           TRect{0, kBackgroundRows - kBackgroundFoot, width, kBackgroundRows}, true);
}

void Tqo_NoteForm::DrawScrollTrack() {
  // The long piece ends at height - 36, where the end piece begins.
  DrawInterfacePicturePart(scrollTrackPicture_, left + 1, top + 44,
                           TRect{0, 0, 10, std::max(height - kTrackRowsOmitted, 0)}, true);
  DrawInterfacePicturePart(scrollTrackPicture_, left + 1, top + height - 36,
                           TRect{0, kTrackEndFirst, 10, kTrackEndLast}, true);
}

void Tqo_NoteForm::DrawRowLinks(int32_t line, int32_t rowY, bool hoveredRow, int32_t mouseX, int32_t mouseY) {
  const std::array<rItemFocus, kLinkSlots>& slots = linkSlots[static_cast<size_t>(line)];
  for (int32_t slot = 0; slot < kLinkSlots; ++slot) {
    const rItemFocus& link = slots[static_cast<size_t>(slot)];
    // An empty text marks an unused slot; later slots may still be filled, so the loop goes on.
    if (link.text.empty()) continue;
    const int32_t x = left + kTextLeft + link.x;
    DrawWidgetText(0, x, rowY, hoveredRow ? kFilled : kTransparent, kLinkColour, hoveredRow ? backColor : 0,
                   width, lineHeight + 1, link.text);
    const int32_t linkWidth = static_cast<int32_t>(link.text.size()) * glyphWidth;
    // Uses the position stored when the link was found. The test comes before the search below, so
    // a link is highlighted from the frame after the mouse reaches it.
    if (linkHovered && line == hoveredLine && slot == hoveredSlot && mouseX >= 0) {
      DrawWidgetText(0, hoveredX, hoveredY, kFilled, kLinkColour,
                     hoveredRow ? kHoveredRowLinkBack : backColor, width, lineHeight + 1, link.text);
    }
    // Only one link is hovered at a time: once one is found, the others are not tested until
    // DrawLines drops it. Rows away from the mouse pass -1 for mouseX, which lies left of a link
    // on the screen.
    if (!linkHovered && mouseX >= x && mouseX < x + linkWidth && mouseY >= rowY &&
        mouseY < rowY + lineHeight) {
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
  // Keeps the indexes below valid when the log has become shorter than the scroll position.
  topLine = std::clamp(topLine, 0, LineCount() - 1);
  const bool noticesOn = ShellServices == nullptr || ShellServices->NoticeSwitchOn();
  const int32_t mouseRow = LineUnderMouse(mouseX, mouseY);
  // A hovered link stays hovered while the mouse is on it.
  if (linkHovered) {
    // A hovered line that is no longer in the log counts as 0 bytes wide, so its link is dropped
    // at once.
    const int32_t linkBytes =
        hoveredLine < LineCount()
            ? static_cast<int32_t>(
                  linkSlots[static_cast<size_t>(hoveredLine)][static_cast<size_t>(hoveredSlot)].text.size())
            : 0;
    linkHovered = mouseX >= hoveredX && mouseX < hoveredX + linkBytes * glyphWidth && mouseY >= hoveredY &&
                  mouseY < hoveredY + lineHeight;
    // The pointer left the link: its tooltip goes (unless the player menu holds the pop-up) and the next
    // link shows its own.
    if (!linkHovered && tracking) {
      tooltipArmed = true;
      if (!menuOpen && qo_MenuHandler != nullptr) qo_MenuHandler->SetPopup(nullptr);
    }
  }
  const int32_t count = std::min(visibleLines, LineCount() - topLine);
  // One memo for each row of the screen, kept between frames. The list is grown before the loop
  // because the loop holds references into it.
  if (rowMemos.size() < static_cast<size_t>(count)) rowMemos.resize(static_cast<size_t>(count));
  int32_t row = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t line = topLine + i;
    const TLineRecord& record = lineRecords[static_cast<size_t>(line)];
    TTextMemo& memo = rowMemos[static_cast<size_t>(row)];
    // A skipped notice takes no row: row stays while i moves on, so the next line closes the gap.
    if (record.kind == 12 && !noticesOn) continue;
    const int32_t rowY = top + RowTop(row);
    const bool hoveredRow = backgroundFlag && row == mouseRow;
    // A row's text and links stay in the row, within the panel: a line longer than the row (an item's
    // long name) is cut at the panel's edge rather than running over the map or into the next row.
    std::optional<TTextBoxScope> rowBox;
    // The scope ends with each pass of the loop, so it covers the row's text and its links and the
    // next row gets its own box. Without a surface no box is set.
    if (const TDirectDrawSurface* surface = BackSurface())
      rowBox.emplace(*surface, TRect{left + kTextLeft, rowY, left + width, rowY + lineHeight + 1});
    // Kinds above 16 have no look: their rows stay empty.
    if (record.kind < kKindLooks.size()) {
      const TKindLook& look = kKindLooks[record.kind];
      const std::string& text = displayTexts[static_cast<size_t>(line)];
      const int32_t x = left + kTextLeft;
      bool drawn = true;
      // Notices come first and leave drawn true, so they look the same under the mouse and appear
      // in every mode.
      if (IsNoticeKind(record.kind)) {
        DrawWidgetText(x, rowY, kFilled, look.text, look.back, width, lineHeight + 1, text, 1, memo);
      } else if (hoveredRow) {
        // The hovered row is left empty in mode 3 (the background flag kept from before a battle).
        drawn = displayMode != 3;
        if (drawn) {
          // Kinds 14 and 16 get a background of their own under the mouse; the rest use the
          // panel's.
          const uint16_t back = record.kind == 14 ? 0xFFE0 : record.kind == 16 ? 0x07E0 : backColor;
          DrawWidgetText(x, rowY, kFilled, HoveredRowColour(record.kind, look), back, width, lineHeight + 1,
                         text, 0, memo);
        }
      } else {
        // Mode 3 hides the ordinary rows unless the background is still on.
        drawn = displayMode != 3 || backgroundFlag;
        if (drawn) {
          DrawWidgetText(x, rowY, look.back == 0 ? kTransparent : kFilled, KindTextColour(look), look.back,
                         width, lineHeight + 1, text, look.style, memo);
        }
      }
      // Links go over the row's text and are left out with it, so a row hidden by mode 3 offers
      // nothing to hover.
      if (drawn) DrawRowLinks(line, rowY, hoveredRow, row == mouseRow ? mouseX : -1, mouseY);
    }
    ++row;
  }
}

void Tqo_NoteForm::Paint() {
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : -1;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : -1;
  if (backgroundFlag) DrawBackground();
  DrawScrollTrack();
  if (backgroundFlag) StepTicker();
  if (linesShown) {
    DrawLines(mouseX, mouseY);
  } else {
    // Without rows nothing would clear the hover, and StepTooltip would act on a link that is no
    // longer drawn.
    linkHovered = false;
  }
  DrawWorkStatus();
  // Has to follow DrawLines, which settles the hovered link for this frame.
  StepTooltip(mouseY);
}

void Tqo_NoteForm::StepTooltip(int32_t mouseY) {
  // Shows the tooltip once for each arming. MouseEnter arms it, and so does leaving a link in
  // DrawLines, so a resting mouse does not ask for it every frame.
  if (!tooltipArmed || !linkHovered || hoveredLine >= LineCount()) return;
  const rItemFocus& link = linkSlots[static_cast<size_t>(hoveredLine)][static_cast<size_t>(hoveredSlot)];
  if (ItemServices != nullptr) {
    // The ids are stored low byte first: bytes 0x34, 0x12 give 0x1234.
    const uint16_t item = static_cast<uint16_t>(link.link[0] | (link.link[1] << 8));
    const uint16_t attribute = static_cast<uint16_t>(link.link[2] | (link.link[3] << 8));
    ItemServices->ShowItemTooltip(item, attribute, link.uses,
                                  width + link.x + static_cast<int32_t>(link.text.size()), mouseY, -1);
  }
  tooltipArmed = false;
  menuOpen = false;
}

void Tqo_NoteForm::MouseEnter() {
  Tqo_Form::MouseEnter();
  // When already armed, the method ends before it sets tracking.
  if (tooltipArmed) return;
  tooltipArmed = true;
  tracking = true;
}

void Tqo_NoteForm::MouseLeave() {
  Tqo_Form::MouseLeave();
  linkHovered = tooltipArmed = tracking = false;
  // While menuOpen is set the pop-up stays, so the mouse can leave the log for the player menu.
  if (!menuOpen && qo_MenuHandler != nullptr) qo_MenuHandler->SetPopup(nullptr);
}

void Tqo_NoteForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The children are painted only when the area is claimed; the letter for the clear button and
  // the reminders do not depend on it.
  if (ClaimWindowArea(manager)) PaintChildren(manager);
  if (clearButton != nullptr) {
    const TPoint at = clearButton->ScreenPosition();
    DrawWidgetText(0, at.X + 1, top - 19, kTransparent, 0x528A, 0, 16, 16, "c");
  }
  RunReminders();
}

void Tqo_NoteForm::RunReminders() {
  const bool fast = qo_CommandForm != nullptr && qo_CommandForm->quickPointRemoval != 0;
  const THighSkillState* skill = GrowthServices != nullptr ? GrowthServices->HighSkill() : nullptr;
  const bool doubled = skill != nullptr && skill->doubleProficiency >= 1 && skill->doubleProficiency <= 4;
  // With neither state active the timer is not touched.
  if (!fast && !doubled) return;
  reminderTimer_.StartPeriod();
  if (!reminderTimer_.PeriodElapsed(kReminderMs)) return;
  // Both reminders share one timer, so with both states active the two notices are posted in the
  // same pass.
  if (fast) PostTickerNotice(GB("你现在是快速消点状态下....."), 0);
  if (doubled) PostTickerNotice(GB("你现在是熟练度加倍加成状态下....."), 0);
}

int32_t Tqo_NoteForm::PracticeIndexOfItem(uint16_t item) {
  for (int32_t start : kPracticeBlocks) {
    // Item 63305 lies in the block from 63292: 13 / 10 = 1, which gives 6. Ids outside the blocks
    // give 0, a value the table also contains.
    if (item >= start && item < start + kPracticeBlockIds) return kPracticeIndexes[(item - start) / 10];
  }
  return 0;
}

int64_t Tqo_NoteForm::SkillPercent(int64_t experience, int64_t level) {
  // Level 6 needs 10 * 10 * 10 = 1000, so 250 experience shows as 25. The result is not capped at
  // 100; the test below avoids a division by zero at level -4.
  const int64_t needed = (level + 4) * (level + 4) * 10;
  if (needed <= 0) return 0;
  return experience * 100 / needed;
}

void Tqo_NoteForm::DrawWorkStatus() {
  if (qo_Role == nullptr) return;
  const Tqo_Role& role = *qo_Role;
  const int32_t y =
      qo_ControlForm != nullptr && qo_ControlForm->compactFlag != 0 ? kCompactWorkLineY : kWorkLineY;
  auto draw = [&](int64_t level, const std::string& value) {
    // The label goes first: its three blanks, 16 pixels in, are where the level is then written,
    // right-aligned to three characters.
    DrawWidgetText(0, left + 60, y, kFilled, 0xFFFF, kWorkLineBack, 100, 20, "Lv   /");
    DrawWidgetText(0, left + 76, y, kFilled, 0xFFE0, kWorkLineBack, 200, 20,
                   Format("%3s", Format("%lld", static_cast<long long>(level)).c_str()));
    DrawWidgetText(0, left + 128, y, kFilled, 0x07E0, kWorkLineBack, 200, 20, value);
  };
  // Every table index below comes from the server: an entry outside its table draws nothing.
  auto workEntry = [&](const std::array<LifeSkillRecord, kLifeSkills>& table, int64_t index) {
    if (index < 0 || index >= kLifeSkills) return;
    const LifeSkillRecord& entry = table[static_cast<size_t>(index)];
    draw(entry.level, Format("%d", static_cast<int32_t>(entry.proficiency)));
  };
  auto advanced = [&](int64_t index) {
    if (index < 0 || index >= Tqo_Role::kAdvancedSkills) return;
    const AdvancedSkillRecord& entry = role.AdvancedSkills[static_cast<size_t>(index)];
    draw(entry.level, Format("%lld%%", static_cast<long long>(SkillPercent(entry.experience, entry.level))));
  };
  const int32_t kind = role.WorkKind;
  // Kinds 1 to 99 count from one, so kind 1 is entry 0. The test for 201 has to come before the
  // one for 100, which would take those kinds too; 150 gives advanced entry 50.
  if (kind >= 1 && kind <= 99) {
    workEntry(role.LifeSkills, kind - 1);
  } else if (kind >= 201) {
    workEntry(role.ThirdTierSkills, kind - 201);
  } else if (kind >= 100) {
    advanced(kind % 100);
  }
  THighSkillState* skill = GrowthServices != nullptr ? GrowthServices->HighSkill() : nullptr;
  if (skill == nullptr) return;
  if (skill->flashSkill != 0) {
    // The flash is shown for 10 seconds from flashStart, then its skill is set to 0, which also
    // means none.
    if (FrameTick - skill->flashStart >= kFlashShowMs) {
      skill->flashSkill = 0;
    } else {
      advanced(skill->flashSkill - 1);
    }
  }
  // Everything here is drawn at one place with filled cells, so a later entry covers an earlier
  // one: the current work wins over the flash, and the flash over WorkKind.
  if (skill->workingValue == 0) return;
  if (skill->workMode == 0) {
    // workingSkill counts from one, as flashSkill does, while workIndex below is used as it is.
    advanced(skill->workingSkill - 1);
  } else if (skill->workMode == 1) {
    draw(role.WorkPair.level, Format("%d", static_cast<int32_t>(role.WorkPair.proficiency)));
  } else if (skill->workMode == 2) {
    if (skill->practiceItem != 0) {
      workEntry(role.ThirdTierSkills, PracticeIndexOfItem(skill->practiceItem));
    } else {
      workEntry(role.LifeSkills, skill->workIndex);
    }
  }
}

void Tqo_NoteForm::DblClick() {
  if (qo_MenuHandler == nullptr || CurrentChatMode() == TChatMode::Masked) return;
  const int32_t row = LineUnderMouse(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY());
  // The panel can have more rows than there are lines, so a row below the last line is ignored.
  if (row < 0 || topLine + row >= LineCount()) return;
  const int32_t sender = lineRecords[static_cast<size_t>(topLine + row)].value;
  // Values below 1 name no sender; the -1 of a line without one ends here.
  if (sender < 1) return;
  const bool panelShown = qo_ControlForm != nullptr && qo_ControlForm->visible;
  // The order decides who gets the partner: the ship control first, then the war window if the
  // control panel is hidden, else the control panel if shown. With none of them the double click
  // does nothing.
  if (SeaServices != nullptr && SeaServices->ShipControlVisible()) {
    SeaServices->SetShipWhisperTarget(sender);
  } else if (!panelShown && EventBattleServices != nullptr && EventBattleServices->WarKind19Visible()) {
    EventBattleServices->SetWarKind19TalkTarget(sender);
  } else if (panelShown) {
    qo_ControlForm->SetWhisperTarget(sender);
  }
}

void Tqo_NoteForm::RightMouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (CurrentChatMode() == TChatMode::Masked) return;
  const int32_t row = LineUnderMouse(x, y);
  if (row >= 0 && topLine + row < LineCount()) {
    // The line is stored as an index into the log, together with the player value of its record,
    // before the menu opens.
    selectedLine = topLine + row;
    selectedPlayer = lineRecords[static_cast<size_t>(selectedLine)].value;
    if (Dox_NotePop != nullptr) ShowPopupAt(Dox_NotePop, x, y - 20);
  }
  // Set even when no line was hit; from then on the log leaves the pop-up alone until StepTooltip
  // clears the flag.
  menuOpen = true;
}
