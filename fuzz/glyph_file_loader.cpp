// Fuzz target of the glyph-file loader: the input is one glyph file, after one leading byte that picks
// which (bit 0: the traditional files, bit 1: the large file; the other file of the pair is a well-formed
// fixture). The pair is loaded from memory, through the entry that the file loader feeds too; when it
// loads, texts taken from the input's tail are drawn in every size and style onto a surface and a
// picture (the first text twice: the second time from the picture kept of it, where one is kept), and
// raw glyph bits are copied at offsets taken from the input.
//
// The fixture files, the surface, the picture and the renderer are kept from one input to the next; the
// renderer is put back as the first input found it, without text pictures. An input's load replaces
// both fonts or leaves none (keeping their buffers), so that an input frees what it allocated and
// libFuzzer's leak re-run (an input run again, then the whole heap scanned, when it left more blocks
// than it found) stays away: with the pictures kept it took most of the time.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "media/glyph_files.h"
#include "media/mem_pictures.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "platform/exceptions.h"
#include "support/glyph_file_writer.h"

namespace {

std::span<const uint8_t> Bytes(std::string_view file) {
  return std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size());
}

struct World {
  std::string smallBytes = GlyphFontWriter(GlyphFontKind::Small).FillWithNoise(1).FileBytes();
  std::string largeBytes = GlyphFontWriter(GlyphFontKind::Large).FillWithNoise(2).FileBytes();
  TDirectDraw ddraw;
  std::unique_ptr<TDirectDrawSurface> surface;
  Tqo_PlainPic picture;

  World() {
    MakeTextRenderer(ddraw, 0);
    surface = std::make_unique<TDirectDrawSurface>(ddraw);
    surface->SetSize(64, 48);
    picture.SetSize(64, 48);
  }
  // The renderer as the first input found it: no text picture kept.
  static void DropTextPictures() {
    qo_Chinese->SetTextPictureBudget(0);
    qo_Chinese->SetTextPictureBudget(kTextPictureBudgetBytes);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0) return 0;
  const int16_t language = data[0] & 1;
  const bool inputIsLarge = (data[0] & 2) != 0;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  GlyphChineseType = language;
  try {
    LoadGlyphFonts(Bytes(inputIsLarge ? world.smallBytes : input),
                   Bytes(inputIsLarge ? input : world.largeBytes));
  } catch (const EInOutError&) {
    Check(SmallGlyphFont().empty() && LargeGlyphFont().empty());
    // A file shorter than its size is the only refusal, and only the simplified small file may be short.
    const bool shortAllowed = !inputIsLarge && language == 0;
    Check(!shortAllowed);
    Check(input.size() < size_t(inputIsLarge ? kLargeGlyphFileSize : kSmallGlyphFileSize));
    return 0;
  }
  Check(SmallGlyphFont().size() == size_t{kSmallGlyphFileSize});
  Check(LargeGlyphFont().size() == size_t{kLargeGlyphFileSize});

  // Texts from the input's last bytes, drawn in every size and style.
  const std::string_view text = input.substr(input.size() > 24 ? input.size() - 24 : 0);
  Tqo_Chinese& r = *qo_Chinese;
  for (uint8_t style = 0; style < 4; ++style) {
    const auto drawText = [&] {
      return r.DrawText(-3, -2, style, 0xFFFF, 0, 40, 16, text, *world.surface, style % 2 == 0);
    };
    const int32_t lines[] = {
        drawText(),
        r.DrawMediumText(5, 7, style, 0xF800, 0x1234, 0, 20, text, *world.surface, true),
        r.DrawLargeText(60, 40, style, 0x07E0, 0, 30, 26, text, *world.surface, false),
        r.DrawTextOnPicture(-8, 30, style, 0xFFE0, 0x001F, 64, 16, text, world.picture, style == 2),
        r.DrawLargeTextOnPicture(20, -20, style, 0x001F, 0, 24, 26, text, world.picture, true),
    };
    Check((lines[0] + 2) % 16 == 0 && (lines[1] - 7) % 20 == 0 && (lines[2] - 40) % 26 == 0);
    Check((lines[3] - 30) % 16 == 0 && (lines[4] + 20) % 26 == 0);
    Check(drawText() == lines[0], "a text drawn again ends where it ended");
    const int32_t width = r.TextWidth(text, style);
    Check(width >= 0 && width <= static_cast<int32_t>(text.size()) * 9);
    Check(r.LargeTextWidth(text, style) == width / (style == 1 ? 9 : 8) * (style == 1 ? 13 : 12));
  }
  World::DropTextPictures();

  // Raw glyph bits at offsets from the input.
  uint8_t bits[72];
  for (size_t i = 0; i + 4 <= text.size(); i += 4) {
    int32_t offset;
    std::memcpy(&offset, text.data() + i, 4);
    const size_t copied = Tqo_Chinese::CopyGlyphBits(bits, text[i] & 7, offset);
    Check(copied == 0 || copied == 15 || copied == 30 || copied == 48 || copied == 72);
  }
  return 0;
}
