// TLir_objArray: the invisible event objects of the current map (doors, signs, encounter areas, NPCs and
// hunters) with the events each fires, loaded from the object archives on every map change.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tqo_MrgFile;

class TLir_Object {
 public:
  // Whether the map point (pixels) lies on the object.
  bool HitTest(int32_t x, int32_t y) const;
  // Copies position, direction, id, type, number, tag, extent, move kind, shown flag, name, events and
  // the requirement fields of another object.
  void Assign(const TLir_Object& source);
  // The hunter's two attribute requirements (and the wearer and travel refusals).
  bool HunterRequirementsMet() const;
  // Tries the object's events in order with the event pack; stops at the first that fires.
  bool FireEvents(void* subject);
  // Back to the free state.
  void Clear();
  friend bool operator==(const TLir_Object&, const TLir_Object&) = default;

  int32_t CellX = 0;
  int32_t CellY = 0;
  uint8_t Dir = 1;
  int32_t Id = -1;
  std::string Name;  // at most 19 characters
  int32_t Index = -1;
  int32_t Tag = -1;
  // 0 plain trigger, 1 encounter area, 2 NPC or pick-up, 3 hunter.
  uint8_t objType = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  uint8_t MoveKind = 0;
  int32_t RangeX = 0;
  int32_t RangeY = 0;
  std::array<uint8_t, 5> BytesA{255, 255, 255, 255, 255};
  std::array<uint8_t, 5> BytesB{255, 255, 255, 255, 255};
  std::vector<int32_t> EventNos;
  uint8_t Shown = 0;
  uint8_t EncounterRate = 0;
  int32_t ExtraValue = -1;
  uint8_t ReqCode1 = 0;
  uint8_t ReqCompare1 = 0;
  int32_t ReqAmount1 = 0;
  uint8_t ReqCode2 = 0;
  uint8_t ReqCompare2 = 0;
  int32_t ReqAmount2 = 0;
};

class TLir_objArray {
 public:
  static constexpr int32_t kObjectCount = 3200;

  // Makes the objects and the spare object and opens the archives (the scene controller makes the event
  // pack beside it). The block of objects is the one the last array gave back, each object as a new one.
  TLir_objArray();
  ~TLir_objArray();
  TLir_objArray(const TLir_objArray&) = delete;
  TLir_objArray& operator=(const TLir_objArray&) = delete;

  // The map's objects, then its events.
  void LoadMapObjects(int32_t map);
  void ClearAll();
  // The first free object, -1 when all are in use.
  int32_t FreeSlot() const;
  // The object of a number, null outside 0..3199. The objects are written only through the first, which
  // notes the highest number it gives out.
  TLir_Object* At(int32_t number);
  const TLir_Object* At(int32_t number) const;
  // Every object above this number is free (-1: all are): none above it was given out for writing since
  // the array was made or last cleared.
  int32_t HighestWritable() const { return highestWritable_; }

  int32_t count = 0;
  // The map most recently loaded (the set number for house floors).
  int32_t LoadedSet = 0;
  std::unique_ptr<Tqo_MrgFile> ObjectArchive2;
  std::unique_ptr<Tqo_MrgFile> ObjectArchive3;
  // Each object of `store_`, by number: they are made as one block, since a world entry makes all 3200,
  // and the block is kept from one array to the next, so that entering the world again neither makes the
  // objects nor faults their pages in afresh.
  std::vector<const TLir_Object*> Objects;
  TLir_Object SpareObject;

 private:
  // Resets the objects up to the highest writable one with `written`, the others (free, all new or all
  // cleared) with `free` unless it is null; then none is writable.
  void ResetObjects(void (*written)(TLir_Object&), void (*free)(TLir_Object&));

  std::vector<TLir_Object> store_;
  int32_t highestWritable_ = -1;
  // Whether the objects above the highest writable one are cleared (else they are new).
  bool freeCleared_ = false;
};

extern TLir_objArray* Lir_objArray;
