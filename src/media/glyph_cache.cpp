// The glyph caches of the text renderer: slots in use by video-memory class, the glyph sheets, the
// renderer's creation, glyph lookup by Big5 code, raw glyph bits, cache lookup and sheet storage.
#include "media/glyph_cache.h"

#include <algorithm>
#include <cstring>

#include "common/errors.h"
#include "media/glyph_files.h"
#include "media/pixel_cache.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"

namespace {

// Builds and runs the text renderer's glyph caches, each made of slots holding rendered pictures
// and a sheet surface holding copies of them. MakeTextRenderer sizes the sheets by video-memory
// class and hands them to a new Tqo_Chinese, which checks them and takes them over.
// FindCachedGlyph then returns a matching slot or names the one to fill, and RenderIntoSlot
// renders there, updates the key index and copies the picture to the sheet. A cache without slots
// keeps one working cell that is rendered anew each time. Big5 code lookup and raw glyph bits
// stand apart from this path.
constexpr size_t At(GlyphCacheKind cache) {
  return static_cast<size_t>(cache);
}

// Cells a sheet needs across and down for a number of slots; a cache without slots has one working cell.
int32_t SheetColumns(int32_t slots) {
  return slots == 0 ? 1 : std::min(slots, kGlyphSheetColumns);
}
int32_t SheetRows(int32_t slots) {
  // Rounds up, so a single slot beyond a full row gets a row of its own.
  return slots == 0 ? 1 : (slots + kGlyphSheetColumns - 1) / kGlyphSheetColumns;
}

// The place of a Big5 trail byte among the 157 of a lead byte: 0x40-0x7E give 0-62, 0x7F and above
// give trail - 0x62 (0xA1-0xFE: 63-156). Below 0x40 there is none.
int32_t TrailPlace(uint8_t trail) {
  return trail <= 0x7E ? trail - 0x40 : trail - 0x62;
}

}  // namespace

// The order of the six numbers is the index order of the caches. A zero is allowed and means
// working cell only; a class above 2 throws before any sheet is made.
std::array<int32_t, kGlyphCacheCount> GlyphSlotsInUse(uint8_t videoMemoryClass) {
  // Small half, medium half, large half, small full, medium full, large full.
  switch (videoMemoryClass) {
    case 0:
      return {100, 0, 40, 360, 0, 40};
    case 1:
      return {100, 0, 60, 500, 0, 60};
    case 2:
      return {100, 0, 100, 800, 0, 240};
    default:
      throw ERangeError("Video memory class out of range");
  }
}

GlyphCacheSetup::GlyphCacheSetup() = default;
GlyphCacheSetup::GlyphCacheSetup(GlyphCacheSetup&&) noexcept = default;
GlyphCacheSetup& GlyphCacheSetup::operator=(GlyphCacheSetup&&) noexcept = default;
GlyphCacheSetup::~GlyphCacheSetup() = default;

GlyphCacheSetup MakeGlyphSheets(TDirectDraw& ddraw, uint8_t videoMemoryClass) {
  GlyphCacheSetup setup;
  setup.slotsInUse = GlyphSlotsInUse(videoMemoryClass);
  // This is only the order in which the surfaces are created; each sheet is still stored under its
  // own cache index.
  constexpr GlyphCacheKind kOrder[] = {GlyphCacheKind::SmallHalf,  GlyphCacheKind::LargeHalf,
                                       GlyphCacheKind::SmallFull,  GlyphCacheKind::LargeFull,
                                       GlyphCacheKind::MediumHalf, GlyphCacheKind::MediumFull};
  for (GlyphCacheKind cache : kOrder) {
    const int32_t slots = setup.slotsInUse[At(cache)];
    const GlyphCellSize cell = kGlyphCells[At(cache)];
    auto sheet = std::make_unique<TDirectDrawSurface>(ddraw);
    sheet->SetSize(SheetColumns(slots) * cell.width, SheetRows(slots) * cell.height);
    sheet->SetTransparentColor(0);
    setup.sheets[At(cache)] = std::move(sheet);
  }
  return setup;
}

Tqo_Chinese* qo_Chinese = nullptr;

namespace {
std::unique_ptr<Tqo_Chinese> textRenderer;
}  // namespace

// The old renderer is released first, so two sets of sheets never exist together. If making the
// new one throws, qo_Chinese stays null.
void MakeTextRenderer(TDirectDraw& ddraw, uint8_t videoMemoryClass) {
  FreeTextRenderer();
  textRenderer = std::make_unique<Tqo_Chinese>(MakeGlyphSheets(ddraw, videoMemoryClass));
  qo_Chinese = textRenderer.get();
}

void FreeTextRenderer() {
  // The shared pointer is cleared before the object is destroyed, so it never points to a renderer
  // that is being torn down.
  qo_Chinese = nullptr;
  textRenderer.reset();
}

Tqo_Chinese::Tqo_Chinese(GlyphCacheSetup setup) {
  for (size_t i = 0; i < kGlyphCacheCount; ++i) {
    const int32_t slots = setup.slotsInUse[i];
    const GlyphCellSize cell = kGlyphCells[i];
    CheckRange(slots, 0, kGlyphCacheCapacities[i]);
    const TDirectDrawSurface* sheet = setup.sheets[i].get();
    // The sheet must cover the whole cell grid, since StoreInSheet silently leaves out a cell that
    // does not fit. A missing or small sheet is refused here instead.
    if (sheet == nullptr || sheet->Width() < SheetColumns(slots) * cell.width ||
        sheet->Height() < SheetRows(slots) * cell.height) {
      throw ERangeError("Glyph sheet too small for its cache");
    }
    slotsInUse_[i] = slots;
    // The index gets the real number of slots, possibly 0, while the slot array below has at least
    // one entry for the working cell.
    slotIndex_[i].Reset(slots);
    slotCounts_[i] = std::max(slots, 1);
    slots_[i] = std::make_unique<GlyphCacheSlot[]>(static_cast<size_t>(slotCounts_[i]));
    for (int32_t s = 0; s < slotCounts_[i]; ++s) {
      slots_[i][static_cast<size_t>(s)].picture.SetSize(cell.width, cell.height);
      slots_[i][static_cast<size_t>(s)].picture.SetUseKey(true);
    }
    sheets_[i] = std::move(setup.sheets[i]);
  }
  sheetKey_ = sheets_[0]->TransparentColor();
  sheetsShareTheKey_ = std::all_of(sheets_.begin(), sheets_.end(), [this](const auto& sheet) {
    return sheet->TransparentColor() == sheetKey_;
  });
  textPictures_ = std::make_unique<TTextPictures>();
  SetTextPictureBudget(kTextPictureBudgetBytes);
}

Tqo_Chinese::~Tqo_Chinese() = default;

uint16_t Tqo_Chinese::GlyphIndexOfBig5(uint8_t lead, uint8_t trail) {
  if (lead < 0x80) return kSingleByteGlyph;
  if (lead <= 0xA0) return kUndrawableGlyph;
  // Codes 0xC6A1 to 0xC8FE: 94 places per lead byte, whatever the trail byte.
  if ((lead == 0xC6 && trail >= 0xA1) || lead == 0xC7 || lead == 0xC8) {
    return static_cast<uint16_t>(13502 + (lead - 0xC6) * 94 + trail - 0xA1);
  }
  // A smaller trail byte would give a negative place: 0xA43F would become -1 and wrap around in
  // the unsigned result.
  if (trail < 0x40) return kUndrawableGlyph;
  const int32_t place = TrailPlace(trail);
  int32_t index;
  if (lead <= 0xA3) {
    index = kFirstSymbolGlyph + (lead - 0xA1) * 157 + place;
  } else if (lead <= 0xC6) {
    // Counts from 0 at 0xA440 up to 5338 + 62 = 5400 at 0xC67E; the next range goes on from there
    // with 5401 at 0xC940.
    index = (lead - 0xA4) * 157 + place;
  } else {
    index = 5401 + (lead - 0xC9) * 157 + place;
  }
  return static_cast<uint16_t>(index);
}

size_t Tqo_Chinese::CopyGlyphBits(std::span<uint8_t> destination, int32_t kind, int32_t endOffset) {
  std::span<const uint8_t> font;
  int32_t count;
  switch (kind) {
    case kSmallFullBits:
      font = SmallGlyphFont(), count = kSmallFullGlyphBytes;
      break;
    case kSmallHalfBits:
      font = SmallGlyphFont(), count = kSmallHalfGlyphBytes;
      break;
    case kLargeFullBits:
      font = LargeGlyphFont(), count = kLargeFullGlyphBytes;
      break;
    case kLargeHalfBits:
      font = LargeGlyphFont(), count = kLargeHalfGlyphBytes;
      break;
    default:
      return 0;
  }
  // The offset names the glyph's last byte, not its first: a 30-byte glyph ending at 29 starts at
  // 0. The sum is done in 64 bits so that it cannot overflow. A glyph reaching outside the font,
  // an unknown kind or a short destination returns 0 and writes nothing.
  const int64_t start = int64_t{endOffset} - count + 1;
  if (start < 0 || int64_t{endOffset} >= static_cast<int64_t>(font.size())) return 0;
  if (destination.size() < static_cast<size_t>(count)) return 0;
  std::memcpy(destination.data(), font.data() + start, static_cast<size_t>(count));
  return static_cast<size_t>(count);
}

void TGlyphSlotIndex::Reset(int32_t slots) {
  // One list head for each non-negative 16-bit key, with -1 ending a list. Without slots the heads
  // stay empty, which is how Move knows there is nothing to do.
  head_.assign(slots > 0 ? size_t{32768} : 0, int16_t{-1});
  next_.assign(static_cast<size_t>(std::max(slots, 0)), int16_t{-1});
}

void TGlyphSlotIndex::Move(int32_t slot, int16_t oldKey, int16_t newKey) {
  if (head_.empty()) return;
  if (oldKey >= 0) {
    // The pointer stands on the link that leads to the slot, be it the head or another slot's next
    // entry, so unlinking is the same in both cases. With a list 5, 2, 7, removing 2 makes the
    // next entry of 5 point to 7.
    int16_t* link = &head_[static_cast<size_t>(oldKey)];
    while (*link >= 0 && *link != slot) link = &next_[static_cast<size_t>(*link)];
    if (*link == slot) *link = next_[static_cast<size_t>(slot)];
  }
  next_[static_cast<size_t>(slot)] = -1;
  if (newKey < 0) return;
  next_[static_cast<size_t>(slot)] = head_[static_cast<size_t>(newKey)];
  head_[static_cast<size_t>(newKey)] = static_cast<int16_t>(slot);
}

Tqo_Chinese::CacheLookup Tqo_Chinese::FindCachedGlyph(GlyphCacheKind cache, int16_t key, uint8_t style) {
  const size_t i = Index(cache);
  const int32_t slots = slotsInUse_[i];
  const auto language = static_cast<uint16_t>(GlyphChineseType);
  const uint32_t fonts = GlyphFontGeneration();
  // The key alone is not enough: style, colours, language and font generation must match too.
  // After a change of font the old slots simply stop matching and are overwritten when their turn
  // comes.
  const int32_t found = slotIndex_[i].Find(key, [&](int32_t s) {
    const GlyphCacheSlot& slot = slots_[i][static_cast<size_t>(s)];
    return slot.style == style && slot.backColour == backColour_ && slot.textColour == textColour_ &&
           slot.language == language && slot.fontGeneration == fonts;
  });
  if (found >= 0) return {found, found};
  // Without slots there is nothing to take in turn: the working cell is rendered anew.
  if (slots == 0) return {-1, 0};
  // Slots are reused strictly in turn, and hits do not move the counter, so a glyph in frequent
  // use is replaced like any other. With 100 slots, 99 is followed by 0.
  const int32_t fill = counters_[i];
  counters_[i] = (fill + 1) % slots;
  return {-1, fill};
}

const GlyphCacheSlot& Tqo_Chinese::Slot(GlyphCacheKind cache, int32_t slot) const {
  // Checked against the allocated count and not the slots in use, so slot 0 is valid in a cache
  // without slots.
  CheckRange(slot, 0, slotCounts_[Index(cache)] - 1);
  return slots_[Index(cache)][static_cast<size_t>(slot)];
}

GlyphCacheSlot& Tqo_Chinese::SlotAt(GlyphCacheKind cache, int32_t slot) {
  return const_cast<GlyphCacheSlot&>(Slot(cache, slot));
}

void Tqo_Chinese::RenderIntoSlot(const GlyphRequest& glyph, GlyphCacheKind cache, int32_t slot) {
  GlyphCacheSlot& s = SlotAt(cache, slot);
  // Read before rendering, because the slot then carries the new key and the index needs the old
  // one to unlink it.
  const int16_t oldKey = s.key;
  RenderGlyph(glyph, s);
  if (slotsInUse_[Index(cache)] > 0) slotIndex_[Index(cache)].Move(slot, oldKey, s.key);
  StoreInSheet(cache, slot);
}

void Tqo_Chinese::StoreInSheet(GlyphCacheKind cache, int32_t slot) {
  const Tqo_PlainPic& picture = Slot(cache, slot).picture;
  TDirectDrawSurface& sheet = *sheets_[Index(cache)];
  const GlyphCellSize cell = kGlyphCells[Index(cache)];
  const int32_t left = (slot % kGlyphSheetColumns) * cell.width;
  const int32_t top = (slot / kGlyphSheetColumns) * cell.height;
  TSurfaceDesc desc;
  // If the surface cannot be locked, the sheet keeps its former cell while the slot already holds
  // the new picture.
  if (!sheet.Lock(desc)) return;
  if (left + cell.width <= desc.width && top + cell.height <= desc.height) {
    const bool rgb555 = sheet.IsRgb555();
    const PixelPlane plane{desc.pixels, desc.width, desc.height, desc.pitch};
    for (int32_t row = 0; row < cell.height; ++row) {
      const uint16_t* from = picture.Row(row);
      uint16_t* to = plane.Row(top + row) + left;
      // The slot's picture stays in 565 form; only the copy is converted when the sheet is a 555
      // surface.
      for (int32_t col = 0; col < cell.width; ++col) to[col] = rgb555 ? Rgb565To555(from[col]) : from[col];
    }
  }
  sheet.Unlock();
}
