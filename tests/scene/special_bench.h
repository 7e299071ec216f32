// The bench of the special-function tests: the own character's facts as a test sets them, the feature
// windows, lists, notices, scene changes and link messages a run leaves, and one run of an effect of
// kind 19 or 27 with a second effect queued behind it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role_fixture.h"
#include "common/format.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "services/special_services.h"
#include "support/hex_bytes.h"
#include "support/null_hud_services.h"
#include "support/null_shell_services.h"
#include "support/null_special_services.h"
#include "support/scoped_global.h"

namespace special_bench {

struct Fact {
  TOwnFact fact;
  int32_t arg;
  int64_t value;
};

struct Window {
  TFeatureWindow window;
  std::vector<int32_t> args;
  bool operator==(const Window&) const = default;
};

struct Notice {
  std::string text;  // GB2312
  int32_t colour;
  bool operator==(const Notice&) const = default;
};

class Services : public TNullSpecialFunctionServices {
 public:
  int64_t OwnFact(TOwnFact fact, int32_t arg) override {
    const auto it = facts.find({fact, arg});
    return it == facts.end() ? 0 : it->second;
  }
  int32_t SubjectNpcNumber(void* /*subject*/) override { return npc; }
  uint8_t SubjectValueByte(void* /*subject*/) override { return npcValueByte; }
  uint16_t SubjectValueWord(void* /*subject*/) override { return npcValue; }
  int32_t SubjectJailKind(void* /*subject*/) override { return jail; }
  void SubjectPosition(void* /*subject*/, int32_t& x, int32_t& y) override {
    x = 11;
    y = 22;
  }
  std::string OwnName() override { return "hero"; }
  std::string ControlCommandText() override { return command; }
  bool HouseDoorOf(int32_t scene, int32_t& street, int32_t& x, int32_t& y, int32_t& facing) override {
    if (scene != doorScene) return false;
    street = 21001;
    x = 100;
    y = 200;
    facing = 3;
    return true;
  }
  std::string ItemName(uint16_t item) override { return "item" + std::to_string(item); }
  void OpenFeatureWindow(TFeatureWindow window, const std::vector<int32_t>& args) override {
    windows.push_back({window, args});
  }
  void ShowList(const TSpecialList& list) override { lists.push_back(list); }

  std::map<std::pair<TOwnFact, int32_t>, int64_t> facts;
  int32_t npc = 0, jail = 0, doorScene = -1;
  uint8_t npcValueByte = 0;
  uint16_t npcValue = 2;
  std::string command;
  std::vector<Window> windows;
  std::vector<TSpecialList> lists;
};

class Hud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    notices.push_back({text, colour});
  }
  std::vector<Notice> notices;
};

class Shell : public TNullShellServices {
 public:
  void RequestSceneChange(uint16_t map, uint16_t x, uint16_t y, uint8_t facing) override {
    changes.push_back(std::to_string(map) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                      std::to_string(facing));
  }
  std::vector<std::string> changes;
};

// One run: the effect of `kind` with `code` and `param` is queued with a subject (or none) and a plain
// effect behind it; Run carries out the head effect.
class Bench {
 public:
  Bench() { pack.Busy = 0; }
  void Set(const std::vector<Fact>& facts) {
    for (const Fact& f : facts) services.facts[{f.fact, f.arg}] = f.value;
  }
  void Run(uint8_t kind, int32_t code, int32_t param = 0, bool withSubject = false) {
    TLir_Effect& effect = *scene.AddEffect(withSubject ? &subjectObject : nullptr);
    effect.Kind = kind;
    effect.Code = code;
    effect.Param = param;
    scene.AddEffect(nullptr)->Kind = 0;
    scene.EffectBusy = 1;
    if (kind == 19) {
      scene.RunSpecialFunction(*scene.Effects.front(), scene.EffectSubjects.front());
    } else {
      scene.RunSecondSpecial(*scene.Effects.front(), scene.EffectSubjects.front());
    }
  }
  // Every message queued on the link, as upper-case hex.
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& m : messages.Sent()) out.push_back(ToHex(m));
    return out;
  }
  // The head effect stayed (two effects queued) or ended (the one behind it is the head now).
  bool Stayed() const { return scene.EffectCount == 2 && scene.EffectBusy == 1; }
  bool Ended() const {
    return scene.EffectCount == 1 && scene.EffectBusy == 0 && scene.Effects.front()->Kind == 0;
  }

  Services services;
  Hud hud;
  Shell shell;
  TLir_EventPack pack;
  int subjectObject = 0;
  own_role_test::QueuedMessages messages;
  Tqo_SceneCtrl scene;
  ScopedGlobal<TSpecialFunctionServices> servicesSlot{SpecialFunctionServices, &services};
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
  ScopedGlobal<TLir_EventPack> packSlot{Lir_Event, &pack};
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot{qo_SceneCtrl, &scene};
};

// What one case expects: link messages (hex prefixes, in order), windows, lists (by title count), the
// notice, and whether the effect stays.
struct Case {
  const char* name;
  uint8_t kind;
  int32_t code;
  int32_t param;
  std::vector<Fact> facts;
  std::vector<std::string> sent;
  std::vector<Window> windows;
  const char* notice = nullptr;  // UTF-8
  int32_t colour = 0;
  bool stays = false;
  int32_t npc = 0;  // the subject NPC (none when 0)
};

inline void Check(const Case& c) {
  SCOPED_TRACE(c.name);
  Bench b;
  b.Set(c.facts);
  b.services.npc = c.npc;
  b.Run(c.kind, c.code, c.param, c.npc != 0);
  const std::vector<std::string> sent = b.SentHex();
  ASSERT_EQ(sent.size(), c.sent.size()) << (sent.empty() ? std::string("none") : sent.front());
  for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i].substr(0, c.sent[i].size()), c.sent[i]);
  EXPECT_EQ(b.services.windows, c.windows);
  if (c.notice == nullptr) {
    EXPECT_TRUE(b.hud.notices.empty()) << b.hud.notices.size();
  } else {
    EXPECT_EQ(b.hud.notices, (std::vector<Notice>{{Utf8ToGb(c.notice), c.colour}}));
  }
  EXPECT_TRUE(c.stays ? b.Stayed() : b.Ended());
}

}  // namespace special_bench
