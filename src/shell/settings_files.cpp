// Reading and writing the settings files of the shell.
#include "shell/settings_files.h"

#include "battle/battle_hot_keys.h"
#include "common/language.h"
#include "common/settings_reader.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"

// Moves the shell's settings between files and memory. ReadTestSettings and ReadLanguageType fill
// globals that other code reads, so they have to run before those values are used; the display
// preferences are instead returned to the caller and written back as two raw bytes. The readers
// check that the file exists and otherwise fall back on defaults or leave the value as it was. The
// Chinese type functions only pass the call on.
TTestSettings TestSettings;
int32_t LanguageType = 0;

namespace {

// A rate read as an integer: a value not above 0 becomes the default.
int32_t PositiveOr(int32_t value, int32_t def) {
  return value > 0 ? value : def;
}

}  // namespace

void ReadTestSettings(std::string_view fileName) {
  TTestSettings s;
  // Set ahead of the file test, so that reading a file that does not exist also clears staff
  // settings left by an earlier read.
  BattleStaffSettings = DefaultBattleStaffSettings();
  if (FileExists(fileName)) {
    const TSettingsReader ini(fileName);
    BattleStaffSettings = ReadBattleStaffSettings(ini);
    s.defend1000Open = ini.Integer("AttackCalculate", "Defend1000_Open", 0);
    s.defend1000Open = 0;
    s.defend1000AttackRate = ini.Integer("AttackCalculate", "Defend1000_AttackRate", 10000);
    s.defend1000DefendRate = ini.Integer("AttackCalculate", "Defend1000_DefendRate", 10000);
    s.defend1000Value = ini.Integer("AttackCalculate", "Defend1000_value", 4);
    s.firstForceFightTest = ini.Byte("AllFight_Test", "FirstForceFight_Test", 0);
    s.unionFightTest = ini.Byte("AllFight_Test", "UnionFight_Test", 0);
    s.thirdChangeTest = ini.Byte("AllFight_Test", "ThirdChange_Test", 0);
    s.firstForceFightTestKill = ini.Integer("AllFight_Test", "FirstForceFight_TestKill", 0);
    s.unionFightTestKill = ini.Integer("AllFight_Test", "UnionFight_TestKill", 0);
    s.thirdChangeTestKill = ini.Integer("AllFight_Test", "ThirdChange_TestKill", 0);
    s.totalFightTestSwitch = ini.Byte("AllFight_Test", "ToTalFight_TestSwitch", 0);
    s.totalFightTestSkill = ini.Integer("AllFight_Test", "ToTalFight_TestSkill", 0);
    s.fameFightTest = ini.Byte("Fame_Fight", "FameFight_Test", 0);
    s.fameFightTestKill = ini.Integer("Fame_Fight", "FameFight_TestKill", 0);
    s.spWugonOpen = ini.Integer("SpWugon", "Sp_Wugon_Open", 0);
    // Seconds in the file; the scene controller's tick counts milliseconds, so the seconds are bounded
    // by what a 32-bit count of milliseconds holds.
    s.spWugonProcessTimeMs =
        ini.Integer("SpWugon", "Sp_Wugon_ProcessTime", 0, INT32_MIN / 1000, INT32_MAX / 1000) * 1000;
    s.debugServerNetData = ini.Byte("DebugServerNetData", "debug", 0);
    s.debugServerNetDataCount = ini.Integer("DebugServerNetData", "count", 0);
    s.showClientLog = ini.Integer("ShowLog", "ShowClientLog", 0);
    s.showTestServerLog = ini.Integer("TestLog", "ShowTestServerLog", 0);
    // The file holds ten-thousandths: the default 35 becomes 0.0035. Dividing by 10000.0 and not
    // 10000 keeps the fraction, which integer division would cut to 0.
    s.preventInPowerRate = ini.Integer("TestFightSetting", "FightTest_Prevent_InPowerRate", 35) / 10000.0;
    s.attPra2Rate = ini.Integer("TestFightSetting", "FightTest_AttPra2_Rate", 80000) / 10000.0;
    s.maxLifeOpen = ini.Integer("TestFightSetting", "FightTest_MaxLifeOpen", 0);
    const char* rates = "FightTest_FightExpRate";
    // The default is given twice because it covers two cases: the inner 250 serves when the key is
    // absent, the outer one when the key is there but holds 0 or less.
    s.fightExpRateAttPra = PositiveOr(ini.Integer(rates, "FightTest_FightExpRate_AttPra", 250), 250);
    s.fightExpRateAttPra2 = PositiveOr(ini.Integer(rates, "FightTest_FightExpRate_AttPra2", 500), 500);
    s.fightExpRatePrvPra = PositiveOr(ini.Integer(rates, "FightTest_FightExpRate_PrvPra", 250), 250);
    s.fightExpRatePrvPra2 = PositiveOr(ini.Integer(rates, "FightTest_FightExpRate_PrvPra2", 500), 500);
    s.testKongFuId = ini.Integer("KongFuId", "Test_KongFuId", 0);
    s.testKongFuFsplv = ini.Integer("KongFuFSPLV", "Test_KongFuFSPLV", 0);
    s.testItemPreserve = ini.Integer("ItemPreserveSetting", "Test_Item_Preserve", 0);
    s.testBasicWugonRandom = ini.Byte("ItemPreserveSetting", "Test_Basic_Wugon_Random", 0);
    // The value is checked before it is divided, so the rate is always above zero: 12500 gives
    // 1.25, while 0 or -3 gives 1.0.
    s.newFightAttackCalcRate =
        PositiveOr(ini.Integer("TestNewFightSetting", "NewFightTest_AttackCalc_Rate", 10000), 10000) /
        10000.0;
    s.newFightPreventCalcRate =
        PositiveOr(ini.Integer("TestNewFightSetting", "NewFightTest_PreventCalc_Rate", 10000), 10000) /
        10000.0;
  }
  // The settings are replaced as a whole, so nothing from an earlier read survives; with no file,
  // the struct's own defaults are stored.
  TestSettings = s;
}

void ReadLanguageType(std::string_view resourceRoot) {
  const std::string name = std::string(resourceRoot) + "version\\TOVRAVer.ini";
  // Leaves LanguageType at its present value, which is 0 if nothing has set it before.
  if (!FileExists(name)) return;
  LanguageType = TSettingsReader(name).Integer("LanguageType", "Type", 0);
}

void WriteIniInteger(std::string_view fileName, std::string_view section, std::string_view key,
                     int32_t value) {
  // Only a file that already exists is changed; a missing one is not created, and the caller is
  // not told.
  if (!FileExists(fileName)) return;
  TIniFile(fileName).WriteInteger(section, key, value);
}

void LoadChineseTypeSetting(std::string_view clientRoot) {
  ReadChineseType(clientRoot);
}

void StoreChineseTypeSetting(std::string_view clientRoot) {
  SaveChineseType(clientRoot);
}

TDisplayPreferences ReadDisplayPreferences(std::string_view fileName) {
  TDisplayPreferences p;
  if (!FileExists(fileName)) return p;
  const std::vector<uint8_t> bytes = ReadWholeFile(fileName);
  // A short file is accepted: an empty one leaves both defaults, and a single byte sets only the
  // screen mode.
  if (!bytes.empty()) {
    // Only the value 1 turns full screen on; another value, such as 2, leaves the default.
    if (bytes[0] == 1) p.fullScreen = true;
  }
  if (bytes.size() >= 2) p.automaticMode = bytes[1];
  return p;
}

void WriteDisplayPreferences(std::string_view fileName, bool fullScreen, uint8_t automaticMode) {
  // The order must match ReadDisplayPreferences: full screen first, then the automatic mode.
  const uint8_t bytes[2] = {static_cast<uint8_t>(fullScreen ? 1 : 0), automaticMode};
  TFileStream file(fileName, FileMode::Create);
  file.WriteBuffer(bytes, sizeof bytes);
}
