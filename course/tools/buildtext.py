#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Calventa developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the text files of the course from their UTF-8 sources.

Exercises (exercises/capN.txt) are written with their answers in place:

    === exercise 3 type 1      starts exercise 3 of the chapter (type 2: read-through)
    @Headline                  the headline line
    Puell[a] in vīllā [est].   a question line: each [answer] becomes a gap "#"
    [Rosa|Rosae]               a gap with two accepted answers
    Sunt [rosa] et [+līlium].  [+answer] adds a part to the gap group before it ("%")
    *                          a page break
    Ubi est Rōma? => In Ītaliā.   read-through line => its model answer
    --- margo                  the margin note of the exercise follows
    **bold**  //italic//  !!coloured!!
    ; comment

They become exdata/capNexM.txt, exdata/solNexM.txt and exmarg/margNmM.rtf.
Notes (exercises/notae.txt: "typed -> replacement"), table lists and table
files are converted too. Every text file is written in Latin-1 with CR LF, the
macron vowels as the diaeresis letters that the course font draws long."""
import glob
import os
import re
import sys

MACRONS = {"ā": "ä", "ē": "ë", "ī": "ï", "ō": "ö", "ū": "ü", "ȳ": "ÿ",
           "Ā": "Ä", "Ē": "Ë", "Ī": "Ï", "Ō": "Ö", "Ū": "Ü"}
TWO_ANSWERS = "\xa3"
NOTE_KEY_END = "|"   # the key's last character, which the lookup leaves out


class SourceError(Exception):
    pass


def latin(text, where):
    """Source text (macrons) as course text (diaeresis letters), checked."""
    for ch in "äëïöüÿÄËÏÖÜ":
        if ch in text:
            raise SourceError("%s: '%s' would read as a long vowel; write a macron" % (where, ch))
    out = "".join(MACRONS.get(ch, ch) for ch in text)
    try:
        out.encode("latin-1")
    except UnicodeEncodeError as err:
        raise SourceError("%s: not Latin-1: %r" % (where, out[err.start:err.end]))
    return out


def write_lines(path, lines):
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("latin-1") + b"\r\n")


GAP = re.compile(r"\[([^\]]*)\]")


def gap_line(line, where):
    """A source question line -> (file line, solution entries)."""
    if "#" in line or "%" in line or "_" in line:
        raise SourceError(where + ": '#', '%' and '_' are markers; write gaps as [answer]")
    entries = []
    groups = 0

    def replace(match):
        nonlocal groups
        body = match.group(1)
        part = body.startswith("+")
        if part:
            body = body[1:]
            if groups == 0:
                raise SourceError(where + ": [+...] before any gap of its line")
        else:
            groups += 1
        answers = [a.strip() for a in body.split("|")]
        if len(answers) > 2 or not answers[0]:
            raise SourceError(where + ": a gap has one or two answers")
        for answer in answers:
            # Space and Enter submit an answer, so it is one word of letters.
            if not re.fullmatch(r"[A-Za-zāēīōūȳĀĒĪŌŪ]+", answer):
                raise SourceError(where + ": '%s' can't be typed as one answer" % answer)
        entries.append(answers)
        return "%" if part else "#"

    return GAP.sub(replace, line), entries


def parse_chapter(path):
    """Exercises of one chapter source: {number: dict}."""
    exercises = {}
    current = None
    section = None
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n").rstrip()
            where = "%s:%d" % (os.path.basename(path), lineno)
            if line.startswith(";"):
                continue
            m = re.match(r"^=== exercise (\d+) type (\d+)$", line)
            if m:
                current = {"type": int(m.group(2)), "lines": [], "entries": [],
                           "margo": [], "where": where}
                exercises[int(m.group(1))] = current
                section = "lines"
                continue
            if line == "--- margo":
                section = "margo"
                continue
            if current is None:
                if line.strip():
                    raise SourceError(where + ": text before the first exercise")
                continue
            if section == "margo":
                current["margo"].append(latin(line, where))
                continue
            text = line.strip()
            if not text:
                continue
            if text.startswith("@") or text == "*":
                current["lines"].append(latin(text, where))
            elif current["type"] == 2:
                if "=>" not in text:
                    raise SourceError(where + ": a read-through line needs '=> answer'")
                shown, answer = (s.strip() for s in text.split("=>", 1))
                current["lines"].append(latin(shown, where))
                current["entries"].append([latin(answer, where)])
            else:
                shown, entries = gap_line(text, where)
                current["lines"].append(latin(shown, where))
                current["entries"].extend([latin(a, where) for a in e] for e in entries)
    return exercises


def solution_lines(entries):
    lines = []
    for answers in entries:
        if len(answers) == 2:
            lines += [TWO_ANSWERS, answers[0], answers[1]]
        else:
            lines.append(answers[0])
    return lines


# Margin notes ------------------------------------------------------------

RTF_HEAD = (r"{\rtf1\ansi\ansicpg1252\deff0"
            r"{\fonttbl{\f0\froman\fcharset0 scrivana;}{\f1\fswiss\fcharset0 Arial;}}"
            r"{\colortbl;\red0\green0\blue0;\red150\green20\blue20;\red0\green90\blue40;}"
            "\n" r"\viewkind4\uc1\pard\sa80\f0\fs24\cf1 ")
INLINE = re.compile(r"(\*\*|//|!!)")


def rtf_escape(text):
    out = []
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif code > 127:
            out.append("\\'%02x" % code)
        else:
            out.append(ch)
    return "".join(out)


def rtf_paragraph(text):
    out = []
    state = {"**": False, "//": False, "!!": False}
    codes = {"**": ("\\b ", "\\b0 "), "//": ("\\i ", "\\i0 "), "!!": ("\\cf2 ", "\\cf1 ")}
    for piece in INLINE.split(text):
        if piece in state:
            state[piece] = not state[piece]
            out.append(codes[piece][0 if state[piece] else 1])
        else:
            out.append(rtf_escape(piece))
    if any(state.values()):
        raise SourceError("unclosed markup in margin note: " + text)
    return "".join(out)


def margin_rtf(lines):
    paragraphs, current = [], []
    for line in lines:
        if line.strip():
            current.append(line.strip())
        elif current:
            paragraphs.append(current)
            current = []
    if current:
        paragraphs.append(current)
    body = "\\par\n".join("\\line ".join(rtf_paragraph(l) for l in p) for p in paragraphs)
    return RTF_HEAD + body + "\\par\n}\n"


# Whole course ------------------------------------------------------------

def build(src, out):
    exdata = os.path.join(out, "exdata")
    exmarg = os.path.join(out, "exmarg")
    os.makedirs(exdata, exist_ok=True)
    os.makedirs(exmarg, exist_ok=True)

    for path in sorted(glob.glob(os.path.join(src, "exercises", "cap*.txt"))):
        chapter = int(re.search(r"cap(\d+)\.txt$", path).group(1))
        for number, ex in parse_chapter(path).items():
            name = "%dex%d.txt" % (chapter, number)
            write_lines(os.path.join(exdata, "cap" + name), [str(ex["type"])] + ex["lines"])
            write_lines(os.path.join(exdata, "sol" + name), solution_lines(ex["entries"]))
            if ex["margo"]:
                rtf = margin_rtf(ex["margo"])
                with open(os.path.join(exmarg, "marg%dm%d.rtf" % (chapter, number)), "wb") as f:
                    f.write(rtf.replace("\n", "\r\n").encode("ascii"))

    notes = []
    with open(os.path.join(src, "exercises", "notae.txt"), encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith(";"):
                continue
            where = "notae.txt:%d" % lineno
            if "->" not in line:
                raise SourceError(where + ": a note is 'typed -> replacement'")
            typed, replacement = (s.strip() for s in line.split("->", 1))
            notes += [latin(typed, where) + NOTE_KEY_END, latin(replacement, where)]
    write_lines(os.path.join(exdata, "notae.txt"), notes)

    for path in sorted(glob.glob(os.path.join(src, "tables", "*.txt"))):
        name = os.path.basename(path)
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        write_lines(os.path.join(exdata, name), [latin(l, name) for l in lines])


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: buildtext.py COURSE_SOURCES OUTDIR")
    try:
        build(sys.argv[1], sys.argv[2])
    except SourceError as err:
        sys.exit("buildtext: " + str(err))
