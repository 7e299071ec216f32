// The server migration list: rows from server.ini with the connected server marked and refused, rows
// that stay on their servers when a line has no name, at most 100 servers, and the move request the
// password window sends with the chosen address, which is wiped afterwards.
#include <gtest/gtest.h>

#include "features/character/password_forms.h"
#include "features/lists/feature_store_fixture.h"
#include "features/lists/list_window_live.h"
#include "features/lists/migration_list.h"
#include "media/resource_root.h"
#include "media/server_list_file.h"
#include "platform/exceptions.h"
#include "support/test_dirs.h"
#include "ui/editor.h"

namespace {

class MigrationListTest : public FeatureStoreTest {
 public:
  void SetUp() override {
    FeatureStoreTest::SetUp();
    savedRoot_ = ClientRoot;
    ClientRoot = client_.Path();
    ForgetServerListFile();
    ClearMigrationTarget();
    shell.address = "10.0.0.7";
  }
  void TearDown() override {
    delete qo_DeleteRoleForm;
    ClearMigrationTarget();
    ClientRoot = savedRoot_;
    ForgetServerListFile();
    FeatureStoreTest::TearDown();
  }
  void WriteServers(const std::string& text) {
    client_.Write("server.ini", text);
    ForgetServerListFile();
  }

  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  // The password window reads the move target through the running list window service.
  ScopedGlobal<TListWindowServices> listScope{ListWindowServices, &ListWindowLive()};
  ScratchDir client_;
  std::string savedRoot_;
};

TEST_F(MigrationListTest, TheConnectedServerIsMarkedAndRefused) {
  WriteServers("East*10.0.0.5*x\r\nWest*10.0.0.7\r\nNorth*10.0.0.9*y*z\r\n");
  ShowKind(18);
  EXPECT_EQ(form.Title, GB("转伺服器"));
  EXPECT_EQ(form.Mode, 2);
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"East", "West" + GB(" (※目前)"), "North"}));
  Choose(2);
  EXPECT_EQ(hud.TakeNotices(), GB("不可「移民」至原伺服器,请重新设定") + "|");
  EXPECT_FALSE(question.integerAnswer);
  EXPECT_EQ(MigrationTarget(), "");
  // The address ends at the second "*".
  ShowKind(18);
  Choose(3);
  EXPECT_EQ(question.text, GB("确定选择「North」？"));
  EXPECT_EQ(question.integerTag, 19);
  Refuse();
  EXPECT_EQ(MigrationTarget(), "");
  EXPECT_EQ(qo_DeleteRoleForm, nullptr);
}

TEST_F(MigrationListTest, TheMoveRequestCarriesTheCodesInUpperCaseAndTheChosenAddress) {
  WriteServers("East*10.0.0.5\r\nNorth*10.0.0.9\r\n");
  ShowKind(18);
  Choose(2);
  // A list opened before the answer does not change the server the answer moves to.
  WriteServers("Other*10.9.9.9\r\n");
  ShowKind(18);
  Confirm();
  EXPECT_EQ(MigrationTarget(), "10.0.0.9");
  ASSERT_NE(qo_DeleteRoleForm, nullptr);
  EXPECT_EQ(qo_DeleteRoleForm->action, caMigrateServer);
  EXPECT_EQ(qo_DeleteRoleForm->captionText, GB("请输入密码及暗码"));
  qo_DeleteRoleForm->passwordEditor->SetText("pass1");
  qo_DeleteRoleForm->secondEditor->SetText("ab");
  qo_DeleteRoleForm->Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        ToHex(std::string("1I") + '\x05' + "PASS1" + '\x02' + "AB" + "10.0.0.9")});
  EXPECT_EQ(MigrationTarget(), "");
}

TEST_F(MigrationListTest, RowsKeepTheirServersAndTheListStopsAtAHundred) {
  // A line without "*" has no name and gives no row; the row after it still moves to its own server.
  WriteServers("10.0.0.1\r\nSouth*10.0.0.2\r\n");
  ShowKind(18);
  EXPECT_EQ(form.Lines, std::vector<std::string>{"South"});
  Choose(1);
  Confirm();
  EXPECT_EQ(MigrationTarget(), "10.0.0.2");
  delete qo_DeleteRoleForm;

  std::string many;
  for (int32_t n = 1; n <= 103; ++n) many += Format("S%d*10.1.%d.%d\r\n", n, n / 256, n % 256);
  WriteServers(many);
  ShowKind(18);
  ASSERT_EQ(form.Lines.size(), 100u);
  EXPECT_EQ(form.Lines.back(), "S100");
  EXPECT_EQ(form.StringSlots[200], "10.1.0.100");
  EXPECT_EQ(form.StringSlots[201], "");
}

TEST_F(MigrationListTest, WithoutServerIniNoListShows) {
  EXPECT_THROW(ShowKind(18), EInOutError);
  EXPECT_FALSE(form.Showing);
}

}  // namespace
