// The seeds of the fuzz target server_messages: each seed's frames give the link exactly the messages of
// its row, and the seed folder holds every row of the table as jichuan_server_seeds writes it.
#include "support/server_message_seeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "link/handshake.h"
#include "link/server_link.h"
#include "platform/streams.h"
#include "support/hex_bytes.h"

namespace {

TEST(ServerMessageSeeds, EachSeedGivesTheLinkExactlyItsMessages) {
  std::set<std::string> names;
  for (const ServerMessageSeed& seed : ServerMessageSeeds()) {
    SCOPED_TRACE(seed.name);
    EXPECT_TRUE(names.insert(seed.name).second) << "names repeat";
    Tqo_Commute link;
    link.ReceiveBytes(ServerMessageSeedBytes(seed));
    // A link reading first replies takes one frame per read or tick.
    for (size_t i = 0; i <= seed.messages.size(); ++i) link.PollSockets();
    const std::vector<ServerSeedMessage> want = ServerMessageSeedDelivery(seed);
    ASSERT_EQ(link.Inbound().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(link.Inbound()[i].type, want[i].type) << i;
      EXPECT_EQ(ToHex(link.Inbound()[i].body), ToHex(want[i].body)) << i;
    }
    EXPECT_FALSE(link.FirstReplyMode());
    EXPECT_TRUE(link.StreamCarry().empty());
  }
  Handshake = HandshakeResults{};
}

TEST(ServerMessageSeeds, TheSeedFolderHoldsEveryRowOfTheTable) {
  const char* source = std::getenv("JICHUAN_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "run through ctest, which names the source folder";
  const std::string folder = std::string(source) + "/fuzz/seeds/server_messages/";
  for (const ServerMessageSeed& seed : ServerMessageSeeds()) {
    SCOPED_TRACE(seed.name);
    ASSERT_TRUE(std::filesystem::exists(folder + seed.name))
        << "write the folder again: jichuan_server_seeds fuzz/seeds/server_messages";
    const std::vector<uint8_t> bytes = ReadWholeFile(folder + seed.name);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), ServerMessageSeedBytes(seed))
        << "write the folder again: jichuan_server_seeds fuzz/seeds/server_messages";
  }
}

}  // namespace
