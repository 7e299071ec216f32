// The one server.ini reader: names and addresses of its lines, read once from the client folder, a
// missing file raising EInOutError; the world entry's probe logs a missing file and goes on.
#include "media/server_list_file.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "support/lookup_fixtures.h"
#include "support/test_dirs.h"

namespace {

class ServerListFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ClientRoot;
    ClientRoot = client_.Path();
    ForgetServerListFile();
  }
  void TearDown() override {
    ClientRoot = saved_;
    ForgetServerListFile();
  }

  ScratchDir client_;
  std::string saved_;
};

TEST_F(ServerListFileTest, LinesGiveNameAndAddressAndALineWithoutStarIsItsOwnAddress) {
  WriteServerIni(client_);
  const std::vector<TServerLine>& servers = ServerListFile();
  ASSERT_EQ(servers.size(), 3u);
  EXPECT_EQ(servers[0].name, GB("东方"));
  EXPECT_EQ(servers[0].address, "10.0.0.5");
  EXPECT_EQ(servers[0].line, GB("东方") + "*10.0.0.5*more");
  EXPECT_TRUE(servers[0].separated);
  EXPECT_EQ(servers[1].name, "");
  EXPECT_EQ(servers[1].address, "10.0.0.6");
  EXPECT_FALSE(servers[1].separated);
  EXPECT_EQ(servers[2].name, "");
  EXPECT_EQ(servers[2].address, "10.0.0.7");
  EXPECT_TRUE(servers[2].separated);
}

TEST_F(ServerListFileTest, TheFileIsReadOnceAndAMissingOneIsAskedForAgain) {
  EXPECT_THROW(ServerListFile(), EInOutError);
  const std::string file = WriteServerIni(client_);
  EXPECT_EQ(ServerListFile().size(), 3u);
  DeleteFileNamed(file);
  EXPECT_EQ(ServerListFile().size(), 3u) << "kept from the first read";
  // Another client folder is read afresh.
  ScratchDir other;
  other.Write("server.ini", "one*1.1.1.1");
  ClientRoot = other.Path();
  ASSERT_EQ(ServerListFile().size(), 1u);
  EXPECT_EQ(ServerListFile()[0].name, "one");
}

}  // namespace
