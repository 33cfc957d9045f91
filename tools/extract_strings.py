#!/usr/bin/env python3
"""Builds the program's string table, Resource/StringTable.inc, from the design documents.

    tools/extract_strings.py DOCS_FOLDER [--overrides FILE] [--output FILE] [--dry-run] [--list]

DOCS_FOLDER holds the design documents; every *.md file in it is read. The script collects every
string id with the text that the documents give it in double quotes, merges the override file and
writes one `{id, "text"},` row per id in rising id order. Texts keep their escapes as written
(`\\n` is a line feed, `\\"` a double quote); any other backslash is a plain backslash.

The documents give a string in these forms (Q is a text in double quotes, N and M are ids):
  - the id before its text: `message 6001 Q`, `string 7031 Q`, `Headings 4209 Q and 4219 Q`,
    `String 4332 reads Q`, `- 7060: Q`, `string 57344, Q`, `string (resource 128) is Q`;
  - the text before its id: `Q (4057)`, `Q (string 4191)`, `Q, string 4061`, `Q button
    (string 4173)`, `Q (the text of string 4321)`, `(Q, 4551)`;
  - a run of ids next to a list of texts, in either order: `strings 4214 to 4217 (Q, Q, Q, Q)`,
    `Q, Q, Q and Q (strings 4143 to 4146)`, `Q to Q (5015-5020)`, `Q, Q (5071, 5072)`; a list may
    hold runs such as `"Unused 01" to "Unused 16"` and a gap `...`, whose ends then meet the ends
    of the ids; runs joined by "and" share the list or split it, whichever counts match;
  - names by index: `string 4801 + i` and, in the same paragraph, `by index: 0 Q, 1 Q, ...,
    34 to 49 Q to Q`;
  - tables pairing an id column with a text column (`| string | text |`, `| level | text |
    string |`, `| key | key id | display id | display name |`, `| ids | names |`), and tables
    numbered by `#` or a letter under a paragraph that names the base (`string 4850 + i`).
Command ids, window messages and dialog, control and menu resources are told apart from string
ids by the words before them and by the headers of their tables.

An id counts as mentioned where the documents say `string N`, `strings N to M`, `message N`,
`description N` or list N in a column of descriptions or messages. Every mentioned id needs a
text.

The override file (default tools/string_overrides.tsv) holds rows `id<TAB>text`, with the text
escaped as in the documents, and `first-last<TAB>=from`, which gives a run of ids the texts of
the run starting at `from`. Rows apply in file order after the documents; blank lines and lines
starting with "#" are skipped. An override settles an id that the documents mention without a
text, and an id to which they give two different texts.

The table is written only when every id is settled; otherwise the script lists the conflicts and
the ids without a text and exits with status 1.
"""

import argparse
import re
import sys
from dataclasses import dataclass
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
DEFAULT_OUTPUT = REPO / "Resource" / "StringTable.inc"
DEFAULT_OVERRIDES = REPO / "tools" / "string_overrides.tsv"
HEADER = "// id, text: made by tools/extract_strings.py and kept here as the program's string table.\n"

# Command ids and the framework's own ids; a number there is a string id only where the words
# before it say so.
COMMAND_IDS = range(32768, 65536)
STRING_WORDS = {"string", "strings", "message", "messages", "text", "example"}
# Words that mark the number after them as a resource of another kind.
OTHER_RESOURCES = {
    "resource", "button", "buttons", "dialog", "template", "menu", "menus", "edit", "static",
    "control", "controls", "command", "commands", "box", "tab", "timer", "bitmap", "icon",
}
# Table headers of dialog controls and commands, whose ids sit next to their texts.
RESOURCE_HEADERS = ("control", "handler")
STRING_HEADERS = re.compile(r"string|text|message|tooltip|description")

# Texts in double quotes are replaced by markers before matching: Q is one marker, QLIST a list.
MARK, MARK_END = "\x01", "\x02"
Q = r"\x01(\d+)\x02"
LIST_SEP = r"\s*(?:,\s*then|,\s*and|,\s*or|,|and|or|to|\.\.\.|…)\s*"
QLIST = rf"{Q}(?:{LIST_SEP}{Q})*"
NUM = r"(?<![\w.])(?P<id>\d{3,5})(?![\w]|\.\d)"
SPAN = r"\d{3,5}\s*(?:to|-|–)\s*\d{3,5}"
SPANS = rf"{SPAN}(?:\s+and\s+{SPAN})?"

RANGE_THEN_LIST = re.compile(
    rf"(?:strings?|ids?|rows|names)?\s*(?P<ids>{SPANS})(?:,\s*the same texts)?\)?"
    rf"[^\x01\d()]{{0,30}}?[:(,]?\s*(?P<list>{QLIST})")
LIST_THEN_RANGE = re.compile(
    rf"(?P<list>{QLIST})\s*[(,]\s*(?:strings?\s+)?(?P<ids>{SPANS}|\d{{3,5}}(?:\s*,\s*\d{{3,5}})+)(?=[),;])")
ID_BEFORE_TEXT = re.compile(rf"{NUM}(?:\)\s+is|\s+reads|:|,(?=\s*\x01))?\s*\(?\s*{Q}")
TEXT_BEFORE_ID = re.compile(
    rf"{Q}(?:\s*\(\s*(?:the text of\s+)?(?P<kw>(?:string|message)\s+)?"
    rf"|,\s*(?P<kw2>string|message)\s+"
    rf"|\s+[a-z]+\s+\((?P<kw3>string)\s+"
    rf"|,\s*(?=\d{{3,5}}\))){NUM}(?=\)|,\s|\s+\()")
MENTION_IDS = r"\d{3,5}(?!\d)(?:\s*(?:to|-|–)\s*\d{3,5}(?!\d))?"
MENTION = re.compile(
    rf"\b(?:strings?|messages?|descriptions?|descr\.|string-table text of id)\s+"
    rf"({MENTION_IDS}(?:\s*(?:,|and|or)\s*{MENTION_IDS})*)(?!\d|\.\d|\s*\+)")
BASE = re.compile(r"(?:string|id)\s+(\d{3,5})\s*\+\s*([a-z])\b")


@dataclass
class Finding:
    id: int
    text: str
    where: str


def scan_quotes(line):
    """Splits a line into its texts in double quotes and the line with each text replaced by a
    marker. A backslash before a quote opens a quotation inside the text when a word follows it
    and closes an open one; otherwise it is a plain backslash at the end of the text."""
    texts, out = [], []
    i, n = 0, len(line)
    while i < n:
        if line[i] != '"':
            out.append(line[i])
            i += 1
            continue
        j, inner, text = i + 1, False, []
        while j < n and line[j] != '"':
            if line[j] == "\\" and j + 1 < n and line[j + 1] == '"':
                after = line[j + 2] if j + 2 < n else ""
                if inner or after.isalnum() or after == "%":
                    inner = not inner
                    text.append('\\"')
                    j += 2
                    continue
            text.append(line[j])
            j += 1
        if j == n:
            out.append(line[i:])
            break
        out.append(f"{MARK}{len(texts)}{MARK_END}")
        texts.append("".join(text))
        i = j + 1
    return "".join(out), texts


def marks_in(marked):
    return [int(k) for k in re.findall(Q, marked)]


def expand_run(first, last):
    """The texts from `first` to `last` when the two differ in one number only, else None."""
    a, b = list(re.finditer(r"\d+", first)), list(re.finditer(r"\d+", last))
    if len(a) != len(b):
        return None
    for ma, mb in zip(a, b):
        if first[:ma.start()] == last[:mb.start()] and first[ma.end():] == last[mb.end():]:
            lo, hi = int(ma.group()), int(mb.group())
            if hi <= lo:
                return None
            width = len(ma.group()) if ma.group().startswith("0") else 0
            return [first[:ma.start()] + str(k).zfill(width) + first[ma.end():]
                    for k in range(lo, hi + 1)]
    return None


def parse_list(marked, texts):
    """The texts of a marked list such as `Q, Q to Q ... Q` as (head, tail), tail being the texts
    after a gap `...` (None without one); None when a run cannot be expanded."""
    head, tail = [], None
    target, run_pending = head, False
    for part in re.split(r"(\x01\d+\x02)", marked):
        m = re.fullmatch(Q, part)
        if not m:
            run_pending = part.strip() == "to"
            if part.strip() in ("...", "…"):
                tail = target = []
            continue
        text = texts[int(m.group(1))]
        if run_pending:
            run = expand_run(target[-1], text)
            if run is None:
                return None
            target.extend(run[1:])
        else:
            target.append(text)
    return head, tail


def pair_ids(ids, marked_list, texts):
    """Pairs ids with a marked list of texts; None when their counts do not match."""
    parsed = parse_list(marked_list, texts)
    if parsed is None:
        return None
    head, tail = parsed
    if tail is None:
        return list(zip(ids, head)) if len(head) == len(ids) else None
    if len(head) + len(tail) > len(ids):
        return None
    return list(zip(ids, head)) + list(zip(ids[len(ids) - len(tail):], tail))


def id_group(text):
    """The ids of `N`, `N to M`, `N-M` and lists of them; [] for anything implausible."""
    ids = []
    for m in re.finditer(r"(\d{3,5})(?:\s*(?:to|-|–)\s*(\d{3,5}))?", text):
        lo = int(m.group(1))
        hi = int(m.group(2)) if m.group(2) else lo
        if hi < lo or hi - lo > 200:
            return []
        ids.extend(range(lo, hi + 1))
    return ids


def plain_ids(cell):
    """The ids of a table cell that holds nothing but ids."""
    cell = cell.strip()
    return id_group(cell) if re.fullmatch(r"[\d\s,–-]+|\d+\s+to\s+\d+", cell) else []


class Extractor:
    def __init__(self):
        self.findings = []
        self.mentioned = {}
        self.not_strings = set()

    def found(self, id_, text, where):
        self.findings.append(Finding(id_, text, where))

    def found_pairs(self, pairs, where):
        for id_, text in pairs:
            self.found(id_, text, where)

    # --- prose, list items and table cells ---------------------------------------------------

    def scan_text(self, marked, texts, where, used, base=None, column=None):
        """Finds the strings of one line or table cell; `used` holds the texts already taken."""
        self.ranges(marked, texts, where, used)
        self.names_by_index(marked, texts, where, used, base)
        self.ids_before_texts(marked, texts, where, used, column)
        self.texts_before_ids(marked, texts, where, used)
        self.mentions(marked, where)

    def ranges(self, marked, texts, where, used):
        for pattern in (RANGE_THEN_LIST, LIST_THEN_RANGE):
            for m in pattern.finditer(marked):
                pairs = self.pair_spans(m.group("ids"), m.group("list"), texts)
                self.found_pairs(pairs, where)
                if pairs:
                    used.update(marks_in(m.group("list")))

    @staticmethod
    def pair_spans(ids_text, marked_list, texts):
        """Runs joined by "and" split one list when together they match it (`4080 to 4083 and
        4298 to 4301`) and share it when each does (`5444-5460 and 5244-5260, the same texts`)."""
        spans = [id_group(span) for span in re.split(r"\s+and\s+", ids_text)]
        if len(spans) > 1:
            joined = pair_ids([id_ for span in spans for id_ in span], marked_list, texts)
            if joined:
                return joined
        pairs = []
        for ids in spans:
            if len(ids) >= 2:
                pairs.extend(pair_ids(ids, marked_list, texts) or [])
        return pairs

    def names_by_index(self, marked, texts, where, used, base):
        m = re.search(r"by index:\s*(.*)", marked)
        if not m or base is None:
            return
        for item in re.finditer(rf"(\d+)(?:\s+to\s+(\d+))?\s+({Q}(?:\s+to\s+{Q})?)", m.group(1)):
            lo = int(item.group(1))
            hi = int(item.group(2)) if item.group(2) else lo
            pairs = pair_ids(list(range(base + lo, base + hi + 1)), item.group(3), texts)
            if pairs:
                self.found_pairs(pairs, where)
                used.update(marks_in(item.group(3)))

    def ids_before_texts(self, marked, texts, where, used, column):
        """`N Q`. The word before N says what N is. A number with no word of its own (`Q, N Q`,
        `(Q, Q); N Q`) is a string id when a string id came before it in its sentence, in a list
        item `- N: Q` or in a table column of texts."""
        chain_head, chain_end = None, -1
        after_string = after_resource = False
        for m in ID_BEFORE_TEXT.finditer(marked):
            k, id_ = int(m.group(2)), int(m.group("id"))
            before = marked[:m.start("id")]
            if re.search(r"\.\s+[A-Z][^\x01]*$", marked[max(chain_end, 0):m.start("id")]):
                after_string = after_resource = False
            if chain_end >= 0 and re.fullmatch(r"[\s,;]*(?:and|or)?\s*", marked[chain_end:m.start("id")]):
                head = chain_head
            else:
                head = self.word_before(before)
            chain_head, chain_end = head, m.end()
            if k in used or id_ < 100 or re.search(r"(?:\bto|\d\s*[-–]|\+)\s*$", before):
                continue
            if head is None:
                in_texts = column is not None and STRING_HEADERS.search(column)
                if not (after_string or in_texts or re.fullmatch(r"\s*-\s*", before)):
                    continue
            elif head in OTHER_RESOURCES:
                after_resource = True
                continue
            elif after_resource and head not in STRING_WORDS:
                continue
            if head not in STRING_WORDS and (id_ in COMMAND_IDS or "," in marked[m.end("id"):m.start(2)]):
                continue
            self.found(id_, texts[k], where)
            used.add(k)
            after_string, after_resource = True, False

    @staticmethod
    def word_before(before):
        """The word that says what the number at the end of `before` is, or None."""
        if re.search(r"string\s*\(\s*resource\s*$", before):
            return "string"
        words = [w.lower() for w in re.findall(r"[A-Za-z][\w-]*", before.split(MARK_END)[-1])]
        while len(words) > 1 and words[-1] in ("is", "are", "be"):
            words.pop()
        return words[-1] if words else None

    def texts_before_ids(self, marked, texts, where, used):
        for m in TEXT_BEFORE_ID.finditer(marked):
            k, id_ = int(m.group(1)), int(m.group("id"))
            said = m.group("kw") or m.group("kw2") or m.group("kw3")
            if k in used or id_ < 100 or (id_ in COMMAND_IDS and not said):
                continue
            self.found(id_, texts[k], where)
            used.add(k)

    def mentions(self, marked, where):
        for m in re.finditer(r"`?WM_\w+`?\s*\((\d{3,5})", marked):
            self.not_strings.add(int(m.group(1)))
        for m in re.finditer(r"[Ww]indow messages (\d+) to (\d+)", marked):
            self.not_strings.update(range(int(m.group(1)), int(m.group(2)) + 1))
        for m in MENTION.finditer(marked):
            for id_ in id_group(m.group(1)):
                self.mention(id_, where)

    def mention(self, id_, where):
        self.mentioned.setdefault(id_, where)

    # --- tables ------------------------------------------------------------------------------

    def scan_table(self, rows, base):
        """`rows` are (marked line, texts, where) of one table, its header first."""
        header = [c.strip().lower() for c in rows[0][0].strip().strip("|").split("|")]
        pairs, numbered = [], []
        if not any(word in h for h in header for word in RESOURCE_HEADERS):
            pairs = self.id_text_columns(header)
            numbered = [(i, i + 1) for i, h in enumerate(header[:-1]) if re.fullmatch(r"#|[a-z]", h)]
        described = [i for i, h in enumerate(header)
                     if h.startswith("descr") or "message" in h or h in ("string", "strings")]
        for marked, texts, where in rows[2:]:
            cells = marked.strip().strip("|").split("|")
            used = set()
            for id_col, text_col in pairs:
                if text_col < len(cells) and id_col < len(cells):
                    self.table_pair(plain_ids(cells[id_col]), cells[text_col], texts, where, used)
            for num_col, text_col in numbered:
                start = base.get(header[num_col], base.get("#")) if len(base) != 1 else next(iter(base.values()))
                if start is not None and text_col < len(cells) and re.fullmatch(r"\s*\d+\s*", cells[num_col]):
                    self.table_pair([start + int(cells[num_col])], cells[text_col], texts, where, used)
            for col in described:
                if col < len(cells) and MARK not in cells[col]:
                    for id_ in plain_ids(cells[col]):
                        self.mention(id_, where)
            for c, cell in enumerate(cells):
                self.scan_text(cell, texts, where, used, column=header[c] if c < len(header) else None)

    @staticmethod
    def id_text_columns(header):
        """(id column, text column) pairs of a table header."""
        pairs = []
        for i, h in enumerate(header):
            if h in ("key id", "display id"):
                text = "key" if h == "key id" else "display name"
                if text in header:
                    pairs.append((i, header.index(text)))
            elif h in ("string", "strings", "id", "ids"):
                text = next((t for t in ("text", "texts", "names", "name") if t in header), None)
                if text:
                    pairs.append((i, header.index(text)))
        return pairs

    def table_pair(self, ids, cell, texts, where, used):
        """Gives `ids` the texts that a cell starts with."""
        quoted = re.match(rf"\s*{QLIST}", cell)
        if not ids or not quoted:
            return
        if len(ids) == 1:
            k = marks_in(quoted.group(0))[0]
            self.found(ids[0], texts[k], where)
            used.add(k)
            return
        pairs = pair_ids(ids, quoted.group(0), texts)
        if pairs:
            self.found_pairs(pairs, where)
            used.update(marks_in(quoted.group(0)))

    # --- documents ---------------------------------------------------------------------------

    def scan_document(self, path):
        lines = path.read_text(encoding="utf-8").splitlines()
        base = {}  # `string 4850 + i` of the last paragraph: the base of a list or table by i
        i = 0
        while i < len(lines):
            if lines[i].lstrip().startswith("|"):
                start = i
                while i < len(lines) and lines[i].lstrip().startswith("|"):
                    i += 1
                self.scan_table([(*scan_quotes(lines[n]), f"{path.name}:{n + 1}") for n in range(start, i)], base)
                base = {}
                continue
            marked, texts = scan_quotes(lines[i])
            if marked.strip():
                base = {var: int(n) for n, var in reversed(BASE.findall(marked))}
                first = next(iter(base.values()), None)
                self.scan_text(marked, texts, f"{path.name}:{i + 1}", set(), base=first)
            i += 1


def cpp_text(text):
    """The inside of a C++ string literal for a text as written: the escapes \\n, \\t, \\" and
    \\\\ stay, any other backslash is a plain one."""
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and text[i + 1:i + 2] in ("n", "t", '"', "\\"):
            out.append(text[i:i + 2])
            i += 2
            continue
        out.append({"\\": "\\\\", '"': '\\"'}.get(c, c))
        i += 1
    return "".join(out)


def apply_overrides(path, table):
    """Applies the override rows to `table` in file order; returns the ids they set and those
    whose documented text they replaced."""
    settled, replaced = set(), set()
    if not path.exists():
        return settled, replaced
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        key, tab, text = line.partition("\t")
        run = re.fullmatch(r"(\d+)-(\d+)", key)
        if tab and run and re.fullmatch(r"=\d+", text):
            first, last, source = int(run.group(1)), int(run.group(2)), int(text[1:])
            rows = [(first + k, table.get(source + k)) for k in range(last - first + 1)]
            if not rows or any(t is None for _, t in rows):
                raise SystemExit(f"{path}:{number}: the run from {source} has ids without a text")
        elif tab and key.isdigit():
            rows = [(int(key), text)]
        else:
            raise SystemExit(f"{path}:{number}: expected 'id<TAB>text' or 'first-last<TAB>=from'")
        for id_, text in rows:
            if id_ in table and id_ not in settled and table[id_] != text:
                replaced.add(id_)
            table[id_] = text
            settled.add(id_)
    return settled, replaced


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("docs", type=Path, help="folder of the design documents")
    parser.add_argument("--overrides", type=Path, default=DEFAULT_OVERRIDES)
    parser.add_argument("--output", type=Path, default=DEFAULT_OUTPUT)
    parser.add_argument("--dry-run", action="store_true", help="report only, write nothing")
    parser.add_argument("--list", action="store_true", help="print every id with its source")
    args = parser.parse_args()

    documents = sorted(args.docs.glob("*.md"))
    if not documents:
        raise SystemExit(f"{args.docs}: no design documents (*.md)")
    extractor = Extractor()
    for path in documents:
        extractor.scan_document(path)

    first = {}
    conflicts = {}
    for f in extractor.findings:
        if f.id not in first:
            first[f.id] = f
        elif first[f.id].text != f.text:
            conflicts.setdefault(f.id, [first[f.id]]).append(f)
    table = {id_: f.text for id_, f in first.items()}
    settled, replaced = apply_overrides(args.overrides, table)
    unsettled = sorted(set(conflicts) - settled)
    missing = sorted(set(extractor.mentioned) - set(table) - extractor.not_strings)

    if args.list:
        for id_ in sorted(table):
            source = "override" if id_ in settled else first[id_].where
            print(f"{id_}\t{source}\t{table[id_]}")
    for id_, fs in sorted(conflicts.items()):
        print(f"conflict {id_} ({'settled by override' if id_ in settled else 'open'}):", file=sys.stderr)
        for f in fs:
            print(f'    {f.where}: "{f.text}"', file=sys.stderr)
    for id_ in missing:
        print(f"no text: {id_} (mentioned at {extractor.mentioned[id_]})", file=sys.stderr)
    for id_ in sorted(replaced - set(conflicts)):
        print(f"note: the override of {id_} replaces the text of {first[id_].where}", file=sys.stderr)
    print(f"{len(table)} ids, {len(conflicts)} conflicts ({len(unsettled)} open), "
          f"{len(missing)} mentioned ids without a text", file=sys.stderr)

    if unsettled or missing:
        return 1
    if not args.dry_run:
        rows = "".join(f'{{{id_}, "{cpp_text(table[id_])}"}},\n' for id_ in sorted(table))
        args.output.write_text(HEADER + rows, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
