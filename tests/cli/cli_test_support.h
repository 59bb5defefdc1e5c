#pragma once
// lumora-cli run as a user runs it: a real process, its output streams and its exit status.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/subtitle/file_test_support.h"

namespace lumora {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

class Cli : public ::testing::Test {
 protected:
  testing_files::TempDir dir;

  /// Runs lumora-cli; its standard output goes to a file unless stdoutTo redirects it (">&-").
  CliRun Call(const std::string& arguments, const std::string& stdoutTo = "") {
    const std::string out = dir.File("stdout.txt");
    const std::string err = dir.File("stderr.txt");
    const std::string command = std::string("'") + LUMORA_CLI + "' " + arguments + " " +
                                (stdoutTo.empty() ? ">'" + out + "'" : stdoutTo) + " 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = testing_files::ReadBytes(out);
    run.err = testing_files::ReadBytes(err);
    return run;
  }
  std::string Quoted(const std::string& path) { return "'" + path + "'"; }
};

}  // namespace lumora
