/*
 * Checks all the strings first and plays them afterwards, so a mistake in the last one is reported
 * before the first one sounds. The check keeps only the strings, and the music service is given
 * the same text again to play.
 */
#include "app/txw/commands/play.h"

#include "app/txw/command.h"
#include "app/txw/option_parsing.h"
#include "platform/music/music_macro.h"
#include "platform/services/music.h"

namespace txwcmd {

std::vector<std::string> ParsePlay(const std::vector<std::string>& args) {
  // The table is empty, so an argument such as -C is an unknown option; a string that begins with
  // "-" has to come after "--".
  const std::vector<std::string> tunes = OptionTable().Parse(args);
  if (tunes.empty()) throw UsageError{"expected at least one STRING of music"};
  pc::MusicSettings settings;
  for (const std::string& tune : tunes) {
    const pc::ParsedTune parsed = pc::ParseMusic(tune, settings);
    if (parsed.error) {
      throw UsageError{Quoted(tune) + ", position " + std::to_string(parsed.error->position) +
                       ": " + parsed.error->message};
    }
    settings = parsed.settings;
  }
  return tunes;
}

int RunPlay(const std::vector<std::string>& tunes) {
  for (const std::string& tune : tunes) svc::PlayMusic(tune);
  // Music still playing in the background ends with the program: wait for it.
  svc::PlayMusic("MF");
  return 0;
}

Command PlayCommand() {
  return {
      "play",
      "STRING...",
      R"(  play     plays each STRING of the music macro language in turn and exits 0 once it
           has played: notes A-G (# or + sharp, - flat, a length, dots), N0-N84, O0-O6,
           < and >, L1-L64, P or R pauses, T32-T255, MN, ML, MS, MF, MB. A mistake is
           reported with its position (exit status 2) before anything plays.
)",
      "",
      [](const std::vector<std::string>& args) {
        const std::vector<std::string> tunes = ParsePlay(args);
        // The false turns the mouse off for this command, which has no option to ask for it.
        return Program{[tunes] { return RunPlay(tunes); }, false};
      },
  };
}

}  // namespace txwcmd
