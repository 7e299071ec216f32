// The look-up text input: entries by kind (the look-up file cut to whole characters, the place tables,
// friends and authorised names), the answer order of OK and Cancel with the window freed through the
// queue, modality handed on, the drop-down's scrolling and picking, the category tabs, and a frame.
#include "hud/lookup_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "media/resource_root.h"
#include "platform/colours16.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/shell_services.h"
#include "support/lookup_fixtures.h"
#include "support/null_growth_services.h"
#include "support/null_hud_services.h"
#include "support/null_list_window_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "support/widget_fixture.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/scroll_bars.h"

namespace {

// Drives the look-up input through its real entry point, AskLookupText, and reads back what the
// window, its drop-down and the manager end up holding. The fixture owns a scratch client folder
// that ClientRoot points at, and an answer list that the callbacks append to. The current window
// lives in the global Dox_TextInputForm, and closing it only queues the release, so tests pump
// FlushQueues before they expect it gone. Services are swapped in with ScopedGlobal for the length
// of one test.
struct FriendShell : TNullShellServices {
  std::vector<std::string> FriendNames() override { return friends; }
  std::vector<std::string> friends{"f1", "f2"};
};

// The blanks sit between and after the names, so a list that merely stopped at the first blank
// would lose "a3". The flag starts false to exercise the names first; a test flips it and refills.
struct AuthorisingGrowth : TNullGrowthServices {
  bool HighSkillAuthorising() override { return authorising; }
  std::vector<std::string> HighSkillAuthorisedNames() override { return {"a1", "", "a3", "", ""}; }
  bool authorising = false;
};

// A picture of one colour per row band, so that a drawn part shows where it came from.
PixelRows Rows(int32_t width, int32_t height, uint16_t base) {
  PixelRows rows;
  // With base 0x3000, row 7 is filled with 0x3007, so a pixel read from the screen gives its
  // source row directly.
  for (int32_t r = 0; r < height; ++r) rows.emplace_back(width, static_cast<uint16_t>(base + r));
  return rows;
}

class LookupInputTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    UsePictures({{"ash002", PictureEntry(Filled(254, 240, 0x1111))},
                 {"yes003", PictureEntry(Rows(158, 32, 0x3000))},
                 {"mav001", PictureEntry(Filled(140, 199, 0x2222))}});
    // Saved because EntriesByKind points ClientRoot elsewhere again; TearDown restores this value
    // whatever the test left behind.
    savedClientRoot_ = ClientRoot;
    ClientRoot = client_.Path();
  }
  void TearDown() override {
    // A test may end with its window still open. Closing only queues the release, so the flush
    // that follows is what frees it, while the fixture its answer refers to still exists.
    if (Dox_TextInputForm != nullptr) Dox_TextInputForm->CloseAndFree();
    manager_.FlushQueues();
    ClientRoot = savedClientRoot_;
    WidgetTest::TearDown();
  }
  // The form asking, with the answers recorded as "ok:text" or "cancel:text" and whether the form was
  // still the current one when its answer ran.
  TDox_TextInputForm& Ask(int32_t kind, const std::string& prompt = "name?") {
    AskLookupText(kind, prompt, [this](int32_t data, bool ok, const std::string& text) {
      answers.push_back((ok ? "ok:" : "cancel:") + text + (Dox_TextInputForm != nullptr ? " open" : " gone") +
                        (data != 0 ? " data" : ""));
    });
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
    // returning a reference cannot do.
    EXPECT_NE(Dox_TextInputForm, nullptr);
    return *Dox_TextInputForm;
  }

  std::vector<std::string> answers;
  ScratchDir client_;
  std::string savedClientRoot_;
};

TEST_F(LookupInputTest, EntriesByKind) {
  // The empty third line stays an entry, unlike the blanks among the authorised names: three lines
  // give an itemCount of 3.
  WriteLookUpItems(client_, {GB("长剑"), LongLookUpLine(), ""});
  FriendShell shell;
  ScopedGlobal<TShellServices> shellScope{ShellServices, &shell};
  AuthorisingGrowth growth;
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &growth};

  TDox_TextInputForm items(kLookupItemFile);
  EXPECT_EQ(items.entries, (std::vector<std::string>{GB("长剑"), std::string(29, 'a'), ""}))
      << "the 40-byte line is cut to 30 bytes, one less where a double-byte character straddles the cut";
  EXPECT_EQ(items.editor->maxLength, 30);
  EXPECT_EQ(items.dropDown->itemCount, 3);

  TDox_TextInputForm friends(kLookupFriends);
  EXPECT_EQ(friends.entries, shell.friends);
  EXPECT_EQ(friends.editor->maxLength, 16);
  TDox_TextInputForm authorised(kLookupAuthorisedNames);
  EXPECT_EQ(authorised.entries, (std::vector<std::string>{"a1", "a3"}));
  growth.authorising = true;
  // The flag is consulted while filling, and a refill replaces the list: "a1" and "a3" are gone,
  // leaving just "f1" and "f2".
  authorised.FillEntries();
  EXPECT_EQ(authorised.entries, shell.friends) << "authorising offers the friends";
  EXPECT_TRUE(TDox_TextInputForm(kLookupOwnEntries).entries.empty());

  // The same kind found its file a moment ago; the root is looked up anew for each form, so
  // changing it is enough to take the entries away.
  ClientRoot = ScratchDir().Path();
  EXPECT_TRUE(TDox_TextInputForm(kLookupItemFile).entries.empty()) << "no file, no entries";
}

TEST_F(LookupInputTest, PlaceTablesHoldTheirCountsInGbAndTheLastHoldsThemAll) {
  // The first five counts add up to the sixth: 22 + 21 + 8 + 9 + 15 = 75. Adding a place therefore
  // changes two numbers here, its own category and the total.
  const std::vector<size_t> counts{22, 21, 8, 9, 15, 75};
  size_t all = 0;
  for (int32_t c = 0; c < 6; ++c) {
    const std::vector<std::string>& names = LookupPlaceNames(c);
    EXPECT_EQ(names.size(), counts[static_cast<size_t>(c)]) << c;
    for (const std::string& name : names) {
      EXPECT_EQ(name.find('?'), std::string::npos) << "every character has a GB form";
      EXPECT_LE(name.size(), 16u) << "fits the editor";
    }
    if (c < 5) all += names.size();
  }
  EXPECT_EQ(all, LookupPlaceNames(5).size());
  // An index just past the last category yields an empty list instead of reading beyond the
  // tables.
  EXPECT_TRUE(LookupPlaceNames(6).empty());
}

TEST_F(LookupInputTest, OkClosesBeforeTheAnswerAndCancelAnswersFirstBothFreeingTheWindowAtThePump) {
  TDox_TextInputForm& form = Ask(kLookupOwnEntries);
  EXPECT_TRUE(manager_.modal);
  EXPECT_EQ(manager_.modalWindow, &form);
  EXPECT_EQ(LookupInputForm(), &form);
  // The refused request must not touch the first one's callback either; the "ok:abc" recorded
  // below still comes from it.
  AskLookupText(kLookupOwnEntries, "again", nullptr);
  EXPECT_EQ(Dox_TextInputForm, &form) << "one at a time";
  form.editor->SetText("abc");
  form.EnterPressed();
  EXPECT_EQ(answers, std::vector<std::string>{"ok:abc gone"});
  EXPECT_FALSE(manager_.modal);
  EXPECT_EQ(LookupInputForm(), nullptr);
  EXPECT_TRUE(manager_.IsRegistered(&form)) << "freed at the next pump, not inside its own button";
  // Closing a form that OK has already closed must do no harm. After the flush the reference is
  // dead, so only its address is passed on.
  form.CloseAndFree();
  manager_.FlushQueues();
  EXPECT_FALSE(manager_.IsRegistered(&form));

  // Cancel: the answer runs while the window is still the current one; an answer that opens a new input
  // keeps the new one's modality.
  answers.clear();
  TDox_TextInputForm& second = Ask(kLookupOwnEntries);
  // Replaces the recording answer with one that opens another input from inside the cancel. It may
  // still refer to the form, which is not freed until the pump.
  second.answer = [&](int32_t, bool ok, const std::string&) {
    answers.push_back(ok ? "ok" : (Dox_TextInputForm == &second ? "cancel open" : "cancel gone"));
    // AskLookupText ignores a request while a window is current, so the nested Ask would open
    // nothing without this reset.
    Dox_TextInputForm = nullptr;
    Ask(kLookupOwnEntries);
  };
  TDox_TextInputForm* whileAnswering = &second;
  second.CancelClick();
  ASSERT_EQ(answers.size(), 1u);
  // The old window is still allocated at this point, so the new one cannot have been given the
  // same address and the comparison is meaningful.
  EXPECT_NE(Dox_TextInputForm, whileAnswering);
  EXPECT_TRUE(manager_.modal);
  EXPECT_EQ(manager_.modalWindow, Dox_TextInputForm);
  manager_.FlushQueues();
}

TEST_F(LookupInputTest, OkWithoutAnAnswerStaysAndAnotherModalWindowCancelsIt) {
  TDox_TextInputForm& form = Ask(kLookupOwnEntries);
  form.answer = nullptr;
  form.OkClick();
  EXPECT_EQ(Dox_TextInputForm, &form);
  form.answer = [this](int32_t, bool ok, const std::string& text) {
    answers.push_back((ok ? "ok:" : "cancel:") + text);
  };
  // The window manager cancels a modal look-up input when another window becomes modal.
  struct LookupOnly : TNullListWindowServices {
    // The leading :: is essential: an unqualified call would find this member itself and recurse
    // without end.
    Tqo_GrBasic* LookupInputForm() override { return ::LookupInputForm(); }
  } service;
  ScopedGlobal<TListWindowServices> serviceScope{ListWindowServices, &service};
  struct EmptyHud : TNullHudServices {
  } hud;
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  Tqo_Form other;
  manager_.SetModal(true, &other);
  EXPECT_EQ(answers, std::vector<std::string>{"cancel:"});
  EXPECT_EQ(Dox_TextInputForm, nullptr);
  // Cancelling the input must not clear the modality that the other window has just taken.
  EXPECT_EQ(manager_.modalWindow, &other);
  manager_.FlushQueues();
}

TEST_F(LookupInputTest, TheDropDownScrollsTwelveEntriesOverFivePlacesAndPicksTheClickedRow) {
  TDox_TextInputForm& form = Ask(kLookupOwnEntries);
  for (int i = 0; i < 12; ++i) form.entries.push_back(Format("e%d", i));
  TDox_TextInputPop& pop = *form.dropDown;
  // Entries were pushed in by hand, so the drop-down's own count has to be set to match.
  pop.SetItemCount(12);
  // Eight rows show at once, so the first visible entry stops at 12 - 8 = 4 although nine steps
  // are asked for. The thumb then stands at 20 + 148 = 168.
  for (int i = 0; i < 9; ++i) pop.ScrollDown();
  EXPECT_EQ(pop.firstVisibleItem, 4);
  EXPECT_EQ(pop.thumb->top, 168);
  pop.ScrollUp();
  // One step back makes entry 3 the first of a range of 4: 148 * 3 / 4 = 111, so the thumb stands
  // at 131.
  EXPECT_EQ(pop.thumb->top, 20 + 148 * 3 / 4);
  form.OpenDropDown();
  manager_.FlushQueues();
  EXPECT_EQ(manager_.popup, &pop);
  EXPECT_EQ(pop.left, 351);
  EXPECT_EQ(pop.top, 323);
  // Row 2 shows entry 5; the click routes through the window manager's drop-down step.
  const int32_t x = pop.left + 20;
  // Rows start 22 pixels down and are 20 high, so offset 67 is 5 pixels into row 2; with entry 3
  // on top that row holds 3 + 2 = 5.
  const int32_t y = pop.top + 22 + 20 * 2 + 5;
  MouseAt(x, y);
  manager_.DrawWindows();
  EXPECT_TRUE(manager_.PressPopupsAndModality(mbLeft, 0, x, y));
  EXPECT_EQ(form.editor->Text(), "e5");
  EXPECT_EQ(manager_.popup, nullptr) << "closed by the click";

  TDox_TextInputForm few(kLookupOwnEntries);
  // Eight entries just fill the rows, leaving a scroll range of 8 - 8 = 0. Placing the thumb must
  // cope with that zero instead of dividing by it.
  few.dropDown->SetItemCount(8);
  few.dropDown->ScrollDown();
  few.dropDown->PlaceThumb();
  EXPECT_EQ(few.dropDown->firstVisibleItem, 0);
  EXPECT_EQ(few.dropDown->thumb->top, 20);
}

TEST_F(LookupInputTest, ATabPicksItsCategoryAndFillsTheEditorWithItsFirstName) {
  TDox_TextInputForm& form = Ask(kLookupPlaces);
  EXPECT_EQ(form.entries.size(), 22u);
  // The tab's right edge is exclusive: x 519 still belongs to it and 520 does not.
  EXPECT_EQ(TDox_TextInputForm::TabAt(456 + 63, 226 + 13), 3) << "four characters, 64 wide";
  EXPECT_EQ(TDox_TextInputForm::TabAt(456 + 64, 226), -1);
  form.MouseDown(0, 460, 258);
  EXPECT_EQ(form.placeCategory, 5);
  // The pick replaces the earlier 22 names; appending would give 97.
  EXPECT_EQ(form.entries.size(), 75u);
  EXPECT_EQ(form.editor->Text(), LookupPlaceNames(5)[0]);
  form.MouseDown(0, 414, 227);
  EXPECT_EQ(form.placeCategory, 2);
  EXPECT_EQ(form.editor->Text(), LookupPlaceNames(2)[0]);
  // The drop-down's count follows the tab as well, shrinking from 75 to 8, so it cannot scroll
  // past the shorter list.
  EXPECT_EQ(form.dropDown->itemCount, 8);
}

TEST_F(LookupInputTest, AFrameOfThePlaceInputWithItsDropDown) {
  TDox_TextInputForm& form = Ask(kLookupPlaces, "123456789012");
  EXPECT_EQ(form.captionX, 50) << "a 12-byte prompt is centred: 18 + 8 x 4";
  form.OpenDropDown();
  manager_.FlushQueues();
  ClearBack();
  const int32_t rowX = form.dropDown->left + 10;
  // Three pixels into row 1. The checks below take rowY - 3 as that row's top and rowY - 23 as the
  // top of row 0, with 15-pixel bands that stay inside one 20-pixel row.
  const int32_t rowY = form.dropDown->top + 22 + 20 * 1 + 3;
  MouseAt(rowX, rowY);
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(300 + 20, 170 + 5), 0x1111) << "the background";
  EXPECT_EQ(Pixel(300 + 43, 170 + 128 + 7), 0x3000 + 7) << "the editor box's left piece";
  // Row 2 of the picture appears two pixels below the box's top, so both pieces are cut from the
  // same rows and line up.
  EXPECT_EQ(Pixel(300 + 173 + 5, 170 + 128 + 2), 0x3000 + 2) << "its right piece";
  // The selected tab 0 is drawn on green, the others without a background.
  EXPECT_FALSE(PointsOf(kColourGreen, 327, 226, 32, 14).empty());
  EXPECT_TRUE(PointsOf(kColourGreen, 370, 226, 32, 14).empty());
  // The hovered row of the drop-down lies on red; the others do not.
  EXPECT_FALSE(PointsOf(kColourRed, form.dropDown->left + 5, rowY - 3, 120, 15).empty());
  EXPECT_TRUE(PointsOf(kColourRed, form.dropDown->left + 5, rowY - 23, 120, 15).empty());
  EXPECT_EQ(Pixel(form.dropDown->left + 2, form.dropDown->top + 2), 0x2222) << "the drop-down's frame";
}

}  // namespace
