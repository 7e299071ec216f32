// Owners of the single picture stores and their sizes by memory and video memory class.
#include "media/picture_store_setup.h"

#include <memory>

#include "media/display_pixels.h"
#include "media/item_picture_store.h"
#include "media/picture_store.h"
#include "media/resource_root.h"
#include "platform/display_surfaces.h"

// Holds each store in a file-local owner and publishes it through a plain pointer that other code
// reads. Making a store first frees the earlier one, and freeing clears the public pointer before
// the store is destroyed, so the pointer never names a store already gone.
Tqo_CachePicDB* qo_CachePicDB = nullptr;
Tqo_DXSurItemDB* qo_DXSurItemDB = nullptr;

namespace {
std::unique_ptr<Tqo_CachePicDB> pictureStoreOwner;
std::unique_ptr<Tqo_DXSurItemDB> itemStoreOwner;
}  // namespace

void MakeInterfacePictureStore(TDirectDraw& ddraw, int32_t memoryClass, int32_t videoClass) {
  FreeInterfacePictureStore();
  MakeDragIconSurface(ddraw);
  // Must come before the store is made, because its constructor sizes the pool from PoolPixels. An
  // unlisted class keeps the value from before.
  switch (memoryClass) {
    case 0:
      PoolPixels = 1000000;
      break;
    case 1:
      PoolPixels = 2000000;
      break;
    case 2:
    case 3:
      PoolPixels = 4000000;
      break;
    default:
      break;
  }
  pictureStoreOwner = std::make_unique<Tqo_CachePicDB>(ResourceRoot + kInterfaceArchiveName, ddraw);
  qo_CachePicDB = pictureStoreOwner.get();
  // An unlisted class leaves budget and DrawFromMemory at 0, so surfaces are still made for every
  // picture.
  switch (videoClass) {
    case 0:
      qo_CachePicDB->VideoBudget = 430080;
      qo_CachePicDB->DrawFromMemory = 1;
      break;
    case 1:
      qo_CachePicDB->VideoBudget = 1572864;
      qo_CachePicDB->DrawFromMemory = 0;
      break;
    case 2:
      qo_CachePicDB->VideoBudget = 5242880;
      qo_CachePicDB->DrawFromMemory = 0;
      break;
    default:
      break;
  }
}

void FreeInterfacePictureStore() {
  qo_CachePicDB = nullptr;
  pictureStoreOwner.reset();
  FreeDragIconSurface();
}

void MakeItemPictureStore(TDXDraw& display, int32_t videoClass) {
  FreeItemPictureStore();
  if (videoClass < 0 || videoClass > 2) return;
  IconSlotCount = videoClass == 2 ? 200 : 100;
  ImageSlotCount = videoClass == 2 ? 80 : 40;
  itemStoreOwner = std::make_unique<Tqo_DXSurItemDB>(videoClass != 0, display);
  itemStoreOwner->OpenArchives(ResourceRoot + "pic\\items.mrg");
  // Published last, so the pointer stays null if opening the archives throws.
  qo_DXSurItemDB = itemStoreOwner.get();
}

void FreeItemPictureStore() {
  qo_DXSurItemDB = nullptr;
  itemStoreOwner.reset();
}
