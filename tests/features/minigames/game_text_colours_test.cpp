// The texts of the scene games drawn with the glyph renderer onto the frame's canvas: each shows its texts
// in their own colour (yellow, cyan, red, the pink start line) on no back colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "features/minigames/arrow_dodge.h"
#include "features/minigames/bird_catch.h"
#include "features/minigames/dirt_dolls.h"
#include "features/minigames/drink_wine.h"
#include "features/minigames/eagle_ride.h"
#include "features/minigames/flap_fly.h"
#include "features/minigames/hit_light.h"
#include "features/minigames/hospital_game.h"
#include "features/minigames/inter_force.h"
#include "features/minigames/jigsaw_game.h"
#include "features/minigames/kill_assassin.h"
#include "features/minigames/pass_river.h"
#include "features/minigames/rising_stones.h"
#include "media/glyph_files.h"
#include "media/mem_pictures.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "support/glyph_file_writer.h"
#include "support/mini_game_host.h"
#include "support/scoped_global.h"

namespace {

// Paints scene games straight after construction, without a scene controller or a clock, and
// counts the pixels of one 16-bit colour in the rectangle where a text should stand. The fixture
// provides generated glyph fonts, a text renderer on an 800 by 600 display and a canvas of that
// size, which the games reach through FrameCanvas. A single table-driven test walks through the
// games, so a new text needs just one more row.
class GameTextColourTest : public TMiniGameHost {
 protected:
  void SetUp() override {
    TMiniGameHost::SetUp();
    // Copied before headless is set, because TearDown writes this copy back; taken later, it would
    // carry the changed flag into the tests that follow.
    savedMachine_ = Machine();
    Machine().headless = true;
    // Every glyph inked, so that each text leaves pixels of its colour.
    GlyphFontWriter small(GlyphFontKind::Small);
    GlyphFontWriter large(GlyphFontKind::Large);
    small.FillWithNoise(3);
    large.FillWithNoise(5);
    // The fonts must be on disk before LoadGlyphFiles runs, and the renderer is made last, from
    // the initialized display's DDraw.
    WriteGlyphFiles(h.root, 0, small, large);
    display_.Initialize(800, 600);
    GlyphChineseType = 0;
    LoadGlyphFiles();
    MakeTextRenderer(display_.DDraw(), 0);
    canvas_.SetSize(800, 600);
  }
  void TearDown() override {
    // Undoes SetUp backwards: the renderer was made from the display's DDraw, so it goes before
    // the display is finalized.
    FreeTextRenderer();
    FreeGlyphFiles();
    display_.Finalize();
    Machine() = savedMachine_;
    TMiniGameHost::TearDown();
  }
  // The canvas's pixels of the colour inside the rectangle.
  int32_t CountOf(uint16_t colour, const TRect& area) {
    int32_t count = 0;
    for (int32_t y = area.Top; y < area.Bottom; ++y) {
      const uint16_t* row = canvas_.Row(y);
      count += static_cast<int32_t>(std::count(row + area.Left, row + area.Right, colour));
    }
    return count;
  }

  Tqo_PlainPic canvas_;
  // Declared after canvas_, so it is destroyed first and the canvas outlives the scope that holds
  // its address.
  ScopedGlobal<Tqo_PlainPic> canvasScope_{FrameCanvas, &canvas_};

 private:
  TDXDraw display_;
  MachineFacts savedMachine_;
};

TEST_F(GameTextColourTest, OpeningTextsShowInTheirOwnColours) {
  struct Case {
    const char* game;
    // A factory rather than a finished game: each case builds its own when its turn comes, after
    // SetUp has run.
    std::function<std::unique_ptr<TSceneMiniGame>()> make;
    uint16_t colour;
    TRect area;  // where the text of that colour stands
  };
  // One row checks one colour in one rectangle, so a game with texts in two colours or places has
  // two rows.
  const std::vector<Case> cases = {
      {"dirt dolls: the countdown", [] { return std::make_unique<Tmav_FindDirtDollGame>(); }, 0xFFE0,
       TRect{240, 180, 560, 280}},
      {"river crossing: the rules", [] { return std::make_unique<Tmav_PassRiver>(); }, 0x07FF,
       TRect{150, 120, 670, 320}},
      {"river crossing: the start line", [] { return std::make_unique<Tmav_PassRiver>(); }, 0xF81F,
       TRect{280, 330, 800, 360}},
      {"internal force: the rules", [] { return std::make_unique<Tmav_InterForce>(); }, 0xFFE0,
       TRect{240, 200, 570, 330}},
      {"internal force: the start line", [] { return std::make_unique<Tmav_InterForce>(); }, 0xF81F,
       TRect{280, 330, 480, 360}},
      {"assassins: the rules", [] { return std::make_unique<Tmav_KillAssassin>(); }, 0xFFE0,
       TRect{240, 200, 570, 330}},
      {"eagle ride: the countdown", [] { return std::make_unique<TBigEagle>(); }, 0x07FF,
       TRect{640, 430, 700, 460}},
      {"eagle ride: the stage", [] { return std::make_unique<TBigEagle>(); }, 0x07FF,
       TRect{640, 30, 720, 60}},
      {"hospital: the help lines", [] { return std::make_unique<TLir_Hos>(); }, 0xFFE0,
       TRect{480, 395, 700, 465}},
      {"hospital: the seconds left", [] { return std::make_unique<TLir_Hos>(); }, 0xF800,
       TRect{375, 395, 440, 430}},
      {"jigsaw: the seconds left", [] { return std::make_unique<TDox_Jigsaw>(1); }, 0xFFE0,
       TRect{690, 5, 760, 35}},
      {"arrow dodging: the won game",
       [] {
         auto game = std::make_unique<TEnemyFight>();
         // Sets the won state directly, with no frames run to get there.
         game->countdown = 0;
         return game;
       },
       0xFFE0, TRect{360, 400, 460, 430}},
      {"drinking: the challenge", [] { return std::make_unique<TLir_DrinkWine>(); }, 0xFFE0,
       TRect{200, 40, 720, 75}},
      {"fly flapping: the dead flies", [] { return std::make_unique<Txt_FlapFly>(); }, 0xFFE0,
       TRect{145, 400, 260, 425}},
      {"bird catching: the announcement", [] { return std::make_unique<TBird>(1, 1, 5); }, 0x07FF,
       TRect{295, 200, 600, 230}},
      {"acupoints: the opening line", [] { return std::make_unique<THitLight>(3, false); }, 0x001F,
       TRect{320, 200, 480, 235}},
      {"rising stones: the won game",
       [] {
         auto game = std::make_unique<TFlyStone>();
         game->countdown = 0;
         return game;
       },
       0x001F, TRect{355, 240, 460, 270}},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since every row fails at the same EXPECT.
    SCOPED_TRACE(c.game);
    // Wipes the previous game's pixels. The internal force rules and the assassins' rules share
    // colour 0xFFE0 and the same rectangle, so leftovers of the first could satisfy the second.
    for (int32_t y = 0; y < canvas_.height; ++y) std::fill_n(canvas_.Row(y), canvas_.width, uint16_t{0});
    const std::unique_ptr<TSceneMiniGame> game = c.make();
    game->Paint();
    EXPECT_GT(CountOf(c.colour, c.area), 100);
  }
}

}  // namespace
