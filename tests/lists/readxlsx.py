"""A second reader of an .xlsx workbook, for the tests: the first sheet's
rows as JSON (a list of lists of text), read with the standard library
only, following the package's relationships as Excel does and decoding the
workbook's _xHHHH_ escapes."""
import json
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
REL_ID = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id"
PACKAGE_REL = "{http://schemas.openxmlformats.org/package/2006/relationships}Relationship"


def unescaped(text):
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), text)


def relationships(archive, part):
    folder, _, name = part.rpartition("/")
    rels = ET.fromstring(archive.read(f"{folder}/_rels/{name}.rels" if folder else f"_rels/{name}.rels"))
    return {r.get("Id"): (r.get("Type"), r.get("Target")) for r in rels.iter(PACKAGE_REL)}


def text_of(item):
    return unescaped("".join(t.text or "" for t in item.iter(MAIN + "t")))


def column_of(reference):
    letters = re.match(r"[A-Z]+", reference).group(0)
    number = 0
    for letter in letters:
        number = number * 26 + ord(letter) - ord("A") + 1
    return number - 1


def main(path):
    archive = zipfile.ZipFile(path)
    package = ET.fromstring(archive.read("_rels/.rels"))
    workbook_part = next(r.get("Target") for r in package.iter(PACKAGE_REL)
                         if r.get("Type").endswith("/officeDocument")).lstrip("/")
    folder = workbook_part.rpartition("/")[0]
    targets = relationships(archive, workbook_part)
    workbook = ET.fromstring(archive.read(workbook_part))
    first_sheet = next(workbook.iter(MAIN + "sheet")).get(REL_ID)
    shared = []
    for kind, target in targets.values():
        if kind.endswith("/sharedStrings"):
            shared = [text_of(item) for item in
                      ET.fromstring(archive.read(f"{folder}/{target}")).iter(MAIN + "si")]
    sheet = ET.fromstring(archive.read(f"{folder}/{targets[first_sheet][1]}"))
    rows = []
    for row in sheet.iter(MAIN + "row"):
        values = {}
        for cell in row.iter(MAIN + "c"):
            kind = cell.get("t")
            value = cell.find(MAIN + "v")
            if kind == "s":
                values[column_of(cell.get("r"))] = shared[int(value.text)]
            elif kind == "inlineStr":
                values[column_of(cell.get("r"))] = text_of(cell.find(MAIN + "is"))
            else:
                values[column_of(cell.get("r"))] = value.text or ""
        width = max(values) + 1 if values else 0
        rows.append([values.get(column, "") for column in range(width)])
    json.dump(rows, sys.stdout, ensure_ascii=True)


if __name__ == "__main__":
    main(sys.argv[1])
