// Tqo_GameSet, the per-character settings object: the numbered setting bytes, the short-cut rows, the
// chat colours, the work-product switches and the name lists, with the character's files under
// prlfile\; and the two machine classes that size the caches.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The music window's choice, program-wide: own music chosen, and its name (at most 20 characters).
struct TMusicChoice {
  uint8_t ownMusic = 0;
  std::string name;
};
extern TMusicChoice MusicChoice;

// The panel layout, program-wide: the control panel's two switches, the system buttons' switch and
// the control panel's mode byte, as the Menu file stores them.
struct TPanelLayout {
  uint8_t panelSwitch1 = 0;
  uint8_t panelSwitch2 = 0;
  uint8_t systemButtons = 0;
  uint8_t panelMode = 0;
};
extern TPanelLayout PanelLayout;

// What the settings reach of the subsystems above the shell; an empty slot does nothing (or finds
// nothing).
struct TGameSetHooks {
  // The control panel's eight short-cut slots take a row.
  std::function<void(const std::array<int16_t, 8>& row)> setShortcutSlots;
  // The chat channel button takes a channel and its caption.
  std::function<void(uint8_t channel, const std::string& caption)> setChatChannel;
  // The sixth name of the channel table (channel 6).
  std::function<std::string()> sixthChannelName;
  // The panel and the system buttons are redrawn from PanelLayout (switches already inverted; the
  // panel mode 0 or 2).
  std::function<void(uint8_t panelMode)> applyPanelLayout;
  // The control panel's and the main buttons' switches and the second message panel's state as they
  // stand, into the layout the Menu file saves (unchanged where the world's windows are gone).
  std::function<void(TPanelLayout& layout)> takePanelLayout;
  // The known player of that name: its value, or nothing when no known player has it.
  std::function<std::optional<int32_t>(const std::string& name)> knownPlayerValue;
  // The scene's music choice taken again: 1..4, 0 for none.
  std::function<int32_t()> sceneMusicChoice;
  // Whether the own character's belt bag holds something.
  std::function<bool()> beltBagHoldsItems;
};
extern TGameSetHooks GameSetHooks;

// The product numbers of the four work-product tables (7, 11, 32 and 23 entries) that the item data
// fills; 0 is an unused entry.
struct TWorkProductTables {
  std::array<uint16_t, 7> first{};
  std::array<uint16_t, 11> second{};
  std::array<uint16_t, 32> third{};
  std::array<uint16_t, 23> fourth{};
};
extern TWorkProductTables WorkProductTables;

// The item-number ranges (first, last) of the items that Tqo_GameSet::CollectTradableItems considers: the
// items a child may be sent to buy.
extern std::vector<std::pair<uint16_t, uint16_t>> TradableItemRanges;

class Tqo_GameSet {
 public:
  static constexpr int32_t kFirstSetting = 4;
  static constexpr int32_t kLastSetting = 96;
  static constexpr int32_t kShortcutRows = 9;
  static constexpr uint8_t kLastChatChannel = 8;
  static constexpr int32_t kMaxNotes = 50;
  static constexpr size_t kMainFileBytes = 1092;
  static constexpr size_t kMainFileHeadBytes = 492;

  // Current row 1, the short-cut rows empty (-1), every setting and colour 0, the lists empty.
  Tqo_GameSet();

  // Setting n (4..96); 19, 20 and 85 are the fields below. Another number raises ERangeError.
  uint8_t& Setting(int32_t number);
  uint8_t Setting(int32_t number) const { return const_cast<Tqo_GameSet*>(this)->Setting(number); }
  bool On(int32_t number) const { return Setting(number) != 0; }

  // Setting 20: 0..3 by physical memory, set at the display's first start-up.
  uint8_t MemoryClass = 0;
  // Setting 19: 0..2 by free video memory, set each time the drawing surfaces are made.
  uint8_t VideoMemoryClass = 0;
  // The partner-invitation switch: partner invitations are asked while it is not 0. Not kept in the
  // character's files.
  uint8_t PartnerInviteSwitch = 1;
  // The org-merge switch: another leader's merge requests are asked while it is not 0. Not kept in the
  // character's files.
  uint8_t OrgMergeSwitch = 1;
  // Setting 85: automatic re-login (on exactly when a password is remembered).
  uint8_t AutomaticRelogin = 0;
  // The notice switch: the chat panel draws its ticker and its notice lines (kind 12) while it is on.
  // Not kept in the character's files.
  uint8_t NoticeSwitch = 1;
  // The art animation switch: while it is 0 the art effects draw only the pages that open with the
  // picture "160" and link pictures only for those and the always-shown effects. No numbered setting
  // holds it, so it stays on unless the player turns it off. Not kept in the character's files.
  uint8_t ArtAnimationSwitch = 1;
  // The battle overlay's damage numbers: shown at all (0 hides them), and drawn with the digit pictures
  // rather than the small glyphs. No numbered setting holds them, so they stay on unless the player
  // turns them off. Not kept in the character's files.
  uint8_t ShowDamageNumbers = 1;
  uint8_t PictureDigits = 1;
  // The pet-trade switch: pet trade offers are taken while it is not 0. No numbered setting holds it,
  // so it stays on unless the player turns it off. Not kept in the character's files.
  uint8_t PetTradeSwitch = 1;
  // The safe-trade switch: the safe-trade command works while it is not 0. No numbered setting holds
  // it, so it stays on unless the player turns it off. Not kept in the character's files.
  uint8_t SafeTradeSwitch = 1;
  // The servant flag: a merchant has hired a servant (message 158/52) and not dismissed him (158/53).
  // Not kept in the character's files.
  uint8_t ServantFlag = 0;
  // --- lottery: the number lottery's draw animation: while it is on (and no battle runs) a draw result
  // plays the animation, else the result is written to the chat log. Off unless the player turns it on.
  // Not kept in the character's files.
  uint8_t LotteryAnimationSwitch = 0;
  // --- end lottery
  // --- sect merge: the sect-merge switch: another school's merge invitations are asked while it is not
  // 0. No numbered setting holds it, so it stays on unless the player turns it off. Not kept in the
  // character's files.
  uint8_t SectMergeSwitch = 1;
  // --- end sect merge
  // --- spirits: the zodiac draw band is drawn while it is on. No numbered setting holds it, so it stays
  // on unless the player turns it off. Not kept in the character's files.
  uint8_t ZodiacBandSwitch = 1;
  // --- end spirits
  // --- hqscene: the headquarters battle effect: the overlay drawn around some headquarters pieces
  // during a battle of kind 5 while it is on. No numbered setting holds it, so it stays on unless the
  // player turns it off. Not kept in the character's files.
  uint8_t HqBattleEffectSwitch = 1;
  // --- end hqscene

  // --- Files: the main file's name is given; the others follow from the character's id. `prlFolder` is
  //     prlfile\ under the resource root (with its separator); while it does not exist the main, bk and
  //     list files are read from the current folder instead.

  // Reads the character's files and remembers the folder and the id for Save. `passwordRemembered`
  // gives setting 85. A missing or unreadable main file leaves the defaults (and still reports the
  // switches).
  void Load(const std::string& mainFile, const std::string& prlFolder, uint32_t characterId,
            bool passwordRemembered);
  // Writes the main file, then the bk list, the notes, the music and the menu file of the character
  // that Load read. Each file is tried on its own: one that cannot be written is logged and the others
  // are still written. True when all were written.
  bool Save(const std::string& mainFile);

  void SetMusic(bool on);
  void SetSound(bool on);
  // Messages 42 (channel reception) and 36 (special switches) with the current settings.
  void SendSwitches();
  void SetDefaults();
  void LoadBlockList(const std::string& folder, uint32_t characterId);
  // Whether the player of this id (kept as decimal text) is on the block list.
  bool BlocksSender(int32_t id) const;
  void LoadFriendList(const std::string& folder, uint32_t characterId);
  void BuildDiscardList();
  // Items that the bank, storage and item windows refuse; item 40943 with a full belt bag posts its
  // notice.
  bool IsNonStorableItem(bool checkTransferClass, uint16_t itemNumber);
  // Adds the number of every defined item in TradableItemRanges whose transfer class is 1 or 2, in the
  // order of the item table's records.
  void CollectTradableItems(std::vector<uint16_t>& list) const;

  // --- State.
  std::array<std::array<int16_t, 8>, kShortcutRows + 1> Shortcuts{};  // rows 1..9; row 0 unused
  int16_t CurrentRow = 1;
  uint8_t ChatChannel = 2;
  std::array<uint16_t, 30> ChatColors{};
  std::array<uint8_t, 200> ProductSwitchesA{};
  std::array<uint8_t, 400> ProductSwitchesB{};
  std::vector<uint16_t> DiscardList;
  // Oldest first; the 50 newest are written.
  std::deque<std::string> DeathNotes;
  std::deque<std::string> KillerNotes;
  std::vector<std::string> BlockList;
  std::vector<std::string> FriendTags;
  std::vector<std::string> FriendNames;
  std::vector<std::string> FriendValues;
  std::vector<std::string> BkList;
  // The folder and character of the last Load; Save writes the companion files there.
  std::string PrlFolder;
  uint32_t CharacterId = 0;
  bool Loaded = false;

 private:
  void ApplyMainFile(const std::vector<uint8_t>& bytes);
  std::vector<uint8_t> MainFileBytes() const;
  void ApplyChatChannel(uint8_t channel);
  void ApplyShortcutRow();

  std::array<uint8_t, kLastSetting + 1> settings_{};
};

// Made at the display's first start-up by the main window, which owns it; null before.
extern Tqo_GameSet* qo_GameSet;

// The per-character file names, below `folder` (prlfile\ under the resource root, with its separator).
std::string MainSettingsFileName(const std::string& folder, uint32_t characterId);
// prlfile\MoneyBtn<number>.prl: the number comes from the server's login reply and is reduced to
// letters, digits, '_' and '-' (at most 32 of them), so the name stays a plain file inside the folder.
std::string MoneyButtonFileName(const std::string& folder, const std::string& accountNumber);
// The two money buttons' positions (left, top); missing or short files give nothing.
std::optional<std::array<std::array<int32_t, 2>, 2>> ReadMoneyButtonPlaces(const std::string& fileName);
void WriteMoneyButtonPlaces(const std::string& fileName, const std::array<std::array<int32_t, 2>, 2>& places);

// The classes of the machine: memory by physical bytes (below 51,201,024 class 0, below 81,921,024
// class 1, below 153,601,024 class 2, else 3) and video memory by free KB (above 6,300 class 2, above
// 2,400 class 1, else 0).
uint8_t MemoryClassOf(uint64_t physicalBytes);
uint8_t VideoMemoryClassOf(uint32_t freeKb);
