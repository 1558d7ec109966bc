"""Motion paths built from Python: commands added and inserted with their points, read back by
index, by iteration and through each command's properties, removed and cleared, through the class
and through its interface; the refusals that keep a path unchanged."""
import pytest

from interpreter_messages import missing_argument

PRELUDE = """
import zelkor.zeduva as z
from zelkor.pictura import PointF
from probe import attempt
a = z.animation
C, P = a.MotionCommandPathType, a.MotionPathPointsType
def paths():
    # A new path, and another as a wrapper of its interface.
    return [a.MotionPath(), a.IMotionPath._cast_to(a.MotionPath()).value]
def show(command):
    return (type(command).__name__, command.command_type.name, [(p.x, p.y) for p in command.points or ()],
            command.points_type.name, command.is_relative)
"""


def test_a_new_path_is_empty_and_has_no_length(build):
    out = build.run(prelude=PRELUDE, code="""
        for path in paths():
            print(path.count, list(path), attempt(lambda: path[0]), attempt(lambda: path[2 ** 40]))
            print(attempt(lambda: len(path)), attempt(lambda: path[0:1]), attempt(lambda: a.MotionPath(1)))
            print(type(path.as_i_enumerable).__name__, path.as_i_enumerable == path)
    """).stdout.splitlines()
    lines = []
    for name in ("MotionPath", "IMotionPath"):
        lines += ["0 [] IndexError: list index out of range IndexError: list index out of range",
                  f"TypeError: object of type 'zelkor.zeduva.animation.{name}' has no len() "
                  "TypeError: sequence index must be integer, not 'slice' "
                  "TypeError: MotionPath() takes at most 0 arguments (1 given)",
                  # the enumerable view of a managed path keeps its registered class
                  "MotionPath True"]
    assert out == lines


def test_commands_are_added_and_inserted_with_every_argument(build):
    out = build.run(prelude=PRELUDE, code="""
        for path in paths():
            line = path.add(type=C.LINE_TO, pts=[PointF(1, 2), PointF(3, 4)], pts_type=P.CORNER, b_relative_coord=True)
            print(show(line))
            print(show(path.add(C.CURVE_TO, (PointF(5, 6), PointF(7, 8), PointF(9, 10)), P.CURVE_SMOOTH, False)))
            print(show(path.add(C.END, None, P.NONE, False)))
            path.insert(0, C.MOVE_TO, [PointF(0, 0)], P.AUTO, False)
            path.insert(index=3, type=C.CLOSE_LOOP, pts=[], pts_type=P.STRAIGHT, b_relative_coord=True)
            print(path.count, [show(c) for c in path])
            print(show(path[1]), path[1] == line, line in path, attempt(lambda: path[-1]))
            print(attempt(lambda: path.insert(9, C.END, None, P.NONE, False)).split(":")[0], path.count)
    """).stdout.splitlines()
    assert out == [
        "('MotionCmdPath', 'LINE_TO', [(1.0, 2.0), (3.0, 4.0)], 'CORNER', True)",
        "('MotionCmdPath', 'CURVE_TO', [(5.0, 6.0), (7.0, 8.0), (9.0, 10.0)], 'CURVE_SMOOTH', False)",
        "('MotionCmdPath', 'END', [], 'NONE', False)",
        "5 [('MotionCmdPath', 'MOVE_TO', [(0.0, 0.0)], 'AUTO', False), "
        "('MotionCmdPath', 'LINE_TO', [(1.0, 2.0), (3.0, 4.0)], 'CORNER', True), "
        "('MotionCmdPath', 'CURVE_TO', [(5.0, 6.0), (7.0, 8.0), (9.0, 10.0)], 'CURVE_SMOOTH', False), "
        "('MotionCmdPath', 'CLOSE_LOOP', [], 'STRAIGHT', True), ('MotionCmdPath', 'END', [], 'NONE', False)]",
        "('MotionCmdPath', 'LINE_TO', [(1.0, 2.0), (3.0, 4.0)], 'CORNER', True) True True "
        "IndexError: list index out of range",
        "RuntimeError 5",
    ] * 2


# (call, its refusal); none adds a command
REFUSED_ADDS = [
    ("path.add(0, [], P.AUTO, False)", "TypeError: can't build MotionCommandPathType value from 'int'"),
    ("path.add(C.END, [], 1, False)", "TypeError: can't build MotionPathPointsType value from 'int'"),
    ("path.add(C.END, [], P.AUTO, 1)", "TypeError: can't build bool from 'int'"),
    ("path.add(C.END, 5, P.AUTO, False)", "TypeError: can't build Array value from 'int'"),
    ("path.add(C.END, [], P.AUTO)", f"TypeError: {missing_argument('add', 'b_relative_coord', 4)}"),
    ("path.add(C.END, [5], P.AUTO, False)", "TypeError: can't build PointF value from 'int'"),
    ("path.insert(2 ** 31, C.END, [], P.AUTO, False)", "OverflowError: value too big to convert to 'Int32'"),
    ("path.insert(0.0, C.END, [], P.AUTO, False)", "TypeError: can't build 'Int32' from 'float'"),
]


@pytest.mark.parametrize("call, refusal", REFUSED_ADDS)
def test_a_refused_argument_adds_nothing(build, call, refusal):
    out = build.run(prelude=PRELUDE, code=f"""
        for path in paths():
            print(attempt(lambda: {call}), path.count)
    """).stdout.splitlines()
    assert out == [f"{refusal} 0"] * 2


def test_commands_are_removed_and_cleared(build):
    out = build.run(prelude=PRELUDE, code="""
        for path in paths():
            made = [path.add(t, [PointF(i, i)], P.AUTO, False) for i, t in enumerate((C.MOVE_TO, C.LINE_TO, C.END))]
            path.remove(made[1])
            print([c.command_type.name for c in path])
            path.remove(None)
            print(attempt(lambda: path.remove(5)), attempt(lambda: path.remove(a.MotionPath())), path.count)
            path.remove(item=a.IMotionCmdPath._cast_to(made[0]).value)
            print([c.command_type.name for c in path])
            path.add(C.LINE_TO, [], P.AUTO, False)
            path.remove_at(index=0)
            print([c.command_type.name for c in path], attempt(lambda: path.remove_at(5)).split(":")[0])
            path.clear()
            print(path.count, list(path))
    """).stdout.splitlines()
    assert out == [
        "['MOVE_TO', 'END']",
        "TypeError: can't build IMotionCmdPath value from 'int' "
        "TypeError: can't build IMotionCmdPath value from 'zelkor.zeduva.animation.MotionPath' 2",
        "['END']",
        "['LINE_TO'] RuntimeError",
        "0 []",
    ] * 2


def test_a_commands_properties_keep_what_was_set(build):
    out = build.run(prelude=PRELUDE, code="""
        command = a.MotionPath().add(C.MOVE_TO, [PointF(1, 1)], P.AUTO, False)
        for c in (command, a.IMotionCmdPath._cast_to(command).value):
            c.points = [PointF(2, 3), PointF(4, 5)]
            points = c.points
            print(type(points).__name__, len(points), points[1])
            c.command_type, c.points_type, c.is_relative = C.CURVE_TO, P.SMOOTH, True
            print(show(command))
            c.points = None
            print(c.points, attempt(lambda: setattr(c, "points", 5)), attempt(lambda: setattr(c, "points", "ab")))
            print(attempt(lambda: setattr(c, "is_relative", 0)), attempt(lambda: setattr(c, "command_type", 2)),
                  attempt(lambda: setattr(c, "points_type", C.END)), show(command))
        print(attempt(a.MotionCmdPath), attempt(a.IMotionCmdPath))
    """).stdout.splitlines()
    assert out == [
        "_ArrayWrapper_2A1D6ECF 2 PointF(x=4.0, y=5.0)",
        "('MotionCmdPath', 'CURVE_TO', [(2.0, 3.0), (4.0, 5.0)], 'SMOOTH', True)",
        "None TypeError: can't build Array value from 'int' TypeError: can't build PointF value from 'str'",
        "TypeError: can't build bool from 'int' TypeError: can't build MotionCommandPathType value from 'int' "
        "TypeError: can't build MotionPathPointsType value from 'MotionCommandPathType' "
        "('MotionCmdPath', 'CURVE_TO', [], 'SMOOTH', True)",
    ] * 2 + ["TypeError: type has no available constructor TypeError: type has no available constructor"]
