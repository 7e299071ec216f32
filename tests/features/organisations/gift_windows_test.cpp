// The sky-lantern and give-flowers windows: their pickers (toggled, reopened after a click elsewhere,
// picks that keep GB text as it is in either interface, a wish or phrase shown cut but given whole), the
// recipient by name or by pointing with their refusals, the bytes of 152/1 and 128 with their chat
// announcements and chat-log lines, the memo's lines joined, and the flower window freed by its close box
// and made anew. The chat announcement goes on the link's priority queue, so it is listed before the gift.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "common/language.h"
#include "features/organisations/flower_form.h"
#include "features/organisations/gift_texts.h"
#include "features/organisations/sky_lantern_form.h"
#include "features/organisations/social_text_input.h"
#include "hud/dialog_buttons.h"
#include "services/hud_services.h"
#include "support/catalogue_test.h"
#include "support/given_record.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/labels.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

// 42 is 2A in hex, the id to look for in the expected bytes when the gift goes to oneself.
constexpr uint32_t kGiftOwnId = 42;

// A memo's text: its lines without their terminators.
std::string HeldText(const std::vector<std::string>& lines) {
  // The last byte of each line is dropped as its terminator, whatever it is. An empty line adds
  // nothing: size() - 1 wraps round to the largest value, and substr then returns the whole,
  // empty, line.
  std::string text;
  for (const std::string& line : lines) text += line.substr(0, line.size() - 1);
  return text;
}

class GiftHud : public TNullHudServices {
 public:
  // The int32_t argument is ignored; only the texts and their order are compared.
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  void AddChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) override {
    // Kind, value and link flag are put before the text, so one string comparison covers the whole
    // call: "14 -1 1 " means kind 14, value -1, links checked.
    chat.push_back(Format("%d %d %d ", kind, value, checkLinks ? 1 : 0) + text);
  }
  std::vector<std::string> notices;
  std::vector<std::string> chat;
};

class GiftWindowsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    CreateOwnRole(kGiftOwnId);
    // The name input is a window of its own, registered with the manager. TearDown deletes it
    // along with the others, and it counts as one in every WindowCount below.
    fy_TextInputForm = new Tfy_TextInputForm;
    manager.AddWindow(fy_TextInputForm);
    // Bo's id 77 appears as 4D 00 00 00 in the messages. Zero can be found by name but has id 0,
    // which the by-name path must refuse like an unknown name.
    Given(players.GetPlayer(players.AddPlayer(77))).SetName("Bo");
    Given(players.GetPlayer(players.AddPlayer(0))).SetName("Zero");
  }
  // The loop deletes the first window until none is left, so it relies on a window leaving the
  // manager's list as it is destroyed. The windows go before the own role and the sender are taken
  // away.
  void TearDown() override {
    while (manager.WindowCount() > 0) delete manager.Window(0);
    FreeOwnRole();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  void Flush() { manager.FlushQueues(); }
  // The pointer's armed click on a person (null: beside every person).
  void ClickOn(Tqo_Man* person) {
    manager.SetHover(person);
    ASSERT_TRUE(cursor.armed);
    ASSERT_EQ(cursor.cursorKind, 7);
    cursor.clickCallback(mbLeft, 0);
  }
  // Answers whatever question the name input was last opened for. The text is set for a cancel
  // too, so a cancel that still read it would show up.
  void AnswerName(bool ok, const std::string& name) {
    fy_TextInputForm->editor->SetText(name);
    if (ok) {
      fy_TextInputForm->OkClick();
    } else {
      fy_TextInputForm->CancelClick();
    }
  }

  GiftHud hud;
  Tqo_MenuHandler manager;
  Tqo_Cursor cursor;
  Tqo_PlayerManager players;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  ScopedGlobal<Tqo_Cursor> cursorScope{qo_Cursor, &cursor};
  ScopedGlobal<Tqo_PlayerManager> playersScope{qo_PlayerManager, &players};
};

TEST(GiftTexts, TheTablesHoldTheirCountsAndLengths) {
  // The counts are asserted, not just expected, because the lines below index into the tables.
  ASSERT_EQ(AirLightThemes().size(), 26u);
  ASSERT_EQ(AirLightWishes().size(), 102u);
  ASSERT_EQ(FlowerPhrases().size(), 53u);
  EXPECT_EQ(AirLightThemes()[0], GB("恭喜"));
  EXPECT_EQ(AirLightWishes()[0], GB("希望新的一年所有快乐幸福的事都围绕在你身旁"));
  EXPECT_EQ(FlowerPhrases()[0], GB("不管你在天涯海角，我的心都在想著你!"));
  // Lengths are in bytes. GB Chinese characters take two each, so a theme is two or four
  // characters and never exceeds the eight bytes the lantern message gives it.
  for (const std::string& theme : AirLightThemes())
    EXPECT_TRUE(theme.size() == 4 || theme.size() == 8) << theme;
  for (const std::string& wish : AirLightWishes()) EXPECT_TRUE(wish.size() >= 8 && wish.size() <= 218);
  for (const std::string& phrase : FlowerPhrases()) EXPECT_TRUE(phrase.size() >= 12 && phrase.size() <= 218);
}

TEST_F(GiftWindowsTest, ALanternUseOpensTheWindowModalWithItsItemAndTheByNameButton) {
  OpenAirLightForm(40498);
  ASSERT_NE(fy_AirLightForm, nullptr);
  Tfy_AirLightForm& form = *fy_AirLightForm;
  EXPECT_TRUE(manager.IsRegistered(&form));
  EXPECT_EQ(form.itemId, 40498);
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(manager.modalWindow, &form);
  // Opening by item shows both give buttons. Mode 1 hides the by-name button and moves the
  // pointing button from 184 to 264.
  EXPECT_TRUE(form.byNameButton->visible);
  EXPECT_EQ(form.pointingButton->left, 184);
  form.OpenMode(1);
  EXPECT_FALSE(form.byNameButton->visible);
  EXPECT_EQ(form.pointingButton->left, 264);
  form.themeEditor->SetText("old");
  OpenAirLightForm(40497);
  // The lantern window is kept and reused: a second use brings back the same object with its theme
  // text and label reset, so "old" must not survive.
  EXPECT_EQ(fy_AirLightForm, &form);
  EXPECT_EQ(form.themeEditor->Text(), "");
  EXPECT_EQ(form.themeLabel->caption, GB("主题范例"));
}

TEST_F(GiftWindowsTest, TheThemeDropDownTogglesAndOpensAgainAfterAClickOnTheWindow) {
  OpenAirLightForm(40497);
  Tfy_AirLightForm& form = *fy_AirLightForm;
  form.ToggleThemePicker();
  ASSERT_NE(form.themePicker, nullptr);
  Tfy_AirLightList& picker = *form.themePicker;
  EXPECT_EQ(picker.left, 80 + 123);
  EXPECT_EQ(picker.top, 100 + 87);
  EXPECT_EQ(picker.itemCount, 26);
  EXPECT_EQ(picker.shownRows, 6);
  // Showing and hiding a picker goes through the manager's queues, so visibility is checked only
  // after a flush.
  Flush();
  EXPECT_TRUE(picker.visible);
  form.ToggleThemePicker();
  Flush();
  EXPECT_FALSE(picker.visible);
  form.ToggleThemePicker();
  Flush();
  EXPECT_TRUE(picker.visible);
  // A click elsewhere on the window: the next drop-down click opens at once.
  form.MouseDown(0, 90, 110);
  form.ToggleThemePicker();
  // The click on the window must have cleared the open flag. Had it stayed set, this toggle would
  // close the picker and a second click would be needed. The picker object itself is reused.
  EXPECT_TRUE(form.themePickerOpen);
  EXPECT_EQ(form.themePicker, &picker);
}

TEST_F(GiftWindowsTest, APickedThemeOrWishIsTakenAsItStandsInEitherInterface) {
  // ChineseType is a global, so it is saved here and put back at the end for the tests that
  // follow.
  const int16_t savedType = ChineseType;
  OpenAirLightForm(40497);
  Tfy_AirLightForm& form = *fy_AirLightForm;
  // The longest wish: the picker and the label show its first 56 bytes, the memo holds it whole.
  size_t longest = 0;
  // The strict comparison keeps the first of several equally long wishes.
  for (size_t i = 0; i < AirLightWishes().size(); ++i) {
    if (AirLightWishes()[i].size() > AirLightWishes()[longest].size()) longest = i;
  }
  const std::string& wish = AirLightWishes()[longest];
  // Without a wish longer than 56 bytes, the checks on the cut text would prove nothing.
  ASSERT_GT(wish.size(), 56u);
  for (const int16_t type : {int16_t{0}, int16_t{1}}) {
    ChineseType = type;
    form.ToggleThemePicker();
    // The rows start 5 pixels down and are 17 high. An offset of 5 + 17 + 2 lies two pixels inside
    // the second row, so theme 1 is picked.
    form.themePicker->MouseDown(0, form.themePicker->left + 10, form.themePicker->top + 5 + 17 + 2);
    EXPECT_EQ(form.themeEditor->Text(), AirLightThemes()[1]) << type;
    EXPECT_EQ(form.themeLabel->caption, AirLightThemes()[1]) << type;
    EXPECT_FALSE(form.themePickerOpen);
    EXPECT_EQ(manager.focused, form.themeEditor);

    form.ToggleWishPicker();
    Tfy_AirLightList& wishes = *form.wishPicker;
    EXPECT_EQ(wishes.items[longest].size(), 56u);
    EXPECT_EQ(wishes.items[longest], wish.substr(0, 56));
    // Called directly, as the longest wish may lie outside the rows on show.
    form.PickWish(static_cast<int32_t>(longest));
    EXPECT_EQ(form.wishLabel->caption, wish.substr(0, 56)) << type;
    // Only the first wish.size() bytes are compared, so anything the memo holds after the wish is
    // not checked.
    EXPECT_EQ(HeldText(form.wishMemo->lines).substr(0, wish.size()), wish) << type;
    EXPECT_FALSE(form.wishPickerOpen);
    Flush();
    EXPECT_FALSE(wishes.visible);
  }
  ChineseType = savedType;
}

TEST_F(GiftWindowsTest, ByNameTheLanternGoesWithItsPaddedThemeAndTheWishIsAnnounced) {
  OpenAirLightForm(40497);
  Tfy_AirLightForm& form = *fy_AirLightForm;
  form.ToggleThemePicker();
  form.themeEditor->SetText("Lamp");
  // Spaces around each line are trimmed and the lines are joined by a single one, so this text
  // goes out as "a b".
  form.wishMemo->SetText("  a  \r b ");
  form.byNameButton->MouseDown(0, 0, 0);
  EXPECT_EQ(form.themePicker, nullptr) << "the give buttons free the pickers";
  EXPECT_EQ(manager.modalWindow, fy_TextInputForm);
  Flush();
  EXPECT_FALSE(form.visible);
  EXPECT_EQ(fy_TextInputForm->text, GB("请输入接收天灯的玩家姓名(可点选下拉按钮使用玩家名单)"));

  // Three answers that send nothing: a cancel, an unknown name and a player with id 0. Only the
  // last two post a notice, hence two notices. The question stays open throughout, so the next
  // answer still counts.
  AnswerName(false, "Bo");
  AnswerName(true, "Nobody");
  AnswerName(true, "Zero");
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(hud.notices, std::vector<std::string>(2, GB("无此玩家或玩家未上线，所以无法送天灯")));
  // The lookup ignores case: "bo" finds Bo, while the chat line repeats the name as it was typed.
  AnswerName(true, "bo");
  // The announcement comes first, with the recipient's id and the wish. The gift follows: 98 01 is
  // 152/1, then the id, the item as two bytes low first (40497 is 9E31), and "Lamp" filled up with
  // four spaces to eight bytes.
  EXPECT_EQ(SentHex(), "02 0D 00 4D 00 00 00 61 20 62 | 98 01 4D 00 00 00 31 9E 4C 61 6D 70 20 20 20 20");
  EXPECT_EQ(hud.chat, std::vector<std::string>{"14 -1 1 " + GB("<愿>") + ": bo,a b"});
}

TEST_F(GiftWindowsTest, PointingGivesToThePersonClickedAndAnEmptyWishSaysSo) {
  OpenAirLightForm(40499);
  Tfy_AirLightForm& form = *fy_AirLightForm;
  form.themeEditor->SetText("Lantern");
  form.pointingButton->MouseDown(0, 0, 0);
  // A person with no player id set is refused with a notice. The pointer stays armed, so the next
  // click needs no new press of the button.
  Tqo_Man nobody;
  ClickOn(&nobody);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("赠送天灯请点选玩家")});
  EXPECT_EQ(SentHex(), "");
  Tqo_Man self;
  self.PersonId = static_cast<int32_t>(kGiftOwnId);
  ClickOn(&self);
  // With an empty wish the announcement is still sent, ending right after the id. "Lantern" has
  // seven letters and gets one space.
  EXPECT_EQ(SentHex(), "02 0D 00 2A 00 00 00 | 98 01 2A 00 00 00 33 9E 4C 61 6E 74 65 72 6E 20");
  EXPECT_EQ(cursor.cursorKind, 0);

  // The first press changed the button's state; it is put back by hand so that the second press
  // counts.
  form.pointingButton->state = 0;
  form.pointingButton->MouseDown(0, 0, 0);
  Tqo_Man other;
  other.PersonId = 55;
  Given(players.GetPlayer(players.AddPlayer(55))).SetName("Cy");
  ClickOn(&other);
  // The chat lines add up over both gifts. A gift to oneself has its own wording without a name;
  // the other ends in the player's name, looked up by id.
  EXPECT_EQ(hud.chat, (std::vector<std::string>{"14 -1 1 " + GB("<愿>你默然不语地送了一个天灯给自己"),
                                                "14 -1 1 " + GB("<愿>你默然不语地送了一个天灯给") + "Cy"}));
}

TEST_F(GiftWindowsTest, TheCloseBoxFreesThePickersAndEndsTheModality) {
  OpenAirLightForm(40497);
  Tfy_AirLightForm& form = *fy_AirLightForm;
  form.ToggleThemePicker();
  form.ToggleWishPicker();
  // The name input, the lantern window and its two pickers. The close box frees just the pickers,
  // so two windows remain and the lantern window can be reused.
  EXPECT_EQ(manager.WindowCount(), 4);
  form.closeBox->MouseDown(0, 0, 0);
  EXPECT_EQ(form.themePicker, nullptr);
  EXPECT_EQ(form.wishPicker, nullptr);
  EXPECT_EQ(manager.WindowCount(), 2);
  EXPECT_FALSE(manager.modal);
}

// --- Flowers ---------------------------------------------------------------------------------------

TEST_F(GiftWindowsTest, APhrasePickShowsFiftyTwoBytesAndPutsTheWholePhraseIntoTheMemo) {
  OpenGiveFlowerForm(40305);
  Tfy_GiveFlowerForm& form = *fy_GiveFlowerForm;
  Flush();
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(manager.focused, form.memo);
  form.TogglePhrasePicker();
  ASSERT_NE(form.picker, nullptr);
  Tfy_ListBoxForm& picker = *form.picker;
  Flush();
  EXPECT_TRUE(picker.visible);
  EXPECT_EQ(picker.list->Count(), 53);

  // The last phrase is the long one; at the end of the list (top index 50) the fourth row is empty.
  for (int i = 0; i < 60; ++i) picker.ScrollDown();
  // Scrolling stops at 50 although it was asked for 60 times. With 53 phrases the rows then show
  // 50, 51 and 52, and the fourth is blank.
  EXPECT_EQ(picker.list->topIndex, 50);
  EXPECT_EQ(picker.thumb->Position(), 67);
  const int32_t x = picker.left + 20 + 2;
  // Rows start 10 pixels down and are 18 high, so this is the fourth row, index 53, one past the
  // last phrase. The click must be ignored and leave the picker open.
  const int32_t fourthRow = picker.top + 10 + 18 * 3 + 2;
  picker.list->MouseDown(0, x, fourthRow);
  EXPECT_TRUE(form.pickerOpen) << "no pick";
  // The third row is index 50 + 2 = 52, the last phrase.
  picker.list->MouseDown(0, x, picker.top + 10 + 18 * 2 + 2);
  const std::string& phrase = FlowerPhrases()[52];
  ASSERT_GT(phrase.size(), 52u);
  EXPECT_EQ(form.promptLabel->caption, phrase.substr(0, 52));
  // The memo may break the phrase over several lines, so they are joined again before the
  // comparison.
  EXPECT_EQ(HeldText(form.memo->lines), phrase);
  EXPECT_FALSE(form.pickerOpen);
  Flush();
  EXPECT_FALSE(picker.visible);

  // A click right of the phrase's shown bytes picks nothing.
  picker.ScrollUp();
  EXPECT_EQ(picker.list->topIndex, 49);
  form.TogglePhrasePicker();
  // The clickable width follows the bytes shown in that row. Twelve pixels for each of them puts
  // the click to the right of the text, though still on the row's height.
  const int32_t shown = static_cast<int32_t>(picker.list->Shown(49).size());
  picker.list->MouseDown(0, picker.left + 20 + 12 * shown, picker.top + 12);
  EXPECT_TRUE(form.pickerOpen);
}

TEST_F(GiftWindowsTest, FlowersByNameAndByPointingSendTheirMessageAndAnnounceIt) {
  OpenGiveFlowerForm(40304);
  Tfy_GiveFlowerForm& form = *fy_GiveFlowerForm;
  // The lines are set directly, so each one carries its own terminator.
  form.memo->lines = {" a  \r", "b \r"};
  form.byNameButton->MouseDown(0, 0, 0);
  EXPECT_EQ(form.giveMode, 2);
  EXPECT_EQ(fy_TextInputForm->text, GB("请输入收花的玩家姓名(可点选下拉按钮使用玩家名单)"));
  AnswerName(true, "Nobody");
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("无此玩家或玩家未上线，所以无法送花")});
  AnswerName(true, "Bo");
  // The flower text keeps a space after its last line, "a b ", unlike the lantern's wish. The item
  // takes four bytes here, low first: 40304 is 9D70. The recipient's id comes last.
  EXPECT_EQ(SentHex(), "02 0B 00 4D 00 00 00 61 20 62 20 | 80 70 9D 00 00 C8 4D 00 00 00");
  EXPECT_EQ(FlowerLastRecipient, "Bo");
  EXPECT_EQ(hud.chat, std::vector<std::string>{"14 -1 1 " + GB("<情>") + ": Bo,a b "});

  // The pointer: a click beside a person refuses; a person gets the flowers and the pointer resets.
  hud.notices.clear();
  form.pointingButton->MouseDown(0, 0, 0);
  EXPECT_EQ(form.giveMode, 1);
  // A click with no person under the pointer posts a notice and leaves the pointer armed for the
  // next try.
  ClickOn(nullptr);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("欲送花请点选玩家!")});
  Tqo_Man person;
  // Four different bytes make the order visible: the id goes out as 04 03 02 01. This person is
  // not among the players, and the gift is sent all the same.
  person.PersonId = 0x01020304;
  ClickOn(&person);
  // SentHex gives only what was sent since it was last read, so the gift to Bo does not appear
  // again.
  EXPECT_EQ(SentHex(), "02 0B 00 04 03 02 01 61 20 62 20 | 80 70 9D 00 00 C8 04 03 02 01");
  EXPECT_EQ(cursor.cursorKind, 0);
}

TEST_F(GiftWindowsTest, TheCloseBoxFreesTheWindowAndTheNextFlowerOpensAFreshOne) {
  OpenGiveFlowerForm(40304);
  Tfy_GiveFlowerForm* first = fy_GiveFlowerForm;
  first->TogglePhrasePicker();
  first->memo->SetText("love ");
  first->closeBox->MouseDown(0, 0, 0);
  // The global is cleared at once, before the flush, so nothing can reach the closing window
  // through it. The local pointer is not used from here on.
  EXPECT_EQ(fy_GiveFlowerForm, nullptr);
  Flush();
  EXPECT_EQ(manager.WindowCount(), 1) << "only the name input stays";
  OpenGiveFlowerForm(40306);
  ASSERT_NE(fy_GiveFlowerForm, nullptr);
  EXPECT_EQ(fy_GiveFlowerForm->itemId, 40306);
  EXPECT_EQ(fy_GiveFlowerForm->picker, nullptr);
  EXPECT_FALSE(fy_GiveFlowerForm->pickerOpen);
  // A single line shows that the fresh memo did not inherit "love ".
  EXPECT_EQ(fy_GiveFlowerForm->memo->lines.size(), 1u);
  // An answer after the close reaches no window.
  fy_GiveFlowerForm->GiveByName();
  fy_GiveFlowerForm->closeBox->MouseDown(0, 0, 0);
  Flush();
  // The name input outlives the flower window that asked the question, so its answer must find no
  // recipient window and send nothing.
  AnswerName(true, "Bo");
  EXPECT_EQ(SentHex(), "");
}

TEST_F(GiftWindowsTest, TheMemoScrollsByButtonsAndThumbWithTheCaretOnItsLine) {
  OpenGiveFlowerForm(40304);
  Tfy_GiveFlowerForm& form = *fy_GiveFlowerForm;
  // Filling the lines directly bypasses the memo's own counting, so lineCount has to be set to
  // match.
  form.memo->lines = {"1\r", "2\r", "3\r", "4\r", "5\r", "6\r"};
  form.memo->lineCount = 6;
  form.ScrollMemoDown();
  form.ScrollMemoDown();
  form.ScrollMemoDown();
  // Three steps down end at 2, the last position for these six lines.
  EXPECT_EQ(form.memo->firstVisible, 2);
  // The caret stays on the first line, and its row is counted from the first visible one, so it
  // turns negative as that line scrolls out above.
  EXPECT_EQ(form.memo->caretRow, -2);
  EXPECT_EQ(form.memoThumb->Position(), 152);
  form.memoThumb->SetTop(126);
  form.MemoThumbMoved();
  EXPECT_EQ(form.memo->firstVisible, 1);
  EXPECT_EQ(form.memo->caretRow, -1);
  // The second call finds the memo already at the top and must stop at 0 instead of going below
  // it.
  form.ScrollMemoUp();
  form.ScrollMemoUp();
  EXPECT_EQ(form.memo->firstVisible, 0);
  EXPECT_EQ(form.memo->caretRow, 0);
  EXPECT_EQ(form.memoThumb->Position(), 100);
}

}  // namespace
