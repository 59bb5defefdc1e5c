// avi-fps: the frame rate the editor's "FPS érték AVI-ból" button takes from an AVI file.
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "film/avi_header.h"
#include "film/fps_match.h"
#include "subtitle/frame_rate.h"

namespace lumora::cli {

int AviFps(const Arguments& arguments, Streams streams) {
  const std::optional<AviRate> rate = ReadAviFrameRate(arguments.files[0]);
  if (!rate) {
    PrintMessage(streams.err, {"Sikertlen kísérlet!", MessageKind::hiba, "Hiba a file megnyitásakor!",
                               "Valami nincs rendben a file-lal!"});
    return kCannotReadOrWrite;
  }
  const std::string text = FrameRateText(rate->rate, rate->scale);
  // The combo as the program starts: no item added by an earlier file.
  const FpsMatch match = MatchFps(text, std::vector<std::string>(kFpsChoices.begin(), kFpsChoices.end()));
  if (match.kind == FpsMatch::Kind::Refuse) {
    PrintMessage(streams.err,
                 {"Sikertlen kísérlet!", MessageKind::hiba, "Ehhez a file-hoz nem tudok FPS-t rendelni!", ""});
    return kCannotReadOrWrite;
  }
  streams.out << text << '\n' << (match.kind == FpsMatch::Kind::Select ? match.item : "") << '\n';
  return kDone;
}

}  // namespace lumora::cli
