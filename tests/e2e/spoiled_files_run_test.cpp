// Spoiled data files end to end: each file of the table is taken away, emptied, cut to half its size or
// replaced by bytes that mean nothing, and the real client run against the installation. It refuses the
// start (exit code 1) where the file is one the start needs and goes on into the world otherwise (exit
// code 0); either way its error log names the file in exactly one line, and no missing file is made.
#include "e2e/client_run_fixture.h"
#include "scene/event_pack.h"
#include "support/cart_file_writers.h"
#include "support/event_archive_writer.h"
#include "support/mrg_writer.h"

namespace {

enum class Spoiling { Missing, Empty, Cut, Random };
constexpr Spoiling kSpoilings[] = {Spoiling::Missing, Spoiling::Empty, Spoiling::Cut, Spoiling::Random};

const char* SpoilingName(Spoiling spoiling) {
  switch (spoiling) {
    case Spoiling::Missing:
      return "missing";
    case Spoiling::Empty:
      return "empty";
    case Spoiling::Cut:
      return "cut";
    case Spoiling::Random:
      return "random";
  }
  return "";
}

void SpoilFile(const fs::path& file, Spoiling spoiling) {
  switch (spoiling) {
    case Spoiling::Missing:
      fs::remove(file);
      break;
    case Spoiling::Empty:
      fs::resize_file(file, 0);
      break;
    case Spoiling::Cut:
      fs::resize_file(file, fs::file_size(file) / 2);
      break;
    case Spoiling::Random: {
      // The same meaningless bytes every run (a linear congruential sequence).
      std::string bytes(1000, '\0');
      uint32_t x = 12345;
      for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
      }
      std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
      break;
    }
  }
}

struct SpoiledFile {
  const char* name;
  const char* file;     // below the installation's root
  bool secondItemFile;  // the installation holds dat\Item4.dat beside dat\Item3.dat
  int exitCodes[4];     // by Spoiling: 1 refuses the start, 0 goes into the world
};

const SpoiledFile kSpoiledFiles[] = {
    {"StartPicture", "rarir/backpic.jpg", false, {0, 0, 0, 0}},
    {"FirstItemFile", "share/dat/item3.dat", true, {0, 0, 0, 0}},
    {"SecondItemFile", "share/dat/Item4.dat", true, {0, 0, 0, 0}},
    // The only item file: a start without a whole item record is refused.
    {"OnlyItemFile", "share/dat/item3.dat", false, {1, 1, 0, 0}},
    // The simplified small glyph file may be short (its last glyphs blank); the large one may not.
    {"SmallGlyphFile", "share/font/tatpc1.jpc", false, {1, 0, 0, 0}},
    {"LargeGlyphFile", "share/font/tatpc2.jpc", false, {1, 1, 1, 1}},
    {"InterfaceArchive", "share/pic/menu.mrg", false, {1, 1, 1, 1}},
    {"MapObjectArchive", "share/pic/NpcMrg3.mrg", false, {0, 0, 0, 0}},
    {"SceneMaps", "share/dat/WSG3.dat", false, {0, 0, 0, 0}},
    {"GroundPictures", "share/pic/SceneBG.mrg", false, {0, 0, 0, 0}},
    {"EffectTable", "share/dat/Effect.dat", false, {1, 1, 1, 1}},
};

class SpoiledFileRunTest : public ClientRunTest, public ::testing::WithParamInterface<SpoiledFile> {
 protected:
  // The lines of the error log that name the file (by its name without folders, in any letter case).
  std::vector<std::string> LinesNaming(const std::string& fileName) const {
    std::vector<std::string> lines;
    std::istringstream log(ErrorLogText());
    for (std::string line; std::getline(log, line);) {
      if (Lower(line).find(Lower(fileName)) != std::string::npos) lines.push_back(line);
    }
    return lines;
  }
};

TEST_P(SpoiledFileRunTest, NamesTheFileOnceAndRefusesOnlyTheStartThatNeedsIt) {
  const SpoiledFile& c = GetParam();
  const ScratchDir share(root / "share");
  // The files the world entry reads, whole, so that only the spoiling tells.
  WriteSceneGrounds(share, {{std::to_string(kWorldEntryScene), 800, 600}});
  WritePackedArchive(share, "pic/NpcMrg3.mrg",
                     {{MapEntryName(kWorldEntryScene), LeastMapObjectFile().Bytes()}});
  if (c.secondItemFile) fs::copy_file(root / "share/dat/item3.dat", root / "share/dat/Item4.dat");
  const fs::path file = root / c.file;
  const fs::path whole = file.string() + ".whole";
  fs::copy_file(file, whole);
  const std::string fileName = file.filename().string();
  for (Spoiling spoiling : kSpoilings) {
    SCOPED_TRACE(SpoilingName(spoiling));
    SpoilFile(file, spoiling);
    fs::remove_all(ProgramFolder() + "log");
    const int exitCode = c.exitCodes[static_cast<int>(spoiling)];
    if (exitCode == 0) {
      RunLoggedIn(LoginScenarioText(values) + "await 72\n" + EndOfLogin());
    } else {
      ChildProcess client({ProgramFolder() + "jichuan", "--headless", "--run-ms", "20000", "-gwsip",
                           "127.0.0.1", "-gwsport", "1", "-account", kAccount},
                          ProgramFolder(), out / "client.out", out / "client.err");
      ASSERT_TRUE(client.Started());
      EXPECT_EQ(client.Wait(30000), 1);
      EXPECT_NE(Lower(ReadFile(out / "client.err")).find(Lower(fileName)), std::string::npos)
          << "the box names the file: " << ReadFile(out / "client.err");
    }
    const std::vector<std::string> lines = LinesNaming(fileName);
    EXPECT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    if (spoiling == Spoiling::Missing) {
      EXPECT_FALSE(fs::exists(file)) << "a missing file is not made";
    }
    fs::copy_file(whole, file, fs::copy_options::overwrite_existing);
  }
}

// The fixture's installation lacks many files a full one holds (role, battle and scene archives, tables):
// a run into the world names each of them in exactly one line, however often and under whichever
// spelling the game asks for it.
TEST_F(ClientRunTest, EachFileMissingFromAnInstallationIsNamedInOneLine) {
  RunLoggedIn(LoginScenarioText(values) + "await 72\n" + SceneArrivalText(kArrivalScene, 0, 0, 4) +
              EndOfLogin());
  std::vector<std::string> lines;
  std::istringstream log(Lower(ErrorLogText()));
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  const std::string told = "cannot read data file <";
  size_t files = 0;
  for (const std::string& line : lines) {
    const size_t at = line.find(told);
    if (at == std::string::npos) continue;
    ++files;
    const std::string path = line.substr(at + told.size(), line.find('>', at) - at - told.size());
    const std::string file = path.substr(path.find_last_of("/\\") + 1);
    // Lines naming the file on its own (not as the end of a longer name).
    const size_t naming =
        static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
          for (size_t f = l.find(file); f != std::string::npos; f = l.find(file, f + 1)) {
            if (f == 0 || !std::isalnum(static_cast<unsigned char>(l[f - 1]))) return true;
          }
          return false;
        }));
    EXPECT_EQ(naming, 1u) << file;
  }
  EXPECT_GT(files, 100u) << "the installation lacks the role, battle and scene archives";
}

// Files spoiled in one way each, which the client reads without refusing the start: a cart path file cut
// inside its last record, a start picture whose JPEG start marker is wrong and a destination table of
// meaningless bytes (read when F12 in the world makes the automation panel; a chat line typed after it
// ends the run). Each run goes into the world and names the file in exactly one line.
TEST_F(SpoiledFileRunTest, FilesReadWithoutRefusingTheStartAreNamedOnce) {
  const ScratchDir share(root / "share");
  const std::string nearbyLine = "04 00 00 " + ToHex("hi");
  const struct {
    const char* name;
    const char* fileName;  // as the error log names it
    std::function<void()> spoil;
    bool openPanel;
  } cases[] = {
      {"cart paths cut inside the last record", "CartPath.dat",
       [&] {
         const std::string whole =
             CartPathFile({MakeCartPath(1, 1, {{10, 20}}), MakeCartPath(1, 2, {{30, 40}})});
         share.Write("dat/CartPath.dat", whole.substr(0, whole.size() - 100));
       },
       false},
      {"start picture with a wrong start marker", "newinfo.mrg",
       [&] {
         std::string picture = ReadFile(root / "rarir/backpic.jpg");
         picture[1] = '\x00';  // a JPEG picture begins with FF D8
         share.Write("pic/newinfo.mrg", MakeMrgArchive({{"ver001", picture}, {"ver001s", picture}}));
       },
       false},
      {"destinations of random bytes", "PlugIn_MoveMap.dat",
       [&] { SpoilFile(root / "share/dat/PlugIn_MoveMap.dat", Spoiling::Random); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil();
    fs::remove_all(ProgramFolder() + "log");
    if (c.openPanel) {
      const std::vector<std::string> received =
          RunLoggedIn(LoginScenarioText(values) + "await 72\nawait " + nearbyLine + "\n" + EndOfLogin(),
                      "600 key 123; 602 move 300 590; 604 click 300 590; 606 text hi; 608 key 13",
                      {"--fake-clock", "--run-ms", "120000"});
      ASSERT_FALSE(received.empty());
      EXPECT_EQ(received.back(), nearbyLine) << "the run went on after F12";
    } else {
      RunLoggedIn(LoginScenarioText(values) + "await 72\n" + EndOfLogin());
    }
    const std::vector<std::string> lines = LinesNaming(c.fileName);
    EXPECT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
  }
}

INSTANTIATE_TEST_SUITE_P(SpoiledFiles, SpoiledFileRunTest, ::testing::ValuesIn(kSpoiledFiles),
                         [](const ::testing::TestParamInfo<SpoiledFile>& info) { return info.param.name; });

}  // namespace
