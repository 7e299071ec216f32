// The toolkit's name lookup in the interface picture store.
#include "ui/interface_pictures.h"

std::function<int32_t(std::string_view name)> InterfacePictureLookup;

std::function<void(uint16_t item, int32_t x, int32_t y)> ItemIconPainter;

int32_t FindInterfacePictureId(std::string_view name) {
  return InterfacePictureLookup ? InterfacePictureLookup(name) : -1;
}
