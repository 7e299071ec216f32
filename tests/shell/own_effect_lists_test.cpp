// The command menu's lists of the own character in the live world: 8037 shows the pill timers still
// running and the effect manager's item effects with their time left; 8034 shows the own person's running
// air-lights, and choosing one asks before the server is asked to delete it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/language.h"
#include "common/timers.h"
#include "hud/command_menu.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "scene/flash_pics.h"
#include "shell/live_command_world.h"
#include "support/catalogue_test.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/pictures.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"
#include "tools/effect_manager.h"

namespace {

class OwnEffectListsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    InstallLiveCommandWorld();
    FrameTick = 1000;
  }
  void TearDown() override {
    ListForm().CloseList();
    SetLiveCommandWorld(nullptr);
    qo_MsgSender = nullptr;
    FrameTick = 0;
    CatalogueTest::TearDown();
  }

  Tqo_Role role_;
  ScopedGlobal<Tqo_Role> roleSlot_{qo_Role, &role_};
  Tqo_CommandForm commands_;
};

TEST_F(OwnEffectListsTest, TheEffectCommandListsThePillsStillRunningThenTheItemEffects) {
  // The first pill ran out, the second has 7,000 s left, the third never started.
  role_.EffectTimers[0].Start(1200 * 1000);
  role_.EffectTimers[1].Start(7200 * 1000);
  FrameTick += 1200 * 1000 + 1000;
  role_.EffectTimers[1].Start(7200 * 1000);
  FrameTick += 200 * 1000;
  TEffectManager effects;
  ScopedGlobal<TEffectManager> effectsSlot{EffectManager, &effects};
  EffectTableRecord doubled{};
  doubled.name.assign("double");
  effects.AddEffect(7, 0, 65000, 0, 0, 0, 0, 0, &doubled);
  EffectTableRecord removed{};
  removed.name.assign("gone");
  effects.AddEffect(8, 0, 1000, 0, 0, 0, 0, 0, &removed);
  effects.RemoveEffect(8);

  // The service page's button 24 ("丹药时效显示") sends its raw number, which stands for 8037.
  commands_.RunCommand(8024);
  const TDox_Form& list = ListForm();
  EXPECT_TRUE(list.Showing);
  EXPECT_EQ(list.Title, GB("效果"));
  EXPECT_EQ(list.FramePicture, "add011");
  EXPECT_EQ(list.Heading2, GB("剩余时间"));
  EXPECT_EQ(list.Lines, (std::vector<std::string>{GB("练功丹") + std::string(10, ' ') + GB("1时56分40秒"),
                                                  "double" + std::string(10, ' ') + GB("1分5秒")}));
}

TEST_F(OwnEffectListsTest, TheAirLightCommandListsTheRunningAirLightsAndItsChoiceAsksBeforeTheDeletion) {
  SceneResourceRoot root;
  Picture8Entry strip;
  strip.width = 8;
  strip.height = 4;
  strip.xOffset = strip.yOffset = 4;
  strip.palette = {0, 0x0101};
  strip.packed = PackPicture8Rows(std::vector<uint8_t>(32, 1), 8, 4);
  root.Dir().Write("pic/flash.mrg", MakeMrgArchive({{"dragon", strip.Bytes()}}));
  TFlashDefinition dragon{.id = 1, .enabled = 1, .kind = 1, .frameInterval = 100, .placement = 1};
  dragon.archiveName.assign("pic\\flash.mrg");
  dragon.entryName.assign("dragon");
  dragon.displayName.assign("Dragon");
  std::string table(4, '\0');
  table[0] = 1;
  table.append(reinterpret_cast<const char*>(&dragon), sizeof dragon);
  TFlashPicManager catalogue;
  ASSERT_TRUE(catalogue.LoadDefinitionBytes({reinterpret_cast<const uint8_t*>(table.data()), table.size()}));
  ScopedGlobal<TFlashPicManager> catalogueSlot{FlashPicManager, &catalogue};
  MakePersonFlashPlayer = &MakeSingleFlashPicDraw;
  Tqo_ManManager persons;
  ScopedGlobal<Tqo_ManManager> personsSlot{qo_ManManager, &persons};
  Tqo_Man* own = persons.EnterScene(100, 100);
  MakePersonFlashPlayer = nullptr;
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(own->AddFlashPicture(1, 90061));
  Tqo_OKCancelForm box;
  ScopedGlobal<Tqo_OKCancelForm> boxSlot{qo_OKCancelForm, &box};

  // The service page's button 21 ("光影信息") sends its raw number, which stands for 8034.
  commands_.RunCommand(8021);
  TDox_Form& list = ListForm();
  EXPECT_TRUE(list.Showing);
  EXPECT_EQ(list.Title, GB("显示光影信息"));
  EXPECT_EQ(list.FramePicture, "add010");
  EXPECT_EQ(list.Lines, std::vector<std::string>{"Dragon  " + GB("(1天1时)")});

  // A row that holds no air-light asks nothing; the listed one asks, and its OK asks the server.
  ASSERT_TRUE(list.OnChoose);
  list.OnChoose(2);
  EXPECT_FALSE(box.visible);
  list.OnChoose(1);
  EXPECT_EQ(box.text, GB("是否要删除光影[Dragon]"));
  Sent();
  RestartSequence();
  box.Confirm();
  const std::vector<std::string> sent = Sent();
  RestartSequence();
  sender_.SendSharkCmd(58, std::string{"\x03\x01\x00", 3});
  EXPECT_EQ(sent, Sent());
  EXPECT_FALSE(list.Showing);
}

}  // namespace
