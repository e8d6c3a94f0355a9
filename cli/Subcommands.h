// The subcommands of ostrilo-convert: their names, operands and help.
#pragma once

#include <span>

#include "cli/Arguments.h"

struct TSubcommandEntry {
  TSubcommand Subcommand;
  const char* Name;
  const char* Operand;
  const char* Help;  // lines of at most 70 characters
};

// Every subcommand, in the order the help lists them.
std::span<const TSubcommandEntry> SubcommandTable();
