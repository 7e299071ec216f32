// Text drawing of the bitmap-font renderer: colours, the layout of texts, glyph rendering into cache
// cells (three styles, medium glyphs scaled from the small font) and the draws from the caches.
#include "media/text_renderer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/code_tables.h"
#include "common/errors.h"
#include "media/blitters.h"
#include "media/glyph_files.h"
#include "media/mem_pictures.h"
#include "media/pixel_cache.h"
#include "media/text_box.h"
#include "platform/display_surfaces.h"
#include "platform/pixel_rows.h"

namespace {

// Texts are measured and drawn up to this many bytes: their length is a 16-bit number.
constexpr size_t kLongestText = 0xFFFF;
constexpr uint8_t kBoldShadowStyle = 1;
constexpr uint8_t kDropShadowStyle = 2;
constexpr uint8_t kUndrawableStandIn = '?';
// Texts drawn through a text picture: at most this many bytes, from a place and with a line height
// within these bounds (so that no coordinate of the layout can leave the int32 range), into a picture of
// at most this many pixels.
constexpr size_t kLongestPictureText = 256;
constexpr int32_t kFarthestPictureText = 1 << 24;
constexpr int32_t kTallestPictureLine = 1 << 16;
constexpr int64_t kLargestTextPicture = 65536;
// The bytes of a text that a note of the text pictures holds without allocating.
constexpr size_t kNotedTextRoom = 32;

// Rows and columns of the small glyph that make the medium glyph's rows and columns.
constexpr std::array<uint8_t, 19> kMediumRows = {0, 1, 2,  2,  3,  4,  5,  6,  6, 7,
                                                 8, 9, 10, 10, 11, 12, 13, 13, 14};
constexpr std::array<uint8_t, 10> kMediumHalfColumns = {0, 1, 1, 2, 3, 4, 5, 5, 6, 7};
constexpr std::array<uint8_t, 20> kMediumFullColumns = {0, 1, 2,  3,  3,  4,  5,  6,  7,  7,
                                                        8, 9, 10, 11, 11, 12, 13, 14, 14, 15};

struct SizeMetrics {
  int32_t advance;  // half-width advance in the plain and drop-shadow styles
  int32_t height;
};
constexpr SizeMetrics kSmall{8, 15}, kMedium{10, 19}, kLarge{12, 24};

uint16_t ClampColour(int32_t colour) {
  return colour < 0 || colour > 0xFFFE ? 0xFFFF : static_cast<uint16_t>(colour);
}

// The shade of the bold shadow style for a text colour: a darker form of the common colours, the text
// colour itself for the others.
uint16_t ShadeOf(uint16_t text) {
  switch (text) {
    case 0xFFFF:
      return 0x8410;
    case 0xF800:
      return 0xA800;
    case 0x07E0:
      return 0x0540;
    case 0x001F:
      return 0x0015;
    case 0xF81F:
      return 0xA815;
    case 0xFD55:
      return 0xAD55;
    case 0xFFE0:
      return 0xAD60;
    case 0xFC00:
      return 0xAAA0;
    case 0x07FF:
      return 0x0575;
    case 0xC618:
      return 0x528A;
    case 0x8410:
      return 0x528A;
    default:
      return text;
  }
}

// Where a font file holds its glyphs and how large they are; a row takes whole bytes.
struct GlyphFontShape {
  int64_t mainTableOffset;
  int64_t symbolTableOffset;
  int32_t symbolCount;
  int32_t halfBytes;
  int32_t fullBytes;
  int32_t halfWidth;
  int32_t fullWidth;
  int32_t height;
};
// Main table, symbol table, symbols, half-width and full-width bytes, widths and height.
constexpr GlyphFontShape kSmallGlyphs{kSmallMainTableOffset,
                                      kSmallSymbolTableOffset,
                                      kSmallSymbolCount,
                                      kSmallHalfGlyphBytes,
                                      kSmallFullGlyphBytes,
                                      8,
                                      16,
                                      15};
constexpr GlyphFontShape kLargeGlyphs{kLargeMainTableOffset,
                                      kLargeSymbolTableOffset,
                                      kLargeSymbolCount,
                                      kLargeHalfGlyphBytes,
                                      kLargeFullGlyphBytes,
                                      16,
                                      24,
                                      24};

// Where a glyph's bits lie in the loaded font, and how its cell maps onto them.
struct GlyphBits {
  const uint8_t* bytes = nullptr;  // null: the glyph is not in the font and shows blank
  int32_t bytesPerRow = 0;
  int32_t width = 0;  // the glyph's box in the cell
  int32_t height = 0;
  const uint8_t* rowMap = nullptr;     // medium glyphs: the source row of each row
  const uint8_t* columnMap = nullptr;  // and the source column of each column

  // The bits of row r, or null for a row without ink (every glyph has some rows so, a space all of
  // them), which is passed over whole.
  const uint8_t* InkedRow(int32_t r) const {
    if (bytes == nullptr) return nullptr;
    const uint8_t* row = bytes + (rowMap ? rowMap[r] : r) * bytesPerRow;
    return std::any_of(row, row + bytesPerRow, [](uint8_t byte) { return byte != 0; }) ? row : nullptr;
  }
  // Whether column c of a row's bits has ink.
  bool Ink(const uint8_t* row, int32_t c) const {
    const int32_t sc = columnMap ? columnMap[c] : c;
    return (row[sc / 8] & (0x80 >> (sc % 8))) != 0;
  }
};

// The glyph's bytes when they lie wholly inside the font, else null.
const uint8_t* FontBytes(std::span<const uint8_t> font, int64_t offset, int32_t count) {
  if (offset < 0 || offset + count > static_cast<int64_t>(font.size())) return nullptr;
  return font.data() + offset;
}

}  // namespace

struct Tqo_Chinese::GlyphRequest {
  GlyphSize size;
  bool full;
  GlyphTable table;
  uint16_t code;  // the byte of a half-width glyph, the table index of a full-width one
  int32_t x;
  int32_t y;
  TDirectDrawSurface* surface;
  Tqo_PlainPic* picture;
  bool transparent;
  const TRect* box = nullptr;  // the text's box; null: TextBoxOf the target

  GlyphCacheKind Cache() const {
    switch (size) {
      case GlyphSize::Small:
        return full ? GlyphCacheKind::SmallFull : GlyphCacheKind::SmallHalf;
      case GlyphSize::Medium:
        return full ? GlyphCacheKind::MediumFull : GlyphCacheKind::MediumHalf;
      case GlyphSize::Large:
        break;
    }
    return full ? GlyphCacheKind::LargeFull : GlyphCacheKind::LargeHalf;
  }
  int16_t Key() const {
    return static_cast<int16_t>(full && table == GlyphTable::Symbol ? kSymbolKeyBase + code : code);
  }
  // A full-width index outside its table cannot be drawn.
  bool InTable() const {
    if (!full) return true;
    return table == GlyphTable::Main ? code < kMainGlyphCount : code < kSmallSymbolCount;
  }
  GlyphBits Bits() const {
    switch (size) {
      case GlyphSize::Large:
        return FontBits(LargeGlyphFont(), kLargeGlyphs);
      case GlyphSize::Small:
        return FontBits(SmallGlyphFont(), kSmallGlyphs);
      case GlyphSize::Medium: {
        // The medium glyphs are the small ones drawn with some rows and columns twice.
        GlyphBits bits = FontBits(SmallGlyphFont(), kSmallGlyphs);
        bits.rowMap = kMediumRows.data();
        bits.columnMap = full ? kMediumFullColumns.data() : kMediumHalfColumns.data();
        bits.width = full ? 20 : 10;
        bits.height = 19;
        return bits;
      }
    }
    return FontBits(SmallGlyphFont(), kSmallGlyphs);
  }
  GlyphBits FontBits(std::span<const uint8_t> font, const GlyphFontShape& shape) const {
    GlyphBits bits;
    if (full) {
      const bool symbol = table == GlyphTable::Symbol;
      const int64_t base = symbol ? shape.symbolTableOffset : shape.mainTableOffset;
      // The large symbol table is shorter than the small one: the glyphs it lacks show blank.
      if (!symbol || code < shape.symbolCount)
        bits.bytes = FontBytes(font, base + int64_t{code} * shape.fullBytes, shape.fullBytes);
      bits.bytesPerRow = shape.fullBytes / shape.height, bits.width = shape.fullWidth;
    } else {
      bits.bytes = FontBytes(font, int64_t{code} * shape.halfBytes, shape.halfBytes);
      bits.bytesPerRow = shape.halfBytes / shape.height, bits.width = shape.halfWidth;
    }
    bits.height = shape.height;
    return bits;
  }
};

struct Tqo_Chinese::TextRequest {
  GlyphSize size;
  int32_t x;
  int32_t y;
  uint8_t style;
  int32_t textColour;
  int32_t backColour;
  int32_t wrapWidth;
  int32_t lineHeight;
  std::string_view text;
  TDirectDrawSurface* surface;
  Tqo_PlainPic* picture;
  bool transparent;
  TTextMemo* memo = nullptr;  // the caller's memo of the text, if it keeps one
};

namespace {

SizeMetrics MetricsOf(int size) {
  switch (size) {
    case 0:
      return kSmall;
    case 1:
      return kMedium;
    default:
      return kLarge;
  }
}

// The half-width advance of a size in a style: one pixel wider in the bold shadow style.
int32_t AdvanceOf(int size, uint8_t style) {
  return MetricsOf(size).advance + (style == kBoldShadowStyle ? 1 : 0);
}

// The box of the live TTextBoxScope and the target it is for (null: none).
const void* textBoxTarget = nullptr;
TRect textBox;

// The glyph's rectangle at (x, y) cut to the box; empty when they do not meet.
TRect GlyphPartIn(const TRect& box, int32_t x, int32_t y, int32_t width, int32_t height) {
  const auto clamp = [](int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  };
  return IntersectRect(box, TRect{x, y, clamp(int64_t{x} + width), clamp(int64_t{y} + height)});
}

// Makes the memo one of the text: another text forgets what the memo noted of the one before.
void NoteTextIn(TTextMemo& memo, std::string_view text) {
  if (memo.text == text) return;
  memo.text.assign(text);
  memo.headNoted = false;
  memo.picture = {};
  memo.width = -1;
}

}  // namespace

void Tqo_Chinese::SetColours(int32_t textColour, int32_t backColour) {
  textColour_ = ClampColour(textColour);
  backColour_ = ClampColour(backColour);
  shadeColour_ = ShadeOf(textColour_);
}

void Tqo_Chinese::RenderGlyph(const GlyphRequest& glyph, GlyphCacheSlot& slot) const {
  Tqo_PlainPic& cell = slot.picture;
  const GlyphBits bits = glyph.Bits();

  for (int32_t r = 0; r < cell.height; ++r) {
    std::fill_n(cell.Row(r), cell.width, style_ == kBoldShadowStyle ? backColour_ : uint16_t{0});
  }
  // The plain style (0, and the values no caller uses) puts the glyph on a box of the back colour.
  if (style_ != kBoldShadowStyle && style_ != kDropShadowStyle) {
    for (int32_t r = 0; r < bits.height; ++r) std::fill_n(cell.Row(r), bits.width, backColour_);
  }

  const uint16_t text = textColour_;
  // The rims of a glyph row fall on the two rows below it, which the cell has (two rows more than the
  // glyph).
  const auto shadeUnlessText = [text](uint16_t* row, int32_t c, uint16_t colour) {
    if (row[c] != text) row[c] = colour;
  };
  const auto darkWhereEmpty = [this](uint16_t* row, int32_t c) {
    if (row[c] == 0) row[c] = darkShadeColour_;
  };
  // From the last row up, so that rims fall on rows already finished.
  for (int32_t r = bits.height - 1; r >= 0; --r) {
    const uint8_t* inked = bits.InkedRow(r);
    if (inked == nullptr) continue;
    uint16_t* const row = cell.Row(r);
    uint16_t* const below = cell.Row(r + 1);
    uint16_t* const twoBelow = cell.Row(r + 2);
    for (int32_t c = 0; c < bits.width; ++c) {
      if (!bits.Ink(inked, c)) continue;
      if (style_ == kDropShadowStyle) {
        shadeUnlessText(below, c + 1, darkShadeColour_);
      } else if (style_ == kBoldShadowStyle) {
        shadeUnlessText(row, c + 1, shadeColour_);
        shadeUnlessText(below, c + 1, shadeColour_);
        shadeUnlessText(below, c, shadeColour_);
        darkWhereEmpty(row, c + 2);
        darkWhereEmpty(below, c + 2);
        darkWhereEmpty(twoBelow, c + 2);
        darkWhereEmpty(twoBelow, c);
        darkWhereEmpty(twoBelow, c + 1);
      }
      row[c] = text;
    }
  }

  slot.key = glyph.Key();
  slot.style = style_;
  slot.backColour = backColour_;
  slot.textColour = textColour_;
  slot.language = static_cast<uint16_t>(GlyphChineseType);
  slot.fontGeneration = GlyphFontGeneration();
}

int32_t Tqo_Chinese::GlyphSlotOf(const GlyphRequest& glyph, GlyphCacheKind cache) {
  const CacheLookup lookup = FindCachedGlyph(cache, glyph.Key(), style_);
  const int32_t index = lookup.found >= 0 ? lookup.found : lookup.slotToFill;
  if (lookup.found < 0) RenderIntoSlot(glyph, cache, index);
  return index;
}

void Tqo_Chinese::DrawGlyph(const GlyphRequest& glyph) {
  if (!glyph.InTable()) return;
  const int size = static_cast<int>(glyph.size);
  const int32_t width = AdvanceOf(size, style_) * (glyph.full ? 2 : 1);
  const int32_t height = MetricsOf(size).height;
  // A glyph wholly outside its box is neither looked up nor rendered: a long text costs what shows. One
  // across the box's edge is cut at it.
  const TRect part = GlyphPartIn(glyph.box != nullptr ? *glyph.box : TextBoxOf(glyph.surface, glyph.picture),
                                 glyph.x, glyph.y, width, height);
  if (part.IsEmpty()) return;
  const int32_t cutLeft = part.Left - glyph.x, cutTop = part.Top - glyph.y;
  const int32_t cutRight = part.Right - glyph.x, cutBottom = part.Bottom - glyph.y;
  const GlyphCacheKind cache = glyph.Cache();
  const int32_t index = GlyphSlotOf(glyph, cache);
  GlyphCacheSlot& slot = SlotAt(cache, index);
  if (glyph.surface != nullptr) {
    const GlyphCellSize cell = kGlyphCells[Index(cache)];
    const int32_t left = (index % kGlyphSheetColumns) * cell.width;
    const int32_t top = (index / kGlyphSheetColumns) * cell.height;
    glyph.surface->Draw(part.Left, part.Top,
                        TRect{left + cutLeft, top + cutTop, left + cutRight, top + cutBottom},
                        *sheets_[Index(cache)], glyph.transparent);
  } else {
    // On a picture the transparent colour is the back colour.
    if (glyph.transparent) slot.picture.SetKeyColor(backColour_);
    glyph.picture->PastePicturePart(part.Left, part.Top, slot.picture,
                                    TRect{cutLeft, cutTop, cutRight, cutBottom}, glyph.transparent);
  }
}

TRect TextBoxOf(const TDirectDrawSurface* surface, const Tqo_PlainPic* picture) {
  const void* target = surface != nullptr ? static_cast<const void*>(surface) : picture;
  const TRect whole = surface != nullptr ? TRect{0, 0, surface->Width(), surface->Height()}
                                         : TRect{0, 0, picture->width, picture->height};
  return textBoxTarget == target ? IntersectRect(whole, textBox) : whole;
}

TTextBoxScope::TTextBoxScope(const TDirectDrawSurface& target, const TRect& box) {
  Enter(&target, box);
}
TTextBoxScope::TTextBoxScope(const Tqo_PlainPic& target, const TRect& box) {
  Enter(&target, box);
}
void TTextBoxScope::Enter(const void* target, const TRect& box) {
  savedTarget_ = textBoxTarget;
  savedBox_ = textBox;
  textBox = textBoxTarget == target ? IntersectRect(textBox, box) : box;
  textBoxTarget = target;
}
TTextBoxScope::~TTextBoxScope() {
  textBoxTarget = savedTarget_;
  textBox = savedBox_;
}

size_t Tqo_Chinese::TextPictureCount() const {
  return textPictures_->Count();
}

void Tqo_Chinese::SetTextPictureBudget(int64_t bytes) {
  CountDropChance();
  textPictures_->SetBudget(bytes);
  textPictures_->SetCeiling(bytes > 0 ? CheckedMul(bytes, kTextPictureCeilingTimes) : 0);
}

void Tqo_Chinese::StartFrame() {
  const uint64_t drops = textPictures_->Drops();
  textPictures_->StartFrame();
  if (textPictures_->Drops() != drops) CountDropChance();
}

uint32_t Tqo_Chinese::NextRendererSerial() {
  static uint32_t made = 0;
  return ++made;
}

const TCachedPixels* Tqo_Chinese::HeldPicture(TTextPictureHold& hold) {
  if (hold.found != nullptr && hold.foundAt == dropChances_) {
    textPictures_->NoteUse(*hold.found);
    return hold.found;
  }
  hold.found = textPictures_->Find(hold.handle);
  hold.foundAt = dropChances_;
  return hold.found;
}

bool Tqo_Chinese::DrawsAsPicture(const TextRequest& request) const {
  if (!request.transparent || textPictures_->Budget() <= 0) return false;
  if (request.text.size() > kLongestPictureText) return false;
  const auto within = [](int32_t v, int32_t bound) { return v >= -bound && v <= bound; };
  if (!within(request.x, kFarthestPictureText) || !within(request.y, kFarthestPictureText)) return false;
  if (!within(request.lineHeight, kTallestPictureLine)) return false;
  // A text onto a memory picture is put together from the glyphs' own cell pictures, keyed on the back
  // colour as each glyph's paste is; onto a surface, from the sheets, which must share one key colour.
  if (request.picture != nullptr) return true;
  if (request.surface == nullptr || !sheetsShareTheKey_) return false;
  return std::none_of(sheets_.begin(), sheets_.end(),
                      [&request](const auto& sheet) { return sheet.get() == request.surface; });
}

size_t Tqo_Chinese::NoteSlotOf(std::string_view text, const TextKeyHead& head) {
  uint64_t first = 0, last = 0;
  const size_t n = std::min<size_t>(text.size(), 8);
  if (n > 0) {
    std::memcpy(&first, text.data(), n);
    std::memcpy(&last, text.data() + text.size() - n, n);
  }
  const uint64_t shape = static_cast<uint64_t>(static_cast<uint32_t>(head.wrapWidth)) << 32 ^
                         static_cast<uint64_t>(static_cast<uint32_t>(head.lineHeight)) << 16 ^
                         head.textColour ^ uint64_t { head.size } << 56 ^ uint64_t { head.target } << 60 ^
                         uint64_t { head.style } << 48;
  const uint64_t mixed = (first * 0x9E3779B97F4A7C15ull) ^ (last * 0xC2B2AE3D27D4EB4Full) ^
                         ((shape ^ text.size()) * 0x165667B19E3779F9ull);
  return static_cast<size_t>((mixed * 0x9E3779B97F4A7C15ull) >> 53) % kTextNotes;
}

Tqo_Chinese::TextKeyHead Tqo_Chinese::KeyHeadOf(const TextRequest& request) const {
  TextKeyHead head;
  head.wrapWidth = request.wrapWidth;
  head.lineHeight = request.lineHeight;
  head.fontGeneration = GlyphFontGeneration();
  head.orderGeneration = GBOrderGeneration();
  head.textColour = textColour_;
  head.backColour = backColour_;
  head.language = GlyphChineseType;
  head.size = static_cast<uint8_t>(request.size);
  head.target = static_cast<uint8_t>(request.picture != nullptr ? Target::Picture : Target::Surface);
  head.style = style_;
  head.renderer = serial_;
  return head;
}

const TCachedPixels* Tqo_Chinese::KeptTextPicture(const TextRequest& request) {
  // A text drawn in the frame before (a person's name, a bubble) is found through the note of its slot,
  // chosen by its length, first and last bytes, colour and layout: the head and the bytes compared, the
  // whole key neither made nor hashed.
  const TextKeyHead head = KeyHeadOf(request);
  // A caller that keeps a memo of the text finds the picture through the memo's handle, with no note
  // looked for; the memo notes the picture found or made otherwise.
  TTextMemo* memo = request.memo;
  memoPending_ = nullptr;
  if (memo != nullptr) {
    NoteTextIn(*memo, request.text);
    if (memo->headNoted && memo->head == head) {
      if (const TCachedPixels* kept = HeldPicture(memo->picture)) return kept;
    }
    memo->head = head;
    memo->headNoted = true;
    memo->picture = {};
  }
  if (textNotes_.empty()) {
    // Every note has room for the usual text (a name, a label) from the start, so that noting one
    // allocates nothing.
    textNotes_.resize(kTextNotes);
    for (TextNote& note : textNotes_) note.text.reserve(kNotedTextRoom);
  }
  // Two notes per slot: a text that shares its slot with another keeps its note, the one used longer
  // ago giving way.
  const size_t slot = NoteSlotOf(request.text, head) & ~size_t{1};
  ++noteClock_;
  notePending_ = nullptr;
  for (size_t way = 0; way < 2; ++way) {
    TextNote& seen = textNotes_[slot + way];
    if (seen.head != head || seen.text != request.text) continue;
    seen.used = noteClock_;
    if (const TCachedPixels* kept = HeldPicture(seen.picture)) {
      if (memo != nullptr) memo->picture = seen.picture;
      return kept;
    }
  }
  TextNote& note = textNotes_[slot + (textNotes_[slot].used <= textNotes_[slot + 1].used ? 0 : 1)];
  note.used = noteClock_;
  // The key: what decides the glyphs (the conversion table, the language and its fonts), their pixels
  // (size, style, colours, kind of target) and their layout (wrap width and line height), then the
  // text's bytes.
  textKey_.resize(sizeof head + request.text.size());
  std::memcpy(textKey_.data(), &head, sizeof head);
  std::memcpy(textKey_.data() + sizeof head, request.text.data(), request.text.size());
  note.head = head;
  note.text.assign(request.text);
  note.picture = {};
  notePending_ = &note;  // the picture made next is noted here
  memoPending_ = memo;
  const TCachedPixels* kept = textPictures_->Find(textKey_, &note.picture.handle);
  if (memo != nullptr) memo->picture = note.picture;
  return kept;
}

void Tqo_Chinese::DrawTextPicture(const TextRequest& request, const TCachedPixels& picture,
                                  bool throughSpans) {
  // Cut to the box: placed relative to the box's corner, and copied onto the target from there.
  const TRect box = TextBoxOf(request.surface, request.picture);
  if (box.IsEmpty()) return;
  int32_t x = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{request.x} + picture.left - box.Left, INT32_MIN / 2, INT32_MAX / 2));
  int32_t y = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{request.y} + picture.top - box.Top, INT32_MIN / 2, INT32_MAX / 2));
  const int32_t width = picture.width;
  const uint16_t* from = picture.pixels.get();
  const TRect r =
      ClipCopy(TRect{0, 0, width, picture.height}, width, picture.height, x, y, box.Width(), box.Height());
  if (r.IsEmpty()) return;
  // Onto a memory picture keyed on the back colour, onto a surface on the sheets' key. A text of one
  // colour is written from its ink mask; one of more colours (shaded) is copied through its spans.
  uint16_t* to = nullptr;
  int32_t pitch = 0;
  uint16_t key = 0;
  if (request.picture != nullptr) {
    Tqo_PlainPic& target = *request.picture;
    if (target.pixels == nullptr) return;
    to = target.Row(box.Top) + box.Left;
    pitch = target.pitch;
    key = backColour_;
  } else {
    TDirectDrawSurface& target = *request.surface;
    to = target.Row(box.Top) + box.Left;
    pitch = target.Pitch();
    key = sheetKey_;
  }
  // A picture drawn for the first time is copied with the key test alone: its mask or spans pay only
  // when it is drawn again.
  if (!throughSpans) return MmxKeyBlit(from, to, r, x, y, key, 2 * width, pitch);
  const TInkMask& ink = picture.InkUnder(key);
  if (ink.Held()) return MmxInkMaskBlit(to, r, x, y, ink, pitch);
  MmxKeySpansBlit(from, to, r, x, y, picture.SpansUnder(key), 2 * width, pitch);
}

void Tqo_Chinese::DrawPlacedGlyphs(const TextRequest& request, int32_t next) {
  const auto glyphAt = [&](const PlacedGlyph& g) {
    return GlyphRequest{request.size,    g.full,          g.table,         g.code, request.x + g.x,
                        request.y + g.y, request.surface, request.picture, true};
  };
  const int size = static_cast<int>(request.size);
  const int32_t advance = AdvanceOf(size, style_);
  const int32_t height = MetricsOf(size).height;
  // The picture covers the glyphs that draw anything.
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  for (const PlacedGlyph& g : placed_) {
    if (!glyphAt(g).InTable()) continue;
    left = std::min(left, g.x);
    top = std::min(top, g.y);
    right = std::max(right, g.x + advance * (g.full ? 2 : 1));
    bottom = std::max(bottom, g.y + height);
  }
  if (right <= left) return;  // nothing to draw
  const int32_t width = right - left;
  const int32_t rows = bottom - top;
  if (int64_t{width} * rows > kLargestTextPicture) {
    for (const PlacedGlyph& g : placed_) DrawGlyph(glyphAt(g));
    return;
  }
  // The glyphs in order, each as its own keyed copy would put it, onto a picture of the key colour: the
  // sheets' key for a surface; for a memory picture the back colour, the key of each glyph's paste, so
  // that the picture drawn keyed on it leaves the same pixels as the glyphs pasted one by one.
  const bool ontoPicture = request.picture != nullptr;
  const uint16_t key = ontoPicture ? backColour_ : sheetKey_;
  TCachedPixels made;
  made.width = width;
  made.height = rows;
  made.pixels = std::make_unique<uint16_t[]>(static_cast<size_t>(width) * static_cast<size_t>(rows));
  std::fill_n(made.pixels.get(), static_cast<size_t>(width) * static_cast<size_t>(rows), key);
  for (const PlacedGlyph& g : placed_) {
    const GlyphRequest glyph = glyphAt(g);
    if (!glyph.InTable()) continue;
    const GlyphCacheKind cache = glyph.Cache();
    const int32_t index = GlyphSlotOf(glyph, cache);
    uint16_t* to =
        made.pixels.get() + static_cast<size_t>(g.y - top) * static_cast<size_t>(width) + (g.x - left);
    const int32_t glyphWidth = advance * (g.full ? 2 : 1);
    if (ontoPicture) {
      // As the paste of the glyph's cell picture: cut to the cell.
      GlyphCacheSlot& slot = SlotAt(cache, index);
      slot.picture.SetKeyColor(backColour_);
      CopyPixelRectKeyed(to, 2 * width, slot.picture.pixels, slot.picture.pitch,
                         std::min(glyphWidth, slot.picture.width), std::min(height, slot.picture.height),
                         key);
      continue;
    }
    const GlyphCellSize cell = kGlyphCells[Index(cache)];
    const TDirectDrawSurface& sheet = *sheets_[Index(cache)];
    const uint16_t* from =
        sheet.Row((index / kGlyphSheetColumns) * cell.height) + (index % kGlyphSheetColumns) * cell.width;
    CopyPixelRectKeyed(to, 2 * width, from, sheet.Pitch(), glyphWidth, height, key);
  }
  made.left = left;
  made.top = top;
  made.next = next - request.y;
  TTextPictures::Handle stored;
  // Without counted frames every store is a chance to drop (the holds' pictures are found again, and
  // so ordered, before the next); with them, the pictures' uses are noted in frames, and only a store
  // that dropped a picture makes the holds look their pictures up again.
  const uint64_t drops = textPictures_->Drops();
  if (!textPictures_->FramesCounted()) CountDropChance();
  TCachedPixels* kept = textPictures_->Store(textKey_, made.pixels.get(), width, rows, &stored);
  if (textPictures_->Drops() != drops) CountDropChance();
  if (kept != nullptr) {
    if (notePending_ != nullptr) notePending_->picture = TTextPictureHold{stored};
    if (memoPending_ != nullptr) memoPending_->picture = TTextPictureHold{stored};
    kept->left = left;
    kept->top = top;
    kept->next = made.next;
    // Its spans are made when it is drawn again (most texts are, frame after frame): a text drawn once
    // is copied with the key test alone.
    return DrawTextPicture(request, *kept, false);
  }
  DrawTextPicture(request, made, false);
}

int32_t Tqo_Chinese::DrawTextAs(const TextRequest& request) {
  // The colours and the style hold for this text only, whatever way it ends.
  struct Restore {
    Tqo_Chinese& renderer;
    uint16_t text, back;
    uint8_t style;
    ~Restore() {
      renderer.SetColours(text, back);
      renderer.style_ = style;
    }
  } restore{*this, textColour_, backColour_, style_};
  SetColours(request.textColour, request.backColour);
  style_ = request.style;

  const int size = static_cast<int>(request.size);
  const int32_t advance = AdvanceOf(size, style_);
  const int32_t lineStart = request.x;
  int32_t x = request.x;
  int32_t y = request.y;
  // A glyph that would end beyond the wrap width starts a new line first, even the first glyph.
  auto wrapBefore = [&](int32_t width) {
    if (int64_t{x} + width - lineStart > request.wrapWidth) {
      x = lineStart;
      y = CheckedAdd(y, request.lineHeight);
    }
  };
  // A text drawn as a picture comes from its kept picture, or is laid out first, glyph by glyph into
  // placed_, and put together after.
  const bool asPicture = DrawsAsPicture(request);
  if (asPicture) {
    if (const TCachedPixels* kept = KeptTextPicture(request)) {
      DrawTextPicture(request, *kept, true);
      return request.y + kept->next;
    }
  }
  placed_.clear();
  // A text drawn glyph by glyph stops at its box; one drawn as a picture (a short text) is laid out
  // whole into the picture, which is then cut to the box.
  const TRect box = TextBoxOf(request.surface, request.picture);
  const int32_t height = MetricsOf(size).height;
  auto draw = [&](bool full, GlyphTable table, uint16_t code) {
    if (asPicture) {
      placed_.push_back(PlacedGlyph{full, table, code, x - lineStart, y - request.y});
      return;
    }
    DrawGlyph(GlyphRequest{request.size, full, table, code, x, y, request.surface, request.picture,
                           request.transparent, &box});
  };
  // Whether a line at lineY lies wholly beyond the box's edge the lines go on to.
  auto lineBeyondBox = [&](int64_t lineY) {
    return request.lineHeight >= 0 ? lineY >= box.Bottom : lineY + height <= box.Top;
  };
  const std::string_view text = request.text.substr(0, kLongestText);
  // Whether nothing from the glyph at `pos` (placed at x, y) on can land inside the box: its line lies
  // beyond the box, or the glyph starts past the box's right edge and neither a following line inside
  // the box nor a wrap is left (a byte advances at most one half-width advance).
  auto restOutsideBox = [&](size_t pos) {
    if (lineBeyondBox(y)) return true;
    if (x < box.Right) return false;
    const int64_t rest = int64_t{x} - lineStart + static_cast<int64_t>(text.size() - pos) * advance;
    return rest <= request.wrapWidth || lineBeyondBox(int64_t{y} + request.lineHeight);
  };

  size_t pos = 0;
  while (pos < text.size()) {
    if (!asPicture && restOutsideBox(pos)) break;
    uint16_t code = kSingleByteGlyph;
    if (pos + 1 < text.size()) {
      const uint16_t big5 =
          GbPairToBig5Lead(static_cast<uint8_t>(text[pos]), static_cast<uint8_t>(text[pos + 1]));
      code = GlyphIndexOfBig5(static_cast<uint8_t>(big5 >> 8), static_cast<uint8_t>(big5 & 0xFF));
    }
    if (code == kUndrawableGlyph) {
      wrapBefore(advance);
      draw(false, GlyphTable::Main, kUndrawableStandIn);
      pos += 2;
      x = CheckedAdd(x, advance);
    } else if (code <= kLastSymbolGlyph) {
      wrapBefore(2 * advance);
      if (code < kFirstSymbolGlyph) {
        draw(true, GlyphTable::Main, code);
      } else {
        draw(true, GlyphTable::Symbol, static_cast<uint16_t>(code - kFirstSymbolGlyph));
      }
      pos += 2;
      x = CheckedAdd(x, 2 * advance);
    } else {
      // A single byte: the text's own byte, not the converted one.
      wrapBefore(advance);
      draw(false, GlyphTable::Main, static_cast<uint8_t>(text[pos]));
      pos += 1;
      x = CheckedAdd(x, advance);
    }
  }
  const int32_t next = CheckedAdd(y, request.lineHeight);
  if (asPicture) DrawPlacedGlyphs(request, next);
  return next;
}

int32_t Tqo_Chinese::WidthOf(std::string_view text, uint8_t style, GlyphSize size) const {
  const int32_t advance = AdvanceOf(static_cast<int>(size), style);
  text = text.substr(0, kLongestText);
  int32_t width = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    uint16_t code = kSingleByteGlyph;
    if (pos + 1 < text.size()) {
      code = GlyphIndexOfBig5(static_cast<uint8_t>(text[pos]), static_cast<uint8_t>(text[pos + 1]));
    }
    if (code == kUndrawableGlyph) {
      width += advance, pos += 2;
    } else if (code <= kLastSymbolGlyph) {
      width += 2 * advance, pos += 2;
    } else {
      width += advance, pos += 1;
    }
  }
  return width;
}

int32_t Tqo_Chinese::TextWidth(std::string_view text, uint8_t style) const {
  return WidthOf(text, style, GlyphSize::Small);
}
int32_t Tqo_Chinese::TextWidth(std::string_view text, uint8_t style, TTextMemo& memo) const {
  NoteTextIn(memo, text);
  const auto size = static_cast<uint8_t>(GlyphSize::Small);
  if (memo.width < 0 || memo.widthSize != size || memo.widthStyle != style) {
    memo.width = WidthOf(text, style, GlyphSize::Small);
    memo.widthSize = size;
    memo.widthStyle = style;
  }
  return memo.width;
}
int32_t Tqo_Chinese::MediumTextWidth(std::string_view text, uint8_t style) const {
  return WidthOf(text, style, GlyphSize::Medium);
}
int32_t Tqo_Chinese::LargeTextWidth(std::string_view text, uint8_t style) const {
  return WidthOf(text, style, GlyphSize::Large);
}

int32_t Tqo_Chinese::DrawText(int32_t x, int32_t y, uint8_t style, int32_t textColour, int32_t backColour,
                              int32_t wrapWidth, int32_t lineHeight, std::string_view text,
                              TDirectDrawSurface& target, bool transparent) {
  return DrawTextAs({GlyphSize::Small, x, y, style, textColour, backColour, wrapWidth, lineHeight, text,
                     &target, nullptr, transparent});
}

int32_t Tqo_Chinese::DrawText(int32_t x, int32_t y, uint8_t style, int32_t textColour, int32_t backColour,
                              int32_t wrapWidth, int32_t lineHeight, std::string_view text,
                              TDirectDrawSurface& target, bool transparent, TTextMemo& memo) {
  return DrawTextAs({GlyphSize::Small, x, y, style, textColour, backColour, wrapWidth, lineHeight, text,
                     &target, nullptr, transparent, &memo});
}

int32_t Tqo_Chinese::DrawMediumText(int32_t x, int32_t y, uint8_t style, int32_t textColour,
                                    int32_t backColour, int32_t wrapWidth, int32_t lineHeight,
                                    std::string_view text, TDirectDrawSurface& target, bool transparent) {
  return DrawTextAs({GlyphSize::Medium, x, y, style, textColour, backColour, wrapWidth, lineHeight, text,
                     &target, nullptr, transparent});
}

int32_t Tqo_Chinese::DrawLargeText(int32_t x, int32_t y, uint8_t style, int32_t textColour,
                                   int32_t backColour, int32_t wrapWidth, int32_t lineHeight,
                                   std::string_view text, TDirectDrawSurface& target, bool transparent) {
  return DrawTextAs({GlyphSize::Large, x, y, style, textColour, backColour, wrapWidth, lineHeight, text,
                     &target, nullptr, transparent});
}

int32_t Tqo_Chinese::DrawTextOnPicture(int32_t x, int32_t y, uint8_t style, int32_t textColour,
                                       int32_t backColour, int32_t wrapWidth, int32_t lineHeight,
                                       std::string_view text, Tqo_PlainPic& target, bool transparent) {
  return DrawTextAs({GlyphSize::Small, x, y, style, textColour, backColour, wrapWidth, lineHeight, text,
                     nullptr, &target, transparent});
}

int32_t Tqo_Chinese::DrawLargeTextOnPicture(int32_t x, int32_t y, uint8_t style, int32_t textColour,
                                            int32_t backColour, int32_t wrapWidth, int32_t lineHeight,
                                            std::string_view text, Tqo_PlainPic& target, bool transparent) {
  return DrawTextAs({GlyphSize::Large, x, y, style, textColour, backColour, wrapWidth, lineHeight, text,
                     nullptr, &target, transparent});
}

void Tqo_Chinese::DrawSmallHalfGlyph(int32_t x, int32_t y, uint8_t code, TDirectDrawSurface& target,
                                     bool transparent) {
  DrawGlyph({GlyphSize::Small, false, GlyphTable::Main, code, x, y, &target, nullptr, transparent});
}
void Tqo_Chinese::PasteSmallHalfGlyph(int32_t x, int32_t y, uint8_t code, Tqo_PlainPic& target,
                                      bool transparent) {
  DrawGlyph({GlyphSize::Small, false, GlyphTable::Main, code, x, y, nullptr, &target, transparent});
}
void Tqo_Chinese::DrawSmallFullGlyph(int32_t x, int32_t y, uint16_t index, GlyphTable table,
                                     TDirectDrawSurface& target, bool transparent) {
  DrawGlyph({GlyphSize::Small, true, table, index, x, y, &target, nullptr, transparent});
}
void Tqo_Chinese::PasteSmallFullGlyph(int32_t x, int32_t y, uint16_t index, GlyphTable table,
                                      Tqo_PlainPic& target, bool transparent) {
  DrawGlyph({GlyphSize::Small, true, table, index, x, y, nullptr, &target, transparent});
}
void Tqo_Chinese::DrawMediumHalfGlyph(int32_t x, int32_t y, uint8_t code, TDirectDrawSurface& target,
                                      bool transparent) {
  DrawGlyph({GlyphSize::Medium, false, GlyphTable::Main, code, x, y, &target, nullptr, transparent});
}
void Tqo_Chinese::DrawMediumFullGlyph(int32_t x, int32_t y, uint16_t index, GlyphTable table,
                                      TDirectDrawSurface& target, bool transparent) {
  DrawGlyph({GlyphSize::Medium, true, table, index, x, y, &target, nullptr, transparent});
}
void Tqo_Chinese::DrawLargeHalfGlyph(int32_t x, int32_t y, uint8_t code, TDirectDrawSurface& target,
                                     bool transparent) {
  DrawGlyph({GlyphSize::Large, false, GlyphTable::Main, code, x, y, &target, nullptr, transparent});
}
void Tqo_Chinese::PasteLargeHalfGlyph(int32_t x, int32_t y, uint8_t code, Tqo_PlainPic& target,
                                      bool transparent) {
  DrawGlyph({GlyphSize::Large, false, GlyphTable::Main, code, x, y, nullptr, &target, transparent});
}
void Tqo_Chinese::DrawLargeFullGlyph(int32_t x, int32_t y, uint16_t index, GlyphTable table,
                                     TDirectDrawSurface& target, bool transparent) {
  DrawGlyph({GlyphSize::Large, true, table, index, x, y, &target, nullptr, transparent});
}
void Tqo_Chinese::PasteLargeFullGlyph(int32_t x, int32_t y, uint16_t index, GlyphTable table,
                                      Tqo_PlainPic& target, bool transparent) {
  DrawGlyph({GlyphSize::Large, true, table, index, x, y, nullptr, &target, transparent});
}
