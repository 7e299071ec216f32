// The stage controller harness of the stage and handler tests.
#include "support/stage_harness.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>

#include "common/timers.h"
#include "handlers/handler_context.h"
#include "handlers/message_table.h"
#include "link/handshake.h"
#include "link/msg_sender.h"
#include "link/ping.h"
#include "link/sender_hooks.h"
#include "link/server_link.h"
#include "login/stage_hooks.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "services/hud_services.h"
#include "shell/game_set.h"
#include "shell/login_stage_windows.h"
#include "shell/stage_ctrl.h"
#include "shell/stage_handler_hooks.h"
#include "support/hex_bytes.h"
#include "support/null_hud_services.h"
#include "support/null_login_stage_windows.h"
#include "ui/markup_text.h"

namespace {

class RecordingWindows : public TNullLoginStageWindows {
 public:
  RecordingWindows(std::vector<std::string>& journal, const std::string& record)
      : journal_(journal), record_(record) {}
  void EnterLoginStage() override {
    journal_.push_back("login enter");
    loginVisible_ = true;
  }
  void LeaveLoginStage() override {
    journal_.push_back("login leave");
    loginVisible_ = false;
  }
  void HideLogin() override {
    journal_.push_back("login hide");
    loginVisible_ = false;
  }
  void ShowSecondPassword() override {
    journal_.push_back("second password");
    loginVisible_ = false;
  }
  bool LoginVisible() override { return loginVisible_; }
  void ReturnToLogin(int code) override { journal_.push_back("return to login " + std::to_string(code)); }
  void EnterRoleStage() override { journal_.push_back("role enter"); }
  void LeaveRoleStage() override { journal_.push_back("role leave"); }
  void NameTaken() override { journal_.push_back("name taken"); }
  void NameAccepted(const std::string& name) override { journal_.push_back("name accepted " + name); }
  void CreationRecord(std::string& role) override {
    if (!record_.empty()) role = record_;
  }

 private:
  std::vector<std::string>& journal_;
  const std::string& record_;
  bool loginVisible_ = false;
};

class RecordingHud : public TNullHudServices {
 public:
  explicit RecordingHud(std::vector<std::string>& journal) : journal_(journal) {}
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override {
    journal_.push_back("ticker " + text);
  }
  void SetHasMail(bool flag, bool clearStillPicture) override {
    journal_.push_back(std::string("mail ") + (flag ? "1" : "0") +
                       (clearStillPicture ? " still cleared" : ""));
  }

 private:
  std::vector<std::string>& journal_;
};

std::unique_ptr<RecordingHud> hud;
std::vector<std::string>* chatJournal = nullptr;

}  // namespace

// Every folder and file below the root by its name relative to the root, in name order (so that a
// folder comes before what it holds), and what one put back reuses from the last: a flag per entry that
// says whether the walk found it as kept, the path walked, a file's bytes read back.
struct StageHarness::TKeptRoot {
  struct TEntry {
    std::string name;
    bool folder = false;
    std::string bytes;  // a file's
    // The file's identity when its bytes were last found as kept, kept only when it had settled by
    // then: a file of the same identity holds them still.
    bool trusted = false;
    TFileIdentity identity;
  };
  std::vector<TEntry> entries;
  std::vector<uint8_t> found;
  std::string path;
  std::string read;
  std::vector<std::string> doomed;  // what the walk found that is not kept, removed after it

  // Each entry by its name (views of the entries' own names), for a look-up that hashes the name once.
  std::unordered_map<std::string_view, size_t> byName;

  // The entry of that name, or null.
  TEntry* Find(std::string_view name) {
    const auto at = byName.find(name);
    return at != byName.end() ? &entries[at->second] : nullptr;
  }
};

namespace {

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return bytes;
}

void WriteWhole(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Whether the file `name` of the open folder holds exactly `bytes` (its size already found equal), read
// into `read`, whose room is reused from file to file. One byte more than expected is asked for, so
// that a file that grew since its status was taken shows.
bool HoldsBytes(int folder, const char* name, const std::string& bytes, std::string& read) {
  const int fd = openat(folder, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  read.resize(bytes.size() + 1);
  size_t have = 0;
  while (have < read.size()) {
    const ssize_t n = ::read(fd, read.data() + have, read.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    have += static_cast<size_t>(n);
  }
  close(fd);
  return have == bytes.size() && std::memcmp(read.data(), bytes.data(), have) == 0;
}

}  // namespace

StageHarness::StageHarness(ScratchPlace place)
    : root(place), savedResourceRoot_(ResourceRoot), savedClientRoot_(ClientRoot) {
  Build();
}

void StageHarness::KeepRoot() {
  auto kept = std::make_unique<TKeptRoot>();
  const std::filesystem::path top(root.Path());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
    std::string name = entry.path().lexically_relative(top).string();
    if (entry.is_directory() && !entry.is_symlink()) {
      kept->entries.push_back({std::move(name), true, {}});
    } else if (std::optional<std::string> bytes = ReadWhole(entry.path())) {
      kept->entries.push_back({std::move(name), false, std::move(*bytes)});
    }
  }
  std::sort(kept->entries.begin(), kept->entries.end(),
            [](const TKeptRoot::TEntry& a, const TKeptRoot::TEntry& b) { return a.name < b.name; });
  for (size_t i = 0; i < kept->entries.size(); ++i) kept->byName.emplace(kept->entries[i].name, i);
  keptRoot_ = std::move(kept);
}

// The folder named by `kept.path` walked: every entry kept as what it is (a folder, or a regular file
// with the kept bytes) is marked found, a kept file whose bytes differ is written again, a kept folder
// is walked in turn, and everything else (not kept, or of another kind than kept: a link, a folder where
// a file was) is noted for removal. `top`: the length of the root's path, without its trailing '/'.
void StageHarness::WalkKeptFolder(size_t top) {
  TKeptRoot& kept = *keptRoot_;
  DIR* dir = opendir(kept.path.c_str());
  if (dir == nullptr) return;
  const size_t length = kept.path.size();
  while (const dirent* e = readdir(dir)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    kept.path.append(1, '/').append(e->d_name);
    struct stat st;
    TKeptRoot::TEntry* entry = kept.Find(std::string_view(kept.path).substr(top + 1));
    const bool known = fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (known && entry != nullptr && entry->folder && S_ISDIR(st.st_mode)) {
      kept.found[static_cast<size_t>(entry - kept.entries.data())] = 1;
      WalkKeptFolder(top);
    } else if (known && entry != nullptr && !entry->folder && S_ISREG(st.st_mode)) {
      kept.found[static_cast<size_t>(entry - kept.entries.data())] = 1;
      const TFileIdentity identity = FileIdentityOfStatus(st);
      if (entry->trusted && identity.SameFile(entry->identity)) {
        // Unchanged since its bytes were found as kept.
      } else if (static_cast<uint64_t>(st.st_size) != entry->bytes.size() ||
                 !HoldsBytes(dirfd(dir), e->d_name, entry->bytes, kept.read)) {
        WriteWhole(kept.path, entry->bytes);
        entry->trusted = false;
      } else {
        // The status taken before the reading: a write since then shows as another one.
        entry->trusted = identity.settled;
        entry->identity = identity;
      }
    } else {
      kept.doomed.push_back(kept.path);
    }
    kept.path.resize(length);
  }
  closedir(dir);
}

void StageHarness::PutRootBack() {
  TKeptRoot& kept = *keptRoot_;
  // First what the run added (a folder not kept goes whole, with all below it) or changed, then what it
  // removed, folders before what they hold.
  kept.found.assign(kept.entries.size(), 0);
  kept.path.assign(root.Path());
  while (kept.path.size() > 1 && kept.path.back() == '/') kept.path.pop_back();
  const size_t top = kept.path.size();
  kept.doomed.clear();
  WalkKeptFolder(top);
  for (const std::string& path : kept.doomed) std::filesystem::remove_all(path);
  for (size_t i = 0; i < kept.entries.size(); ++i) {
    if (kept.found[i] != 0) continue;
    const TKeptRoot::TEntry& entry = kept.entries[i];
    kept.path.resize(top);
    kept.path.append(1, '/').append(entry.name);
    if (entry.folder) {
      std::filesystem::create_directories(kept.path);
    } else {
      WriteWhole(kept.path, entry.bytes);
      kept.entries[i].trusted = false;
    }
  }
}

StageHarness::~StageHarness() {
  TearDown();
  ResourceRoot = savedResourceRoot_;
  ClientRoot = savedClientRoot_;
}

void StageHarness::Restart() {
  TearDown();
  if (keptRoot_ != nullptr) {
    PutRootBack();
    journal.clear();
    Build();
    return;
  }
  // What the last run wrote below the resource root goes, so that the next run finds the folders as the
  // first did. The picture and data folders are emptied in place rather than made again: a restart per
  // input of a long replay would otherwise spend more time making folders than running.
  for (const auto& entry : std::filesystem::directory_iterator(root.Path())) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && !entry.is_symlink() && (name == "pic" || name == "dat")) {
      for (const auto& inner : std::filesystem::directory_iterator(entry.path()))
        std::filesystem::remove_all(inner.path());
    } else {
      std::filesystem::remove_all(entry.path());
    }
  }
  journal.clear();
  Build();
}

void StageHarness::Build() {
  clock = std::make_unique<FakeClock>();
  SetClockSource(clock.get());
  ResourceRoot = root.Path();
  ClientRoot = root.Path();
  // The installation's picture and data folders, where the world's scene archives are opened.
  std::filesystem::create_directories(root / "pic");
  std::filesystem::create_directories(root / "dat");
  // As after the main window's creation: the millisecond clock reads about 432,000.
  StartMillisecondClock();
  FrameTick = MillisecondsSinceStart();
  Handshake = HandshakeResults{};
  ping = std::make_unique<TPing>();
  Ping = ping.get();
  gameSet = std::make_unique<Tqo_GameSet>();
  qo_GameSet = gameSet.get();
  hud = std::make_unique<RecordingHud>(journal);
  HudServices = hud.get();
  chatJournal = &journal;
  AddChatLineHook = [](const std::string& text, int32_t) { chatJournal->push_back("chat " + text); };
  StageHooks = TStageHooks{};
  StageHooks.showMessage = [this](const std::string& text, std::function<void()> afterClose) {
    journal.push_back("box " + text);
    if (closeBoxes && afterClose) afterClose();
  };
  InstallMessageHandlers();
  ForgetLoggedUnknownMessages();
  stage = std::make_unique<Tqo_StageCtrl>();
  context_ = std::make_unique<THandlerContext>(THandlerContext{*stage});
  stage->LoginWindows = std::make_unique<RecordingWindows>(journal, creationRecord);
}

void StageHarness::TearDown() {
  context_.reset();
  stage.reset();
  StageHandlerHooks = TStageHandlerHooks{};
  StageHooks = TStageHooks{};
  AddChatLineHook = nullptr;
  chatJournal = nullptr;
  HudServices = nullptr;
  hud.reset();
  qo_GameSet = nullptr;
  gameSet.reset();
  Ping = nullptr;
  ping.reset();
  Handshake = HandshakeResults{};
  SetClockSource(nullptr);
  clock.reset();
}

void StageHarness::Tick(uint32_t ms) {
  clock->Advance(ms);
  FrameTick = MillisecondsSinceStart();
  if (qo_Commute) qo_Commute->PollSockets();
  stage->Pump();
}

std::vector<std::string> StageHarness::TakeQueued() {
  std::vector<std::string> out;
  if (qo_Commute == nullptr) return out;
  SendQueues& queues = qo_Commute->Queues();
  for (auto* queue : {&queues.priority, &queues.normal}) {
    for (const std::string& m : *queue) out.push_back(ToHex(m));
    queue->clear();
  }
  return out;
}

std::vector<std::string> StageHarness::TakeJournal() {
  return std::exchange(journal, {});
}

bool StageHarness::Journaled(const std::string& entry) const {
  return std::find(journal.begin(), journal.end(), entry) != journal.end();
}
