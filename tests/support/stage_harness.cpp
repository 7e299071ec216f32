// The stage controller harness of the stage and handler tests.
#include "support/stage_harness.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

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

struct StageHarness::TKeptRoot {
  std::set<std::string> folders;             // relative to the root
  std::map<std::string, std::string> files;  // relative path: bytes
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

void WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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
    const std::string name = entry.path().lexically_relative(top).string();
    if (entry.is_directory() && !entry.is_symlink()) {
      kept->folders.insert(name);
    } else if (std::optional<std::string> bytes = ReadWhole(entry.path())) {
      kept->files.emplace(name, std::move(*bytes));
    }
  }
  keptRoot_ = std::move(kept);
}

void StageHarness::PutRootBack() {
  const std::filesystem::path top(root.Path());
  // First what the run added (a folder not kept goes whole, with all below it), then what it changed.
  std::vector<std::filesystem::path> added;
  for (auto it = std::filesystem::recursive_directory_iterator(top); it != std::filesystem::end(it); ++it) {
    const std::string name = it->path().lexically_relative(top).string();
    const bool folder = it->is_directory() && !it->is_symlink();
    if (folder ? keptRoot_->folders.contains(name) : keptRoot_->files.contains(name)) continue;
    if (folder) it.disable_recursion_pending();
    added.push_back(it->path());
  }
  for (const auto& path : added) std::filesystem::remove_all(path);
  for (const std::string& folder : keptRoot_->folders) std::filesystem::create_directories(top / folder);
  for (const auto& [name, bytes] : keptRoot_->files) {
    const std::filesystem::path path = top / name;
    if (std::optional<std::string> now = ReadWhole(path); !now || *now != bytes) WriteWhole(path, bytes);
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
