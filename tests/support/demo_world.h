// The small world of the demo and of the world-frame tests: a scene map with a ground picture, trees
// and a house that persons walk behind, two body models whose figures are drawn people, and the
// scenario that logs in, enters that scene, shows the own character, a few walking persons and a line
// of chat, and then waits for the client to quit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/block_canvas.h"
#include "support/mrg_writer.h"
#include "support/scenario_file.h"
#include "support/test_dirs.h"

// The demo scene: 1600 x 1200 pixels of 20-pixel cells.
constexpr uint16_t kDemoWorldScene = 1006;
constexpr int32_t kDemoWorldWidth = 1600;
constexpr int32_t kDemoWorldHeight = 1200;
// Where the own character stands.
constexpr uint16_t kDemoOwnX = 800;
constexpr uint16_t kDemoOwnY = 620;
// The item lying on the ground near the own character ("dat/item4.dat", picture "gi130" in "pic/items.mrg").
constexpr uint16_t kDemoGroundItem = 130;
// The two bonus prizes of the server's prize list.
constexpr uint16_t kDemoFirstPrize = 58591;
constexpr uint16_t kDemoSecondPrize = 58592;
// The ground of the items' large pictures, which the item description shows in its upper left.
constexpr Rgb kDemoItemPictureGround{40, 56, 88};
constexpr uint16_t kDemoItemX = 880;
constexpr uint16_t kDemoItemY = 660;
// The person whose whispered line shows a speech bubble: one who walks right of the own character, clear
// of the chat panel along the left edge.
constexpr int32_t kDemoSpeaker = 5004;

// The scene map entry of the demo scene (its upright elements listed for the depth sort).
std::string DemoWorldSceneBytes();
// The entries of the demo scene's element pictures ("pic/Scene2.mrg").
std::vector<MrgFixtureEntry> DemoWorldPictures();
// The body entries of models 1 and 3 for "role/boy01.mrg" and "role/boy03.mrg": walking (pose 1),
// standing (pose 7) and pose 2 of the team battle's heroes (as standing), eight frames in each of the eight
// directions.
std::vector<MrgFixtureEntry> DemoBodyEntries(int32_t model);

// The control panel's pictures for the interface picture store (pic/menu.mrg): the gauge panel, its
// frame, the four gauges and the clock.
std::vector<MrgFixtureEntry> DemoPanelPictures();

// Writes the demo scene into "dat/WSG4.dat", its pictures and ground, the two body archives and the
// ground item's definition and picture below the resource folder (after WriteClientInstallation); and the
// house: the floor map of its room beside the demo scene, with its ground, the house piece files and
// pictures of the bed, the carpet and the stall.
void WriteDemoWorld(const ScratchDir& resources);

class Tmainrole;

// The appearance renderer over the current resource root with the part-cache budgets of a memory class
// (3: the machines of today), as the renderer of the frame (mainrole) while the object lives (kept out of
// the tests' headers: its slot constants clash with the own record's).
class ScopedMainRole {
 public:
  explicit ScopedMainRole(int32_t memoryClass = 3);
  ~ScopedMainRole();
  ScopedMainRole(const ScopedMainRole&) = delete;
  ScopedMainRole& operator=(const ScopedMainRole&) = delete;

 private:
  std::unique_ptr<Tmainrole> role_;
  Tmainrole* saved_ = nullptr;
};

// A person of the demo world: id, body model, where it stands and where it walks to and fro.
struct DemoPerson {
  int32_t id;
  uint8_t model;
  uint16_t x, y;
  uint16_t toX, toY;
  std::string name;
};
const std::vector<DemoPerson>& DemoPersons();

// The demo's character as a first login gives it: the world entry's attribute block (full pools, the
// seven attributes of kDemoAttributes, satiety and thirst, sex and birthday) and the second name
// (外号) of the world entry and of the own person's looks. The demo's server logs in with these values.
constexpr uint8_t kDemoAttributes[7] = {22, 18, 20, 17, 19, 21, 23};  // 臂力 胆识 悟性 福缘 定力 机敏 根骨
constexpr uint8_t kDemoBirthMonth = 3;
constexpr uint8_t kDemoBirthDay = 15;
LoginScenarioValues DemoLoginValues();

// The own person's looks (body model 1, facing 4, the values' second name) in the scene at (x, y), as a
// scenario line.
std::string DemoOwnLooksText(const LoginScenarioValues& values, uint16_t scene, uint16_t x, uint16_t y);
// The persons entering scene `scene` at their places (facing 4) with their body models, as a scenario line.
std::string DemoPersonsEnterText(const std::vector<DemoPerson>& persons, uint16_t scene);

// Non-player figure `figure` as a drawn person in a coat of the colour, standing ("s"), walking ("w") and,
// with `acting`, acting as it stands ("a"): entries of a non-player figure archive ("role/NPC.mrg").
std::vector<MrgFixtureEntry> DemoFigureEntries(int32_t figure, Rgb coat, bool acting = false);

// The scenario text after the login: the scene change into the demo scene, the own person's looks, the
// persons entering, the ground item, a chat line and a whispered one, then `walks` rounds of the
// persons' walking 1500 ms apart, the whisper repeated from the second round on. With `messageBox`, after
// the second round a question box with the client's own text (message 139, an offer to rest for 50 taels).
std::string DemoWorldScenarioText(const LoginScenarioValues& values = {}, int32_t walks = 4,
                                  bool messageBox = false);

// After the walks: three seconds later the server's list of novice tutors (message 144) names the demo
// persons; the general list window shows "观看新手导师名单", and choosing a name whispers to that person.
// The own character's pet list and its current pet (52019, figure 20518), which then follows it.
std::string DemoFollowingPetText();
// The arts the character has learnt (message 128): 太极拳, 基本剑法 and 降龙十八掌 of the installation's
// catalogue, so that the martial-arts window shows three tabs (剑, 内, 搏; 降龙十八掌 under 内 and 搏).
std::string DemoLearntArtsText();
std::string DemoTutorListText();
// The jail window with one prisoner, and the rescue that a click on the name asks for.
std::string DemoJailText();
// The bonus prizes (items kDemoFirstPrize and kDemoSecondPrize) offered 8 s after the jail window.
std::string DemoPrizeText();
// Eight seconds after the prizes: the safe box's withdrawal list (the antidotes and one sword).
std::string DemoSafeBoxText();
// Its last step, eight seconds after the list: the safe box's storage window over the own bags, with the
// fee quoted for the antidote.
std::string DemoSafeBoxStorageText();
// The attribute point window after the safe box (message 176), over the demo character's attributes.
std::string DemoAttributePointsText();
// Eight seconds after the attribute points: the prospecting radar (189/1) in the lower right corner,
// grade 2 from the resource to the south-east, sweeping, then pulsing yellow.
std::string DemoRadarText();
// The radar's resource: its id, and the field south-south-east of the arrival point (between the POINTS
// and RADAR spots, below the way from one to the other, off the ways to the spots) where it lies, in the view
// on arrival above the control panel and ploughed on the ground (DemoGroundJpeg). Walking onto the field asks
// the server (its event's answer), which tells the radar it stands on the resource (grade 0): the radar's
// apply button shows, and the application (160/2) is answered with the resource area, which closes the radar.
constexpr uint16_t kDemoRadarResource = 0x1234;
constexpr uint16_t kDemoRadarFieldX = 880, kDemoRadarFieldY = 740;
constexpr uint16_t kDemoRadarFieldWidth = 60, kDemoRadarFieldHeight = 40;
// The standing replies of the radar's resource (the calm world's).
std::string DemoRadarResourceText();
// The radar's pictures: its disc, the centre mark and eight arrows, and the three signal strips.
std::vector<MrgFixtureEntry> DemoRadarPictures();
// Eight seconds after the radar: the point mall, opened by its catalogue (93/9/2: one bracket of two
// series, antidotes and swords) after the featured items (172/52).
std::string DemoMallText();
// The mall's full-screen frame, which it draws by its id, with its name in the given ink rows (none: no
// name).
std::vector<MrgFixtureEntry> DemoMallPictures(const std::vector<std::string>& titleInk);
// Eight seconds after the mall: the organisation rank window (88) with its three figures and a pyramid of
// seven names, each with its hint.
std::string DemoOrgRankText();

// Eight seconds after the rank window: the own character is placed in its house (the ground floor of
// village 21001's plot 3, house kind 1), whose contents message furnishes the room with a carved bed, a
// carpet and a buy stall; the own person keeps its looks there. `waitMs` is the pause before (the
// headless house run enters at once).
constexpr uint16_t kDemoHouse = 23105;
// The mat before the room's street door leaves the house (effect kind 19, function 58): the client asks
// for the street of the house's plot, village 21001, and the server answers with the demo world, the
// character standing before the door of the world's house.
constexpr uint16_t kDemoHouseStreet = 21001;
constexpr uint16_t kDemoHouseDoorX = 460, kDemoHouseDoorY = 400;
std::string DemoHouseText(int32_t waitMs = 8000, const LoginScenarioValues& values = {});

// The tour (--demo-tour) after the login: the demo world with the shop and the question box, then every
// window of the demo in turn, one every few seconds, each closed before the next opens, ending in the
// house. The radar the server closes itself (the resource area it guides to is reached); the others are
// closed by the player's clicks of DemoTourInput.
std::string DemoTourText(const LoginScenarioValues& values = {});
// The input of the tour after the login's clicks (ticks of 20 ms, an input script): a few seconds after
// each window's message has come in, a click on its close box (the question box's Cancel).
std::string DemoTourInput();

// The spots of the calm demo world, each under a signpost with its name: walking onto one asks the
// server (through its event's answer, message 111) for what the tour shows on a timer, and puts the
// character back where it arrived. `text` is the tour's scenario text of that window.
struct DemoSpot {
  std::string label;
  uint16_t x, y;  // the spot's centre; its 40 x 40 pixels round it, the sign just above
  std::string text;
};
const std::vector<DemoSpot>& DemoSpots();
// The calm demo world after the login: the shop's and the spots' standing replies, the world with its
// persons walking for `walks` rounds, the following pet, and ticker lines that say where to go. No
// window opens unless the player asks for it.
std::string DemoCalmWorldText(const LoginScenarioValues& values = {}, int32_t walks = 8);
// The game clock (51) once a clock step, 75 s, for `steps` steps after the calm world: the clock goes on
// from the world entry's, and the character's online time, in the same 75-second units, grows by one
// from 0 at the entry, so that the system menu's online time counts the minutes played.
std::string DemoPlayTimeText(const LoginScenarioValues& values, int32_t steps);
// The safe box's withdrawal list alone (DemoSafeBoxText without the storage window).
std::string DemoSafeBoxListText();
// The safe box's contents: its withdrawal list's records (12 antidotes, an empty sword entry, a sword of
// grade 3). The calm world's clerk starts from them.
std::string DemoSafeBoxRecords();
// The code of the demo's safe box: a withdrawal with it brings the pieces out, with another the server
// says the code is wrong. Storing into the box costs kDemoStorageFee a piece.
inline constexpr char kDemoSafeBoxCode[] = "8888";
constexpr uint32_t kDemoStorageFee = 10;
// The rest at the inn, once the player accepts it (87/1): the server starts it (181/5) and ends it at
// once (181/6) with the pools full.
std::string DemoInnRestReplies();

// The shop of the demo world: a plain map object 160 pixels left of the own character's arrival point
// whose event opens shop kDemoShopNumber (map effect 10) when the own person walks onto it.
constexpr uint16_t kDemoShopNumber = 5;
constexpr uint16_t kDemoShopX = kDemoOwnX - 160;
// The server's standing replies of that shop (reply lines): to message 9 the goods (antidotes at 300,
// swords at 900) and the prices offered for the own antidotes; to each
// purchase message of antidotes or swords one piece, to every purchase list a fresh offer (so that the
// shop can close); to a sale of either antidote stack its money.
std::string DemoShopText();
