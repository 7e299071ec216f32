// Speed of one whole battle frame into the 800 x 600 picture: the scene map's ground at the battle's
// view, 60 combatants (30 players with body models, 30 NPC figures) with their labels and overlays
// (details on), 20 cells with area effects, 10 art effects playing, the command bar and the option
// list on the back surface; also as a share of the 20 ms tick and as a ratio to one full-frame opaque
// copy timed in the same run, by the wall clock and by the thread's processor time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "battle/arts/art_effect_records.h"
#include "battle/arts/picture_cache.h"
#include "battle/battle_director.h"
#include "battle/camp_rules.h"
#include "battle/combatant.h"
#include "battle/fight_state.h"
#include "battle/presentation/battle_pictures.h"
#include "battle/presentation/battle_screen_steps.h"
#include "battle/presentation/combatant_drawing.h"
#include "battle/presentation/special_cells.h"
#include "common/timers.h"
#include "media/mem_pictures.h"
#include "media/role_part_caches.h"
#include "platform/message_box.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_map.h"
#include "support/art_effect_writer.h"
#include "support/battle_field_fixture.h"
#include "support/battle_sheet_writer.h"
#include "support/battle_test_director.h"
#include "support/bench_texts.h"
#include "support/demo_world.h"
#include "support/display_bench.h"
#include "support/frame_timing.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/role_fixtures.h"
#include "support/test_dirs.h"

namespace {

constexpr int32_t kPlayers = 30;
constexpr int32_t kNpcs = 30;
constexpr int32_t kAreaCells = 20;
constexpr int32_t kArtEffects = 10;
constexpr int32_t kGridLast = 36;
constexpr int32_t kViewLeft = 400;
constexpr int32_t kViewTop = 320;
// The NPC of the fighters and the figure it shows; the figure of the area effects.
constexpr uint16_t kNpcNumber = 101;
constexpr uint16_t kNpcFigure = 102;
constexpr int32_t kAreaFigure = 42007;
constexpr uint16_t kTableColour = 0x39E7;
constexpr uint16_t kListColour = 0x4208;
constexpr uint16_t kEffectColour = 0x001F;
// A fighter launches its art's effect while its art state is this.
constexpr uint8_t kLaunchingPhase = 2;

// The effect archives in memory, drawing on the battle's work picture.
class BattleEffectArchives : public ArtEffectArchives {
 public:
  Tqo_PlainPic* WorkPicture() const override { return FrameCanvas; }
};

// The field's cells are 48 pixels a column across and 16 down: cells of a sum of row and column from
// 12 to 30 and a difference from -6 to 10 lie on the screen. The area effects' cells among them.
constexpr int32_t kFieldDown = 300;
// The kinds of area effect: crosses of 7, 4 and 4 cells each way.
constexpr uint8_t kAreaKinds[] = {5, 7, 9};
int32_t AreaSum(int32_t k) {
  return 12 + 6 * (k / 5);
}
int32_t AreaDifference(int32_t k) {
  return -6 + 4 * (k % 5);
}
int32_t AreaColumn(int32_t k) {
  return (AreaSum(k) + AreaDifference(k)) / 2;
}
int32_t AreaRow(int32_t k) {
  return (AreaSum(k) - AreaDifference(k)) / 2;
}

std::string FigureEntry(int32_t figure, int32_t action) {
  std::string word;
  FigureActionWord(action, word);
  return "role\\" + FigureIdText(figure) + word + ".cp";
}

// The display, a scene map as the battle ground, the battle and its pictures, made once for the run.
class BattleFrameBench : public DisplayBench {
 public:
  BattleFrameBench() {
    MessageBoxCapture = [](const std::string&) {};
    WriteNoiseGlyphFiles(root_);
    RoleDataFixture{}.Write(root_.Path());
    WriteDemoWorld(root_);
    // The NPC figure standing and walking as 48 x 90 parts, and the area effects' figure.
    std::vector<MrgFixtureEntry> figures;
    for (int32_t action = 1; action <= 2; ++action)
      figures.push_back({FigureEntry(kNpcFigure, action), MakeTinyPart(8, 48, 90, 0x2000).Bytes()});
    // The area figure is animated: its three sub-figures in turn, still pictures.
    for (int32_t sub = 1; sub <= 3; ++sub)
      figures.push_back({FigureEntry(kAreaFigure * 10 + sub, 4), MakeTinyPart(1, 60, 40, 0x6000).Bytes()});
    root_.Write("role/NPC.mrg", MakeMrgArchive(figures));
    // "Chip2" wide enough for the gauges' cells.
    std::vector<BattleSheetFixture> sheets = StatusOverlaySheets();
    for (BattleSheetFixture& sheet : sheets)
      if (sheet.name == "Chip2") sheet.width = 1000, sheet.height = 20;
    sheets.push_back({"arrow1", 162, 56, 0x3333});
    sheets.push_back({"Table2", 1700, 144, kTableColour});
    WriteBattleSheets(root_, sheets);
    OpenDisplay(root_);
    UsePictures({{"Table2", MakePicture16Entry(1700, 144, std::vector<uint16_t>(1700 * 144, kTableColour))},
                 {"TalkWin2", MakePicture16Entry(178, 227, std::vector<uint16_t>(178 * 227, kListColour))}});
    canvas_.SetSize(800, 600);
    copySource_.SetSize(800, 600);
    FrameCanvas = &canvas_;
    role_ = std::make_unique<ScopedMainRole>();
    npcs_ = std::make_unique<ScopedNpcDefinitions>(
        std::vector<NpcRecord>{{.id = kNpcNumber, .figure = kNpcFigure}});
    CreateSceneController();
    qo_Role->SetOwnId(10000);
    qo_SceneCtrl->SceneMode = smSceneMap;
    qo_SceneCtrl->SceneId = kDemoWorldScene;
    VO_SceneHandle->LoadScene(std::to_string(kDemoWorldScene));
    qo_MapCtrl->SetMapSize(kDemoWorldWidth, kDemoWorldHeight);
    director_ = std::make_unique<ScopedBattleDirector>();
    MakeBattleSurfaces();
    SetUpBattle();
    SetUpArtEffects();
  }
  ~BattleFrameBench() override {
    KF_Effects = nullptr;
    effects_.reset();
    qo_CachePictures = nullptr;
    FreeBattleSurfaces();
    FreeBattlePictureStore();
    director_.reset();
    FreeSceneController();
    npcs_.reset();
    role_.reset();
    FrameCanvas = nullptr;
    CloseDisplay();
  }
  void TestBody() override {}

  // 30 players (persons of the scene, two body models) on side 1 and 30 NPCs on side 2, spread over
  // the screen with names and lives; 20 cells with area effects; the command bar open with its
  // commands named, each with options.
  void SetUpBattle() {
    QM->BattleKind = 1;
    QM->ResetForBattle();
    TQM_Fight& fight = *QM->Fight();
    fight.WarKind = 1;
    // The field's cells lie on the screen at their points plus the view (0, kFieldDown); the ground
    // shows the scene from (kViewLeft, kViewTop).
    LayBattleField(fight, kGridLast, 0, kFieldDown);
    fight.GroundOffsetX = -kViewLeft;
    fight.GroundOffsetY = -kViewTop - kFieldDown;
    fight.ShowDetails = 1;
    for (int32_t i = 0; i < kPlayers + kNpcs; ++i) {
      const bool player = i < kPlayers;
      const int32_t slot = player ? i : i - kPlayers;
      Human& h = (player ? fight.CampOne : fight.CampTwo)[static_cast<size_t>(slot)];
      h = Human{};
      h.InUse = 1;
      h.Camp = h.Side = player ? 1 : 2;
      h.OwnerSlot = -1;
      h.Life = 40 + i;
      h.MaxLife = 120;
      h.ScreenX = -90 + (i % 10) * 76;
      h.ScreenY = 10 - kFieldDown + (i / 10) * 80;
      h.Facing = static_cast<uint8_t>(i % 8);
      if (player) {
        h.Id = h.Number = 10000 + i;
        h.BodyModel = i % 2 == 0 ? 1 : 3;
        Tqo_Man& person = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(h.Id));
        person.SetSceneId(kDemoWorldScene);
        person.SetProfession(h.BodyModel);
        person.PlaceAt(static_cast<uint16_t>(kViewLeft + h.ScreenX),
                       static_cast<uint16_t>(kViewTop + h.ScreenY), h.Facing);
        h.Name.assign("Player" + std::to_string(i));
      } else {
        h.Number = kNpcNumber;
        h.Id = NpcFighterId(slot, kNpcNumber);
        h.SourceIndex = 1;
        h.Name.assign("Guard" + std::to_string(slot));
      }
    }
    RecountCamps(fight);
    CollectFighters(fight);
    for (int32_t k = 0; k < kAreaCells; ++k) {
      auto& counters = fight.CellEffectAt(AreaRow(k), AreaColumn(k)).Counters;
      counters[kAreaEffectKind] = kAreaKinds[static_cast<size_t>(k % 3)];
      counters[kAreaEffectActive] = 1;
    }
    for (int32_t c = 1; c < TQM_Fight::kCommandCount; ++c) {
      TableStructure& entry = fight.Commands[static_cast<size_t>(c)];
      entry.Enabled = c <= 12 ? 1 : 0;
      entry.ButtonX = 100 + 50 * ((c - 1) % 12);
      entry.ButtonY = 520;
      entry.Name.assign("Command");
      entry.OptionCount = 8;
      for (int32_t o = 1; o <= 8; ++o) entry.Options[static_cast<size_t>(o)].Value = 1000 + o;
    }
    fight.CommandArmed = 1;
    fight.LastCommand = 3;
  }

  // Ten effects of ten pages of two 120 x 120 frames, the arts of players 1..10 (not the own fighter,
  // whose end goes to the server), each launched at one of the area effects' cells.
  void SetUpArtEffects() {
    std::vector<MrgFixtureEntry> pictures;
    std::vector<MrgFixtureEntry> entries;
    for (int32_t effect = 0; effect < kArtEffects; ++effect) {
      KkfEntry entry;
      entry.kind = 1;
      entry.interval = 20;
      for (int32_t page = 0; page < 10; ++page) {
        KkfPage p;
        for (int32_t f = 0; f < 2; ++f) {
          const std::string name = std::to_string(1000 + effect * 20 + page * 2 + f);
          pictures.push_back({name, MakeSolidPicture8Entry(120, 120, kEffectColour)});
          p.frames.push_back({static_cast<int16_t>(f * 20), 0, 1, name, TRect{0, 0, 120, 120}});
        }
        entry.pages.push_back(p);
      }
      entries.push_back({std::to_string(ArtOf(effect)), entry.Bytes()});
    }
    around_.SetEffectArchive(1, entries);
    around_.SetPictureArchive(1, pictures);
    cache_.SetCapacity(PictureCacheCapacityOf(3));
    qo_CachePictures = &cache_;
    effects_ = std::make_unique<TVO_KFEffects>(around_);
    KF_Effects = effects_.get();
    TQM_Fight& fight = *QM->Fight();
    for (int32_t effect = 0; effect < kArtEffects; ++effect) {
      Human& h = fight.CampOne[static_cast<size_t>(effect + 1)];
      h.ArtId = ArtOf(effect);
      h.ActionDetail[3] = static_cast<uint8_t>(AreaColumn(effect * 2));
      h.ActionDetail[4] = static_cast<uint8_t>(AreaRow(effect * 2));
    }
  }
  static int32_t ArtOf(int32_t effect) { return 100000 + effect * 100 + 1; }

  // One frame as the battle stage draws it: the battle screen (the art effects among its scene
  // effects), then over the windows the command panels, once with the bar and once with the option
  // list of the pointed command, so that every frame carries both.
  void Frame() {
    FrameTick += 20;
    TQM_Fight& fight = *QM->Fight();
    // Area effects end after a hundred frames: they start over before they go.
    for (int32_t k = 0; k < kAreaCells; ++k)
      fight.CellEffectAt(AreaRow(k), AreaColumn(k)).Counters[kAreaEffectAge] = 0;
    // An effect moves its fighter's art state on when it ends: the fighters launch again.
    for (int32_t effect = 1; effect <= kArtEffects; ++effect)
      fight.CampOne[static_cast<size_t>(effect)].ActionPhase = kLaunchingPhase;
    QM->DrawBattleScreen();
    fight.CurrentOption = 1;
    QM->DrawCommandPanels();
    fight.CurrentOption = 2;
    QM->DrawCommandPanels();
  }
  void OpaqueCopy() { canvas_.PastePicture(0, 0, copySource_, false); }

  // What is missing from a frame: the pixels the ground, the figures (players through their body
  // models, NPCs through their figures), the area effects, the labels and overlays and the art effects
  // change on the work picture, each measured around its own step, and those of the command bar and
  // the option list on the back surface; empty when every part drew.
  std::string Missing() {
    std::fill_n(canvas_.pixels, 800 * 600, uint16_t{0});
    display_.Surface().Fill(0);
    TBattleScreenSteps saved = BattleScreenSteps;
    int32_t ground = 0, figures = 0, areas = 0, labels = 0, effects = 0;
    // The ground is all the work picture holds when the first step comes.
    BattleScreenSteps.SideBanner = [this, inner = BattleScreenSteps.SideBanner, &ground](TQM_Fight& fight) {
      for (int32_t i = 0; i < 800 * 600; ++i) ground += canvas_.pixels[i] != 0 ? 1 : 0;
      if (inner) inner(fight);
    };
    Measure(BattleScreenSteps.SortedScene, figures);
    Measure(BattleScreenSteps.AreaEffects, areas);
    Measure(BattleScreenSteps.CombatantOverlay, labels);
    Measure(BattleScreenSteps.SceneEffects, effects);
    CountingWorld world;
    TCombatantWorld* const savedWorld = std::exchange(CombatantWorld, &world);
    Frame();
    CombatantWorld = savedWorld;
    BattleScreenSteps = saved;
    int32_t bar = 0, list = 0;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) {
        bar += Pixel(x, y) == kTableColour ? 1 : 0;
        list += Pixel(x, y) == kListColour ? 1 : 0;
      }
    std::string missing;
    if (ground < 800 * 600 / 2) missing += " ground (" + std::to_string(ground) + " pixels)";
    if (figures == 0) missing += " figures";
    if (world.roles < kPlayers) missing += " players";
    if (world.figures < kNpcs) missing += " npcs";
    if (areas == 0) missing += " area effects";
    if (labels == 0) missing += " labels";
    if (effects == 0) missing += " art effects";
    if (bar == 0) missing += " command bar";
    if (list == 0) missing += " option list";
    return missing;
  }

 private:
  // The game's combatant world, counting the player and NPC figures it is asked for.
  class CountingWorld : public TCombatantWorld {
   public:
    void Role(int32_t x, int32_t y, int32_t model, int32_t pose, int32_t direction, int32_t frame,
              const EquipmentCodes& codes, int32_t tint, TFigureForm form) override {
      ++roles;
      TCombatantWorld::Role(x, y, model, pose, direction, frame, codes, tint, form);
    }
    void Figure(int32_t x, int32_t y, int32_t figure, int32_t pose, int32_t direction, int32_t frame,
                int32_t tint, TFigureForm form) override {
      ++figures;
      TCombatantWorld::Figure(x, y, figure, pose, direction, frame, tint, form);
    }
    int32_t roles = 0, figures = 0;
  };

  // The step wrapped so that it counts the work-picture pixels it changes.
  void Measure(TBattleScreenStep& step, int32_t& changed) {
    step = [this, inner = step, &changed](TQM_Fight& fight) {
      const std::vector<uint16_t> before(canvas_.pixels, canvas_.pixels + 800 * 600);
      if (inner) inner(fight);
      for (int32_t i = 0; i < 800 * 600; ++i)
        changed += canvas_.pixels[i] != before[static_cast<size_t>(i)] ? 1 : 0;
    };
  }

  ScratchDir root_;
  Tqo_PlainPic canvas_;
  Tqo_PlainPic copySource_;
  std::unique_ptr<ScopedMainRole> role_;
  std::unique_ptr<ScopedNpcDefinitions> npcs_;
  std::unique_ptr<ScopedBattleDirector> director_;
  BattleEffectArchives around_;
  Tqo_CachePictures cache_;
  std::unique_ptr<TVO_KFEffects> effects_;
};

BattleFrameBench& Shared() {
  static BattleFrameBench bench;
  return bench;
}

FrameTimes copyTimes;

void BM_FullFrameOpaqueCopy(benchmark::State& state) {
  BattleFrameBench& b = Shared();
  copyTimes = TimeEachIteration(state, [&b] { b.OpaqueCopy(); });
}
BENCHMARK(BM_FullFrameOpaqueCopy)->ComputeStatistics("min", FastestRun);

void BM_WholeBattleFrame(benchmark::State& state) {
  BattleFrameBench& b = Shared();
  const std::string missing = b.Missing();
  if (!missing.empty()) {
    state.SkipWithError(("the frame draws no" + missing).c_str());
    return;
  }
  for (int32_t i = 0; i < 10; ++i) b.Frame();  // warm caches: ground tiles, figures, glyphs, effects
  SetFrameCounters(state, TimeEachIteration(state, [&b] { b.Frame(); }), copyTimes);
}
BENCHMARK(BM_WholeBattleFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", FastestRun);

}  // namespace
