"""Times Python's roman package (Debian python3-roman) over 1 to 4999: one
pass writes every numeral with toRoman, one reads every numeral back with
fromRoman. Prints JSON: the best of several repeats, in nanoseconds per pass,
as CPU time like Google Benchmark's cpu_time."""
import json
import time

import roman

NUMBERS = range(1, 5000)
NUMERALS = [roman.toRoman(n) for n in NUMBERS]
assert all(roman.fromRoman(s) == n for s, n in zip(NUMERALS, NUMBERS))


def best(function, passes=20, repeats=5):
    times = []
    for _ in range(repeats):
        start = time.process_time_ns()
        for _ in range(passes):
            function()
        times.append((time.process_time_ns() - start) / passes)
    return min(times)


def write():
    for n in NUMBERS:
        roman.toRoman(n)


def read():
    for s in NUMERALS:
        roman.fromRoman(s)


print(json.dumps({"toRoman_ns": best(write), "fromRoman_ns": best(read)}))
