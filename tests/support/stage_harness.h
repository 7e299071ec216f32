// A stage controller for one test: a fake clock, the keep-alive, the per-character settings, a scratch
// resource root, the login windows and the stage's hooks recording what the controller asks of them
// into one journal, and the messages it queues on its link read back in hex.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/actor_services.h"
#include "support/null_actor_services.h"
#include "support/test_dirs.h"

class FakeClock;
class TPing;
class Tqo_GameSet;
class Tqo_StageCtrl;
struct THandlerContext;

class StageHarness {
 public:
  StageHarness() : StageHarness(ScratchPlace::TempFolder) {}
  // `place`: where the scratch resource root is made.
  explicit StageHarness(ScratchPlace place);
  ~StageHarness();
  StageHarness(const StageHarness&) = delete;
  StageHarness& operator=(const StageHarness&) = delete;

  // The harness as a new one starts: the stage, the clock, the settings and the hooks made afresh and
  // the resource root emptied back to its folders (the root itself and its name are kept). What the
  // stage made and keeps in globals of its own is the caller's to free.
  void Restart();
  // Restarts from now on put the resource root back as it stands now (every folder, and every file with
  // its bytes) instead of emptying it: what a run wrote below it goes and what it changed or removed is
  // written again, so that a restart need not write again what every run writes the same.
  void KeepRoot();

  // `ms` on the clock and the global tick, the link's sockets polled, one stage pump.
  void Tick(uint32_t ms = 20);
  // Messages waiting in the link's queues (chat first), each in hex; the queues are emptied.
  std::vector<std::string> TakeQueued();
  // The journal's entries so far, emptied.
  std::vector<std::string> TakeJournal();
  // Whether the journal holds the entry.
  bool Journaled(const std::string& entry) const;

  ScratchDir root;  // the resource root: prlfile\ lies below it
  std::unique_ptr<FakeClock> clock;
  std::unique_ptr<TPing> ping;
  std::unique_ptr<Tqo_GameSet> gameSet;
  std::unique_ptr<Tqo_StageCtrl> stage;
  // The handler context of `stage`, for tests that call a handler directly.
  THandlerContext& Context() { return *context_; }
  // Window calls as "login enter", "role leave", "name taken" ...; message boxes as "box <GB text>";
  // ticker notices as "ticker <GB text>"; chat lines as "chat <GB text>"; the pigeon's announcements as
  // "mail 1", "mail 0" or "mail 1 still cleared".
  std::vector<std::string> journal;
  // What the stand-in new-character window gives as its creation record (empty: no such window).
  std::string creationRecord;
  // Whether closing a box runs what follows it (else the box stays open).
  bool closeBoxes = true;

 private:
  void Build();
  void TearDown();

  // The root's folders and files put back by Restart (after KeepRoot), null: emptied.
  struct TKeptRoot;
  std::unique_ptr<TKeptRoot> keptRoot_;
  void PutRootBack();
  void WalkKeptFolder(size_t top);

  std::unique_ptr<THandlerContext> context_;
  std::string savedResourceRoot_;
  std::string savedClientRoot_;
};

// The own character working a resource area while it lives: the pending-action record then has
// something to resume after a broken link (`working` false: nothing to resume).
class ResumableWork : public TNullActorServices {
 public:
  ResumableWork() : saved_(ActorServices) { ActorServices = this; }
  ~ResumableWork() override { ActorServices = saved_; }
  ResumableWork(const ResumableWork&) = delete;
  ResumableWork& operator=(const ResumableWork&) = delete;
  int32_t WorkState() override { return working ? 5 : 0; }
  int32_t OwnActionState() override { return 3; }
  bool working = true;

 private:
  TActorServices* saved_;
};
