// The scene map's drawing: ground and flat layer with the depth-sort list of the upright layer, the
// upright elements one by one (with the guild hall rule), the overlay layers, and the house pieces the
// server sets.
#include <algorithm>
#include <array>
#include <string>

#include "common/ranges.h"
#include "common/state_file.h"
#include "common/text_utils.h"
#include "scene/scene_ground.h"
#include "scene/scene_map.h"
#include "services/actor_services.h"
#include "services/hud_services.h"

namespace {

constexpr size_t kLayer2 = 0;
constexpr size_t kLayer3 = 1;
constexpr size_t kLayer4 = 2;
constexpr size_t kLayer5 = 3;

// The listing margins around the 800 x 600 view: large pictures reach right and down from their corner.
constexpr int32_t kListMarginBefore = 1000;
constexpr int32_t kListMarginRight = 810;
constexpr int32_t kListMarginBelow = 610;

int32_t OwnScene() {
  return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
}

// The last element a list of piece values reaches: `last`, within the list and the layer.
int32_t LastPieceElement(const std::vector<int32_t>& values, int32_t last) {
  return std::min<int32_t>({last, static_cast<int32_t>(values.size()) - 1, kMaxLayerElements - 1});
}

// A house piece value names the element's picture: loaded and shown.
void ShowPiecePicture(TElmHandle& element, int32_t value) {
  element.PictureName.assign(std::to_string(value));
  element.State = 1;
  element.LoadPicture(element.PictureName.str());
}

void HidePieceElement(TElmHandle& element) {
  element.State = 5;
  element.ClearPicture();
}

// The state file's line of the layer-3 elements 0..end after the plot pieces were applied: the picture
// name of a shown element (its state when it has none), the state of a hidden one.
void NotePieceElements(const std::vector<TElmHandle>& layer, int32_t end) {
  std::string line;
  for (int32_t i = 0; i <= end; ++i) {
    const TElmHandle& element = layer[static_cast<size_t>(i)];
    if (i != 0) line += ' ';
    const std::string name = element.PictureName.str();
    line += element.State == 1 && !name.empty() ? name : std::to_string(element.State);
  }
  NoteStateLine("scene-elements", line);
}

// One row of the guild hall rule: the hall and its twenty copies, the values of its pieces, the flag
// number of a value ((n - base) div divisor), the places by the value's last digit and the sort rows.
struct THallPoint {
  int16_t x, y;
};
struct THallRow {
  int32_t hall, firstCopy;
  int32_t low, high;
  int32_t base, divisor;
  std::array<THallPoint, 6> places;  // by last digit 0..5; {0, 0} for a digit without a place
  int32_t sortLow, sortHigh, sortBase;
};
constexpr std::array<THallRow, 8> kHallRows{{
    {17152,
     17176,
     17152011,
     17152204,
     17152000,
     10,
     {{{}, {516, 1059}, {766, 1059}, {1016, 1059}, {1266, 1059}, {}}},
     5,
     20,
     75},
    {17153,
     17196,
     171530101,
     171532004,
     171530000,
     100,
     {{{}, {586, 901}, {836, 901}, {1083, 900}, {1333, 900}, {}}},
     5,
     20,
     74},
    {17154,
     17216,
     171540101,
     171541203,
     171540000,
     100,
     {{{}, {1170, 708}, {1420, 708}, {1670, 708}, {}, {}}},
     4,
     12,
     58},
    {17155,
     17236,
     171550101,
     171552004,
     171550000,
     100,
     {{{}, {787, 686}, {1037, 686}, {1287, 684}, {1520, 684}, {}}},
     5,
     20,
     67},
    {17156,
     17256,
     171560101,
     171562004,
     171560000,
     100,
     {{{}, {678, 738}, {928, 738}, {1178, 738}, {1428, 738}, {}}},
     1,
     20,
     67},
    {17157,
     17276,
     17157011,
     17157204,
     17157000,
     10,
     {{{}, {659, 698}, {909, 698}, {1159, 698}, {1409, 698}, {}}},
     5,
     20,
     66},
    {17158,
     17296,
     17158031,
     17158103,
     17158000,
     10,
     {{{}, {155, 1155}, {405, 1155}, {655, 1155}, {}, {}}},
     3,
     10,
     67},
    {17158,
     17296,
     17158111,
     17158225,
     17158000,
     10,
     {{{}, {483, 826}, {733, 826}, {983, 826}, {1233, 826}, {1483, 826}}},
     5,
     20,
     67},
}};
constexpr int32_t kHallCopies = 20;

// The fixed places of house pieces: when the list holds `value` at `position`, element `element` moves.
struct TPiecePlace {
  size_t position;
  int32_t value;
  int32_t element;
  uint16_t x, y;
};
constexpr std::array<TPiecePlace, 9> kPiecePlaces{{{55, 2100608, 55, 250, 1192},
                                                   {45, 2100008, 45, 320, 880},
                                                   {48, 2100608, 48, 683, 1072},
                                                   {17, 2200606, 17, 126, 461},
                                                   {17, 2200607, 17, 108, 460},
                                                   {17, 2200608, 17, 118, 462},
                                                   {17, 2200609, 17, 108, 460},
                                                   {52, 2200008, 52, 1260, 990},
                                                   {54, 2200608, 54, 1638, 1328}}};

}  // namespace

void TVO_SceneHandle::DrawLayer(size_t layer, int32_t viewX, int32_t viewY) {
  for (size_t i = 0; i < counts_[layer]; ++i) {
    TElmHandle& element = layers_[layer][i];
    element.Draw(element.X - viewX, element.Y - viewY, FrameRowSelector, TintSelector);
  }
}

void TVO_SceneHandle::DrawGround(int32_t viewX, int32_t viewY, std::vector<TSortedElement>& list,
                                 int32_t& count) {
  if (Loaded != 0) {
    Ground->Draw(viewX, viewY);
    FrameRowSelector = TintSelector = 0;
    DrawLayer(kLayer2, viewX, viewY);
  }
  if (ElementDisplay == 0) return;
  list.clear();
  for (size_t i = 0; i < counts_[kLayer3]; ++i) {
    const TElmHandle& e = layers_[kLayer3][i];
    if (e.X >= viewX - kListMarginBefore && e.Y >= viewY - kListMarginBefore &&
        e.X <= viewX + kListMarginRight && e.Y <= viewY + kListMarginBelow) {
      list.push_back({static_cast<int32_t>(i), e.SortRow * kSceneCellPixels + kSceneCellPixels});
    }
  }
  count = static_cast<int32_t>(list.size());
}

void TVO_SceneHandle::DrawSortedElement(int32_t viewX, int32_t viewY, int32_t number, uint8_t rowSelector,
                                        uint8_t tintSelector) {
  FrameRowSelector = rowSelector;
  TintSelector = tintSelector;
  TElmHandle& element = Element(kFirstSceneLayer + static_cast<int32_t>(kLayer3), number);
  const int32_t scene = OwnScene();
  if (Within(scene, 17152, 17158) || Within(scene, 17176, 17315)) {
    int32_t value = 0;
    if (!TryTextToInt(element.PictureName.str(), value)) value = 0;
    if (!HallElementVisible(number, value)) return;
  }
  element.Draw(element.X - viewX, element.Y - viewY, FrameRowSelector, TintSelector);
}

void TVO_SceneHandle::DrawOverlayElements(int32_t viewX, int32_t viewY) {
  if (ElementDisplay != 0) DrawLayer(kLayer4, viewX, viewY);
  DrawLayer(kLayer5, viewX, viewY);
}

void TVO_SceneHandle::ElementInfo(int32_t viewX, int32_t viewY, int32_t number, int32_t& x, int32_t& y,
                                  std::string& name, int32_t& count) const {
  const TElmHandle& element = Element(kFirstSceneLayer + static_cast<int32_t>(kLayer3), number);
  x = element.X - viewX;
  y = element.Y - viewY;
  name = element.PictureName.str();
  if (name.empty()) name.assign(1, '0');
  count = counts_[kLayer3];
}

void TVO_SceneHandle::ApplyElementStates(const std::vector<int32_t>& values, int32_t last) {
  const int32_t end = LastPieceElement(values, last);
  std::vector<TElmHandle>& layer = layers_[kLayer3];
  for (int32_t i = 0; i <= end; ++i) {
    const int32_t v = values[static_cast<size_t>(i)];
    TElmHandle& element = layer[static_cast<size_t>(i)];
    if (v > 21001 && v < 2200807) {
      for (const TPiecePlace& p : kPiecePlaces) {
        if (p.position < values.size() && values[p.position] == p.value) {
          layer[static_cast<size_t>(p.element)].X = p.x;
          layer[static_cast<size_t>(p.element)].Y = p.y;
        }
      }
      ShowPiecePicture(element, v);
    } else if (v == 2) {
      element.State = 1;
      element.LoadPicture(element.PictureName.str());
    } else {
      HidePieceElement(element);
    }
  }
  NotePieceElements(layer, end);
}

void TVO_SceneHandle::UpdateElementStates(const std::vector<int32_t>& values, int32_t last) {
  const int32_t end = LastPieceElement(values, last);
  std::vector<TElmHandle>& layer = layers_[kLayer3];
  for (int32_t i = 0; i <= end; ++i) {
    const int32_t v = values[static_cast<size_t>(i)];
    TElmHandle& element = layer[static_cast<size_t>(i)];
    if (v > 21001 && v < 2200807) {
      ShowPiecePicture(element, v);
    } else if (v == 5 || v > 2200807) {
      HidePieceElement(element);
    }
  }
  NotePieceElements(layer, end);
}

bool TVO_SceneHandle::HallElementVisible(int32_t number, int32_t n) {
  const int32_t scene = OwnScene();
  for (const THallRow& row : kHallRows) {
    const bool hall = scene == row.hall || Within(scene, row.firstCopy, row.firstCopy + kHallCopies - 1);
    if (!hall || !Within(n, row.low, row.high)) continue;
    TElmHandle& element = Element(kFirstSceneLayer + static_cast<int32_t>(kLayer3), number);
    const THallPoint& place = row.places[static_cast<size_t>(n % 10 <= 5 ? n % 10 : 0)];
    if (place.x != 0 || place.y != 0) {
      element.X = static_cast<uint16_t>(place.x);
      element.Y = static_cast<uint16_t>(place.y);
    }
    const int32_t flag = (n - row.base) / row.divisor;
    if (Within(flag, row.sortLow, row.sortHigh)) element.SortRow = static_cast<int16_t>(flag + row.sortBase);
    return HudServices != nullptr && HudServices->HallFlag(flag);
  }
  return true;
}
