// The chat panel Tqo_NoteForm: the chat log (display lines with their item links, the message ring),
// the one-line notice ticker through which the client tells the player something, and the window that
// shows them (modes, scrolling, resizing, link tooltips, the work status line).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "common/timers.h"
#include "media/text_memo.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_ScrollButton;

// An item link shown on a display line (the toolkit's editor keeps the same kind of record).
struct rItemFocus {
  std::string text;               // "【name】"; empty: the slot is free
  std::array<uint8_t, 4> link{};  // item id, then the attribute word, each low byte first
  uint8_t uses = 0;
  uint16_t x = 0;  // pixels from the line's left edge
};

// A link of the message being added.
struct TNote_ItemFocus {
  std::string text;
  uint16_t itemId = 0;
  // 0-based. Server texts may be longer than 16 bits can count, so both are kept in 32 bits.
  int32_t expandedPosition = 0;  // in the expanded text
  int32_t rawPosition = 0;       // in the raw text
};

struct TNoticeTicker;

class Tqo_NoteForm : public Tqo_Form {
 public:
  static constexpr int32_t kCapacity = 200;
  static constexpr int32_t kRingEntryBytes = 90;
  static constexpr int32_t kLinkSlots = 4;
  static constexpr int32_t kMaxMessageLinks = 5;
  static constexpr int32_t kKnownLinkBytes = 5;
  static constexpr int32_t kContinuationBlanks = 4;

  struct TLineRecord {
    uint8_t kind = 0;
    int32_t value = -1;
    int32_t messageIndex = 0;
  };
  struct TTickerEntry {
    std::string text;
    int32_t packed = 0;  // blanks × 256 + colour index
    int32_t Blanks() const { return packed >> 8; }
    uint8_t Colour() const { return static_cast<uint8_t>(packed & 0xFF); }
    int64_t Cells() const { return static_cast<int64_t>(text.size()) + Blanks(); }
  };
  // The notices waiting on a ticker, first the one scrolling. The cells they take (blanks and text) are
  // summed as notices come and go, so that a post costs the same however many wait.
  class TTickerQueue {
   public:
    using const_iterator = std::deque<TTickerEntry>::const_iterator;
    void push_back(TTickerEntry entry);
    void pop_front();
    // Takes out the notice at `index` (0-based).
    void EraseAt(size_t index);
    void clear();
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const TTickerEntry& front() const { return entries_.front(); }
    const TTickerEntry& back() const { return entries_.back(); }
    const TTickerEntry& operator[](size_t index) const { return entries_[index]; }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    // The cells of every notice waiting.
    int64_t Cells() const { return cells_; }
    // Set by the first notice dropped for room, cleared when the queue runs empty: one log line a flood.
    bool overflowNoted = false;

   private:
    std::deque<TTickerEntry> entries_;
    int64_t cells_ = 0;
  };
  // The most notices a ticker keeps waiting: a server repeating a message that posts one would grow
  // the queue without end.
  static constexpr size_t kMostTickerNotices = 300;

  // Place (0, 64), size 280 × 368, border 8, font kind 0; hidden until the HUD shows it.
  Tqo_NoteForm();
  // Empties qo_NoteForm when it points here.
  ~Tqo_NoteForm() override;

  // Appends one message to the log: link expansion, wrapping into lines of at most N half-width
  // characters (continuations start with four blanks and carry value -1), the message ring.
  void AddChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks);
  // Queues a notice on the ticker; colour index 0..5.
  void PostTickerNotice(const std::string& text, uint8_t colour);
  // Takes the known-links table off the front of a received chat text: a count byte (at most 5), then
  // 5 bytes per link. An empty text, a count above 5 or a text too short raises EReadError.
  void LoadItemLinks(std::string& text);
  // The bytes of that table at the front of the text (the same checks, without keeping the links).
  static size_t ItemLinkTableBytes(std::string_view text);
  bool IsKnownItemLink(std::string_view link) const;
  void ClearLog();
  void ScrollToEnd();

  // One ticker step at the frame tick, then its drawing (while the notice switch is on).
  void StepTicker();
  // The ticker working on this panel's queue.
  TNoticeTicker Ticker();
  // The window manager's call after every window painted: the ticker over the windows unless the panel
  // draws it itself (background flag on).
  void DrawTickerOverWindows();
  // The window: the background (display mode 2), the ticker (while the panel shows it) and the rows.
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Makes the sender of the line under the mouse the whisper partner of the ship control bar, the war
  // HUD or the control panel.
  void DblClick() override;
  // The top or bottom 10 pixels start a resize from that edge.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  // The item-link tooltip follows the pointer over the panel.
  void MouseEnter() override;
  void MouseLeave() override;
  // Selects the line under the mouse and its sender for the player menu.
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The resize pointer over the top and bottom edges.
  int32_t GetCursorKind() override;
  // The height, as one signed 32-bit value.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  // (x, y + border): the children have no left border.
  TPoint GetClientOrigin() const override;

  // --- The player menu's operations on the selected player and line (hud/note_pop.cpp).
  // Adds the selected player to the ignore list file (tov<id>.stp) and the settings object's list.
  void AddToIgnoreList();
  // Adds the selected player to the settings object's friends and rewrites tov<id>.frd.
  void AddToFriendList();
  // A friend came online (state 1) or went offline (any other state): its notice on the ticker.
  void FriendOnlineNotice(int32_t playerId, int32_t state);
  // The selected line's message onto the system clipboard.
  void CopyLineToClipboard();
  // Invites the selected player to a spar, after the scene's, lobby and team checks.
  void InviteSelectedToSpar();

  // --- The chat log window: display modes, rows and scrolling.
  static constexpr int32_t kTextLeft = 20;
  static constexpr int32_t kRowsTop = 32;
  // Mode 1 all lines, 2 all lines on the background, 3 only kinds 10, 11 and 12; in battle mode 2 is
  // skipped and the background flag stays as it is. Mode 0 counts as 1.
  void CycleDisplayMode();
  // Mode and lines-shown flag together (a chat line sent shows mode 1 with its lines).
  void SetDisplayMode(int32_t mode, bool showLines);
  void ScrollUp();
  void ScrollDown();
  // The top line follows the thumb, and the thumb the top line.
  void ThumbMoved();
  void UpdateThumb();
  // The panel's new height from a drag of its top (anchor 1) or bottom (anchor 2) edge to screen y; a
  // y outside the edge's range is ignored.
  void DragEdgeTo(int32_t y);
  // The clear button: the log emptied, with its notice.
  void ClearByButton();
  // The work status line under the panel (its level and value or percentage).
  void DrawWorkStatus();
  // The 0..10 entry of the second work table that a practice item trains (0 for other items).
  static int32_t PracticeIndexOfItem(uint16_t item);
  // Experience × 100 / ((level + 4)² × 10), worked in 64 bits and kept within 0..100.
  static int64_t SkillPercent(int64_t experience, int64_t level);
  // The y offset of a row from the panel's top; -1 for a row outside the visible ones.
  int32_t RowTop(int32_t row) const;
  // The row under the screen point, -1 outside the rows' rectangle.
  int32_t LineUnderMouse(int32_t mouseX, int32_t mouseY) const;
  void DrawLines(int32_t mouseX, int32_t mouseY);

  // Font kind 0 (8 × 15), 1 (10 × 19) or 2 (12 × 24): glyph width, line height and characters per line.
  void SetFontKind(int32_t kind);

  // The algorithms' steps, public so that they can be examined one by one.
  std::string ExpandMessageLinks(const std::string& text, bool checkLinks);
  std::string ExpandLineLinks(const std::string& text, bool checkLinks,
                              std::array<rItemFocus, kLinkSlots>& slots);
  int32_t LinkAwareWrapPosition(const std::string& expanded) const;
  int32_t PlainWrapPosition(const std::string& raw) const;
  void AddDisplayLine(const std::string& text, uint8_t kind, bool checkLinks, int32_t value);
  // The longest prefix of at most n bytes that does not split a double-byte character.
  static std::string LeftBytes(std::string_view text, int32_t n);

  // --- Log state.
  std::deque<std::string> displayTexts;  // oldest first; their number is the line count
  std::deque<TLineRecord> lineRecords;
  // What the text renderer noted of each shown row's text, by row on the window: a row that shows the
  // same text in the same look as in the frame before finds its picture through it. A memo holds the
  // text it noted, so a row whose line changed (the log scrolled, a line came) only looks again.
  std::vector<TTextMemo> rowMemos;
  std::deque<std::array<rItemFocus, kLinkSlots>> linkSlots;
  std::deque<std::string> messageRing;  // each at most 90 bytes; their number is the message count
  int32_t messageLinkCount = 0;
  std::array<TNote_ItemFocus, kMaxMessageLinks> messageLinks{};
  int32_t knownLinkCount = 0;
  std::array<std::array<uint8_t, kKnownLinkBytes>, kMaxMessageLinks> knownLinks{};
  int32_t topLine = 0;
  int32_t visibleLines = 20;
  int32_t glyphWidth = 8;
  int32_t lineHeight = 15;
  int32_t charsPerLine = 31;
  bool backgroundFlag = false;
  int32_t displayMode = 1;
  bool linesShown = true;
  int32_t cut = 10;  // rows of the 368-row background picture left out
  // The item link under the mouse: its line, slot and place.
  bool linkHovered = false;
  int32_t hoveredLine = 0;
  int32_t hoveredSlot = 0;
  int32_t hoveredX = 0;
  int32_t hoveredY = 0;
  // The tooltip of the hovered link: armed on entering, shown once, tracked until the pointer leaves
  // the link; the player menu keeps its pop-up open.
  bool tooltipArmed = false;
  bool tracking = false;
  bool menuOpen = false;
  int32_t selectedPlayer = 0;
  int32_t selectedLine = 0;
  // Resizing: anchor 1 the top edge, 2 the bottom edge.
  uint8_t resizeAnchor = 2;
  bool dragging = false;
  Tqo_Button* modeButton = nullptr;
  Tqo_Button* clearButton = nullptr;
  Tqo_Button* scrollUpButton = nullptr;
  Tqo_Button* scrollDownButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;

  // --- Ticker state.
  TTickerQueue tickerQueue;
  int32_t scrollPosition = 0;
  uint32_t lastStepTick = 0;
  uint8_t stepInterval = 100;

  int32_t LineCount() const { return static_cast<int32_t>(displayTexts.size()); }
  int32_t MessageCount() const { return static_cast<int32_t>(messageRing.size()); }

 protected:
  // The panel takes the mouse over its whole rectangle only while it shows its background; otherwise
  // the scene under it stays reachable.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;

 private:
  // The raw position of an expanded position of the message being added: the links shown before it
  // take their display length instead of 6 raw bytes, the links taken out take none.
  int32_t RawPositionOf(int32_t expanded) const;
  void DrawBackground();
  void DrawRowLinks(int32_t line, int32_t rowY, bool hoveredRow, int32_t mouseX, int32_t mouseY);
  void BuildWindowControls();
  void DrawScrollTrack();
  void StepTooltip(int32_t mouseY);
  // Once a minute, while a bonus state is on, its reminder on the ticker.
  void RunReminders();
  int32_t scrollTrackPicture_ = -1;
  TvoTime reminderTimer_;

  int32_t backgroundPicture_ = -1;

  // Expanded positions of the links taken out of the message being added.
  std::vector<int32_t> removedLinkPositions_;
};

// A notice ticker's steps on the queue and scroll state of the panel that owns them (the chat panel and
// the second message panel each have their own).
struct TNoticeTicker {
  Tqo_NoteForm::TTickerQueue& queue;
  int32_t& scrollPosition;
  uint32_t& lastStepTick;
  uint8_t& stepInterval;
  int32_t charsPerLine;
  size_t mostNotices = Tqo_NoteForm::kMostTickerNotices;

  // Queues a notice (colour index 0..5) with enough blanks before it to start at the line's end. Beyond
  // `mostNotices` the oldest notice not yet on the line gives way, with one log line for the flood.
  void Post(const std::string& text, uint8_t colour);
  // Post's room for a new notice beyond `mostNotices`.
  void DropOldestWaiting();
  // Moves the first notice by one cell (two over a double-byte character) once its interval has passed;
  // a notice scrolled out leaves the queue and the interval follows the queue's length.
  void Step();
  // The visible part of the queue on one line at (x, y).
  void Draw(int32_t x, int32_t y, int32_t wrapWidth) const;
};

// The chat panel of the HUD; null while no HUD exists.
extern Tqo_NoteForm* qo_NoteForm;
