// Fireworks, the end of gun aiming and the inner-force commands: the three launch modes with the show
// and the message fields, the ten text-firework slots, the map's corner, the training checks and the
// talisman arts, and the castration and doll-cart answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/format.h"
#include "hud/command_menu.h"
#include "support/command_family_world.h"

namespace {

// Each test calls the menu form directly and then reads what came of it: SentHex gives the bytes
// sent, TakeJournal the calls noted by the recording world, OnlyNotice the refusal shown. Reading
// also empties the record, so a second read covers just what happened since the first. Pointer,
// view corner and random draws are set on the world before the call. SplitAtCheckByte cuts out the
// one message byte a test cannot predict, and ResetWorld separates the rows of the case table.
class FireworkCommandsTest : public CommandFamilyTest {};

// The firework message without its check byte, which the sender's check generator chooses: everything
// before it and everything after it.
struct FireworkBytes {
  std::string head;
  // Opens with a one-byte count of nearby ids, then four bytes per id, low byte first; the text of
  // a text firework stands at the end.
  std::string tail;
};
FireworkBytes SplitAtCheckByte(const std::string& hex) {
  // 142, mode, item triple (5), x (4), y (4), kind, firework byte: 17 bytes, then the check byte.
  constexpr size_t kHeadChars = 17 * 3;
  // A tail needs more than 54 characters, three for each of 18 bytes. Anything shorter, such as
  // the empty text when nothing was sent, comes back whole as the head, which keeps substr from
  // starting past the end.
  if (hex.size() < kHeadChars + 3) return {hex, ""};
  // The head stops at 50 characters to drop the space after its 17th byte; the check byte is at 51
  // and 52, and the tail starts at 54.
  return {hex.substr(0, kHeadChars - 1), hex.substr(kHeadChars + 3)};
}

TEST_F(FireworkCommandsTest, ABurstGoesToTheClickedMapPoint) {
  world.randomDraws = {3};
  world.pointerX = 100;
  world.pointerY = 50;
  // The message carries view corner plus pointer: x is 200 + 100 = 300 (2C 01) and y is 300 + 50 =
  // 350 (5E 01). The show itself gets the bare pointer position.
  world.viewLeft = 200;
  world.viewTop = 300;
  world.nearbyIds = {7000};
  form.LaunchFirework(37007, 4, 9);
  const FireworkBytes bytes = SplitAtCheckByte(SentHex());
  EXPECT_EQ(bytes.head, "8E 01 8F 90 04 00 09 2C 01 00 00 5E 01 00 00 03 01");
  EXPECT_EQ(bytes.tail, "01 58 1B 00 00");
  // The search box lies around the own place at 1000, 1000, with 500 to each side and 400 up and
  // down, not around the clicked point.
  EXPECT_EQ(world.TakeJournal(),
            (std::vector<std::string>{"nearby 500 600 1500 1400", "fire show at 100 50 byte 1 kind 3"}));

  // At the map's left edge the show starts but nothing is sent.
  world.pointerX = 0;
  // Map x becomes 0 + 0 = 0 while y is still 350, so a zero x alone is enough to hold the message
  // back.
  world.viewLeft = 0;
  form.LaunchFirework(37011, 0, 0);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(world.TakeJournal().back(), "fire show at 0 50 byte 5 kind 1");
}

TEST_F(FireworkCommandsTest, AMapEffectAndACharacterFireworkStartAtTheOwnPlace) {
  world.randomDraws = {2};
  form.LaunchFirework(37014, 0, 0);
  FireworkBytes bytes = SplitAtCheckByte(SentHex());
  EXPECT_EQ(bytes.head, "8E 05 96 90 00 00 00 E8 03 00 00 E8 03 00 00 02 02");
  EXPECT_EQ(bytes.tail, "00");
  EXPECT_EQ(world.TakeJournal().back(), "map effect 2");

  form.fireworkText = "Hi";
  // The launch uses both draws: the second, 6, is the colour in message and journal, while the
  // first, 4, appears in neither.
  world.randomDraws = {4, 6};
  form.LaunchFirework(37012, 0, 200);
  bytes = SplitAtCheckByte(SentHex());
  EXPECT_EQ(bytes.head, "8E 02 94 90 00 00 C8 E8 03 00 00 E8 03 00 00 06 06")
      << "the colour takes the kind's place";
  EXPECT_EQ(bytes.tail, "00 48 69");
  const std::vector<std::string> journal = world.TakeJournal();
  EXPECT_EQ(journal.back(), "text firework 1 at 1000 1000 colour 6: Hi");
}

TEST_F(FireworkCommandsTest, NoFreeTextSlotMeansNothingAtAll) {
  // Slot 0 stands for none free. The slot is requested before anything is sent or shown, so the
  // request is the last entry in the journal.
  world.freeFireworkSlot = 0;
  form.fireworkText = "Hi";
  form.LaunchFirework(37012, 0, 200);
  EXPECT_EQ(SentHex(), "");
  const std::vector<std::string> journal = world.TakeJournal();
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back(), "take slot for 2 bytes");
}

TEST_F(FireworkCommandsTest, LeavingGunAimingTellsTheServerAndFreesThePointer) {
  form.CancelGunAiming();
  EXPECT_EQ(SentHex(), "A3 0B");
  EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"clear special action", "cancel carry"}));
}

struct InnerForceCase {
  const char* name;
  std::function<void(TRecordingCommandWorld&)> setup;
  int32_t command;
  std::string notice;
  std::vector<std::string> journal;
  std::string sentHead;  // the first bytes of what is sent
};

TEST_F(FireworkCommandsTest, InnerForceCommandsCheckTheirValues) {
  const std::string kNoArt = GB("请在武功灯笼先指定使用内功");
  // Rows marking a limit change one value and leave the rest acceptable: 50 stamina and spirit
  // still train, 49 spirit does not. A row with neither notice, journal nor bytes is a silent
  // refusal.
  const InnerForceCase cases[] = {
      {"train", nullptr, 3000, "", {}, "62 01"},
      {"train with half the stamina and spirit",
       [](auto& w) {
         w.stamina = 50;
         w.spirit = 50;
       },
       3000,
       "",
       {},
       "62 01"},
      {"train with less than half the spirit",
       [](auto& w) { w.spirit = 49; },
       3000,
       GB("精或神比例不足"),
       {},
       ""},
      {"train again within 5000 ms", [](auto& w) { w.trainingTick = w.now - 4999; }, 3000, "", {}, ""},
      {"train with the pointer armed", [](auto& w) { w.cursorKind = 6; }, 3000, "", {}, ""},
      {"train during an event", [](auto& w) { w.sceneBusy = true; }, 3000, "", {}, ""},
      {"train without an inner art", [](auto& w) { w.designatedInnerArt = false; }, 3000, kNoArt, {}, ""},
      {"train in a mini-game", [](auto& w) { w.sceneMode = 3; }, 3000, GB("战斗中不得执行本指令"), {}, ""},
      {"train with 11 qi", [](auto& w) { w.qi = 11; }, 3000, GB("气不足"), {}, ""},
      {"train without the basic art",
       [](auto& w) { w.basicInnerArt = false; },
       3000,
       GB("基本内功不足"),
       {},
       ""},
      {"practise on the drill map even from a reserved id",
       [](auto& w) {
         w.ownMap = 10718;
         // The map's refusal must still be shown when the own id is a reserved one.
         w.ownId = 100;
       },
       3001,
       GB("此场景不得执行本指令！"),
       {},
       ""},
      {"practise in prison", [](auto& w) { w.sceneNumber = 1802; }, 3001, GB("此处无法修练武功"), {}, ""},
      {"practise", nullptr, 3001, "", {"open practice 0"}, ""},
      {"practise after the third turn",
       [](auto& w) { w.thirdTurn = true; },
       3001,
       "",
       {"open third-turn practice 0"},
       ""},
      {"use the art with 19 force", [](auto& w) { w.innerForce = 19; }, 3003, GB("内力需20点以上"), {}, ""},
      {"use the art", nullptr, 3003, "", {"open use force 0"}, ""},
      {"use the art while its window is open",
       [](auto& w) { w.existingWindows = {TFamilyWindow::UseForce}; },
       3003,
       "",
       {},
       ""},
      {"first talisman too weak", nullptr, 3007, GB("第一套掌法等级不足60级"), {}, ""},
      {"first talisman with 29 force",
       [](auto& w) {
         w.skillsAt60 = {3616};
         // The skill in the line above meets the level check, so force alone decides here: 29 is
         // refused and 30, in the next row, is enough.
         w.innerForce = 29;
       },
       3007,
       GB("内力不足"),
       {},
       ""},
      {"first talisman",
       [](auto& w) {
         w.skillsAt60 = {3616};
         w.innerForce = 30;
       },
       3007,
       "",
       {"cursor shape cursor\\cur31_02.ani 40", "targeting 40", "talisman tick 100000"},
       ""},
      {"second talisman",
       [](auto& w) { w.skillsAt60 = {1331}; },
       3009,
       "",
       {"cursor shape cursor\\cur31_02.ani 41", "targeting 41", "talisman tick 100000"},
       ""},
      {"removing a talisman with 39 force",
       [](auto& w) {
         w.skillsAt60 = {1337};
         // Removal asks for more force than the first talisman, which already starts at 30.
         w.innerForce = 39;
       },
       3010,
       GB("内力不足"),
       {},
       ""},
      {"removing a talisman from a reserved id",
       [](auto& w) {
         w.skillsAt60 = {3607};
         // A reserved id does not stop the removal from being armed, whereas it ends the
         // castration command below without a word.
         w.ownId = 100;
       },
       3008,
       "",
       {"arm 6 talisman removal 3008"},
       ""},
      {"castration from a reserved id", [](auto& w) { w.ownId = 100; }, 3011, "", {}, ""},
  };
  for (const InnerForceCase& c : cases) {
    // Rows without a setup hold an empty function, and calling that would throw.
    if (c.setup) c.setup(world);
    // True means the command belongs to this family, even when it is then refused.
    EXPECT_TRUE(form.RunFireworkCommand(c.command)) << c.name;
    EXPECT_EQ(world.OnlyNotice(), c.notice) << c.name;
    EXPECT_EQ(world.TakeJournal(), c.journal) << c.name;
    EXPECT_EQ(SentHex().substr(0, c.sentHead.size()), c.sentHead) << c.name;
    // Training stamps its tick, so without a fresh world the next training row would fall within
    // the 5000 ms wait and be refused for the wrong reason.
    ResetWorld();
  }
  EXPECT_FALSE(form.RunFireworkCommand(3002)) << "the ratio window is a general command";
}

TEST_F(FireworkCommandsTest, TrainingKeepsItsTick) {
  form.RunFireworkCommand(3000);
  EXPECT_EQ(world.trainingTick, world.now);
  world.now += 5000;
  form.RunFireworkCommand(3000);
  EXPECT_EQ(SentHex().substr(0, 5), "62 01");
}

TEST_F(FireworkCommandsTest, ItemUseAnswers) {
  form.pendingItemId = 37100;
  form.pendingItemValue = 0x0102;
  form.pendingItemGrade = 7;
  form.DollCartConfirmed(false, 0);
  form.DollCartConfirmed(true, 0);
  // One message for two answers: the declined one sends nothing. The item goes out low byte first,
  // 37100 as EC 90 and 0x0102 as 02 01, then the grade.
  EXPECT_EQ(SentHex(), "9E 52 EC 90 02 01 07");
  form.CastrationConfirmed(false, 0);
  form.CastrationConfirmed(true, 0);
  // Consent does not send anything itself here; it has the world run command 3011.
  EXPECT_EQ(world.TakeJournal(), std::vector<std::string>{"run 3011"});
}

}  // namespace
