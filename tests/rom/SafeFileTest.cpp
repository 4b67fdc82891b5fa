// Opening odd files and saving so that the user keeps a complete copy and the file keeps its
// identity: reasons for refused opens, owner/mode/links/trailing bytes, failed and interrupted
// saves, and kills during saves on both write paths.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "RomFixture.h"
#include "rom/AtomicFile.h"
#include "rom/RomImage.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::RomFixture;
using test::TemporaryFolder;
using test::WriteBytesToFile;

// Root ignores permission bits, so the unreadable-file case is skipped and the owner test switches
// to another user's ids when the effective user id is 0.
bool IsRoot() {
  return ::geteuid() == 0;
}

// Names in `folder` (the state folder's content counted separately).
std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  std::error_code error;
  // Iterator errors go into `error` instead of throwing, so a folder that does not exist yet gives
  // an empty set; Backups() relies on this before any backup folder was made.
  for (const auto& entry : fs::directory_iterator(folder, error)) names.insert(entry.path().filename().string());
  return names;
}

// Each test gets a temporary folder with "files" for the images and "state" as XDG_STATE_HOME, so
// backups land where Backups() looks for them.
class SafeFileTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
  std::string stateHome = folder.File("state");
  std::string files = folder.File("files");
  std::string oldStateHome;
  bool hadStateHome = false;

  // The old XDG_STATE_HOME is kept before the override so TearDown can restore it, or unset it if
  // there was none; later tests in the same process would otherwise use this test's temporary
  // folder.
  void SetUp() override {
    if (const char* value = std::getenv("XDG_STATE_HOME")) {
      hadStateHome = true;
      oldStateHome = value;
    }
    ::setenv("XDG_STATE_HOME", stateHome.c_str(), 1);
    fs::create_directories(files);
  }
  void TearDown() override {
    if (hadStateHome)
      ::setenv("XDG_STATE_HOME", oldStateHome.c_str(), 1);
    else
      ::unsetenv("XDG_STATE_HOME");
    std::error_code error;
    // Gives the owner full rights on the files folder again so the temporary folder can be
    // removed; the error code keeps a failure here from throwing in TearDown.
    fs::permissions(files, fs::perms::owner_all, error);
  }

  std::string File(const std::string& name) const { return files + "/" + name; }
  std::string Write(const std::string& name, const std::string& bytes) {
    WriteBytesToFile(File(name), bytes);
    return File(name);
  }
  std::set<std::string> Backups() const { return NamesIn(stateHome + "/brickwright/backups"); }
};

// "Never blocks" matters for the FIFO: opening it for reading with no writer would wait forever,
// so these cases finish only if a path is refused without being read.
TEST_F(SafeFileTest, OpeningWhatIsNoImageSaysWhatIsWrongAndNeverBlocks) {
  std::string fifo = File("pipe.nes");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(File("folder.nes"));
  std::string unreadable = Write("unreadable.nes", RomFixture().FileBytes());
  fs::permissions(unreadable, fs::perms::none);
  // Two links pointing at each other make path resolution fail with a loop rather than a missing
  // file.
  fs::create_symlink("loop-b.nes", File("loop-a.nes"));
  fs::create_symlink("loop-a.nes", File("loop-b.nes"));
  fs::create_symlink("gone.nes", File("dangling.nes"));
  std::string large = File("large.nes");
  // The file is grown one byte past MAX_IMAGE_FILE_SIZE, so only its size can cause the refusal.
  fs::resize_file(Write("large.nes", RomFixture().FileBytes()), MAX_IMAGE_FILE_SIZE + 1);

  struct Case {
    std::string path;
    RomFileError error;
    bool skipAsRoot;
  } cases[] = {
      {fifo, RomFileError::NotRegularFile, false},
      {"/dev/null", RomFileError::NotRegularFile, false},
      {File("folder.nes"), RomFileError::IsDirectory, false},
      {unreadable, RomFileError::NoPermission, true},
      {File("loop-a.nes"), RomFileError::SymlinkLoop, false},
      {File("dangling.nes"), RomFileError::DanglingLink, false},
      {File("missing.nes"), RomFileError::FileNotFound, false},
      {large, RomFileError::TooLarge, false},
  };
  std::set<std::string> texts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.skipAsRoot && IsRoot()) continue;  // root reads every file
    RomFileResult result = OpenWorkspaceImage(*ws, c.path);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, c.error);
    EXPECT_FALSE(ws->rom.loaded);
    texts.insert(RomFileErrorText(result.error));
    // The CHR import reads files the same way.
    RomImage loaded;
    // The target image is marked loaded, so across the cases only the path differs.
    loaded.loaded = true;
    UndoSnapshot undo;
    EXPECT_EQ(ImportChrRom(loaded, undo, c.path, true).error, c.error);
  }
  // Eight cases but the FIFO and /dev/null share NotRegularFile, giving seven distinct messages;
  // as root the unreadable case is skipped, leaving six.
  EXPECT_EQ(texts.size(), IsRoot() ? 6u : 7u) << "each reason has its own message";
}

// Each case edits CPU $8000, which lies at file offset 16 right after the 16-byte header, saves
// over the same path, then runs the case's own check of what the save had to keep.
TEST_F(SafeFileTest, SaveKeepsModeLinksAndTrailingBytes) {
  const std::string trailing = "TITLE BLOCK\x00\xff tail bytes";
  struct Case {
    const char* name;
    std::function<std::string()> prepare;  // makes the file, returns the path given to the save
    std::function<void(const std::string& target)> check;
  } cases[] = {
      {"mode",
       [&] {
         std::string path = Write("mode.nes", RomFixture().FileBytes());
         fs::permissions(path, fs::perms(0640));
         return path;
       },
       [](const std::string& path) { EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640)); }},
      {"symbolic link",
       [&] {
         Write("target.nes", RomFixture().FileBytes());
         fs::create_symlink("target.nes", File("link.nes"));
         return File("link.nes");
       },
       [&](const std::string&) {
         EXPECT_TRUE(fs::is_symlink(File("link.nes")));
         // The link stays a link and the edited byte lands in the file it points to.
         EXPECT_EQ(uint8_t(ReadFileBytes(File("target.nes"))[16]), 0x5A);
       }},
      {"hard link",
       [&] {
         std::string path = Write("first.nes", RomFixture().FileBytes());
         fs::create_hard_link(path, File("second.nes"));
         return path;
       },
       [&](const std::string& path) {
         // A count of 2 shows the save rewrote the shared file instead of putting a new file under
         // one name.
         EXPECT_EQ(fs::hard_link_count(path), 2u);
         EXPECT_EQ(ReadFileBytes(File("second.nes")), ReadFileBytes(path)) << "both names share the content";
       }},
      {"trailing bytes",
       [&] { return Write("trailing.nes", RomFixture().FileBytes() + trailing); },
       [&](const std::string& path) {
         std::string bytes = ReadFileBytes(path);
         // 40976 is the 16-byte header plus 40960 image bytes; whatever follows them must come
         // back unchanged.
         ASSERT_EQ(bytes.size(), 40976u + trailing.size());
         EXPECT_EQ(bytes.substr(40976), trailing);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = c.prepare();
    ASSERT_TRUE(OpenWorkspaceImage(*ws, path).ok);
    ws->rom.cpuSpace[0x8000] = 0x5A;
    ASSERT_TRUE(SaveRomImage(ws->rom, path));
    EXPECT_EQ(uint8_t(ReadFileBytes(path)[16]), 0x5A);
    c.check(path);
  }
  std::set<std::string> expected = {"mode.nes", "target.nes", "link.nes", "first.nes", "second.nes", "trailing.nes"};
  EXPECT_EQ(NamesIn(files), expected) << "no temporary names are left";
  // A completed save leaves no backup behind.
  EXPECT_TRUE(Backups().empty());
}

TEST_F(SafeFileTest, SaveAsThroughADanglingLinkCreatesItsTarget) {
  std::string source = Write("game.nes", RomFixture().FileBytes());
  ASSERT_TRUE(OpenWorkspaceImage(*ws, source).ok);
  fs::create_symlink("made-later.nes", File("link.nes"));
  ASSERT_TRUE(SaveRomImage(ws->rom, File("link.nes")));
  EXPECT_TRUE(fs::is_symlink(File("link.nes")));
  // Saving through a link whose target does not exist creates the target and leaves the link in
  // place.
  EXPECT_EQ(ReadFileBytes(File("made-later.nes")), RomFixture().FileBytes());
}

TEST_F(SafeFileTest, SaveKeepsOwnerAndGroup) {
  std::string path = Write("owned.nes", RomFixture().FileBytes());
  uid_t owner = ::geteuid();
  gid_t group = ::getegid();
  if (IsRoot()) {
    // Another user's file stays theirs when root saves it.
    owner = 65534;
    group = 65534;
  } else {
    // A user may give a file any group they belong to; without a second group there is nothing
    // that a save could change.
    gid_t groups[64];
    // getgroups fills at most 64 entries; the first group other than the effective one is the one
    // the save must preserve.
    int count = ::getgroups(64, groups);
    for (int i = 0; i < count; ++i) {
      if (groups[i] != group) {
        group = groups[i];
        break;
      }
    }
    if (group == ::getegid()) GTEST_SKIP() << "needs root or a second group";
  }
  // Owner and group are set before opening, so the check after the save compares against what the
  // file had.
  ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
  ASSERT_TRUE(OpenWorkspaceImage(*ws, path).ok);
  ws->rom.cpuSpace[0x8000] = 0x5A;
  ASSERT_TRUE(SaveRomImage(ws->rom, path));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, owner);
  EXPECT_EQ(info.st_gid, group);
  EXPECT_EQ(uint8_t(ReadFileBytes(path)[16]), 0x5A);
}

// Only a name made of a dot, the file's own name, ".bw-" and a six-character suffix counts as a
// stale temporary; a longer suffix, a missing "bw-" or another file's name is left alone.
TEST_F(SafeFileTest, OurStaleTemporariesGoAtTheNextSaveAndNothingElse) {
  std::string path = Write("game.nes", RomFixture().FileBytes());
  Write(".game.nes.bw-Ab3xYz", "left by a killed save");
  Write(".game.nes.bw-toolong1", "not ours");
  Write(".game.nes.Ab3xYz", "not ours");
  Write(".other.nes.bw-Ab3xYz", "another file's");
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  std::set<std::string> expected = {"game.nes", ".game.nes.bw-toolong1", ".game.nes.Ab3xYz", ".other.nes.bw-Ab3xYz"};
  EXPECT_EQ(NamesIn(files), expected);
}

// Ignores SIGXFSZ and limits the size of files this process writes, for the scope.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored so that crossing the limit makes the write fail instead of killing the test
  // process; only the soft limit changes, the hard limit is copied from the old value.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &mOld);
    mOldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = mOld;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the old limit and handler so later tests can write files of any size.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &mOld);
    ::signal(SIGXFSZ, mOldHandler);
  }

 private:
  rlimit mOld{};
  sighandler_t mOldHandler;
};

// The limit of the old size plus 100 bytes lets the write start but stops it before the 4096 extra
// bytes are written; the hard link in the second round makes it the in-place case.
TEST_F(SafeFileTest, AFailedWriteKeepsTheOldContentOnBothPaths) {
  const std::string old = RomFixture().FileBytes();
  const std::string bigger = old + std::string(4096, '\x77');
  for (bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "in place" : "by rename");
    std::string path = Write(inPlace ? "linked.nes" : "plain.nes", old);
    if (inPlace) fs::create_hard_link(path, File("linked-too.nes"));
    bool saved;
    {
      // The block scope lifts the limit before the checks, so only the save runs under it.
      FileSizeLimit limit(old.size() + 100);
      saved = WriteFileAtomically(path, bigger);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_TRUE(Backups().empty()) << "a restored file needs no backup";
  }
  std::set<std::string> expected = {"plain.nes", "linked.nes", "linked-too.nes"};
  EXPECT_EQ(NamesIn(files), expected);
}

TEST_F(SafeFileTest, AnInterruptedInPlaceSaveIsOfferedBackUntilResolved) {
  const std::string old = RomFixture().FileBytes();
  const std::string meant = RomFixture().Poke(0x8000, {0x5A}).FileBytes();
  std::string path = Write("game.nes", old);
  auto leaveBackup = [&] {
    // The backup is named after the target path and the 16 zero-padded hex digits of the hash of
    // the content that was being written, which lets the lookup tell a finished save from an
    // unfinished one.
    std::string backup = StateFileFor("backups", path, "-" + [&] {
      char hex[17];
      std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(ContentHash(meant)));
      return std::string(hex);
    }() + ".nes");
    fs::create_directories(fs::path(backup).parent_path());
    WriteBytesToFile(backup, old);
    return backup;
  };

  // A kill in the middle of the overwrite: part new, part old (here cut short).
  std::string backup = leaveBackup();
  // A file cut at 20000 bytes matches neither content, so the backup must be offered.
  WriteBytesToFile(path, meant.substr(0, 20000));
  std::optional<std::string> found = FindInterruptedSave(path);
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, backup);
  EXPECT_EQ(FindInterruptedSave(File("other.nes")), std::nullopt) << "named after its own file";
  ASSERT_TRUE(RestoreInterruptedSave(path, *found));
  EXPECT_EQ(ReadFileBytes(path), old);
  EXPECT_TRUE(Backups().empty());

  // A kill after the overwrite finished, before the backup went: nothing to offer.
  leaveBackup();
  WriteBytesToFile(path, meant);
  // The file now holds exactly the content named in the backup, so the save counts as finished and
  // its backup is removed instead of offered.
  EXPECT_EQ(FindInterruptedSave(path), std::nullopt);
  EXPECT_TRUE(Backups().empty());

  // Declined: the backup goes.
  found = (leaveBackup(), WriteBytesToFile(path, "cut"), FindInterruptedSave(path));
  ASSERT_TRUE(found);
  DiscardInterruptedSave(*found);
  EXPECT_EQ(FindInterruptedSave(path), std::nullopt);
}

// Kills a child process that saves over and over, alternating two contents, at random moments;
// the user must always keep a complete copy: the file is one of the two, or the backup that the
// next open offers is. Nothing but the file is left behind once the next save ran. A handful of
// kills per path by default; BRICKWRIGHT_SAVE_KILLS sets more for a long check.
TEST_F(SafeFileTest, KillsDuringSavesNeverCostTheUserACompleteCopy) {
  int kills = 5;
  // atoi gives 0 for unparsable text, which max raises to at least one kill.
  if (const char* text = std::getenv("BRICKWRIGHT_SAVE_KILLS")) kills = std::max(1, std::atoi(text));
  // The 300000 extra bytes make each save long enough that most random kills land inside one.
  const std::string first = RomFixture().FileBytes() + std::string(300000, 'a');
  const std::string second = RomFixture().Poke(0x8000, {0x5A}).FileBytes() + std::string(300000, 'b');
  // A fixed seed repeats the same sleep times on every run.
  std::mt19937 random(12345);
  for (bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "in place" : "by rename");
    std::string path = Write(inPlace ? "linked.nes" : "plain.nes", first);
    if (inPlace) fs::create_hard_link(path, File("linked-too.nes"));
    std::set<std::string> expected = NamesIn(files);
    int interrupted = 0;
    for (int kill = 0; kill < kills; ++kill) {
      pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // The child never leaves this loop; only the SIGKILL ends it, and it alternates starting
        // with the second content.
        for (int i = 0;; ++i) WriteFileAtomically(path, i % 2 ? first : second);
      }
      // Waits 0 to 19999 microseconds before the kill.
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
      ::kill(child, SIGKILL);
      int status = 0;
      ::waitpid(child, &status, 0);

      std::string now = ReadFileBytes(path);
      // Anything other than one of the two complete contents is a torn file, which only the
      // in-place path may leave and only with a backup holding a complete copy.
      if (now != first && now != second) {
        ++interrupted;
        ASSERT_TRUE(inPlace) << "the rename path never leaves a partial file";
        std::optional<std::string> backup = FindInterruptedSave(path);
        ASSERT_TRUE(backup) << "a partial file always has its backup";
        std::string kept = ReadFileBytes(*backup);
        EXPECT_TRUE(kept == first || kept == second);
        ASSERT_TRUE(RestoreInterruptedSave(path, *backup));
        now = ReadFileBytes(path);
        EXPECT_TRUE(now == first || now == second);
      }
      if (inPlace) {
        // On the in-place path both names share the data, so the second name must read the same
        // bytes after any kill or restore.
        EXPECT_EQ(ReadFileBytes(File("linked-too.nes")), now) << "the hard link holds";
      }
      // A fresh save removes the killed save's temporary, and the lookup removes backups of
      // finished saves, so only the original names remain.
      ASSERT_TRUE(WriteFileAtomically(path, first));
      FindInterruptedSave(path);  // what the next open does: finished saves' backups go
      EXPECT_EQ(NamesIn(files), expected);
      EXPECT_TRUE(Backups().empty());
    }
    // The bracketed prefix lines the summary up with the test runner's own output.
    std::printf("[          ] %s: %d kills, %d left a partial file restored from its backup\n",
                inPlace ? "in place" : "by rename", kills, interrupted);
  }
}

}  // namespace
}  // namespace bw
