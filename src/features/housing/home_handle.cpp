#include "features/housing/home_handle.h"

Tmav_homeHandle& HomeHandle() {
  static Tmav_homeHandle handle;
  return handle;
}
