#!/usr/bin/env python3
"""The wrapper generator: reads type descriptions (.zkd files) and writes, per description file,
the C++ of the wrapper types (a .cpp and a .h: member records and one-line functions over the
dispatchers of runtime/members.h) and the C# of the managed classes that answer them (a .cs),
plus one unit with every module's tables and the units that instantiate the member shapes.

    wrapgen.py --root <source root> --cpp-out <dir> --cs-out <dir> --modules <modules.list>... <file.zkd>...

Only the Python standard library is used. A description error stops the generator with
"<file>:<line>: <message>" and exit status 1; descriptions.py describes the description format.
"""
import argparse
import os
import sys

from described import DescriptionError, TypesByName
from descriptions import parse, resolve
from elements import TableError, parse_table
from emit_cpp import emit_cpp, emit_shapes
from emit_cs import emit_cs
from modules import emit_module_tables, parse_modules
from output import remove_stale, remove_stale_units


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", required=True, help="the source root the description paths are relative to")
    parser.add_argument("--cpp-out", required=True)
    parser.add_argument("--cs-out", required=True)
    parser.add_argument("--modules", required=True, action="append",
                        help="the root module and its namespace modules (modules.list); a later list adds optional modules")
    parser.add_argument("--elements", help="the element table of the generic wrappers (elements.zkd)")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args(argv)
    try:
        descriptions = [parse(path, os.path.relpath(path, args.root)) for path in args.files]
        seen = {}
        for description in descriptions:
            for item in description.types:
                key = (item.module, item.name)
                if key in seen:
                    raise DescriptionError(item.where[0], item.where[1],
                                           f"type '{item.name}' is also described at {seen[key][0]}:{seen[key][1]}")
                seen[key] = item.where
        types = [t for d in descriptions for t in d.types]
        resolved = resolve(types)
        for description in descriptions:
            for item in description.types:
                item.stem = description.stem
        elements = {}
        if args.elements:
            _, _, elements = parse_table(args.elements, os.path.relpath(args.elements, args.root), resolved)
        by_name = TypesByName(resolved, elements)
        written, units = set(), set()
        shapes = set()
        for description in descriptions:
            emit_cpp(description, args.cpp_out, by_name, shapes, units)
            emit_cs(description, args.cs_out, written, by_name)
        remove_stale(args.cs_out, written)
        remove_stale_units(units)
        emit_shapes(shapes, args.cpp_out)
        modules = parse_modules(args.modules, args.root)
        emit_module_tables(modules, types, args.cpp_out)
    except (DescriptionError, TableError) as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
