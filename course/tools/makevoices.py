#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Calventa developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Speaks the course's announcements with espeak-ng's Latin voice: the welcome,
one per chapter (cap1.wav ... cap35.wav: "Capitulum prīmum" ...) and one per
exercise number from 2 on (exc2.wav ... exc20.wav: "Exercitium secundum" ...).
The voice stresses Latin words by their long vowels, so the text is macronised."""
import os
import subprocess
import sys

UNITS = ["", "prīmum", "secundum", "tertium", "quārtum", "quīntum", "sextum",
         "septimum", "octāvum", "nōnum"]


def ordinal(n):
    """The neuter ordinal of n (1 to 39), as it agrees with capitulum and exercitium."""
    if n < 10:
        return UNITS[n]
    special = {10: "decimum", 11: "ūndecimum", 12: "duodecimum",
               18: "duodēvīcēsimum", 19: "ūndēvīcēsimum", 20: "vīcēsimum",
               28: "duodētrīcēsimum", 29: "ūndētrīcēsimum", 30: "trīcēsimum"}
    if n in special:
        return special[n]
    if n < 20:
        return UNITS[n - 10] + " decimum"
    return ("vīcēsimum " if n < 30 else "trīcēsimum ") + UNITS[n % 10]


WELCOME = "Salvē, amīce! Linguam Latīnam hīc discimus. Incipiāmus!"


def speak(text, path):
    # The voice comes out at 22050 Hz; stored at the program's mixing rate of
    # 44100 Hz, a voice needs no resampling when it is opened (the welcome is
    # opened while the program starts).
    spoken = path + ".22050.wav"
    subprocess.run(["espeak-ng", "-v", "la", "-s", "130", "-w", spoken, text],
                   check=True)
    subprocess.run(["sox", spoken, "-r", "44100", path], check=True)
    os.remove(spoken)


def main(out):
    os.makedirs(out, exist_ok=True)
    speak(WELCOME, os.path.join(out, "welcome.wav"))
    for chapter in range(1, 36):
        speak("Capitulum " + ordinal(chapter), os.path.join(out, "cap%d.wav" % chapter))
    for exercise in range(2, 21):
        speak("Exercitium " + ordinal(exercise), os.path.join(out, "exc%d.wav" % exercise))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--list":
        for n in range(1, 36):
            print(n, ordinal(n))
        sys.exit(0)
    if len(sys.argv) != 2:
        sys.exit("usage: makevoices.py OUTDIR")
    main(sys.argv[1])
