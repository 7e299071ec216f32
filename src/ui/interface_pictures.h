// Access of the window toolkit to the interface picture store: picture ids by name.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// The store's name lookup, installed by whoever makes the interface picture store each time the
// drawing surfaces are made, and cleared when they go. Empty: no store.
extern std::function<int32_t(std::string_view name)> InterfacePictureLookup;

// The id of the named picture; -1 while no store is installed.
int32_t FindInterfacePictureId(std::string_view name);

// The item picture store's icon drawing (Tqo_DXSurItemDB.DrawItemIcon): the 36 x 36 icon of an item
// number at (x, y) on the back surface. Installed with the item picture store; empty: no store.
extern std::function<void(uint16_t item, int32_t x, int32_t y)> ItemIconPainter;
