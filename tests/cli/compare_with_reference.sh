#!/usr/bin/env bash
# ostrilo-convert built for another platform, run by its emulator, against the
# program of a native build: every case below runs through both with the same
# arguments and standard input, and standard output, standard error and the
# exit status must be the same byte for byte. The cases cover what differs
# between platforms: line ends written and read, UTF-8 in arguments and
# results, the Windows-1250 bytes, the extended float, errors and exit
# statuses, and help and version.
#
#   compare_with_reference.sh REFERENCE PROGRAM...
#
# REFERENCE is the native ostrilo-convert, PROGRAM... the command that runs the
# other one (the emulator and the program, e.g. "node ostrilo-convert.js").
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: compare_with_reference.sh REFERENCE PROGRAM..." >&2
  exit 2
fi
reference="$1"
shift
program=("$@")
if [ ! -x "$reference" ]; then
  echo "no native ostrilo-convert at '$reference': build one (preset dev) or configure with" \
       "-DOSTRILO_REFERENCE_CONVERT=<its path>" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cases=0
differ=0
input=""

# check [ARGS...]: one case, with $input (a printf format) as standard input.
check() {
  cases=$((cases + 1))
  printf "$input" >"$work/in"
  local side
  for side in want got; do
    local command=("$reference")
    [ "$side" = got ] && command=("${program[@]}")
    "${command[@]}" "$@" <"$work/in" >"$work/$side.out" 2>"$work/$side.err"
    echo "$?" >"$work/$side.status"
  done
  local stream failed=0
  for stream in out err status; do
    if ! cmp -s "$work/want.$stream" "$work/got.$stream"; then
      [ "$failed" = 0 ] && printf 'DIFFERS: ostrilo-convert %s (input %q)\n' "$*" "$input"
      failed=1
      echo "  $stream, native (-) and this platform's (+):"
      diff <(sed -n 'l 0' "$work/want.$stream") <(sed -n 'l 0' "$work/got.$stream") | cut -c1-300 |
        sed 's/^/    /' | head -20
    fi
  done
  differ=$((differ + failed))
}

# with INPUT ARGS...: one case with standard input.
with() {
  input="$1"
  shift
  check "$@"
  input=""
}

languages=(en-US en-GB sr sr-1250 sr-Latn sr-Cyrl)

# roman and decimal, with good and bad operands.
check roman 1 4 1994 3999 4000 10000 0 -0 +7 "   42" 0042 '$2A' x2a 0X2A 2147483648 4294967295 '$FFFFFFFF'
check roman 4294967296 -1 abc "" 1.5 " " 12x 3
check decimal MCMXCIV mmxxvi IIII IC iiv
check decimal --canonical IIII mcm XLIX
check decimal ABC "" MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM V

# words in every language, through the digits and through the extended float,
# with the options that change the words.
numbers=(0 1 -1 7 11 21 101 1000 1001 2000000 1234567 1e9 -12.5 0.001 82586.001 1.5e-3
         123456789012345678 9223372036854775807 -9223372036854775807 0.123456789012 3.14159265358979)
for language in "${languages[@]}"; do
  check words --language "$language" -- "${numbers[@]}"
  check words --extended --language "$language" -- "${numbers[@]}"
  check words --ignore-one --separator _ --decimal-separator dot --language "$language" -- 1000 -1000.5 1000000
done
check words --language sr-Cyrl --minus минус --decimal-separator запета -- -5.5 -1000
check words --language sr-Latn --minus "manje od" --separator ", " -- -21.25
check words --language sr-1250 --minus "minus čak" --decimal-separator "zarez i" -- -22.5
check words --raw --language sr-1250 -- -1234.5 2000000 3.01
check words 1e30 abc "" 1.2.3 --5 9223372036854775808 1e-5000
check words --extended 1e30 1e-5000 1e4000

# number reads back what words writes, and reports what it cannot read.
with "one thousand two hundred thirty four\nMINUS zero point five\na hundred and twenty-one\n" number
with "one milliard\nnine hundred ninety nine\n" number --language en-GB --canonical
with "dvadeset dve hiljade\nminus jedan zarez pet\n" number --language sr-Latn
with "двадесет две хиљаде\nминус један зарез пет\n" number --language sr-Cyrl
check number --language sr-Cyrl "хиљаду двеста" "три"
with "jedna hiljada dvesta\nčetiri\n" number --language sr-1250 --canonical
with "one one\n\nthousand thousand\nzero zero\n\xff\xfe\n" number
with "hiljadu\nxyz\n" number --language sr

# ordinal in words and digits, in the genders of Serbian.
check ordinal 1 2 3 11 21 100 101 1000000 9223372036854775807 '$10' -1 abc
check ordinal --digits --language en-GB 1 2 3 11 12 13 21 22 111 112
for language in sr-Latn sr-Cyrl; do
  check ordinal --gender feminine --language "$language" 1 2 21 1000 2000000
  check ordinal --gender neuter --ignore-one --language "$language" 1000 100 3
done
check ordinal --language sr 1

# amount in both styles and every currency its language has words for.
amounts=(0 1 1.01 0.22 12.5 12.05 1234.56 -1 -0.5 1000000 18446744073709551615.99)
for language in en-US en-GB; do
  for currency in USD EUR GBP; do
    check amount --language "$language" --currency "$currency" -- "${amounts[@]}"
    check amount --style cheque --language "$language" --currency "$currency" -- "${amounts[@]}"
  done
done
for language in sr sr-1250 sr-Latn sr-Cyrl; do
  for currency in RSD EUR USD; do
    check amount --language "$language" --currency "$currency" -- "${amounts[@]}"
    check amount --style cheque --ignore-one --language "$language" --currency "$currency" -- "${amounts[@]}"
  done
done
check amount --raw --language sr-1250 1234.56
check amount 12.345 12,5 1e3 12. "1 000" abc "" 18446744073709551616

# Standard input: line feeds, carriage returns before them, a last line
# without one, empty lines, bad lines reported by number.
with "1\n2\n3\n" roman
with "iiii\r\n\nXC\r\nmcm" decimal --canonical
with "1\nabc\n3\n-1\n5\n" roman
with "1e30\n2\n" words
with "12\r\n-0.5\r\n" words --language sr-Cyrl
with "1.01\r\n2\n" amount --language en-GB
with "" roman
with "\n\n" words

# Wrong command lines exit with 2 and convert nothing; help and version.
check
check frobnicate 1
check words --language xx 1
check words --separator
check roman --language sr 1
check amount --currency GBP --language sr 1
check amount --style fancy 1
check decimal --bogus I
check --help
check --version

echo "$((cases - differ)) passed, $differ failed"
[ "$differ" = 0 ]
