#!/usr/bin/python3
"""Reads an exported file back with readers that owe nothing to the writer:
openpyxl for .xlsx, html.parser, xml.etree, a plain RTF reader. Prints one
line per table row, its cells joined by a tab; the first line is the head
(column names) where the format has one. Spreadsheet cells print as
TYPE:VALUE|NUMBER_FORMAT.

    read_export.py FORMAT FILE
"""
import sys


def xlsx(path):
    import openpyxl
    book = openpyxl.load_workbook(path)
    sheet = book.active
    print("#sheet\t" + sheet.title + "\t" + (book.properties.title or ""))
    for row in sheet.iter_rows():
        cells = []
        for c in row:
            v = c.value
            if v is None:
                cells.append("")
            elif hasattr(v, "date"):
                cells.append("d:" + v.date().isoformat() + "|" + c.number_format)
            elif isinstance(v, (int, float)):
                cells.append("n:" + repr(float(v)) + "|" + c.number_format)
            else:
                cells.append("s:" + v)
        print("\t".join(cells))


def html(path):
    from html.parser import HTMLParser

    class Table(HTMLParser):
        def __init__(self):
            super().__init__(convert_charrefs=True)
            self.rows, self.cell, self.title, self.in_title = [], None, "", False

        def handle_starttag(self, tag, attrs):
            if tag == "tr":
                self.rows.append([])
            elif tag in ("td", "th"):
                self.cell = ""
            elif tag == "title":
                self.in_title = True

        def handle_endtag(self, tag):
            if tag in ("td", "th"):
                self.rows[-1].append(self.cell)
                self.cell = None
            elif tag == "title":
                self.in_title = False

        def handle_data(self, data):
            if self.cell is not None:
                self.cell += data
            elif self.in_title:
                self.title += data

    with open(path, encoding="utf-8") as f:
        t = Table()
        t.feed(f.read())
    print("#title\t" + t.title)
    for r in t.rows:
        print("\t".join(r))


def xml(path):
    import xml.etree.ElementTree as ET
    root = ET.parse(path).getroot()
    print("#root\t" + root.tag + "\t" + root.get("title", ""))
    first = True
    for row in root:
        if first:
            print("\t".join(c.tag for c in row))
            first = False
        print("\t".join(c.text or "" for c in row))


def rtf(path):
    data = open(path, "rb").read().decode("ascii")
    assert data.startswith("{\\rtf1"), "not an RTF document"
    rows, row, cell, i, skip, depth = [], [], "", 0, 0, 0
    while i < len(data):
        ch = data[i]
        if ch == "{":
            depth += 1
            i += 1
        elif ch == "}":
            depth -= 1
            i += 1
        elif ch == "\\":
            nxt = data[i + 1]
            if nxt in "\\{}":
                cell += nxt
                i += 2
                continue
            if nxt == "'":
                cell += bytes([int(data[i + 2:i + 4], 16)]).decode("cp1252")
                i += 4
                continue
            j = i + 1
            while j < len(data) and data[j].isalpha():
                j += 1
            word = data[i + 1:j]
            k = j
            if k < len(data) and (data[k] == "-" or data[k].isdigit()):
                k += 1
                while k < len(data) and data[k].isdigit():
                    k += 1
            arg = data[j:k]
            if k < len(data) and data[k] == " ":
                k += 1
            i = k
            if word == "u":
                n = int(arg)
                cell += chr(n + 65536 if n < 0 else n)
                skip = 1
                continue
            if word == "cell":
                row.append(cell)
                cell = ""
            elif word == "row":
                rows.append(row)
                row = []
            elif word in ("par", "pard") and not row:
                if cell.strip() and word == "par":
                    print("#par\t" + cell)
                cell = ""
            elif word == "line":
                cell += "\n"
            elif word == "fonttbl":
                # skip the font table group
                d = 1
                while d:
                    if data[i] == "{":
                        d += 1
                    elif data[i] == "}":
                        d -= 1
                    i += 1
                depth -= 1
        elif ch in "\r\n":
            i += 1
        else:
            if skip:
                skip -= 1
            else:
                cell += ch
            i += 1
    # surrogate pairs written as two \u come back as one character
    for r in rows:
        print("\t".join(c.encode("utf-16", "surrogatepass").decode("utf-16") for c in r))


def ascii_(path):
    data = open(path, "rb").read()
    assert data == b"" or data.endswith(b"\r\n"), "lines must end in CRLF"
    for line in data.decode("cp1252").split("\r\n")[:-1]:
        print(line)


if __name__ == "__main__":
    fmt, path = sys.argv[1].upper(), sys.argv[2]
    {"EXCEL": xlsx, "HTML": html, "XML": xml, "WORD": rtf, "ASCII": ascii_}[fmt](path)
