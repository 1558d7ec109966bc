"""The media enumerations' converters: each accepts only its own members (not plain ints, not
the members of a twin with the same names), crosses in 32 bits, and gives members back."""
import pytest

import probe

CASES = [
    # (type ID, name, argument, what the argument converter makes of it)
    ("A689B4D2", "PPImageFormat", "z.PPImageFormat.PNG", "1 7"),
    ("A689B4D2", "PPImageFormat", "7", "0 99 TypeError: can't build PPImageFormat value from 'int'"),
    ("219940A9", "VideoPlayModePreset", "z.VideoPlayModePreset.MIXED", "1 -1"),
    ("219940A9", "VideoPlayModePreset", "z.AudioPlayModePreset.AUTO",
     "0 99 TypeError: can't build VideoPlayModePreset value from 'AudioPlayModePreset'"),
    ("DE794A36", "AudioPlayModePreset", "z.AudioPlayModePreset.IN_CLICK_SEQUENCE", "1 3"),
    ("DE794A36", "AudioPlayModePreset", "z.VideoPlayModePreset.AUTO",
     "0 99 TypeError: can't build AudioPlayModePreset value from 'VideoPlayModePreset'"),
    ("9FF4A8F7", "AudioVolumeMode", "z.AudioVolumeMode.MIXED", "1 -1"),
    ("9FF4A8F7", "AudioVolumeMode", "2", "0 99 TypeError: can't build AudioVolumeMode value from 'int'"),
    ("42E27EB0", "ZoomImageType", "z.ZoomImageType.PREVIEW | z.ZoomImageType.COVER", "1 3"),
    ("09F66D67", "FontSubstCondition", "z.FontSubstCondition.ALWAYS", "1 1"),
    ("09F66D67", "FontSubstCondition", "True", "0 99 TypeError: can't build FontSubstCondition value from 'bool'"),
]


@pytest.mark.parametrize("type_id, name, argument, expected", CASES)
def test_argument_converters(build, type_id, name, argument, expected):
    out = build.run(prelude="import probe\nimport zelkor.zeduva as z", code=f"""
        try:
            print(probe.enum_to_clr(z, "{type_id}", "{name}", "i", {argument}))
        except TypeError as error:
            print("0 99", f"TypeError: {{error}}")
    """).stdout.splitlines()
    assert out == [expected]


def test_result_converters_give_members(build):
    out = build.run(prelude="import probe\nimport zelkor.zeduva as z", code="""
        for type_id, name, value in [("219940A9", "VideoPlayModePreset", -1), ("DE794A36", "AudioPlayModePreset", 2),
                                     ("9FF4A8F7", "AudioVolumeMode", 3), ("42E27EB0", "ZoomImageType", 2),
                                     ("09F66D67", "FontSubstCondition", 0)]:
            member = probe.enum_to_py(z, type_id, name, "i", value)
            print(type(member).__name__, member.name)
    """).stdout.splitlines()
    assert out == ["VideoPlayModePreset MIXED", "AudioPlayModePreset ALL_ZEDUVA", "AudioVolumeMode LOUD",
                   "ZoomImageType COVER", "FontSubstCondition WHEN_INACCESSIBLE"]
