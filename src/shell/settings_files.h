// The settings files outside the per-character files: the interface language of GameSetting.ini, the
// designers' test switches of setting\Setting.ini, the language type of version\TOVRAVer.ini and the
// display preferences of Other.dat.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The test switches of setting\Setting.ini (current folder). Only the martial-art switches are read by
// other parts; the rest are kept as read.
struct TTestSettings {
  int32_t defend1000Open = 0;  // read, then forced to 0
  int32_t defend1000AttackRate = 10000;
  int32_t defend1000DefendRate = 10000;
  int32_t defend1000Value = 4;
  uint8_t firstForceFightTest = 0, unionFightTest = 0, thirdChangeTest = 0;
  int32_t firstForceFightTestKill = 0, unionFightTestKill = 0, thirdChangeTestKill = 0;
  uint8_t totalFightTestSwitch = 0;
  int32_t totalFightTestSkill = 0;
  uint8_t fameFightTest = 0;
  int32_t fameFightTestKill = 0;
  int32_t spWugonOpen = 0;           // read by the scene controller's tick
  int32_t spWugonProcessTimeMs = 0;  // Sp_Wugon_ProcessTime seconds, kept in milliseconds
  uint8_t debugServerNetData = 0;
  int32_t debugServerNetDataCount = 0;
  int32_t showClientLog = 0;
  int32_t showTestServerLog = 0;
  double preventInPowerRate = 35 / 10000.0;
  double attPra2Rate = 80000 / 10000.0;
  int32_t maxLifeOpen = 0;
  int32_t fightExpRateAttPra = 250, fightExpRateAttPra2 = 500;
  int32_t fightExpRatePrvPra = 250, fightExpRatePrvPra2 = 500;
  int32_t testKongFuId = 0;     // when positive: the martial art put into every prepared combatant
  int32_t testKongFuFsplv = 0;  // when positive: the art effects' speed factor (255 at most)
  int32_t testItemPreserve = 0;
  uint8_t testBasicWugonRandom = 0;
  double newFightAttackCalcRate = 1.0;
  double newFightPreventCalcRate = 1.0;
};
extern TTestSettings TestSettings;

// Reads the file into TestSettings and the battle's staff lists (BattleStaffSettings) when it exists; a
// missing file leaves every default. A value that is no number or out of its setting's range is logged
// and replaced by its default (TSettingsReader).
void ReadTestSettings(std::string_view fileName = "setting\\Setting.ini");

// The language type of version\TOVRAVer.ini under the resource root ([LanguageType] Type, default 0);
// 2 selects the alternative contract and background pictures.
extern int32_t LanguageType;
void ReadLanguageType(std::string_view resourceRoot);

// Writes one integer into an existing settings file; does nothing when the file does not exist.
void WriteIniInteger(std::string_view fileName, std::string_view section, std::string_view key,
                     int32_t value);

// GameSetting.ini of the client root: ChineseType read at start-up (an empty file is created when
// there is none) and written back at shut-down. A file that exists but cannot be opened leaves the
// value 0 (reading) or unwritten (writing) and logs "GameSetting.ini is not exist!".
void LoadChineseTypeSetting(std::string_view clientRoot);
void StoreChineseTypeSetting(std::string_view clientRoot);

// Other.dat of the program folder: byte 0 full screen (1 full screen, 0 window, anything else the
// window), byte 1 the automatic mode.
struct TDisplayPreferences {
  bool fullScreen = false;
  uint8_t automaticMode = 0;
};
// A missing file gives the defaults; a one-byte file leaves byte 1 at 0.
TDisplayPreferences ReadDisplayPreferences(std::string_view fileName);
// Writes both bytes; EInOutError when the file cannot be written.
void WriteDisplayPreferences(std::string_view fileName, bool fullScreen, uint8_t automaticMode);
