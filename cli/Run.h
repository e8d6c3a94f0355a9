// Runs a conversion over the operands of the command line, or over the lines
// of standard input, writing one result line each to standard output.
#pragma once

#include <string>
#include <vector>

#include "cli/Commands.h"

// Both return the exit status: 0 when every operand was converted, 1 when any
// failed or the output could not be written. A failed operand is reported on
// standard error as "ostrilo-convert: <Command>: <message>" (from standard
// input with "line <n>: " before the message) and leaves no result line.
int RunOnOperands(const char* Command, TConverter& Converter, const std::vector<std::string>& Operands);

// Lines end at a line feed; a carriage return before it is dropped, and a
// last line without one is read too. Output is written in large blocks, or
// line by line when standard input or output is a terminal; what is
// converted is always written before the program waits for more input, so
// that another program can use it as a coprocess.
//
// Both take each operand without the blanks (spaces and tabs) around it, and
// the first without a UTF-8 byte-order mark before it.
int RunOnStandardInput(const char* Command, TConverter& Converter);
