// Drawing tests of figures: a renderer over tiny role data in a scratch resource root, and the list of
// parts a drawing left on a picture (each part's frames have colours of their own).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/mem_pictures.h"
#include "platform/rect.h"
#include "support/role_fixtures.h"
#include "support/test_dirs.h"

class Tmainrole;

// The colour of frame k of direction d of a MakeTinyPart with the colour base.
uint16_t TinyColour(uint16_t colourBase, int32_t direction, int32_t frame);

// The part with every frame moved by (dx, dy) from where MakeTinyPart puts it.
PartEntryFixture MovedPart(PartEntryFixture part, int16_t dx, int16_t dy);

// One colour on a picture: the rectangle its pixels span and whether it covers that rectangle only in
// part (a half-transparent frame covers every other pixel).
struct DrawnPart {
  uint16_t colour = 0;
  TRect box;
  bool half = false;
  friend bool operator==(const DrawnPart&, const DrawnPart&) = default;
};
std::ostream& operator<<(std::ostream& os, const DrawnPart& p);

// A frame of w × h pixels drawn whole, or half-transparent, with its top-left pixel at (x, y).
DrawnPart Whole(uint16_t colour, int32_t x, int32_t y, int32_t w, int32_t h);
DrawnPart Halved(uint16_t colour, int32_t x, int32_t y, int32_t w, int32_t h);

// The colours other than `background` on the picture, by colour.
std::vector<DrawnPart> DrawnParts(const Tqo_MemSur& picture, uint16_t background = 0);
// Passes when the picture shows exactly these parts; otherwise writes `name`.bmp.
::testing::AssertionResult ShowsParts(const Tqo_MemSur& picture, std::vector<DrawnPart> expected,
                                      const std::string& name, uint16_t background = 0);

// A scratch resource root with the role data written by Make(), the item records attached, and
// message boxes captured; everything is restored on destruction.
class RoleScene {
 public:
  RoleScene();
  ~RoleScene();
  RoleScene(const RoleScene&) = delete;
  RoleScene& operator=(const RoleScene&) = delete;

  // A figure part (entry "role\<id><action word>.cp") in "role\NPC.mrg".
  void AddFigure(int32_t figureId, int32_t action, const PartEntryFixture& part);
  void Add(const std::string& archive, const std::string& entry, const PartEntryFixture& part);
  // Writes the role data and makes the renderer with the budgets of memory class 3.
  Tmainrole& Make();

  ScratchDir dir;
  RoleDataFixture data;
  ItemRecordsFixture items{8};
  std::unique_ptr<Tmainrole> role;

 private:
  std::string savedRoot_;
};
