// Speed of one whole world frame into the 800 x 600 picture: the scene map's full ground, 40 scene
// elements, 30 ground items and 200 persons (standing and walking, two body models) through the paint
// pass, the lit frame onto the back surface, the overlay passes (every person with a speech bubble, an
// emote and a name plate with its second name), and the window manager drawing the control panel and
// the chat window with a full page of lines, every glyph inked; the same frame at night with 20 persons
// carrying lamps, whose light masks raise the light map; also as a share of the 20 ms tick and as a
// ratio to one full-frame opaque copy timed in the same run, by the wall clock and by the thread's
// processor time; and the world entry's first ground, every tile under the view decoded.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/ground_items.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/timers.h"
#include "hud/note_form.h"
#include "media/blitters.h"
#include "media/item_table_view.h"
#include "media/light_masks.h"
#include "media/mem_pictures.h"
#include "media/picture_store_setup.h"
#include "media/text_renderer.h"
#include "platform/message_box.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_ground.h"
#include "scene/scene_map.h"
#include "shell/world_windows.h"
#include "support/bench_texts.h"
#include "support/blitter_width_switch.h"
#include "support/demo_world.h"
#include "support/display_bench.h"
#include "support/frame_timing.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/role_fixtures.h"
#include "support/scene_map_writer.h"
#include "support/test_dirs.h"

namespace {

constexpr int32_t kWorldBenchPersons = 200;
constexpr int32_t kWorldBenchElements = 40;
constexpr int32_t kWorldBenchGroundItems = 30;
constexpr uint16_t kWorldBenchItem = 120;
constexpr int32_t kViewLeft = 400;
constexpr int32_t kViewTop = 320;
// The light of the day frame; the night's, and every how many persons one carries a lamp in it.
constexpr uint32_t kDayLight = 48;
constexpr uint32_t kNightLight = 16;
constexpr int32_t kLampEvery = 10;

// The demo world's map with 40 upright elements inside the view: the house and 39 trees.
std::string CrowdedSceneBytes() {
  SceneMapFixture map;
  map.groundName = "demo";
  map.mapWidth = kDemoWorldWidth;
  map.mapHeight = kDemoWorldHeight;
  map.rows = static_cast<uint16_t>(kDemoWorldHeight / 20);
  map.columns = static_cast<uint16_t>(kDemoWorldWidth / 20);
  const auto element = [](const char* name, uint16_t w, uint16_t h, int32_t x, int32_t bottom) {
    return SceneMapElementFixture{.pictureName = name,
                                  .frameWidth = w,
                                  .frameHeight = h,
                                  .x = static_cast<uint16_t>(x),
                                  .y = static_cast<uint16_t>(bottom - h),
                                  .sortRow = static_cast<int16_t>(bottom / 20 - 1)};
  };
  map.layers[1] = {element("DemoHouse", 160, 140, 610, 540)};
  for (int32_t i = 1; i < kWorldBenchElements; ++i) {
    map.layers[1].push_back(
        element("DemoTree", 64, 112, kViewLeft + (i % 10) * 78, kViewTop + 120 + (i / 10) * 130));
  }
  return map.Bytes();
}

// A 36 x 36 ground picture of one colour with a transparent corner.
std::string WorldBenchItemImage() {
  std::vector<uint16_t> pixels(36 * 36, 0x07E0);
  for (int32_t y = 0; y < 4; ++y) std::fill_n(pixels.begin() + y * 36, 4, uint16_t{0});
  return MakePlainPicture16Entry(36, 36, pixels);
}

// The eight light masks: pair k (kinds 1..4) are discs of light 64 in the middle falling to none at
// the rim, 64 + 32k pixels across, the second member of each pair 8 pixels smaller (the flicker).
std::string LightMaskArchive() {
  std::vector<MrgFixtureEntry> masks;
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t side = 64 + 32 * (i / 2 + 1) - 8 * (i % 2);
    const double radius = side / 2.0;
    std::vector<uint16_t> pixels(static_cast<size_t>(side * side));
    for (int32_t y = 0; y < side; ++y)
      for (int32_t x = 0; x < side; ++x) {
        const double dx = x + 0.5 - radius, dy = y + 0.5 - radius;
        const double fall = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy) / radius);
        pixels[static_cast<size_t>(y * side + x)] = static_cast<uint16_t>(64.0 * fall);
      }
    masks.push_back({"mask" + std::to_string(i), MakePlainPicture16Entry(side, side, pixels)});
  }
  return MakeMrgArchive(masks);
}

// The display, the world and the HUD, made once for the run.
class WorldFrameBench : public DisplayBench {
 public:
  WorldFrameBench() {
    MessageBoxCapture = [](const std::string&) {};
    WriteNoiseGlyphFiles(root_);
    RoleDataFixture{}.Write(root_.Path());
    WriteDemoWorld(root_);
    root_.Write("dat/WSG4.dat", MakeMrgArchive({{std::to_string(kDemoWorldScene), CrowdedSceneBytes()}}));
    root_.Write("pic/items.mrg", MakeMrgArchive({{"gi120", WorldBenchItemImage()}}));
    root_.Write("pic/mask.mrg", LightMaskArchive());
    OpenDisplay(root_);
    LoadLightMasks();
    MakeItemPictureStore(display_, 0);
    itemIds_.assign(kItemIdMapEntries, 0);
    itemRecords_.assign(2 * kItemDefinitionBytes, 0);
    itemIds_[kWorldBenchItem] = 1;
    uint8_t* record = itemRecords_.data() + kItemDefinitionBytes;
    const std::string itemName = "ABD";
    const std::string itemImage = "gi120";
    record[0] = static_cast<uint8_t>(itemName.size());
    std::copy(itemName.begin(), itemName.end(), record + 1);
    record[450] = static_cast<uint8_t>(itemImage.size());
    std::copy(itemImage.begin(), itemImage.end(), record + 451);
    ItemTableView = TItemTableView{itemIds_.data(), itemRecords_.data(), 2, 1};
    canvas_.SetSize(800, 600);
    light_.SetSize(800, 600);
    copySource_.SetSize(800, 600);
    FrameCanvas = &canvas_;
    LightMap = &light_;
    role_ = std::make_unique<ScopedMainRole>();
    CreateSceneController();
    qo_Role->SetOwnId(4321);
    qo_SceneCtrl->SceneMode = smSceneMap;
    qo_SceneCtrl->SceneId = kDemoWorldScene;
    qo_SceneCtrl->SetLightLevel(kDayLight);
    VO_SceneHandle->LoadScene(std::to_string(kDemoWorldScene));
    Tqo_Man* own = qo_ManManager->EnterScene(kDemoOwnX, kDemoOwnY);
    own->SetProfession(1);
    own_ = own;
    SetCrowd(kWorldBenchPersons);
    for (int32_t i = 0; i < kWorldBenchGroundItems; ++i) {
      qo_GdItemManager->AddItem(kWorldBenchItem, 0, kViewLeft + 40 + (i % 10) * 75,
                                kViewTop + 80 + (i / 10) * 150, 1);
    }
    qo_MapCtrl->SetMapSize(kDemoWorldWidth, kDemoWorldHeight);
    qo_MapCtrl->CenterViewOn(kDemoOwnX, kDemoOwnY);
    CreateWorldWindows();
    for (int32_t line = 0; line < 40; ++line)
      qo_NoteForm->AddChatLine("Traveller " + std::to_string(line) + ": the road east is clear today.", 1, 7,
                               false);
  }
  ~WorldFrameBench() override {
    FreeWorldWindows();
    FreeSceneController();
    FreeItemPictureStore();
    ItemTableView = TItemTableView{};
    role_.reset();
    FrameCanvas = LightMap = nullptr;
    FreeLightMasks();
    CloseDisplay();
  }
  void TestBody() override {}

  // Puts `persons` persons in the view, the own one among them (standing and walking, two body models,
  // each with a name, a second name and an emote), removing those past the count.
  void SetCrowd(int32_t persons) {
    for (int32_t i = 1; i < std::max(persons, crowd_); ++i) {
      if (i >= persons) {
        qo_ManManager->RemoveMan(10000 + i);
        continue;
      }
      if (i < crowd_) continue;
      Tqo_Man& person = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(10000 + i));
      person.SetSceneId(own_->SceneId);
      person.SetProfession(i % 2 == 0 ? 1 : 3);
      const auto x = static_cast<uint16_t>(kViewLeft + 20 + (i * 37) % 760);
      const auto y = static_cast<uint16_t>(kViewTop + 60 + (i * 53) % 520);
      person.PlaceAt(x, y, static_cast<uint8_t>(i % 8));
      if (i % 3 == 0) person.WalkTo(x + 200, y + 100);
      person.SetName(GB("张三丰") + Format("%d", i));
      if (Tqo_Player* player = qo_PlayerManager->FindPlayer(10000 + i))
        player->SecondName.assign(GB("江湖客"));
      person.ShowEmote(i % 28, 0);
    }
    crowd_ = persons;
    lastSpeech_ = 0;  // the newcomers speak in the next frame
  }

  // Night with every tenth person carrying a lamp (the five lamp codes in turn), or the day without lamps.
  void SetNight(bool night) {
    qo_SceneCtrl->SetLightLevel(night ? kNightLight : kDayLight);
    for (int32_t i = 0; i < kWorldBenchPersons; i += kLampEvery) {
      Tqo_Man* person = qo_ManManager->GetMan(i);
      if (person == nullptr) continue;
      if (night) {
        person->SetLightFromCode(static_cast<uint8_t>(1 + (i / kLampEvery) % 5));
      } else {
        person->ClearLight();
      }
    }
  }
  // The light map's pixels that the lamps raise above the night's level.
  int32_t LitPixels() const {
    int32_t lit = 0;
    for (int32_t i = 0; i < 800 * 600; ++i) lit += light_.pixels[i] > kNightLight ? 1 : 0;
    return lit;
  }

  // One frame as the world stage draws it.
  void Frame() {
    FrameTick += 20;
    qo_Chinese->StartFrame();
    qo_ManManager->Update();
    // Bubbles and emotes last a few seconds: every person speaks again, and its emote starts over,
    // before they go.
    if (FrameTick - lastSpeech_ >= 1000) {
      lastSpeech_ = FrameTick;
      for (int32_t slot = 0; slot < Tqo_ManManager::kCapacity; ++slot) {
        Tqo_Man* person = qo_ManManager->GetMan(slot);
        if (person == nullptr) continue;
        person->Say(GB("大家好，今天天气不错"), false);
        person->EmoteShown = 1;
        person->EmoteStart = FrameTick;
      }
    }
    manager_.StartFrame();
    // As the stage: the canvas is cleared unless the scene map's ground writes all of it.
    FrameCanvasClearLeftToGround = qo_SceneCtrl->GroundCoversCanvas();
    if (!FrameCanvasClearLeftToGround) ClearFrameCanvas();
    qo_SceneCtrl->DrawScene();
    FrameCanvasClearLeftToGround = false;
    TSurfaceDesc desc;
    if (display_.Surface().Lock(desc)) {
      MmxApplyLightMap(canvas_.pixels, desc.pixels, light_.pixels, 0, 600, desc.pitch,
                       LightMapRows.LevelsOf(light_), LightMapRows.SpansOf(light_));
      display_.Surface().Unlock();
    }
    qo_SceneCtrl->DrawSceneOverlays();
    manager_.DrawWindows();
  }
  void OpaqueCopy() { canvas_.PastePicture(0, 0, copySource_, false); }

 private:
  ScratchDir root_;
  Tqo_PlainPic canvas_;
  Tqo_PlainPic light_;
  Tqo_PlainPic copySource_;
  std::unique_ptr<ScopedMainRole> role_;
  std::vector<uint16_t> itemIds_;
  std::vector<uint8_t> itemRecords_;
  uint32_t lastSpeech_ = 0;
  Tqo_Man* own_ = nullptr;
  int32_t crowd_ = 1;
};

WorldFrameBench& Shared() {
  static WorldFrameBench bench;
  return bench;
}

FrameTimes copyTimes;

void BM_FullFrameOpaqueCopy(benchmark::State& state) {
  WorldFrameBench& b = Shared();
  copyTimes = TimeEachIteration(state, [&b] { b.OpaqueCopy(); });
}
BENCHMARK(BM_FullFrameOpaqueCopy)->ComputeStatistics("min", FastestRun);

void BM_WholeWorldFrame(benchmark::State& state) {
  WorldFrameBench& b = Shared();
  for (int32_t i = 0; i < 10; ++i) b.Frame();  // warm caches: ground tiles, body parts, glyphs
  const int32_t decodesBefore = VO_SceneHandle->Ground->Decodes;
  SetFrameCounters(state, TimeEachIteration(state, [&b] { b.Frame(); }), copyTimes);
  state.counters["entries"] = static_cast<double>(qo_MapCtrl->DrawCount);
  // 1 when the ground wrote the whole canvas, which then went without its clearing.
  state.counters["ground_covers"] = qo_SceneCtrl->GroundCoversCanvas() ? 1 : 0;
  // Ground tiles decoded inside the timed frames: none once the view's tiles are kept.
  state.counters["tile_decodes"] = static_cast<double>(VO_SceneHandle->Ground->Decodes - decodesBefore);
}
BENCHMARK(BM_WholeWorldFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", FastestRun);

// The same frame at night, 20 lamps raising the light map: the masks' blits, and the apply reading the
// rows they touched instead of lighting them at one known level.
void BM_LitWorldFrame(benchmark::State& state) {
  WorldFrameBench& b = Shared();
  b.SetNight(true);
  for (int32_t i = 0; i < 10; ++i) b.Frame();
  const int32_t lit = b.LitPixels();
  if (lit == 0) {
    b.SetNight(false);
    state.SkipWithError("no lamp raised the light map");
    return;
  }
  SetFrameCounters(state, TimeEachIteration(state, [&b] { b.Frame(); }), copyTimes);
  state.counters["lit_pixels"] = static_cast<double>(lit);
  b.SetNight(false);
}
BENCHMARK(BM_LitWorldFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", FastestRun);

// The crowd: the same frame with 1 to 2,000 persons in the view, each with a body, a bubble, an emote
// and a two-line plate. Besides the share of the tick and the ratio to the copy, the cost each person
// adds to the frame of the own person alone (`us_per_person`, against the run of 1 measured first): a
// frame that grows linearly keeps that figure flat.
FrameTimes aloneTimes;

void BM_CrowdWorldFrame(benchmark::State& state) {
  WorldFrameBench& b = Shared();
  const auto persons = static_cast<int32_t>(state.range(0));
  b.SetCrowd(persons);
  for (int32_t i = 0; i < 20; ++i) b.Frame();
  const FrameTimes times = TimeEachIteration(state, [&b] { b.Frame(); });
  SetFrameCounters(state, times, copyTimes);
  if (persons == 1) aloneTimes = times;
  if (persons > 1 && aloneTimes.wallNs > 0) {
    state.counters["us_per_person"] = (times.wallNs - aloneTimes.wallNs) / 1000.0 / (persons - 1);
    state.counters["cpu_us_per_person"] = (times.cpuNs - aloneTimes.cpuNs) / 1000.0 / (persons - 1);
  }
  state.counters["kept_texts"] = static_cast<double>(qo_Chinese->TextPictureCount());
  b.SetCrowd(kWorldBenchPersons);
}
BENCHMARK(BM_CrowdWorldFrame)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", FastestRun);

// World entry: the first ground of a scene, every tile under the view decoded from the ground's JPEG
// and drawn (the tiles are forgotten before each iteration, as a newly loaded scene has none).
void BM_WorldEntryGround(benchmark::State& state) {
  WorldFrameBench& b = Shared();
  b.Frame();
  TGroundHandle& ground = *VO_SceneHandle->Ground;
  const int32_t viewX = ground.ViewX, viewY = ground.ViewY;
  const int32_t decodesBefore = ground.Decodes;
  for (auto _ : state) {
    state.PauseTiming();
    ground.SetPictureSize(ground.PictureWidth, ground.PictureHeight);
    state.ResumeTiming();
    ground.Draw(viewX, viewY);
  }
  state.counters["tiles"] = static_cast<double>(ground.Decodes - decodesBefore) /
                            static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_WorldEntryGround)->Unit(benchmark::kMillisecond);

}  // namespace

// --width=sse|avx2|avx512: the frame with the blitters of that vector width.
int main(int argc, char** argv) {
  if (!TakeBlitterWidthSwitch(argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
