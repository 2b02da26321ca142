#!/usr/bin/env python3
"""Every text the programs show is in each language's .ts file, translated.

Runs lupdate over the sources into copies of translations/*.ts (scripts/translations --into)
and fails on each text that the copies add (it is missing from the .ts file: scripts/translations
was not run) or that is unfinished or empty there (it was never translated), naming the text,
where the sources say it and the .ts file. It also fails on a text written straight into a
control, a message box or an error without tr(), which lupdate never sees.
    translations.py SOURCE-FOLDER
"""
import re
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


# Where a text reaches the user: a control's text, title or accessible name, a message box, a
# list row, a numbered error's description. The literal is the call's first or second argument.
SHOWN = re.compile(
    r"\b(setText|setWindowTitle|setToolTip|setAccessibleName|setAccessibleDescription"
    r"|setPlaceholderText|setStatusTip|setWhatsThis|setLabelText|setTitle|addItem|insertItem"
    r"|setItemText|setInformativeText|setDetailedText|showMessage|MsgBox|Error"
    r"|QMessageBox::(?:information|warning|critical|question))"
    r"\s*\(\s*(?:[A-Za-z_:]+\s*,\s*)?"
    r'(?:QStringLiteral\s*\(|QLatin1String\s*\(|QString::fromUtf8\s*\(|QString\s*\(|u8?)?\s*"'
    r'((?:[^"\\]|\\.)*)"')
# Shown as they are in every language: the programs' own names.
NAMES = {"lumora", "lumorasetup", "lumora-decoder", "Lumora"}


def written_as_is(root):
    """(file:line, text) of each text shown without passing through tr()."""
    folders = re.search(r"^sources=\((.*)\)$", (root / "scripts" / "translations").read_text(),
                        re.MULTILINE).group(1).split()
    for folder in folders:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".cpp", ".h"):
                continue
            text = source.read_text(errors="replace")
            for match in SHOWN.finditer(text):
                literal = match.group(2)
                # A path or a sign ("/") is no text; a name stays as it is.
                if not re.search(r"[A-Za-z]{2}", literal) or literal in NAMES:
                    continue
                line = text.count("\n", 0, match.start()) + 1
                yield f"{source.relative_to(root)}:{line}", literal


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
    for where, literal in written_as_is(root):
        print(f'FAIL: {where}: "{literal}" is shown as written in every language: pass it '
              "through tr() (or QCoreApplication::translate), then run scripts/translations")
        faults[(where, literal)] = []
    if faults:
        print(f"{len(faults)} fault(s): texts that would show in English. Run scripts/translations"
              " and translate what is unfinished in translations/*.ts")
        return 1
    print(f"PASS: every text of the sources is translated in {len(committed)} languages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
