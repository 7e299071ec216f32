// The demo's team battle: the map, its ground and battle zone, the heroes' data files, the panel's
// pictures and the scenario.
#include "support/demo_team_battle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "battle/teambattle/team_battle_heroes.h"
#include "common/format.h"
#include "support/battle_message_builder.h"
#include "support/battle_team_bodies.h"
#include "support/block_canvas.h"
#include "support/demo_world.h"
#include "support/hex_bytes.h"
#include "support/jpeg_writer.h"
#include "support/scene_map_writer.h"
#include "support/team_battle_data_writer.h"

namespace {

// The map: 1200 x 900 pixels of 20-pixel cells; its battle zone 0 of 22 x 22 cells lies in the middle,
// so that the battle's view (the zone and 50 pixels round it) shows the scene from (150, 100).
constexpr int32_t kTeamMapWidth = 1200;
constexpr int32_t kTeamMapHeight = 900;
constexpr int32_t kTeamZoneLeft = 200, kTeamZoneTop = 150;
constexpr int32_t kTeamZoneSide = 22;
constexpr int32_t kTeamCentreX = kTeamZoneLeft + 400;
constexpr int32_t kTeamCentreY = kTeamZoneTop + 300;
// The two camps sit on the lane, which runs along the cells' columns (48 pixels across for 16 down).
constexpr int32_t kTeamCampDx = 270, kTeamCampDy = 90, kTeamCampRadius = 80;

// The own hero's ally and the two opponents, by person id, with their hero kinds (their teams, cells and
// lives: DemoTeamFighters).
constexpr int32_t kDemoAllyId = 5001;
constexpr std::pair<int32_t, uint8_t> kDemoTeamOtherKinds[] = {
    {kDemoAllyId, 2}, {kDemoTeamOpponents[0], 3}, {kDemoTeamOpponents[1], 4}};
constexpr uint16_t kTeamOwnRow = 17, kTeamOwnColumn = 19;
constexpr uint8_t kDemoOwnHeroKind = 1;
// The other heroes' persons stand in the scene: the battle draws a player's hero with its person's body,
// the ally in the blue coat of body model 1, the opponents in the red one of model 3.
std::vector<DemoPerson> DemoTeamPersons() {
  return {{kDemoAllyId, 1, 640, 470, 640, 470, "Lotus"},
          {kDemoTeamOpponents[0], 3, 700, 420, 700, 420, "Pine"},
          {kDemoTeamOpponents[1], 3, 720, 450, 720, 450, "Crane"}};
}

// The family of the map (17316..17333) names its skill pictures "Dota3_" + (id - 4146) and its state
// icons "Dota4_" + (state id - 4146).
constexpr int32_t kTeamFamilyBase = 4146;

Rgb TeamGrass(int32_t x, int32_t y) {
  const int32_t m = ((x / 16 + y / 16) % 2) * 6 + (x * 7 + y * 13) % 9;
  return Rgb{static_cast<uint8_t>(56 + m), static_cast<uint8_t>(120 + m), 48};
}

// The field: grass, the sandy lane from camp to camp, the river across it under a wooden bridge, the
// blue camp at the lane's upper end and the red one at its lower end.
Rgb TeamGroundAt(int32_t x, int32_t y) {
  const int32_t dx = x - kTeamCentreX, dy = y - kTeamCentreY;
  const double lane = std::abs(3.0 * dy - dx) / std::sqrt(10.0);
  const double river = std::abs(dx + 3.0 * dy) / std::sqrt(10.0);
  const int32_t grain = (x * 7 + y * 13) % 11;
  for (const int32_t side : {-1, 1}) {
    const int32_t cx = dx - side * kTeamCampDx, cy = dy - side * kTeamCampDy;
    const int32_t r2 = cx * cx + 9 * cy * cy;
    if (r2 < kTeamCampRadius * kTeamCampRadius) {
      const bool joint = (x + 3 * y) % 40 < 3 || (x - 3 * y + 3000) % 40 < 3;
      if (joint) return Rgb{70, 70, 76};
      return side < 0 ? Rgb{static_cast<uint8_t>(100 + grain), static_cast<uint8_t>(116 + grain), 160}
                      : Rgb{static_cast<uint8_t>(160 + grain), static_cast<uint8_t>(92 + grain), 80};
    }
    if (r2 < (kTeamCampRadius + 8) * (kTeamCampRadius + 8)) return Rgb{224, 184, 96};
  }
  if (lane < 34 && river < 30) return (x + 3 * y) % 24 < 3 ? Rgb{70, 44, 24} : Rgb{140, 96, 52};
  if (river < 26) {
    const bool crest = (x - 2 * y + 3000) % 60 < 4;
    return crest ? Rgb{150, 190, 230} : Rgb{36, static_cast<uint8_t>(84 + grain), 170};
  }
  if (river < 32) return Rgb{120, 104, 72};
  if (lane < 34) return Rgb{static_cast<uint8_t>(196 + grain), static_cast<uint8_t>(166 + grain), 104};
  return TeamGrass(x, y);
}

std::string TeamGroundJpeg() {
  std::vector<uint8_t> pixels(static_cast<size_t>(kTeamMapWidth) * kTeamMapHeight * 3);
  for (int32_t y = 0; y < kTeamMapHeight; ++y) {
    for (int32_t x = 0; x < kTeamMapWidth; ++x) {
      const Rgb c = TeamGroundAt(x, y);
      uint8_t* p = &pixels[(static_cast<size_t>(y) * kTeamMapWidth + static_cast<size_t>(x)) * 3];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
  }
  const std::vector<uint8_t> jpeg = EncodeJpeg(pixels, kTeamMapWidth, kTeamMapHeight, 3, 90);
  return std::string(jpeg.begin(), jpeg.end());
}

std::string TeamSceneBytes() {
  SceneMapFixture map;
  map.groundName = std::to_string(kDemoTeamMap);
  map.mapWidth = kTeamMapWidth;
  map.mapHeight = kTeamMapHeight;
  map.rows = static_cast<uint16_t>(kTeamMapHeight / 20);
  map.columns = static_cast<uint16_t>(kTeamMapWidth / 20);
  // Trees of the demo world over the field's corners, on the overlay layer.
  for (const auto& [x, y] : {std::pair{170, 120}, {236, 96}, {900, 110}, {160, 560}, {960, 600}})
    map.layers[2].push_back(SceneMapElementFixture{.pictureName = "DemoTree",
                                                   .frameWidth = 64,
                                                   .frameHeight = 112,
                                                   .x = static_cast<uint16_t>(x),
                                                   .y = static_cast<uint16_t>(y)});
  SceneMapZoneFixture zone{.firstX = kTeamZoneLeft,
                           .firstY = kTeamZoneTop,
                           .secondX = kTeamZoneLeft + 700,
                           .secondY = kTeamZoneTop + 500,
                           .side = kTeamZoneSide};
  for (int32_t cell = 0; cell < kTeamZoneSide * kTeamZoneSide; ++cell)
    zone.cells.insert(zone.cells.end(), {1, 0, 0, 0});
  map.zones = {zone};
  return map.Bytes();
}

TeamSkillFixture TeamSkill(int32_t number, const char* name, uint8_t kind, uint16_t mp, uint8_t range,
                           uint16_t cooldown, uint8_t level) {
  return TeamSkillFixture{.id = kTeamFamilyBase + number,
                          .name = Utf8ToGb(name),
                          .kind = kind,
                          .mpCost = mp,
                          .range = range,
                          .cooldown = cooldown,
                          .requiredLevel = level,
                          .shape = 1,
                          .area = kind == 2 ? 1 : 0,
                          .levels = 5};
}

// Hero kinds 1..4 under the names of the built hero table: main attribute, skills, name, attack range.
std::vector<TeamHeroFixture> DemoTeamHeroes() {
  return {
      {2,
       {TeamSkill(1, "疾风剑", 2, 10, 3, 16, 1), TeamSkill(2, "回风步", 1, 0, 0, 0, 1),
        TeamSkill(3, "破甲刺", 2, 20, 2, 10, 3), TeamSkill(4, "万剑归宗", 2, 60, 5, 60, 5)},
       Utf8ToGb("青锋剑客"),
       1},
      {1, {TeamSkill(5, "铁掌拳", 2, 15, 1, 8, 1)}, Utf8ToGb("铁掌力士"), 1},
      {2, {TeamSkill(6, "连珠箭", 2, 20, 6, 10, 1)}, Utf8ToGb("白羽射手"), 5},
      {3, {TeamSkill(7, "寒冰箭", 2, 25, 5, 12, 1)}, Utf8ToGb("玄冰术士"), 4},
  };
}

// Hero 1's skills' notes (entry 5 (skill - 1) + 1: level 1).
std::vector<std::pair<int32_t, std::string>> DemoTeamNotes() {
  return {{1, Utf8ToGb("向前方敌人连刺三剑。")},
          {6, Utf8ToGb("身法轻灵，闪避提高。")},
          {11, Utf8ToGb("一剑刺穿敌人护甲。")},
          {16, Utf8ToGb("万剑齐发，范围内敌人皆受重创。")}};
}

// The panel's frame: wood in a gold frame below a transparent top, with sunk boxes for the gold, the
// bars, the attributes, the item cells, the command and skill buttons and the talk line.
std::string TeamPanelFrame() {
  const Rgb wood{static_cast<uint8_t>(kDemoTeamPanelWood[0]), static_cast<uint8_t>(kDemoTeamPanelWood[1]),
                 static_cast<uint8_t>(kDemoTeamPanelWood[2])};
  const Rgb inset{24, 18, 14};
  Canvas frame(800, 156, Rgb{0, 0, 0});
  frame.Fill(0, 14, 800, 142, wood);
  frame.Frame(0, 14, 800, 142, 2, kGold);
  const auto sunk = [&](int x, int y, int w, int h) {
    frame.Fill(x, y, w, h, inset);
    frame.Frame(x, y, w, h, 1, kGold);
  };
  sunk(240, 18, 280, 22);  // name and level
  sunk(12, 38, 200, 20);   // gold and input method
  frame.Fill(34, 41, 14, 14, kGold);
  for (const int y : {66, 94, 120}) sunk(16, y, 189, 21);
  sunk(248, 40, 252, 112);  // attributes and states
  for (int cell = 0; cell < 6; ++cell) sunk(516 + 36 * (cell % 3), cell < 3 ? 41 : 87, 38, 38);
  sunk(640, 36, 156, 42);   // commands
  sunk(640, 84, 156, 42);   // skills
  sunk(508, 134, 288, 22);  // talk line
  frame.Text(8, 140, "TEAM", 1, kGold);
  return frame.PictureEntry();
}

std::string TeamBar(Rgb colour) {
  Canvas bar(185, 17, colour);
  bar.Fill(0, 1, 185, 3,
           Rgb{static_cast<uint8_t>(std::min(255, colour.r + 60)),
               static_cast<uint8_t>(std::min(255, colour.g + 60)),
               static_cast<uint8_t>(std::min(255, colour.b + 60))});
  return bar.PictureEntry();
}

// A 36 x 36 button face in a gold frame, with its mark drawn by `mark`.
std::string TeamButtonFace(Rgb face, const std::function<void(Canvas&)>& mark) {
  Canvas c(36, 36, face);
  c.Frame(0, 0, 36, 36, 2, kGold);
  mark(c);
  return c.PictureEntry();
}

std::string TeamLetter(Rgb face, const char* letter, int size = 36) {
  Canvas c(size, size, face);
  c.Frame(0, 0, size, size, 1, kGold);
  const int scale = size >= 28 && c.TextWidth(letter, 3) <= size - 6 ? 3 : 1;
  c.Text((size - c.TextWidth(letter, scale)) / 2, (size - 7 * scale) / 2, letter, scale, kPaper);
  return c.PictureEntry();
}

// The cooldown strip: frame s (of 16) at x 32 s shades the top (16 - s) / 16 of the icon with a
// chequer of dark pixels (black is transparent).
std::string TeamCooldownStrip() {
  Canvas c(32 * 16 + 36, 36, Rgb{0, 0, 0});
  for (int x = 0; x < c.Width(); ++x) {
    const int covered = 36 * (16 - std::min(16, x / 32)) / 16;
    for (int y = 0; y < covered; ++y)
      if ((x + y) % 2 == 0) c.Fill(x, y, 1, 1, Rgb{16, 16, 24});
  }
  return c.PictureEntry();
}

}  // namespace

std::vector<DemoTeamFighter> DemoTeamFighters(int32_t own) {
  // The own swordsman strikes next to it; the archer's arrows reach three cells, the mage's ice two.
  return {{own, 1, kTeamOwnRow, kTeamOwnColumn, 420, 130, 1, 160},
          {kDemoAllyId, 1, 18, 17, 380, 90, 1, 60},
          {kDemoTeamOpponents[0], 2, 14, 21, 300, 90, 3, 35},
          {kDemoTeamOpponents[1], 2, 16, 23, 300, 90, 2, 45}};
}

std::vector<MrgFixtureEntry> DemoTeamBattlePictures() {
  const Rgb face{110, 70, 36};
  const Rgb steel{200, 208, 216};
  std::vector<MrgFixtureEntry> pictures = {
      {"war19_01", TeamPanelFrame()},
      {"war19_02", TeamBar(Rgb{220, 180, 40})},
      {"war19_03", TeamBar(Rgb{40, 80, 220})},
      {"war19_04",
       TeamBar(Rgb{static_cast<uint8_t>(kDemoTeamHpRed[0]), static_cast<uint8_t>(kDemoTeamHpRed[1]),
                   static_cast<uint8_t>(kDemoTeamHpRed[2])})},
      // Damage (a blade) and armour (a shield), the three main attributes.
      {"Dota57", TeamButtonFace(face,
                                [&](Canvas& c) {
                                  for (int i = 0; i < 20; ++i) c.Fill(8 + i, 26 - i, 3, 3, steel);
                                  c.Fill(6, 24, 8, 3, kGold);
                                })},
      {"Dota58", TeamButtonFace(face,
                                [&](Canvas& c) {
                                  for (int row = 0; row < 22; ++row) {
                                    const int half = row < 12 ? 10 : 10 - (row - 11);
                                    c.Fill(18 - half, 7 + row, 2 * half, 1, steel);
                                  }
                                })},
      {"Dota54", TeamLetter(Rgb{150, 40, 30}, "S", 28)},
      {"Dota55", TeamLetter(Rgb{40, 120, 50}, "A", 28)},
      {"Dota56", TeamLetter(Rgb{40, 60, 150}, "I", 28)},
      // The commands: attack (a blade), move (an arrow), stop (a square), hero ability (a cross).
      {"Dota50", TeamButtonFace(face,
                                [&](Canvas& c) {
                                  for (int i = 0; i < 20; ++i) c.Fill(8 + i, 26 - i, 3, 3, steel);
                                })},
      {"Dota114", TeamButtonFace(face,
                                 [&](Canvas& c) {
                                   c.Fill(7, 15, 12, 6, kPaper);
                                   for (int i = 0; i < 10; ++i) c.Fill(19 + i, 8 + i, 1, 20 - 2 * i, kPaper);
                                 })},
      {"Dota53", TeamButtonFace(face,
                                [&](Canvas& c) {
                                  c.Fill(10, 10, 16, 16, Rgb{200, 40, 30});
                                })},
      {"Dota51", TeamButtonFace(face,
                                [&](Canvas& c) {
                                  c.Fill(15, 7, 6, 22, kGold);
                                  c.Fill(7, 15, 22, 6, kGold);
                                })},
      // Learning: all abilities and cancel.
      {"Dota52", TeamLetter(face, "ALL")},
      {"Dota113", TeamLetter(face, "X")},
      {"Dota49", TeamCooldownStrip()},
  };
  Canvas ready(36, 36, Rgb{0, 0, 0});
  ready.Frame(0, 0, 36, 36, 2, kGold);
  pictures.push_back({"Dota116", ready.PictureEntry()});
  // Hero 1's four skills and the others' one each, on the keys S, D, F and G.
  const Rgb skillColours[] = {{40, 140, 200}, {60, 160, 80},  {170, 60, 40}, {150, 60, 170},
                              {150, 110, 40}, {60, 150, 190}, {120, 140, 40}};
  const char* const skillLetters[] = {"S", "D", "F", "G", "S", "S", "S"};
  for (int n = 1; n <= 7; ++n)
    pictures.push_back({"Dota3_" + std::to_string(n), TeamLetter(skillColours[n - 1], skillLetters[n - 1])});
  // The state icon of the second skill's effect.
  Canvas state(14, 14, Rgb{60, 160, 80});
  state.Frame(0, 0, 14, 14, 1, kGold);
  for (int row = 0; row < 5; ++row) state.Fill(7 - row, 3 + row, 2 * row, 1, kPaper);
  state.Fill(5, 8, 4, 4, kPaper);
  pictures.push_back({"Dota4_2", state.PictureEntry()});
  return pictures;
}

void WriteDemoTeamBattle(const ScratchDir& resources) {
  resources.Write("dat/WSG9.dat", MakeMrgArchive({{std::to_string(kDemoTeamMap), TeamSceneBytes()}}));
  // The own hero (hero kind 1, the swordsman) is drawn with its kind's figure, a person in a teal coat
  // (standing as it strikes), in a figure archive of its own beside the demo world's.
  resources.Write("role/NPC02.mrg",
                  MakeMrgArchive(DemoFigureEntries(HeroFigure(kDemoOwnHeroKind), Rgb{30, 150, 140}, true)));
  resources.Write("pic/SceneBG3.mrg", MakeMrgArchive({{std::to_string(kDemoTeamMap), TeamGroundJpeg()}}));
  resources.Write("dat/Dota.dat", TeamHeroDefinitionsFileOf(DemoTeamHeroes()));
  resources.Write("dat/Dota_Note.DAT", TeamSkillNotesFileOf(DemoTeamNotes()));
}

std::string DemoTeamBattleText(const LoginScenarioValues& values, uint32_t turnMs) {
  const auto send = [](const TFamilyBody& body) { return "send 252 " + ToHex(body.Bytes()) + "\n"; };
  const int32_t own = static_cast<int32_t>(values.loginId);
  std::string text = SceneArrivalText(kDemoTeamMap, kDemoTeamOwnX, kDemoTeamOwnY, 4);
  text += DemoOwnLooksText(values, kDemoTeamMap, kDemoTeamOwnX, kDemoTeamOwnY);
  text += DemoPersonsEnterText(DemoTeamPersons(), kDemoTeamMap) + "wait 300\n";
  text += "# The two teams: the own hero and an ally against two opponents.\n";
  text += send(TeamTwoListsBody({{own, kDemoOwnHeroKind}, kDemoTeamOtherKinds[0]},
                                {kDemoTeamOtherKinds[1], kDemoTeamOtherKinds[2]}));
  // The own hero: level 5, hero kind 1, skills 1..3 learnt, one point to spend.
  TTeamHeroEntry ownHero{.id = own};
  ownHero.a = {.level = 5,
               .heroKind = kDemoOwnHeroKind,
               .team = 1,
               .sight = 8,
               .tempo = 100,
               .base = {42, 51, 6, 18, 25, 14},
               .bonuses = {5, 0, 2, 4, 0},
               .experience = 620,
               .experienceMax = 1000,
               .gold = 1250,
               .skillLevels = {2, 1, 1, 0},
               .freePoints = 1};
  const std::vector<DemoTeamFighter> fighters = DemoTeamFighters(own);
  ownHero.b = {.hp = fighters[0].hp, .hpMax = 560, .mp = fighters[0].mp, .mpMax = 200};
  ownHero.c = {.column = kTeamOwnColumn, .row = kTeamOwnRow};
  std::vector<TTeamHeroEntry> heroes = {ownHero};
  for (size_t i = 1; i < fighters.size(); ++i) {
    const DemoTeamFighter& other = fighters[i];
    TTeamHeroEntry hero{.id = other.id};
    hero.a = {.level = 4,
              .heroKind = kDemoTeamOtherKinds[i - 1].second,
              .team = other.team,
              .sight = 8,
              .tempo = 100};
    hero.b = {.hp = other.hp, .hpMax = 480, .mp = other.mp, .mpMax = 150};
    hero.c = {.column = other.column, .row = other.row};
    heroes.push_back(hero);
  }
  text += "# The battle starts on the map (mode 2); the client reports the own person's place.\n";
  text += send(TeamStartBody(2, heroes)) + "await-type 7\nwait 300\n";
  // A team battle is fought in the special battle mode: the own hero acts on the server's grant of one
  // command (198), which the referee gives at once and again after each move, blow and art.
  text += "# The own hero's pace: the cells it may walk to in one move.\nsend 213 " +
          ToHex(BattlePaceBody({{.id = own, .gaugeInterval = 20, .moveRange = 4}})) + "\n";
  // The hero's free point spent (209/11 with the skill 1..4, or 5 for the all-ability bonus): the server
  // answers with the hero's new block A (252/5), the skill a level up and no point left.
  text += "# A free point spent: the hero's skill or its all-ability bonus one up.\n";
  for (uint8_t choice = 1; choice <= 5; ++choice) {
    TTeamHeroA spent = ownHero.a;
    spent.freePoints = 0;
    if (choice == 5) {
      ++spent.allAbility;
    } else {
      ++spent.skillLevels[choice - 1U];
    }
    text += "reply D1 0B " + ToHex(std::string(1, static_cast<char>(choice))) + " : 252 " +
            ToHex(TeamEntriesBody(5, {{own, TeamHeroBlockA(spent)}}).Bytes()) + "\n";
  }

  text += "# The own hero's items (five antidotes, a sword) and the effect of its second skill.\n";
  text +=
      send(TeamEntriesBody(11, {{own, TeamHeroBlockI({{kWorldEntryAntidote, 5}, {kWorldEntrySword, 1}})}}));
  text += send(TeamEntriesBody(6, {{own, TeamHeroBlockS({{}, {}, {}, {}, {1, kTeamFamilyBase + 2, 3}})}}));
  text += DemoTeamRefereeText(values, turnMs);
  return text + "wait 1000\n";
}

std::string DemoTeamRefereeText(const LoginScenarioValues& values, uint32_t turnMs) {
  const int32_t own = static_cast<int32_t>(values.loginId);
  std::string text =
      "# The server fights the battle in turns: the own hero's move, blow or art (209/9, 209/10, 209/7) is\n"
      "# shown and hurts, then the opponents strike or close in, and the next turn is granted (198); a turn\n"
      "# let pass is the opponents' as well.\n";
  text += Format("team-referee %d %u\n", own, turnMs);
  for (const DemoTeamFighter& f : DemoTeamFighters(own))
    text += Format("team-hero %d %u %u %u %d %d %u %d\n", f.id, f.team, f.row, f.column, f.hp, f.mp, f.reach,
                   f.blow);
  for (const DemoTeamArt& art : kDemoTeamArts)
    text += Format("team-art %u %d %d %u\n", art.art, art.damage, art.mp, art.area);
  const auto verdict = [](const char* which, const std::string& line) {
    return std::string("team-verdict ") + which + " 26 64 " + ToHex(line) + "\n" + "team-verdict " + which +
           " 26 66 " + ToHex(line) + "\n";
  };
  text += verdict("won", Utf8ToGb(kDemoTeamWonText)) + verdict("lost", Utf8ToGb(kDemoTeamLostText));
  return text + "# The own hero may act.\nteam-turn\n";
}

std::string DemoTeamBattlePlayText(const LoginScenarioValues& values, int32_t walks) {
  return "await-team-verdict\n# The battle is decided: the heroes go back to the world.\nwait 5000\n" +
         DemoWorldScenarioText(values, walks);
}
