#!/usr/bin/env python3
"""Fills the English of new texts in res/translations/brickwright_en.ts.

New Japanese texts carry their English in a trailing comment, `// en: "..."`, on the line that
marks them with QT_TRANSLATE_NOOP. After `cmake --build <dir> --target update_translations` (lupdate)
has added them to the .ts as unfinished, this script copies those comments into the translations.
Texts without such a comment are listed and left for a translator.
"""
import html
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TS = ROOT / "res" / "translations" / "brickwright_en.ts"
MARK = re.compile(r'QT_TRANSLATE_NOOP\(\s*"bw",\s*"((?:[^"\\]|\\.)*)"\)[^\n]*?//\s*en:\s*"((?:[^"\\]|\\.)*)"')
# A long comment may be wrapped onto the next lines by the formatter.
WRAPPED = re.compile(r'(//\s*en:\s*"[^"\n]*)\n\s*//\s*')


def unescape_c(text):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), text)


def lupdate_escape(text):
    # The entities lupdate itself writes, so that its next run leaves the filled lines alone.
    return html.escape(text, quote=False).replace('"', "&quot;").replace("'", "&apos;")


def english_comments():
    found = {}
    for folder in ("src", "cli"):
        for path in (ROOT / folder).rglob("*"):
            if path.suffix not in (".h", ".cpp"):
                continue
            text = path.read_text(encoding="utf-8")
            while WRAPPED.search(text):
                text = WRAPPED.sub(r'\1 ', text)
            for source, english in MARK.findall(text):
                found.setdefault(unescape_c(source), unescape_c(english))
    return found


def main():
    english = english_comments()
    text = TS.read_text(encoding="utf-8")
    left = []

    def fill(match):
        source = html.unescape(match.group(1))
        if source in english:
            return "<source>%s</source>\n        <translation>%s</translation>" % (
                match.group(1), lupdate_escape(english[source]))
        left.append(source)
        return match.group(0)

    text = re.sub(r'<source>([^<]*)</source>\n        <translation type="unfinished"></translation>', fill, text,
                  flags=re.S)
    TS.write_text(text, encoding="utf-8")
    for source in left:
        print("no English for: " + source)
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main())
