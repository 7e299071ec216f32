// The per-character settings: the files written and read back in a scratch folder, the main file's
// short forms, the notes' limit, the friend list's filters, the defaults and the switches reported, a
// save that goes on past a file it cannot write, the money-button file name, and the item rules.
#include "shell/game_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/format.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "media/item_table_view.h"
#include "support/error_log_capture.h"
#include "support/hex_bytes.h"
#include "support/test_dirs.h"

namespace {

// The file names print this id in different widths: the note files pad it to ten digits
// (0000004321), the friend list to eleven, and the menu file not at all.
constexpr uint32_t kId = 4321;

class GameSetTest : public ::testing::Test {
 protected:
  // Loading and saving also go through these globals, and hooks set by a test may refer to its
  // local variables, so all three are reset before the next test.
  void TearDown() override {
    GameSetHooks = TGameSetHooks{};
    MusicChoice = {};
    PanelLayout = {};
  }

  // This only forms the path. A test that saves creates the folder first.
  std::string Folder() const { return dir / "prlfile/"; }
  std::string MainFile() const { return MainSettingsFileName(Folder(), kId); }
  // A set made and loaded from the scratch folder.
  Tqo_GameSet Loaded(bool passwordRemembered = false) const {
    // Each call starts from a newly made set, so values seen in the result come from the load and
    // not from an earlier set. The load also fills the global MusicChoice and PanelLayout.
    Tqo_GameSet set;
    set.Load(MainFile(), Folder(), kId, passwordRemembered);
    return set;
  }

  ScratchDir dir;
};

TEST_F(GameSetTest, EveryFileIsWrittenAndReadBack) {
  std::filesystem::create_directories(Folder());
  Tqo_GameSet set = Loaded();  // nothing there yet: the defaults
  EXPECT_EQ(set.Shortcuts[1][0], 1000);
  EXPECT_EQ(set.ChatColors[8], 0xF816);
  EXPECT_EQ(set.ChatChannel, 2);

  set.Setting(4) = 1;
  set.Setting(28) = 0;
  set.Setting(83) = 1;
  set.Setting(89) = 1;
  set.Setting(63) = 0;
  set.CurrentRow = 3;
  set.Shortcuts[3][7] = 1234;
  set.ChatColors[29] = 0xABCD;
  set.ProductSwitchesB[399] = 7;
  set.BkList = {"one", "two"};
  set.DeathNotes = {"old", "new"};
  set.KillerNotes = {"k"};
  MusicChoice = {1, "song"};
  PanelLayout = {1, 0, 1, 2};
  ASSERT_TRUE(set.Save(MainFile()));
  // 1092 bytes are the 492 of the head-only files used in later tests plus 600 more.
  EXPECT_EQ(std::filesystem::file_size(MainFile()), 1092u);

  // Emptied so that the song name checked below has to come from the file.
  MusicChoice = {};
  std::vector<std::array<int16_t, 8>> slots;
  // Records the rows the load hands to the shortcut bar. One call is expected, with the row that
  // CurrentRow names: row 3, whose slot 7 holds 1234.
  GameSetHooks.setShortcutSlots = [&](const std::array<int16_t, 8>& row) { slots.push_back(row); };
  const Tqo_GameSet back = Loaded(true);
  EXPECT_EQ(back.Setting(4), 1);
  EXPECT_EQ(back.Setting(28), 0);
  EXPECT_EQ(back.Setting(7), 0) << "the display switches also fill the channel settings";
  EXPECT_EQ(back.Setting(83), 1);
  EXPECT_EQ(back.Setting(89), 1);
  EXPECT_EQ(back.Setting(63), 0);
  EXPECT_EQ(back.Setting(85), 1) << "from the login memory, not the file";
  EXPECT_EQ(back.CurrentRow, 3);
  EXPECT_EQ(back.Shortcuts[3][7], 1234);
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0][7], 1234);
  EXPECT_EQ(back.ChatColors[29], 0xABCD);
  EXPECT_EQ(back.ProductSwitchesB[399], 7);
  EXPECT_EQ(back.BkList, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(back.DeathNotes, (std::deque<std::string>{"old", "new"}));
  EXPECT_EQ(back.KillerNotes, std::deque<std::string>{"k"});
  EXPECT_EQ(MusicChoice.name, "song");
  // The menu file's switches are stored inverted and mode 2 as 0: the layout comes back as it was saved.
  EXPECT_EQ(PanelLayout.panelSwitch1, 1);
  EXPECT_EQ(PanelLayout.panelSwitch2, 0);
  EXPECT_EQ(PanelLayout.systemButtons, 1);
  EXPECT_EQ(PanelLayout.panelMode, 2);
  std::ifstream menu(dir / Format("prlfile/Menu%u.set", kId), std::ios::binary);
  // The length 4 is given because the first byte is zero and would otherwise end the literal. The
  // saved {1, 0, 1, 2} becomes 0, 1, 0 for the inverted switches and 0 for mode 2.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(menu), {}), std::string("\x00\x01\x00\x00", 4));
}

// The companion files are found in the folder whatever the case of their names, and only there.
TEST_F(GameSetTest, CompanionFilesAreReadWhateverTheCaseOfTheirNames) {
  std::filesystem::create_directories(Folder());
  Tqo_GameSet set = Loaded();
  set.KillerNotes = {"k"};
  PanelLayout = {1, 0, 1, 2};
  ASSERT_TRUE(set.Save(MainFile()));
  const std::filesystem::path folder(Folder());
  std::filesystem::rename(folder / Format("Killer%.10u.note", kId), folder / Format("KILLER%.10u.NOTE", kId));
  std::filesystem::rename(folder / Format("Menu%u.set", kId), folder / Format("menu%u.SET", kId));
  // Cleared after the save, so that mode 2 can only return through the renamed menu file. The
  // Loaded() call in the next line is what refills it.
  PanelLayout = {};
  EXPECT_EQ(Loaded().KillerNotes, std::deque<std::string>{"k"});
  EXPECT_EQ(PanelLayout.panelMode, 2);

  // A folder of a companion file's name holds nothing to read.
  std::filesystem::remove(folder / Format("KILLER%.10u.NOTE", kId));
  // The real file was removed first, leaving this folder as the only entry with a matching name.
  // The load must skip it and leave the list empty.
  std::filesystem::create_directories(folder / Format("killer%.10u.note", kId));
  EXPECT_TRUE(Loaded().KillerNotes.empty());
}

TEST_F(GameSetTest, AHeadOnlyFileKeepsTheProductSwitchesAndColourEightIsNeverBlack) {
  std::filesystem::create_directories(Folder());
  // A file of 492 bytes ends where the head ends and is still accepted, though it says nothing
  // about the product switches.
  std::string head(492, '\0');
  head[133] = 1;  // row 1
  dir.Write("prlfile/" + std::filesystem::path(MainFile()).filename().string(), head);
  Tqo_GameSet set;
  // Set before the load on a set made here, since Loaded() would offer no chance to give the
  // switch a value that the load must leave alone.
  set.ProductSwitchesA[5] = 9;
  set.Load(MainFile(), Folder(), kId, false);
  EXPECT_EQ(set.ProductSwitchesA[5], 9);
  // The zeros of the head would make this colour 0, which is black; the load puts the default
  // 0xF816 in its place.
  EXPECT_EQ(set.ChatColors[8], 0xF816);
  EXPECT_EQ(set.Setting(83), 1) << "stored inverted";

  // A file cut inside the first block counts as unreadable: the creation values stay.
  dir.Write("prlfile/" + std::filesystem::path(MainFile()).filename().string(), std::string(600, '\x01'));
  // 600 bytes are more than the head's 492 but less than the full 1092. Every byte is 1, so a 0 in
  // setting 4 shows that not even the head was taken, and the -1 shows that the defaults, which
  // would give 1000, were not applied either.
  Tqo_GameSet cut;
  cut.Load(MainFile(), Folder(), kId, false);
  EXPECT_EQ(cut.Setting(4), 0);
  EXPECT_EQ(cut.Shortcuts[1][0], -1);
}

TEST_F(GameSetTest, ARowAndChannelOutOfRangeAreClampedAndTheFileKept) {
  std::filesystem::create_directories(Folder());
  std::string head(492, '\x01');
  head[133] = 12;
  // As a signed char this byte would be -56. The expected channel 8 is the upper limit, so the
  // load has to see it as 200.
  head[2] = static_cast<char>(200);
  dir.Write("prlfile/" + std::filesystem::path(MainFile()).filename().string(), head);
  Tqo_GameSet set = Loaded();
  EXPECT_EQ(set.Setting(4), 1) << "the file's own values: music on";
  EXPECT_EQ(set.CurrentRow, 9);
  EXPECT_EQ(set.ChatChannel, 8);
  // Row 12 was brought down to 9; row 0 lies below the range and is brought up to 1.
  head[133] = 0;
  dir.Write("prlfile/" + std::filesystem::path(MainFile()).filename().string(), head);
  EXPECT_EQ(Loaded().CurrentRow, 1);

  set.Setting(63) = 0;
  ASSERT_TRUE(set.Save(MainFile()));
  EXPECT_EQ(Loaded().Setting(63), 0) << "the saved file loads again";
}

TEST_F(GameSetTest, OnlyTheFiftyNewestNotesAreWritten) {
  std::filesystem::create_directories(Folder());
  Tqo_GameSet set = Loaded();
  // New notes go to the back, so the limit cuts from the front: of notes 0 to 59, the fifty from
  // 10 to 59 are left.
  for (int i = 0; i < 60; ++i) set.DeathNotes.push_back(Format("note %d", i));
  ASSERT_TRUE(set.Save(MainFile()));
  const Tqo_GameSet back = Loaded();
  ASSERT_EQ(back.DeathNotes.size(), 50u);
  EXPECT_EQ(back.DeathNotes.front(), "note 10");
  EXPECT_EQ(back.DeathNotes.back(), "note 59");
  EXPECT_FALSE(std::filesystem::exists(dir / Format("prlfile/Killer%.10u.note", kId)))
      << "an empty list writes no file";
}

TEST_F(GameSetTest, FriendRecordsAreFilteredByNameLengthAndKnownPlayers) {
  // Builds one 45-byte record: byte 0 is the tag's length, bytes 1 and 2 the tag, byte 3 the
  // name's length, bytes 4 to 19 the name and bytes 20 to 23 the value.
  const auto record = [](const std::string& tag, const std::string& name, int32_t value) {
    std::string r(45, '\0');
    r[0] = static_cast<char>(tag.size());
    r.replace(1, tag.size(), tag);
    // The full length is stored even when it exceeds the 16 bytes of room. The 18-letter name thus
    // gives a record whose length byte says 18 over a cut name, which the load must reject.
    r[3] = static_cast<char>(name.size());
    r.replace(4, std::min<size_t>(name.size(), 16), name.substr(0, 16));
    r.replace(20, 4, Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(value)));
    return r;
  };
  // The leading 04 00 is the number of records, lowest byte first.
  dir.Write(Format("prlfile/tov%.11u.frd", kId), HexBytes("04 00") + record("ab", "Good One", 5) +
                                                     record("cd", std::string(18, 'x'), 6) +
                                                     record("ef", "Weak", 7) + record("gh", "Strong", 8));
  // The limit lies between the two answers: a player known with 300 is left out and one with 301
  // is kept. A name without an answer, such as "Good One", is kept too.
  GameSetHooks.knownPlayerValue = [](const std::string& name) -> std::optional<int32_t> {
    if (name == "Weak") return 300;
    if (name == "Strong") return 301;
    return std::nullopt;
  };
  const Tqo_GameSet set = Loaded();
  // The space in "Good One" comes back as "$". The values 5 and 8 are those of the records, not
  // the hook's 301.
  EXPECT_EQ(set.FriendNames, (std::vector<std::string>{"Good$One", "Strong"}));
  EXPECT_EQ(set.FriendTags, (std::vector<std::string>{"ab", "gh"}));
  EXPECT_EQ(set.FriendValues, (std::vector<std::string>{"5", "8"}));
}

TEST_F(GameSetTest, EachListReadsItsOwnOlderTextFile) {
  // The ignore list's text (ten digits) holds "id*name" lines; the friend list's (eleven digits) names.
  dir.Write(Format("prlfile/tov%.10u.txt", kId), "12*blocked\r\n\r\n34\r\nnot*a number\r\n56*late\r\n");
  dir.Write(Format("prlfile/tov%.11u.txt", kId),
            "  Ann \r\n" + std::string(17, 'x') + "\r\nWeak\r\nStrong\r\n   \r\n");
  GameSetHooks.knownPlayerValue = [](const std::string& name) -> std::optional<int32_t> {
    if (name == "Weak") return 300;
    if (name == "Strong") return 301;
    return std::nullopt;
  };
  const Tqo_GameSet set = Loaded();
  // "56*late" is well formed but is not taken, because it stands after lines that do not fit the
  // "id*name" form.
  EXPECT_EQ(set.BlockList, (std::vector<std::string>{"12"}));
  // "Ann" loses the spaces around it, the 17-letter name is over the limit of 16, "Weak" falls to
  // the 300 rule and the blank lines give nothing.
  EXPECT_EQ(set.FriendNames, (std::vector<std::string>{"Ann", "Strong"}));
  EXPECT_EQ(set.FriendTags, (std::vector<std::string>{"__", "__"}));
  // The text holds names alone, so the tags are filled with "__" and the value is the hook's
  // answer, or 0 where it has none.
  EXPECT_EQ(set.FriendValues, (std::vector<std::string>{"0", "301"}));
}

TEST_F(GameSetTest, TheDefaultsAreReportedAsChannelAndSpecialSwitches) {
  Tqo_Commute link;
  Tqo_MsgSender sender;
  qo_MsgSender = &sender;
  Tqo_GameSet set;
  set.SetDefaults();
  set.SendSwitches();
  // The global is cleared before the local sender it points to goes out of scope.
  qo_MsgSender = nullptr;
  std::vector<std::string> sent;
  for (const std::string& m : link.Queues().normal) sent.push_back(ToHex(m));
  // After the first byte, each message is a run of number and value pairs: in the first, 08 00
  // gives number 8 the value 0 and 09 02 gives number 9 the value 2. The order of the pairs is
  // compared as well.
  EXPECT_EQ(sent, (std::vector<std::string>{
                      "2A 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 00 09 02 0A 00 0B 01 0C 01 0D 01",
                      "24 07 01 06 01 03 01 04 01 08 01 0A 01 0B 01 0C 02 0D 01 0E 02 0F 02 10 01"}));
}

TEST_F(GameSetTest, ASaveGoesOnPastAFileItCannotWrite) {
  ErrorLogCapture log;
  std::filesystem::create_directories(Folder());
  Tqo_GameSet set = Loaded();
  set.DeathNotes = {"kept"};
  // The main file's place is taken by a folder: it cannot be written.
  std::filesystem::create_directories(MainFile());
  // The result is false although the files after the main one are written, so a false return does
  // not mean that nothing was saved.
  EXPECT_FALSE(set.Save(MainFile()));
  EXPECT_TRUE(std::filesystem::exists(dir / Format("prlfile/Die%.10u.note", kId)));
  EXPECT_TRUE(std::filesystem::exists(dir / Format("prlfile/Menu%u.set", kId)));
  EXPECT_NE(log.Text().find("prlfile gn3"), std::string::npos);
}

TEST_F(GameSetTest, TheMoneyButtonFileStaysInsideItsFolder) {
  EXPECT_EQ(MoneyButtonFileName("p/", "12345"), "p/MoneyBtn12345.prl");
  // Dots, slashes, backslashes and the colon are dropped from the name, leaving xyz, so it cannot
  // lead to another folder. The next check shows the cut to 32 characters.
  EXPECT_EQ(MoneyButtonFileName("p/", "..\\..\\x/y:z"), "p/MoneyBtnxyz.prl");
  EXPECT_EQ(MoneyButtonFileName("p/", std::string(40, '7')), "p/MoneyBtn" + std::string(32, '7') + ".prl");
  const std::string file = dir / "MoneyBtn1.prl";
  // The second place has a negative coordinate and one above 255, so both the sign and more than
  // one byte must survive the file.
  WriteMoneyButtonPlaces(file, {{{10, 20}, {-1, 300}}});
  const auto places = ReadMoneyButtonPlaces(file);
  ASSERT_TRUE(places.has_value());
  EXPECT_EQ((*places)[1][0], -1);
  EXPECT_EQ((*places)[1][1], 300);
  EXPECT_FALSE(ReadMoneyButtonPlaces(dir / "none.prl").has_value());
}

// An item table of a few records (record 0 included), each given its item number and transfer class.
class ItemRecords {
 public:
  // The list needs at least record 0, because the last index is computed as size - 1. The old view
  // is saved by the first initializer, before the body replaces the global.
  explicit ItemRecords(const std::vector<std::pair<uint16_t, uint8_t>>& records)
      : saved_(ItemTableView),
        idMap_(kItemIdMapEntries, 0),
        bytes_(records.size() * kItemDefinitionBytes, 0) {
    for (size_t r = 0; r < records.size(); ++r) {
      uint8_t* record = bytes_.data() + r * kItemDefinitionBytes;
      record[130] = static_cast<uint8_t>(records[r].first);
      record[131] = static_cast<uint8_t>(records[r].first >> 8);
      record[176] = records[r].second;
      // Maps an item number to its record's index. Record 0 is left out, so a map entry of 0 means
      // that the item has no definition.
      if (r > 0) idMap_[records[r].first] = static_cast<uint16_t>(r);
    }
    // The view points straight into the two vectors, so they must not change size while it is
    // installed.
    ItemTableView = TItemTableView{idMap_.data(), bytes_.data(), static_cast<int32_t>(records.size()),
                                   static_cast<uint16_t>(records.size() - 1)};
  }
  ~ItemRecords() { ItemTableView = saved_; }

 private:
  TItemTableView saved_;
  std::vector<uint16_t> idMap_;
  std::vector<uint8_t> bytes_;
};

TEST_F(GameSetTest, NonStorableItems) {
  Tqo_GameSet set;
  EXPECT_TRUE(set.IsNonStorableItem(false, 38103));
  EXPECT_FALSE(set.IsNonStorableItem(false, 38106));
  bool beltFull = true;
  // The hook reads beltFull by reference, so changing the variable below changes the answer
  // without setting the hook again.
  GameSetHooks.beltBagHoldsItems = [&] { return beltFull; };
  EXPECT_TRUE(set.IsNonStorableItem(false, 40943));
  beltFull = false;
  EXPECT_FALSE(set.IsNonStorableItem(true, 40943))
      << "judged by its transfer class, and no item table is loaded";
  const ItemRecords table({{0, 0}, {40943, 9}, {500, 3}});
  // With true as the first argument the item's class decides: 9 is not storable, 3 is. With false,
  // 40943 depends on the belt bag, which no longer holds items here, so the table makes no
  // difference.
  EXPECT_TRUE(set.IsNonStorableItem(true, 40943));
  EXPECT_FALSE(set.IsNonStorableItem(false, 40943));
  EXPECT_FALSE(set.IsNonStorableItem(true, 500));
}

TEST_F(GameSetTest, TradableItemsAreTheDefinedOnesInTheRangesWithTransferClassOneOrTwo) {
  const auto savedRanges = TradableItemRanges;
  TradableItemRanges = {{100, 110}, {200, 200}};
  // 101 is in a range but has class 3, 500 has class 2 but is in no range, and 201 lies just past
  // the second range. 110 shows that a range includes its end, and 200 that a range may be a
  // single item.
  const ItemRecords table({{100, 1}, {100, 1}, {101, 3}, {500, 2}, {110, 2}, {200, 1}, {201, 1}});
  std::vector<uint16_t> list{7};
  Tqo_GameSet().CollectTradableItems(list);
  EXPECT_EQ(list, (std::vector<uint16_t>{7, 100, 110, 200}))
      << "record 0 is no definition; the list is added to";
  // Restored by hand. The EXPECT above does not leave the test when it fails, so this line is
  // still reached.
  TradableItemRanges = savedRanges;
}

TEST_F(GameSetTest, TheLobbyStartsOnTheFirstChannel) {
  std::filesystem::create_directories(Folder());
  std::string head(492, '\x01');
  // Byte 2 is the stored chat channel. The lobby overrides the stored 5 with 0, and the masked
  // chat flag lifts that again.
  head[2] = 5;
  dir.Write("prlfile/" + std::filesystem::path(MainFile()).filename().string(), head);
  Tqo_Commute link;
  Tqo_Commute* const saved = qo_Commute;
  qo_Commute = &link;
  link.LobbyFlag = true;
  EXPECT_EQ(Loaded().ChatChannel, 0);
  link.MaskedChatFlag = true;  // masked chat keeps the normal channels
  EXPECT_EQ(Loaded().ChatChannel, 5);
  // The global must stop pointing at the local link before the test ends.
  qo_Commute = saved;
}

}  // namespace
