// The recovery folder's own file rules: a new file for its owner alone, whatever the umask, put
// over a link at its name rather than through it, and a free name for a damaged file.
#include "subtitle/recovery_folder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/subtitle/file_test_support.h"

namespace lumora {
namespace {

using testing_files::ReadBytes;
using testing_files::TempDir;
using testing_files::WriteBytes;

unsigned ModeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(RecoveryFolder, a_written_file_is_its_owners_alone_and_replaces_a_link_at_its_name) {
  TempDir dir;
  const std::string folder = dir.File("recovery");
  RecoveryFolder recovery;
  ASSERT_EQ(recovery.Open(folder), FolderRefusal::None);
  WriteBytes(dir.File("outside"), "kívül");
  std::filesystem::create_symlink(dir.File("outside"), folder + "/1-1.editor.lrec");
  const mode_t umask = ::umask(0);
  const int error = recovery.Write("1-1.editor.lrec", "munka");
  ::umask(umask);
  ASSERT_EQ(error, 0);
  EXPECT_FALSE(std::filesystem::is_symlink(folder + "/1-1.editor.lrec"));
  EXPECT_EQ(ReadBytes(folder + "/1-1.editor.lrec"), "munka");
  EXPECT_EQ(ModeOf(folder + "/1-1.editor.lrec"), 0600u);
  EXPECT_EQ(ReadBytes(dir.File("outside")), "kívül");
  EXPECT_EQ(recovery.Files(), std::vector<std::string>{"1-1.editor.lrec"});  // no temporary file left
}

TEST(RecoveryFolder, a_damaged_file_is_put_aside_under_the_first_free_name) {
  TempDir dir;
  const std::string folder = dir.File("recovery");
  RecoveryFolder recovery;
  ASSERT_EQ(recovery.Open(folder), FolderRefusal::None);
  WriteBytes(folder + "/2-1.editor.lrec", "sérült");
  std::filesystem::create_directory(folder + "/2-1.editor.lrec.damaged");
  WriteBytes(folder + "/2-1.editor.lrec.damaged-2", "régebbi");
  EXPECT_EQ(recovery.PutAside("2-1.editor.lrec"), "2-1.editor.lrec.damaged-3");
  EXPECT_EQ(ReadBytes(folder + "/2-1.editor.lrec.damaged-2"), "régebbi");
  EXPECT_EQ(ReadBytes(folder + "/2-1.editor.lrec.damaged-3"), "sérült");
}

}  // namespace
}  // namespace lumora
