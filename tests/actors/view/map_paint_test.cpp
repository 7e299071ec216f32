// The map paint pass: the order of ground, sorted entries and upper layers by scene mode, which classes
// each mode draws, the Ctrl and remains-on-top passes, the ride and voyage scenes, the sea-zone editing
// request sent once per rise of the server's flag, and the overlay passes with their name-plate rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/walk_requests.h"
#include "actors/persons_fixture.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "services/actor_services.h"
#include "services/companion_services.h"
#include "services/world_object_services.h"
#include "support/catalogue_test.h"
#include "support/null_actor_services.h"
#include "support/null_companion_services.h"
#include "support/null_hud_services.h"
#include "support/null_world_object_services.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

// A thing of the draw list that is no person: its class and a name for the log.
class PaintProbe : public TSceneObject {
 public:
  // The kind given here is what SceneKind() later answers, so a single class can stand for a boat,
  // a cart or remains. The name must hold no space where a test sorts log lines by that.
  PaintProbe(TSceneObjectKind kind, std::string name, int32_t x, int32_t y)
      : kind_(kind), name_(std::move(name)), x_(x), y_(y) {}
  TSceneObjectKind SceneKind() const override { return kind_; }
  const std::string& Name() const { return name_; }
  // Enters with kind 0 and the probe's own position as sort x and sort y. The list holds the bare
  // pointer, so the probe must stay alive until the last overlay pass over that list.
  void Enter(Tqo_MapCtrl& view) { view.AddToDrawList(this, 0, x_, y_); }

 private:
  TSceneObjectKind kind_;
  std::string name_;
  int32_t x_, y_;
};

// The cast is unchecked: the object has to be a PaintProbe. Persons must not reach it; they are
// logged through the companion services and the person hooks instead.
std::string PaintProbeName(TSceneObject& object) {
  return static_cast<PaintProbe&>(object).Name();
}

// The map drawers: each call goes into the log; the ground gives the pieces the test lists.
class PaintScene : public RecordingScene {
 public:
  explicit PaintScene(std::vector<std::string>& log) : log_(log) {}
  // The parameter hides the member of the same name, so this-> is needed to reach the test's
  // pieces. They are copied, not moved, so a second paint in the same test gets the same ground
  // pieces again.
  void DrawTileGround(int32_t x, int32_t y, std::vector<TMapPiece>& pieces) override {
    log_.push_back("tile ground " + std::to_string(x) + "," + std::to_string(y));
    pieces = this->pieces;
  }
  void DrawTileObject(int32_t, int32_t, int32_t, int32_t index) override {
    log_.push_back("object " + std::to_string(index));
  }
  void DrawTileUpperLayers() override { log_.push_back("upper layers"); }
  void DrawSceneGround(int32_t x, int32_t y, std::vector<TMapPiece>& pieces) override {
    log_.push_back("scene ground " + std::to_string(x) + "," + std::to_string(y));
    pieces = this->pieces;
  }
  // Both flag values go into the log, so a test notices an element drawn with the wrong flags as
  // well as one drawn out of order.
  void DrawSceneElement(int32_t, int32_t, int32_t index, uint8_t flags, uint8_t second) override {
    log_.push_back("element " + std::to_string(index) + " flags " + std::to_string(flags) + "/" +
                   std::to_string(second));
  }
  void DrawSceneOverlays(int32_t, int32_t) override { log_.push_back("scene overlays"); }
  std::string SceneElementName(int32_t, int32_t, int32_t index) override { return names[index]; }
  void DrawRoomGround(int32_t, int32_t, std::vector<TMapPiece>& pieces) override {
    log_.push_back("room ground");
    pieces = this->pieces;
  }
  void DrawRoomPiece(int32_t, int32_t, int32_t index) override {
    log_.push_back("piece " + std::to_string(index));
  }

  // Each piece is an index, a sort x and a sort y: on a tile map {5, 1096, 1300} is listed on row
  // 1300 and comes back as "object 5".
  std::vector<TMapPiece> pieces;
  std::map<int32_t, std::string> names;

 private:
  // A reference to the test's own log, shared with the other recorders, so that calls from
  // different services stay in one true order. The log must outlive this object.
  std::vector<std::string>& log_;
};

class PaintCtrlKey : public TNullHudServices {
 public:
  bool CtrlHeld() override { return held; }
  bool held = false;
};

class PaintRide : public TNullWorldObjectServices {
 public:
  bool RideViewOn() override { return rideView; }
  bool RideSceneOn() override { return rideScene; }
  bool rideView = false;
  bool rideScene = false;
};

// Persons are seen through the last call of their body pass, the item-effect layer of the companions.
class PaintCompanions : public TNullCompanionServices {
 public:
  explicit PaintCompanions(std::vector<std::string>& log) : log_(log) {}
  // Logs one line for each call, so a person appearing twice in the expected order would mean that
  // its body was drawn twice.
  void DrawPersonLayer(Tqo_Man& person, int32_t, int32_t) override {
    log_.push_back("person " + std::to_string(person.PersonId));
  }

 private:
  std::vector<std::string>& log_;
};

class PaintCarriage : public TNullActorServices {
 public:
  int32_t CartNumber() override { return carriage; }
  int32_t carriage = 0;
};

// Ground, probes and persons reach the paint pass by different routes but all write to log_. A
// test can therefore compare one list of strings with the whole drawing order of a frame.
class MapPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The own id is set before the scene is entered, and the tests then find the own person in the
    // log as "person 7". Standing at y 1500, it sorts behind a piece on row 1300 and in front of
    // one on row 1600.
    qo_Role->SetOwnId(7);
    own_ = world_.persons->EnterScene(1400, 1500);
    ASSERT_NE(own_, nullptr);
    // With this origin the ground calls log "1000,1000", and the own person at (1400, 1500) stands
    // at (400, 500) on the screen.
    view_.ViewX = 1000;
    view_.ViewY = 1000;
    // PaintMap starts from an empty list, so the probes have to be entered again in every frame.
    // This hook does it while the list is being filled, before anything in it is drawn.
    MapPaintHooks.addGroundItems = [this](int32_t, int32_t) {
      for (auto& probe : probes_) probe->Enter(view_);
    };
    MapPaintHooks.drawListObject = [this](TSceneObject& o, int32_t, int32_t) {
      log_.push_back(PaintProbeName(o));
    };
  }
  // The hooks are global and capture this fixture. Left in place, they would call into a destroyed
  // object as soon as a later test painted.
  void TearDown() override { MapPaintHooks = {}; }

  Tqo_Man& PersonAt(int32_t id, int32_t x, int32_t y) {
    Tqo_Man& p = world_.Person(id);
    // The person is put into the scene of the own person, so own_ must be set before this is
    // called; SetUp stops with an assertion if it is not.
    p.SceneId = own_->SceneId;
    p.X = x;
    p.Y = y;
    return p;
  }
  PaintProbe& Probe(TSceneObjectKind kind, const std::string& name, int32_t x, int32_t y) {
    // Holding the probes by pointer keeps their addresses fixed while the vector grows. That
    // matters because Probe returns a reference and the draw list stores the address.
    probes_.push_back(std::make_unique<PaintProbe>(kind, name, x, y));
    return *probes_.back();
  }
  std::vector<std::string> Paint(int32_t mode) {
    scene_.mode = mode;
    // The log is emptied first, so the result covers this frame only. The mode stays set in the
    // scene, and the draw list is left filled for a following overlay pass.
    log_.clear();
    view_.PaintMap();
    return log_;
  }

  PersonsWorld world_;
  // The order of these members matters: the log comes before the recorders that keep a reference
  // to it, and each service object comes before the slot that points at it. Destruction runs
  // backwards, so every slot goes before its object.
  std::vector<std::string> log_;
  PaintScene scene_{log_};
  ScopedGlobal<TSceneServices> sceneSlot_{SceneServices, &scene_};
  PaintCtrlKey keys_;
  ScopedGlobal<THudServices> hudSlot_{HudServices, &keys_};
  PaintCompanions companions_{log_};
  ScopedGlobal<TCompanionServices> companionSlot_{CompanionServices, &companions_};
  Tqo_MapCtrl view_;
  ScopedGlobal<Tqo_MapCtrl> viewSlot_{qo_MapCtrl, &view_};
  Tqo_Man* own_ = nullptr;
  std::vector<std::unique_ptr<PaintProbe>> probes_;
};

TEST_F(MapPaintTest, TileMapDrawsGroundThenTheListBackToFrontThenTheUpperLayers) {
  PersonAt(21, 1100, 1300);
  Probe(TSceneObjectKind::GroundItem, "item", 1300, 1200);
  // Piece 5 shares row 1300 with person 21, so sort x decides: 1096 is less than 1100 and the
  // object is drawn first. Piece 6 on row 1600 comes after the own person on row 1500.
  scene_.pieces = {{5, 1096, 1300}, {6, 1200, 1600}};
  EXPECT_EQ(Paint(smTileMap),
            (std::vector<std::string>{"tile ground 1000,1000", "item", "object 5", "person 21", "person 7",
                                      "object 6", "upper layers"}));
  // The list stays readable for the overlay passes of the same frame.
  EXPECT_EQ(view_.DrawCount, 5);
}

TEST_F(MapPaintTest, SceneElementsCoverTheActorsOfTheirRow) {
  PersonAt(21, 1300, 1300);
  // The piece has x 0 while person 21 on the same row has x 1300, yet the element is expected
  // after the person. On a scene map the piece's own x therefore does not decide the order within
  // a row.
  scene_.pieces = {{3, 0, 1300}};
  EXPECT_EQ(Paint(smSceneMap),
            (std::vector<std::string>{"scene ground 1000,1000", "person 21", "element 3 flags 0/0",
                                      "person 7", "scene overlays"}));
}

TEST_F(MapPaintTest, EachModeDrawsOnlyItsClassesOfEntries) {
  using K = TSceneObjectKind;
  const std::vector<std::pair<K, std::string>> kinds = {{K::Npc, "npc"},
                                                        {K::Horse, "horse"},
                                                        {K::GroundItem, "item"},
                                                        {K::Body, "remains"},
                                                        {K::Boat, "boat"},
                                                        {K::PlacedObject, "placed"},
                                                        {K::Cart, "cart"},
                                                        {K::Pet, "pet"},
                                                        {K::Child, "child"},
                                                        {K::RiddleLantern, "riddle"},
                                                        {K::WishLantern, "wish"},
                                                        {K::SeaFacility, "facility"},
                                                        {K::PublicVehicle, "vehicle"}};
  // Each probe gets a row of its own, from 1100 to 1112, so no two of them share a sort key.
  for (size_t i = 0; i < kinds.size(); ++i)
    Probe(kinds[i].first, kinds[i].second, 1100, 1100 + static_cast<int32_t>(i));
  const auto drawn = [&](int32_t mode) {
    std::set<std::string> names;
    for (const std::string& line : Paint(mode)) {
      // Probe names are single words, while the ground, person and layer lines contain a space.
      // This test alone picks out the probes. The set drops order and repeats, as only the drawn
      // classes matter here.
      if (line.find(' ') == std::string::npos) names.insert(line);
    }
    return names;
  };
  EXPECT_EQ(drawn(smTileMap), (std::set<std::string>{"npc", "horse", "item", "remains", "boat", "placed",
                                                     "cart", "pet", "child", "vehicle"}));
  EXPECT_EQ(drawn(smSceneMap), (std::set<std::string>{"npc", "item", "remains", "placed", "cart", "pet",
                                                      "child", "riddle", "wish"}));
  const std::set<std::string> rooms{"item", "remains", "cart", "pet", "child"};
  EXPECT_EQ(drawn(smHall), rooms);
  EXPECT_EQ(drawn(smHouse), rooms);
  EXPECT_TRUE(drawn(smBattle).empty());
  // The first tile map set above lacks the facility; with this scene number the same probe is
  // drawn in the same mode.
  scene_.scene = 9857;
  EXPECT_EQ(drawn(smTileMap).count("facility"), 1u);
}

TEST_F(MapPaintTest, OnlyTheOpenMapsListNpcsAndHunters) {
  // These hooks only write a line and list nothing, so the count shows whether the pass called
  // them. In the open modes the expected 2 is one call of each.
  MapPaintHooks.addNpcs = [this](int32_t, int32_t) { log_.push_back("add npcs"); };
  MapPaintHooks.addHunters = [this](int32_t, int32_t) { log_.push_back("add hunters"); };
  const auto added = [&](int32_t mode) {
    const std::vector<std::string> log = Paint(mode);
    return std::count(log.begin(), log.end(), "add npcs") + std::count(log.begin(), log.end(), "add hunters");
  };
  EXPECT_EQ(added(smTileMap), 2);
  EXPECT_EQ(added(smSceneMap), 2);
  EXPECT_EQ(added(smHall), 0);
  EXPECT_EQ(added(smHouse), 0);
}

TEST_F(MapPaintTest, CtrlAndRemainsOnTopDrawTheirEntriesAfterTheList) {
  Probe(TSceneObjectKind::Boat, "boat", 1100, 1100);
  Probe(TSceneObjectKind::GroundItem, "item", 1100, 1200);
  Probe(TSceneObjectKind::Body, "remains", 1100, 1300);
  bool onTop = false;
  // onTop is captured by reference, so changing it below takes effect at the next paint without
  // setting the hook again.
  MapPaintHooks.remainsOnTop = [&] { return onTop; };
  keys_.held = true;
  // Under Ctrl the boat loses its place on row 1100 and is drawn after the list, whereas the item
  // is drawn twice, once in its row and once on top. Both still come before the upper layers.
  EXPECT_EQ(Paint(smTileMap), (std::vector<std::string>{"tile ground 1000,1000", "item", "remains",
                                                        "person 7", "boat", "item", "upper layers"}));
  keys_.held = false;
  onTop = true;
  // The remains move from row 1300 to behind the own person's entry on row 1500. They are drawn
  // once, not twice, and the boat is back in its place.
  EXPECT_EQ(Paint(smTileMap), (std::vector<std::string>{"tile ground 1000,1000", "boat", "item", "person 7",
                                                        "remains", "upper layers"}));
}

TEST_F(MapPaintTest, TheCarriedGroundItemIsDrawnLastAndForgotten) {
  // This probe is not put into probes_, so it never enters the draw list and can only be drawn
  // through the carried item.
  PaintProbe carried(TSceneObjectKind::GroundItem, "carried", 0, 0);
  std::vector<TObject*> drawn;
  MapPaintHooks.drawCarriedItem = [&](TObject& item) { drawn.push_back(&item); };
  view_.CarriedGroundItem = &carried;
  Paint(smSceneMap);
  EXPECT_EQ(drawn, std::vector<TObject*>{&carried});
  // The pointer is cleared by each paint, so whoever carries an item has to set it again for every
  // frame. The horse below shows that it is cleared even when nothing was drawn.
  EXPECT_EQ(view_.CarriedGroundItem, nullptr);
  PaintProbe horse(TSceneObjectKind::Horse, "horse", 0, 0);
  view_.CarriedGroundItem = &horse;  // only a ground item is drawn as carried
  Paint(smHouse);
  EXPECT_EQ(drawn.size(), 1u);
  EXPECT_EQ(view_.CarriedGroundItem, nullptr);
}

TEST_F(MapPaintTest, ARideViewDrawsTheRideSceneInsteadOfTheTileMap) {
  PaintCarriage carriage;
  PaintRide ride;
  // Declared after the two service objects, so these slots are destroyed before the locals they
  // point at.
  ScopedGlobal<TActorServices> actors(ActorServices, &carriage);
  ScopedGlobal<TWorldObjectServices> objects(WorldObjectServices, &ride);
  scene_.pieces = {{4, 0, 1200}};
  ride.rideView = true;
  carriage.carriage = 512;
  // Only the scene ground is drawn here: neither piece 4 nor the own person appears, and the tile
  // map is left out altogether.
  EXPECT_EQ(Paint(smTileMap), (std::vector<std::string>{"scene ground 1000,1000"}));
  carriage.carriage = 312;
  ride.rideScene = true;
  // Now the ground is drawn from 0,0 instead of the view's origin, and piece 4 is drawn as an
  // element. The own person is still absent.
  EXPECT_EQ(Paint(smTileMap),
            (std::vector<std::string>{"scene ground 0,0", "element 4 flags 0/0", "scene overlays"}));
  ride.rideView = false;
  // The ride scene flag is still on here, so it does not replace the tile map by itself; the ride
  // view must be on too.
  EXPECT_EQ(Paint(smTileMap).front(), "tile ground 1000,1000");
}

TEST(ShipSceneElementsTest, TheElementNumberAndTheShipStateChooseTheFlags) {
  struct Case {
    int32_t number, state, flags;
  };
  // Neither value is enough alone: element 6 gives 0 in state 3 but -1 in state 4, while element 7
  // still gives 0 in state 4. Likewise 18 and 19 differ in state 5.
  const Case cases[] = {{5025, 3, -1}, {5025, 4, -1}, {5025, 2, 0}, {1107, 0, 6}, {150, 0, 1},
                        {2250, 0, 0},  {318, 0, -1},  {6, 3, 0},    {6, 4, -1},   {7, 4, 0},
                        {18, 5, 0},    {19, 5, -1},   {1, 2, 0},    {2, 3, -1},   {40, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ShipSceneElementFlags(c.number, c.state), c.flags) << c.number << " in state " << c.state;
}

// The overlay passes over the list of the last paint.
class MapOverlayTest : public MapPaintTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because it creates the own person and the hooks that fill the
    // list; the overlay hooks are added to those.
    MapPaintTest::SetUp();
    const auto person = [this](const char* what) {
      // Returns a hook that logs the given word with the person's id. It keeps only the pointer,
      // which is sound for the string literals passed below because they last for the whole
      // program.
      return [this, what](Tqo_Man& p, int32_t, int32_t) {
        log_.push_back(std::string(what) + " " + std::to_string(p.PersonId));
      };
    };
    MapPaintHooks.drawStatusIcon = person("icon");
    MapPaintHooks.drawBubble = person("bubble");
    MapPaintHooks.drawEmoteAndEffects = person("emote");
    MapPaintHooks.drawNamePlate = person("plate");
    MapPaintHooks.drawRiderPlate = person("rider");
    MapPaintHooks.drawFightMark = person("fight");
    MapPaintHooks.drawObjectOverlay = [this](TSceneObject& o, int32_t pass, int32_t, int32_t) {
      log_.push_back(PaintProbeName(o) + " pass " + std::to_string(pass));
    };
    MapPaintHooks.runFireShows = [this](int32_t, int32_t) { log_.push_back("fire shows"); };
    MapPaintHooks.runWeddingPictures = [this](int32_t, int32_t) { log_.push_back("wedding"); };
  }
  // Works on whatever the last Paint listed, so a test must paint first. It does not change the
  // mode or repaint, and can be called again with other hooks or keys over the same list.
  std::vector<std::string> Overlays() {
    log_.clear();
    view_.PaintOverlays();
    view_.PaintPersonTops();
    return log_;
  }
};

TEST_F(MapOverlayTest, PassesWalkTheListInOrderAndPlatesFollowTheirRules) {
  own_->KindAndStatus = 14;  // no plate for this status
  PersonAt(21, 1100, 1100);
  Probe(TSceneObjectKind::Npc, "npc", 1100, 1200);
  Paint(smTileMap);
  // Each pass walks the whole list by row, 21 at 1100, the npc at 1200 and 7 at 1500, before the
  // next begins. The npc has no line in the emote pass, and "plate 7" is missing because of the
  // status set above.
  EXPECT_EQ(Overlays(),
            (std::vector<std::string>{"icon 21", "npc pass 1", "icon 7", "bubble 21", "npc pass 2",
                                      "bubble 7", "emote 21", "emote 7", "plate 21", "npc pass 4",
                                      "fire shows", "wedding", "fight 21", "fight 7"}));
  // Without name plates the name pass is skipped; under Ctrl the other classes get pass 5.
  MapPaintHooks.namePlatesShown = [] { return false; };
  keys_.held = true;
  const std::vector<std::string> ctrl = Overlays();
  EXPECT_EQ(std::count(ctrl.begin(), ctrl.end(), "npc pass 4"), 0);
  EXPECT_EQ(std::count(ctrl.begin(), ctrl.end(), "npc pass 5"), 1);
  EXPECT_EQ(std::count(ctrl.begin(), ctrl.end(), "plate 21"), 0);
}

TEST_F(MapOverlayTest, TheOverlayPassTurnsTheSignsOfPersonsInView) {
  // The trailing underscore is needed because signed is a C++ keyword.
  Tqo_Man& signed_ = PersonAt(21, 1100, 1100);
  Tqo_Man& plain = PersonAt(22, 1100, 1200);
  for (Tqo_Man* man : {&signed_, &plain}) {
    // Both persons get the same texts and clock, so SignShown is what makes their signs behave
    // differently.
    man->Sign = {.x = 1100, .y = 1100, .texts = {"one", "", "three", "", ""}, .clock = FrameTick};
  }
  signed_.SignShown = 1;
  Paint(smTileMap);
  // Time has to pass after the clock stored in the signs, or no turn would be due. The sign then
  // goes from text 0 over the empty text 1 to text 2, "three".
  FrameTick += 3001;
  Overlays();
  EXPECT_EQ(signed_.Sign.shown, 2) << "the empty second text is skipped";
  EXPECT_EQ(plain.Sign.shown, 0) << "a sign that is not shown does not turn";
}

TEST_F(MapOverlayTest, RideViewShowsRiderPlatesAndPersonsAboardGetNone) {
  PaintRide ride;
  ScopedGlobal<TWorldObjectServices> objects(WorldObjectServices, &ride);
  // With the ride view off, a vehicle number alone is enough to suppress the plate, just as
  // standing on a ship is.
  PersonAt(21, 1100, 1100).VehicleId = 9;
  Tqo_Man& aboard = PersonAt(22, 1100, 1200);
  aboard.OnDeck = 1;
  aboard.ShipId = 22;
  // A person standing on a ship gets no plate, whether or not its deck flag is set.
  PersonAt(23, 1100, 1300).ShipId = 22;
  Paint(smTileMap);
  std::vector<std::string> plates;
  for (const std::string& line : Overlays()) {
    // Finding the word at position 0 is a prefix test. It keeps the two kinds of plate and drops
    // icons, bubbles and the other passes.
    if (line.rfind("plate", 0) == 0 || line.rfind("rider", 0) == 0) plates.push_back(line);
  }
  EXPECT_EQ(plates, (std::vector<std::string>{"plate 7"}));
  // The flag changes without a new paint, so the overlay pass must read it itself. All four
  // persons then get a rider plate in row order, including the three that had none before.
  ride.rideView = true;
  plates.clear();
  for (const std::string& line : Overlays()) {
    if (line.rfind("plate", 0) == 0 || line.rfind("rider", 0) == 0) plates.push_back(line);
  }
  EXPECT_EQ(plates, (std::vector<std::string>{"rider 21", "rider 22", "rider 23", "rider 7"}));
}

// Sea-zone editing: the request goes to the server once each time the server's flag rises.
class SeaZoneEditPaintTest : public CatalogueTest {
 protected:
  void TearDown() override {
    // The hooks refer to locals of the test body, which are already gone at this point, so they
    // are emptied before the base class tears down.
    MapPaintHooks = {};
    CatalogueTest::TearDown();
  }
};

TEST_F(SeaZoneEditPaintTest, TheEditingRequestIsSentOncePerRiseOfTheFlag) {
  PersonsWorld world;
  std::vector<std::string> log;
  PaintScene scene(log);
  scene.mode = smSeaZoneEditing;
  ScopedGlobal<TSceneServices> sceneSlot(SceneServices, &scene);
  ScopedGlobal<Tqo_MsgSender> sender(qo_MsgSender, &sender_);
  Tqo_MapCtrl view;
  bool requested = true;
  int32_t editorFrames = 0;
  MapPaintHooks.seaZoneEditRequested = [&] { return requested; };
  MapPaintHooks.drawSeaZoneEditWindows = [&] { ++editorFrames; };
  // The flag is already up in the first frame, which counts as a rise. The two further frames send
  // nothing more, but the editor windows are drawn in all three and no ground is.
  for (int32_t frame = 0; frame < 3; ++frame) view.PaintMap();
  EXPECT_EQ(SentHex(), "A6 03");
  EXPECT_EQ(editorFrames, 3);
  EXPECT_TRUE(log.empty());
  requested = false;
  // A frame with the flag down is needed between the two requests: it lets the next rise be
  // noticed. The scene mode is still the editing one, yet the tile ground is drawn.
  view.PaintMap();
  EXPECT_EQ(log, (std::vector<std::string>{"tile ground 0,0"}));
  requested = true;
  view.PaintMap();
  view.PaintMap();
  // One request again after two frames. The check expects only what was sent since SentHex was
  // last read, not the earlier request as well.
  EXPECT_EQ(SentHex(), "A6 03");
}

// The pointer layers draw the label of the hovered thing through its owner's hook: carts and riddle
// lanterns included, persons not (their plates belong to the overlay passes).
TEST(MapHoverLabels, CartsAndRiddleLanternsUnderThePointerGetTheirOwnersLabel) {
  Tqo_MenuHandler menu;
  ScopedGlobal<Tqo_MenuHandler> menuSet{qo_MenuHandler, &menu};
  std::vector<std::string> labelled;
  MapPaintHooks.drawHoverLabel = [&](TSceneObject& hovered) { labelled.push_back(PaintProbeName(hovered)); };
  TPersonWalkServices view;
  PaintProbe cart(TSceneObjectKind::Cart, "cart", 0, 0);
  PaintProbe riddle(TSceneObjectKind::RiddleLantern, "riddle", 0, 0);
  PaintProbe item(TSceneObjectKind::GroundItem, "item", 0, 0);
  PaintProbe npc(TSceneObjectKind::Npc, "npc", 0, 0);
  for (const TSceneObject* hovered :
       std::initializer_list<const TSceneObject*>{&cart, &riddle, &item, &npc}) {
    // One hover and one draw per object, so each can add at most one label and the result follows
    // the order of the list. The npc adds none.
    menu.SetHover(hovered);
    view.DrawPointerLayers();
  }
  // There is no fixture to clean up here, so the test empties the hooks itself while labelled,
  // which the label hook refers to, still exists.
  MapPaintHooks = {};
  EXPECT_EQ(labelled, (std::vector<std::string>{"cart", "riddle", "item"}));
}

}  // namespace
