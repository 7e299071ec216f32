// The settings files: the designers' test switches, the language type, GameSetting.ini and Other.dat,
// the contract file and the login memory.
#include "shell/settings_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/battle_hot_keys.h"
#include "common/language.h"
#include "login/contract.h"
#include "media/resource_root.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "support/error_log_capture.h"
#include "support/test_dirs.h"
#include "support/word_list_writer.h"

// TestSettings is run-wide, so the test ends by assigning a fresh TTestSettings; values left in it
// would reach the tests that run after it.
TEST(SettingsFilesTest, TestSwitchesKeepTheirDefaultsAndFixTheirRates) {
  ScratchDir dir;
  ReadTestSettings(dir / "missing.ini");
  EXPECT_EQ(TestSettings.defend1000AttackRate, 10000);
  EXPECT_EQ(TestSettings.fightExpRateAttPra2, 500);
  EXPECT_DOUBLE_EQ(TestSettings.attPra2Rate, 8.0);

  const std::string name = dir.Write("setting/Setting.ini",
                                     "[AttackCalculate]\nDefend1000_Open=1\n"
                                     "[SpWugon]\nSp_Wugon_Open=1\nSp_Wugon_ProcessTime=3\n"
                                     "[FightTest_FightExpRate]\nFightTest_FightExpRate_AttPra=-5\n"
                                     "FightTest_FightExpRate_PrvPra2=0\nFightTest_FightExpRate_PrvPra=7\n"
                                     "[KongFuId]\nTest_KongFuId=812\n[KongFuFSPLV]\nTest_KongFuFSPLV=4\n"
                                     "[TestNewFightSetting]\nNewFightTest_AttackCalc_Rate=-1\n"
                                     "NewFightTest_PreventCalc_Rate=5000\n");
  ReadTestSettings(name);
  // The file's Defend1000_Open=1 under [AttackCalculate] does not turn this switch on; it stays 0
  // after the read.
  EXPECT_EQ(TestSettings.defend1000Open, 0);
  EXPECT_EQ(TestSettings.spWugonOpen, 1);
  // The file gives seconds and the setting holds milliseconds: 3 becomes 3000.
  EXPECT_EQ(TestSettings.spWugonProcessTimeMs, 3000);
  // A rate of zero or less gives way to its default: -5 becomes 250 here and 0 becomes 500 below,
  // while the positive 7 is kept.
  EXPECT_EQ(TestSettings.fightExpRateAttPra, 250);
  EXPECT_EQ(TestSettings.fightExpRatePrvPra2, 500);
  EXPECT_EQ(TestSettings.fightExpRatePrvPra, 7);
  EXPECT_EQ(TestSettings.testKongFuId, 812);
  EXPECT_EQ(TestSettings.testKongFuFsplv, 4);
  // These rates are written in ten-thousandths: 5000 reads as 0.5. The negative -1 is refused and
  // leaves 1.0.
  EXPECT_DOUBLE_EQ(TestSettings.newFightAttackCalcRate, 1.0);
  EXPECT_DOUBLE_EQ(TestSettings.newFightPreventCalcRate, 0.5);
  TestSettings = TTestSettings{};
}

// The battle's staff lists come from [BattleStaff]; a list with an entry that is no id keeps its default.
TEST(SettingsFilesTest, TheBattleStaffListsAreSettings) {
  ErrorLogCapture log;
  ScratchDir dir;
  ReadTestSettings(
      dir.Write("setting/Setting.ini", "[BattleStaff]\nStaffIds=5, 6,7\nHiddenNameStaffIds=5,x\n"));
  // The blank before the 6 does no harm to the entry.
  EXPECT_EQ(BattleStaffSettings.StaffIds, (std::vector<int32_t>{5, 6, 7}));
  // One bad entry rejects the whole list: the valid 5 in "5,x" is not kept either.
  EXPECT_EQ(BattleStaffSettings.HiddenNameStaffIds, DefaultBattleStaffSettings().HiddenNameStaffIds);
  EXPECT_NE(log.Text().find("HiddenNameStaffIds=5,x"), std::string::npos) << log.Text();
  EXPECT_TRUE(IsBattleStaff(6, false));
  // A list from the file replaces the default one instead of adding to it, so the default id 20005
  // is no longer staff.
  EXPECT_FALSE(IsBattleStaff(20005, false));
  // Reading a missing file brings the default lists back. It also cleans up for later tests, since
  // the assignment to TestSettings below does not touch BattleStaffSettings.
  ReadTestSettings(dir / "missing.ini");
  EXPECT_TRUE(IsBattleStaff(20005, false));
  TestSettings = TTestSettings{};
}

TEST(SettingsFilesTest, AnOutOfRangeValueIsLoggedAndReplacedByItsDefaultWhileTheOthersAreRead) {
  ErrorLogCapture log;
  ScratchDir dir;
  const std::string name = dir.Write("setting/Setting.ini",
                                     "[SpWugon]\nSp_Wugon_Open=1\nSp_Wugon_ProcessTime=2147483647\n"
                                     "[AllFight_Test]\nFirstForceFight_Test=300\nUnionFight_Test=2\n");
  ASSERT_NO_THROW(ReadTestSettings(name));
  // 2147483647 seconds times 1000 does not fit a 32-bit count of milliseconds, so the default 0
  // stands instead of a wrapped product.
  EXPECT_EQ(TestSettings.spWugonProcessTimeMs, 0);
  EXPECT_EQ(TestSettings.firstForceFightTest, 0);
  EXPECT_EQ(TestSettings.spWugonOpen, 1);
  EXPECT_EQ(TestSettings.unionFightTest, 2);
  // The log quotes a refused entry as key=value, and names the file it came from.
  for (const char* key : {"Sp_Wugon_ProcessTime=2147483647", "FirstForceFight_Test=300"}) {
    EXPECT_NE(log.Text().find(key), std::string::npos) << log.Text();
  }
  EXPECT_NE(log.Text().find(name), std::string::npos) << log.Text();
  // The largest time that still fits a count of milliseconds is read.
  ReadTestSettings(dir.Write("setting/Setting.ini", "[SpWugon]\nSp_Wugon_ProcessTime=2147483\n"));
  // 2147483 * 1000 = 2147483000 is still below 2147483647; one second more would give 2147484000
  // and be refused.
  EXPECT_EQ(TestSettings.spWugonProcessTimeMs, 2147483000);
  TestSettings = TTestSettings{};

  // The interface language of GameSetting.ini goes on as a 16-bit number.
  dir.Write("GameSetting.ini", "[ChineseTranslate]\nChineseType=40000\n");
  LoadChineseTypeSetting(dir.Path());
  // 40000 is above 32767, the most a signed 16-bit number holds, so it is logged and the language
  // is 0.
  EXPECT_EQ(ChineseType, 0);
  EXPECT_NE(log.Text().find("ChineseType=40000"), std::string::npos);
}

TEST(SettingsFilesTest, ChineseTypeIsCreatedReadAndWrittenBack) {
  ScratchDir dir;
  // Starts at 1 so that the 0 after loading proves the load set it.
  ChineseType = 1;
  LoadChineseTypeSetting(dir.Path());
  EXPECT_EQ(ChineseType, 0);
  // Loading creates the missing file but writes no key; the key comes with the store below.
  EXPECT_EQ(dir.Read("GameSetting.ini"), "");
  StoreChineseTypeSetting(dir.Path());
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(TIniFile(dir / "GameSetting.ini").ReadInteger("ChineseTranslate", "ChineseType", -1), 0);

  dir.Write("GameSetting.ini", "[ChineseTranslate]\nChineseType=1\n");
  LoadChineseTypeSetting(dir.Path());
  EXPECT_EQ(ChineseType, 1);
  ChineseType = 0;

  // Writes into a file that exists only.
  WriteIniInteger(dir / "none.ini", "S", "K", 5);
  EXPECT_FALSE(std::filesystem::exists(dir / "none.ini"));
}

TEST(SettingsFilesTest, ASettingsFileThatCannotBeWrittenIsLoggedAndSkipped) {
  ErrorLogCapture log;
  ScratchDir dir;
  dir.Write("GameSetting.ini", "");
  // With no permissions the file exists but can be neither read nor written, which differs from
  // the missing file of the test above.
  std::filesystem::permissions(dir / "GameSetting.ini", std::filesystem::perms::none);
  ChineseType = 1;
  EXPECT_NO_THROW(WriteChineseType(1, dir.Path())) << "the language switch goes on without writing";
  StoreChineseTypeSetting(dir.Path());
  LoadChineseTypeSetting(dir.Path());
  // The permissions come back before the file is read, or the check below could not see whether a
  // write got through.
  std::filesystem::permissions(dir / "GameSetting.ini", std::filesystem::perms::owner_all);
  // Only where the system refuses (not for a privileged user) the file stays untouched and logged.
  if (!dir.Read("GameSetting.ini").empty()) GTEST_SKIP() << "file permissions are not enforced here";
  // The failed load does not keep the 1 set above; it falls back to 0.
  EXPECT_EQ(ChineseType, 0);
  EXPECT_NE(log.Text().find("GameSetting.ini is not exist!"), std::string::npos);
}

TEST(SettingsFilesTest, OtherDatBytes) {
  struct Case {
    std::string bytes;
    bool fullScreen;
    uint8_t automatic;
  };
  // The first byte means full screen when it is exactly 1, so 7 does not count; the second is
  // passed on as it stands, and a missing byte reads as 0. The explicit lengths keep the leading
  // zero byte, which would otherwise end the literal.
  const Case cases[] = {
      {"", false, 0},
      {std::string("\x01", 1), true, 0},
      {std::string("\x01\x01", 2), true, 1},
      {std::string("\x00\x01", 2), false, 1},
      {std::string("\x07\x02", 2), false, 2},
  };
  ScratchDir dir;
  EXPECT_FALSE(ReadDisplayPreferences(dir / "Other.dat").fullScreen);
  for (const Case& c : cases) {
    dir.Write("Other.dat", c.bytes);
    const TDisplayPreferences p = ReadDisplayPreferences(dir / "Other.dat");
    EXPECT_EQ(p.fullScreen, c.fullScreen) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(p.automaticMode, c.automatic) << ::testing::PrintToString(c.bytes);
  }
  WriteDisplayPreferences(dir / "Other.dat", true, 1);
  EXPECT_EQ(dir.Read("Other.dat"), std::string("\x01\x01", 2));
}

TEST(SettingsFilesTest, LanguageTypeChoosesTheContractFile) {
  ScratchDir dir;
  // 5 is a mark that neither the missing file nor the Type=2 below would produce.
  LanguageType = 5;
  ReadLanguageType(dir.Path());
  EXPECT_EQ(LanguageType, 5);  // no file: unchanged
  dir.Write("version/TOVRAVer.ini", "[LanguageType]\nType=2\n");
  ReadLanguageType(dir.Path());
  EXPECT_EQ(LanguageType, 2);
  EXPECT_EQ(ContractFileName(dir.Path(), 2), dir / "agrees_gat.dat");
  EXPECT_EQ(ContractFileName(dir.Path(), 1), dir / "agrees.dat");
  LanguageType = 0;
}

TEST(ContractTest, TheTextIsUnscrambledAndTheAnswerDecides) {
  ScratchDir dir;
  bool showing = false;
  // With no contract file the call returns true, as if the player had agreed.
  EXPECT_TRUE(ShowContract(dir.Path(), 0, showing));  // no file: nothing shown
  EXPECT_FALSE(showing);

  dir.Write("agrees_gat.dat", WordListBytes({"first line", "second"}));
  std::string shown;
  std::vector<std::string> buttons;
  int answer = 0;
  MessageBoxCapture = [&](const std::string& utf8) { shown = utf8; };
  // The answer is the index of the button pressed. It is captured by reference, so changing the
  // local below changes the next reply: 0 agrees, 1 declines.
  MessageBoxAnswer = [&](const std::string&, const std::vector<std::string>& b) {
    buttons = b;
    return answer;
  };
  EXPECT_TRUE(ShowContract(dir.Path(), 2, showing));
  EXPECT_FALSE(showing);
  EXPECT_EQ(shown, "first line\nsecond\n");
  EXPECT_EQ(buttons.size(), 2u);
  answer = 1;
  EXPECT_FALSE(ShowContract(dir.Path(), 2, showing));
  // Declining returns false and leaves the flag set, whereas agreeing left it false.
  EXPECT_TRUE(showing);
  // Both hooks are global and hold references to this test's locals, so they must be cleared
  // before the test returns.
  MessageBoxAnswer = nullptr;
  MessageBoxCapture = nullptr;

  TForm2 form;
  form.PlaceButtons(800);
  // On a width of 800 the middle is 400: the left edges lie 130 before it and 64 after it.
  EXPECT_EQ(form.Button1Left, 270);
  EXPECT_EQ(form.Button2Left, 464);
}

TEST(ContractTest, TheLoginMemoryIsAnEmptyFileAfterTheFirstLogin) {
  ScratchDir dir;
  const std::string saved = ResourceRoot;
  // The login file is looked up under the global ResourceRoot, so it points at the scratch folder
  // for this test and is put back at the end.
  ResourceRoot = dir.Path();
  TMox_ForTeststr memory;
  memory.TouchLoginMemory(1, "a", "b");
  // A first argument of 1 creates nothing, not even the folder; 2 creates the file, or empties one
  // that has content.
  EXPECT_FALSE(std::filesystem::exists(dir / "prlfile"));
  // A fresh installation has no prlfile folder yet: the first login makes it.
  memory.TouchLoginMemory(2, "a", "b");
  EXPECT_EQ(dir.Read("prlfile/login.dat"), "");
  dir.Write("prlfile/login.dat", "old");
  memory.TouchLoginMemory(2, "a", "b");
  EXPECT_EQ(dir.Read("prlfile/login.dat"), "");
  memory.TouchLoginMemory(1, "a", "b");
  EXPECT_EQ(dir.Read("prlfile/login.dat"), "");
  ResourceRoot = saved;
}
