"""Member forms of the description language through the real runtime, on the scratch classes of
tests/scratch/forms.zkd."""

PRELUDE = """
import zelkor.zeduva as z
def attempt(f):
    try:
        return repr(f())
    except Exception as e:
        return f"{type(e).__name__}: {e}"
"""


def test_bare_formats_give_the_parsers_messages_for_function(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        b = z._scratch.BareForms()
        print(attempt(lambda: b.put()))
        print(attempt(lambda: z._scratch.BareForms(1)))
        b.FRAME_SIZE = 7
        print(b.FRAME_SIZE, attempt(lambda: b.put(1)), attempt(lambda: b.put("x", 2)))
    """).stdout.splitlines()
    missing = "function missing required argument 'value' (pos 1)"
    assert out == ["TypeError: " + str([missing, missing]),
                   "TypeError: function takes at most 0 arguments (1 given)",
                   "7 None None"]
