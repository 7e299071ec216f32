// The gambling tables' pictures and texts: archives opened only when present, keyed entries, JPEG
// backgrounds, picture-name variants, and pastes and texts on the work picture.
#include "features/games/gamble_pictures.h"

#include <exception>

#include "common/language.h"
#include "media/jpeg_entry.h"
#include "media/jpeg_pictures.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "media/text_renderer.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "ui/strip_animation.h"

namespace {

// Loads the gambling tables' pictures from archives and draws them, with their texts, onto the
// shared FrameCanvas. A missing archive, entry or decodable image comes back as null, and the
// paste functions accept null and draw nothing. A table can therefore pass load results straight
// on and still run with pictures absent. Texts likewise need both the text renderer and the
// canvas, and are skipped without them.
constexpr int32_t kGambleScreenWidth = 800;
constexpr int32_t kGambleScreenHeight = 600;
constexpr int32_t kGambleLineHeight = 30;
constexpr uint8_t kGambleTextStyle = 1;

}  // namespace

// The existence test handles an absent file without an exception; the catch covers a file that is
// there but cannot be opened as an archive. Each call opens the archive anew and the caller owns
// it.
std::unique_ptr<Tqo_MrgFile> OpenGambleArchive(const char* archiveName) {
  if (!DataFileExists(ResolvePath(ResourceRoot, archiveName))) return nullptr;
  try {
    return std::make_unique<Tqo_MrgFile>(archiveName);
  } catch (const std::exception&) {
    return nullptr;  // a broken archive gives no pictures
  }
}

// Accepts the result of OpenGambleArchive unchecked, null included. The name is looked up first
// because a negative index means the entry is absent.
std::unique_ptr<Tqo_Mem8bit> LoadGamblePicture(Tqo_MrgFile* archive, std::string_view entryName) {
  if (archive == nullptr || archive->IndexOfName(entryName) < 0) return nullptr;
  return LoadKeyedArchivePicture(*archive, entryName);
}

// The archive is open only during this call, so the picture must be fully decoded before
// returning. If decoding fails, the picture object is discarded with whatever it holds, and the
// caller sees null.
std::unique_ptr<Tqo_PlainPic> LoadGambleBackground(const char* archiveName, std::string_view entryName) {
  std::unique_ptr<Tqo_MrgFile> archive = OpenGambleArchive(archiveName);
  if (archive == nullptr) return nullptr;
  const int32_t entry = archive->IndexOfName(entryName);
  if (entry < 0) return nullptr;
  auto picture = std::make_unique<Tqo_PlainPic>();
  TIJL_JpgToBmp decoder;
  if (!DecodeJpegPicture(decoder, *archive, entry, kGambleScreenWidth, kGambleScreenHeight, *picture)) {
    return nullptr;
  }
  return picture;
}

// Returns an own string, so the result does not depend on the lifetime of the two views.
std::string GambleVariant(std::string_view simplified, std::string_view traditional) {
  return std::string(IsSimplifiedChinese(false) ? simplified : traditional);
}

// Pasted from the canvas corner, so it belongs before the pictures and texts of a frame, which it
// would otherwise cover. A picture object without pixels is skipped like a null one.
void PasteGambleBackground(const Tqo_PlainPic* background) {
  if (background != nullptr && background->pixels != nullptr && FrameCanvas != nullptr)
    FrameCanvas->PastePicture(0, 0, *background, false);
}

void PasteGamblePicture(const Tqo_Mem8bit* picture, int32_t x, int32_t y) {
  if (picture != nullptr && picture->pixels != nullptr && FrameCanvas != nullptr)
    FrameCanvas->PastePicture(x, y, *picture, true);
}

void DrawGambleText(int32_t x, int32_t y, int32_t wrapWidth, uint16_t colour, const std::string& text) {
  if (qo_Chinese == nullptr || FrameCanvas == nullptr) return;
  qo_Chinese->DrawTextOnPicture(x, y, kGambleTextStyle, colour, 0, wrapWidth, kGambleLineHeight, text,
                                *FrameCanvas, true);
}

// Passes the same style, line height and canvas as DrawGambleText and differs only in the
// renderer's method, so a change to the shared constants affects both sizes.
void DrawGambleLargeText(int32_t x, int32_t y, int32_t wrapWidth, uint16_t colour, const std::string& text) {
  if (qo_Chinese == nullptr || FrameCanvas == nullptr) return;
  qo_Chinese->DrawLargeTextOnPicture(x, y, kGambleTextStyle, colour, 0, wrapWidth, kGambleLineHeight, text,
                                     *FrameCanvas, true);
}
