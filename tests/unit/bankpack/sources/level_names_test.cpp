// Which source is which level, from the files' names or the order given.
#include <fstream>
#include <gtest/gtest.h>

#include "bankpack/sources/level_names.h"
#include "packer_test_support.h"

namespace {

// Matching ignores case and folders, and a longer word such as "trivial" or "easy" counts as well
// as the three-letter one. Since the last part decides, "tri-eas.txt" is level 2, while
// "hard-disks.xml" ends in a word that is no level.
TEST(LevelNames, TheLastWordPartOfTheFileNameNamesTheLevel) {
  const struct {
    const char* path;
    // From 1 to 4, or 0 when the name tells no level.
    int level;
  } cases[] = {
      {"tri.txt", 1},           {"02-eas.txt", 2},      {"physics-har.txt", 4}, {"MED.TXT", 3},
      {"bank_trivial.txt", 1},  {"hard.txt", 4},        {"/home/tri/easy.txt", 2}, {"tri-eas.txt", 2},
      // Only a whole word part counts, only the last one, and only the file's own name.
      {"triangle.txt", 0},      {"measure.txt", 0},     {"/srv/har/level.txt", 0}, {"a.txt", 0},
      {"tri-state-logic.gift", 0}, {"hard-disks.xml", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelNamedBy(c.path), c.level) << c.path;
}

// A topic of the subject may hold a level's word; only the word alone names it.
TEST(LevelNames, ACategoryNamesALevelByItsWholeNameOrNumber) {
  const struct {
    const char* part;
    int level;
  } cases[] = {
      {"tri", 1}, {"Easy", 2}, {"MEDIUM", 3}, {"har", 4}, {"3", 3}, {"1", 1},
      {"Tri-state buffers", 0}, {"Medium access control", 0}, {"Hard disks", 0}, {"Level 3 - medium", 0},
      {"quiz 1", 0}, {"5", 0}, {"0", 0}, {"", 0},
  };
  // Unlike in a file name, a bare number counts here, but only from 1 to 4: "3" is level 3, "5"
  // and "0" are none.
  for (const auto& c : cases) EXPECT_EQ(LevelNamedByCategory(c.part), c.level) << c.part;
}

TEST(LevelNames, NamedFilesGoToTheirLevelsUnnamedOnesKeepTheirOrder) {
  // Given as levels 4, 1, 3, 2, so passing the arguments through unsorted would fail here.
  const LevelSources named = ResolveLevelSources({"x/4-har.txt", "x/tri.txt", "x/med.txt", "x/eas.txt"});
  ASSERT_FALSE(named.usageError) << *named.usageError;
  EXPECT_EQ(named.sources, InLevelOrder({"x/tri.txt", "x/eas.txt", "x/med.txt", "x/4-har.txt"}));

  // Names in falling order, so sorting them by name would show.
  const LevelSources unnamed = ResolveLevelSources({"d.txt", "c.txt", "b.txt", "a.txt"});
  ASSERT_FALSE(unnamed.usageError) << *unnamed.usageError;
  EXPECT_EQ(unnamed.sources, InLevelOrder({"d.txt", "c.txt", "b.txt", "a.txt"}));
}

TEST(LevelNames, ClashesMixesAndWrongCountsAreRefusedSayingWhich) {
  const struct {
    std::vector<std::string> arguments;
    // Only a part of the message, looked up with find, so the wording around it may change freely.
    const char* reason;
  } cases[] = {
      {{"tri.txt", "01-tri.txt", "med.txt", "har.txt"}, "\"tri.txt\" and \"01-tri.txt\" both name level 1 (tri)"},
      {{"tri.txt", "eas.txt", "notes.txt", "har.txt"}, "\"tri.txt\" names its level but \"notes.txt\" does not"},
      {{"tri.txt", "eas.txt", "tri-state.txt", "har.txt"},
       "\"tri.txt\" names its level but \"tri-state.txt\" does not"},
      {{"tri.txt", "eas.txt", "med.txt"}, "four source files are needed, one per level, or one folder; 3 given"},
      {{"no-such-folder"}, "\"no-such-folder\" is not a folder; give a folder or the four source files"},
  };
  for (const auto& c : cases) {
    const LevelSources sources = ResolveLevelSources(c.arguments);
    // Must be an ASSERT: the next line dereferences the optional, which is empty if the arguments
    // were taken.
    ASSERT_TRUE(sources.usageError) << c.reason;
    EXPECT_NE(sources.usageError->find(c.reason), std::string::npos) << *sources.usageError;
  }
}

// A file of another format that names no level tells each question's own.
TEST(LevelNames, FilesOfSeveralLevelsTellTheirQuestionsLevels) {
  const LevelSources one = ResolveLevelSources({"x/bank.gift"});
  ASSERT_FALSE(one.usageError) << *one.usageError;
  // Level 0 marks a place whose questions tell their own levels.
  EXPECT_EQ(one.sources, (std::vector<SourcePlace>{{"x/bank.gift", 0}}));

  // The result runs by level with the level 0 file last, whatever the order given. Levels 2 and 3
  // have no file here, which is no error because more.gift may hold them.
  const LevelSources mixed = ResolveLevelSources({"more.gift", "har.txt", "tri.gift"});
  ASSERT_FALSE(mixed.usageError) << *mixed.usageError;
  EXPECT_EQ(mixed.sources, (std::vector<SourcePlace>{{"tri.gift", 1}, {"har.txt", 4}, {"more.gift", 0}}));

  const struct {
    std::vector<std::string> arguments;
    // In the second case every file names its level, so nothing is left that could give level 3.
    // In the third, bank.gift could fill the gaps, but two files for one level are refused all the
    // same.
    const char* reason;
  } refused[] = {
      {{"notes.txt", "bank.gift"}, "\"notes.txt\" names no level; a .txt source holds one level"},
      {{"tri.gift", "eas.txt", "har.txt"}, "no source gives level 3 (med)"},
      {{"tri.gift", "01-tri.txt", "bank.gift"}, "\"tri.gift\" and \"01-tri.txt\" both name level 1 (tri)"},
  };
  for (const auto& c : refused) {
    const LevelSources sources = ResolveLevelSources(c.arguments);
    ASSERT_TRUE(sources.usageError) << c.reason;
    EXPECT_NE(sources.usageError->find(c.reason), std::string::npos) << *sources.usageError;
  }
}

// A check takes what it is given, however few levels; four unnamed .txt
// files still keep their order, one names no level.
TEST(LevelNames, FilesTakenAsGivenMayGiveFewerLevels) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<SourcePlace> places;
    const char* reason;  // empty when taken
  } cases[] = {
      {{"x/eas.txt"}, {{"x/eas.txt", 2}}, ""},
      {{"har.txt", "one.gift"}, {{"har.txt", 4}, {"one.gift", 0}}, ""},
      {{"d.txt", "c.txt", "b.txt", "a.txt"}, InLevelOrder({"d.txt", "c.txt", "b.txt", "a.txt"}), ""},
      {{"notes.txt"}, {}, "\"notes.txt\" names no level"},
      {{"tri.txt", "1-tri.txt"}, {}, "both name level 1 (tri)"},
      {{}, {}, "no source given"},
  };
  for (const auto& c : cases) {
    const LevelSources sources = ResolveLevelSources(c.arguments, LevelsWanted::AsGiven);
    // A refusal leaves the sources empty, so the refused cases list no places.
    EXPECT_EQ(sources.sources, c.places) << ::testing::PrintToString(c.arguments);
    // An empty reason is found in any message, so for the cases that are taken this line proves
    // nothing and the next one decides.
    EXPECT_NE(sources.usageError.value_or("").find(c.reason), std::string::npos) << sources.usageError.value_or("");
    EXPECT_EQ(sources.usageError.has_value(), *c.reason != 0);
  }
}

// A folder of one export holds every level in that one file; beside files
// named for levels, or beside a second export, it is no bank of its own.
TEST(LevelNames, AFolderHoldingOneExportGivesIt) {
  TempDirectory folder;
  const std::string dir = folder.Path().string();
  // The files can be empty because their names alone settle these cases. Each stream is a
  // temporary, closed at the end of its statement, so the file is there before the folder is read.
  std::ofstream(folder / "course.gift") << "";
  std::ofstream(folder / "notes.txt") << "";
  // The unnamed notes.txt is passed over and does not count against the single export.
  EXPECT_EQ(ResolveLevelSources({dir}).sources, (std::vector<SourcePlace>{{dir + "/course.gift", 0}}));
  std::ofstream(folder / "old.xml") << "";
  EXPECT_TRUE(ResolveLevelSources({dir}).usageError);
  std::filesystem::remove(folder / "old.xml");
  std::ofstream(folder / "eas.txt") << "";
  EXPECT_TRUE(ResolveLevelSources({dir}).usageError);
  // The same folder that was just refused is taken here: the file named for a level wins and
  // course.gift is left out.
  EXPECT_EQ(ResolveLevelSources({dir}, LevelsWanted::AsGiven).sources, (std::vector<SourcePlace>{{dir + "/eas.txt", 2}}));
}

// The files are made out of level order, and FORMAT.md, notes.txt and tri.txt~ must be passed over
// without a complaint.
TEST(LevelNames, AFolderGivesItsFourNamedTextFiles) {
  TempDirectory folder;
  for (const char* name : {"4-har.txt", "1-tri.txt", "3-med.txt", "2-eas.txt", "FORMAT.md", "notes.txt", "tri.txt~"}) {
    std::ofstream(folder / name) << "";
  }
  const std::string dir = folder.Path().string();
  const LevelSources sources = ResolveLevelSources({dir});
  ASSERT_FALSE(sources.usageError) << *sources.usageError;
  EXPECT_EQ(sources.sources,
            InLevelOrder({dir + "/1-tri.txt", dir + "/2-eas.txt", dir + "/3-med.txt", dir + "/4-har.txt"}));

  // The folder now has two faults, a second file for level 1 and none for level 3. The clash is
  // the one reported, so old-tri.txt has to go before the gap can be seen.
  std::ofstream(folder / "old-tri.txt") << "";
  std::filesystem::remove(folder / "3-med.txt");
  const LevelSources clash = ResolveLevelSources({dir});
  ASSERT_TRUE(clash.usageError);
  EXPECT_NE(clash.usageError->find("both name level 1 (tri)"), std::string::npos) << *clash.usageError;
  std::filesystem::remove(folder / "old-tri.txt");
  const LevelSources missing = ResolveLevelSources({dir});
  ASSERT_TRUE(missing.usageError);
  EXPECT_NE(missing.usageError->find("holds no source (.txt, .gift, .xml or .csv) named for level 3 (med)"), std::string::npos)
      << *missing.usageError;
}

}  // namespace
