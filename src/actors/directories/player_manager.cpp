// The player directory.
#include "actors/directories/player_manager.h"

Tqo_PlayerManager* qo_PlayerManager = nullptr;

void Tqo_Player::ReadFromMessage(std::string&) {}
std::string Tqo_Player::GetDisplayName() const { return Name.str(); }

Tqo_PlayerManager::Tqo_PlayerManager() = default;
Tqo_PlayerManager::~Tqo_PlayerManager() = default;
int32_t Tqo_PlayerManager::IndexOfId(int32_t) const { return -1; }
int32_t Tqo_PlayerManager::IndexOfName(std::string_view) const { return -1; }
Tqo_Player* Tqo_PlayerManager::GetPlayer(int32_t) const { return nullptr; }
Tqo_Player* Tqo_PlayerManager::FindPlayer(int32_t) const { return nullptr; }
int32_t Tqo_PlayerManager::AddPlayer(int32_t) { return -1; }
void Tqo_PlayerManager::RemovePlayer(int32_t) {}
void Tqo_PlayerManager::ReadPlayer(int32_t, std::string&) {}
void Tqo_PlayerManager::ClearOrgId(uint16_t) {}
void Tqo_PlayerManager::ChangeOrgId(uint16_t, uint16_t) {}
void Tqo_PlayerManager::LeaveFaction(int32_t, uint16_t) {}
void Tqo_PlayerManager::ReadTitles(std::string_view) {}
void Tqo_PlayerManager::SetExpectingFlags(const std::vector<int32_t>&) {}
void Tqo_PlayerManager::ClearExpectingFlags(const std::vector<int32_t>&) {}
void Tqo_PlayerManager::RefreshExpectingMark(int32_t) {}
