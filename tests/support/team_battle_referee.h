// The scripted server's side of a team battle fought in turns: it answers the own hero's move (209/9),
// blow (209/10) and art (209/7) as the team battle's server does, with the blow or art shown (252/33,
// 252/24), the lives and the own MP that change (252/8, 252/9), the opponents' turn (each standing
// opponent strikes the nearest hero of the other team within its reach, or walks towards it: 252/33 and
// 252/8, or 252/22) and the next command granted (198). A turn the player lets pass (no command within
// the turn's time) is the opponents' as well, so that waiting loses. The battle is decided when the own
// hero or every opponent has fallen; the verdict's messages go out then, and no turn is granted after it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ScriptedServer;

struct TeamRefereeHero {
  int32_t id = 0;
  uint8_t team = 0;
  uint16_t row = 0, column = 0;
  int32_t hp = 0, mp = 0;
  uint8_t reach = 1;  // the cells (rows plus columns) its blow reaches
  int32_t blow = 0;   // the life its blow takes
};

// An art the own hero may use: the life it takes from each opponent within `area` cells of its target
// cell, and the MP it costs.
struct TeamRefereeArt {
  uint16_t art = 0;
  int32_t damage = 0;
  int32_t mp = 0;
  uint8_t area = 0;
};

class TeamBattleReferee {
 public:
  using Messages = std::vector<std::pair<uint8_t, std::string>>;

  TeamBattleReferee(int32_t ownId, uint32_t turnMs);

  void AddHero(const TeamRefereeHero& hero);
  void AddArt(const TeamRefereeArt& art);
  // The messages sent once the battle is decided, by its verdict.
  void AddVerdict(bool won, uint8_t type, std::string body);

  // The answers to the client's 209 messages (the whole message, type byte first); other sub-codes: none.
  Messages Answer(const std::string& message);
  // The first turn granted (the server sends 198): the turn's clock starts.
  void Grant(uint64_t nowMs);
  // The turn's clock, at every tick of the server's timer: once the turn's time has passed since the last
  // grant, the opponents take their turn and the next one is granted.
  Messages Tick(uint64_t nowMs);

  bool Decided() const { return decided_; }
  bool Won() const { return won_; }
  const TeamRefereeHero* Hero(int32_t id) const;

 private:
  TeamRefereeHero* HeroAt(uint16_t row, uint16_t column);
  TeamRefereeHero& Own();
  void Hurt(TeamRefereeHero& target, int32_t damage, Messages& out);
  void OpponentsTurn(Messages& out);
  void EndTurn(Messages& out);
  void Judge(Messages& out);

  int32_t ownId_;
  uint32_t turnMs_;
  uint64_t now_ = 0;
  bool started_ = false;
  uint64_t grantedAt_ = 0;
  std::vector<TeamRefereeHero> heroes_;
  std::vector<TeamRefereeArt> arts_;
  Messages verdicts_[2];  // lost, won
  bool decided_ = false;
  bool won_ = false;
};

// Installs the referee's standing replies to 209 and its turn timer (every 250 ms) on the server.
void AddTeamBattleReferee(ScriptedServer& server, const std::shared_ptr<TeamBattleReferee>& referee);
// A step: the referee grants the first turn (198) and starts its clock.
void AddTeamBattleFirstTurn(ScriptedServer& server, const std::shared_ptr<TeamBattleReferee>& referee);
