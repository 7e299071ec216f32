// The command table of the own fighter: the commands a battle offers and their names, the button
// files (per character, the default layout and the layout definition), the option lists from the
// equipped arts and the weapon in hand, the hit tests of buttons and option rows, the end of the own
// turn and the quick commands.
#include <algorithm>
#include <cstring>
#include <exception>

#include "battle/battle_arts.h"
#include "battle/battle_command_table.h"
#include "battle/battle_commands.h"
#include "battle/battle_numbers.h"
#include "battle/battle_ranges.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/role_tables.h"
#include "common/format.h"
#include "common/ranges.h"
#include "items/item_id_ranges.h"
#include "media/resource_root.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/streams.h"

namespace {

// Numbers 26 and 29 have no case and get the empty name. That string is static because the
// function returns a reference, which must outlive the call.
const std::string& CommandName(int32_t no) {
  static const std::string kEmpty;
  switch (no) {
    case 1:
      return GB("移动(W)");
    case 2:
      return GB("一般攻击(A)");
    case 3:
      return GB("特殊攻击(S)");
    case 4:
      return GB("暗器(T)");
    case 5:
      return GB("毒术(P)");
    case 6:
      return GB("医疗(M)");
    case 7:
      return GB("防御(G)");
    case 8:
      return GB("闪躲");
    case 9:
      return GB("养精蓄锐(R)");
    case 10:
      return GB("逃跑(E)");
    case 11:
      return GB("自动");
    case 12:
      return GB("装备");
    case 13:
      return GB("武功");
    case 14:
      return GB("系统");
    case 15:
      return GB("属性");
    case 16:
      return GB("阵法(D)");
    case 17:
      return GB("内功(I)");
    case 18:
      return GB("轻功(J)");
    case 19:
      return GB("封穴(H)");
    case 20:
      return GB("驯服");
    case 21:
      return GB("佣兵");
    case 22:
      return GB("提升攻击力");
    case 23:
      return GB("提升防御力");
    case 24:
      return GB("回复气,内力");
    case 25:
      return GB("提升闪避率");
    case 27:
      return GB("绝学(F)");
    case 28:
      return GB("『 人斩数 』");
    case 30:
      return GB("跌(Z)");
    case 31:
      return GB("留(X)");
    case 32:
      return GB("召(C)");
    case 33:
      return GB("酬(V)");
    case 34:
      return GB("和平(L)");
    default:
      return kEmpty;
  }
}

// The siege battle names its first three attacks after what they do to the walls.
const std::string& SiegeCommandName(int32_t no) {
  // InitCommandTable asks only for 2 to 4, so the default branch stands for command 4.
  switch (no) {
    case 2:
      return GB("撞击城墙(A)");
    case 3:
      return GB("放置炸弹(S)");
    default:
      return GB("引爆(T)");
  }
}

// Both ends belong to the range. It decides whether the ultimate command is offered and which
// equipped arts may move to its list.
constexpr int32_t kFirstUltimateArt = 5500, kLastUltimateArt = 5529;

// The weapon class an ultimate art needs: 0 bare hands, 11..15 a weapon class, -1 none at all.
int32_t UltimateArtClass(int32_t art) {
  // The result is compared with HandClass, which gives 0 or 11 to 15, so the -1 of art 5506
  // matches no weapon. Unlisted numbers give 0, which is why callers test the art range first.
  switch (art) {
    case 5501:
    case 5503:
    case 5505:
    case 5512:
    case 5514:
    case 5516:
    case 5526:
      return 12;
    case 5507:
    case 5517:
      return 11;
    case 5509:
    case 5519:
    case 5528:
      return 15;
    case 5510:
    case 5520:
    case 5521:
      return 13;
    case 5522:
      return 14;
    case 5506:
      return -1;
    default:
      return 0;
  }
}

// The class of the weapon in hand, the special weapons 15901..15906 by their own classes.
int32_t HandClass(int32_t weapon) {
  // The table is indexed by weapon number less 15901: 15901 counts as bare hands, 15902 as class
  // 11, 15903 as 14. IsGrownWeapon must accept only 15901 to 15906, or the index leaves the table.
  static constexpr int32_t kSpecialClasses[] = {0, 11, 14, 12, 15, 13};
  if (IsGrownWeapon(weapon)) return kSpecialClasses[weapon - 15901];
  return WeaponClassOf(weapon);
}

// The command whose list an equipped-art slot feeds (0: the slot lists nothing).
int32_t CommandOfSlot(int32_t slot) {
  // The slot is not checked, so callers must stay within 0 to 14. Slots 12 and 13 feed no list.
  static constexpr int32_t kCommands[15] = {
      kCommandSpecialAttack, kCommandSpecialAttack, kCommandSpecialAttack, kCommandSpecialAttack,
      kCommandSpecialAttack, kCommandInnerForce,    kCommandSealPoints,    kCommandLeap,
      kCommandPoison,        kCommandHealing,       kCommandArray,         kCommandSpecialAttack,
      kCommandNone,          kCommandNone,          kCommandHiddenWeapon};
  return kCommands[slot];
}

// Whether the art of an equipped-art slot suits the weapon in hand (class by WeaponClassOf).
bool SlotFitsWeapon(int32_t slot, int32_t weapon, int32_t weaponClass) {
  // Each special weapon is named beside the class it stands for, in step with the table in
  // HandClass; a change to one needs the other. Slots without a case, such as inner force or
  // healing, suit any weapon.
  switch (slot) {
    case 0:
      return weaponClass == 11 || weapon == 15902;
    case 1:
      return weaponClass == 14 || weapon == 15903;
    case 2:
      return weaponClass == 12 || weapon == 15904;
    case 3:
      // The special weapons that belong to other slots are shut out explicitly, so slot 3 refuses
      // them even if their class were reported as 15.
      return (weaponClass == 15 && !Within(weapon, 15901, 15904) && weapon != 15906) || weapon == 15905;
    case 4:
      return weaponClass == 13 || weapon == 15906;
    case 6:
    case 11:
      return weaponClass == 0 || weapon == 15901;
    default:
      return true;
  }
}

// The one character of the program whose inner-art list has two more rows.
constexpr int32_t kWideInnerListCharacter = 1;

}  // namespace

// -- the button files

bool ReadButtonRecords(const uint8_t* bytes, size_t size, CommandTableEntries& commands, bool checkOwner,
                       int32_t ownerMark) {
  // Fills the table record by record and may stop early. A short file leaves the later entries as
  // they were, and an empty one succeeds without changes. A broken record or one too many gives
  // false, but the positions read before it stay in the table.
  size_t at = 0;
  for (size_t i = 0; at < size; ++i) {
    if (i >= commands.size() || size - at < kButtonRecordBytes) return false;
    int32_t x = 0, y = 0;
    // Copied byte by byte because the buffer need not be aligned for 32-bit reads. ButtonFileBytes
    // writes the same two integers in the same order.
    std::memcpy(&x, bytes + at, 4);
    std::memcpy(&y, bytes + at + 4, 4);
    at += kButtonRecordBytes;
    commands[i].ButtonX = x;
    commands[i].ButtonY = y;
    // A foreign owner mark ends the reading but still counts as success. The mark stays in entry
    // 0, where LoadCommandButtons finds the mismatch and falls back to the default layout.
    if (i == 0 && checkOwner && commands[0].ButtonX != ownerMark) return true;
  }
  return true;
}

// Entry 0 is no button, so its X field carries the owner mark that ReadButtonRecords checks. Each
// record is two 32-bit integers, and its size must equal kButtonRecordBytes for the file to be
// read back.
std::string ButtonFileBytes(const CommandTableEntries& commands, int32_t ownerMark) {
  std::string bytes;
  bytes.reserve(commands.size() * kButtonRecordBytes);
  for (size_t i = 0; i < commands.size(); ++i) {
    const int32_t values[2] = {i == 0 ? ownerMark : commands[i].ButtonX, commands[i].ButtonY};
    bytes.append(reinterpret_cast<const char*>(values), sizeof values);
  }
  return bytes;
}

std::string CommandButtonFileName(int32_t personId) {
  // The name is made of the number alone, so nothing from outside can point it at another folder.
  return Format("prlfile\\Btn%d.prl", personId);
}

namespace {

// Reads a button file; false when it cannot be read or its records are wrong.
bool ReadButtonFile(const std::string& gamePath, CommandTableEntries& commands, bool checkOwner,
                    int32_t ownerMark) {
  // A file that cannot be read ends in the same false as a malformed one, so callers need no
  // handler of their own.
  try {
    const std::vector<uint8_t> bytes = ReadWholeFile(ResourceRoot + gamePath);
    return ReadButtonRecords(bytes.data(), bytes.size(), commands, checkOwner, ownerMark);
  } catch (const std::exception&) {
    return false;
  }
}

bool ButtonsAllAt(const CommandTableEntries& commands, int32_t first, int32_t last, int32_t x) {
  for (int32_t i = first; i <= last; ++i)
    if (commands[static_cast<size_t>(i)].ButtonX != x) return false;
  return true;
}

void PlaceBuffButtons(CommandTableEntries& commands) {
  // Commands 22 to 25 stand side by side at X 30, 70, 110 and 150. Entry 26 below them is the wide
  // bar that CommandButtonHit tests as a rectangle.
  for (int32_t k = 0; k < 4; ++k) {
    commands[static_cast<size_t>(22 + k)].ButtonX = 30 + 40 * k;
    commands[static_cast<size_t>(22 + k)].ButtonY = 400;
  }
  commands[26].ButtonX = 15;
  commands[26].ButtonY = 440;
}

}  // namespace

// Tries the person's own file, or Button.dat when there is none, and accepts it by the owner mark
// in entry 0. If that mark is not the own id, BtDefine.dat supplies the layout. When the person
// had no file yet, the result is saved as one.
void LoadCommandButtons(TQM_Fight& fight) {
  const int32_t owner = BattleSurroundings().OwnPersonId();
  const std::string own = CommandButtonFileName(owner);
  const bool ownExists = FileExists(ResourceRoot + own);
  const std::string first = ownExists ? own : std::string("FightDat\\Button.dat");
  if (ownExists || FileExists(ResourceRoot + first)) {
    if (ReadButtonFile(first, fight.Commands, true, owner)) {
      // Four equal X values of 0 or of the owner id mean that the file holds no real places for
      // the buff buttons, so they get the standard ones. One differing value keeps the whole
      // stored row.
      if (ButtonsAllAt(fight.Commands, 22, 25, 0) || ButtonsAllAt(fight.Commands, 22, 25, owner))
        PlaceBuffButtons(fight.Commands);
    }
  }
  // Also true when the first file was missing or could not be read and entry 0 does not hold the
  // id.
  if (fight.Commands[0].ButtonX != owner) {
    const std::string layout = "FightDat\\BtDefine.dat";
    if (FileExists(ResourceRoot + layout)) {
      if (!ReadButtonFile(layout, fight.Commands, false, 0)) {
        ShowMessageBox("BtDefine.dat Error");
      } else {
        if (ButtonsAllAt(fight.Commands, 22, 25, 0)) PlaceBuffButtons(fight.Commands);
        if (fight.Commands[kCommandPeace].ButtonX == 0) {
          fight.Commands[kCommandPeace].ButtonX = 700;
          fight.Commands[kCommandPeace].ButtonY = 370;
        }
        // Only entries still at X 0 are placed, so positions from the layout file survive. The
        // defaults are X 50, 94, 138 and 182 at height 15.
        for (int32_t k = 0; k < 4; ++k) {
          TableStructure& entry = fight.Commands[static_cast<size_t>(30 + k)];
          if (entry.ButtonX != 0) continue;
          entry.ButtonX = 50 + 44 * k;
          entry.ButtonY = 15;
        }
      }
    }
  }
  if (!ownExists) SaveCommandButtons(fight);
}

void SaveCommandButtons(TQM_Fight& fight) {
  // The file carries the id it is named after, so that the next battle reads it as this person's.
  const int32_t owner = BattleSurroundings().OwnPersonId();
  try {
    // The folder is made first because creating a file does not create its directory.
    ForceDirectories(ResourceRoot + "prlfile");
    const std::string bytes = ButtonFileBytes(fight.Commands, owner);
    TFileStream file(ResourceRoot + CommandButtonFileName(owner), FileMode::Create);
    file.WriteBuffer(bytes.data(), bytes.size());
  } catch (const std::exception&) {
    // A layout that cannot be written is made again from the defaults next time.
  }
}

// -- which commands the battle offers

void InitCommandTable(TQM_Fight& fight) {
  const int32_t scene = BattleSurroundings().SceneNumber();
  const uint8_t fiveRole = fight.CampOne[0].KindFiveRole;
  // The table is built by subtraction: each command starts enabled, the loop removes what general
  // conditions forbid, and the switch removes what the war kind forbids. A rule that turns a
  // command back on must therefore come after the one that turned it off.
  auto enable = [&fight](int32_t no, bool on) {
    fight.Commands[static_cast<size_t>(no)].Enabled = on ? 1 : 0;
  };
  auto disable = [&](std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
    for (const auto& [lo, hi] : ranges)
      for (int32_t no = lo; no <= hi; ++no) enable(no, false);
  };
  // Starts at 1 because entry 0 holds the owner mark of the button files.
  for (int32_t i = 1; i < TQM_Fight::kCommandCount; ++i) {
    TableStructure& entry = fight.Commands[static_cast<size_t>(i)];
    entry.Enabled = 1;
    entry.PanelByte = 0;
    entry.Name.assign(CommandName(i));
    if (i == kCommandHiddenWeapon && fight.WarKind == kWarKindSchoolContest &&
        (Within(scene, 1706, 1715) || scene == 1717 || scene == 1718))
      entry.Enabled = 0;
    // These three are switched off in every battle, and no later branch turns them on again.
    if (i == kCommandDodge || i == kCommandAuto || i == kCommandMercenary) entry.Enabled = 0;
    if (Within(i, kCommandRaiseAttack, kCommandSpareBoost) && !BuffCommandsAvailable(fight))
      entry.Enabled = 0;
    if (i == kCommandUltimateArt && !UltimateArtAvailable(fight)) entry.Enabled = 0;
    if ((i == kCommandKillCount || i == kCommandSpareKillCount) && !KillCountScene(fight)) entry.Enabled = 0;
    // Commands 30 to 33 become the numbers 1 to 4 that ReinforceCommandAvailable expects, so
    // command 32 asks for 3.
    if (Within(i, kCommandReinforceZ, kCommandReinforceV))
      entry.Enabled = ReinforceCommandAvailable(fight, i - kCommandReinforceZ + 1) ? 1 : 0;
    if (i == kCommandPeace && fight.WarKind != kWarKindPeace) entry.Enabled = 0;
  }
  switch (fight.WarKind) {
    case kWarKindHeadquarters:
      if (fiveRole == 1 || fiveRole == 2) disable({{2, 2}, {4, 9}, {11, 13}, {15, 21}, {27, 27}});
      break;
    case 6:
      if (scene == 64) disable({{1, 1}, {4, 5}, {18, 19}});
      break;
    case kWarKindNpcTournament:
      disable({{5, 5}, {7, 8}, {10, 13}, {15, 21}, {27, 27}});
      break;
    case 12:
      if (scene == 2807) disable({{4, 6}, {9, 10}});
      break;
    case kWarKindRoleCampaign:
      disable({{5, 5}, {7, 8}, {10, 13}, {15, 21}, {27, 27}});
      // Outside battles 9601 to 9605 command 10, removed just above, is offered again, while the
      // hidden weapon, healing, the buff commands and the kill count go.
      if (!Within(fight.BattleId, 9601, 9605)) {
        enable(10, true);
        disable({{4, 4}, {6, 6}, {22, 26}, {28, 28}});
      }
      break;
    case 14:
      if (fight.BattleId == 211400) {
        // With the panel locked, nothing from 1 to 34 remains. Otherwise moving, the system
        // command, 22 to 26 and those from 28 on keep the state the loop gave them.
        if (BattleSurroundings().ControlPanelLocked())
          disable({{1, 34}});
        else
          disable({{2, 13}, {15, 21}, {27, 27}});
      }
      break;
    case kWarKindSiegeEngine:
      // Must follow the loop, which has just assigned the ordinary names to commands 2 to 4.
      for (int32_t i = 2; i <= 4; ++i)
        fight.Commands[static_cast<size_t>(i)].Name.assign(SiegeCommandName(i));
      disable({{5, 9}, {11, 13}, {15, 21}, {27, 27}});
      break;
    case 25:
      disable({{4, 6}});
      break;
    case 32:
      if (scene == 2807) disable({{4, 5}, {18, 19}});
      break;
    default:
      break;
  }
  LoadCommandButtons(fight);
}

// A mode other than 0, 1 or 2 leaves the present name in place.
void SetPeaceCommandName(TQM_Fight& fight, int32_t mode) {
  if (mode == 0) fight.Commands[kCommandPeace].Name.assign(GB("和平(L)"));
  if (mode == 1) fight.Commands[kCommandPeace].Name.assign(GB("服务(L)"));
  if (mode == 2) fight.Commands[kCommandPeace].Name.assign(GB("全体(L)"));
}

// One learnt art in the range is enough, whether or not it fits the weapon in hand. The fit is
// tested when RefreshCommandList fills the list, so the command can be offered with an empty list.
bool UltimateArtAvailable(const TQM_Fight& fight) {
  const uint8_t fiveRole = fight.CampOne[0].KindFiveRole;
  if (fight.WarKind == kWarKindHeadquarters && (fiveRole == 1 || fiveRole == 2)) return false;
  for (int32_t i = 0; i < 50; ++i)
    if (Within(BattleSurroundings().OwnLearntArt(i), kFirstUltimateArt, kLastUltimateArt)) return true;
  return false;
}

bool KillCountScene(const TQM_Fight& /*fight*/) {
  const int32_t scene = BattleSurroundings().SceneNumber();
  return scene == 1750 || scene == 1751;
}

bool ReinforceCommandAvailable(const TQM_Fight& fight, int32_t k) {
  const uint8_t fiveRole = fight.CampOne[0].KindFiveRole;
  if (fight.WarKind == kWarKindHeadquarters && (fiveRole == 1 || fiveRole == 2)) return false;
  // The range test comes first because k less 1 indexes ReinforceUsed. A command already used is
  // refused whatever the weapon grants.
  if (k < 1 || k > 4 || fight.ReinforceUsed[static_cast<size_t>(k - 1)]) return false;
  TFightSurroundings& around = BattleSurroundings();
  const int32_t weapon = around.OwnWeapon();
  const uint16_t value = around.OwnWeaponSecondWord();
  // An entry grants the command when it names the weapon's second word and carries k in either of
  // its two command fields.
  auto grants = [&](const std::vector<TFightSurroundings::WeaponCommandEntry>& entries) {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) {
      return e.Weapon == value && (e.CommandA == k || e.CommandB == k);
    });
  };
  // Grown weapons look only in the special entries; ancient weapons may be granted the command by
  // either list. Other weapons grant nothing.
  if (IsGrownWeapon(weapon)) return grants(around.SpecialWeaponEntries());
  if (IsAncientWeapon(weapon)) return grants(around.SpecialWeaponEntries()) || grants(around.WeaponEntries());
  return false;
}

bool FlagBitSet(int32_t n, uint8_t value) {
  // Bits are counted from 1 at the low end: for value 4, n = 3 is true and n = 1 is false. Numbers
  // outside 1 to 8 give false.
  if (n < 1 || n > 8) return false;
  return (value >> (n - 1)) & 1;
}

// -- the option lists

void RefreshCommandList(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  // Only the counts are reset. Old rows stay in memory, so code reading Options must stop at
  // OptionCount.
  for (int32_t i = 1; i < TQM_Fight::kCommandCount; ++i)
    fight.Commands[static_cast<size_t>(i)].OptionCount = 0;
  const int32_t weapon = around.OwnWeapon();
  const int32_t weaponClass = WeaponClassOf(weapon);
  const int32_t school = around.OwnSchoolNumber();
  const Human& own = fight.CampOne[0];
  for (int32_t slot = 0; slot < 15; ++slot) {
    const int32_t art = around.OwnEquippedArt(slot);
    if (art == 0) continue;
    // Runs before the slot and weapon tests, so it also happens for an equipped art that ends up
    // in no list.
    around.PrepareCatalogueArt(art * 100 + 1);
    int32_t command = CommandOfSlot(slot);
    if (command == 0) continue;
    bool listed = SlotFitsWeapon(slot, weapon, weaponClass);
    // An ultimate art that fits the hand leaves its slot's list for command 27, even if the slot
    // itself does not suit the weapon. One that does not fit stays under the ordinary slot rule.
    // With weapon 15902, hand class 11, art 5507 moves over.
    if (Within(art, kFirstUltimateArt, kLastUltimateArt) && UltimateArtClass(art) == HandClass(weapon)) {
      command = 27;
      listed = true;
    }
    TableStructure& entry = fight.Commands[static_cast<size_t>(command)];
    if (listed && !ArtBarredInKind10(fight, art, school)) {
      // Rows count from 1, so the search for a duplicate skips row 0 and covers just the rows
      // filled in this pass. The same art in two slots is listed once.
      const auto options = entry.Options.begin() + 1;
      const bool known =
          std::any_of(options, options + entry.OptionCount, [&](const WugonRd& o) { return o.Value == art; });
      // Keeps the highest row index at kOptionSlots - 1, the last element of the array.
      if (!known && entry.OptionCount < TableStructure::kOptionSlots - 1) {
        WugonRd& option = entry.Options[static_cast<size_t>(entry.OptionCount + 1)];
        option.Value = art;
        option.Level = around.OwnArtLevel(art);
        ++entry.OptionCount;
      }
    }
    // Inner force shows a fixed number of rows, which replaces the count of arts just added.
    if (command == 17) {
      const bool wide = own.Id == kWideInnerListCharacter && own.Id == around.OwnPersonId();
      entry.OptionCount = wide ? 9 : 7;
    }
  }
  fight.Commands[kCommandMercenary].OptionCount = 10;
  fight.CommandsChanged = 1;

  // The role battles attack with the role's own art, whatever the character has equipped.
  int32_t roleArt = 0;
  // In view mode 6 no role art is looked up and the equipped lists stand.
  if (fight.ViewMode != 6 && fight.WarKind == kWarKindNpcTournament) {
    if (const Kind11Role* role = Kind11RoleOf(own.RoleNo)) roleArt = role->ArtNumber;
  } else if (fight.ViewMode != 6 && fight.WarKind == kWarKindRoleCampaign) {
    if (const Kind13Role* role = Kind13RoleOf(own.RoleNo)) roleArt = role->ArtNumber;
  }
  if (roleArt != 0) {
    for (int32_t i = 1; i < TQM_Fight::kCommandCount; ++i) {
      TableStructure& entry = fight.Commands[static_cast<size_t>(i)];
      // OptionCount is not raised, so the role art overwrites the last listed row, or goes into
      // row 0 when the list is empty. A list of three arts keeps rows 1 and 2 and gets the role
      // art in row 3.
      WugonRd& option = entry.Options[entry.OptionCount];
      option.Value = roleArt;
      option.Level = 100;
    }
  }
  // Pending quick commands wait until the lists are complete. If both are pending, the ultimate
  // art runs second and replaces the selection.
  if (fight.QuickSpecialPending) QuickSpecialAttack(fight);
  if (fight.QuickUltimatePending) QuickUltimateArt(fight);
}

// -- hit tests

bool CommandButtonHit(const TQM_Fight& fight, int32_t no) {
  if (no < 0 || no >= TQM_Fight::kCommandCount) return false;
  const TableStructure& entry = fight.Commands[static_cast<size_t>(no)];
  // Entry 26 is a bar 302 wide and 26 high, and its edges do not count as hits.
  if (no == 26) {
    return entry.ButtonX < fight.MouseX && fight.MouseX < entry.ButtonX + 302 &&
           entry.ButtonY < fight.MouseY && fight.MouseY < entry.ButtonY + 26;
  }
  // Other buttons are circles of radius 24 around a centre 24 right of and below the stored
  // corner. A button at 100, 100 has its centre at 124, 124, so the pointer at 124, 147 hits and
  // 124, 148 misses. The 64-bit values keep the squares from overflowing.
  const int64_t dx = static_cast<int64_t>(fight.MouseX) - (static_cast<int64_t>(entry.ButtonX) + 24);
  const int64_t dy = static_cast<int64_t>(fight.MouseY) - (static_cast<int64_t>(entry.ButtonY) + 24);
  return dx * dx + dy * dy < 24 * 24;
}

int32_t CommandButtonAt(const TQM_Fight& fight) {
  // Where buttons overlap, the lowest enabled number wins. The result 0 can mean no button because
  // entry 0 is not one.
  for (int32_t no = 1; no < TQM_Fight::kCommandCount; ++no)
    if (fight.Commands[static_cast<size_t>(no)].Enabled && CommandButtonHit(fight, no)) return no;
  return 0;
}

int32_t CommandOptionAt(const TQM_Fight& fight) {
  const int32_t command = fight.CurrentCommand();
  if (command < 1 || command >= TQM_Fight::kCommandCount) return 0;
  const TableStructure& entry = fight.Commands[static_cast<size_t>(command)];
  // The list hangs from its command button and moves with it when the button is dragged.
  const int64_t left = static_cast<int64_t>(entry.ButtonX) + fight.OptionListDX + 15;
  const int64_t top = static_cast<int64_t>(entry.ButtonY) + fight.OptionListDY + 15;
  int32_t hit = 0;
  // At most 16 rows can be hit, each 20 high and 135 wide. With top at 100, height 125 lies in row
  // 2, while exactly 120 is the line between rows 1 and 2 and hits neither.
  const int32_t rows = std::min<int32_t>(16, entry.OptionCount);
  for (int32_t k = 1; k <= rows; ++k) {
    if (left < fight.MouseX && fight.MouseX < left + 135 && top + 20 * (k - 1) < fight.MouseY &&
        fight.MouseY < top + 20 * k)
      hit = k;
  }
  return hit;
}

// -- the end of the own turn and the quick commands

void EndOwnTurn(TQM_Fight& fight, bool acted) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  // A loaded firearm keeps its turn while its special attack is chosen.
  if (own.Id == around.OwnPersonId() && own.Id < kNpcIdBase && Within(own.WeaponId, 14901, 14911) &&
      own.ExtraClockA != nullptr && own.ExtraClockA->Flag == 1 &&
      fight.CurrentCommand() == kCommandSpecialAttack)
    return;
  // Without acted the selected command is dropped, but gauge, turn time and repeat data stay as
  // they are.
  if (acted) {
    const int32_t command = fight.CurrentCommand();
    const bool repeatable =
        Within(command, 1, 6) || Within(command, 17, 20) || Within(command, 22, 25) || command == 27;
    if (around.AutoRepeatOn() && repeatable) {
      // Saved before Selection[1] is cleared at the end. An option index beyond the selection
      // array stores 0 as the value. RepeatBlocked prevents only the arming; the choice is still
      // recorded.
      fight.RepeatOption = fight.CurrentOption;
      fight.RepeatCommand = fight.Selection[1];
      fight.RepeatValue =
          fight.CurrentOption < fight.Selection.size() ? fight.Selection[fight.CurrentOption] : 0;
      if (!fight.RepeatBlocked) fight.RepeatArmed = 1;
    }
    own.ActionGauge = 0;
    fight.LastTurnMs = static_cast<int32_t>(fight.JudgeTimer->ElapsedMs());
  }
  fight.Selection[1] = kCommandNone;
}

namespace {

// Starts a command as if it had been chosen afresh. The pending item is dropped without being
// given back, and ShowRange runs while nothing is selected. Only then is the command entered at
// option level 1, where ExecuteCommand finds it.
void RunQuickCommand(TQM_Fight& fight, uint8_t command) {
  Human& own = fight.CampOne[0];
  own.PendingItemId = 0;
  own.PendingItemKind = 0;
  own.PendingItemIndex = 0;
  own.PendingItemSerial = 0;
  own.PendingItemCount = 0;
  own.PendingItemBatch = 0;
  fight.QuickItemId = 0;
  fight.Selection[1] = kCommandNone;
  fight.CurrentOption = 0;
  ShowRange(fight, 3, 0);
  fight.CurrentOption = 1;
  fight.Selection[1] = command;
  fight.LastCommand = command;
  ExecuteCommand(fight, 1);
}

}  // namespace

void QuickSpecialAttack(TQM_Fight& fight) {
  RunQuickCommand(fight, 3);
  // Clearing the flag keeps the next RefreshCommandList from starting the attack again.
  fight.QuickSpecialPending = 0;
}

void QuickUltimateArt(TQM_Fight& fight) {
  RunQuickCommand(fight, 27);
  fight.QuickUltimatePending = 0;
}
