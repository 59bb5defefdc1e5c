// The recovery folder and its files as a hostile user leaves them: a folder that is not the
// user's own or no folder at all, symbolic links in and out of it, a huge file, an unreadable
// one, the temporary files of a write cut short, a taken name for a damaged file, a full disk.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <filesystem>

#include "app/main_menu_window.h"
#include "subtitle/recovery_folder.h"
#include "tests/app/recovery_test_support.h"
#include "tests/support/ordinary_user.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

// Work that is never saved: the keeper writes it again whenever its stamp changes.
class UnsavedWork : public RecoverySource {
 public:
  bool HasUnsavedWork() const override { return true; }
  std::uint64_t WorkStamp() const override { return stamp; }
  std::string RecoveryBytes() const override {
    // The stamp goes into the row text, so a test can tell which write a file on disk came from;
    // the first WriteNew makes the stamp 2 and writes "változat 2".
    return EditorWork({{1, "00:00:01,000", "00:00:02,000", "változat " + std::to_string(stamp)}});
  }
  std::uint64_t stamp = 1;
};

// A keeper of its own, watching unsaved work, that records what it tells the user.
struct WatchedKeeper {
  // Each message is flattened to caption|line1|line2, so the tests can compare messages as plain
  // strings.
  explicit WatchedKeeper(const QString& folder) : keeper(folder) {
    keeper.ReportTo(
        [this](const Message& m) { told << QString::fromStdString(m.caption + "|" + m.line1 + "|" + m.line2); });
    keeper.Watch(RecoveryWindow::Editor, work);
  }
  // Raising the stamp first makes every call a change, so each WriteChanged has new work to write.
  void WriteNew() {
    ++work.stamp;
    keeper.WriteChanged();
  }
  // work is declared before keeper, so it is constructed before and destroyed after the keeper
  // that watches it.
  UnsavedWork work;
  RecoveryKeeper keeper;
  QStringList told;
};

// Every recovery file under a folder, links not followed.
std::vector<fs::path> WorkFilesUnder(const fs::path& top) {
  std::vector<fs::path> found;
  // By default recursive_directory_iterator does not enter symlinked folders, so a link to a
  // folder outside is listed but not searched. Each entry ending in .lrec is collected, links to
  // files included.
  for (const auto& entry : fs::recursive_directory_iterator(top)) {
    if (entry.path().extension() == ".lrec") found.push_back(entry.path());
  }
  return found;
}

// lstat describes a link itself rather than its target. Only the permission bits are kept, so a
// private folder gives 0700, and 0 means the path could not be examined.
unsigned ModeOf(const QString& path) {
  struct stat st {};
  return ::lstat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Starts with a space because it is appended directly after the sentence that gives the reason.
const QString kOff = " A program végéig nem készítek helyreállítási file-t.";

// Each case spoils the folder in its own way before the keeper is built. Then two writes are
// tried, and the test expects exactly one message and no recovery file anywhere under the
// temporary top.
TEST(RecoveryFolderCheck, a_folder_open_to_others_a_link_or_no_folder_is_said_once_and_nothing_is_written) {
  struct Case {
    const char* what;
    // plant receives the recovery folder path and the temporary top, and sets up the bad state
    // before the keeper sees it.
    void (*plant)(const QString& folder, const QString& top);
    // Holds line1|line2, with %1 filled in with the folder path when the case is checked.
    QString why;
  };
  const Case cases[] = {
      {"writable by others",
       [](const QString& folder, const QString&) {
         QDir().mkpath(folder);
         ::chmod(folder.toLocal8Bit().constData(), 0777);
       },
       "A helyreállítási mappa nem biztonságos: %1|Mások is írhatják." + kOff},
      {"writable by the group",
       [](const QString& folder, const QString&) {
         QDir().mkpath(folder);
         ::chmod(folder.toLocal8Bit().constData(), 0770);
       },
       "A helyreállítási mappa nem biztonságos: %1|Mások is írhatják." + kOff},
      {"a link to another folder",
       [](const QString& folder, const QString& top) {
         QDir().mkpath(top + "/elsewhere");
         ::chmod((top + "/elsewhere").toLocal8Bit().constData(), 0755);
         // The folder path itself becomes a link to a real 0755 folder, so the refusal must come
         // from the link and not from the permissions of its target.
         fs::create_directory_symlink((top + "/elsewhere").toStdString(), folder.toStdString());
       },
       "A helyreállítási mappa nem biztonságos: %1|Szimbolikus link, nem valódi mappa." + kOff},
      {"a file in its place", [](const QString& folder, const QString&) { WriteBytes(folder, "x"); },
       "A helyreállítási mappa nem használható: %1|Nem mappa, hanem file." + kOff},
      {"a file in the place of the folder above",
       [](const QString&, const QString& top) { WriteBytes(top + "/above", "x"); },
       "A helyreállítási mappa nem használható: %1|Az elérési út egyik tagja nem mappa." + kOff},
  };
  for (const Case& c : cases) {
    QTemporaryDir top;
    // Only the case whose description mentions "above" puts the folder one level deeper, under the
    // planted file.
    const QString folder = top.path() + (QString(c.what).contains("above") ? "/above/recovery" : "/recovery");
    c.plant(folder, top.path());
    WatchedKeeper watched(folder);
    // The keeper is expected to offer nothing from a folder it refuses.
    EXPECT_TRUE(watched.keeper.LeftOver().isEmpty()) << c.what;
    watched.WriteNew();
    // Two writes, yet only one message is expected: the refusal is reported once.
    watched.WriteNew();
    EXPECT_EQ(watched.told, QStringList{"Helyreállítás|" + c.why.arg(folder)}) << c.what;
    EXPECT_TRUE(WorkFilesUnder(top.path().toStdString()).empty()) << c.what;
    // Only the link case makes elsewhere. Its mode still being 0755 shows the keeper did not
    // change the folder the link points to.
    if (QDir(top.path() + "/elsewhere").exists()) {
      EXPECT_EQ(ModeOf(top.path() + "/elsewhere"), 0755u) << c.what;
    }
  }
}

TEST(RecoveryFolderCheck, a_folder_of_another_user_is_refused_and_left_as_it_is) {
  // Only root may hand a folder to another user, so the test is skipped for any other user.
  if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  // As found: the state folder and its recovery folder belong to another user, open to all.
  QTemporaryDir top;
  const QString state = top.path() + "/lumora";
  const QString folder = state + "/recovery";
  QDir().mkpath(folder);
  ::chmod(folder.toLocal8Bit().constData(), 0777);
  // Both the state folder and the recovery folder go to kNobody, so neither of them belongs to the
  // user running the keeper.
  ASSERT_EQ(::chown(state.toLocal8Bit().constData(), AsOrdinaryUser::kNobody, AsOrdinaryUser::kNobody), 0);
  ASSERT_EQ(::chown(folder.toLocal8Bit().constData(), AsOrdinaryUser::kNobody, AsOrdinaryUser::kNobody), 0);
  WatchedKeeper watched(folder);
  watched.keeper.LeftOver();
  watched.WriteNew();
  EXPECT_EQ(watched.told, QStringList{"Helyreállítás|A helyreállítási mappa nem biztonságos: " + folder +
                                      "|Más felhasználó tulajdona." + kOff});
  EXPECT_TRUE(WorkFilesUnder(top.path().toStdString()).empty());
  // The 0777 mode stays, so a folder owned by someone else is refused without being changed.
  EXPECT_EQ(ModeOf(folder), 0777u);
}

// Neither lumora nor recovery exists beforehand. The test expects both to be created with mode
// 0700, and every file in them with 0600.
TEST(RecoveryFolderCheck, a_missing_folder_is_made_for_its_owner_and_each_file_is_the_owners_alone) {
  QTemporaryDir top;
  const QString folder = top.path() + "/lumora/recovery";
  WatchedKeeper watched(folder);
  watched.WriteNew();
  EXPECT_TRUE(watched.told.isEmpty());
  EXPECT_EQ(ModeOf(top.path() + "/lumora"), 0700u);
  EXPECT_EQ(ModeOf(folder), 0700u);
  // Hidden is included so that dot-named files, such as a temporary left behind, would be counted
  // too and break the expected count of two.
  const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();  // the work and the session's lock
  for (const QString& file : files) EXPECT_EQ(ModeOf(folder + "/" + file), 0600u) << file.toStdString();

  // A folder of the user's own that others may read is closed to them.
  QTemporaryDir other;
  ::chmod(other.path().toLocal8Bit().constData(), 0755);
  WatchedKeeper readable(other.path());
  readable.WriteNew();
  // A folder the user owns but others may read is tightened to 0700, unlike another user's folder,
  // which is left as it is.
  EXPECT_EQ(ModeOf(other.path()), 0700u);
}

// Three links point to one file outside the folder: a finished name, a dot name of a replacement,
// and a temporary name. None may be offered, none written through, and each must still be a link
// afterwards.
TEST(RecoveryFolderCheck, a_link_among_the_files_is_neither_offered_nor_written_through) {
  QTemporaryDir top;
  const QString folder = top.path() + "/recovery";
  QDir().mkpath(folder);
  const std::string outside = EditorWork();
  WriteBytes(top.path() + "/outside.lrec", QByteArray::fromStdString(outside));
  for (const char* name : {"/7-1.editor.lrec", "/.8-1.editor.lrec", "/.mentes-9-1"}) {
    fs::create_symlink((top.path() + "/outside.lrec").toStdString(), (folder + name).toStdString());
  }
  WatchedKeeper watched(folder);
  EXPECT_EQ(watched.keeper.LeftOver(), QStringList());
  watched.WriteNew();
  for (const char* name : {"/7-1.editor.lrec", "/.8-1.editor.lrec", "/.mentes-9-1"}) {
    EXPECT_TRUE(fs::is_symlink((folder + name).toStdString())) << name;
  }
  // The outside file keeps its exact bytes, so no write went through a link.
  EXPECT_EQ(ReadBytes(top.path() + "/outside.lrec").toStdString(), outside);
}

TEST(RecoveryFolderCheck, a_failed_write_is_said_once_and_tried_again) {
  QTemporaryDir top;
  const QString folder = top.path() + "/recovery";
  WatchedKeeper watched(folder);
  // The first write, at stamp 2, happens before any limit, leaving a good file to keep.
  watched.WriteNew();
  // A file size limit stands in for a full disk (for any user).
  struct rlimit saved {};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // With SIGXFSZ ignored, a write past the file size limit fails with an error instead of killing
  // the test process.
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = saved;
  // 16 bytes has to be smaller than an encoded file for the writes at stamps 3 and 4 to fail, as
  // the test expects.
  limited.rlim_cur = 16;
  ::setrlimit(RLIMIT_FSIZE, &limited);
  watched.WriteNew();
  // Stamps 3 and 4 both fail, but only one message is expected for the two failures.
  watched.WriteNew();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(watched.told, QStringList{"Helyreállítás|A helyreállítási mappa nem használható: " + folder +
                                      "|A file túl nagy. A nem mentett munkáról most nem tudok helyreállítási file-t "
                                      "írni."});
  // The last good file stays, and the next write after the failures goes through.
  const auto writtenText = [&top] {
    const std::vector<fs::path> files = WorkFilesUnder(top.path().toStdString());
    // Any file count other than one is returned as a string that shows up in the failed
    // comparison, instead of reading a file.
    if (files.size() != 1) return std::string("files: ") + std::to_string(files.size());
    return DecodeRecovery(ReadBytes(QString::fromStdString(files.front().string())).toStdString())
        ->sides[0]
        .rows[0]
        .Szoveg;
  };
  // Still stamp 2: the failed writes neither replaced nor removed the last good file.
  EXPECT_EQ(writtenText(), "változat 2");
  watched.WriteNew();
  // Stamp 5 is written once the limit is lifted, and the message count stays at one, so the
  // successful retry reports nothing.
  EXPECT_EQ(writtenText(), "változat 5");
  EXPECT_EQ(watched.told.size(), 1);
}

// The lock of a crashed session is taken over, and so written anew, while its work is offered.
TEST(RecoveryFolderCheck, the_lock_taken_over_from_a_crashed_session_stays_the_owners_alone) {
  QTemporaryDir top;
  const QString folder = top.path() + "/recovery";
  QDir().mkpath(folder);
  ::chmod(folder.toLocal8Bit().constData(), 0700);
  WriteBytes(folder + "/3-1.editor.lrec", QByteArray::fromStdString(EditorWork()));
  WriteBytes(folder + "/3-1.lock", "999999999\nlumora\n");  // no such process
  ::chmod((folder + "/3-1.lock").toLocal8Bit().constData(), 0600);
  // Building the keeper and calling LeftOver is all it takes for the dead session's lock to be
  // taken over.
  RecoveryKeeper keeper(folder);
  ASSERT_EQ(keeper.LeftOver(), QStringList{folder + "/3-1.editor.lrec"});
  ASSERT_TRUE(QFile::exists(folder + "/3-1.lock"));
  EXPECT_NE(ReadBytes(folder + "/3-1.lock"), "999999999\nlumora\n");  // taken: this process's now
  // The rewritten lock keeps the owner-only mode 0600.
  EXPECT_EQ(ModeOf(folder + "/3-1.lock"), 0600u);
}

TEST(RecoveryFolderCheck, a_file_too_large_for_any_table_is_damaged_without_being_read) {
  QTemporaryDir top;
  const QString folder = top.path() + "/recovery";
  QDir().mkpath(folder);
  const QString huge = folder + "/4-1.editor.lrec";
  WriteBytes(huge, QByteArray::fromStdString(EditorWork()));
  ASSERT_EQ(::truncate(huge.toLocal8Bit().constData(), off_t{6} << 30), 0);  // sparse: 6 GiB of zeros
  RecoveryKeeper keeper(folder);
  ASSERT_EQ(keeper.LeftOver(), QStringList{huge});
  const auto started = std::chrono::steady_clock::now();
  // The Damaged verdict must come within a second, which the test takes as showing that the 6 GiB
  // of content is not read.
  EXPECT_EQ(keeper.Read(huge).status, RecoveryRead::Status::Damaged);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

// Of four files left in the folder, two are expected to be offered: the complete temporary and the
// dot-named replacement. The cut temporary and the file that was being replaced are not offered,
// and after both offers are refused no file remains.
TEST_F(Recovery, what_a_write_cut_short_left_under_a_temporary_name_is_offered_or_removed) {
  const auto work = [](const std::string& path) {
    SubtitleTable table = TableWith(EditedRows());
    return EncodeRecovery(RecoveryWindow::Editor, {{path, TextEncoding::Windows1250, TimingMode::Time, true, &table}});
  };
  LeaveFile(".mentes-5084-1", work("/x/a.srt"));  // linked, not yet renamed
  const std::string damaged = work("/x/d.srt");
  // Half of an encoded file under a temporary name, as a write cut short leaves it; it is neither
  // offered nor kept.
  LeaveFile(".mentes-5084-2", damaged.substr(0, damaged.size() / 2));
  LeaveFile("9-1.editor.lrec", work("/x/old.srt"));
  LeaveFile(".9-1.editor.lrec", work("/x/new.srt"));  // was to replace the one above
  // Both offers are refused, so each piece of work is given up.
  modal_.Press("Bmegse");
  modal_.Press("Bmegse");
  Start();
  QStringList offered = modal_.Messages();
  // Sorted because the test does not fix the order in which the two offers are made.
  offered.sort();
  EXPECT_EQ(offered, QStringList({"Helyreállítás|kerdes|A program legutóbb nem mentett változásokkal állt le: "
                                  "a.srt|Visszaállítsam?",
                                  "Helyreállítás|kerdes|A program legutóbb nem mentett változásokkal állt le: "
                                  "new.srt|Visszaállítsam?"}));
  EXPECT_EQ(Files(), QStringList());
}

TEST_F(Recovery, a_damaged_file_whose_aside_name_is_taken_gets_a_free_one_and_is_not_offered_again) {
  const std::string good = EditorWork();
  // Without its first byte the file cannot be decoded as recovery work.
  LeaveFile("5-1.editor.lrec", good.substr(1));
  // A folder already takes the .damaged name, so the damaged file has to go to the next free name,
  // .damaged-2.
  QDir().mkpath(QDir(folder_).filePath("5-1.editor.lrec.damaged"));
  modal_.Press("Bok");
  Start();
  EXPECT_EQ(modal_.Messages(), QStringList{"Helyreállítás|info|Egy helyreállítási file sérült, nem tudom "
                                           "visszaállítani.|Megtartottam: " +
                                           QDir(folder_).filePath("5-1.editor.lrec.damaged-2")});
  EXPECT_TRUE(RecoveryFiles().isEmpty());
  // A fresh keeper on the same folder shows that the file put aside is not taken for a left-over.
  RecoveryKeeper next(folder_);
  EXPECT_TRUE(next.LeftOver().isEmpty());
}

TEST_F(Recovery, a_file_the_user_cannot_read_is_said_why_and_stays_to_be_offered_when_it_can_be_read) {
  const QString path = QDir(folder_).filePath("5-1.editor.lrec");
  LeaveFile("5-1.editor.lrec", EditorWork());
  ::chmod(path.toLocal8Bit().constData(), 0);
  const AsOrdinaryUser user(dir_.path().toStdString());
  modal_.Press("Bok");
  Start();
  EXPECT_EQ(modal_.Messages(), QStringList{"Helyreállítás|hiba|Egy helyreállítási file nem olvasható: " + path +
                                           "|Nincs jogosultság a file eléréséhez. A helyén hagytam."});
  EXPECT_EQ(RecoveryFiles(), QStringList{"5-1.editor.lrec"});
  // The next start, once the permission is mended.
  app_.reset();
  // Dropping the app and the keeper leaves the folder as the next start would find it.
  keeper_.reset();
  ::chmod(path.toLocal8Bit().constData(), 0600);
  RecoveryKeeper next(folder_);
  ASSERT_EQ(next.LeftOver(), QStringList{path});
  EXPECT_EQ(next.Read(path).status, RecoveryRead::Status::Read);
}

}  // namespace
}  // namespace lumora::testing
