#!/usr/bin/env python3
"""Every text the programs show is in each language's .ts file, translated.

Runs lupdate over the sources into copies of translations/*.ts (scripts/translations --into)
and fails on each text that the copies add (it is missing from the .ts file: scripts/translations
was not run) or that is unfinished or empty there (it was never translated), naming the text,
where the sources say it and the .ts file.
    translations.py SOURCE-FOLDER
"""
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def messages(path):
    """(context, source, comment) -> message element, for each live message of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else ""
            if kind in ("obsolete", "vanished"):
                continue  # gone from the sources: nobody sees it
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            found[key] = message
    return found


def translated(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") == "unfinished":
        return False
    forms = translation.findall("numerusform")
    texts = [form.text for form in forms] if forms else [translation.text]
    return all(text and text.strip() for text in texts)


def place(message, ts, root):
    """Where the sources say the text: lupdate names the file relative to the .ts file."""
    for location in message.iter("location"):
        name = (ts.parent / location.get("filename", "")).resolve()
        try:
            name = name.relative_to(root)
        except ValueError:
            pass
        return f"{name}:{location.get('line', '?')}"
    return "?"


def main():
    root = Path(sys.argv[1]).resolve()
    committed = sorted((root / "translations").glob("lumora_*.ts"))
    if not committed:
        print(f"FAIL: no translations/lumora_*.ts under {root}")
        return 1
    # (text, where, problem) -> the .ts files that have it, so a new text is one line.
    faults = {}
    with tempfile.TemporaryDirectory() as work:
        subprocess.run([root / "scripts" / "translations", "--into", work], check=True)
        for ts in committed:
            before = messages(ts)
            refreshed = Path(work) / ts.name
            for key, message in messages(refreshed).items():
                context, source, _ = key
                if key not in before:
                    problem = "missing from"
                elif not translated(before[key]):
                    problem = "not translated in"
                else:
                    continue
                text = f'{context} "{source}" ({place(message, refreshed, root)})'
                faults.setdefault((text, problem), []).append(ts.name)
    for (text, problem), files in faults.items():
        print(f"FAIL: {text}: {problem} {', '.join(files)}")
    if faults:
        print(f"{len(faults)} fault(s): texts that would show in English. Run scripts/translations"
              " and translate what is unfinished in translations/*.ts")
        return 1
    print(f"PASS: every text of the sources is translated in {len(committed)} languages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
