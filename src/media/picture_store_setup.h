// The single picture stores and their making and freeing with the drawing surfaces, sized by the memory
// class (0..3, from physical memory) and the video memory class (0..2, from free video memory) that the
// display start-up works out and passes in.
#pragma once

#include <cstdint>

class TDirectDraw;
class TDXDraw;
class Tqo_CachePicDB;
class Tqo_DXSurItemDB;

// The single instances; null while the drawing surfaces are released (the item store also outside the
// world stage).
extern Tqo_CachePicDB* qo_CachePicDB;
extern Tqo_DXSurItemDB* qo_DXSurItemDB;

// The interface archive: the login window's frame and buttons and every other window's pictures.
inline constexpr char kInterfaceArchiveName[] = "pic\\menu.mrg";

// Each time the drawing surfaces are made: makes DragIconSurface, sets PoolPixels by the memory class
// (0: 1,000,000; 1: 2,000,000; 2 and 3: 4,000,000; other classes leave it), makes the interface picture
// store from ResourceRoot + "pic\menu.mrg" and sets its VideoBudget and DrawFromMemory by the video class
// (0: 430,080 bytes, on; 1: 1,572,864, off; 2: 5,242,880, off).
void MakeInterfacePictureStore(TDirectDraw& ddraw, int32_t memoryClass, int32_t videoClass);
// When the drawing surfaces are released: frees the interface picture store and DragIconSurface.
void FreeInterfacePictureStore();

// On entering the world stage and whenever the surfaces are made again in it: sets IconSlotCount and
// ImageSlotCount, makes the item picture store (class 0: 100 and 40 without a sheet; 1: the same with
// the sheet; 2: 200 and 80 with the sheet; other classes make nothing) and opens ResourceRoot +
// "pic\items.mrg" and its companions. A store made earlier is freed first.
void MakeItemPictureStore(TDXDraw& display, int32_t videoClass);
// When the world stage is left or the surfaces are released.
void FreeItemPictureStore();
