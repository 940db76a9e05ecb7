#pragma once

#include <filesystem>

#include "platform/dos/media_id.h"

namespace pc {

// Whether the file system that holds a host path is a network one (NFS, SMB/CIFS, AFS, Coda,
// NCP, Ceph, 9P), by its statfs type. False when the path cannot be asked about.
bool OnNetworkFileSystem(const std::filesystem::path& path);

// The media ID of the file system that holds a drive's host root, as far as Linux tells it
// without privileges: the label and UUID from the file-system ioctls where they answer (the
// serial folds the UUID's four 32-bit words together), else "NO NAME" and a serial derived from
// the root's path; the type from statfs, in upper case ("EXT4", "BTRFS", "TMPFS").
MediaIdRecord HostMediaId(const std::filesystem::path& root);

}  // namespace pc
