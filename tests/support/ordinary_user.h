#pragma once
// Part of a test run as an ordinary user. The superuser may read and write whatever the
// permissions say, so a test of a refused permission becomes "nobody" while this lives, after
// giving that user the folder it works in. A test run by an ordinary user stays as it is.
#include <unistd.h>

#include <filesystem>

namespace lumora::testing {

class AsOrdinaryUser {
 public:
  static constexpr uid_t kNobody = 65534;

  explicit AsOrdinaryUser(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return;
    std::error_code ec;
    if (::lchown(folder.c_str(), kNobody, kNobody) != 0) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
      if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) return;
    }
    // The group first: once the user is changed, the group can no longer be.
    switched_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
  }
  ~AsOrdinaryUser() {
    if (switched_ && ::seteuid(0) == 0) static_cast<void>(::setegid(0));
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  bool switched_ = false;
};

}  // namespace lumora::testing
