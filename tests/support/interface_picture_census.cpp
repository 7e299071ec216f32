// The census of the interface pictures the windows ask for, and their stand-in pictures.
#include "support/interface_picture_census.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "common/language.h"
#include "common/timers.h"
#include "features/lists/server_choice_lists.h"
#include "hud/list_form.h"
#include "hud/sys_buttons.h"
#include "media/mouse_hover.h"
#include "media/mrg_file.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "support/block_canvas.h"
#include "support/picture_entries.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/element.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

std::string Lower(std::string_view name) {
  std::string text(name);
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Names asked for, by their lower-case form (the store matches any letter case).
std::map<std::string, std::string>* askedNames = nullptr;

// The size an element shows of its picture, by picture id, or of a picture drawn by its id at an
// element's corner, by name (then with the wells of that element's children).
struct ShownSize {
  int32_t width = 0, height = 0, frames = 1;
  std::vector<InterfacePictureNeed::Well> wells;
  // The children the wells were chosen among, hidden controls included.
  int32_t children = 0;
};

// The census's second round draws each picture as a marker of two pixels: its own word, then this one.
constexpr uint16_t kMarkerSignature = 0xF81F;

// The name of the census store's placeholder at id 0: it sorts before every name a window asks for.
constexpr std::string_view kUnaskedFirstName = "!";

std::string MarkerPicture(uint16_t word) {
  return MakePicture16Entry(2, 1, {word, kMarkerSignature});
}

// The null display, a window manager and a picture store over the given entries (with a text renderer
// unless one exists), as the process's own for the life of the object. The clock is the process's.
class CensusStage {
 public:
  explicit CensusStage(const std::vector<MrgFixtureEntry>& pictures)
      : savedMachine_(Machine()), savedChineseType_(ChineseType), savedFrameTick_(FrameTick) {
    Machine().headless = true;
    display_.Initialize(800, 600);
    savedDisplay_ = DXDraw;
    DXDraw = &display_;
    ownRenderer_ = qo_Chinese == nullptr;
    if (ownRenderer_) MakeTextRenderer(display_.DDraw(), 0);
    savedManager_ = qo_MenuHandler;
    qo_MenuHandler = &manager_;
    MouseHover = {};
    store_ = PictureStoreOf(pictures, display_.DDraw());
    savedStore_ = qo_CachePicDB;
    qo_CachePicDB = store_.get();
    // The windows are made without the game's data files (the recipe catalogue, say): the boxes telling
    // of a missing file say nothing about the pictures and are dropped.
    savedCapture_ = MessageBoxCapture;
    MessageBoxCapture = [](const std::string&) {};
  }
  ~CensusStage() {
    MessageBoxCapture = savedCapture_;
    qo_CachePicDB = savedStore_;
    store_.reset();
    qo_MenuHandler = savedManager_;
    if (ownRenderer_) FreeTextRenderer();
    DXDraw = savedDisplay_;
    display_.Finalize();
    Machine() = savedMachine_;
    ChineseType = savedChineseType_;
    FrameTick = savedFrameTick_;
  }
  CensusStage(const CensusStage&) = delete;
  CensusStage& operator=(const CensusStage&) = delete;

  Tqo_CachePicDB& Store() { return *store_; }
  TDirectDrawSurface& Screen() { return display_.Surface(); }

  // Every registered window and the HUD's main buttons, made, shown, drawn twice, then freed; `look`
  // sees each while it is shown.
  template <class Look>
  void OpenEveryWindow(Look look) {
    // By name: the list's own order is the static initialisers', which differs between builds (and
    // with it which of two windows showing one picture gives its size and wells).
    std::vector<const TWindowFactory*> factories;
    for (const TWindowFactory& factory : WindowFactories()) factories.push_back(&factory);
    std::sort(factories.begin(), factories.end(),
              [](const TWindowFactory* a, const TWindowFactory* b) { return a->name < b->name; });
    std::vector<Tqo_GrBasic* (*)()> makers;
    for (const TWindowFactory* factory : factories) makers.push_back(factory->create);
    for (Tqo_GrBasic* window : MainButtons()) Open(window, look);
    for (auto make : makers) Open(make(), look);
    OpenServerChoiceLists(look);
  }

 private:
  static std::vector<Tqo_GrBasic*> MainButtons() {
    std::vector<Tqo_GrBasic*> buttons;
    for (int32_t index = 0; index < Tqo_SysButton::kButtons; ++index)
      buttons.push_back(new Tqo_SysButton(index));
    return buttons;
  }
  // The general list window showing each server choice list that needs no payload, so that the frames
  // of the lists are asked for at the window's size.
  template <class Look>
  void OpenServerChoiceLists(Look look) {
    TDox_Form* const saved = Dox_Form;
    auto* form = new TDox_Form;
    Dox_Form = form;
    manager_.AddWindow(form);
    std::vector<std::pair<int32_t, int32_t>> lists = {{115, 0}, {121, 0}, {144, 0}, {185, 46}, {185, 47}};
    for (int32_t value = 100; value <= 138; ++value) lists.push_back({255, value});
    for (const auto& [kind, value] : lists) {
      try {
        ShowServerChoiceList(kind, value, std::string());
      } catch (const std::exception&) {
        continue;  // a list that needs its payload
      }
      manager_.FlushQueues();
      for (int frame = 0; frame < 2; ++frame) {
        FrameTick += 500;
        manager_.StartFrame();
        manager_.DrawWindows();
      }
      look(*form);
      form->CloseList();
      if (Dox_Form != form) break;  // a list answered by freeing the window
    }
    manager_.RemoveWindow(form);
    delete form;
    Dox_Form = saved;
    for (int frame = 0; frame < 4; ++frame) store_->AgeCaches();
  }

  template <class Look>
  void Open(Tqo_GrBasic* window, Look look) {
    if (window == nullptr) return;
    manager_.AddWindow(window);
    manager_.QueueShow(window);
    manager_.FlushQueues();
    // A clean screen, so that what shows after the frames below is this window's own drawing.
    display_.Surface().Fill(0);
    for (int frame = 0; frame < 2; ++frame) {
      FrameTick += 500;
      manager_.MouseMove(0, window->left + 1, window->top + 1);
      manager_.StartFrame();
      manager_.DrawWindows();
    }
    look(*window);
    manager_.QueueHide(window);
    manager_.QueueFree(window);
    manager_.FlushQueues();
    // A few frames' ageing of the store's use counters, as the main loop does, so that the pictures of
    // the window gone leave room in the pool for the next.
    for (int frame = 0; frame < 4; ++frame) store_->AgeCaches();
  }

  TDXDraw display_;
  Tqo_MenuHandler manager_;
  std::unique_ptr<Tqo_CachePicDB> store_;
  MachineFacts savedMachine_;
  int32_t savedChineseType_;
  uint32_t savedFrameTick_;
  TDXDraw* savedDisplay_ = nullptr;
  Tqo_MenuHandler* savedManager_ = nullptr;
  Tqo_CachePicDB* savedStore_ = nullptr;
  std::function<void(const std::string&)> savedCapture_;
  bool ownRenderer_ = false;
};

// Frames of a button's strip: the main buttons' nine (normal, lit, pressed, six of the hover
// animation), three for other buttons (normal, pressed and a spare lit one).
int32_t StripFrames(const Tqo_GrBasic& element) {
  if (dynamic_cast<const Tqo_SysButton*>(&element) != nullptr) return 9;
  if (dynamic_cast<const Tqo_Button*>(&element) != nullptr) return 3;
  return 1;
}

// The sizes elements show each picture at, by picture id: each size with the number of windows showing
// it so (a window counts once however many of its elements do).
using ShownSizes = std::map<int32_t, std::map<std::pair<int32_t, int32_t>, std::pair<int32_t, ShownSize>>>;

void CollectShownSizes(const Tqo_GrBasic& window, ShownSizes& sizes) {
  std::vector<const Tqo_GrBasic*> elements = {&window};
  std::map<int32_t, std::map<std::pair<int32_t, int32_t>, ShownSize>> seen;
  for (size_t i = 0; i < elements.size(); ++i) {
    const Tqo_GrBasic& element = *elements[i];
    for (int32_t c = 0; c < element.children.Count(); ++c) {
      if (const Tqo_GrBasic* child = element.children.Get(c)) elements.push_back(child);
    }
    if (element.pictureId <= 0 || element.width <= 0 || element.height <= 0) continue;
    seen[element.pictureId][{element.width, element.height}] = {element.width, element.height,
                                                                StripFrames(element)};
  }
  for (const auto& [id, extents] : seen) {
    for (const auto& [extent, size] : extents) {
      auto& [count, held] = sizes[id][extent];
      ++count;
      held = size;
    }
  }
}

// Of the sizes a picture is shown at (each with the number of windows showing it so), the one most of
// them show, the larger of two as common: the size of one frame for windows of one size.
template <class Counted>
const ShownSize& MostShownSize(const Counted& sizes) {
  const ShownSize* best = nullptr;
  int32_t bestCount = 0;
  for (const auto& [extent, counted] : sizes) {
    const auto& [count, size] = counted;
    if (best == nullptr || count > bestCount ||
        (count == bestCount && size.width * size.height > best->width * best->height)) {
      best = &size;
      bestCount = count;
    }
  }
  return *best;
}

// The sizes a picture drawn by its id is shown at, by name: each with the number of elements showing it.
using DrawnSizes =
    std::map<std::string, std::map<std::pair<int32_t, int32_t>, std::pair<int32_t, ShownSize>>>;

// The markers on the screen inside the window: each found at an element's corner (the largest element
// when several share it) counts that element's size, with its children's rectangles as wells
// (but a choice list's hidden ones).
void CollectDrawnSizes(const Tqo_GrBasic& window, TDirectDrawSurface& screen,
                       const std::map<uint16_t, std::string>& markers, DrawnSizes& sizes) {
  std::vector<const Tqo_GrBasic*> elements = {&window};
  for (size_t i = 0; i < elements.size(); ++i) {
    for (int32_t c = 0; c < elements[i]->children.Count(); ++c) {
      if (const Tqo_GrBasic* child = elements[i]->children.Get(c)) elements.push_back(child);
    }
  }
  const TPoint corner = window.ScreenPosition();
  const int32_t x0 = std::max(0, corner.X), y0 = std::max(0, corner.Y);
  const int32_t x1 = std::min(799, corner.X + window.width), y1 = std::min(600, corner.Y + window.height);
  for (int32_t y = y0; y < y1; ++y) {
    const uint16_t* row = screen.Row(y);
    for (int32_t x = x0; x < x1; ++x) {
      if (row[x + 1] != kMarkerSignature) continue;
      const auto marker = markers.find(row[x]);
      if (marker == markers.end()) continue;
      const Tqo_GrBasic* holder = nullptr;
      for (const Tqo_GrBasic* element : elements) {
        const TPoint at = element->ScreenPosition();
        if (at.X != x || at.Y != y || element->width <= 0 || element->height <= 0) continue;
        if (holder == nullptr || element->width * element->height > holder->width * holder->height)
          holder = element;
      }
      if (holder == nullptr) continue;
      auto& [count, size] = sizes[marker->second][{holder->width, holder->height}];
      ++count;
      // Of the windows showing it at this size, the one with the most children gives the wells (the
      // inventory rather than a list that borrows its frame).
      ShownSize candidate{holder->width, holder->height, 1, {}};
      for (int32_t c = 0; c < holder->children.Count(); ++c) {
        const Tqo_GrBasic* child = holder->children.Get(c);
        if (child == nullptr || child->width <= 0 || child->height <= 0) continue;
        if (child->width >= holder->width && child->height >= holder->height) continue;
        ++candidate.children;
        // A choice list hides its OK and Cancel buttons in every use, and its scroll bar with its thumb
        // in a list of fixed rows: wells for them would show as blank buttons (cut by the frame's lower
        // edge) or blank boxes.
        if (dynamic_cast<const TDox_Form*>(holder) != nullptr && !child->visible) continue;
        const TPoint at = child->ScreenPosition();
        candidate.wells.push_back({at.X - x, at.Y - y, child->width, child->height});
      }
      if (count == 1 || candidate.children > size.children) size = std::move(candidate);
    }
  }
}

// A middle tone, so that both the dark texts of the dialogs and the light ones of the panels read on it.
constexpr Rgb kFaceUp{200, 150, 70};
constexpr Rgb kFaceDown{140, 100, 44};
constexpr Rgb kEdge{90, 60, 30};

constexpr Rgb kWell{72, 54, 36};

std::string StandIn(const InterfacePictureNeed& need, const std::vector<std::string>* caption = nullptr,
                    const std::vector<StandInLabel>* labels = nullptr) {
  if (need.width <= 0 || need.height <= 0) {
    Canvas c(32, 32, kStandInWindowFill);
    c.Frame(0, 0, 32, 32, 2, kGold);
    if (caption != nullptr) DrawCaptionInk(c, 2, 2, 28, 28, *caption, kPaper);
    return c.PictureEntry();
  }
  const int w = need.width, h = need.height;
  if (need.frames > 1) {
    Canvas c(w * need.frames, h, kEdge);
    // The pressed frame: 1 of a plain button, 2 of a main button.
    const int pressed = need.frames > 3 ? 2 : 1;
    for (int f = 0; f < need.frames; ++f) {
      const int x = f * w;
      const int sunk = f == pressed ? 1 : 0;
      c.Fill(x + 1, 1, w - 2, h - 2, f == pressed ? kFaceDown : kFaceUp);
      if (w > 6 && h > 6) c.Frame(x + 2 + sunk, 2 + sunk, w - 4, h - 4, 1, kGold);
      if (caption != nullptr) DrawCaptionInk(c, x + 2 + sunk, 2 + sunk, w - 4, h - 4, *caption, kInk);
    }
    return c.PictureEntry();
  }
  Canvas c(w, h, kStandInWindowFill);
  const int border = std::min({3, w / 4, h / 4});
  if (border > 0) c.Frame(0, 0, w, h, border, kGold);
  // The children's places: cells, lists and editors sit in sunken wells.
  for (const InterfacePictureNeed::Well& well : need.wells) {
    const int x = std::max(0, well.x), y = std::max(0, well.y);
    const int ww = std::min(w, well.x + well.width) - x, wh = std::min(h, well.y + well.height) - y;
    if (ww <= 0 || wh <= 0) continue;
    c.Fill(x, y, ww, wh, kWell);
    if (ww > 4 && wh > 4) c.Frame(x, y, ww, wh, 1, kEdge);
  }
  if (caption != nullptr) {
    // A window's or panel's title along its top; a small picture's caption in its middle.
    const int inkHeight = static_cast<int>(caption->size());
    const int room = h - 2 * border;
    const int band = room >= 3 * inkHeight ? inkHeight + 12 : room;
    DrawCaptionInk(c, border, border, w - 2 * border, band, *caption, kPaper);
  }
  if (labels != nullptr) {
    for (const StandInLabel& label : *labels) {
      const int inkWidth = label.ink.empty() ? 0 : static_cast<int>(label.ink.front().size());
      DrawCaptionInk(c, label.x, label.y, inkWidth, static_cast<int>(label.ink.size()), label.ink, kPaper);
    }
  }
  return c.PictureEntry();
}

}  // namespace

std::vector<InterfacePictureNeed> InterfacePictureCensus(const std::vector<MrgFixtureEntry>& known) {
  // First round: the names asked for, in both interface languages.
  std::map<std::string, std::string> asked;
  {
    CensusStage stage(known);
    askedNames = &asked;
    PictureNameAsked = [](std::string_view name) {
      if (!name.empty()) askedNames->emplace(Lower(name), std::string(name));
    };
    for (int32_t language : {0, 1}) {
      ChineseType = language;
      stage.OpenEveryWindow([](Tqo_GrBasic&) {});
    }
    PictureNameAsked = nullptr;
    askedNames = nullptr;
  }
  // Second round: each name stands for a picture, so that elements hold its id and show its size. An
  // element that never sets its picture holds id 0, the store's first picture: a placeholder no window
  // asks for takes that id, so that no name is counted at the size of such an element (the full-screen
  // map window's, say).
  std::vector<MrgFixtureEntry> standIns = known;
  standIns.push_back({std::string(kUnaskedFirstName), MarkerPicture(0)});
  std::map<uint16_t, std::string> markers;
  for (const auto& entry : asked) {
    const std::string& lower = entry.first;
    const bool held = std::any_of(known.begin(), known.end(),
                                  [&](const MrgFixtureEntry& e) { return Lower(e.name) == lower; });
    if (held) continue;
    const auto word = static_cast<uint16_t>(markers.size() + 1);
    markers[word] = lower;
    standIns.push_back({entry.second, MarkerPicture(word)});
  }
  ShownSizes sizes;
  DrawnSizes drawnSizes;
  std::map<std::string, int32_t> ids;
  {
    CensusStage stage(standIns);
    for (const auto& [lower, name] : asked) ids[lower] = stage.Store().FindPictureId(name);
    for (int32_t language : {0, 1}) {
      ChineseType = language;
      stage.OpenEveryWindow([&](Tqo_GrBasic& window) {
        CollectShownSizes(window, sizes);
        CollectDrawnSizes(window, stage.Screen(), markers, drawnSizes);
      });
    }
  }
  std::vector<InterfacePictureNeed> needs;
  for (const auto& [lower, name] : asked) {
    InterfacePictureNeed need{name};
    if (const auto shown = sizes.find(ids[lower]); shown != sizes.end()) {
      const ShownSize& size = MostShownSize(shown->second);
      need.width = size.width;
      need.height = size.height;
      need.frames = size.frames;
      // A window drawing it at the same size from its corner gives its children's wells too.
      if (const auto drawn = drawnSizes.find(lower); drawn != drawnSizes.end()) {
        if (const auto same = drawn->second.find({need.width, need.height}); same != drawn->second.end())
          need.wells = same->second.second.wells;
      }
    } else if (const auto drawn = drawnSizes.find(lower); drawn != drawnSizes.end()) {
      const ShownSize& best = MostShownSize(drawn->second);
      need.width = best.width;
      need.height = best.height;
      need.wells = best.wells;
    }
    needs.push_back(need);
  }
  return needs;
}

void DrawCaptionInk(Canvas& canvas, int x, int y, int w, int h, const std::vector<std::string>& ink,
                    Rgb colour) {
  const int inkHeight = static_cast<int>(ink.size());
  const int inkWidth = ink.empty() ? 0 : static_cast<int>(ink.front().size());
  const int left = x + (w - inkWidth) / 2, top = y + (h - inkHeight) / 2;
  for (int r = 0; r < inkHeight; ++r) {
    for (int c = 0; c < static_cast<int>(ink[static_cast<size_t>(r)].size()); ++c) {
      const int px = left + c, py = top + r;
      if (ink[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#' && px >= x && px < x + w && py >= y &&
          py < y + h)
        canvas.Fill(px, py, 1, 1, colour);
    }
  }
}

std::vector<MrgFixtureEntry> InterfaceStandInPictures(const std::vector<InterfacePictureNeed>& needs,
                                                      const std::vector<MrgFixtureEntry>& known,
                                                      const StandInCaptions& captions,
                                                      const StandInLabels& labels) {
  std::vector<MrgFixtureEntry> pictures;
  for (const InterfacePictureNeed& need : needs) {
    const bool held = std::any_of(known.begin(), known.end(), [&](const MrgFixtureEntry& e) {
      return Lower(e.name) == Lower(need.name);
    });
    if (held) continue;
    const auto caption = captions.find(Lower(need.name));
    const auto label = labels.find(Lower(need.name));
    pictures.push_back({need.name, StandIn(need, caption != captions.end() ? &caption->second : nullptr,
                                           label != labels.end() ? &label->second : nullptr)});
  }
  return pictures;
}

std::unique_ptr<Tqo_CachePicDB> PictureStoreOf(const std::vector<MrgFixtureEntry>& pictures,
                                               TDirectDraw& ddraw) {
  const std::string bytes = MakeMrgArchive(pictures);
  TPictureArchives archives;
  archives.pictures[0] =
      std::make_unique<Tqo_MrgFile>("pic\\menu.mrg", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  return std::make_unique<Tqo_CachePicDB>(std::move(archives), ddraw);
}
