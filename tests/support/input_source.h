#pragma once

#include <string>
#include <string_view>
#include <thread>

namespace txwtest {

// A regular file in memory holding the text, open for reading from its start; closed with the
// object. What a command reads when standard input is redirected from a file.
class FileWith {
 public:
  explicit FileWith(std::string_view text);
  ~FileWith();
  FileWith(const FileWith&) = delete;
  FileWith& operator=(const FileWith&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

// The reading end of a pipe that gives the text and then its end, written from a thread that
// stops when the reader goes. What a command reads at the end of a shell pipeline.
class PipeWith {
 public:
  explicit PipeWith(std::string text);
  ~PipeWith();
  PipeWith(const PipeWith&) = delete;
  PipeWith& operator=(const PipeWith&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  std::thread writer_;
};

}  // namespace txwtest
