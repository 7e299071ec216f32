// The overlays over persons as drawn on the 800 x 600 screen surface of the null backend: status icons,
// bubbles with the face effect, emotes, the additive hit effects, fight marks, name-plate badges, and one
// whole overlay frame by its checksum.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/overlay_drawing.h"
#include "actors/persons/person_paint_hooks.h"
#include "actors/persons_fixture.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "common/timers.h"
#include "media/display_pixels.h"
#include "media/mem8bit.h"
#include "media/resource_root.h"
#include "media/role_appearance.h"
#include "media/role_drawing.h"
#include "media/text_renderer.h"
#include "services/scene_services.h"
#include "support/display_bench.h"
#include "support/figure_scene.h"
#include "support/glyph_file_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/surface_pictures.h"
#include "support/test_dirs.h"
#include "ui/interface_pictures.h"
#include "ui/scene_object.h"

namespace {

// A strip of `frames` frames side by side, frame k filled with colour base + k.
std::string OverlayStrip(int32_t frames, int32_t width, int32_t height, uint16_t base) {
  std::vector<uint16_t> pixels(static_cast<size_t>(frames * width * height));
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < frames * width; ++x) {
      pixels[static_cast<size_t>(y * frames * width + x)] = static_cast<uint16_t>(base + x / width);
    }
  }
  return MakePicture16Entry(frames * width, height, pixels);
}

constexpr uint16_t kOverlayIconBase = 0x1000;
constexpr uint16_t kOverlayFaceBase = 0x2000;
constexpr uint16_t kOverlayMarkBase = 0x3000;
constexpr uint16_t kOverlayEmoteBase = 0x4000;
constexpr uint16_t kOverlayBadgeA = 0x5001;
constexpr uint16_t kOverlayBadgeB = 0x5002;
// The checksum of the whole overlay frame, taken once the picture was checked by eye.
constexpr uint32_t kOverlayFrameChecksum = 1138062935u;

class PersonOverlayDrawingTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    UsePictures({{"fgt001", OverlayStrip(6, 80, 60, kOverlayIconBase)},
                 {"ptface1", OverlayStrip(4, 88, 88, kOverlayFaceBase)},
                 {"FGT002", OverlayStrip(6, 80, 40, kOverlayMarkBase)},
                 {"fce003", OverlayStrip(4, 88, 88, kOverlayEmoteBase)},
                 {"badge2", OverlayStrip(1, 2, 2, kOverlayBadgeA)},
                 {"badge5", OverlayStrip(1, 2, 2, kOverlayBadgeB)}});
    world_ = std::make_unique<PersonsWorld>();
    world_->scene.mode = smTileMap;
    world_->persons->SharedPictureIds[0] = FindInterfacePictureId("fgt001");
    // The standing body of model 1, so that plates have a body to stand over.
    // The renderer reads its archives from a root of its own; the other pictures stay under root_.
    const std::string root = ResourceRoot;
    roles_ = std::make_unique<RoleScene>();
    roles_->Add("role\\boy01.mrg", "role\\m10000.cp7", MakeTinyPart(1, 4, 4));
    rendererSlot_ = std::make_unique<ScopedGlobal<Tmainrole>>(mainrole, &roles_->Make());
    ResourceRoot = root;
  }
  void TearDown() override {
    world_.reset();
    rendererSlot_.reset();
    roles_.reset();
    CloseDisplay();
  }
  // A person of body model 1 standing at (x, y).
  Tqo_Man& At(int32_t id, int32_t x, int32_t y) {
    Tqo_Man& person = world_->Person(id);
    person.PlaceAt(x, y, 4);
    person.SetProfession(1);
    return person;
  }
  TDirectDrawSurface& Screen() { return display_.Surface(); }
  // Whether any pixel of the rectangle has the colour.
  bool AnyPixel(int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t colour) {
    for (int32_t y = top; y < bottom; ++y) {
      for (int32_t x = left; x < right; ++x) {
        if (Pixel(x, y) == colour) return true;
      }
    }
    return false;
  }
  bool Blank() { return !AnyPixelOtherThan(0); }
  bool AnyPixelOtherThan(uint16_t colour) {
    for (int32_t y = 0; y < 600; ++y) {
      for (int32_t x = 0; x < 800; ++x) {
        if (Pixel(x, y) != colour) return true;
      }
    }
    return false;
  }

  ScratchDir root_;
  std::unique_ptr<PersonsWorld> world_;
  std::unique_ptr<RoleScene> roles_;
  std::unique_ptr<ScopedGlobal<Tmainrole>> rendererSlot_;
};

TEST_F(PersonOverlayDrawingTest, KindTwoShowsSixFramesOfItsIconScaledToFortyByThirty) {
  Tqo_Man& person = At(30, 400, 300);
  person.KindAndStatus = 2;
  person.IconTime = FrameTick;
  person.DrawStatusIcon(100, 50, Screen());
  // Screen point (300, 250): the icon covers (284, 130) .. (324, 160).
  EXPECT_EQ(Pixel(284, 130), kOverlayIconBase);
  EXPECT_EQ(Pixel(323, 159), kOverlayIconBase);
  EXPECT_EQ(Pixel(324, 130), 0);
  EXPECT_EQ(Pixel(284, 160), 0);
  for (int32_t frame = 1; frame <= 6; ++frame) {
    FrameTick += 241;
    person.DrawStatusIcon(100, 50, Screen());
    EXPECT_EQ(Pixel(300, 140), kOverlayIconBase + frame % 6) << frame;
  }
}

TEST_F(PersonOverlayDrawingTest, KindsWithoutAnIconOrPastTheTableDrawNothing) {
  for (uint8_t kind : {0, 1, 10, 14, 16, 40, 63}) {
    Tqo_Man& person = At(30, 400, 300);
    person.KindAndStatus = kind;
    person.IconFrame = 5;
    person.DrawStatusIcon(0, 0, Screen());
    EXPECT_TRUE(Blank()) << int{kind};
  }
  Tqo_Man& sailor = At(31, 400, 300);
  sailor.KindAndStatus = 2;
  sailor.ShipId = 5;
  sailor.DrawStatusIcon(0, 0, Screen());
  EXPECT_TRUE(Blank()) << "aboard a ship only the ship's own person shows kind 2";
}

TEST_F(PersonOverlayDrawingTest, TheBubbleNameIsRedForACrimeAndTheFaceEffectRunsFifteenSeconds) {
  Tqo_Man& person = At(30, 400, 300);
  person.SetName("BBB");
  person.MoralValue = 500;
  person.CrimeValue = 1;
  person.Say("DD", false);
  person.DrawBubble(0, 0, Screen());
  // The name from (327, 190), the text from (323, 208).
  EXPECT_TRUE(AnyPixel(327, 190, 360, 206, 0xF800));
  EXPECT_FALSE(AnyPixel(327, 190, 360, 206, 0xFFFF));
  EXPECT_TRUE(AnyPixel(323, 208, 360, 226, 0xFFFF));

  Screen().Fill(0);
  person.FaceEffectRequest = 1;
  const uint32_t start = FrameTick;
  for (uint32_t t : {0u, 199u, 200u, 400u, 600u, 800u}) {
    FrameTick = start + t;
    person.DrawBubble(0, 0, Screen());
    EXPECT_EQ(Pixel(350, 100), kOverlayFaceBase + t / 200 % 4) << t;
  }
  EXPECT_EQ(person.FaceEffectRequest, 0);
  FrameTick = start + 14999;
  person.DrawBubble(0, 0, Screen());
  EXPECT_EQ(person.FaceEffectRunning, 1);
  FrameTick = start + 15000;
  Screen().Fill(0);
  person.BubbleText.clear();
  person.DrawBubble(0, 0, Screen());
  EXPECT_EQ(person.FaceEffectRunning, 0);
  EXPECT_TRUE(Blank());
}

// The bubble's name and text lie on a darkened backdrop in a light frame, from (319, 186) below the
// bubble's corner; the ground beside it keeps its colour.
TEST_F(PersonOverlayDrawingTest, TheBubbleTextLiesOnADarkenedFramedBackdrop) {
  constexpr uint16_t kGround = 0x4C0A;
  constexpr uint16_t kDarkened = (kGround >> 1) & 0x7BEF;
  Screen().Fill(kGround);
  Tqo_Man& person = At(30, 400, 300);
  person.SetName("BBB");
  person.Say("DD", false);
  person.DrawBubble(0, 0, Screen());
  EXPECT_EQ(Pixel(319, 186), kBubbleFrameColour);
  EXPECT_EQ(Pixel(319, 227), kBubbleFrameColour) << "one line of text under the name";
  EXPECT_EQ(Pixel(321, 188), kDarkened);
  EXPECT_EQ(Pixel(321, 226), kDarkened);
  EXPECT_EQ(Pixel(318, 200), kGround);
  EXPECT_EQ(Pixel(321, 228), kGround);
  EXPECT_TRUE(AnyPixel(323, 208, 360, 226, 0xFFFF)) << "the text over it";
  // A text longer than the wrap width takes as many lines as it wraps into.
  Screen().Fill(kGround);
  person.Say(std::string(30, 'D'), false);
  person.DrawBubble(0, 0, Screen());
  EXPECT_EQ(Pixel(321, 226 + 18), kDarkened);
  EXPECT_EQ(Pixel(319, 227 + 18), kBubbleFrameColour);
}

// The backdrop against its rule, pixel by pixel over the whole screen: inside the rectangle each
// channel halved, its outermost rows and columns the frame colour, wherever they are seen: inside the
// screen, cut by each edge, one to three pixels wide or tall, and wholly outside.
TEST_F(PersonOverlayDrawingTest, TheBackdropHalvesTheInsideAndFramesItWhereSeen) {
  TDirectDrawSurface& screen = Screen();
  const int32_t w = screen.Width(), h = screen.Height();
  const auto ground = [](int32_t x, int32_t y) { return static_cast<uint16_t>(x * 7919 + y * 104729); };
  const TRect cases[] = {{100, 50, 228, 96},        {-5, 10, 40, 30}, {w - 30, -4, w + 9, 20},
                         {300, h - 3, 340, h + 40}, {-20, -20, 1, 2}, {-20, 5, 2, 9},
                         {50, 60, 51, 70},          {50, 60, 52, 61}, {70, 80, 73, 83},
                         {w, 0, w + 10, 10}};
  for (const TRect& rect : cases) {
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) screen.Row(y)[x] = ground(x, y);
    DrawBubbleBackdrop(screen, rect);
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        uint16_t expected = ground(x, y);
        if (x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom) {
          const bool frame = x == rect.Left || x == rect.Right - 1 || y == rect.Top || y == rect.Bottom - 1;
          expected = frame ? kBubbleFrameColour : static_cast<uint16_t>((expected >> 1) & 0x7BEF);
        }
        ASSERT_EQ(screen.Row(y)[x], expected)
            << "rectangle " << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom
            << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(PersonOverlayDrawingTest, EmotesAndFightMarksRunTheirFramesThenHide) {
  Tqo_Man& person = At(30, 400, 300);
  person.ShowEmote(2, 0);
  EXPECT_EQ(person.EmotePicture, FindInterfacePictureId("fce003"));
  const uint32_t start = FrameTick;
  FrameTick = start + 250;
  person.DrawEmoteAndEffects(0, 0, Screen());
  EXPECT_EQ(Pixel(350, 100), kOverlayEmoteBase + 2);
  FrameTick = start + 4001;
  person.DrawEmoteAndEffects(0, 0, Screen());
  EXPECT_EQ(person.EmoteShown, 0);

  person.ShowFightMark();
  FrameTick = start + 4001 + 125;
  Screen().Fill(0);
  person.DrawFightMark(0, 0, Screen());
  EXPECT_EQ(Pixel(360, 160), kOverlayMarkBase + 1);
  person.KindAndStatus = 10;
  Screen().Fill(0);
  person.DrawFightMark(0, 0, Screen());
  EXPECT_TRUE(Blank()) << "kind 10 shows no mark";
  FrameTick = start + 4001 + 8001;
  person.KindAndStatus = 0;
  person.DrawFightMark(0, 0, Screen());
  EXPECT_EQ(person.FightMarkShown, 0);
  EXPECT_TRUE(Blank());
}

TEST_F(PersonOverlayDrawingTest, HitEffectsAddOntoTheScreenAboveTheControlPanelOnly) {
  // Effect A of shot kind 1: frames of 100 x 110 one below the other, every pixel 0x0821.
  Picture8Entry sheet{.width = 100, .height = 110 * 15, .palette = {0, 0x0821}};
  sheet.packed = PackPicture8Rows(std::vector<uint8_t>(100 * 110 * 15, 1), sheet.width, sheet.height);
  root_.Write("pic/ItemNpc1.mrg", MakeMrgArchive({{"year9201", sheet.Bytes()}}));
  world_->persons->LastShotKind = 1;
  world_->persons->ShowHitEffectA(world_->persons->IndexOfId(At(30, 400, 540).PersonId));
  Tqo_Man& person = *world_->persons->FindMan(30);
  Screen().Fill(0xF81F);
  person.DrawEmoteAndEffects(0, 0, Screen());
  // The frame lands on (350, 440) .. (450, 550); rows from 490 on belong to the control panel.
  EXPECT_EQ(Pixel(350, 440), 0xF83F) << "red saturates, green and blue add";
  EXPECT_EQ(Pixel(449, 489), 0xF83F);
  EXPECT_EQ(Pixel(400, 490), 0xF81F);
  EXPECT_EQ(Pixel(349, 440), 0xF81F);
  FrameTick = person.EffectStart + 15001;
  person.DrawEmoteAndEffects(0, 0, Screen());
  EXPECT_EQ(person.EffectBits & 1, 0);
}

TEST_F(PersonOverlayDrawingTest, BadgesOfTwoRankingPlacesStandAtTheFirstTwoOffsets) {
  Tqo_Man& person = At(30, 400, 300);
  world_->players->FindPlayer(30)->OrgId = 77;
  ActorHooks.rankingPlaceGuild = [](int32_t place) -> uint16_t { return place == 2 || place == 5 ? 77 : 9; };
  ActorHooks.rankingBadgePicture = [](int32_t place) {
    return FindInterfacePictureId(place == 2 ? "badge2" : "badge5");
  };
  person.DrawNamePlate(0, 0, Screen());
  // Row base 300 - 92; place 5 is badge number 2 at (-5, -78), place 2 number 1 at (-28, -78).
  EXPECT_EQ(Pixel(395, 130), kOverlayBadgeB);
  EXPECT_EQ(Pixel(372, 130), kOverlayBadgeA);
}

// A plate stands over a body: a person whose looks have not come (no body model) or whose body
// pictures the renderer cannot find gets none until they are there.
TEST_F(PersonOverlayDrawingTest, APlateWaitsForTheBodyItStandsOver) {
  Tqo_Man& person = At(30, 400, 300);
  person.SetName("BBB");
  struct Case {
    const char* name;
    uint8_t model;
    bool plate;
  };
  const Case cases[] = {{"no looks yet", 0, false},
                        {"a model whose body is missing", 3, false},
                        {"a body the renderer has", 1, true}};
  for (const Case& c : cases) {
    person.SetProfession(c.model);
    Screen().Fill(0);
    person.DrawNamePlate(0, 0, Screen());
    // The name line, second below the empty second name: (360, 300 - 100).
    EXPECT_EQ(AnyPixelOtherThan(0), c.plate) << c.name;
    EXPECT_EQ(AnyPixel(360, 200, 400, 215, 0xFFE0), c.plate) << c.name;
  }
  // Persons drawn as figures (ids 100..400) have their body whatever the model byte says.
  Tqo_Man& figure = At(150, 400, 300);
  figure.SetName("BBB");
  figure.SetProfession(0);
  Screen().Fill(0);
  figure.DrawNamePlate(0, 0, Screen());
  EXPECT_TRUE(AnyPixelOtherThan(0));
  ScopedGlobal<Tmainrole> noRenderer(mainrole, nullptr);
  Screen().Fill(0);
  person.DrawNamePlate(0, 0, Screen());
  EXPECT_TRUE(Blank()) << "nothing draws bodies without the renderer";
}

TEST_F(PersonOverlayDrawingTest, RiderPlatesTakeTheLaterBadgeOffsetsAndStandOnTheRidePicture) {
  Tqo_Man& rider = At(30, 400, 300);
  world_->players->FindPlayer(30)->OrgId = 77;
  ActorHooks.rankingBadgePicture = [](int32_t place) {
    return FindInterfacePictureId(place == 2 ? "badge2" : "badge5");
  };
  // Places 2 and 1 (visited downward): badge numbers 10 (-40, -60) and 9 (-18, -78), row base 300 - 92.
  ActorHooks.rankingPlaceGuild = [](int32_t place) -> uint16_t { return place <= 2 ? 77 : 0; };
  rider.VehicleId = 300;
  rider.DrawRiderPlate(100, 50, Screen());
  EXPECT_EQ(Pixel(400 - 40, 300 - 92 - 60), kOverlayBadgeA) << "vehicles up to 500: the plain map point";
  EXPECT_EQ(Pixel(400 - 18, 300 - 92 - 78), kOverlayBadgeB);
  Screen().Fill(0);
  rider.VehicleId = 501;
  rider.DrawRiderPlate(100, 50, Screen());
  EXPECT_EQ(Pixel(300 - 40, 250 - 92 - 60), kOverlayBadgeA) << "other vehicles: the view point";
  // Six places: place 6 would be number 6 + 8, past the offset table, and is left out.
  ActorHooks.rankingPlaceGuild = [](int32_t place) -> uint16_t { return place <= 6 ? 77 : 0; };
  ActorHooks.rankingBadgePicture = [](int32_t place) {
    return FindInterfacePictureId(place == 6 ? "badge2" : "badge5");
  };
  Screen().Fill(0);
  rider.DrawRiderPlate(100, 50, Screen());
  EXPECT_FALSE(AnyPixel(0, 0, 800, 600, kOverlayBadgeA));
  EXPECT_TRUE(AnyPixel(0, 0, 800, 600, kOverlayBadgeB));
}

TEST_F(PersonOverlayDrawingTest, TheOwnRacerGetsASpeedBarColouredBySpeed) {
  auto role = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot(qo_Role, role.get());
  qo_Role->SetOwnId(1);
  Tqo_Man& own = *world_->persons->EnterScene(400, 300);
  own.SetProfession(1);
  own.SceneId = 6457;
  role->RaceFlag = 1;
  // No title lines: the second name at 300 - 118, the bar 56 lower from x 360.
  const int32_t barY = 300 - 118 + 56;
  for (const auto& [speed, colour] : {std::pair{10, 0x07E0}, std::pair{6, 0xFFE0}, std::pair{5, 0xF800}}) {
    role->RaceSpeed = static_cast<uint8_t>(speed);
    Screen().Fill(0);
    own.DrawNamePlate(0, 0, Screen());
    EXPECT_EQ(Pixel(360, barY), colour) << speed;
    EXPECT_EQ(Pixel(360 + 10 * speed - 1, barY + 2), colour) << speed;
    EXPECT_NE(Pixel(360 + 10 * speed, barY + 1), colour) << speed;
    EXPECT_NE(Pixel(360, barY + 3), colour) << speed;
  }
  role->RaceFlag = 0;
  Screen().Fill(0);
  own.DrawNamePlate(0, 0, Screen());
  EXPECT_FALSE(AnyPixel(360, barY, 460, barY + 3, 0xF800)) << "no bar outside the race";
}

TEST_F(PersonOverlayDrawingTest, ThePaintPassDrawsThePersonsOverlaysThroughItsHooks) {
  Tqo_Man& person = At(30, 400, 300);
  person.KindAndStatus = 2;
  person.IconTime = FrameTick;
  person.ShowFightMark();
  Tqo_MapCtrl view;
  view.ViewX = 100;
  view.ViewY = 50;
  ASSERT_TRUE(view.AddToDrawList(&person, 0, person.X, person.Y));
  FillPersonPaintHooks();
  view.PaintOverlays();
  EXPECT_EQ(Pixel(300 - 16, 250 - 120), kOverlayIconBase) << "the status icon on the screen surface";
  view.PaintPersonTops();
  EXPECT_EQ(Pixel(300 - 40, 250 - 140 + 39), kOverlayMarkBase) << "the fight mark last";
  ClearPersonPaintHooks();
  Screen().Fill(0);
  view.PaintOverlays();
  view.PaintPersonTops();
  EXPECT_TRUE(Blank()) << "no hooks once the persons are gone";
}

// A pet of the draw list, for the name pass.
class PlatePassPet : public TSceneObject {
 public:
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Pet; }
};

// The pet beside its owner has its labels where the owner's plate stands; in the name pass the plates
// are drawn after the pets' labels, so the owner's name shows over them wherever the pet stands in the
// list.
TEST_F(PersonOverlayDrawingTest, ThePlatesOfTheNamePassStayOverThePetsLabels) {
  Tqo_Man& owner = At(30, 400, 300);
  owner.SetName("BBB");
  PlatePassPet pet;
  Tqo_MapCtrl view;
  ASSERT_TRUE(view.AddToDrawList(&owner, 0, owner.X, owner.Y));
  ASSERT_TRUE(view.AddToDrawList(&pet, 0, owner.X, owner.Y + 10));
  FillPersonPaintHooks();
  MapPaintHooks.namePlatesShown = [] { return true; };
  constexpr uint16_t kLabel = 0x001F;
  MapPaintHooks.drawObjectOverlay = [this](TSceneObject& object, int32_t pass, int32_t, int32_t) {
    if (object.SceneKind() == TSceneObjectKind::Pet && pass == 4)
      FillSurfaceRect(Screen(), TRect{350, 190, 450, 220}, kLabel);
  };
  view.PaintOverlays();
  EXPECT_TRUE(AnyPixel(360, 200, 400, 215, 0xFFE0)) << "the owner's name over the label";
  EXPECT_TRUE(AnyPixel(350, 190, 450, 220, kLabel)) << "and the label round it";
  ClearPersonPaintHooks();
  MapPaintHooks.drawObjectOverlay = nullptr;
}

// FNV-1a over the surface's pixels, row by row.
uint32_t OverlayFrameChecksum(const TDirectDrawSurface& surface) {
  uint32_t hash = 2166136261u;
  for (int32_t y = 0; y < surface.Height(); ++y) {
    const uint16_t* row = surface.Row(y);
    for (int32_t x = 0; x < surface.Width(); ++x) {
      hash = (hash ^ (row[x] & 0xFF)) * 16777619u;
      hash = (hash ^ (row[x] >> 8)) * 16777619u;
    }
  }
  return hash;
}

TEST_F(PersonOverlayDrawingTest, AWholeOverlayFrameMatchesItsCheckedPicture) {
  Tqo_PlayerManager& players = *world_->players;
  Tqo_Man& chief = At(30, 300, 400);
  chief.SetName("BBB");
  players.FindPlayer(30)->SecondName.assign("AA");
  players.FindPlayer(30)->FactionId = 10;
  chief.KindAndStatus = 2;
  chief.TitleNumber = 1;
  chief.MoralValue = 400;
  chief.Say("DD", false);
  chief.ShowEmote(2, 0);
  chief.ShowFightMark();
  players.MarkedHolderId = 30;
  Tqo_Man& rogue = At(31, 600, 420);
  rogue.SetName("ADA");
  rogue.CrimeValue = 3;
  players.FindPlayer(31)->OrgId = 77;
  ActorHooks.rankingPlaceGuild = [](int32_t place) -> uint16_t { return place <= 3 ? 77 : 0; };
  ActorHooks.rankingBadgePicture = [](int32_t place) {
    return FindInterfacePictureId(place == 2 ? "badge2" : "badge5");
  };
  ActorHooks.orgName = [](uint16_t) { return std::string("DAD"); };
  FrameTick += 130;
  for (Tqo_Man* person : {&chief, &rogue}) person->DrawStatusIcon(40, 30, Screen());
  for (Tqo_Man* person : {&chief, &rogue}) person->DrawBubble(40, 30, Screen());
  for (Tqo_Man* person : {&chief, &rogue}) person->DrawEmoteAndEffects(40, 30, Screen());
  for (Tqo_Man* person : {&chief, &rogue}) person->DrawNamePlate(40, 30, Screen());
  for (Tqo_Man* person : {&chief, &rogue}) person->DrawFightMark(40, 30, Screen());
  const uint32_t checksum = OverlayFrameChecksum(Screen());
  if (checksum != kOverlayFrameChecksum) WriteBmp565("person_overlays_frame.bmp", SurfaceRows(Screen()));
  EXPECT_EQ(checksum, kOverlayFrameChecksum) << "the frame is in person_overlays_frame.bmp";
}

// The plate's title lines are found again through one memo a line: when a title goes and the lines
// under it move up, or a title's text changes, each line still shows its own text, as a plate drawn
// glyph by glyph does.
TEST_F(PersonOverlayDrawingTest, PlateTitleLinesFollowTheirTextsThroughTheirMemos) {
  Tqo_PlayerManager& players = *world_->players;
  Tqo_Man& chief = At(30, 300, 400);
  chief.SetName("BBB");
  players.FindPlayer(30)->FactionId = 10;
  players.FindPlayer(30)->OrgId = 77;
  players.MarkedHolderId = 30;
  players.WarGodId = 30;
  std::string org = "DAD";
  ActorHooks.orgName = [&org](uint16_t) { return org; };
  const auto plate = [&] {
    Screen().Fill(0);
    chief.DrawNamePlate(40, 30, Screen());
    return OverlayFrameChecksum(Screen());
  };
  const uint32_t before = plate();
  players.MarkedHolderId = 0;
  org = "ADA";
  const uint32_t throughMemos = plate();
  EXPECT_NE(throughMemos, before);
  qo_Chinese->SetTextPictureBudget(0);
  EXPECT_EQ(throughMemos, plate()) << "the same as drawn glyph by glyph";
  qo_Chinese->SetTextPictureBudget(kTextPictureBudgetBytes);
}

}  // namespace
