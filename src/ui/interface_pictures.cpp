// The toolkit's calls into the interface picture store, with the back surface as target.
#include "ui/interface_pictures.h"

#include <cctype>
#include <set>
#include <string>

#include "common/logs.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "ui/display_target.h"

namespace {

// The names asked for that the store holds no picture of, in lower case, and the store they were asked of.
const Tqo_CachePicDB* missesStore = nullptr;
std::set<std::string> missesTold;

// A window drawn without its frame or a button without its face says why in the error log: each name the
// installation lacks is named there once a run, as a missing data file is.
void TellMissingPicture(std::string_view name) {
  if (name.empty()) return;
  if (missesStore != qo_CachePicDB) {
    missesStore = qo_CachePicDB;
    missesTold.clear();
  }
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (missesTold.insert(lower).second) WriteErrorLog("missing interface picture <" + std::string(name) + ">");
}

}  // namespace

int32_t FindInterfacePictureId(std::string_view name) {
  if (qo_CachePicDB == nullptr) return -1;
  const int32_t id = qo_CachePicDB->FindPictureId(name);
  if (id < 0) TellMissingPicture(name);
  return id;
}

void DrawInterfacePicture(int32_t id, int32_t x, int32_t y, bool transparent) {
  TDirectDrawSurface* surface = BackSurface();
  if (id < 0 || qo_CachePicDB == nullptr || surface == nullptr) return;
  qo_CachePicDB->DrawPicture(id, *surface, x, y, transparent);
}

void DrawInterfacePicturePart(int32_t id, int32_t x, int32_t y, const TRect& source, bool transparent) {
  TDirectDrawSurface* surface = BackSurface();
  if (id < 0 || qo_CachePicDB == nullptr || surface == nullptr) return;
  qo_CachePicDB->DrawPicturePart(id, *surface, x, y, source, transparent);
}

void DrawInterfacePictureToCanvas(int32_t id, Tqo_MemSur& target, int32_t x, int32_t y, bool useKey) {
  if (id < 0 || qo_CachePicDB == nullptr) return;
  qo_CachePicDB->DrawPictureToCanvas(id, target, x, y, useKey);
}

void DrawInterfacePicturePartToCanvas(int32_t id, Tqo_MemSur& target, int32_t x, int32_t y,
                                      const TRect& source, bool useKey) {
  if (id < 0 || qo_CachePicDB == nullptr) return;
  qo_CachePicDB->DrawPicturePartToCanvas(id, target, x, y, source, useKey);
}

bool InterfacePictureOpaqueAt(int32_t id, int32_t x, int32_t y) {
  return id >= 0 && qo_CachePicDB != nullptr && qo_CachePicDB->IsOpaqueAt(id, x, y);
}
