// The chat log and the notice ticker of the chat panel.
#include "hud/note_form.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/errors.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/timers.h"
#include "items/item_table.h"
#include "services/shell_services.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"

// Keeps the chat log and runs the notice ticker. AddChatLine expands a message's item links,
// stores it in the message ring, wraps it and hands the pieces to AddDisplayLine, which expands
// the links again for its own line. Wrapping is measured on the expanded text but cuts the raw
// text, so positions are translated between the two. LoadItemLinks must have taken in a text's
// link table before links are checked against it. The ticker's steps live in TNoticeTicker, which
// works through references on the panel's queue and scroll state.
Tqo_NoteForm* qo_NoteForm = nullptr;

namespace {

constexpr int32_t kPanelLeft = 0;
constexpr int32_t kPanelTop = 64;
constexpr int32_t kPanelWidth = 280;
constexpr int32_t kPanelHeight = 368;
constexpr int32_t kPanelBorder = 8;
constexpr uint16_t kPanelTextColour = 31;
constexpr int32_t kTickerLeft = 20;
constexpr int32_t kTickerTop = 10;
constexpr int32_t kTickerCell = 8;
constexpr int32_t kTickerLineHeight = 15;
constexpr int32_t kMinimumBlanks = 6;
constexpr int32_t kLinkRawBytes = 6;  // the zero byte and the five link bytes
constexpr int32_t kLineLinkAdvance = 8;

// Registration happens as a side effect of initialising this constant, which makes the panel
// available by its class name.
const bool kRegistered =
    RegisterWindowFactory("Tqo_NoteForm", []() -> Tqo_GrBasic* { return new Tqo_NoteForm; });

struct TTickerColours {
  uint16_t text;
  uint16_t back;  // 0: none
};

// Colour pairs by colour index; an index outside the table takes the first pair.
TTickerColours TickerColours(uint8_t index) {
  static constexpr TTickerColours kColours[6] = {{0xFFFF, 0}, {0xFFE0, 0xF800}, {0x0841, 0x07FF},
                                                 {0x0000, 0}, {0x0000, 0},      {0xC08B, 0xC08B}};
  // The index comes from the low byte of a packed notice and can be up to 255, hence the range
  // test.
  return index < 6 ? kColours[index] : kColours[0];
}

bool IsLeadByte(char c) {
  // Meaningful only for the first byte of a character, because a second byte may have its high bit
  // set or not.
  return (static_cast<uint8_t>(c) & 0x80) != 0;
}

// Whether cutting the text after n bytes would split a double-byte character.
bool SplitsCharacterAt(std::string_view text, int32_t n) {
  // The walk has to start at the front, as a byte alone does not tell whether it begins a
  // character. For one single-byte and two double-byte characters cut after 2, i goes 1, 3 and
  // ends beyond 2: a split.
  int32_t i = 0;
  while (i < n && i < static_cast<int32_t>(text.size()))
    i += IsLeadByte(text[static_cast<size_t>(i)]) ? 2 : 1;
  return i > n;
}

uint16_t Word(std::string_view bytes, size_t at) {
  // Low byte first; the caller provides at least two bytes from `at`.
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

std::string LinkDisplayText(const std::string& name) {
  return GB("【") + name + GB("】");
}

bool NoticeSwitchOn() {
  // Without shell services the switch counts as on.
  return ShellServices == nullptr || ShellServices->NoticeSwitchOn();
}

// Kinds 0 to 9 and 13 wrap around their links; the others wrap the raw text.
bool WrapsAroundLinks(uint8_t kind) {
  return kind <= 9 || kind == 13;
}

}  // namespace

Tqo_NoteForm::Tqo_NoteForm() {
  // The bounds come before SetFontKind, which works out characters per line and visible lines from
  // the width and height.
  SetBounds(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  SetBorder(kPanelBorder);
  UseFrameStyle2();
  SetTextColor(kPanelTextColour);
  SetFontKind(0);
  backgroundPicture_ = FindInterfacePictureId("add015");
  BuildWindowControls();
  visible = false;
}

Tqo_NoteForm::~Tqo_NoteForm() {
  // The global may already point to another panel, which must keep its place.
  if (qo_NoteForm == this) qo_NoteForm = nullptr;
}

// At 280 × 368, kind 0 gives (280 - 32) / 8 = 31 characters and (368 - 44) / 16 = 20 lines; kind 2
// gives 20 and 12. Lines already in the log are not wrapped anew.
void Tqo_NoteForm::SetFontKind(int32_t kind) {
  static constexpr int32_t kGlyphWidths[3] = {8, 10, 12};
  static constexpr int32_t kLineHeights[3] = {15, 19, 24};
  CheckRange(kind, 0, 2);
  glyphWidth = kGlyphWidths[kind];
  lineHeight = kLineHeights[kind];
  charsPerLine = (width - 32) / glyphWidth;
  visibleLines = (height - 44) / (lineHeight + 1);
}

std::string Tqo_NoteForm::LeftBytes(std::string_view text, int32_t n) {
  if (n <= 0) return {};
  if (static_cast<int32_t>(text.size()) <= n) return std::string(text);
  // One step back is enough, as a character takes at most two bytes: three double-byte characters
  // cut to 5 give 4 bytes.
  return std::string(text.substr(0, static_cast<size_t>(SplitsCharacterAt(text, n) ? n - 1 : n)));
}

size_t Tqo_NoteForm::ItemLinkTableBytes(std::string_view text) {
  if (text.empty()) throw EReadError("chat text without its link count");
  const int32_t count = static_cast<uint8_t>(text[0]);
  if (count > kMaxMessageLinks) throw EReadError("chat text announces more than five links");
  // Two links take 1 + 2 × 5 = 11 bytes. The limit on the count also keeps LoadItemLinks within
  // its array.
  const size_t bytes = 1 + static_cast<size_t>(count) * kKnownLinkBytes;
  if (text.size() < bytes) throw EReadError("chat links cut short");
  return bytes;
}

void Tqo_NoteForm::LoadItemLinks(std::string& text) {
  // Zero until the table has passed its checks: a text that raises leaves no links known and is
  // itself unchanged.
  knownLinkCount = 0;
  const size_t bytes = ItemLinkTableBytes(text);
  const int32_t count = static_cast<uint8_t>(text[0]);
  for (int32_t i = 0; i < count; ++i) {
    std::memcpy(knownLinks[static_cast<size_t>(i)].data(), text.data() + 1 + i * kKnownLinkBytes,
                kKnownLinkBytes);
  }
  text.erase(0, bytes);
  knownLinkCount = count;
}

bool Tqo_NoteForm::IsKnownItemLink(std::string_view link) const {
  if (link.size() < static_cast<size_t>(kKnownLinkBytes)) return false;
  for (int32_t i = 0; i < knownLinkCount; ++i) {
    // All five bytes must agree; the same item id with other attributes is a different link.
    if (std::memcmp(knownLinks[static_cast<size_t>(i)].data(), link.data(), kKnownLinkBytes) == 0)
      return true;
  }
  return false;
}

// Each link shown is noted with its position in both texts. With "ab", a link, "cd" and a second
// link, and a first display text of 10 bytes, the shift after the first is 6 - 10 = -4. The second
// link then stands at 14 in the expanded text and at 14 - 4 = 10 in the raw one.
std::string Tqo_NoteForm::ExpandMessageLinks(const std::string& text, bool checkLinks) {
  messageLinkCount = 0;
  removedLinkPositions_.clear();
  std::string out = text;
  size_t from = 0;
  int32_t rawShift = 0;  // raw position minus expanded position, at the point reached
  while (messageLinkCount < kMaxMessageLinks) {
    const size_t marker = out.find('\0', from);
    // A zero byte with fewer than five bytes behind it is no link; it stays in the text and ends
    // the search.
    if (marker == std::string::npos || out.size() - marker - 1 < static_cast<size_t>(kKnownLinkBytes)) break;
    // The view points into `out`, so the id must be read before the text is replaced.
    const std::string_view link(out.data() + marker + 1, kKnownLinkBytes);
    const int32_t position = static_cast<int32_t>(marker);
    if (!checkLinks || IsKnownItemLink(link)) {
      TNote_ItemFocus& entry = messageLinks[static_cast<size_t>(messageLinkCount++)];
      entry.itemId = Word(link, 0);
      entry.text = LinkDisplayText(ItemDefinitionOfId(entry.itemId).Name.str());
      entry.expandedPosition = position;
      entry.rawPosition = position + rawShift;
      rawShift += kLinkRawBytes - static_cast<int32_t>(entry.text.size());
      out.replace(marker, kLinkRawBytes, entry.text);
      from = marker + entry.text.size();
    } else {
      removedLinkPositions_.push_back(position);
      // A link taken out shows nothing, so its full six raw bytes go into the shift. It does not
      // count towards the five links.
      rawShift += kLinkRawBytes;
      out.erase(marker, kLinkRawBytes);
      // The erased bytes have closed up, so the next unread byte now stands at the marker itself.
      from = marker;
    }
  }
  return out;
}

std::string Tqo_NoteForm::ExpandLineLinks(const std::string& text, bool checkLinks,
                                          std::array<rItemFocus, kLinkSlots>& slots) {
  std::string out = text;
  size_t from = 0;
  int32_t slot = 0;
  while (slot < kLinkSlots) {
    const size_t marker = out.find('\0', from);
    if (marker == std::string::npos) break;
    if (out.size() - marker - 1 < static_cast<size_t>(kKnownLinkBytes)) {
      slots[static_cast<size_t>(slot)] = {};
      break;
    }
    const std::string_view link(out.data() + marker + 1, kKnownLinkBytes);
    if (!checkLinks || IsKnownItemLink(link)) {
      const std::string name = ItemDefinitionOfId(Word(link, 0)).Name.str();
      // An item without a name ends the expansion, and the rest of the line stays as it came.
      if (name.empty()) break;
      rItemFocus& focus = slots[static_cast<size_t>(slot++)];
      focus.text = LinkDisplayText(name);
      std::memcpy(focus.link.data(), link.data(), 4);
      focus.uses = static_cast<uint8_t>(link[4]);
      // The offset is capped to fit 16 bits: a marker at byte 10 gives 80, one at 8,192 would give
      // 65,536 and is held at 65,535.
      focus.x = static_cast<uint16_t>(std::min<size_t>(marker * kLineLinkAdvance, UINT16_MAX));
      out.replace(marker, kLinkRawBytes, focus.text);
      from = marker + focus.text.size();
    } else {
      out.erase(marker, kLinkRawBytes);
      from = marker;
    }
  }
  return out;
}

int32_t Tqo_NoteForm::RawPositionOf(int32_t expanded) const {
  int32_t raw = expanded;
  for (int32_t i = 0; i < messageLinkCount; ++i) {
    const TNote_ItemFocus& link = messageLinks[static_cast<size_t>(i)];
    const int32_t length = static_cast<int32_t>(link.text.size());
    // Links that end at or before the position count. A link of 10 shown bytes at 2 turns expanded
    // 14 into 14 - (10 - 6) = 10.
    if (link.expandedPosition + length <= expanded) raw -= length - kLinkRawBytes;
  }
  for (int32_t position : removedLinkPositions_) {
    // A link taken out exactly at the position counts as before it, so its bytes go with the line
    // that ends there.
    if (position <= expanded) raw += kLinkRawBytes;
  }
  return raw;
}

int32_t Tqo_NoteForm::LinkAwareWrapPosition(const std::string& expanded) const {
  const int32_t n = charsPerLine;
  // 0 tells AddChatLine to put all that is left on one line.
  if (static_cast<int32_t>(expanded.size()) <= n) return 0;
  const int32_t s = SplitsCharacterAt(expanded, n) ? n - 1 : n;
  for (int32_t i = 0; i < messageLinkCount; ++i) {
    const TNote_ItemFocus& link = messageLinks[static_cast<size_t>(i)];
    // The links are in text order, so the first one beyond the cut ends the search.
    if (s < link.expandedPosition) break;
    // The line ends before a link whose name would straddle its end.
    if (s < link.expandedPosition + static_cast<int32_t>(link.text.size())) return link.rawPosition;
  }
  return RawPositionOf(s);
}

int32_t Tqo_NoteForm::PlainWrapPosition(const std::string& raw) const {
  // The first line is shortened as well. With 31 characters per line, 50 raw bytes give a line of
  // 27, and the remaining 23 with their four blanks make another 27.
  const int32_t m = charsPerLine - kContinuationBlanks;
  if (static_cast<int32_t>(raw.size()) <= m) return 0;
  return SplitsCharacterAt(raw, m) ? m - 1 : m;
}

void Tqo_NoteForm::AddDisplayLine(const std::string& text, uint8_t kind, bool checkLinks, int32_t value) {
  // The three queues are filled and emptied together, because one index addresses the same line in
  // all of them.
  if (LineCount() >= kCapacity) {
    displayTexts.pop_front();
    lineRecords.pop_front();
    linkSlots.pop_front();
  }
  std::array<rItemFocus, kLinkSlots> slots{};
  displayTexts.push_back(ExpandLineLinks(text, checkLinks, slots));
  linkSlots.push_back(std::move(slots));
  // The index refers to the newest message, so the message must be in the ring before its lines
  // are added.
  lineRecords.push_back({kind, value, MessageCount() - 1});
}

void Tqo_NoteForm::AddChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) {
  if (kind == 9) value = -1;
  // Taken before lines are added, for the scroll decision at the end.
  const int32_t linesBefore = LineCount();
  // The log keeps kCapacity lines: a message is laid out into at most that many, from a text cut to
  // what they can hold, so that a long server text costs what the log can show and its start stays.
  std::string raw = LeftBytes(text, kCapacity * std::max(charsPerLine, 1));
  int32_t laidOut = 0;
  std::string expanded = ExpandMessageLinks(raw, checkLinks);

  if (MessageCount() >= kCapacity) {
    messageRing.pop_front();
    for (TLineRecord& record : lineRecords) {
      // Dropping the oldest message moves the others down by one, and the line records follow,
      // with 0 as the floor.
      if (record.messageIndex > 0) --record.messageIndex;
    }
  }
  messageRing.push_back(expanded.substr(0, kRingEntryBytes));

  bool continuation = false;
  while (!raw.empty()) {
    // Either way the position counts raw bytes. An empty text skips the loop: it enters the ring
    // but gets no line.
    int32_t position = WrapsAroundLinks(kind) ? LinkAwareWrapPosition(expanded) : PlainWrapPosition(raw);
    // A link right after the continuation blanks whose name is longer than the line: ending the line
    // before it would leave the text as it was, and the message would never end. The link goes whole
    // on the line instead.
    if (continuation && position > 0 && position <= kContinuationBlanks) {
      const bool linkHere = raw[static_cast<size_t>(position)] == '\0' &&
                            raw.size() >= static_cast<size_t>(position + kLinkRawBytes);
      // Either choice ends beyond the four blanks, so the raw text gets shorter and the loop comes
      // to an end.
      position =
          linkHere ? position + kLinkRawBytes : static_cast<int32_t>(LeftBytes(raw, charsPerLine).size());
    }
    messageLinkCount = 0;
    if (position == 0 || position >= static_cast<int32_t>(raw.size())) {
      AddDisplayLine(raw, kind, checkLinks, value);
      break;
    }
    AddDisplayLine(raw.substr(0, static_cast<size_t>(position)), kind, checkLinks, value);
    // Laying out more lines than the log holds would push out the message's own beginning.
    if (++laidOut == kCapacity) break;
    raw = std::string(static_cast<size_t>(kContinuationBlanks), ' ') +
          raw.substr(static_cast<size_t>(position));
    // The cut and the new blanks have moved the positions, so the links must be found again before
    // the next wrap.
    expanded = ExpandMessageLinks(raw, checkLinks);
    value = -1;
    continuation = true;
  }
  // The log follows new lines only if its end was in view. With 50 lines before and 20 visible, a
  // top line of 30 scrolls and 29 stays put.
  if (topLine + visibleLines >= linesBefore) ScrollToEnd();
}

// The table of known links and the ticker are left alone.
void Tqo_NoteForm::ClearLog() {
  displayTexts.clear();
  lineRecords.clear();
  linkSlots.clear();
  messageRing.clear();
  messageLinkCount = 0;
  messageLinks = {};
  removedLinkPositions_.clear();
  topLine = 0;
  UpdateThumb();
}

void Tqo_NoteForm::ScrollToEnd() {
  topLine = std::max(LineCount() - visibleLines, 0);
  UpdateThumb();
}

void Tqo_NoteForm::PostTickerNotice(const std::string& text, uint8_t colour) {
  Ticker().Post(text, colour);
}

void Tqo_NoteForm::StepTicker() {
  TNoticeTicker ticker = Ticker();
  // Stepping goes on while the switch is off, so notices still run out and the queue does not pile
  // up unseen.
  ticker.Step();
  if (NoticeSwitchOn()) ticker.Draw(left + kTickerLeft, top + kTickerTop, width);
}

TNoticeTicker Tqo_NoteForm::Ticker() {
  // All but the characters per line are references, so steps act on the panel itself. That width
  // is a copy, which is why the ticker is made afresh for each use.
  return TNoticeTicker{tickerQueue, scrollPosition, lastStepTick, stepInterval, charsPerLine};
}

void Tqo_NoteForm::TTickerQueue::push_back(TTickerEntry entry) {
  // Counted before the move, which may leave the entry's text empty.
  cells_ += entry.Cells();
  entries_.push_back(std::move(entry));
}

void Tqo_NoteForm::TTickerQueue::pop_front() {
  EraseAt(0);
}

void Tqo_NoteForm::TTickerQueue::EraseAt(size_t index) {
  // This also makes pop_front on an empty queue do nothing.
  if (index >= entries_.size()) return;
  cells_ -= entries_[index].Cells();
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  if (entries_.empty()) overflowNoted = false;
}

void Tqo_NoteForm::TTickerQueue::clear() {
  entries_.clear();
  cells_ = 0;
  overflowNoted = false;
}

void TNoticeTicker::Post(const std::string& text, uint8_t colour) {
  if (queue.empty()) {
    scrollPosition = 0;
    // Restarting the clock keeps the idle time from counting towards the first step.
    lastStepTick = FrameTick;
  }
  // The cells still to scroll past the line's start. On a line of 31, a rest of 0 gives 31 blanks,
  // 20 gives 11, and 28 gives 3, raised to 6.
  const int64_t rest = queue.Cells() - scrollPosition;
  const int32_t blanks = std::max(
      rest < charsPerLine ? charsPerLine - static_cast<int32_t>(rest) : kMinimumBlanks, kMinimumBlanks);
  // 31 blanks with colour 1 are packed as 31 × 256 + 1 = 7,937.
  queue.push_back({text, blanks * 256 + colour});
  if (queue.size() > mostNotices) DropOldestWaiting();
}

void TNoticeTicker::DropOldestWaiting() {
  // The first notice that starts beyond the line's end, as Draw places them; the notices before it are
  // few (each takes at least the minimum blanks), and the one scrolling always stays.
  size_t drop = 1;
  // For a line of 31 scrolled by 40, take notices of 31 + 20, 6 + 10 and 6 + 10 cells. They start
  // at -9, 17 and 33, so the third is dropped.
  int64_t end = -static_cast<int64_t>(scrollPosition);
  for (size_t i = 0; i < queue.size(); ++i) {
    const int64_t start = end + queue[i].Blanks();
    if (i > 0 && start >= charsPerLine) {
      drop = i;
      break;
    }
    end = start + static_cast<int64_t>(queue[i].text.size());
  }
  if (!queue.overflowNoted) {
    queue.overflowNoted = true;
    WriteErrorLog(Format("ticker full (%zu notices): the oldest waiting notices dropped", queue.size()));
  }
  queue.EraseAt(drop);
}

void TNoticeTicker::Step() {
  if (queue.empty()) return;
  const Tqo_NoteForm::TTickerEntry& first = queue.front();
  const int32_t blanks = first.Blanks();
  const int32_t length = blanks + static_cast<int32_t>(first.text.size());
  if (scrollPosition < length) {
    // The blanks move by single cells; the text is looked at only once they have scrolled out,
    // which keeps the index within it.
    const bool lead =
        scrollPosition >= blanks && IsLeadByte(first.text[static_cast<size_t>(scrollPosition - blanks)]);
    // Unsigned subtraction stays right when the tick counter wraps around.
    const uint32_t passed = FrameTick - lastStepTick;
    if (!lead && passed > stepInterval) {
      scrollPosition += 1;
      // A call moves at most one character, however much time has passed. Double-byte characters
      // wait twice as long, so the speed per cell stays even.
      lastStepTick = FrameTick;
    } else if (lead && passed > 2u * stepInterval) {
      scrollPosition += 2;
      lastStepTick = FrameTick;
    }
  }
  if (scrollPosition >= length) {
    // `first` refers to the entry removed here and must not be used afterwards.
    queue.pop_front();
    scrollPosition = 0;
    const size_t q = queue.size();
    // The more notices wait, the faster they run: 4 left give 100, 12 give 20, and more than 20
    // give 0, a step whenever the tick has changed.
    stepInterval = static_cast<uint8_t>(q < 5 ? 100 : q < 10 ? 50 : q < 15 ? 20 : q <= 20 ? 10 : 0);
  }
}

void TNoticeTicker::Draw(int32_t x, int32_t y, int32_t wrapWidth) const {
  int32_t previousEnd = 0;
  for (size_t i = 0; i < queue.size(); ++i) {
    const Tqo_NoteForm::TTickerEntry& entry = queue[i];
    std::string_view text = entry.text;
    int32_t cell = 0;
    if (i == 0) {
      if (scrollPosition < entry.Blanks()) {
        // With 31 blanks and a scroll position of 10 the text starts at cell 21; once the blanks
        // are used up, it loses bytes from its front instead.
        cell = entry.Blanks() - scrollPosition;
      } else {
        text.remove_prefix(
            std::min<size_t>(static_cast<size_t>(scrollPosition - entry.Blanks()), text.size()));
      }
    } else {
      cell = previousEnd + entry.Blanks();
    }
    if (cell >= charsPerLine) break;
    const TTickerColours colours = TickerColours(entry.Colour());
    DrawSmallWidgetText(x + cell * kTickerCell, y, colours.back == 0 ? 1 : 0, colours.text, colours.back,
                        wrapWidth, kTickerLineHeight, Tqo_NoteForm::LeftBytes(text, charsPerLine - cell));
    // The full length is used, not the part drawn, so a notice running off the line ends the loop.
    previousEnd = cell + static_cast<int32_t>(text.size());
    if (previousEnd >= charsPerLine) break;
  }
}

void Tqo_NoteForm::DrawTickerOverWindows() {
  if (!backgroundFlag) StepTicker();
}

bool Tqo_NoteForm::ClaimWindowArea(Tqo_MenuHandler& manager) {
  // A hovered link goes through the form's own claim even while the background is off.
  if (backgroundFlag || linkHovered) return Tqo_Form::ClaimWindowArea(manager);
  return true;
}
