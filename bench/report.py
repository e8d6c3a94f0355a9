"""Runs every benchmark of scripts/bench in one go and prints one table: each
row our figure, the figure of its peer or bound measured in the same run, and
their ratio (ours / theirs; below 1 means ours is faster or smaller).

Times are CPU times (the median of the repetitions), so that other work on the
machine disturbs them less. Standard library only; run with the Python that
has the roman package (Debian's /usr/bin/python3 with python3-roman).

    report.py --build BUILD_DIR [--repetitions N]
"""
import argparse
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def median_runs(program, pattern, repetitions):
    """The median run (or the only one) of each benchmark matching pattern."""
    output = subprocess.run(
        [program, "--benchmark_filter=" + pattern, "--benchmark_format=json",
         "--benchmark_repetitions=%d" % repetitions, "--benchmark_report_aggregates_only=true"],
        check=True, capture_output=True, text=True).stdout
    return {run["run_name"]: run for run in json.loads(output)["benchmarks"]
            if run.get("aggregate_name") == "median" or (repetitions == 1 and run.get("run_type") == "iteration")}


def google_benchmark(program, pattern, repetitions):
    """Median CPU time in nanoseconds of each benchmark matching pattern."""
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    return {name: run["cpu_time"] * scale[run["time_unit"]]
            for name, run in median_runs(program, pattern, repetitions).items()}


def google_benchmark_counter(program, pattern, counter, repetitions):
    """Median of a user counter of each benchmark matching pattern."""
    return {name: run[counter] for name, run in median_runs(program, pattern, repetitions).items()}


def peak_memory_kib(command, environment):
    """Peak resident memory of a program run to its end, in KiB."""
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError("%s failed" % command[0])
    return usage.ru_maxrss


def duration(nanoseconds):
    for unit, size in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if nanoseconds >= size:
            return "%.3g %s" % (nanoseconds / size, unit)
    return "%.3g ns" % nanoseconds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--repetitions", type=int, default=3)
    arguments = parser.parse_args()
    bench = os.path.join(arguments.build, "bench")
    rows = []  # (what, ours, against, our figure, their figure, as text)

    core = google_benchmark(os.path.join(bench, "ostrilo_bench"),
                            "Largest|SameLength|TenMillion|1To15Letters|BM_Text_EnglishUS|IcuSpellOut|1To4999|BritishOneMillion",
                            arguments.repetitions)
    rows.append(("Roman numeral of 4294967295", "NumberToRoman", "fill a string of its length",
                 core["BM_NumberToRoman_Largest"], core["BM_FillString_SameLength"], duration))
    rows.append(("read 10 million letters", "RomanToNumber", "plain byte sum",
                 core["BM_RomanToNumber_TenMillion"], core["BM_ByteSum_TenMillion"], duration))
    dialog_numerals = 3999  # numerals per iteration in bench_roman.cpp
    rows.append(("read a numeral of 1..15 letters", "RomanToNumber", "plain byte sum",
                 core["BM_RomanToNumber_1To15Letters"] / dialog_numerals,
                 core["BM_ByteSum_1To15Letters"] / dialog_numerals, duration))
    per_number = 4096  # numbers per iteration in bench_text.cpp
    rows.append(("words, per number", "Text (US English)", "ICU spell-out en_US",
                 core["BM_Text_EnglishUS"] / per_number, core["BM_IcuSpellOut_enUS"] / per_number, duration))
    rows.append(("read a million texts back (1..10^6)", "TWordsReader (en-GB)", "Text of the same numbers",
                 core["BM_WordsReader_BritishOneMillion"], core["BM_Text_BritishOneMillion"], duration))
    # The pairs timed in alternating rounds within one benchmark (the counters
    # ours_ns and theirs_ns of bench::Alternate): both figures of a row come
    # from the same run of the same process.
    versus = median_runs(os.path.join(bench, "ostrilo_bench"), "Versus", arguments.repetitions)
    int64 = "words of an int64 (200,000, 1..18 digits, 1/8 negative)"
    pairs = [("BM_SpellerVersusIcu_EnglishUS", int64, "Speller::Words (en-US)", "ICU spell-out en_US"),
             ("BM_SpellerVersusText/EnglishUS", int64, "Speller::Words (en-US)", "the component's Text"),
             ("BM_SpellerVersusText/Serbian", int64, "Speller::Words (sr)", "the component's Text")]
    for tag in ("en-US", "en-GB", "sr-Latn", "sr-Cyrl"):
        pairs.append(("BM_FractionVersusWhole/" + tag, "fraction \"12345.67\" beside \"1234567\"",
                      "Speller::Words (%s)" % tag, "the whole number's words"))
        pairs.append(("BM_AmountVersusWhole/" + tag, "amount \"12345.67\" beside \"1234567\"",
                      "Speller::Amount (%s)" % tag, "the whole number's words"))
    # Built only where long double is the x87 format.
    extended = [("BM_SplitNumber_PortableVersusNative/Mixed", "SplitNumber (100,000, half with decimals)",
                 "TExtended80", "long double"),
                ("BM_SplitNumber_PortableVersusNative/Fractions", "SplitNumber (100,000 with decimals)",
                 "TExtended80", "long double"),
                ("BM_ReadDecimal_PortableVersusStrtold", "decimal text to 80 bits (100,000)",
                 "StringToExtended80", "strtold")]
    for name, what, mine, peer in pairs + extended:
        run = next((run for key, run in versus.items() if key == name or key.startswith(name + "/")), None)
        if run is None and (name, what, mine, peer) in extended:
            continue
        rows.append((what, mine, peer, run["ours_ns"], run["theirs_ns"], duration))
    # The programs' own processor time (user and system), from their runs.
    programs = google_benchmark_counter(os.path.join(bench, "ostrilo_bench_cli"), "OneMillion", "cpu_ms",
                                        arguments.repetitions)
    rows.append(("a million whole numbers in words", "ostrilo-convert words (en-GB)", "the library's Text loop",
                 programs["BM_Words_Program_OneMillion/real_time"] * 1e6,
                 programs["BM_Words_Library_OneMillion/real_time"] * 1e6,
                 duration))
    rows.append(("a million lines, start to end", "ostrilo-convert number", "ostrilo-convert words",
                 programs["BM_Number_Program_OneMillion/real_time"] * 1e6, programs["BM_Words_Program_OneMillion/real_time"] * 1e6,
                 duration))

    text = median_runs(os.path.join(bench, "ostrilo_bench_text_cli"), ".", arguments.repetitions)
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    wall = {name.split("/")[0]: run["real_time"] * scale[run["time_unit"]] for name, run in text.items()}
    rows.append(("64 MB of English text, %.0f MB/s" % text[next(k for k in text if k.startswith("BM_TextToDigits"))]["MB/s"],
                 "ostrilo-convert text --to-digits", "wc -w",
                 wall["BM_TextToDigits_Program"], wall["BM_WordCount_wc"], duration))

    python = subprocess.run([sys.executable, os.path.join(HERE, "roman_peer.py")],
                            check=True, capture_output=True, text=True)
    peer = json.loads(python.stdout)
    rows.append(("write 1..4999", "NumberToRoman", "Python roman.toRoman",
                 core["BM_NumberToRoman_1To4999"], peer["toRoman_ns"], duration))
    rows.append(("read 1..4999", "RomanToNumber", "Python roman.fromRoman",
                 core["BM_RomanToNumber_1To4999"], peer["fromRoman_ns"], duration))

    offscreen = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    window = os.path.join(bench, "ostrilo_bench_window")
    if os.path.exists(window):
        os.environ["QT_QPA_PLATFORM"] = "offscreen"
        clicks = google_benchmark(window, "NextClick|SetTextRepaint", arguments.repetitions)
        rows.append(("Next, per click (handler + repaint)", "main window", "bare QLabel setText + repaint",
                     clicks["BM_MainWindow_NextClick"], clicks["BM_BareLabel_SetTextRepaint"], duration))

    program = os.path.join(arguments.build, "app", "ostrilo")
    bare = os.path.join(bench, "ostrilo_bare_window")
    if os.path.exists(program) and os.path.exists(bare):
        ours = peak_memory_kib([program], dict(offscreen, OSTRILO_QUIT_WHEN_SHOWN="1"))
        theirs = peak_memory_kib([bare], offscreen)
        rows.append(("peak memory, start to main window", "ostrilo", "bare Qt main window with a label",
                     ours, theirs, lambda kib: "%.1f MiB" % (kib / 1024)))

    header = ("measure", "ours", "figure", "against", "figure", "ratio")
    table = [header] + [(what, name, shown(mine), peer_name, shown(theirs), "%.2f" % (mine / theirs))
                        for what, name, peer_name, mine, theirs, shown in rows]
    widths = [max(len(row[column]) for row in table) for column in range(len(header))]
    for index, row in enumerate(table):
        print("  ".join(cell.rjust(width) if column in (2, 4, 5) else cell.ljust(width)
                        for column, (cell, width) in enumerate(zip(row, widths))).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))


if __name__ == "__main__":
    main()
