// Character fireworks: laying a GB text out in glyph pixels, one spark per lit pixel, the spark flight
// from the launch point, the rows shown in turn, the sparks going out, and the table of ten fireworks.
#include "scene/char_fireworks.h"

#include <algorithm>
#include <cmath>

#include "common/code_tables.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "media/glyph_files.h"
#include "media/text_renderer.h"
#include "scene/firework_services.h"
#include "scene/particle_system.h"

// Turns a short text into sparks and drives them frame by frame through a wait, a launch, a
// display of rows and a removal. StartCharFireworkInSlot records the text length in the table,
// Prepare derives the origin, and SetText builds the glyph strip, the sparks and both random
// orders. Update then chooses the phase from Assembled and Finished, while Launched closes the
// launch batches. Launch and removal share BatchTime and BatchCursor, so the cursor must be back
// at zero between them. The table owns the fireworks and each firework owns its sparks; Update
// only reports the end and leaves the slot filled.
TCharFireworkTable CharFireworks;

namespace {

constexpr uint32_t kWaitBeforeLaunchMs = 2000;
// Both batch gaps open at 61 ms: the launch test asks for more than 60, the removal test turns
// back below 61.
constexpr uint32_t kLaunchBatchGapMs = 60;
constexpr uint32_t kRemovalBatchGapMs = 61;
constexpr size_t kLaunchBatch = 30;
constexpr uint32_t kSparkFrameMs = 300;
constexpr int32_t kGridStep = 5;

// The glyph sizes and strip cells of one style.
struct TCharFireStyle {
  // May exceed glyphRows: the small style has 17 strip rows for 15 glyph rows, so the last two
  // stay dark.
  int32_t pixelRows;    // rows of the strip
  // Includes spacing: 18 columns for a small glyph of 2 bytes, or 16 bits, per row leave two dark
  // columns at its right.
  int32_t fullColumns;  // columns of a full-width character in the strip
  int32_t halfColumns;
  int32_t fullKind, halfKind;  // CopyGlyphBits kinds
  int32_t fullBytes, halfBytes;
  int32_t fullRowBytes, halfRowBytes;
  int32_t glyphRows;
  int32_t mainOffset, symbolOffset;
  int32_t launchDx;
  // Move halves this value, so 120 means 60 pixels per second and 250 means 125.
  int32_t speed;
  size_t removalBatch;
};

constexpr TCharFireStyle kSmallStyle{17,
                                     18,
                                     10,
                                     kSmallFullBits,
                                     kSmallHalfBits,
                                     kSmallFullGlyphBytes,
                                     kSmallHalfGlyphBytes,
                                     2,
                                     1,
                                     15,
                                     kSmallMainTableOffset,
                                     kSmallSymbolTableOffset,
                                     170,
                                     120,
                                     30};
constexpr TCharFireStyle kLargeStyle{24,
                                     24,
                                     16,
                                     kLargeFullBits,
                                     kLargeHalfBits,
                                     kLargeFullGlyphBytes,
                                     kLargeHalfGlyphBytes,
                                     3,
                                     2,
                                     24,
                                     kLargeMainTableOffset,
                                     kLargeSymbolTableOffset,
                                     210,
                                     250,
                                     50};

const TCharFireStyle& StyleOf(uint8_t style) {
  return style == 2 ? kLargeStyle : kSmallStyle;
}

// A random permutation of 0..n-1 by repeated picks until every index is taken.
std::vector<int32_t> RandomOrder(size_t n) {
  std::vector<int32_t> order;
  order.reserve(n);
  std::vector<bool> taken(n, false);
  // Each pick indexes `taken` directly, so Random(n) has to stay below n. For n = 0 the loop is
  // not entered and Random is not called.
  while (order.size() < n) {
    const uint32_t i = Random(static_cast<uint32_t>(n));
    if (taken[i]) continue;
    taken[i] = true;
    order.push_back(static_cast<int32_t>(i));
  }
  return order;
}

// Clamps v so that it never passes `target` coming from `start`.
int32_t NotPast(int32_t v, int32_t start, int32_t target) {
  // Flying from 370 to 200, a computed 190 becomes 200. With start equal to target the min branch
  // also undoes the one-pixel shift that Move may add.
  return start <= target ? std::min(v, target) : std::max(v, target);
}

}  // namespace

void TDox_CharFire::Move(uint32_t now) {
  if (State != kFlying) return;
  // The unsigned difference stays right when the tick counter wraps around.
  const double e = static_cast<double>(now - StartTime);
  // Has to come before the division below, because the distance would be zero.
  if (TargetX == StartX && TargetY == StartY) {
    X = TargetX;
    Y = TargetY;
    State = kAtRest;
    return;
  }
  const double dx = TargetX - StartX;
  const double dy = TargetY - StartY;
  const double dist = std::sqrt(dx * dx + dy * dy);
  // The fraction of the path covered: speed 120 over 300 pixels gives 120 * 1000 / 600000 = 0.2
  // after one second, and 1 after five.
  const double travel = Speed * e / (dist * 2000.0);
  int32_t x = StartX + static_cast<int32_t>(std::trunc(dx * travel));
  const int32_t y = StartY + static_cast<int32_t>(std::trunc(dy * travel));
  // Shifts right by one when the sum is odd. The clamp comes afterwards, so a spark can still land
  // exactly on a target with an odd sum.
  if (((x + y) & 1) != 0) ++x;
  X = NotPast(x, StartX, TargetX);
  Y = NotPast(y, StartY, TargetY);
  if (X == TargetX && Y == TargetY) State = kAtRest;
}

bool TDox_CharFire::Draw(TFireworkCanvas& canvas, int32_t viewLeft, int32_t viewTop, uint32_t now,
                         bool signal) {
  const int32_t s = Variant <= 2 ? 7 : 9;
  // SheetRow counts from 1 and Frame from 0: variant 3, frame 2, row 5 gives the cell (18, 36, 27,
  // 45).
  Source = TRect{s * Frame, s * (SheetRow - 1), s * (Frame + 1), s * SheetRow};
  canvas.DrawPart(PictureId, X - viewLeft, Y - viewTop, Source);
  if (now - LastFrameTime <= kSparkFrameMs) return false;
  // Restarts from the current time, so a late call advances one frame only and does not catch up.
  // A spark that was hidden for long therefore advances on its first draw.
  LastFrameTime = now;
  if (++Frame < kFrameCount) return false;
  Frame = 0;
  return signal;
}

uint16_t TDox_LetCharFire::GlyphIndexOf(uint8_t lead, uint8_t trail) {
  return Tqo_Chinese::GlyphIndexOfBig5(lead, trail);
}

void TDox_LetCharFire::Prepare(uint8_t style, int32_t x, int32_t y) {
  // Slot and the table's length must be set before this call; a slot outside 1..10 counts as
  // length 0 and gives one row.
  const int32_t length =
      Slot >= 1 && Slot <= TCharFireworkTable::kSlots ? CharFireworks.Lengths[Slot - 1] : 0;
  // Rounds up: 9 bytes give (9 + 7) / 8 = 2 rows. SetText later replaces this with the rows it
  // really laid out.
  Rows = std::clamp((length + 7) / 8, 1, kMaxRows);
  const int32_t dx = style == 2 ? 250 : 185;
  const int32_t dy = style == 2 ? 300 : 260;
  // For style 1, x = 186 gives origin 1, while x = 185 would give 0 and so stays 185.
  OriginX = x - dx < 1 ? x : x - dx;
  OriginY = y - dy < 1 ? y : y - dy;
}

void TDox_LetCharFire::SetText(uint8_t colour, uint8_t style, std::string_view text,
                               TFireworkCanvas& canvas) {
  // Expects a fresh firework: the phase flags, ShownRow, RowSwitches and BatchCursor are not reset
  // here.
  const TCharFireStyle& st = StyleOf(style);
  Style = style == 2 ? 2 : 1;
  Colour = style == 2 ? 5 : (colour >= 1 && colour <= 6 ? colour : 1);
  text = text.substr(0, kLongestText);

  // Layout: every character's glyph goes into the strip, rows of 8 text bytes.
  Strip.assign(static_cast<size_t>(st.pixelRows), {});
  RowWidths.assign(1, 0);
  int32_t row = 1;
  uint8_t bits[kLargeFullGlyphBytes];
  size_t pos = 0;
  while (pos < text.size()) {
    const auto lead = static_cast<uint8_t>(text[pos]);
    // Stays in force for a last byte that has no partner.
    uint16_t index = kSingleByteGlyph;
    if (pos + 1 < text.size()) {
      const uint16_t big5 = GbPairToBig5Lead(lead, static_cast<uint8_t>(text[pos + 1]));
      index = GlyphIndexOf(static_cast<uint8_t>(big5 >> 8), static_cast<uint8_t>(big5 & 0xFF));
    }
    // Both special indices, for a single byte and for a pair without a glyph, lie above the last
    // symbol. Such a lead byte is drawn alone at half width, and the next byte starts a new
    // character.
    const bool full = index <= kLastSymbolGlyph;
    const int32_t bytes = full ? st.fullBytes : st.halfBytes;
    const int32_t rowBytes = full ? st.fullRowBytes : st.halfRowBytes;
    const int32_t columns = full ? st.fullColumns : st.halfColumns;
    int32_t start;
    if (!full) {
      start = bytes * lead;
    } else if (index < kFirstSymbolGlyph) {
      start = st.mainOffset + bytes * index;
    } else {
      start = st.symbolOffset + bytes * (index - kFirstSymbolGlyph);
    }
    std::fill(std::begin(bits), std::end(bits), uint8_t{0});
    Tqo_Chinese::CopyGlyphBits(std::span<uint8_t>(bits, static_cast<size_t>(bytes)),
                               full ? st.fullKind : st.halfKind, start + bytes - 1);
    const size_t length = full ? 2 : 1;
    // Row limits are fixed multiples of 8 in the text, not counts from the row's start. A pair at
    // position 7 would end at 9, so it opens row 2, which may then run to position 16.
    if (pos + length > static_cast<size_t>(8 * row)) {
      ++row;
      RowWidths.push_back(0);
    }
    RowWidths.back() = static_cast<int16_t>(RowWidths.back() + columns);
    for (int32_t k = 0; k < st.pixelRows; ++k) {
      for (int32_t c = 0; c < columns; ++c) {
        bool lit = false;
        // Padding rows and columns stay dark, and this test also keeps the read inside the glyph's
        // bytes.
        if (k < st.glyphRows && c < rowBytes * 8) {
          // The highest bit is the leftmost pixel: column 10 is bit 5 of the row's second byte.
          lit = ((bits[k * rowBytes + c / 8] >> (7 - c % 8)) & 1) != 0;
        }
        Strip[static_cast<size_t>(k)].push_back(lit ? 1 : 0);
      }
    }
    pos += length;
  }
  Rows = static_cast<int32_t>(RowWidths.size());

  // Sparks: one per lit pixel, row by row of the text; the first row flies in from the launch point.
  const int32_t firstPicture = canvas.FindPicture("cfr001");
  const int32_t secondPicture = canvas.FindPicture("cfr002");
  const uint32_t now = FrameTick;
  Sparks.clear();
  RowLastSpark.assign(static_cast<size_t>(Rows), -1);
  int32_t rowStart = 0;
  for (int32_t j = 0; j < Rows; ++j) {
    // Sparks are stored text row by text row, so those of the first row form an unbroken prefix of
    // Sparks. FirstRowSparks and UpdateLaunch depend on this order.
    for (int32_t l = 0; l < RowWidths[static_cast<size_t>(j)]; ++l) {
      for (int32_t k = 0; k < st.pixelRows; ++k) {
        if (Strip[static_cast<size_t>(k)][static_cast<size_t>(rowStart + l)] == 0) continue;
        auto spark = std::make_unique<TDox_CharFire>();
        spark->Variant = static_cast<uint8_t>(Random(4) + 1);
        spark->PictureId = spark->Variant <= 2 ? firstPicture : secondPicture;
        // Variants 2 and 4 use the lower six sheet rows: variant 4 with colour 3 gives 6 + 3 = 9.
        spark->SheetRow = 6 * ((spark->Variant - 1) % 2) + Colour;
        // Start, position and target coincide, so sparks of later rows need no flight; only row 0
        // is moved to the launch point below.
        spark->TargetX = spark->X = spark->StartX = OriginX + kGridStep * l;
        spark->TargetY = spark->Y = spark->StartY = OriginY + kGridStep * k;
        spark->Row = static_cast<int16_t>(j);
        spark->Column = static_cast<int16_t>(l);
        spark->LastFrameTime = now;
        if (j == 0) {
          spark->Visible = true;
          spark->X = spark->StartX = OriginX + st.launchDx;
          spark->Y = spark->StartY = OriginY - 20;
          spark->Speed = st.speed;
        }
        Sparks.push_back(std::move(spark));
      }
    }
    // For a row without sparks the last element belongs to an earlier row, so the entry keeps its
    // -1.
    if (!Sparks.empty() && Sparks.back()->Row == j)
      RowLastSpark[static_cast<size_t>(j)] = static_cast<int32_t>(Sparks.size()) - 1;
    rowStart += RowWidths[static_cast<size_t>(j)];
  }

  LaunchOrder = RandomOrder(static_cast<size_t>(FirstRowSparks()));
  RemovalOrder = RandomOrder(Sparks.size());
  StartTime = BatchTime = now;
}

int32_t TDox_LetCharFire::FirstRowSparks() const {
  // The index of the first row's last spark plus one is its count; -1 for an empty row gives 0.
  return RowLastSpark.empty() ? 0 : RowLastSpark[0] + 1;
}

void TDox_LetCharFire::ShowNextRow() {
  // ShownRow starts at -1, so the first switch shows row 0 again before row 1 follows.
  ShownRow = ShownRow + 1 >= Rows ? 0 : ShownRow + 1;
  for (auto& spark : Sparks) {
    if (spark != nullptr) spark->Visible = spark->Row == ShownRow;
  }
  ++RowSwitches;
}

void TDox_LetCharFire::UpdateLaunch(TFireworkCanvas& canvas, int32_t viewLeft, int32_t viewTop,
                                    uint32_t now) {
  const size_t firstRow = static_cast<size_t>(FirstRowSparks());
  if (!Launched && now - BatchTime > kLaunchBatchGapMs) {
    for (size_t n = 0; n < kLaunchBatch && BatchCursor < firstRow; ++n) {
      TDox_CharFire& spark = *Sparks[static_cast<size_t>(LaunchOrder[BatchCursor++])];
      spark.State = TDox_CharFire::kFlying;
      spark.StartTime = now;
    }
    BatchTime = now;
    // Also true at once when the first row has no sparks, so a blank row cannot hold up the
    // launch.
    if (BatchCursor >= firstRow) {
      Launched = true;
      // Removal walks its own order with the same cursor.
      BatchCursor = 0;
    }
  }
  bool allAtRest = true;
  for (size_t i = 0; i < firstRow; ++i) {
    TDox_CharFire& spark = *Sparks[i];
    if (!spark.Visible) continue;
    spark.Move(now);
    spark.Draw(canvas, viewLeft, viewTop, now, false);
    if (spark.State != TDox_CharFire::kAtRest) allAtRest = false;
  }
  // Sparks still waiting at the launch point also count as at rest, so Launched is needed as well.
  if (allAtRest && Launched) Assembled = true;
}

void TDox_LetCharFire::UpdateAssembled(TFireworkCanvas& canvas, int32_t viewLeft, int32_t viewTop,
                                       uint32_t now) {
  for (size_t i = 0; i < Sparks.size(); ++i) {
    TDox_CharFire* spark = Sparks[i].get();
    if (spark == nullptr || !spark->Visible) continue;
    // Only one spark per row may signal; otherwise several toggles in one frame could cancel each
    // other out.
    const bool lastOfRow = static_cast<int32_t>(i) == RowLastSpark[static_cast<size_t>(spark->Row)];
    if (spark->Draw(canvas, viewLeft, viewTop, now, lastOfRow)) RowSwitchSignal = !RowSwitchSignal;
  }
  // A row without sparks (blanks only, or glyphs missing) has no spark to signal: it passes at once,
  // so that the firework still comes to its end.
  const int32_t shown = std::max(ShownRow, 0);
  if (RowLastSpark[static_cast<size_t>(shown)] < 0) RowSwitchSignal = !RowSwitchSignal;
  if (RowSwitchSignal != signalSeen_) {
    signalSeen_ = RowSwitchSignal;
    ShowNextRow();
  }

  // A large text of 3 rows needs 12 switches before removal starts.
  const int32_t switchesToEnd = Style == 2 ? 4 * Rows : 10;
  if (RowSwitches < switchesToEnd || now - BatchTime < kRemovalBatchGapMs) return;
  const size_t batch = StyleOf(Style).removalBatch;
  for (size_t n = 0; n < batch && BatchCursor < RemovalOrder.size(); ++n) {
    // The emptied place stays in the vector, so the indices in RemovalOrder and RowLastSpark
    // remain valid. Hidden sparks are removed too, which is why the loops test for null.
    Sparks[static_cast<size_t>(RemovalOrder[BatchCursor++])].reset();
  }
  BatchTime = now;
  if (BatchCursor >= RemovalOrder.size()) Finished = true;
}

bool TDox_LetCharFire::Update(TFireworkCanvas& canvas, int32_t viewLeft, int32_t viewTop) {
  const uint32_t now = FrameTick;
  if (Finished) return true;
  if (now - StartTime < kWaitBeforeLaunchMs) return false;
  if (!Assembled) {
    UpdateLaunch(canvas, viewLeft, viewTop, now);
  } else {
    UpdateAssembled(canvas, viewLeft, viewTop, now);
  }
  return Finished;
}

int32_t FreeCharFireworkSlot() {
  for (int32_t i = 0; i < TCharFireworkTable::kSlots; ++i)
    if (CharFireworks.Slots[static_cast<size_t>(i)] == nullptr) return i + 1;
  return 0;
}

bool StartCharFireworkInSlot(int32_t slot, uint8_t kind, uint8_t layout, uint8_t colour, int32_t mapX,
                             int32_t mapY, std::string_view text, TFireworkCanvas* canvas) {
  // Also refuses the 0 that FreeCharFireworkSlot returns when the table is full.
  if (slot < 1 || slot > TCharFireworkTable::kSlots) return false;
  const size_t index = static_cast<size_t>(slot - 1);
  if (CharFireworks.Slots[index] != nullptr) return false;
  // Must precede Prepare, which reads the length back through Slot.
  CharFireworks.Lengths[index] = static_cast<int32_t>(std::min(text.size(), TDox_LetCharFire::kLongestText));
  auto firework = std::make_unique<TDox_LetCharFire>();
  firework->Slot = slot;
  // `kind` decides only the origin, while `layout` decides the glyph size, launch and removal; the
  // two may differ.
  firework->Prepare(kind, mapX, mapY);
  firework->SetText(colour, layout, text, canvas != nullptr ? *canvas : BackSurfaceFireworkCanvas());
  CharFireworks.Slots[index] = std::move(firework);
  CharFireworks.Active = 1;
  return true;
}

bool StartCharFirework(uint8_t style, uint8_t colour, int32_t mapX, int32_t mapY, std::string_view text,
                       TFireworkCanvas* canvas) {
  return StartCharFireworkInSlot(FreeCharFireworkSlot(), style, style, colour, mapX, mapY, text, canvas);
}

namespace {

// The fireworks message's services answered by the particle system and the character-firework table.
class TSceneFireworks : public TFireworkServices {
 public:
  int32_t FreeTextFireworkSlot() override { return FreeCharFireworkSlot(); }
  void LaunchBurstGroup(int32_t x, int32_t y, int32_t sizeIndex, int32_t count) override {
    // Without a particle system the burst is silently dropped.
    if (ParticleSystem != nullptr) ParticleSystem->LaunchBurstGroup(x, y, sizeIndex, count);
  }
  void StartTextFirework(int32_t slot, int32_t kind, int32_t x, int32_t y, const std::string& text,
                         int32_t colour, int32_t layout) override {
    // The casts keep the low 8 bits only, and the result is ignored, so a taken slot shows
    // nothing.
    StartCharFireworkInSlot(slot, static_cast<uint8_t>(kind), static_cast<uint8_t>(layout),
                            static_cast<uint8_t>(colour), x, y, text, nullptr);
  }
};

}  // namespace

TFireworkServices& SceneFireworks() {
  static TSceneFireworks fireworks;
  return fireworks;
}

void ClearCharFireworks() {
  // Assigning an empty table destroys the fireworks with their sparks, so pointers taken from
  // Slots end here.
  CharFireworks = TCharFireworkTable{};
}
