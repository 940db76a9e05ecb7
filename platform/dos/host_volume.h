#pragma once

#include <filesystem>

namespace pc {

// Whether the file system that holds a host path is a network one (NFS, SMB/CIFS, AFS, Coda,
// NCP, Ceph, 9P), by its statfs type. False when the path cannot be asked about.
bool OnNetworkFileSystem(const std::filesystem::path& path);

}  // namespace pc
