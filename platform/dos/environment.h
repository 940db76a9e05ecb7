#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pc {

// The DOS environment block of the running program: NAME=value pairs, names compared exactly.
class Environment {
 public:
  Environment() = default;
  // Takes a NULL-terminated array of "NAME=value" entries, as the host's environ.
  static Environment FromBlock(const char* const* entries);

  void Set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }
  void Unset(const std::string& name) { values_.erase(name); }
  // The value, or the empty text when the variable is not set.
  std::string Get(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace pc
