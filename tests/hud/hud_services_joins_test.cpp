// The HUD's answers that reach into its windows, through the live HUD services: the command window's
// targeted clicks (firework, love, gift, proposal) and the follow-up actions the pointer re-arms, its
// pending command, gun in use and self-made art weapon class; the control panel's command tags, hall
// flags, scene entry time and chat focus; the shared text input's limit and cancel button; the chat
// panel's known item links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "hud/command_menu.h"
#include "hud/command_tags.h"
#include "hud/control_form.h"
#include "hud/hud_windows.h"
#include "hud/list_form.h"
#include "hud/note_form.h"
#include "hud/standard_dialogs.h"
#include "platform/clock.h"
#include "platform/machine_facts.h"
#include "services/hud_services.h"
#include "support/command_family_world.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/standard_windows.h"
#include "ui/window_manager.h"

namespace {

// Runs the live HUD services against a recorded world: the tests set what the command window would
// find there, then read back the bytes sent and the one notice told.
class HudServicesJoinsTest : public CatalogueTest {
 protected:
  // The base's set-up runs first, and the clock and the standard windows are in place before the
  // HUD windows are built. The two assertions stop a test before it would go through a null
  // global.
  void SetUp() override {
    CatalogueTest::SetUp();
    Machine().headless = true;
    SetClockSource(&clock_);
    InstallStandardDialogs();
    CreateStandardWindows();
    CreateHudWindows();
    qo_MsgSender = &sender_;
    ASSERT_NE(HudServices, nullptr);
    ASSERT_NE(qo_CommandForm, nullptr);
  }
  // Takes things down in the opposite order: the sender first, then the HUD windows, then the
  // standard ones. The dialog globals are set to null so that the next test starts without them,
  // and the clock source is dropped before the clock it points to is destroyed.
  void TearDown() override {
    qo_MsgSender = nullptr;
    FreeHudWindows();
    FreeStandardWindows();
    qo_MessageForm = nullptr;
    qo_TextInputForm = nullptr;
    qo_GmTextInputForm1 = qo_GmTextInputForm2 = qo_GmTextInputForm3 = nullptr;
    qo_OKCancelForm = nullptr;
    Dox_OKCancelForm = nullptr;
    Dox_Form = nullptr;
    SetClockSource(nullptr);
    CatalogueTest::TearDown();
  }
  // A person under the pointer, 30 pixels from the own one.
  void HoverPerson(int32_t id) {
    world.hover.kind = TTargetKind::Person;
    world.hover.person.id = id;
    // Only x differs, so the distance is exactly 30 pixels. A test that wants another distance
    // must overwrite x after this call.
    world.hover.person.x = world.ownX + 30;
    world.hover.person.y = world.ownY;
    world.hover.person.hasPlayerRecord = true;
  }

  FakeClock clock_;
  TRecordingCommandWorld world;
};

TEST_F(HudServicesJoinsTest, TheCommandWindowsTargetClicksSendTheirMessages) {
  THudServices& hud = *HudServices;
  // The same id as the hovered person, because the love click is refused for anyone who is not the
  // spouse.
  world.spouseId = 7001;
  world.ownSecondRank = 0x80;
  HoverPerson(7001);
  hud.LoveTargetClicked();
  // The last four bytes are the person's id, low byte first: 7001 is 0x1B59, sent as 59 1B 00 00.
  EXPECT_EQ(SentHex(), ToHex(HexBytes("A3 09 59 1B 00 00")));
  EXPECT_EQ(world.OnlyNotice(), GB("爱的讯息已送出，请耐心等候"));

  hud.CommandPersonClick(mbLeft, 0);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("8A 06 59 1B 00 00")));
  EXPECT_EQ(world.OnlyNotice(), GB("讯息已送出等待回应"));

  // The firework burst at the pointer, on the map: message 142 mode 1 with the item triple.
  world.pointerX = 100;
  world.pointerY = 50;
  // Fixes the random draw, so the launch does not vary from run to run.
  world.randomDraws = {3};
  hud.LaunchFirework(37007, 4, 9);
  // Twenty characters are seven bytes with their blanks. After 8E 01 come the item 37007 (0x908F)
  // as 8F 90, the word 4 as 04 00 and the byte 9. The rest of the message is not compared.
  EXPECT_EQ(SentHex().substr(0, 20), "8E 01 8F 90 04 00 09");
}

TEST_F(HudServicesJoinsTest, TheFollowUpActionsArmTheLoveAndGiftClicksAgain) {
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> cursorScope{qo_Cursor, &cursor};
  // A person far away who is not the spouse: each action tells its own refusal.
  HoverPerson(7002);
  // Overrides the 30 pixels that HoverPerson set, so it must follow that call.
  world.hover.person.x = world.ownX + 500;
  struct Case {
    int32_t which;
    const char* notice;
  };
  // This person fails both conditions, so the notice tells which click was armed: action 1 names
  // the spouse rule even at this distance, action 2 the distance.
  for (const Case& c : {Case{1, "对方必须是自己的配偶"}, Case{2, "距离太远"}}) {
    // Disarmed first, so that an armed cursor can only come from the call under test.
    cursor.Disarm();
    HudServices->ArmFollowUpAction(c.which);
    ASSERT_TRUE(cursor.armed) << c.which;
    ASSERT_TRUE(static_cast<bool>(cursor.clickCallback)) << c.which;
    cursor.clickCallback(mbLeft, 0);
    EXPECT_EQ(world.OnlyNotice(), Utf8ToGb(c.notice)) << c.which;
  }
  cursor.Disarm();
  // A number without an action leaves the cursor as it was, here disarmed.
  HudServices->ArmFollowUpAction(3);
  EXPECT_FALSE(cursor.armed);
}

TEST_F(HudServicesJoinsTest, TheCommandWindowKeepsPendingCommandGunAndSelfMadeWeaponClass) {
  THudServices& hud = *HudServices;
  qo_CommandForm->pendingCommand = 58204;
  EXPECT_EQ(hud.PendingCommand(), 58204);
  hud.ClearPendingCommand();
  EXPECT_EQ(hud.PendingCommand(), 0);

  TGunEntry gun;
  EXPECT_FALSE(hud.CurrentGunEntry(gun)) << "no gun chosen yet";
  hud.SetCurrentGunEntry(
      {.item = 58301, .secondValue = 2068, .grade = 3, .capacity = 8, .remainingBullets = 5});
  // The entry is handed out through the argument and the result says whether there is one, so the
  // fields are read only after it was true.
  ASSERT_TRUE(hud.CurrentGunEntry(gun));
  EXPECT_EQ(gun.item, 58301);
  EXPECT_EQ(gun.secondValue, 2068);
  EXPECT_EQ(gun.capacity, 8);
  EXPECT_EQ(gun.remainingBullets, 5);

  EXPECT_EQ(hud.SelfMadeArtWeaponClass(), 0);
  qo_CommandForm->selfMade.weaponClass = 18;
  EXPECT_EQ(hud.SelfMadeArtWeaponClass(), 18);
}

TEST_F(HudServicesJoinsTest, TheControlPanelsTagsHallFlagsEntryTimeAndChatFocus) {
  THudServices& hud = *HudServices;
  Tqo_ControlForm& panel = *qo_ControlForm;
  // Tags are numbered from one, the array from zero: tag 1 is tags[0] and tag 8 is tags[7]. The
  // numbers 0 and 9 on either side must give null instead of indexing outside.
  for (int32_t n = 1; n <= 8; ++n) EXPECT_EQ(hud.CommandTag(n), panel.tags[static_cast<size_t>(n - 1)]) << n;
  EXPECT_EQ(hud.CommandTag(0), nullptr);
  EXPECT_EQ(hud.CommandTag(9), nullptr);

  panel.hallFlags[0] = 1;
  panel.hallFlags[21] = 1;
  hud.ClearHallFlags();
  for (uint8_t flag : panel.hallFlags) EXPECT_EQ(flag, 0);

  hud.SetSceneEntryTime(123456);
  EXPECT_EQ(panel.SceneEntryTime(), 123456u);
  hud.SetSceneEntryTime(0);
  EXPECT_EQ(panel.SceneEntryTime(), 0u);

  // Focus is taken away first, so the check cannot pass on a focus left from building the windows.
  qo_MenuHandler->FocusWidget(nullptr);
  hud.FocusChatEditor();
  EXPECT_EQ(qo_MenuHandler->focused, panel.chatEditor);
}

TEST_F(HudServicesJoinsTest, TheTextInputTakesItsLimitAndHidesItsCancelButton) {
  THudServices& hud = *HudServices;
  Tqo_TextInputForm& box = *qo_TextInputForm;
  // Types one character at a time, the way the limit is applied. The text is read before Cancel,
  // which ends the question so that the next call can ask again.
  const auto typed = [&box](const std::string& chars) {
    box.AskText("name?", [](bool, const std::string&) {});
    for (char c : chars) box.Editor().InsertChar(c);
    const std::string text = box.Editor().Text();
    box.Cancel();
    return text;
  };
  // Of twelve typed characters the first eight stay. The second limit replaces the first: of
  // nineteen characters sixteen stay.
  hud.SetTextInputLimit(8);
  EXPECT_EQ(typed("abcdefghijkl"), "abcdefgh");
  hud.SetTextInputLimit(16);
  EXPECT_EQ(typed("abcdefghijklmnopqrs"), "abcdefghijklmnop");

  hud.ShowTextInputCancel(false);
  EXPECT_FALSE(box.cancelButton->visible);
  hud.ShowTextInputCancel(true);
  EXPECT_TRUE(box.cancelButton->visible);
}

TEST_F(HudServicesJoinsTest, AnItemLinkIsKnownOnlyWhenTheChatPanelHoldsAllFiveBytes) {
  // After the byte 01 the link holds the item 37007 as 8F 90, the word 0x1234 as 34 12, both low
  // byte first, and the byte 07.
  std::string text = HexBytes("01 8F 90 34 12 07") + "hello";
  qo_NoteForm->LoadItemLinks(text);
  THudServices& hud = *HudServices;
  EXPECT_TRUE(hud.IsKnownItemLink(37007, 0x1234, 7));
  // Each refused link differs from the loaded one in a single part: the last byte, the word with
  // its two bytes swapped, or the item number.
  EXPECT_FALSE(hud.IsKnownItemLink(37007, 0x1234, 8));
  EXPECT_FALSE(hud.IsKnownItemLink(37007, 0x3412, 7));
  EXPECT_FALSE(hud.IsKnownItemLink(37008, 0x1234, 7));
}

}  // namespace
