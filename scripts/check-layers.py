#!/usr/bin/env python3
"""Checks that no source includes a folder on its own floor or above it.

Floors from the bottom up; folders on one floor stand side by side and include none of each other.
Usage: check-layers.py [SOURCE_DIR]
"""
import pathlib
import re
import sys

FLOORS = [
    ["platform"],
    ["forms"],
    ["reports"],
    ["history"],
    ["maps", "tickets", "lookups", "products"],
    ["parties"],
    ["clients", "registers", "finance"],
    ["app"],
    ["bench"],
    ["tests"],
]

FLOOR_OF = {folder: level for level, folders in enumerate(FLOORS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')


def violations(root):
    for folder, level in FLOOR_OF.items():
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or match.group(1) == folder:
                    continue
                target = match.group(1)
                if FLOOR_OF.get(target, -1) >= level:
                    yield f"{path.relative_to(root)}:{number}: {folder}/ includes {target}/, not below it"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    found = list(violations(root))
    for v in found:
        print(v)
    unknown = [p.name for p in root.iterdir() if (p / "CMakeLists.txt").exists() and p.name not in FLOOR_OF
               and p.name != "packaging"]
    for name in unknown:
        print(f"{name}/: a folder with sources on no floor")
    print(f"{len(found) + len(unknown)} layer violations")
    return 1 if found or unknown else 0


if __name__ == "__main__":
    sys.exit(main())
