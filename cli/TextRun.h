// ostrilo-convert text: numbers inside running text, converted as the text
// streams from files or standard input to standard output.
#pragma once

#include "cli/Arguments.h"

// Converts each file of the operands in turn, or standard input without any
// ("-" names it too), and returns the exit status: 0 when everything was
// read and written, 1 when a file could not be opened or read (reported on
// standard error as "ostrilo-convert: text: FILE: reason", the other files
// converted all the same) or the output could not be written. Every byte
// that is not part of a number converted is written as it was read. The
// text is converted a line at a time (a line of more than a megabyte in
// pieces ending after a blank), so memory does not grow with the input.
int RunText(const TArguments& Arguments);
