// Reading and writing the settings files of the shell.
#include "shell/settings_files.h"

#include "common/language.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"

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
  if (FileExists(fileName)) {
    TIniFile ini(fileName);
    auto byte = [&](const char* section, const char* key) {
      return static_cast<uint8_t>(ini.ReadInteger(section, key, 0));
    };
    s.defend1000Open = ini.ReadInteger("AttackCalculate", "Defend1000_Open", 0);
    s.defend1000Open = 0;
    s.defend1000AttackRate = ini.ReadInteger("AttackCalculate", "Defend1000_AttackRate", 10000);
    s.defend1000DefendRate = ini.ReadInteger("AttackCalculate", "Defend1000_DefendRate", 10000);
    s.defend1000Value = ini.ReadInteger("AttackCalculate", "Defend1000_value", 4);
    s.firstForceFightTest = byte("AllFight_Test", "FirstForceFight_Test");
    s.unionFightTest = byte("AllFight_Test", "UnionFight_Test");
    s.thirdChangeTest = byte("AllFight_Test", "ThirdChange_Test");
    s.firstForceFightTestKill = ini.ReadInteger("AllFight_Test", "FirstForceFight_TestKill", 0);
    s.unionFightTestKill = ini.ReadInteger("AllFight_Test", "UnionFight_TestKill", 0);
    s.thirdChangeTestKill = ini.ReadInteger("AllFight_Test", "ThirdChange_TestKill", 0);
    s.totalFightTestSwitch = byte("AllFight_Test", "ToTalFight_TestSwitch");
    s.totalFightTestSkill = ini.ReadInteger("AllFight_Test", "ToTalFight_TestSkill", 0);
    s.fameFightTest = byte("Fame_Fight", "FameFight_Test");
    s.fameFightTestKill = ini.ReadInteger("Fame_Fight", "FameFight_TestKill", 0);
    s.spWugonOpen = ini.ReadInteger("SpWugon", "Sp_Wugon_Open", 0);
    // Seconds in the file; the scene controller's tick counts milliseconds (checked, as the product
    // of two 32-bit values).
    const int64_t processMs = int64_t{ini.ReadInteger("SpWugon", "Sp_Wugon_ProcessTime", 0)} * 1000;
    if (processMs > INT32_MAX || processMs < INT32_MIN) throw EIntOverflow();
    s.spWugonProcessTimeMs = static_cast<int32_t>(processMs);
    s.debugServerNetData = byte("DebugServerNetData", "debug");
    s.debugServerNetDataCount = ini.ReadInteger("DebugServerNetData", "count", 0);
    s.showClientLog = ini.ReadInteger("ShowLog", "ShowClientLog", 0);
    s.showTestServerLog = ini.ReadInteger("TestLog", "ShowTestServerLog", 0);
    s.preventInPowerRate = ini.ReadInteger("TestFightSetting", "FightTest_Prevent_InPowerRate", 35) / 10000.0;
    s.attPra2Rate = ini.ReadInteger("TestFightSetting", "FightTest_AttPra2_Rate", 80000) / 10000.0;
    s.maxLifeOpen = ini.ReadInteger("TestFightSetting", "FightTest_MaxLifeOpen", 0);
    const char* rates = "FightTest_FightExpRate";
    s.fightExpRateAttPra = PositiveOr(ini.ReadInteger(rates, "FightTest_FightExpRate_AttPra", 250), 250);
    s.fightExpRateAttPra2 = PositiveOr(ini.ReadInteger(rates, "FightTest_FightExpRate_AttPra2", 500), 500);
    s.fightExpRatePrvPra = PositiveOr(ini.ReadInteger(rates, "FightTest_FightExpRate_PrvPra", 250), 250);
    s.fightExpRatePrvPra2 = PositiveOr(ini.ReadInteger(rates, "FightTest_FightExpRate_PrvPra2", 500), 500);
    s.testKongFuId = ini.ReadInteger("KongFuId", "Test_KongFuId", 0);
    s.testKongFuFsplv = ini.ReadInteger("KongFuFSPLV", "Test_KongFuFSPLV", 0);
    s.testItemPreserve = ini.ReadInteger("ItemPreserveSetting", "Test_Item_Preserve", 0);
    s.testBasicWugonRandom = byte("ItemPreserveSetting", "Test_Basic_Wugon_Random");
    s.newFightAttackCalcRate =
        PositiveOr(ini.ReadInteger("TestNewFightSetting", "NewFightTest_AttackCalc_Rate", 10000), 10000) /
        10000.0;
    s.newFightPreventCalcRate =
        PositiveOr(ini.ReadInteger("TestNewFightSetting", "NewFightTest_PreventCalc_Rate", 10000), 10000) /
        10000.0;
  }
  TestSettings = s;
}

void ReadLanguageType(std::string_view resourceRoot) {
  const std::string name = std::string(resourceRoot) + "version\\TOVRAVer.ini";
  if (!FileExists(name)) return;
  LanguageType = TIniFile(name).ReadInteger("LanguageType", "Type", 0);
}

void WriteIniInteger(std::string_view fileName, std::string_view section, std::string_view key,
                     int32_t value) {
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
  if (!bytes.empty()) {
    if (bytes[0] == 1) p.fullScreen = true;
  }
  if (bytes.size() >= 2) p.automaticMode = bytes[1];
  return p;
}

void WriteDisplayPreferences(std::string_view fileName, bool fullScreen, uint8_t automaticMode) {
  const uint8_t bytes[2] = {static_cast<uint8_t>(fullScreen ? 1 : 0), automaticMode};
  TFileStream file(fileName, FileMode::Create);
  file.WriteBuffer(bytes, sizeof bytes);
}
