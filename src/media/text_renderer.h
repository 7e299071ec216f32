// Tqo_Chinese, the bitmap-font renderer of every text on the game surface: glyph lookup by Big5 code,
// the glyph caches, the drawing of single glyphs and of texts in three sizes and three styles onto
// display surfaces and memory pictures, and text widths. Also its single instance and its making.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "media/glyph_cache.h"
#include "media/pixel_cache_handle.h"
#include "media/text_memo.h"

class TDirectDraw;
class TDirectDrawSurface;
class Tqo_PlainPic;
class TTextPictures;
struct TCachedPixels;

// Markers of GlyphIndexOfBig5 besides glyph indices.
constexpr uint16_t kSingleByteGlyph = 0xFFDC;  // a lead byte below 0x80
constexpr uint16_t kUndrawableGlyph = 0xFFFE;
// Glyph indices from here up to kLastSymbolGlyph are symbol-table glyphs.
constexpr uint16_t kFirstSymbolGlyph = 13094;
constexpr uint16_t kLastSymbolGlyph = 13909;
// Cache keys of symbol glyphs are the symbol index plus this.
constexpr int16_t kSymbolKeyBase = 20000;

enum class GlyphTable { Main, Symbol };

// The bytes of laid-out texts that the renderer keeps between frames (see Tqo_Chinese::DrawText), and
// how many times that the frames may raise it to when a frame draws more (a crowd's names and bubbles).
constexpr int64_t kTextPictureBudgetBytes = 4 * 1024 * 1024;
constexpr int64_t kTextPictureCeilingTimes = 8;

// The kinds of CopyGlyphBits.
enum GlyphBitsKind : int32_t {
  kSmallFullBits = 1,  // 30 bytes of the small font
  kSmallHalfBits = 2,  // 15 bytes of the small font
  kLargeFullBits = 3,  // 72 bytes of the large font
  kLargeHalfBits = 4,  // 48 bytes of the large font
};

class Tqo_Chinese {
 public:
  // Builds the renderer with empty caches over the slots and sheets of the display set-up: text colour
  // 0xFFFF, back colour 0, shade 0x8410, dark shade 0x1082, style 0. A slot count above a cache's
  // capacity, or a sheet missing or too small for the cache's cells, raises ERangeError.
  explicit Tqo_Chinese(GlyphCacheSetup setup);
  ~Tqo_Chinese();
  Tqo_Chinese(const Tqo_Chinese&) = delete;
  Tqo_Chinese& operator=(const Tqo_Chinese&) = delete;

  // The glyph index of a Big5 code: 0-13,093 main table, 13,094-13,909 symbol table (symbol index =
  // result - 13,094), kUndrawableGlyph, or kSingleByteGlyph; other results count as single bytes.
  static uint16_t GlyphIndexOfBig5(uint8_t lead, uint8_t trail);
  // Copies the raw bits of one glyph of the loaded language into `destination`: the 30, 15, 72 or 48
  // bytes (by kind) that end at the file offset `endOffset`. Copies nothing, and returns 0, for another
  // kind, a glyph that does not lie inside the loaded font, or a destination too small; otherwise
  // returns the number of bytes copied.
  static size_t CopyGlyphBits(std::span<uint8_t> destination, int32_t kind, int32_t endOffset);

  struct CacheLookup {
    int32_t found;       // the slot holding the glyph, or -1
    int32_t slotToFill;  // on a miss, the slot to render into
  };
  // Looks for the glyph in the cache with the current colours and the loaded language. A miss takes
  // the cache's next slot in turn; a cache without slots answers its working cell, 0.
  CacheLookup FindCachedGlyph(GlyphCacheKind cache, int16_t key, uint8_t style);
  // Copies the slot's picture into its cell of the cache's sheet (converted to RGB555 on a 15-bit
  // display); writes nothing when the sheet cannot be locked. A slot outside the cache raises ERangeError.
  void StoreInSheet(GlyphCacheKind cache, int32_t slot);

  // Sets both colours (a value outside 0..0xFFFE becomes 0xFFFF) and the shade colour that goes with
  // the text colour.
  void SetColours(int32_t textColour, int32_t backColour);

  // The texts: drawn from (x, y), breaking to a new line (at the line start, lineHeight lower) before a
  // glyph that would end beyond wrapWidth pixels from x; each returns the final y + lineHeight. The
  // colours and the style hold for this text only. GB pairs are converted to Big5 to find their glyphs.
  // A text drawn with the key onto a surface or a memory picture is put together once into a picture of
  // its own, kept under its glyphs, places, size, style, colours, language, fonts and kind of target
  // (kTextPictureBudgetBytes, the least recently drawn going first), so that a text drawn again in the
  // next frame costs one keyed copy.
  int32_t DrawText(int32_t x, int32_t y, uint8_t style, int32_t textColour, int32_t backColour,
                   int32_t wrapWidth, int32_t lineHeight, std::string_view text, TDirectDrawSurface& target,
                   bool transparent);
  // DrawText of a text that the caller shows frame after frame: its picture is noted in the caller's
  // memo and found through it while the text, its look and the fonts are unchanged.
  int32_t DrawText(int32_t x, int32_t y, uint8_t style, int32_t textColour, int32_t backColour,
                   int32_t wrapWidth, int32_t lineHeight, std::string_view text, TDirectDrawSurface& target,
                   bool transparent, TTextMemo& memo);
  int32_t DrawMediumText(int32_t x, int32_t y, uint8_t style, int32_t textColour, int32_t backColour,
                         int32_t wrapWidth, int32_t lineHeight, std::string_view text,
                         TDirectDrawSurface& target, bool transparent);
  int32_t DrawLargeText(int32_t x, int32_t y, uint8_t style, int32_t textColour, int32_t backColour,
                        int32_t wrapWidth, int32_t lineHeight, std::string_view text,
                        TDirectDrawSurface& target, bool transparent);
  int32_t DrawTextOnPicture(int32_t x, int32_t y, uint8_t style, int32_t textColour, int32_t backColour,
                            int32_t wrapWidth, int32_t lineHeight, std::string_view text,
                            Tqo_PlainPic& target, bool transparent);
  int32_t DrawLargeTextOnPicture(int32_t x, int32_t y, uint8_t style, int32_t textColour, int32_t backColour,
                                 int32_t wrapWidth, int32_t lineHeight, std::string_view text,
                                 Tqo_PlainPic& target, bool transparent);

  // The width of the text on one line (the text's own byte pairs, not converted).
  int32_t TextWidth(std::string_view text, uint8_t style) const;
  // The same width, kept in the caller's memo of the text and measured again only when the text or the
  // style differs from the one noted there.
  int32_t TextWidth(std::string_view text, uint8_t style, TTextMemo& memo) const;
  int32_t MediumTextWidth(std::string_view text, uint8_t style) const;
  int32_t LargeTextWidth(std::string_view text, uint8_t style) const;

  // Single glyphs in the current colours and style. A full-width index outside its table (main
  // 0-13,093, symbol 0-815) draws nothing; symbol glyphs that the large font lacks are blank.
  void DrawSmallHalfGlyph(int32_t x, int32_t y, uint8_t code, TDirectDrawSurface& target, bool transparent);
  void PasteSmallHalfGlyph(int32_t x, int32_t y, uint8_t code, Tqo_PlainPic& target, bool transparent);
  void DrawSmallFullGlyph(int32_t x, int32_t y, uint16_t index, GlyphTable table, TDirectDrawSurface& target,
                          bool transparent);
  void PasteSmallFullGlyph(int32_t x, int32_t y, uint16_t index, GlyphTable table, Tqo_PlainPic& target,
                           bool transparent);
  void DrawMediumHalfGlyph(int32_t x, int32_t y, uint8_t code, TDirectDrawSurface& target, bool transparent);
  void DrawMediumFullGlyph(int32_t x, int32_t y, uint16_t index, GlyphTable table, TDirectDrawSurface& target,
                           bool transparent);
  void DrawLargeHalfGlyph(int32_t x, int32_t y, uint8_t code, TDirectDrawSurface& target, bool transparent);
  void PasteLargeHalfGlyph(int32_t x, int32_t y, uint8_t code, Tqo_PlainPic& target, bool transparent);
  void DrawLargeFullGlyph(int32_t x, int32_t y, uint16_t index, GlyphTable table, TDirectDrawSurface& target,
                          bool transparent);
  void PasteLargeFullGlyph(int32_t x, int32_t y, uint16_t index, GlyphTable table, Tqo_PlainPic& target,
                           bool transparent);

  uint16_t TextColour() const { return textColour_; }
  uint16_t BackColour() const { return backColour_; }
  uint16_t ShadeColour() const { return shadeColour_; }
  uint16_t DarkShadeColour() const { return darkShadeColour_; }
  uint8_t Style() const { return style_; }

  // The caches, for the drawing code and for inspection.
  int32_t SlotsInUse(GlyphCacheKind cache) const { return slotsInUse_[Index(cache)]; }
  const GlyphCacheSlot& Slot(GlyphCacheKind cache, int32_t slot) const;
  int32_t ReplacementCounter(GlyphCacheKind cache) const { return counters_[Index(cache)]; }
  const TDirectDrawSurface& Sheet(GlyphCacheKind cache) const { return *sheets_[Index(cache)]; }
  // The kept text pictures: their count, and their byte budget (0 draws every text glyph by glyph), which
  // the frames may raise to kTextPictureCeilingTimes as much.
  size_t TextPictureCount() const;
  void SetTextPictureBudget(int64_t bytes);
  // Starts a frame: the kept text pictures' budget follows what the frame before drew (see
  // TPixelCache::StartFrame), so that a crowd in the view does not drop every text before it is drawn
  // again. The main loop calls it once per tick.
  void StartFrame();

 private:
  enum class GlyphSize { Small, Medium, Large };
  enum class Target { Surface, Picture };
  struct GlyphRequest;
  struct TextRequest;
  // A glyph of a laid-out text, at its place from the text's start.
  struct PlacedGlyph {
    bool full;
    GlyphTable table;
    uint16_t code;
    int32_t x;
    int32_t y;
  };

  static size_t Index(GlyphCacheKind cache) { return static_cast<size_t>(cache); }
  int32_t DrawTextAs(const TextRequest& request);
  int32_t WidthOf(std::string_view text, uint8_t style, GlyphSize size) const;
  // Finds or renders the glyph, then draws it onto the surface or the picture.
  void DrawGlyph(const GlyphRequest& glyph);
  // The slot that holds the glyph in the current colours and style, rendered into it on a miss.
  int32_t GlyphSlotOf(const GlyphRequest& glyph, GlyphCacheKind cache);
  // A slot's note of a text drawn before, with the picture it was drawn from.
  using TextKeyHead = TTextKeyHead;
  struct TextNote {
    TextKeyHead head;
    std::string text;
    TTextPictureHold picture;
    uint64_t used = 0;  // the renderer's note clock when the note was last used
  };
  static constexpr size_t kTextNotes = 2048;
  TextKeyHead KeyHeadOf(const TextRequest& request) const;
  static size_t NoteSlotOf(std::string_view text, const TextKeyHead& head);
  // The kept picture of the text request (its key left in textKey_ on a miss), or null.
  const TCachedPixels* KeptTextPicture(const TextRequest& request);
  // The picture of a hold, or null when its handle is no longer good.
  const TCachedPixels* HeldPicture(TTextPictureHold& hold);
  // Counts a chance for the text pictures to drop one (see TTextPictureHold).
  void CountDropChance() { ++dropChances_; }
  // Draws a text picture at the request's place: through its ink mask (one colour) or its spans under
  // the key (both made on first use), or with the key test alone.
  void DrawTextPicture(const TextRequest& request, const TCachedPixels& picture, bool throughSpans);
  // Puts the glyphs laid out into placed_ together into a picture, keeps it under textKey_ with the
  // text's result `next`, and draws it; a picture too large is drawn glyph by glyph instead.
  void DrawPlacedGlyphs(const TextRequest& request, int32_t next);
  // Whether the request may be drawn through a text picture.
  bool DrawsAsPicture(const TextRequest& request) const;
  void RenderGlyph(const GlyphRequest& glyph, GlyphCacheSlot& slot) const;
  // Renders the glyph into a slot of the cache (replacing the glyph it held) and its sheet cell.
  void RenderIntoSlot(const GlyphRequest& glyph, GlyphCacheKind cache, int32_t slot);
  GlyphCacheSlot& SlotAt(GlyphCacheKind cache, int32_t slot);

  // The slots of each cache: the slots in use, or the working cell of a cache without slots.
  std::array<std::unique_ptr<GlyphCacheSlot[]>, kGlyphCacheCount> slots_;
  std::array<int32_t, kGlyphCacheCount> slotCounts_{};
  std::array<int32_t, kGlyphCacheCount> slotsInUse_{};
  std::array<int32_t, kGlyphCacheCount> counters_{};
  std::array<TGlyphSlotIndex, kGlyphCacheCount> slotIndex_;  // of the caches with slots
  std::array<std::unique_ptr<TDirectDrawSurface>, kGlyphCacheCount> sheets_;
  uint16_t textColour_ = 0xFFFF;
  uint16_t backColour_ = 0;
  uint16_t shadeColour_ = 0x8410;
  uint16_t darkShadeColour_ = 0x1082;
  uint8_t style_ = 0;
  // The text pictures, and what making them reuses from text to text.
  std::unique_ptr<TTextPictures> textPictures_;
  uint16_t sheetKey_ = 0;           // the key colour of every sheet
  bool sheetsShareTheKey_ = false;  // text pictures need one key colour for all glyphs
  std::vector<PlacedGlyph> placed_;
  std::string textKey_;
  std::vector<TextNote> textNotes_;   // kTextNotes once a text picture is first looked for
  TextNote* notePending_ = nullptr;   // the note of the text whose picture is being put together
  TTextMemo* memoPending_ = nullptr;  // and the caller's memo of it
  uint64_t noteClock_ = 0;
  uint64_t dropChances_ = 0;
  const uint32_t serial_ = NextRendererSerial();  // in every text's key head

  static uint32_t NextRendererSerial();
};

// The single renderer: made with its sheets each time the drawing surfaces are made, freed with them.
extern Tqo_Chinese* qo_Chinese;
// Display set-up: frees the renderer held before, then makes the sheets for the video-memory class on
// the display object and creates the renderer into qo_Chinese.
void MakeTextRenderer(TDirectDraw& ddraw, uint8_t videoMemoryClass);
// Release of the drawing surfaces: frees the renderer with its sheets; qo_Chinese becomes null.
void FreeTextRenderer();
