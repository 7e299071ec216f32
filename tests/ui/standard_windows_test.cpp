// The toolkit's start-up: the pointer, the window manager and the standard windows in their order,
// hidden, registered once, and never made twice.
#include "ui/standard_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/machine_facts.h"
#include "support/error_log_capture.h"
#include "ui/cursor.h"
#include "ui/hint_select_boxes.h"
#include "ui/standard_windows.h"
#include "ui/window_manager.h"
#include "ui_test_services.h"

namespace {

// What the makers saw: the window made, and whether the pointer and the window manager existed then.
std::vector<std::string> made;

// The name is the test's only handle on a fake window: WindowList casts back to this type to read
// it.
class NamedWindow : public Tqo_Form {
 public:
  explicit NamedWindow(std::string windowName) : name(std::move(windowName)) {}
  std::string name;
};

// The maker is a template so that each N gives a separate plain function that
// SetStandardWindowMaker can take without captured state. N indexes kNames, so it must stay within
// 0 to 8.
template <int N>
Tqo_GrBasic* FakeMaker() {
  static const char* const kNames[] = {"message",  "text", "gm1",       "gm2",   "gm3",
                                       "okcancel", "list", "countdown", "social"};
  // The two globals are read at the moment of the call, which turns the making order into text:
  // maker 0, called with a pointer but no manager yet, records "message pointer".
  made.push_back(std::string(kNames[N]) + (qo_Cursor != nullptr ? " pointer" : "") +
                 (qo_MenuHandler != nullptr ? " manager" : ""));
  return new NamedWindow(kNames[N]);
}

// The makers, the clock source and the toolkit's windows are global, so whatever SetUp installs
// has to be undone in TearDown or it would leak into the next test.
class StandardWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine().headless = true;
    SetClockSource(&clock_);
    ClearNeighbourServices();
    // The record lives at file level and would otherwise still hold the names from the previous
    // test.
    made.clear();
    SetStandardWindowMaker(TStandardWindow::MessageForm, FakeMaker<0>);
    SetStandardWindowMaker(TStandardWindow::TextInputForm, FakeMaker<1>);
    SetStandardWindowMaker(TStandardWindow::GmTextInputForm1, FakeMaker<2>);
    SetStandardWindowMaker(TStandardWindow::GmTextInputForm2, FakeMaker<3>);
    SetStandardWindowMaker(TStandardWindow::GmTextInputForm3, FakeMaker<4>);
    SetStandardWindowMaker(TStandardWindow::OKCancelForm, FakeMaker<5>);
    SetStandardWindowMaker(TStandardWindow::ListForm, FakeMaker<6>);
    SetStandardWindowMaker(TStandardWindow::CountdownForm, FakeMaker<7>);
    SetStandardWindowMaker(TStandardWindow::SocialTextInputForm, FakeMaker<8>);
  }
  void TearDown() override {
    FreeStandardWindows();
    // The loop relies on the enumerators running without gaps from 0 up to SocialTextInputForm;
    // one added after it would keep its maker.
    for (int i = 0; i <= static_cast<int>(TStandardWindow::SocialTextInputForm); ++i) {
      SetStandardWindowMaker(static_cast<TStandardWindow>(i), nullptr);
    }
    // The clock is a member of the fixture, so the global source must let go of it before the
    // fixture is destroyed.
    SetClockSource(nullptr);
  }

  // Lists the manager's windows by name in index order. It dereferences qo_MenuHandler, so
  // CreateStandardWindows must have run first.
  std::vector<std::string> WindowList() const {
    std::vector<std::string> names;
    for (int32_t i = 0; i < qo_MenuHandler->WindowCount(); ++i) {
      Tqo_GrBasic* window = qo_MenuHandler->Window(i);
      if (auto* named = dynamic_cast<NamedWindow*>(window)) {
        names.push_back(named->name);
      } else if (window == Mox_SelectForm) {
        names.push_back("select");
      } else {
        // An unexpected window becomes a visible "?" instead of being passed over, so the
        // comparison with the expected list fails.
        names.push_back("?");
      }
    }
    return names;
  }

  FakeClock clock_;
};

TEST_F(StandardWindowsTest, MakesThePointerAndManagerAndRegistersTheWindowsInOrderHidden) {
  CreateStandardWindows();
  ASSERT_NE(qo_Cursor, nullptr);
  ASSERT_NE(qo_MenuHandler, nullptr);
  // The message box is made after the pointer and before the window manager; the rest after both.
  EXPECT_EQ(made, (std::vector<std::string>{"message pointer", "text pointer manager", "gm1 pointer manager",
                                            "gm2 pointer manager", "gm3 pointer manager",
                                            "okcancel pointer manager", "list pointer manager",
                                            "countdown pointer manager", "social pointer manager"}));
  // The selection box has no fake maker, so it is missing from the record above and appears only
  // here, in last place.
  EXPECT_EQ(WindowList(), (std::vector<std::string>{"message", "text", "gm1", "gm2", "gm3", "okcancel",
                                                    "list", "countdown", "social", "select"}));
  for (int32_t i = 0; i < qo_MenuHandler->WindowCount(); ++i) {
    EXPECT_FALSE(qo_MenuHandler->Window(i)->visible) << i;
    EXPECT_EQ(qo_MenuHandler->Window(i)->parent, nullptr) << i;
  }
  EXPECT_EQ(qo_MenuHandler->focused, nullptr);
  EXPECT_FALSE(qo_MenuHandler->modal);
  // The selection box as the start-up places it.
  ASSERT_NE(Mox_SelectForm, nullptr);
  EXPECT_EQ(Mox_SelectForm->GetBoundsRect(), (TRect{300, 200, 494, 395}));
}

TEST_F(StandardWindowsTest, SurfacesRebuiltLaterMakeNothingAgain) {
  CreateStandardWindows();
  Tqo_Cursor* pointer = qo_Cursor;
  Tqo_MenuHandler* manager = qo_MenuHandler;
  // Emptied between the two calls, so any entry found afterwards can only come from the second
  // one.
  made.clear();
  CreateStandardWindows();
  EXPECT_EQ(qo_Cursor, pointer);
  EXPECT_EQ(qo_MenuHandler, manager);
  EXPECT_TRUE(made.empty());
  // Nine windows from the makers plus the selection box; a second registration would raise the
  // count.
  EXPECT_EQ(qo_MenuHandler->WindowCount(), 10);
}

TEST_F(StandardWindowsTest, AWindowWithoutMakerIsLeftOutAndLogged) {
  ErrorLogCapture errors;
  // Takes away the maker that SetUp installed. The start-up must carry on past the gap, so
  // "social" directly follows "list" and the selection box still comes last.
  SetStandardWindowMaker(TStandardWindow::CountdownForm, nullptr);
  CreateStandardWindows();
  EXPECT_EQ(WindowList(), (std::vector<std::string>{"message", "text", "gm1", "gm2", "gm3", "okcancel",
                                                    "list", "social", "select"}));
  EXPECT_NE(errors.Text().find("standard window 7 has no maker"), std::string::npos);
}

}  // namespace
