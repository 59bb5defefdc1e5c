// The encodings found for the real-world files of the shared corpus, against the true encoding
// its MANIFEST.tsv gives for each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "subtitle/text_encoding.h"
#include "subtitle/text_lines.h"
#include "tests/subtitle/file_test_support.h"

namespace lumora {
namespace {

const std::filesystem::path kCorpus = LUMORA_SHARED_CORPUS;

// Files the program reads otherwise than their true encoding, and why.
const std::map<std::string, std::string> kKnownMisreads = {
    {"files/srt/juvo_cp1252.srt",
     "a chart of every Windows-1252 letter, no words: uchardet gives no answer, Windows-1250 stays"},
};

std::string Decoded(const std::string& bytes, TextEncoding codePage) {
  std::string text;
  AppendSingleByteAsUtf8(text, bytes, codePage);
  return text;
}

TEST(Corpus, every_file_reads_in_its_true_encoding_or_one_that_gives_the_same_text) {
  if (!std::filesystem::exists(kCorpus / "MANIFEST.tsv")) GTEST_SKIP() << "no corpus at " << kCorpus;
  std::ifstream manifest(kCorpus / "MANIFEST.tsv");
  std::string line;
  std::getline(manifest, line);  // the column names
  int checked = 0;
  while (std::getline(manifest, line)) {
    std::vector<std::string> columns;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) columns.push_back(field);
    ASSERT_GE(columns.size(), 3u) << line;
    const std::string& file = columns[0];
    const std::string& truth = columns[2];
    const std::string path = (kCorpus / file).string();
    TextLineReader reader(path);
    if (truth == "utf_32") {
      EXPECT_FALSE(reader.Scan()) << file;
      continue;
    }
    ASSERT_TRUE(reader.Scan()) << file;
    const TextEncoding found = reader.Result().encoding;
    const std::string bytes = testing_files::ReadBytes(path);
    ++checked;
    if (truth == "utf_8") {
      EXPECT_EQ(found, TextEncoding::Utf8) << file;
    } else if (truth == "utf_8_sig") {
      EXPECT_EQ(found, TextEncoding::Utf8Bom) << file;
    } else if (truth == "utf_16") {
      EXPECT_EQ(found, bytes.starts_with("\xFF\xFE") ? TextEncoding::Utf16LE : TextEncoding::Utf16BE) << file;
    } else if (truth == "ascii") {
      EXPECT_EQ(found, TextEncoding::Windows1250) << file;
    } else if (truth == "cp1250" || truth == "cp1252") {
      const TextEncoding page = truth == "cp1250" ? TextEncoding::Windows1250 : TextEncoding::Windows1252;
      ASSERT_TRUE(IsSingleByte(found)) << file;
      // A file whose only bytes above ASCII are signs both code pages share reads the same in either.
      const bool sameText = Decoded(bytes, found) == Decoded(bytes, page);
      EXPECT_EQ(sameText, !kKnownMisreads.contains(file)) << file << ": read as " << EncodingName(found);
    } else {
      // Cyrillic, Arabic, Chinese: no code page the program reads; kept as Windows-1250 bytes.
      EXPECT_EQ(found, TextEncoding::Windows1250) << file;
    }
  }
  EXPECT_GT(checked, 90);
}

}  // namespace
}  // namespace lumora
