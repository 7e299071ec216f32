// The shared pieces of the picture skill games: archives, pictures, clipping, frame strips, texts and the
// event games' result message.
#include "features/minigames/picture_playfield.h"

#include <algorithm>
#include <vector>

#include "actors/own/own_role.h"
#include "common/logs.h"
#include "common/random_numbers.h"
#include "features/games/table_widgets.h"
#include "hud/control_form.h"
#include "link/msg_sender.h"
#include "media/jpeg_entry.h"
#include "media/jpeg_pictures.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/text_renderer.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"

namespace {

// Gives the picture games their common loading, drawing and reporting helpers. Loaders turn an
// archive that cannot be opened into a null or empty result, and the drawing calls that use
// FrameCanvas directly do nothing when it is missing, so a game can paint without checking first.
// Sprites go through PasteGameSprite, with ClipToPlayfield ahead of it for those that may cross
// the playfield's edge. The remaining helpers look up a bag item, draw a random number and report
// an event game's result.
constexpr uint8_t kEventCounterMode = 3;
constexpr int32_t kFrameWidth = 11;

}  // namespace

// Failure to open is logged and returned as null, so callers must be ready for a missing archive.
std::unique_ptr<Tqo_MrgFile> OpenGameArchive(const char* name) {
  try {
    return std::make_unique<Tqo_MrgFile>(name);
  } catch (const Exception& e) {
    WriteErrorLog(std::string(name) + ": " + e.what());
    return nullptr;
  }
}

std::unique_ptr<Tqo_Mem8bit> LoadSpriteSheet(Tqo_MrgFile* archive, std::string_view entry) {
  return MoxPicture(archive, entry);
}

std::unique_ptr<Tqo_PlainPic> LoadGameBackground(const char* archive, std::string_view entry, int32_t width,
                                                 int32_t height) {
  // The returned pointer is never null: a missing archive or entry gives a picture object that was
  // never decoded into. Drawing code therefore has to test the pixels as well as the pointer.
  auto picture = std::make_unique<Tqo_PlainPic>();
  std::unique_ptr<Tqo_MrgFile> file = OpenGameArchive(archive);
  if (file == nullptr) return picture;
  const int32_t index = file->IndexOfName(entry);
  if (index < 0) return picture;
  // Four bytes a pixel and ten spare: room for any row padding the decoder adds.
  std::vector<uint8_t> buffer(static_cast<size_t>(width) * static_cast<size_t>(height) * 4 + 10);
  TIJL_JpgToBmp decoder;
  file->SeekEntry(index, 0);
  // The buffer is only working space for this call and is freed on return; its size goes along
  // with it as the limit. At 800 x 600 it holds 1,920,010 bytes.
  DecodeJpegPicture(decoder, *file, index, width, height, buffer.data(), buffer.size(), *picture);
  return picture;
}

// Takes the position and the source part, and gives back the visible piece of both. A sprite 50
// wide that starts 10 pixels left of the playfield comes back with x on the playfield's left edge
// and source columns 10..50.
void ClipToPlayfield(int32_t& x, int32_t& y, const TRect& source, TRect& out) {
  const int32_t w = source.Right - source.Left;
  const int32_t h = source.Bottom - source.Top;
  const int32_t left = std::max(x, kPlayfieldLeft);
  const int32_t top = std::max(y, kPlayfieldTop);
  const int32_t right = std::min(x + w, kPlayfieldLeft + kPlayfieldWidth);
  const int32_t bottom = std::min(y + h, kPlayfieldTop + kPlayfieldHeight);
  // Nothing visible, or an empty source: the zero rectangle is the signal to callers, and x and y
  // keep their values.
  if (left >= right || top >= bottom) {
    out = TRect{0, 0, 0, 0};
    return;
  }
  // The source moves by as much as the position was pushed in, so the visible pixels stay where
  // they would have been without clipping.
  out.Left = source.Left + (left - x);
  out.Top = source.Top + (top - y);
  out.Right = out.Left + (right - left);
  out.Bottom = out.Top + (bottom - top);
  x = left;
  y = top;
}

void PasteGamePicture(const Tqo_MemSur* picture, int32_t x, int32_t y) {
  if (picture == nullptr || picture->pixels == nullptr || FrameCanvas == nullptr) return;
  FrameCanvas->PastePicture(x, y, *picture, picture->useKey);
}

void PasteGameSprite(const Tqo_MemSur* sheet, int32_t x, int32_t y, const TRect& part) {
  PasteMoxPicturePart(sheet, x, y, part);
}

void PasteClippedSprite(const Tqo_MemSur* sheet, int32_t x, int32_t y, const TRect& part) {
  TRect out{};
  // x and y are this function's own copies, so clipping may change them without touching the
  // caller's values.
  ClipToPlayfield(x, y, part, out);
  if (out.Right > out.Left && out.Bottom > out.Top) PasteGameSprite(sheet, x, y, out);
}

void RedrawPlayfieldFrame(const Tqo_PlainPic* background) {
  if (background == nullptr || background->pixels == nullptr || FrameCanvas == nullptr) return;
  constexpr int32_t kW = kPlayfieldWidth;
  constexpr int32_t kH = kPlayfieldHeight;
  constexpr int32_t kF = kFrameWidth;
  // Each strip is copied to the place it has in the background, which restores the 11-pixel border
  // over sprites drawn across it. The side strips take the full height and the others run between
  // them, so no corner is pasted twice.
  FrameCanvas->PastePicturePart(kPlayfieldLeft, kPlayfieldTop, *background, TRect{0, 0, kF, kH}, true);
  FrameCanvas->PastePicturePart(kPlayfieldLeft + kF, kPlayfieldTop, *background, TRect{kF, 0, kW - kF, kF},
                                true);
  FrameCanvas->PastePicturePart(kPlayfieldLeft + kW - kF, kPlayfieldTop, *background,
                                TRect{kW - kF, 0, kW, kH}, true);
  FrameCanvas->PastePicturePart(kPlayfieldLeft + kF, kPlayfieldTop + kH - kF, *background,
                                TRect{kF, kH - kF, kW - kF, kH}, true);
}

void DrawGameText(int32_t x, int32_t y, const std::string& text, int32_t lineHeight, int32_t wrapWidth,
                  int32_t colour, int32_t shade, uint8_t style) {
  if (qo_Chinese != nullptr && FrameCanvas != nullptr)
    qo_Chinese->DrawTextOnPicture(x, y, style, colour, shade, wrapWidth, lineHeight, text, *FrameCanvas,
                                  true);
}

void DrawLargeGameText(int32_t x, int32_t y, const std::string& text, int32_t lineHeight, int32_t wrapWidth,
                       int32_t colour, int32_t shade, uint8_t style) {
  if (qo_Chinese != nullptr && FrameCanvas != nullptr)
    qo_Chinese->DrawLargeTextOnPicture(x, y, style, colour, shade, wrapWidth, lineHeight, text, *FrameCanvas,
                                       true);
}

bool SendEventGameResultIfDue(int32_t eventKind, bool success) {
  // Returns true only when a message was sent. Both the running game's kind and the panel's
  // counter mode must match, so the same game played outside the event reports nothing here.
  if (qo_SceneCtrl == nullptr || qo_SceneCtrl->MiniGameKind != eventKind) return false;
  const Tqo_ControlForm* panel = qo_ControlForm;
  if (panel == nullptr || panel->counterKind != kEventCounterMode) return false;
  // The panel's first three event words go out with the result, so they must still be in place
  // when the game ends.
  const auto& words = panel->contestEvent.words;
  Tqo_MsgSender::SendEventGameResult(words[0], words[1], words[2], success);
  return true;
}

int32_t GameRandom(int32_t range) {
  // A negative range is raised to 0 first; cast as it is, -1 would become 4294967295.
  return static_cast<int32_t>(Random(static_cast<uint32_t>(std::max(range, 0))));
}

int32_t FindItemSlotInBag3(uint16_t item) {
  constexpr int32_t kTicketBag = 3;
  if (qo_Role == nullptr) return -1;
  // Bag numbers count from 1 and the arrays from 0, so bag 3 is index 2. The slot returned counts
  // from 0, and the first match wins when the item lies in several slots.
  const size_t bag = kTicketBag - 1;
  for (int32_t s = 0; s < qo_Role->BagLength[bag]; ++s) {
    if (qo_Role->Bags[bag][static_cast<size_t>(s)].item == item) return s;
  }
  return -1;
}

void PaintFrameStrips(const Tqo_MemSur* leftRight, const Tqo_MemSur* upDown) {
  constexpr int32_t kF = kFrameWidth;
  constexpr int32_t kInnerWidth = kPlayfieldWidth - 2 * kF;
  // The sheets hold two strips each: left and right side by side in columns 0..11 and 11..22, top
  // and bottom stacked in rows 0..11 and 11..22.
  PasteGameSprite(leftRight, kPlayfieldLeft, kPlayfieldTop, TRect{0, 0, kF, kPlayfieldHeight});
  PasteGameSprite(leftRight, kPlayfieldLeft + kPlayfieldWidth - kF, kPlayfieldTop,
                  TRect{kF, 0, 2 * kF, kPlayfieldHeight});
  PasteGameSprite(upDown, kPlayfieldLeft + kF, kPlayfieldTop, TRect{0, 0, kInnerWidth, kF});
  PasteGameSprite(upDown, kPlayfieldLeft + kF, kPlayfieldTop + kPlayfieldHeight - kF,
                  TRect{0, kF, kInnerWidth, 2 * kF});
}
