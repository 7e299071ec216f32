// The per-character settings: their defaults, the switches reported to the server, the character's
// files under prlfile\ and the machine classes.
#include "shell/game_set.h"

#include <algorithm>
#include <cstring>

#include "common/errors.h"
#include "common/format.h"
#include "common/le_bytes.h"
#include "common/logs.h"
#include "common/short_string.h"
#include "common/text_utils.h"
#include "hud/name_list_files.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "login/text_checks.h"
#include "media/item_table_view.h"
#include "media/sound_player.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "services/ticker.h"

// MusicChoice and PanelLayout are filled by Load from the character's music and Menu files and
// written back by Save, so they hold the session's live values in between.
Tqo_GameSet* qo_GameSet = nullptr;
TMusicChoice MusicChoice;
TPanelLayout PanelLayout;
// Hooks may be left unset. The methods here test a hook before calling it and otherwise skip the
// step or use a fallback; knownPlayerValue is passed on to the friend list reader as it is.
TGameSetHooks GameSetHooks;
// Entry order matters as much as content: BuildDiscardList pairs the entries with the product
// switch bytes purely by position.
TWorkProductTables WorkProductTables;
// The items a child may be sent to buy.
std::vector<std::pair<uint16_t, uint16_t>> TradableItemRanges{
    {11001, 11008}, {11026, 11026}, {11035, 11035}, {12001, 12006}, {12035, 12035}, {12041, 12041},
    {13015, 13015}, {13016, 13016}, {14003, 14003}, {14004, 14004}, {15012, 15015}, {16001, 16004},
    {16006, 16006}, {16024, 16024}, {18001, 18004}, {22002, 22004}, {22008, 22008}, {22009, 22009},
    {22016, 22016}, {22020, 22020}, {23001, 23001}, {23022, 23022}, {24001, 24001}, {25001, 25001},
    {25007, 25007}, {25012, 25012}, {25017, 25019}, {26001, 26005}, {27001, 27001}, {27007, 27007},
    {27010, 27010}, {27024, 27024}, {27036, 27036}, {27048, 27048}, {28005, 28005}, {28007, 28007},
    {28008, 28008}, {28021, 28021}, {28024, 28024}, {28026, 28026}, {28027, 28027}, {28043, 28043},
    {28047, 28047}, {28048, 28048}, {29001, 29001}, {29003, 29003}, {29004, 29004}, {31001, 31003},
    {31007, 31010}, {31031, 31031}, {31061, 31061}, {31063, 31063}, {31070, 31072}, {32001, 32011},
    {33001, 33001}, {33002, 33002}, {34001, 34003}, {37001, 37012}, {40295, 40295}, {40304, 40306},
    {40717, 40717}, {40718, 40718}, {44006, 44006}, {44007, 44007}, {44013, 44013}, {44014, 44014},
    {44020, 44020}, {44021, 44021}, {44051, 44054}, {44101, 44106}, {44154, 44158}, {44201, 44209},
    {44211, 44211}, {44212, 44212}, {44218, 44220}, {44226, 44226}, {44228, 44228}, {44231, 44231},
    {44252, 44267}, {44301, 44301}, {44302, 44302}, {44313, 44313}, {44314, 44314}, {44317, 44317},
    {44318, 44318}, {44327, 44327}, {44328, 44328}, {44330, 44330}, {45001, 45007}, {45009, 45017},
    {45295, 45295}, {54001, 54010}, {54012, 54017}, {55001, 55003}, {55028, 55048}};

namespace {

// Bytes 3..15 of the main file: the display switches in the file's order.
constexpr int32_t kDisplaySwitchOrder[13] = {21, 28, 22, 24, 25, 26, 23, 27, 29, 30, 31, 32, 33};

// Nine colours for the first nine places of ChatColors; SetDefaults leaves any further place at 0.
constexpr uint16_t kDefaultColours[9] = {0x07FE, 0x07D2, 0x07E0, 0x9FE0, 0xFE04,
                                         0xF01F, 0xF800, 0xFFE0, 0xF816};
constexpr int16_t kDefaultFirstRow[8] = {1000, 2008, 2009, 2002, 2006, 8004, 8007, 8010};
// Same value as the ninth default colour; it also replaces a stored 0 at index 8 when a main file
// is applied.
constexpr uint16_t kColourEight = 0xF816;

// A file's bytes; nothing when it does not exist.
std::optional<std::vector<uint8_t>> ReadIfExists(const std::string& name) {
  if (!FileExists(name)) return std::nullopt;
  return ReadWholeFile(name);
}

void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  TMemoryStream stream{std::vector<uint8_t>(bytes)};
  stream.SaveToFile(name);
}

// Always appends capacity + 1 bytes: a length byte, the text cut to the capacity, then zero
// padding. "abc" with capacity 20 gives the byte 3, three letters and 17 zeros. The fixed width
// lets the readers find the next field by offset, and the capacity must not exceed 255 or the
// length byte would wrap.
void PutShortString(std::vector<uint8_t>& b, const std::string& text, size_t capacity) {
  const size_t n = std::min(text.size(), capacity);
  b.push_back(static_cast<uint8_t>(n));
  b.insert(b.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
  b.insert(b.end(), capacity - n, 0);
}
// A short string of up to `capacity` characters at `at`; a length byte above it reads as the capacity.
std::string ShortStringAt(const std::vector<uint8_t>& b, size_t at, size_t capacity) {
  const size_t n = std::min<size_t>(b.at(at), capacity);
  // The length was already limited to the capacity, but the buffer may still end inside the text;
  // that raises EReadError instead of reading past the end.
  if (at + 1 + n > b.size()) throw EReadError();
  return std::string(reinterpret_cast<const char*>(b.data()) + at + 1, n);
}

// The transfer class of a definition record: the byte 46 places behind its item id (offset 130); 0 for
// record 0 (no definition) and for records the table does not hold.
uint8_t TransferClassOfRecord(int32_t record) {
  constexpr size_t kTransferClassOffset = 176;
  // Record 0 is refused along with negative numbers, so usable records run from 1 to recordCount -
  // 1. A caller sees class 0 for anything else and needs no check of its own.
  if (ItemTableView.records == nullptr || record <= 0 || record >= ItemTableView.recordCount) return 0;
  return ItemTableView.records[static_cast<size_t>(record) * kItemDefinitionBytes + kTransferClassOffset];
}

// Pads with zeros to ten digits, so 1234 becomes 0000001234. The main, bk, Die and killer files
// use this form, while the music and Menu files use the plain number; changing either form would
// make existing files unfindable.
std::string Id10(uint32_t id) {
  return Format("%.10u", id);
}

// One file of the shut-down: a failure is logged and the next file is still written.
bool TryWrite(const char* what, const std::function<void()>& write) {
  try {
    write();
    return true;
  } catch (const std::exception& e) {
    WriteErrorLog(Format("prlfile %s: %s", what, e.what()));
    return false;
  }
}

// Channels without a case, such as 7, get an empty caption, and so does 6 while its hook is unset.
std::string ChannelCaption(uint8_t channel) {
  switch (channel) {
    case 0:
      return GB("千里传音");
    case 1:
      return GB("传音入密");
    case 2:
      return GB("轻声细语");
    case 3:
      return GB("门派交谈");
    case 4:
      return GB("组织交谈");
    case 5:
      return GB("队伍交谈");
    case 6:
      return GameSetHooks.sixthChannelName ? GameSetHooks.sixthChannelName() : std::string();
    case 8:
      return GB("天外飞仙");
    default:
      return std::string();
  }
}

// The notes file: a count, then the newest note first, 256 bytes each.
std::vector<uint8_t> NotesFileBytes(const std::deque<std::string>& notes) {
  // Notes are kept oldest first in memory, so when there are more than kMaxNotes the ones left out
  // of the file are the oldest.
  const size_t count = std::min<size_t>(notes.size(), Tqo_GameSet::kMaxNotes);
  std::vector<uint8_t> bytes;
  PutLeWord(bytes, static_cast<uint16_t>(count));
  for (size_t i = 0; i < count; ++i) PutShortString(bytes, notes[notes.size() - 1 - i], 255);
  return bytes;
}

std::deque<std::string> NotesFromBytes(const std::vector<uint8_t>& bytes) {
  constexpr size_t kRecord = 256;
  std::deque<std::string> notes;
  if (bytes.size() < 2) return notes;
  size_t count = std::min<size_t>(LeWordAt(bytes, 0), Tqo_GameSet::kMaxNotes);
  // The stored count is not relied on alone: the bytes present bound it too. A 600-byte file that
  // claims 5 notes yields at most (600 - 2) / 256 = 2, and a partial record at the end is ignored.
  count = std::min(count, (bytes.size() - 2) / kRecord);
  // The file holds the newest first; taking the records from the last keeps the oldest first.
  for (size_t i = count; i-- > 0;) notes.push_back(ShortStringAt(bytes, 2 + i * kRecord, 255));
  return notes;
}

}  // namespace

Tqo_GameSet::Tqo_GameSet() {
  // -1 is what a slot holds until the defaults or a main file fill it. Row 0 is cleared as well,
  // although the file and the current row count rows from 1.
  for (auto& row : Shortcuts) row.fill(-1);
}

// Gives a writable reference, so callers assign through it. Numbers 19, 20 and 85 live in members
// of their own and never reach settings_; the range check comes first because the number is used
// directly as an array index.
uint8_t& Tqo_GameSet::Setting(int32_t number) {
  CheckRange(number, kFirstSetting, kLastSetting);
  if (number == 19) return VideoMemoryClass;
  if (number == 20) return MemoryClass;
  if (number == 85) return AutomaticRelogin;
  return settings_[static_cast<size_t>(number)];
}

void Tqo_GameSet::SetMusic(bool on) {
  Setting(4) = on ? 1 : 0;
  if (soundForm == nullptr) return;
  // ToggleMusic flips the state, so it is called only when the form's state differs from the
  // wanted one; an unconditional call would turn the music the wrong way.
  if (soundForm->MusicOn() != on) soundForm->ToggleMusic();
  const int32_t choice = GameSetHooks.sceneMusicChoice ? GameSetHooks.sceneMusicChoice() : 0;
  // The character's own track wins over the scene's. Without one, scene choices 1 to 4 map to the
  // table, so 2 plays SCENE1, and any other choice starts no track.
  if (MusicChoice.ownMusic != 0) {
    PlayBackgroundMusic(MusicChoice.name);
    return;
  }
  static constexpr const char* kSceneMusic[] = {"BAK001", "SCENE1", "sea", "SCENE2"};
  if (choice >= 1 && choice <= 4) PlayBackgroundMusic(kSceneMusic[choice - 1]);
}

void Tqo_GameSet::SetSound(bool on) {
  Setting(5) = on ? 1 : 0;
  // As with the music, the toggle is called only on a difference. The setting itself is stored
  // even when there is no sound form.
  if (soundForm != nullptr && soundForm->SoundOn() != on) soundForm->ToggleSound();
}

void Tqo_GameSet::ApplyChatChannel(uint8_t channel) {
  ChatChannel = channel;
  if (GameSetHooks.setChatChannel) GameSetHooks.setChatChannel(channel, ChannelCaption(channel));
}

void Tqo_GameSet::ApplyShortcutRow() {
  // CurrentRow indexes Shortcuts, and the check runs whether or not the hook is set, so a bad row
  // is noticed here either way.
  CheckRange(CurrentRow, 1, kShortcutRows);
  if (GameSetHooks.setShortcutSlots)
    GameSetHooks.setShortcutSlots(Shortcuts[static_cast<size_t>(CurrentRow)]);
}

// Resets the settings and pushes the results to the sound form, the shortcut slots and the chat
// panel. It does not report to the server; Load calls SendSwitches afterwards.
void Tqo_GameSet::SetDefaults() {
  SetMusic(false);
  SetSound(false);
  for (int32_t n = 21; n <= 33; ++n) Setting(n) = (n == 27 || n == 30) ? 0 : 1;
  // Settings 6 to 18 mirror 21 to 33 through kDisplaySwitchOrder, so the two exceptions must match
  // the ones above: place 7 of the order is 27 and belongs to 6 + 7 = 13, place 9 is 30 and
  // belongs to 15.
  for (int32_t n = 6; n <= 18; ++n) Setting(n) = (n == 13 || n == 15) ? 0 : 1;
  for (auto& row : Shortcuts) row.fill(-1);
  std::copy(std::begin(kDefaultFirstRow), std::end(kDefaultFirstRow), Shortcuts[1].begin());
  // The slots show row 1, so row 1 is the current one: a row number out of range that made a main
  // file unreadable is not written back into the next one.
  CurrentRow = 1;
  Shortcuts[2][0] = 3002;
  Shortcuts[2][1] = 2000;
  Shortcuts[2][2] = 2007;
  if (GameSetHooks.setShortcutSlots) GameSetHooks.setShortcutSlots(Shortcuts[1]);
  static constexpr int32_t kOff[] = {69, 70, 74, 83, 85, 89, 90, 91, 92, 94};
  // The whole range is switched on first and the exceptions are cleared afterwards; in the reverse
  // order the exceptions would be lost.
  for (int32_t n = 65; n <= 96; ++n) Setting(n) = 1;
  for (int32_t n : kOff) Setting(n) = 0;
  ApplyChatChannel(2);
  for (int32_t n = 34; n <= 63; ++n) Setting(n) = 1;
  ChatColors.fill(0);
  std::copy(std::begin(kDefaultColours), std::end(kDefaultColours), ChatColors.begin());
}

void Tqo_GameSet::SendSwitches() {
  // Without a sender nothing is sent or kept for later, so the switches have to be reported again
  // once there is one.
  if (qo_MsgSender == nullptr) return;
  // Channel 9 is always reported as 2; the others carry their reception setting (channel c: 5 + c).
  TMessagePacker channels({42});
  for (uint8_t channel = 1; channel <= 13; ++channel) {
    // With the defaults, channel 8 reads setting 13 and is reported as 0, while channel 1 reads
    // setting 6 and is reported as 1.
    channels.Byte(channel).Byte(channel == 9 ? 2 : (On(5 + channel) ? 1 : 0));
  }
  Tqo_MsgSender::Queue(channels.Bytes());
  // The position in this array is what identifies a switch to the sender, so the order must stay.
  // Setting 86 is the one sent inverted.
  const bool special[12] = {On(65), On(66), On(67), On(68),  On(73), On(80),
                            On(81), On(83), On(84), !On(86), On(90), On(72)};
  qo_MsgSender->SendSpecialSwitches(special);
}

// Reads by fixed offsets without checking the size, so the caller must pass at least
// kMainFileHeadBytes. The offsets mirror the order in which MainFileBytes appends; a field moved
// in one has to be moved in the other.
void Tqo_GameSet::ApplyMainFile(const std::vector<uint8_t>& b) {
  SetMusic(b[0] != 0);
  SetSound(b[1] != 0);
  for (int32_t i = 0; i < 13; ++i) {
    // Each byte feeds two settings: the display switch and its counterpart in 6 to 18, from which
    // SendSwitches takes the channel reception. Byte 4, for example, sets both 28 and 7. Only the
    // display switch is written back by MainFileBytes.
    Setting(kDisplaySwitchOrder[i]) = b[3 + i];
    Setting(6 + i) = b[3 + i];
  }
  for (int32_t n = 65; n <= 82; ++n) Setting(n) = b[53 + (n - 65)];
  // Settings 83, 89, 90 and 91 are stored inverted, so a byte of 1 means off. MainFileBytes
  // applies the same XOR, which makes the two cancel out.
  Setting(83) = b[71] ^ 1;
  Setting(84) = b[72];
  Setting(86) = b[74];
  Setting(87) = b[75];
  Setting(89) = b[77] ^ 1;
  Setting(90) = b[78] ^ 1;
  Setting(91) = b[79] ^ 1;
  Setting(92) = b[81];
  for (int32_t n = 93; n <= 96; ++n) Setting(n) = b[82 + (n - 93)];
  Setting(88) = b[86];
  for (int32_t n = 34; n <= 63; ++n) Setting(n) = b[103 + (n - 34)];
  // The row and the channel index the panel later; a damaged file cannot point them outside.
  CurrentRow = static_cast<int16_t>(std::clamp<int32_t>(b[133], 1, kShortcutRows));
  // Each slot takes four bytes though only 16 bits are kept. Slot 3 of row 2 lies at 136 + (8 + 3)
  // * 4 = 180, and a stored -1 comes back as -1 after the narrowing.
  for (size_t row = 1; row <= kShortcutRows; ++row) {
    for (size_t i = 0; i < 8; ++i)
      Shortcuts[row][i] = static_cast<int16_t>(LeLongAt(b, 136 + ((row - 1) * 8 + i) * 4));
  }
  ApplyShortcutRow();
  // The lobby, and a second link the server has not followed up yet, start on channel 0.
  const bool unfollowedLink =
      qo_Commute != nullptr && qo_Commute->SecondLinkFlag && !qo_Commute->SecondLinkFollowUp;
  const bool lobby = qo_Commute != nullptr && qo_Commute->LobbyFlag && !qo_Commute->MaskedChatFlag;
  const bool channelZero = unfollowedLink || lobby;
  ApplyChatChannel(channelZero ? 0 : std::min<uint8_t>(b[2], kLastChatChannel));
  for (size_t i = 0; i < ChatColors.size(); ++i) ChatColors[i] = LeWordAt(b, 424 + i * 2);
  if (ChatColors[8] == 0) ChatColors[8] = kColourEight;
}

// Builds the file strictly by appending, so each filler run is needed to bring the next field to
// the offset ApplyMainFile reads. The bytes before the product switches must add up to
// kMainFileHeadBytes, because Load copies the switches from there.
std::vector<uint8_t> Tqo_GameSet::MainFileBytes() const {
  const Tqo_GameSet& self = *this;
  std::vector<uint8_t> b;
  b.reserve(kMainFileBytes);
  b.push_back(self.Setting(4));
  b.push_back(self.Setting(5));
  b.push_back(ChatChannel);
  for (int32_t n : kDisplaySwitchOrder) b.push_back(self.Setting(n));
  // Fills offsets 16 to 52, so that setting 65 lands at 53.
  b.insert(b.end(), 37, 1);
  for (int32_t n = 65; n <= 82; ++n) b.push_back(self.Setting(n));
  b.push_back(self.Setting(83) ^ 1);
  b.push_back(self.Setting(84));
  b.push_back(1);  // setting 85 comes from the login memory
  b.push_back(self.Setting(86));
  b.push_back(self.Setting(87));
  b.push_back(0);
  b.push_back(self.Setting(89) ^ 1);
  b.push_back(self.Setting(90) ^ 1);
  b.push_back(self.Setting(91) ^ 1);
  b.push_back(1);
  b.push_back(0);
  for (int32_t n = 93; n <= 96; ++n) b.push_back(self.Setting(n));
  b.push_back(self.Setting(88));
  // Fills offsets 87 to 102, so that setting 34 lands at 103.
  b.insert(b.end(), 16, 1);
  for (int32_t n = 34; n <= 63; ++n) b.push_back(self.Setting(n));
  b.push_back(static_cast<uint8_t>(CurrentRow));
  // Offsets 134 and 135 bring the shortcut table to 136.
  b.insert(b.end(), 2, 0);
  for (size_t row = 1; row <= kShortcutRows; ++row) {
    for (int16_t entry : Shortcuts[row]) PutLeLong(b, entry);
  }
  for (uint16_t colour : ChatColors) PutLeWord(b, colour);
  for (uint8_t i = 1; i <= 7; ++i) b.push_back(i);
  b.push_back(0);
  b.insert(b.end(), ProductSwitchesA.begin(), ProductSwitchesA.end());
  b.insert(b.end(), ProductSwitchesB.begin(), ProductSwitchesB.end());
  return b;
}

// Must run before Save can write the character's own files, since it records the folder, the id
// and the Loaded mark. The block and friend lists are read first and do not depend on the main
// file.
void Tqo_GameSet::Load(const std::string& mainFile, const std::string& prlFolder, uint32_t characterId,
                       bool passwordRemembered) {
  PrlFolder = prlFolder;
  CharacterId = characterId;
  Loaded = true;
  LoadBlockList(prlFolder, characterId);
  LoadFriendList(prlFolder, characterId);

  if (FileExists(mainFile)) {
    bool good = false;
    std::vector<uint8_t> bytes;
    try {
      bytes = ReadWholeFile(mainFile);
      // The head must be whole; each further block is taken only when the file holds all of it.
      good = bytes.size() >= kMainFileHeadBytes &&
             (bytes.size() == kMainFileHeadBytes ||
              bytes.size() >= kMainFileHeadBytes + ProductSwitchesA.size()) &&
             (bytes.size() <= kMainFileHeadBytes + ProductSwitchesA.size() || bytes.size() >= kMainFileBytes);
    } catch (const Exception&) {
      good = false;
    }
    if (good) {
      try {
        ApplyMainFile(bytes);
        // ApplyMainFile passes over the byte of setting 85, so the value comes from the caller,
        // and it has to be set before the switches are reported.
        Setting(85) = passwordRemembered ? 1 : 0;
        SendSwitches();
      } catch (const Exception&) {
        // A failure may leave the settings half applied; the full set of defaults replaces them
        // before anything is reported again. The product switches below are still taken, as they
        // sit at offsets of their own.
        SetDefaults();
        SendSwitches();
      }
      if (bytes.size() >= kMainFileHeadBytes + ProductSwitchesA.size()) {
        std::memcpy(ProductSwitchesA.data(), bytes.data() + kMainFileHeadBytes, ProductSwitchesA.size());
      }
      if (bytes.size() >= kMainFileBytes) {
        std::memcpy(ProductSwitchesB.data(), bytes.data() + kMainFileHeadBytes + ProductSwitchesA.size(),
                    ProductSwitchesB.size());
      }
      // Has to follow both copies, because the list is derived from the product switch bytes. A
      // file that ends after the head leaves those bytes as they were.
      BuildDiscardList();
    }
    // A main file that cannot be read whole leaves the defaults of creation.
  } else {
    SetDefaults();
    SendSwitches();
  }

  // When the folder is missing, the bk file is looked for by its bare name in the working
  // directory.
  const std::string readFolder = DirectoryExists(prlFolder) ? prlFolder : std::string();
  BkList.clear();
  if (auto bytes = ReadIfExists(readFolder + "bk" + Id10(characterId) + ".txt")) {
    BkList = SplitTextLines(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  }
  if (auto bytes = ReadIfExists(prlFolder + "Die" + Id10(characterId) + ".note"))
    DeathNotes = NotesFromBytes(*bytes);
  // Save spells this name with a capital K, so reading it back relies on a file system that
  // ignores case, as Windows does by default.
  if (auto bytes = ReadIfExists(prlFolder + "killer" + Id10(characterId) + ".note")) {
    KillerNotes = NotesFromBytes(*bytes);
  }
  if (auto bytes = ReadIfExists(prlFolder + "music" + Format("%u", characterId) + ".set")) {
    // 22 bytes are the own-music flag, the length byte and 20 characters, exactly what Save
    // writes.
    if (bytes->size() >= 22) {
      MusicChoice.ownMusic = (*bytes)[0];
      MusicChoice.name = ShortStringAt(*bytes, 1, 20);
    }
  }
  if (auto bytes = ReadIfExists(prlFolder + "Menu" + Format("%u", characterId) + ".set")) {
    if (bytes->size() >= 4) {
      PanelLayout.panelSwitch1 = (*bytes)[0] == 0 ? 1 : 0;
      PanelLayout.panelSwitch2 = (*bytes)[1] == 0 ? 1 : 0;
      PanelLayout.systemButtons = (*bytes)[2] == 0 ? 1 : 0;
      // Stored 0 means mode 2 and anything else mode 0. Save writes 0 for mode 2 and 1 otherwise,
      // so only modes 0 and 2 survive a round trip.
      PanelLayout.panelMode = (*bytes)[3] == 0 ? 2 : 0;
      if (GameSetHooks.applyPanelLayout) GameSetHooks.applyPanelLayout(PanelLayout.panelMode);
    }
  }
}

// Writes every file it can and returns false if any guarded step failed. The &= does not
// short-circuit, so a failed step never keeps a later one from running.
bool Tqo_GameSet::Save(const std::string& mainFile) {
  const std::string& folder = PrlFolder;
  const std::string id = Id10(CharacterId);
  bool all = true;
  all &= TryWrite("old files", [&] {
    // The bk name here has no folder: it is the working directory copy that Load may have read,
    // while the current list goes into the character's folder further down.
    for (const std::string& old :
         {folder + "tov" + id + ".btf", folder + "gn1" + id + ".prl", "bk" + id + ".txt"}) {
      if (FileExists(old)) DeleteFileNamed(old);
    }
  });
  all &= TryWrite("gn3", [&] { WriteBytes(mainFile, MainFileBytes()); });
  // The main file is written even without a Load, but the character's other files are not: their
  // lists would be empty or default and would replace what is stored.
  if (!Loaded) return all;
  // The bk list's write errors are ignored.
  try {
    std::string text;
    for (const std::string& line : BkList) text += line + "\r\n";
    WriteBytes(folder + "bk" + id + ".txt", std::vector<uint8_t>(text.begin(), text.end()));
  } catch (const std::exception&) {
  }
  const auto writeNotes = [&](const char* what, const std::string& name,
                              const std::deque<std::string>& notes) {
    all &= TryWrite(what, [&] {
      // The old file goes first, so an empty list leaves no file behind and notes that were
      // cleared do not return at the next Load.
      if (FileExists(name)) DeleteFileNamed(name);
      if (!notes.empty()) WriteBytes(name, NotesFileBytes(notes));
    });
  };
  writeNotes("Die", folder + "Die" + id + ".note", DeathNotes);
  writeNotes("Killer", folder + "Killer" + id + ".note", KillerNotes);
  all &= TryWrite("music", [&] {
    std::vector<uint8_t> b{MusicChoice.ownMusic};
    PutShortString(b, MusicChoice.name, 20);
    WriteBytes(folder + "music" + Format("%u", CharacterId) + ".set", b);
  });
  // The menu file keeps the switches inverted and mode 2 as 0, as the reading turns them back: a layout
  // saved and read again is the same layout, not its opposite every other session.
  // The layout as the player left it: the windows' own switches, not what the file held at entry (a
  // first session's defaults would fold the main buttons away at the next login).
  if (GameSetHooks.takePanelLayout) GameSetHooks.takePanelLayout(PanelLayout);
  all &= TryWrite("Menu", [&] {
    const auto stored = [](uint8_t on) { return static_cast<uint8_t>(on != 0 ? 0 : 1); };
    WriteBytes(folder + "Menu" + Format("%u", CharacterId) + ".set",
               {stored(PanelLayout.panelSwitch1), stored(PanelLayout.panelSwitch2),
                stored(PanelLayout.systemButtons), static_cast<uint8_t>(PanelLayout.panelMode == 2 ? 0 : 1)});
  });
  return all;
}

// Ids are kept as decimal text, and BlocksSender formats its id the same way before comparing; the
// two formats must stay alike.
void Tqo_GameSet::LoadBlockList(const std::string& prlFolder, uint32_t characterId) {
  BlockList.clear();
  for (const TIgnoreEntry& entry : ReadIgnoreListFiles(prlFolder, characterId).entries) {
    BlockList.push_back(Format("%d", entry.id));
  }
}

// The three lists run in parallel: one index addresses the marker, name and id of the same friend,
// so entries must be added and removed in all three together.
void Tqo_GameSet::LoadFriendList(const std::string& prlFolder, uint32_t characterId) {
  FriendTags.clear();
  FriendNames.clear();
  FriendValues.clear();
  for (const TFriendEntry& entry :
       ReadFriendListFiles(prlFolder, characterId, GameSetHooks.knownPlayerValue).entries) {
    FriendTags.push_back(entry.marker);
    FriendNames.push_back(SanitizeChatText(entry.name));
    FriendValues.push_back(Format("%d", entry.id));
  }
}

// Rebuilds the list from scratch: an item whose switch byte is 0 is discarded. The order of tables
// and ranges below fixes which byte belongs to which item.
void Tqo_GameSet::BuildDiscardList() {
  DiscardList.clear();
  // One switch byte per table entry and range member, counted through both blocks in table order.
  size_t index = 0;
  // Indexes past the first block continue in the second. Its at() throws when the tables ask for
  // more switches than both blocks hold.
  const auto switchOff = [&](size_t i) {
    return i < ProductSwitchesA.size() ? ProductSwitchesA[i] == 0
                                       : ProductSwitchesB.at(i - ProductSwitchesA.size()) == 0;
  };
  const auto table = [&](const auto& numbers) {
    for (uint16_t item : numbers) {
      // A 0 entry is no item, yet it still uses up a switch byte; skipping the count for it would
      // shift every later item to the wrong switch.
      if (item != 0 && switchOff(index)) DiscardList.push_back(item);
      ++index;
    }
  };
  table(WorkProductTables.first);
  table(WorkProductTables.second);
  table(WorkProductTables.third);
  table(WorkProductTables.fourth);
  static constexpr std::pair<uint16_t, uint16_t> kRanges[] = {{61724, 61744}, {61745, 61765}, {59601, 59607},
                                                              {59634, 59640}, {59667, 59673}, {59501, 59507}};
  // The ranges take the 21 + 21 + 4 * 7 = 70 switches that follow the four tables.
  for (const auto& [first, last] : kRanges) {
    for (uint32_t item = first; item <= last; ++item) {
      if (switchOff(index)) DiscardList.push_back(static_cast<uint16_t>(item));
      ++index;
    }
  }
}

// Fixed item numbers are refused whatever the flag says; the transfer class is looked up only on
// request. True means the item may not be stored.
bool Tqo_GameSet::IsNonStorableItem(bool checkTransferClass, uint16_t itemNumber) {
  static constexpr uint16_t kSingles[] = {28019, 28032, 28041, 28062, 35053,
                                          40322, 40781, 40840, 40916, 43086};
  for (uint16_t item : kSingles) {
    if (item == itemNumber) return true;
  }
  if ((itemNumber >= 38101 && itemNumber <= 38105) || (itemNumber >= 45018 && itemNumber <= 45027) ||
      (itemNumber >= 48005 && itemNumber <= 48009)) {
    return true;
  }
  // This answer depends on the bag's contents and also shows the player a message, so a call is
  // not free of side effects. With the bag empty, the item goes on to the class check like any
  // other.
  if (itemNumber == 40943 && GameSetHooks.beltBagHoldsItems && GameSetHooks.beltBagHoldsItems()) {
    PostTicker(GB("请先卸下霹雳腰包上的东西"));
    return true;
  }
  if (!checkTransferClass) return false;
  const uint8_t transferClass = TransferClassOfRecord(ItemRecordOfNumber(itemNumber));
  // Classes 4, 5 and 8 to 12 are refused. An item without a usable record has class 0 and
  // therefore counts as storable.
  return transferClass == 4 || transferClass == 5 || (transferClass >= 8 && transferClass <= 12);
}

// Appends in record order without clearing the list, so the caller decides whether it starts
// empty. An item needs both a listed range and transfer class 1 or 2.
void Tqo_GameSet::CollectTradableItems(std::vector<uint16_t>& list) const {
  for (int32_t record = 1; record < ItemTableView.recordCount; ++record) {
    const uint16_t item = ItemIdOfRecord(record);
    const bool inRange =
        std::any_of(TradableItemRanges.begin(), TradableItemRanges.end(),
                    [&](const auto& range) { return item >= range.first && item <= range.second; });
    const uint8_t transferClass = TransferClassOfRecord(record);
    if (inRange && (transferClass == 1 || transferClass == 2)) list.push_back(item);
  }
}

// The folder is joined as it stands, so it must end with its separator. Id 1234 gives
// gn30000001234.prl.
std::string MainSettingsFileName(const std::string& folder, uint32_t characterId) {
  return folder + "gn3" + Id10(characterId) + ".prl";
}

std::string MoneyButtonFileName(const std::string& folder, const std::string& accountNumber) {
  std::string safe;
  for (char c : accountNumber) {
    // Characters that are not plain name bytes are dropped rather than replaced, and at most 32
    // are kept. An account number with none left gives MoneyBtn.prl.
    if (IsPlainNameByte(c) && safe.size() < 32) safe.push_back(c);
  }
  return folder + "MoneyBtn" + safe + ".prl";
}

std::optional<std::array<std::array<int32_t, 2>, 2>> ReadMoneyButtonPlaces(const std::string& fileName) {
  const auto bytes = ReadIfExists(fileName);
  // Two places of two 32-bit numbers take 16 bytes. A missing or shorter file gives no places at
  // all, never half of them; extra bytes are ignored.
  if (!bytes || bytes->size() < 16) return std::nullopt;
  return std::array<std::array<int32_t, 2>, 2>{
      {{LeLongAt(*bytes, 0), LeLongAt(*bytes, 4)}, {LeLongAt(*bytes, 8), LeLongAt(*bytes, 12)}}};
}

void WriteMoneyButtonPlaces(const std::string& fileName,
                            const std::array<std::array<int32_t, 2>, 2>& places) {
  std::vector<uint8_t> b;
  for (const auto& place : places) {
    PutLeLong(b, place[0]);
    PutLeLong(b, place[1]);
  }
  WriteBytes(fileName, b);
}

// Each limit is exclusive. 64 MB (67108864 bytes) is class 1, 128 MB (134217728) is class 2 and
// 256 MB is class 3.
uint8_t MemoryClassOf(uint64_t physicalBytes) {
  if (physicalBytes < 51201024) return 0;
  if (physicalBytes < 81921024) return 1;
  if (physicalBytes < 153601024) return 2;
  return 3;
}

// Here the limits belong to the lower class: 2400 gives 0, 2401 and 6300 give 1, and 6301 gives 2.
uint8_t VideoMemoryClassOf(uint32_t freeKb) {
  if (freeKb > 6300) return 2;
  if (freeKb > 2400) return 1;
  return 0;
}

bool Tqo_GameSet::BlocksSender(int32_t id) const {
  return std::find(BlockList.begin(), BlockList.end(), Format("%d", id)) != BlockList.end();
}
