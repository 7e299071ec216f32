// The toolkit's calls into the interface picture store, with the back surface as target.
#include "ui/interface_pictures.h"

#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "ui/display_target.h"

int32_t FindInterfacePictureId(std::string_view name) {
  return qo_CachePicDB != nullptr ? qo_CachePicDB->FindPictureId(name) : -1;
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
