// Drawing tests of figures: the renderer over tiny role data and the parts a drawing left on a picture.
#include "support/figure_scene.h"

#include <algorithm>
#include <map>

#include "media/resource_root.h"
#include "media/role_appearance.h"
#include "platform/message_box.h"
#include "support/pictures.h"

// Each direction has a band of 16 colours, so direction 2, frame 3 gives colourBase + 36. Frames
// must stay below 16: frame 16 of direction 0 would equal frame 0 of direction 1.
uint16_t TinyColour(uint16_t colourBase, int32_t direction, int32_t frame) {
  return static_cast<uint16_t>(colourBase + 16 * direction + frame + 1);
}

// Works on its own copy, so the caller can derive several shifted parts from one.
PartEntryFixture MovedPart(PartEntryFixture part, int16_t dx, int16_t dy) {
  for (PartFrameFixture& f : part.frames) {
    f.x = static_cast<int16_t>(f.x + dx);
    f.y = static_cast<int16_t>(f.y + dy);
  }
  return part;
}

std::ostream& operator<<(std::ostream& os, const DrawnPart& p) {
  return os << "colour 0x" << std::hex << p.colour << std::dec << " at (" << p.box.Left << ", " << p.box.Top
            << ")-(" << p.box.Right << ", " << p.box.Bottom << ")" << (p.half ? " half" : "");
}

// Right and bottom lie one past the last pixel: x 10, y 20, w 4, h 3 gives (10, 20)-(14, 23).
DrawnPart Whole(uint16_t colour, int32_t x, int32_t y, int32_t w, int32_t h) {
  return {colour, {x, y, x + w, y + h}, false};
}

DrawnPart Halved(uint16_t colour, int32_t x, int32_t y, int32_t w, int32_t h) {
  return {colour, {x, y, x + w, y + h}, true};
}

// Tells parts apart by colour alone, so two parts sharing one colour merge into a single box, and
// a part in the background colour goes unseen.
std::vector<DrawnPart> DrawnParts(const Tqo_MemSur& picture, uint16_t background) {
  struct Span {
    // An inverted box, so the first pixel of a colour sets all four edges through min and max.
    TRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    int32_t pixels = 0;
  };
  std::map<uint16_t, Span> spans;
  for (int32_t y = 0; y < picture.height; ++y) {
    for (int32_t x = 0; x < picture.width; ++x) {
      const uint16_t c = picture.Row(y)[x];
      if (c == background) continue;
      Span& s = spans[c];
      s.box = {std::min(s.box.Left, x), std::min(s.box.Top, y), std::max(s.box.Right, x + 1),
               std::max(s.box.Bottom, y + 1)};
      ++s.pixels;
    }
  }
  std::vector<DrawnPart> parts;
  for (const auto& [colour, s] : spans) {
    // A box with gaps counts as half: 4 by 3 needs 12 pixels, and 11 or fewer set the flag. A part
    // partly covered by another can set it too.
    parts.push_back({colour, s.box, s.pixels < s.box.Width() * s.box.Height()});
  }
  return parts;
}

::testing::AssertionResult ShowsParts(const Tqo_MemSur& picture, std::vector<DrawnPart> expected,
                                      const std::string& name, uint16_t background) {
  // DrawnParts returns its parts in the map's colour order, so the expected ones are sorted alike
  // and tests may list them in any order.
  std::sort(expected.begin(), expected.end(),
            [](const DrawnPart& a, const DrawnPart& b) { return a.colour < b.colour; });
  const std::vector<DrawnPart> actual = DrawnParts(picture, background);
  if (actual == expected) return ::testing::AssertionSuccess();
  // Reached only on a mismatch, so a passing test writes no picture.
  WriteBmp565(name + ".bmp", PictureRows(picture));
  auto result = ::testing::AssertionFailure();
  result << name << " (actual picture in " << name << ".bmp)\n  shows:";
  for (const DrawnPart& p : actual) result << "\n    " << p;
  result << "\n  expected:";
  for (const DrawnPart& p : expected) result << "\n    " << p;
  return result;
}

// The old root is saved in the initializer list, before the body points ResourceRoot at the
// scratch directory.
RoleScene::RoleScene() : savedRoot_(ResourceRoot) {
  ResourceRoot = dir.Path();
  MessageBoxCapture = [](const std::string&) {};
  dir.Write("dat/item3.dat", "");
  items.Attach();
}

// The role goes first, while the scene's root and message capture are still in place.
RoleScene::~RoleScene() {
  role.reset();
  ResourceRoot = savedRoot_;
  MessageBoxCapture = nullptr;
  ItemRecordsFixture::Detach();
}

void RoleScene::AddFigure(int32_t figureId, int32_t action, const PartEntryFixture& part) {
  std::string word;
  FigureActionWord(action, word);
  Add("role\\NPC.mrg", "role\\" + FigureIdText(figureId) + word + ".cp", part);
}

// Only collects the entry in memory; it reaches the disk with the next Make.
void RoleScene::Add(const std::string& archive, const std::string& entry, const PartEntryFixture& part) {
  data.archives[archive].push_back({entry, part.Bytes()});
}

// The archives are written before the role is built. A second call destroys the earlier role, so
// references to it must not be kept.
Tmainrole& RoleScene::Make() {
  data.Write(dir.Path());
  items.Attach();
  role = std::make_unique<Tmainrole>();
  role->SetCacheBudgets(3);
  return *role;
}
