// ostrilo-convert: the conversions of Ostrilo on the command line, through the
// very routines the windows call.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/Run.h"
#include "cli/TextRun.h"

int main(int argc, char** argv) {
  const std::vector<std::string> Args = SetUpConsole(argc, argv);
  try {
    const TArguments Arguments = ParseArguments(Args);
    switch (Arguments.Action) {
      case TArguments::TAction::Help:
        std::fputs(HelpText().c_str(), stdout);
        return 0;
      case TArguments::TAction::Version:
        std::puts("ostrilo-convert " OSTRILO_VERSION);
        return 0;
      case TArguments::TAction::Convert:
        break;
    }
    if (Arguments.Subcommand == TSubcommand::Text) return RunText(Arguments);
    const auto Converter = MakeConverter(Arguments);
    const char* Command = SubcommandName(Arguments.Subcommand);
    return Arguments.Operands.empty() ? RunOnStandardInput(Command, *Converter)
                                      : RunOnOperands(Command, *Converter, Arguments.Operands);
  } catch (const EUsageError& Error) {
    std::fprintf(stderr, "ostrilo-convert: %s\nTry 'ostrilo-convert --help' for more information.\n",
                 Error.what());
    return 2;
  } catch (const std::exception& Error) {
    std::fprintf(stderr, "ostrilo-convert: %s\n", Error.what());
    return 1;
  }
}
