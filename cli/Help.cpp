// The text of ostrilo-convert --help, made from its tables of subcommands
// and options.
#include <algorithm>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Subcommands.h"

namespace {

// Text with every line after the first indented by Indent blanks.
std::string Indented(const char* Text, std::size_t Indent) {
  std::string Result;
  for (const char* C = Text; *C; ++C) {
    Result += *C;
    if (*C == '\n') Result.append(Indent, ' ');
  }
  return Result;
}

// The usage line of Entry, wrapped before 80 columns.
std::string UsageLine(const TSubcommandEntry& Entry, bool First) {
  std::string Line = std::string(First ? "Usage: " : "       ") + "ostrilo-convert " + Entry.Name;
  const std::size_t Indent = Line.size() + 1;
  std::size_t LineStart = 0;
  const auto Add = [&](const std::string& Item) {
    if (Line.size() - LineStart + 1 + Item.size() > 79) {
      Line += '\n';
      LineStart = Line.size();
      Line.append(Indent - 1, ' ');
    }
    Line += ' ';
    Line += Item;
  };
  for (const TOptionEntry& Option : OptionTable()) {
    if (Takes(Option, Entry.Subcommand))
      Add(std::string("[") + Option.Name + (Option.Value ? std::string(" ") + Option.Value : "") + "]");
  }
  Add(std::string("[") + Entry.Operand + "...]");
  return Line + '\n';
}

}  // namespace

std::string HelpText() {
  const auto Subcommands = SubcommandTable();
  std::string Text;
  for (const TSubcommandEntry& Entry : Subcommands) Text += UsageLine(Entry, &Entry == &Subcommands.front());
  Text +=
      "       ostrilo-convert --help | --version\n"
      "\n"
      "Converts numbers with the routines of the Ostrilo desktop program. Without\n"
      "operands, reads one operand per line from standard input and writes one\n"
      "result per line.\n"
      "\n";
  std::vector<const TOptionEntry*> Described;
  for (const TSubcommandEntry& Entry : Subcommands) {
    std::string Name = Entry.Name;
    Name.resize(std::max<std::size_t>(Name.size() + 1, 9), ' ');
    Text += Name + Indented(Entry.Help, 9) + '\n';
    std::string Before;  // options described under an earlier subcommand
    for (const TOptionEntry& Option : OptionTable()) {
      if (!Takes(Option, Entry.Subcommand)) continue;
      if (std::find(Described.begin(), Described.end(), &Option) != Described.end()) {
        Before += (Before.empty() ? "" : ", ") + std::string(Option.Name);
        continue;
      }
      Described.push_back(&Option);
      std::string Head =
          std::string("  ") + Option.Name + (Option.Value ? std::string(" ") + Option.Value : "");
      // A head too wide for its column puts the help on the next line.
      Head = Head.size() + 2 > 25 ? Head + '\n' + std::string(25, ' ')
                                  : Head + std::string(25 - Head.size(), ' ');
      Text += Head + Indented(Option.Help, 25) + '\n';
    }
    if (!Before.empty()) {
      Before = "  " + Before;
      Before.resize(std::max<std::size_t>(Before.size() + 2, 25), ' ');
      Text += Before + "as above\n";
    }
  }
  Text +=
      "\n"
      "Examples:\n"
      "  ostrilo-convert words 82586.001          # ... eighty six point zero zero one\n"
      "  ostrilo-convert words --language sr-Cyrl 1234\n"
      "                                           # једна хиљада двеста тридесет четири\n"
      "  ostrilo-convert amount 1234.56           # ... thirty four dollars and fifty six cents\n"
      "  ostrilo-convert amount --language sr-Latn 0.22\n"
      "                                           # nula dinara i dvadeset dve pare\n"
      "  ostrilo-convert amount --style cheque 1  # one and 00/100 dollars\n"
      "  ostrilo-convert ordinal 21 100           # twenty first, one hundredth\n"
      "  ostrilo-convert ordinal --digits 112     # 112th\n"
      "  ostrilo-convert year 1984 2005           # nineteen eighty four, two thousand five\n"
      "  echo 'Twenty three.' | ostrilo-convert text --to-digits  # 23.\n"
      "\n"
      "Options may stand anywhere after the subcommand; \"--\" ends them.\n"
      "Exit status: 0 when every operand was converted, 1 when any failed (each\n"
      "failure is reported on standard error), 2 for a wrong command line.\n";
  return Text;
}
