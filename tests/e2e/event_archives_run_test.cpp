// The map's events and objects end to end: entering the world loads the entry scene's objects from the
// object archive and then its script from the event archive; a script whose counts lie beyond the event
// tables is refused with one error-log line and the run goes on to its scripted end.
#include "e2e/client_run_fixture.h"
#include "scene/event_pack.h"
#include "support/event_archive_writer.h"

namespace {

TEST_F(ClientRunTest, TheWorldEntryLoadsItsObjectsAndRefusesAScriptBeyondTheTables) {
  const ScratchDir share(root / "share");
  const std::string entry = MapEntryName(kWorldEntryScene);
  WritePackedArchive(share, "pic/NpcMrg3.mrg", {{entry, LeastMapObjectFile().Bytes()}});
  EventScriptFixture script = LeastEventScript();
  script.statedEffects = 3201;
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});
  WriteTextArchive(share, "pic/TextMrg2.mrg", "Text2", {{1, "hello"}});
  RunLoggedIn(LoginScenarioText(values) + "await 72\n" + EndOfLogin());
  const std::string log = ErrorLogText();
  EXPECT_NE(log.find("event script refused: effect count 3201 beyond the table"), std::string::npos) << log;
  EXPECT_EQ(log.find("map objects refused"), std::string::npos) << log;
  EXPECT_EQ(log.find("text archive"), std::string::npos) << log;
}

}  // namespace
