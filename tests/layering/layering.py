#!/usr/bin/env python3
"""The layers of the source tree, checked: which folder may include which, and
that no installed program links the demo generator.

    layering.py --source DIR --build DIR [--program NAME=BINARY_DIR]...
    layering.py --self-test

Each offending include is printed as FILE:LINE with the include and the rule
it breaks; the status is 1 when there is one. A new folder gets a row in
RULES; a folder with C++ files and no row is an offence of its own."""

import argparse
import os
import re
import sys

ANY = "*"
# Where the program's files are, for the programs beside quillomet (where the
# user's tables are is the table layer's platform/db/UserTables.h).
INSTALL_FOLDER = ["shell/InstallFolder.h"]

# The folder of the including file (the longest row that matches wins; "*"
# stands for one folder name) and what of ours it may include besides its
# own folder. Qt and system headers are not ours and always allowed.
RULES = [
    ("platform/db/", ["platform/Failure.h"]),
    ("platform/", ["platform/"]),
    ("schema/", ["platform/db/", "platform/Failure.h"]),
    ("shell/", ["platform/", "schema/"]),
    ("screens/*/", ["shell/", "platform/", "schema/"]),
    ("app/", ["screens/", "shell/", "platform/", "schema/"]),
    ("demodata/", ["artwork/", "schema/", "platform/Failure.h"]),
    ("artwork/", ["demodata/", "schema/", "platform/Failure.h"]),
    ("draft/", ["platform/db/", "platform/Failure.h", "schema/"]),
    # Draft Day shares the table layer with quillomet, never its forms, controls or screens.
    ("draftday/", ["draft/", "platform/db/", "platform/Failure.h", "platform/Guarded.h", "schema/"] + INSTALL_FOLDER),
    ("tools/", ["platform/Failure.h"]),
    ("tools/demodata/", ["tools/DrawingTool.h", "demodata/", "artwork/", "platform/Failure.h"]),
    ("tools/icon/", ["tools/DrawingTool.h", "artwork/", "platform/Failure.h"]),
    ("tools/workbook/", ["draft/", "schema/", "platform/db/", "platform/Failure.h"]),
    ("tools/tables/", ["tools/workbook/", "draft/", "schema/", "platform/db/", "platform/Failure.h"] + INSTALL_FOLDER),
    ("tools/screenshot/", ["app/", "screens/", "shell/", "platform/", "schema/"]),
    ("bench/", ANY),
    ("tests/", ANY),
]

# Libraries an installed program does not link: the demo generator none
# (build tools and tests only), the reference's forms and screens none but
# quillomet.
REFERENCE_ONLY = ["quillomet_widgets", "quillomet_shell", "quillomet_screens", "quillomet_app"]
NEVER_IN_PROGRAMS = {
    ANY: ["quillomet_demodata"],
    "quillomet-tables": REFERENCE_ONLY,
    "quillomet-draft": REFERENCE_ONLY,
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def rule_for(path):
    """The row of RULES for a file (its path relative to the source tree),
    with the folder it matched; None when no row matches."""
    folders = path.split("/")[:-1]
    best, depth = None, 0
    for pattern, allowed in RULES:
        parts = pattern.rstrip("/").split("/")
        if len(parts) <= len(folders) and len(parts) > depth and all(p in (ANY, f) for p, f in zip(parts, folders)):
            best, depth = ("/".join(folders[: len(parts)]) + "/", allowed), len(parts)
    return best


def offence(path, include, ours):
    """Why a file may not include a path of ours, or None when it may."""
    rule = rule_for(path)
    if rule is None:
        return "no rule for the folder of %s: give it a row in RULES" % path
    folder, allowed = rule
    if allowed == ANY or include.startswith(folder) or include.startswith(os.path.dirname(path) + "/"):
        return None
    if not ours(include):
        return None
    if any(include == a or (a.endswith("/") and include.startswith(a)) for a in allowed):
        return None
    return "%s may not include %s" % (folder, include)


def source_files(source):
    for top in sorted(os.listdir(source)):
        root = os.path.join(source, top)
        if top.startswith(".") or not os.path.isdir(root) or os.path.exists(os.path.join(root, "CMakeCache.txt")):
            continue
        for folder, dirs, files in os.walk(root):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), source).replace(os.sep, "/")


def include_offences(source):
    def ours(include):
        return os.path.exists(os.path.join(source, include))

    def resolved(path, include):
        # An include written relative to the file's folder is taken as the
        # path of ours it names.
        beside = os.path.normpath(os.path.join(os.path.dirname(path), include)).replace(os.sep, "/")
        return beside if not ours(include) and ours(beside) else include

    for path in source_files(source):
        if rule_for(path) is None:
            yield "%s: no rule for its folder: give it a row in RULES" % path
            continue
        with open(os.path.join(source, path), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if match:
                    why = offence(path, resolved(path, match.group(1)), ours)
                    if why:
                        yield '%s:%d: #include "%s": %s' % (path, number, match.group(1), why)


def link_line(build, program, binary_dir):
    """What the build links the program from: its link command (Makefiles)
    or its link statement (Ninja)."""
    link_txt = os.path.join(binary_dir, "CMakeFiles", program + ".dir", "link.txt")
    if os.path.exists(link_txt):
        with open(link_txt, encoding="utf-8") as text:
            return text.read()
    ninja = os.path.join(build, "build.ninja")
    if os.path.exists(ninja):
        with open(ninja, encoding="utf-8") as text:
            blocks = text.read().split("\nbuild ")
        for block in blocks:
            if re.search(r"_LINKER__%s_" % re.escape(program), block.split("\n", 1)[0]):
                return block
    return None


def links(line, library):
    return re.search(r"(^|[/\s])(lib)?%s\.a\b" % re.escape(library), line) is not None


def link_offences(build, programs):
    for program, binary_dir in programs:
        line = link_line(build, program, binary_dir)
        if line is None:
            yield "%s: no link line found in %s" % (program, build)
            continue
        for library in NEVER_IN_PROGRAMS[ANY] + NEVER_IN_PROGRAMS.get(program, []):
            if links(line, library):
                yield "%s links %s, which it may not" % (program, library)


def self_test():
    """The rules on a few includes each way, so that a rule that lets
    everything through does not go unnoticed."""
    cases = [
        ("platform/db/TTable.cpp", "platform/Failure.h", True),
        ("platform/db/TTable.cpp", "platform/forms/TForm.h", False),
        ("platform/controls/TDBGrid.cpp", "platform/forms/Look.h", True),
        ("platform/forms/TForm.cpp", "shell/Screens.h", False),
        ("platform/forms/TForm.cpp", "schema/Baseball.h", False),
        ("shell/Screens.cpp", "platform/forms/TForm.h", True),
        ("shell/Screens.cpp", "screens/menu/TMMenu.h", False),
        ("shell/Screens.cpp", "app/ScreenSet.h", False),
        ("screens/cards/Tsecbase.cpp", "screens/cards/CardSteps.h", True),
        ("screens/cards/Tsecbase.cpp", "shell/Selection.h", True),
        ("screens/cards/Tsecbase.cpp", "screens/teams/TForm2.h", False),
        ("screens/cards/Tsecbase.cpp", "app/ScreenSet.h", False),
        ("app/ScreenSet.cpp", "screens/teams/TForm2.h", True),
        ("app/ScreenSet.cpp", "demodata/DemoData.h", False),
        ("draft/Valuation.cpp", "platform/db/TTable.h", True),
        ("draft/Valuation.cpp", "schema/TableSchema.h", True),
        ("draft/Valuation.cpp", "platform/controls/TDBGrid.h", False),
        ("draft/Valuation.cpp", "platform/db/UserTables.h", True),
        ("draft/Valuation.cpp", "shell/InstallFolder.h", False),
        ("draftday/main.cpp", "draft/Valuation.h", True),
        ("draftday/main.cpp", "shell/InstallFolder.h", True),
        ("draftday/main.cpp", "platform/db/UserTables.h", True),
        ("draftday/main.cpp", "shell/Screens.h", False),
        ("draftday/main.cpp", "screens/menu/TMMenu.h", False),
        ("draftday/main.cpp", "app/Startup.h", False),
        ("draftday/DraftWindow.cpp", "platform/Guarded.h", True),
        ("draftday/DraftWindow.cpp", "platform/forms/GuardedConnect.h", False),
        ("draftday/DraftWindow.cpp", "platform/controls/TDBGrid.h", False),
        ("draft/Draft.cpp", "draftday/DraftSession.h", False),
        ("tools/tables/DraftRanking.cpp", "draft/LeagueValues.h", True),
        ("tools/tables/main.cpp", "draftday/DraftCommands.h", False),
        ("tools/workbook/ValueSheets.cpp", "draft/LeagueValues.h", True),
        ("tools/tables/main.cpp", "screens/menu/TMMenu.h", False),
        ("tests/shell/StartupTest.cpp", "app/Startup.h", True),
    ]
    failures = 0
    for path, include, allowed in cases:
        why = offence(path, include, lambda _: True)
        if (why is None) != allowed:
            failures += 1
            print("rule wrong: %s including %s should be %s (%s)"
                  % (path, include, "allowed" if allowed else "refused", why or "allowed"))
    if rule_for("newfolder/x.cpp") is not None:
        failures += 1
        print("rule wrong: a folder without a row matched one")
    linked = "c++ -O2 main.cpp.o -o bin/quillomet libquillomet_app.a ../libquillomet_demodata.a -lQt6Widgets\n"
    if not links(linked, "quillomet_demodata") or links(linked, "quillomet_draft"):
        failures += 1
        print("link check wrong: a library on a link line went unseen, or one not there was seen")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source")
    parser.add_argument("--build")
    parser.add_argument("--program", action="append", default=[], metavar="NAME=BINARY_DIR")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.source or not args.build:
        parser.error("--source and --build are needed")
    programs = [tuple(p.split("=", 1)) for p in args.program]
    offences = list(include_offences(args.source)) + list(link_offences(args.build, programs))
    for line in offences:
        print(line)
    if offences:
        print("%d offence(s) against the layers; see CONTRIBUTING.md" % len(offences))
        return 1
    print("layers kept: %d programs checked" % len(programs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
