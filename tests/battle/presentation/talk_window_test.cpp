// The talk window of scripted battles: what it shows for a line (portrait, name, text place) by speaker
// and battle kind, its drawing onto the back surface under the null backend, and the director's talk
// flag as the battle engine's story flag.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/presentation/battle_pictures.h"
#include "battle/presentation/duel_talk.h"
#include "battle/presentation/talk_window.h"
#include "common/code_tables.h"
#include "media/glyph_files.h"
#include "media/mem_pictures.h"
#include "media/picture_store_setup.h"
#include "media/resource_root.h"
#include "media/text_renderer.h"
#include "platform/colours16.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "scene/npc_data.h"
#include "support/battle_test_director.h"
#include "support/figure_scene.h"
#include "support/glyph_file_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/role_fixtures.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/display_target.h"

// The figure renderer (media/role_appearance.h, whose part caches' names clash with the own role's).
extern Tmainrole* mainrole;

namespace {

// Two NPCs with records: 4100 with head picture 12, 4200 with figure 123 and no head picture; the double
// 38520 has a record too. Any other speaker has none.
TTalkWindowSources FixtureSources() {
  TTalkWindowSources sources;
  sources.Speaker = [](uint16_t npc) -> std::optional<TTalkSpeaker> {
    switch (npc) {
      case 4100:
        return TTalkSpeaker{.Name = "D", .HeadPicture = 12, .Figure = 77};
      case 4200:
        return TTalkSpeaker{.Name = "Guard", .HeadPicture = 0, .Figure = 123};
      case kDoubleSpeaker:
        return TTalkSpeaker{.Name = "Double", .HeadPicture = 5, .Figure = 9};
      default:
        return std::nullopt;
    }
  };
  sources.LineText = [](int32_t textId) { return textId == 0 ? std::string() : "D"; };
  return sources;
}

// The state of a battle of the kind showing line 2 of its script, said by the speaker; the controlled
// fighter is "Hero". (A state is large: tests make one and talk again in it.)
TQM_Fight& Talk(TQM_Fight& fight, uint8_t kind, uint16_t speaker, int32_t textId) {
  fight.WarKind = kind;
  fight.CampOne[0].Name.assign("Hero");
  fight.ShownLine = 2;
  fight.StoryScript[2] = {.Speaker = speaker, .TextId = textId};
  return fight;
}

TEST(TalkWindowLayoutTest, TheSpeakerDecidesPortraitAndName) {
  struct Case {
    const char* what;
    uint16_t speaker;
    int32_t textId;
    TTalkPortrait portrait;
    int32_t picture;
    std::string name;
  };
  const Case cases[] = {
      {"an NPC with a head picture", 4100, 900, TTalkPortrait::HeadPicture, 12, "D:"},
      {"an NPC without one shows its figure", 4200, 900, TTalkPortrait::NpcFigure, 123, "Guard:"},
      {"line 50475 keeps the NPC's name", 4100, 50475, TTalkPortrait::OwnHead, 0, "D:"},
      {"the double is the own person", kDoubleSpeaker, 900, TTalkPortrait::OwnFigure, 0, "Hero:"},
      {"the double's line 50475", kDoubleSpeaker, 50475, TTalkPortrait::OwnHead, 0, "Hero:"},
      {"the narrator", kNarrator, 900, TTalkPortrait::OwnHead, 0, "Hero:"},
      {"an NPC without a record", 4300, 900, TTalkPortrait::OwnHead, 0, "Hero:"},
  };
  const auto fight = std::make_unique<TQM_Fight>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto layout = LayOutTalkWindow(Talk(*fight, 3, c.speaker, c.textId), true, FixtureSources());
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->Portrait, c.portrait);
    EXPECT_EQ(layout->Picture, c.picture);
    EXPECT_EQ(layout->Name, c.name);
    // The line follows the name's bytes, ten pixels each, the colon left out.
    EXPECT_EQ(layout->TextX, 220 + 10 * static_cast<int32_t>(c.name.size() - 1));
    EXPECT_EQ(layout->Text, "D");
  }
}

TEST(TalkWindowLayoutTest, OnlyTheTalkingKindsShowItAndOnlyWithTheFlag) {
  const auto fight = std::make_unique<TQM_Fight>();
  for (int32_t kind = 0; kind <= 40; ++kind) {
    Talk(*fight, static_cast<uint8_t>(kind), 4100, 900);
    const bool talking = kind == 3 || kind == 6 || kind == 9 || kind == 18 || kind == 32;
    EXPECT_EQ(LayOutTalkWindow(*fight, true, FixtureSources()).has_value(), talking) << kind;
    EXPECT_FALSE(LayOutTalkWindow(*fight, false, FixtureSources()).has_value()) << kind;
  }
  // A shown line past the script's 65 entries shows nothing rather than reading beyond it.
  Talk(*fight, 3, 4100, 900);
  fight->ShownLine = 200;
  EXPECT_FALSE(LayOutTalkWindow(*fight, true, FixtureSources()).has_value());
}

// An NPC without a head picture stands in the figure box: its standing frame facing the viewer (a 4 x 2
// frame, transparent in its first column, whose record puts it at (x + 5, y - 52)) from (60, 570).
TEST(TalkWindowFigureTest, AnNpcWithoutAHeadPictureShowsItsStandingFigure) {
  RoleScene scene;
  PartEntryFixture part = MakeTinyPart(1, 4, 2, 0x0400);
  for (PartFrameFixture& f : part.frames)
    for (size_t i = 0; i < f.indices.size(); i += 4) f.indices[i] = 0;
  scene.AddFigure(123, 2, part);
  ScopedGlobal<Tmainrole> roleSlot{mainrole, &scene.Make()};
  TDXDraw display;
  display.Initialize(800, 600);
  ScopedGlobal<TDXDraw> displaySlot{DXDraw, &display};
  display.Surface().Fill(0);
  const auto fight = std::make_unique<TQM_Fight>();
  TMyImage sheet;
  DrawTalkWindow(sheet, Talk(*fight, 3, 4200, 900), true, FixtureSources());

  TDirectDrawSurface& back = display.Surface();
  Tqo_MemSur view;
  view.pixels = back.Row(0);
  view.width = back.Width();
  view.height = back.Height();
  view.pitch = back.Pitch();
  EXPECT_TRUE(ShowsParts(view, {Whole(TinyColour(0x0400, 5, 0), 66, 518, 3, 2)}, "talk_npc_figure"));
}

// The window drawn onto an 800 x 600 back surface: the panel "TalkWin1" (8 x 2 with a transparent
// pixel), the head pictures "f12", "hbd302" (a man's face 2) and "hgd302" (a woman's), the fixture
// glyphs ('D' is one pixel at its cell's top left).
class TalkWindowDrawTest : public ::testing::Test {
 protected:
  static constexpr uint16_t kPanel = 0x1234, kHead12 = 0x2345, kManHead = 0x3456, kWomanHead = 0x4567;

  static std::string Solid(int32_t w, int32_t h, uint16_t colour) {
    return MakePicture16Entry(w, h, std::vector<uint16_t>(static_cast<size_t>(w * h), colour));
  }
  static void SetUpTestSuite() {
    root_ = new ScratchDir;
    WriteFixtureGlyphFiles(*root_, 0);
    std::vector<uint16_t> panel(16, kPanel);
    panel[1] = 0;
    root_->Write("pic/menu.mrg", MakeMrgArchive({{"TalkWin1", MakePicture16Entry(8, 2, panel)},
                                                 {"f12", Solid(3, 3, kHead12)},
                                                 {"hbd302", Solid(3, 3, kManHead)},
                                                 {"hgd302", Solid(3, 3, kWomanHead)}}));
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  void SetUp() override {
    ResourceRoot = root_->Path();
    Machine().headless = true;
    Machine().rgb555Display = false;
    Machine().freeVideoMemoryKb = 65536;
    GlyphChineseType = 0;
    LoadGlyphFiles();
    display_.Initialize(800, 600);
    DXDraw = &display_;
    MakeInterfacePictureStore(display_.DDraw(), 0, 2);
    MakeTextRenderer(display_.DDraw(), 2);
    role_->Sex = 1;
    role_->HeadNumber = 2;
  }
  void TearDown() override {
    FreeTextRenderer();
    FreeInterfacePictureStore();
    DXDraw = nullptr;
    display_.Finalize();
    FreeGlyphFiles();
    ResourceRoot = savedRoot_;
    Machine() = savedMachine_;
    GBOrder = savedGbOrder_;
  }

  uint16_t Pixel(int32_t x, int32_t y) { return display_.Surface().Row(y)[x]; }
  int32_t DrawnPixels() {
    int32_t n = 0;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) n += Pixel(x, y) != 0 ? 1 : 0;
    return n;
  }
  void Draw(const TQM_Fight& fight, bool talkOn = true) {
    display_.Surface().Fill(0);
    DrawTalkWindow(sheet_, fight, talkOn, FixtureSources());
  }

  static ScratchDir* root_;
  std::string savedRoot_ = ResourceRoot;
  MachineFacts savedMachine_ = Machine();
  std::array<uint16_t, kGbOrderCount> savedGbOrder_ = GBOrder;
  TDXDraw display_;
  TMyImage sheet_;
  std::unique_ptr<TQM_Fight> fight_ = std::make_unique<TQM_Fight>();
  std::unique_ptr<Tqo_Role> role_ = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot_{qo_Role, role_.get()};
};

ScratchDir* TalkWindowDrawTest::root_ = nullptr;

TEST_F(TalkWindowDrawTest, AnNpcLineShowsPanelHeadPictureNameAndLine) {
  Draw(Talk(*fight_, 3, 4100, 900));
  EXPECT_EQ(Pixel(0, 460), kPanel);
  EXPECT_EQ(Pixel(1, 460), 0) << "the panel is drawn transparent";
  EXPECT_EQ(Pixel(7, 461), kPanel);
  EXPECT_EQ(Pixel(0, 400), kHead12);
  EXPECT_EQ(Pixel(2, 402), kHead12);
  // "D:" at (220, 500), the line "D" ten pixels on.
  EXPECT_EQ(Pixel(220, 500), kColourYellow);
  EXPECT_EQ(Pixel(230, 500), kColourYellow);
  EXPECT_EQ(DrawnPixels(), 15 + 9 + 2);
}

TEST_F(TalkWindowDrawTest, TheOwnHeadPortraitBySexAndFaceNumber) {
  struct Case {
    uint8_t sex, face;
    uint16_t drawn;  // at (0, 400); 0 none
  };
  const Case cases[] = {{1, 2, kManHead},
                        {2, 129, kWomanHead},
                        // Outside the portrait table: no portrait, the rest of the window as ever.
                        {2, 2, 0},
                        {1, 40, 0},
                        {0, 2, 0},
                        {3, 2, 0}};
  Talk(*fight_, 9, kNarrator, 50475);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.sex} << " " << int{c.face});
    role_->Sex = c.sex;
    role_->HeadNumber = c.face;
    Draw(*fight_);
    EXPECT_EQ(Pixel(0, 400), c.drawn);
    EXPECT_EQ(Pixel(0, 460), kPanel);
    // "Hero:": the line after its four bytes.
    EXPECT_EQ(Pixel(260, 500), kColourYellow);
  }
}

TEST_F(TalkWindowDrawTest, NothingIsDrawnWithoutTheFlagOrInAnotherKind) {
  for (const uint8_t kind : {3, 6, 9, 18, 32}) {
    Draw(Talk(*fight_, kind, 4100, 900), false);
    EXPECT_EQ(DrawnPixels(), 0) << int{kind};
    Draw(*fight_, true);
    EXPECT_EQ(Pixel(0, 460), kPanel) << int{kind};
  }
  Draw(Talk(*fight_, 1, 4100, 900), true);
  EXPECT_EQ(DrawnPixels(), 0);
}

// The director's entry draws with the game's NPC table and its own talk flag, which is the battle
// engine's story flag and starts each battle cleared.
TEST_F(TalkWindowDrawTest, TheDirectorsTalkFlagIsTheStoryFlagAndDrawsTheWindow) {
  const NpcTable savedTable = NpcMainTable;
  const uint16_t savedIndex = NpcIndexOfId[4100];
  NpcRecord& record = NpcMainTable.Records[7];
  record = {};
  record.id = 4100;
  record.name.assign("D");
  record.portrait = 12;
  NpcIndexOfId[4100] = 7;
  {
    ScopedBattleDirector director;
    MakeBattleSurfaces();
    director->BattleKind = 3;
    director->ResetForBattle();
    TQM_Fight& fight = *director->Fight();
    fight.WarKind = 3;
    fight.ShownLine = 0;
    fight.StoryScript[0] = {.Speaker = 4100, .TextId = 900};

    display_.Surface().Fill(0);
    director->DrawTalkWindow();
    EXPECT_EQ(DrawnPixels(), 0);

    BattleSurroundings().SetStoryMode(true);
    EXPECT_EQ(director->TalkOn, 1);
    director->DrawTalkWindow();
    EXPECT_EQ(Pixel(0, 460), kPanel);
    EXPECT_EQ(Pixel(0, 400), kHead12);
    EXPECT_EQ(Pixel(220, 500), kColourYellow);

    director->ResetForBattle();
    EXPECT_FALSE(BattleSurroundings().StoryMode()) << "a new battle does not start in the story";
    FreeBattleSurfaces();
    FreeBattlePictureStore();
  }
  NpcMainTable = savedTable;
  NpcIndexOfId[4100] = savedIndex;
}

}  // namespace
