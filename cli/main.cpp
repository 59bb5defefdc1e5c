// lumora-cli: reads, checks and converts subtitle files with the editor's own core.
#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "subtitle/file_io.h"
#include "subtitle/system_error_text.h"
#include "subtitle/visible_text.h"

namespace {

using lumora::cli::Command;

constexpr std::string_view kExitStatuses =
    "Kilépési kódok: 0 rendben, 1 a file nem olvasható vagy nem írható (vagy a kimenet nem\n"
    "írható), 2 hibás használat, 3 a beolvasás hibás sornál megállt, 4 a file-ban nincs\n"
    "felismerhető felirat, 5 a lint szabályt sértő sort talált.\n";

void PrintOverview(std::ostream& out) {
  out << "lumora-cli: a Lumora feliratszerkesztő parancssori eszköze.\n\n"
         "Használat: lumora-cli PARANCS ARGUMENTUMOK\n\nParancsok:\n";
  for (const Command& c : lumora::cli::AllCommands()) {
    std::string head = std::string(c.name) + " " + std::string(c.arguments);
    head.resize(std::max<std::size_t>(head.size() + 2, 16), ' ');
    out << "  " << head << c.summary << '\n';
  }
  out << "\nEgy parancs leírása: lumora-cli PARANCS --help\n"
         "A \"--\" után minden szó file neve, akkor is, ha \"-\"-lel kezdődik.\n"
      << kExitStatuses;
}

void PrintUsage(std::ostream& out, const Command& c) {
  out << "Használat: lumora-cli " << c.name << ' ' << c.arguments << '\n';
}

// The exit status once what went to standard output has arrived: a full disk or a closed
// stream turns any run into a failure, as the output is lost.
int WithOutputChecked(int status, bool outputOpen) {
  std::cout.flush();
  if (outputOpen && std::cout) return status;
  const int error = errno;  // of the write that failed: nothing was written after it
  std::cerr << "Hiba\nNem sikerült kiírni az eredményt a szabványos kimenetre.\n"
            << (outputOpen ? lumora::SystemErrorText(error) : "A szabványos kimenet le van zárva.") << '\n';
  return lumora::cli::kCannotReadOrWrite;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) {
    PrintOverview(std::cerr);
    return lumora::cli::kWrongUsage;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintOverview(std::cout);
    return lumora::cli::kDone;
  }
  for (const Command& c : lumora::cli::AllCommands()) {
    if (args[0] != c.name) continue;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Help is asked for right after the command; anywhere else "-h" is a file's name or an
    // option's value, and a run that quietly printed help in place of its work would look done.
    if (!rest.empty() && (rest[0] == "--help" || rest[0] == "-h")) {
      PrintUsage(std::cout, c);
      std::cout << '\n' << c.help << lumora::cli::EncodingOptionsHelp(c) << '\n' << kExitStatuses;
      return lumora::cli::kDone;
    }
    const auto arguments = lumora::cli::ParseArguments(c, rest, std::cerr);
    if (!arguments) {
      PrintUsage(std::cerr, c);
      return lumora::cli::kWrongUsage;
    }
    return c.run(*arguments, {std::cout, std::cerr});
  }
  std::cerr << "Ismeretlen parancs: " << lumora::VisibleText(args[0]) << "\n\n";
  PrintOverview(std::cerr);
  return lumora::cli::kWrongUsage;
}

}  // namespace

int main(int argc, char** argv) {
  // Before any file is opened, so that none takes the number of a closed standard stream.
  const bool outputOpen = lumora::file_io::ReserveStandardDescriptors();
  std::ios::sync_with_stdio(false);
  return WithOutputChecked(Run(std::vector<std::string>(argv + 1, argv + argc)), outputOpen);
}
