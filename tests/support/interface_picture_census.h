// The census of the interface pictures that the HUD and the registered windows ask the picture store for:
// every window of the factory list is made, shown and drawn twice under the null backend (in both
// interface languages), with every name the store is asked for recorded; a second round over stand-in
// pictures of those names finds the elements that show each one, which give its size. A picture no
// element holds but a window draws by its id is a marker of two pixels in that round: where it lands on
// the screen, the element whose corner lies there gives its size (the window's frame, a cell's ground). The
// demo's data writer makes a picture of each, so the list follows the code.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/block_canvas.h"
#include "support/mrg_writer.h"

class TDirectDraw;
class Tqo_CachePicDB;

// The fill of a window's or panel's stand-in picture.
inline constexpr Rgb kStandInWindowFill{132, 102, 70};

struct InterfacePictureNeed {
  std::string name;
  // The size of the elements that show it (when windows show it at several sizes, the size most of them
  // show, the larger of two as common, so that it fits most of its windows); 0 when no element holds it as
  // its own picture (the window draws it by its id).
  int32_t width = 0;
  int32_t height = 0;
  // Frames side by side, each of that size: 1 for a window or panel, more for a button's strip.
  int32_t frames = 1;
  // For a picture a window or element draws by its id at its own corner (a frame or background): the
  // rectangles of that element's children (but a choice list's hidden ones), relative to
  // the picture (cells, lists, editors), drawn as sunken wells in its stand-in.
  struct Well {
    int32_t x = 0, y = 0, width = 0, height = 0;
  };
  std::vector<Well> wells;
};

// The pictures asked for, in name order. Names the store already holds in `known` are asked for too and
// listed like the others.
std::vector<InterfacePictureNeed> InterfacePictureCensus(const std::vector<MrgFixtureEntry>& known = {});

// A plain picture of each need whose name `known` lacks: a window or panel a framed fill with the name
// in its corner, a button strip a row of raised faces (the pressed one sunk), a picture of unknown
// size a small framed tile.
// `captions` (by the picture name in lower case) holds, for the pictures that carry a caption in the game
// (the OK and Cancel buttons, the main buttons, the system menu's entries, the windows' titles), its ink
// rows ('#' ink): centred on a button's faces, along the top of a window or panel. A picture without
// one carries no text (its name is in the census list, not on the screen).
// A caption's ink ('#' marks ink) centred in the box (x, y, w, h) of the canvas, cut to the box.
void DrawCaptionInk(Canvas& canvas, int x, int y, int w, int h, const std::vector<std::string>& ink,
                    Rgb colour);
using StandInCaptions = std::map<std::string, std::vector<std::string>>;
// `labels` (by the picture name in lower case) holds, for a window's background whose window draws bare
// values on it, the ink of each value's label with its place in the picture, drawn there.
struct StandInLabel {
  int32_t x = 0, y = 0;
  std::vector<std::string> ink;
};
using StandInLabels = std::map<std::string, std::vector<StandInLabel>>;
std::vector<MrgFixtureEntry> InterfaceStandInPictures(const std::vector<InterfacePictureNeed>& needs,
                                                      const std::vector<MrgFixtureEntry>& known,
                                                      const StandInCaptions& captions = {},
                                                      const StandInLabels& labels = {});

// An interface picture store whose first archive (pic\\menu.mrg) holds the pictures, in memory.
std::unique_ptr<Tqo_CachePicDB> PictureStoreOf(const std::vector<MrgFixtureEntry>& pictures,
                                               TDirectDraw& ddraw);
