// Fuzz target of the contract (agrees.dat, agrees_gat.dat of the program folder): the input's first byte
// chooses the file (bit 0), the start-up locale (bit 1: traditional) and the interface language (bit 2:
// traditional); the rest is the file. The contract is shown as the program shows it: its request goes
// to a presenter that lays it out and draws it with the game's glyphs, scrolls it, then answers.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "common/language.h"
#include "fuzz_check.h"
#include "login/contract.h"
#include "media/glyph_cache.h"
#include "media/glyph_files.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "shell/glyph_dialogs.h"
#include "support/glyph_file_writer.h"
#include "support/test_dirs.h"

namespace {

TDialogEvent Event(TDialogEvent::Kind kind, int32_t x = 0, int32_t y = 0) {
  TDialogEvent event;
  event.kind = kind;
  event.x = x;
  event.y = y;
  return event;
}

TDialogEvent Key(uint16_t key) {
  TDialogEvent event = Event(TDialogEvent::KeyDown);
  event.key = key;
  return event;
}

struct World {
  ScratchDir folder;
  TDirectDraw ddraw;
  std::unique_ptr<Tqo_Chinese> renderer;
  std::unique_ptr<TDirectDrawSurface> picture;  // the document's size, kept for every input

  World() {
    const std::string small = GlyphFontWriter(GlyphFontKind::Small).FillWithNoise(3).FileBytes();
    const std::string large = GlyphFontWriter(GlyphFontKind::Large).FillWithNoise(4).FileBytes();
    GlyphChineseType = 0;
    LoadGlyphFonts(std::span(reinterpret_cast<const uint8_t*>(small.data()), small.size()),
                   std::span(reinterpret_cast<const uint8_t*>(large.data()), large.size()));
    renderer = std::make_unique<Tqo_Chinese>(MakeGlyphSheets(ddraw, 0));
    picture = std::make_unique<TDirectDrawSurface>(ddraw);
    picture->SetSize(800, 600);
  }
};

// The glyph box of the request, drawn, scrolled to both ends by wheel, keys and the scroll bar, and
// answered with Enter.
int Present(const TMessageBoxRequest& request, World& world) {
  TGlyphDialog dialog(request, *world.renderer);
  Check(dialog.Width() == 800 && dialog.Height() == 600 && dialog.ButtonCount() == 2);
  TDirectDrawSurface& picture = *world.picture;
  dialog.Draw(picture);
  const TRect bar = dialog.ScrollBarRect();
  const TDialogEvent events[] = {Key(kVkNext),
                                 Event(TDialogEvent::Wheel),
                                 Key(kVkEnd),
                                 Event(TDialogEvent::MouseDown, bar.Left + 1, bar.Top + 1),
                                 Event(TDialogEvent::MouseMove, bar.Left + 1, bar.Bottom - 1),
                                 Event(TDialogEvent::MouseUp, bar.Left + 1, bar.Bottom - 1),
                                 Key(kVkHome)};
  for (const TDialogEvent& event : events) {
    Check(dialog.Handle(event) == -1);
    const int32_t last = static_cast<int32_t>(dialog.Lines().size());
    Check(dialog.FirstLine() >= 0 && (last == 0 || dialog.FirstLine() < last));
  }
  dialog.Draw(picture);
  const int chosen = dialog.Handle(Key(kVkReturn));
  Check(chosen == 0);
  return chosen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0) return 0;
  const int32_t languageType = (data[0] & 1) != 0 ? 2 : 0;
  Machine().startupLocale = (data[0] & 2) != 0 ? 0x0404 : 0x0804;
  SimplifiedLocale = (data[0] & 2) == 0;
  ChineseType = (data[0] & 4) != 0 ? 1 : 0;
  Machine().headless = false;
  MessageBoxPresenter = [](const TMessageBoxRequest& request) { return Present(request, world); };

  const std::string name = world.folder.Write(languageType == 2 ? "agrees_gat.dat" : "agrees.dat",
                                              std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  bool showing = false;
  const bool agreed = ShowContract(world.folder.Path(), languageType, showing);
  Check(agreed && !showing);
  DeleteFileNamed(name);

  MessageBoxPresenter = nullptr;
  Machine().headless = true;
  Machine().startupLocale = 0x0804;
  SimplifiedLocale = true;
  ChineseType = 0;
  return 0;
}
