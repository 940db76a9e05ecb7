#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "media_id.h"

namespace pc {

// The media IDs that programs have set, one record per drive root, kept in files of a state
// directory so that later runs read them back; the disks themselves are never written. With no
// directory (an empty path, or one that cannot be made) records last for the run only.
class MediaIdStore {
 public:
  explicit MediaIdStore(std::filesystem::path directory = {}) : directory_(std::move(directory)) {}

  std::optional<MediaIdRecord> Find(const std::filesystem::path& root) const;
  void Keep(const std::filesystem::path& root, const MediaIdRecord& record);

 private:
  std::filesystem::path FileFor(const std::string& root) const;

  std::filesystem::path directory_;
  std::map<std::string, MediaIdRecord> kept_;  // by the canonical root
};

}  // namespace pc
