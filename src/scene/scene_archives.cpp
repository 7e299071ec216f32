// The scene objects' archives, missing ones kept between world entries.
#include "scene/scene_archives.h"

#include <mutex>
#include <unordered_map>
#include <utility>

#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/files.h"

namespace {

// A missing archive and what showed it missing: the folder it would lie in, as it stood (settled)
// before the archive looked for its file. Any file made in the folder since changes the folder's times.
struct TMissingArchive {
  std::unique_ptr<Tqo_MrgFile> archive;
  std::string folder;
  TFileIdentity folderIdentity;
};

// The folder an archive named `fullName` would lie in (its host path), with its identity; false when
// there is no such folder, or the file is there.
bool MissingFrom(const std::string& fullName, std::string& folder, TFileIdentity& identity) {
  TFileIdentity file;
  std::string host;
  if (FileIdentityOf(fullName, file, &host)) return false;
  const size_t slash = host.rfind('/');
  if (slash == std::string::npos || slash == 0) return false;
  folder = host.substr(0, slash);
  return FolderIdentityOf(folder, identity);
}

struct TPool {
  std::mutex lock;
  // By full name; one name may be open in several objects at once.
  std::unordered_multimap<std::string, TMissingArchive> missing;
  // What was learnt at the opening of each missing archive still out, by its address: its full name, its
  // folder and the folder's identity. An archive freed without being given back leaves its entry behind,
  // which stands only for a missing archive of the same name made at that address later (see
  // KeepSceneArchive).
  struct TOut {
    std::string name;
    std::string folder;
    TFileIdentity folderIdentity;
  };
  std::unordered_map<const Tqo_MrgFile*, TOut> out;
  // Within a TSceneArchiveScope: each folder's identity as looked up once in the scope.
  int scopes = 0;
  std::unordered_map<std::string, std::pair<bool, TFileIdentity>> folders;
};

TPool& Pool() {
  static TPool pool;
  return pool;
}

constexpr size_t kMaxKept = 256;
constexpr size_t kMaxOut = 4096;

std::string FullName(const std::string& name) {
  return name.find(ResourceRoot) == std::string::npos ? ResourceRoot + name : name;
}

// The folder's identity now, or as first looked up within the open scope.
bool FolderNow(TPool& pool, const std::string& folder, TFileIdentity& identity) {
  if (pool.scopes == 0) return FolderIdentityOf(folder, identity);
  const auto [at, added] = pool.folders.try_emplace(folder);
  if (added) at->second.first = FolderIdentityOf(folder, at->second.second);
  identity = at->second.second;
  return at->second.first;
}

}  // namespace

TSceneArchiveScope::TSceneArchiveScope() {
  const std::lock_guard<std::mutex> hold(Pool().lock);
  ++Pool().scopes;
}

TSceneArchiveScope::~TSceneArchiveScope() {
  TPool& pool = Pool();
  const std::lock_guard<std::mutex> hold(pool.lock);
  if (--pool.scopes == 0) pool.folders.clear();
}

std::unique_ptr<Tqo_MrgFile> OpenSceneArchive(const std::string& name) {
  std::string full = FullName(name);
  TPool& pool = Pool();
  TMissingArchive kept;
  {
    const std::lock_guard<std::mutex> hold(pool.lock);
    if (const auto at = pool.missing.find(full); at != pool.missing.end()) {
      kept = std::move(at->second);
      pool.missing.erase(at);
    }
  }
  if (kept.archive != nullptr) {
    const std::lock_guard<std::mutex> hold(pool.lock);
    TFileIdentity now;
    if (FolderNow(pool, kept.folder, now) && now.settled && now.SameFile(kept.folderIdentity)) {
      pool.out.insert_or_assign(kept.archive.get(),
                                TPool::TOut{std::move(full), std::move(kept.folder), kept.folderIdentity});
      return std::move(kept.archive);
    }
  }
  // The folder's identity is taken before the archive opens its file: a file made since shows as a
  // changed folder at the next opening, and one made before is read (and so not kept).
  std::string folder;
  TFileIdentity identity;
  const bool missing = MissingFrom(full, folder, identity) && identity.settled;
  auto archive = std::make_unique<Tqo_MrgFile>(full);
  if (missing && !archive->Readable()) {
    const std::lock_guard<std::mutex> hold(pool.lock);
    if (pool.out.size() >= kMaxOut) pool.out.clear();
    pool.out.insert_or_assign(archive.get(), TPool::TOut{std::move(full), std::move(folder), identity});
  }
  return archive;
}

void KeepSceneArchive(std::unique_ptr<Tqo_MrgFile> archive) {
  if (archive == nullptr) return;
  TPool& pool = Pool();
  const std::lock_guard<std::mutex> hold(pool.lock);
  const auto at = pool.out.find(archive.get());
  if (at == pool.out.end()) return;
  TPool::TOut noted = std::move(at->second);
  pool.out.erase(at);
  // What an opening noted stands only for a missing archive of its name (an entry left behind by a
  // freed archive holds an identity taken before this archive looked for its file: a file made since
  // shows as a changed folder all the same).
  if (archive->Readable() || archive->EntryCount() != 0 || archive->FileName() != noted.name) return;
  if (pool.missing.size() >= kMaxKept) pool.missing.clear();
  pool.missing.emplace(std::move(noted.name),
                       TMissingArchive{std::move(archive), std::move(noted.folder), noted.folderIdentity});
}

void KeepSceneArchives(std::vector<std::unique_ptr<Tqo_MrgFile>>& archives) {
  for (auto& archive : archives) KeepSceneArchive(std::move(archive));
  archives.clear();
}
